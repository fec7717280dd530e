// The keyed archive of one graphic, as undo snapshots, the design backup and the document data
// hold it: read, drawn, copied and written again. Whatever was read must write again and read
// back as a graphic.
#include "FuzzSupport.h"
#include "ModelSeeds.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv, [] {
        std::vector<fuzz::Seed> seeds;
        int i = 0;
        for (const auto& graphic : fuzz::sampleGraphics())
            seeds.push_back({QStringLiteral("graphic-%1.bin").arg(i++), graphic->archivedData()});
        return seeds;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::unique_ptr<SKTGraphic> graphic = SKTGraphic::graphicWithArchivedData(fuzz::bytes(data, size));
    if (!graphic)
        return 0;
    fuzz::drawSmall(*graphic);
    const std::unique_ptr<SKTGraphic> copy = graphic->copyWithZone();
    fuzz::drawSmall(*copy);
    const QByteArray again = graphic->archivedData();
    if (again.isEmpty() || !SKTGraphic::graphicWithArchivedData(again))
        __builtin_trap();
    return 0;
}
