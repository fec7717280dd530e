// RTF documents as any file may bring them: our reader gives the plain text or refuses; a crash,
// a sanitizer report, a hang or a runaway allocation is a fault.
#include "FuzzSupport.h"
#include "platform/RtfText.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv, [] {
        return std::vector<fuzz::Seed>{
            {QStringLiteral("bold"), QByteArray(R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Helvetica;}}{\b Bold} rest\par})")},
            {QStringLiteral("unicode"), QByteArray(R"({\rtf1\uc2 a\u8364\'80\'80 b\u-3913?\par})")},
            {QStringLiteral("skipped"), QByteArray(R"({\rtf1{\*\x y}{\pict\bin4 abcd}{\info{\title t}}x\line y\tab z})")},
            {QStringLiteral("codepage"), QByteArray(R"({\rtf1\ansi\ansicpg932 \'82\'a0\par})")},
        };
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)tw::Rtf_Plain_Text(fuzz::bytes(data, size));
    return 0;
}
