// The pasteboard form of graphics, as another program may put it on the pasteboard: read,
// drawn, and put on the pasteboard again, which must read back as as many graphics.
#include "FuzzSupport.h"
#include "ModelSeeds.h"
#include "model/SKTGraphicArchiveCheck.h"

#include <cstdio>

// Seeds the fuzzer with each sample graphic alone and with all of them together, then sends every
// input through reader, drawing, writer and reader again. The final check compares the number of
// graphics, not their contents. When it fails, the archives are examined one by one before the
// trap, so the log can point to the graphic at fault.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv, [] {
        const auto graphics = fuzz::sampleGraphics();
        std::vector<SKTGraphic*> all;
        std::vector<fuzz::Seed> seeds;
        for (const auto& g : graphics) {
            // The pointer is added before the name is made, so numbering starts at 1: the first
            // graphic becomes paste-1.bin.
            all.push_back(g.get());
            SKTGraphic* one[] = {g.get()};
            seeds.push_back({QStringLiteral("paste-%1.bin").arg(all.size()), SKTGraphic::pasteboardDataWithGraphics(one)});
        }
        seeds.push_back({QStringLiteral("paste-all.bin"), SKTGraphic::pasteboardDataWithGraphics(all)});
        return seeds;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto pasted = SKTGraphic::graphicsWithPasteboardData(fuzz::bytes(data, size));
    if (!pasted || pasted->empty())
        return 0;
    // These are borrowed pointers; pasted keeps the graphics alive until the function returns.
    std::vector<SKTGraphic*> graphics;
    for (const auto& g : *pasted) {
        fuzz::drawSmall(*g);
        graphics.push_back(g.get());
    }
    const QByteArray again = SKTGraphic::pasteboardDataWithGraphics(graphics);
    const auto back = SKTGraphic::graphicsWithPasteboardData(again);
    if (!back || back->size() != pasted->size()) {
        // Which graphic wrote what its own reader refuses.
        std::fprintf(stderr, "pasted %zu graphics, read back %zu\n", pasted->size(), back ? back->size() : 0);
        for (const auto& g : *pasted) {
            const QByteArray archive = g->archivedData();
            const auto coder = tw::KeyedUnarchiver::fromData(archive);
            std::fprintf(stderr, "  %s: archive of %lld bytes, %s\n", qPrintable(g->className()),
                         qlonglong(archive.size()),
                         coder ? (Check_Graphic_Archive(*coder).sound ? "sound" : "refused by the check")
                               : "unreadable");
        }
        __builtin_trap();
    }
    return 0;
}
