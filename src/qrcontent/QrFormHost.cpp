#include "qrcontent/QrFormHost.h"

std::atomic<uint8_t> ADV_QR_Var_loading{0};
QString SEL_QR_DISPLAY_VALUE;
