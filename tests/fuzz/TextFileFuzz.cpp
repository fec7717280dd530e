// Bytes of a text file of unknown encoding, decoded by the import's rule and split as text and
// as CSV: each must give a text or a refusal; a crash, a sanitizer report or a runaway
// allocation is a fault.
#include "FuzzSupport.h"
#include "platform/TextFileReading.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv, [] {
        return std::vector<fuzz::Seed>{
            {QStringLiteral("utf8"), QByteArray("Caf\xc3\xa9\nM\xc3\xbcller\n")},
            {QStringLiteral("utf16le"), QByteArray("\xff\xfe" "a\0b\0\n\0", 8)},
            {QStringLiteral("utf16unmarked"), QByteArray("a\0b\0,\0c\0\r\0\n\0", 12)},
            {QStringLiteral("utf32"), QByteArray("\xff\xfe\0\0a\0\0\0", 8)},
            {QStringLiteral("cp1252"), QByteArray("12 \x80\n\"a,b\",c\r\n")},
        };
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)tw::Decode_Text_Bytes(fuzz::bytes(data, size));
    return 0;
}
