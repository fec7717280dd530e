#pragma once
// The QR version and error-correction level last chosen in the barcode window, kept for the
// process: the version item (-1 for automatic) and the level's index.
#include <atomic>
#include <cstdint>

extern std::atomic<int32_t> DES_QR_Version_Val;
extern std::atomic<int32_t> DES_QR_EC_Level_Val;
