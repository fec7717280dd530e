// The pasteboard form of graphics, as another program may put it on the pasteboard: read,
// drawn, and put on the pasteboard again, which must read back as as many graphics.
#include "FuzzSupport.h"
#include "ModelSeeds.h"
#include "model/SKTGraphicArchiveCheck.h"
#include "platform/PlistIO.h"

#include <cstdio>

// Seeds the fuzzer with the sample graphics singly and together, then reads, draws, writes and
// rereads each input, trapping when the number of graphics changes. Two kinds of report help to
// explain a failure. One, switched on by an environment variable, lists values that changed
// between the input and the rewritten data. The other is printed just before the trap and
// describes each graphic's archive, with picture sizes for images.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv, [] {
        const auto graphics = fuzz::sampleGraphics();
        std::vector<SKTGraphic*> all;
        std::vector<fuzz::Seed> seeds;
        for (const auto& g : graphics) {
            // Adding the pointer first makes the numbering start at 1, so the first graphic is
            // paste-1.bin.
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
    std::vector<SKTGraphic*> graphics;
    for (const auto& g : *pasted) {
        fuzz::drawSmall(*g);
        graphics.push_back(g.get());
    }
    const QByteArray again = SKTGraphic::pasteboardDataWithGraphics(graphics);
    // This runs before the count check, so differences are printed for inputs that pass as well.
    if (!qEnvironmentVariableIsEmpty("TAGWRIGHT_FUZZ_LOG")) {
        const auto first = tw::plistFromData(fuzz::bytes(data, size));
        const auto second = tw::plistFromData(again);
        if (first && second && first->isArray() && second->isArray() && !second->toArray().isEmpty()) {
            // Only the first graphic on each side is compared, so an input holding a single
            // graphic gives the clearest report.
            const auto a = tw::KeyedUnarchiver::fromData(first->toArray().first().toData());
            const auto b = tw::KeyedUnarchiver::fromData(second->toArray().first().toData());
            if (a && b)
                for (const QString& key : b->keys())
                    if (!(a->value(key) == b->value(key)))
                        std::fprintf(stderr, "  key %s differs: %s -> %s\n", qPrintable(key),
                                     tw::plistToData(a->value(key), tw::PlistFormat::Xml).right(300).constData(), tw::plistToData(b->value(key), tw::PlistFormat::Xml).right(300).constData());
        }
    }
    const auto back = SKTGraphic::graphicsWithPasteboardData(again);
    if (!back || back->size() != pasted->size()) {
        std::fprintf(stderr, "pasted %zu graphics, read back %zu\n", pasted->size(), back ? back->size() : 0);
        for (const auto& g : *pasted) {
            const QByteArray archive = g->archivedData();
            const auto coder = tw::KeyedUnarchiver::fromData(archive);
            std::fprintf(stderr, "  %s: archive of %lld bytes, %s\n", qPrintable(g->className()),
                         qlonglong(archive.size()),
                         coder ? (Check_Graphic_Archive(*coder).sound ? "sound" : "refused by the check")
                               : "unreadable");
            // For an image, the sizes of the original and the adjusted picture are set beside the
            // rotation and bounds, so a mismatch between them can be seen in the log.
            if (g->kind() == GraphicKind::Image)
                std::fprintf(stderr, "  contents %dx%d, with settings %dx%d (%s), rotation %g, bounds %g %g\n",
                             g->_contents.pixelsWide(), g->_contents.pixelsHigh(),
                             g->_contents_with_settings.pixelsWide(), g->_contents_with_settings.pixelsHigh(),
                             g->_contents_with_settings.isVector() ? "drawing" : "bitmap", double(g->rotate_image),
                             g->bounds().width(), g->bounds().height());
        }
        __builtin_trap();
    }
    return 0;
}
