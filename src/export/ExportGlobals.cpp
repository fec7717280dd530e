#include "export/ExportGlobals.h"

SharedText Export_File_Path;
SharedText Export_File_Message;
std::atomic<uint8_t> Export_Any_File{0};
SharedText file_path_ext;
std::atomic<int32_t> export_card_counter{0};
std::atomic<uint8_t> skip_invalid_barcode{0};
std::atomic<uint8_t> invalid_barcode_image_flag{0};
