// The label page record's archive: read, copied and written again, which must read back.
#include "FuzzSupport.h"
#include "ModelSeeds.h"
#include "model/Card_Property.h"

// Starts the fuzzer from two archives, one of a default record and one with fill, picture, shape,
// size and watermark set, so that changed inputs can reach the optional fields as well as the bare
// layout. Input the reader refuses ends the run quietly. The second archive is taken from the copy
// and not from the record first read, so damage done by copying can show up too.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv, [] {
        Card_Property plain;
        Card_Property rich;
        rich.setCard_fill_style(QStringLiteral("I"));
        rich.setCard_BG_Image(fuzz::smallPicture());
        rich.setCard_BG_Image_Layout(QStringLiteral("Tile"));
        rich.setCard_Shape(QStringLiteral("RR"));
        rich.setCard_Size(tw::Size{252, 144});
        rich.setWatermark_Used(true);
        rich.setWatermark_Text(QStringLiteral("SAMPLE"));
        rich.setWatermark_Font(tw::Font{QStringLiteral("Helvetica"), 30});
        return std::vector<fuzz::Seed>{{QStringLiteral("page-plain.bin"), plain.archivedData()},
                                       {QStringLiteral("page-rich.bin"), rich.archivedData()}};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto page = Card_Property::fromArchivedData(fuzz::bytes(data, size));
    if (!page)
        return 0;
    const Card_Property copy = page->copyWithZone();
    const QByteArray again = copy.archivedData();
    // Only acceptance is tested here, not that the fields came back equal.
    if (again.isEmpty() || !Card_Property::fromArchivedData(again))
        __builtin_trap();
    // The background picture is drawn onto the page.
    if (copy.Card_BG_Image().isValid())
        (void)copy.Card_BG_Image().render(16, 16);
    return 0;
}
