// The barcode makers on any value: every linear and postal symbology, QR Code, PDF417 and
// DataMatrix, through the image factory with header and footer, at a resolution the input picks.
// Input: one byte choosing the symbology, one choosing the options and resolution, then the value
// as UTF-8. A value a symbology cannot take must be refused, never drawn wrong or slowly.
#include "FuzzSupport.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/CodabarBarcode.h"
#include "symbology/Code128Barcode.h"
#include "symbology/Code39Barcode.h"
#include "symbology/DataMatrixPicture.h"
#include "symbology/JapanPostBarcode.h"
#include "symbology/Pdf417View.h"
#include "symbology/PlesseyBarcode.h"
#include "symbology/PostnetBarcode.h"
#include "symbology/QREncoder.h"
#include "symbology/RoyalMailBarcode.h"
#include "symbology/TwoOfFiveBarcode.h"
#include "symbology/UPCEANBarcode.h"

namespace {

// The count must match linear(): cases 0 to 17 plus the default make 19. The two-dimensional kinds
// follow as 19, 20 and 21, for 22 in all, so a new linear kind shifts them and changes what stored
// inputs select.
constexpr int kLinearKinds = 19;
constexpr int kQr = kLinearKinds, kPdf417 = kLinearKinds + 1, kDataMatrix = kLinearKinds + 2;
constexpr int kKinds = kLinearKinds + 3;

// Expects a kind from 0 to 18. The default branch serves 18 and would also swallow a new number
// that has no case of its own.
std::unique_ptr<NKDBarcode> linear(int kind) {
    switch (kind) {
    case 0: return std::make_unique<NKDEAN13Barcode>();
    case 1: return std::make_unique<NKDEAN8Barcode>();
    case 2: return std::make_unique<NKDUPCABarcode>();
    case 3: return std::make_unique<NKDUPCEBarcode>();
    // Four kinds share one class and differ in the code set, 0 to 3, so that each set is reached
    // by its own kind.
    case 4: case 5: case 6: case 7: {
        auto code128 = std::make_unique<NKDCode128Barcode>();
        code128->setCodeSet(kind - 4);
        return code128;
    }
    case 8: return std::make_unique<NKDCode39Barcode>();
    case 9: return std::make_unique<NKDExtendedCode39Barcode>();
    case 10: return std::make_unique<NKDInterleavedTwoOfFiveBarcode>();
    case 11: return std::make_unique<NKDIndustrialTwoOfFiveBarcode>();
    case 12: return std::make_unique<NKDCodabarBarcode>();
    case 13: return std::make_unique<NKDModifiedPlesseyBarcode>();
    case 14: return std::make_unique<NKDModifiedPlesseyHexBarcode>();
    case 15: return std::make_unique<NKDPostnetBarcode>();
    case 16: return std::make_unique<NKDPlanetBarcode>();
    case 17: return std::make_unique<NKDRoyalMailBarcode>();
    default: return std::make_unique<JapanPostBarcode>();
    }
}

// Bits 0 to 3 set the mode, the top placement, the kerning and the captions. Bits 4 and 5 are left
// to resolutionOf, so the resolution varies independently of these settings.
BarcodeRenderSettings settings(uint8_t options) {
    BarcodeRenderSettings s;
    s.mode = options & 1 ? 1 : 0;
    s.value_font = tw::Font{QStringLiteral("Helvetica"), 10};
    s.header_font = tw::Font{QStringLiteral("Helvetica"), 12};
    s.footer_font = tw::Font{QStringLiteral("Helvetica"), 8};
    s.TB_margin = 2;
    s.value_margin = 2;
    s.header_margin = 3;
    s.footer_margin = 3;
    s.showinTopCheckbox = options & 2 ? 1 : 0;
    s.kerning_value_Checkbox = options & 4 ? 1 : 0;
    s.printsHeader = s.printsFooter = (options & 8) != 0;
    s.headerHeight = s.footerHeight = 0.2;
    return s;
}

// Bits 4 and 5 index the table: for options 0x25 the shift gives 2, and 2 & 3 picks 300. The mask
// keeps the index within the four entries.
double resolutionOf(uint8_t options) {
    static constexpr double dpi[] = {72, 150, 300, 600};
    return dpi[(options >> 4) & 3];
}

void makeLinear(int kind, uint8_t options, const QString& value) {
    std::unique_ptr<NKDBarcode> barcode = linear(kind);
    // A refusal ends the run here, before any setter or drawing. The validity check runs only if
    // the initialisation succeeded.
    if (!barcode->initWithContent(value, true) || !barcode->isContentValid())
        return;
    const BarcodeRenderSettings s = settings(options);
    barcode->setRenderSettings(s);
    // The captions are cut from the value itself, so arbitrary text also reaches the caption
    // drawing. The limit of 40 characters bounds that work, and for short values both captions are
    // the whole value.
    barcode->setHeader(value.left(40));
    barcode->setFooter(value.right(40));
    barcode->setPrintsHeader(s.printsHeader);
    barcode->setPrintsFooter(s.printsFooter);
    barcode->setCaptionFontSize(10);
    barcode->setHeaderFontSize(12);
    barcode->setFooterFontSize(8);
    barcode->setHeight(60);
    // The width is worked out after the content, captions and sizes are set, and before the image
    // is made from it.
    barcode->calculateWidth();
    (void)tw::Increase_DPI(imageFromBarcode(*barcode), resolutionOf(options));
}

void makeTwoD(int kind, uint8_t options, const QString& value) {
    const double dpi = resolutionOf(options);
    tw::Picture symbol;
    if (kind == kQr) {
        // The first argument covers 0 to 3 and the second 0 to 40. For options 0xFF they are 3 and
        // 63 % 41 = 22. The bits overlap with those for resolution and captions, so these choices
        // are not independent.
        const auto matrix = QREncoder::encodeWithECLevel(options & 3, (options >> 2) % 41, value);
        if (!matrix)
            return;
        symbol = QREncoder::renderDataMatrix(*matrix, {int32_t(matrix->dimension()) * 2, tw::Color::black(),
                                                      tw::Color::white(), (options & 64) != 0, dpi})
                     .picture;
    } else if (kind == kPdf417) {
        pdf417View view(tw::Rect(0, 0, 120, 40));
        // The remainder keeps the level within 0 to 8, the range PDF417 defines.
        view.setErrorLevel(options % 9);
        if (view.drawWithText(value, dpi) != pdf417View::ImageReady)
            return;
        symbol = view.getImage();
    } else if (kind == kDataMatrix) {
        DataMatrixPictureRequest request;
        request.value = value;
        // Gives a module size of 1 to 4, never zero.
        request.moduleSize = 1 + (options & 3);
        request.resolution = dpi;
        symbol = Make_DataMatrix_Picture(request);
    }
    // Catches a maker that answered with a null picture, so that only a real symbol goes on to the
    // factory.
    if (symbol.isNull())
        return;
    BarcodeRenderSettings s = settings(options);
    s.header = value.left(30);
    s.footer = value.right(30);
    // The frame grows with the symbol, 10 wider and 40 higher, so large symbols are not forced
    // into a fixed size.
    s.width = float(symbol.size().width + 10);
    s.height = float(symbol.size().height + 40);
    (void)tw::Increase_DPI(imageFromBarcodeImage(symbol, s), 72);
}

std::vector<fuzz::Seed> seeds() {
    const char* values[] = {"5901234123457", "590123412345", "96385074", "036000291452", "01234565",
                            "Tagwright 128", "12345678", "\x01\x02lower CASE 99", "CODE-39 $/+%", "code39 ext",
                            "1234567890", "A12345B", "1234ABCD", "12345", "55555123456", "SN34RD1A",
                            "1230067-1-20-3", "https://example.com/item?id=4711", "Grüße 1234"};
    std::vector<fuzz::Seed> all;
    for (int kind = 0; kind < kKinds; ++kind) {
        // There are 19 values for 22 kinds, so the index wraps and kinds 19, 20 and 21 take the
        // first three values again.
        const char* value = values[kind % (sizeof values / sizeof *values)];
        QByteArray seed;
        seed.append(char(kind));
        // The product is taken first and then cut to six bits: kind 3 gives 111 & 63 = 47, which
        // turns on all four settings and picks 300. Bits 6 and 7 stay clear in these seeds.
        seed.append(char(kind * 37 & 0x3F));
        seed.append(value);
        all.push_back({QStringLiteral("barcode-%1").arg(kind), seed});
    }
    // A DataMatrix whose header holds a Thaana letter no installed font has: its glyphs come from
    // a font engine without a face.
    all.push_back({QStringLiteral("barcode-faceless-header"),
                   QByteArray::fromBase64("K5qavAoM3p9/AACamg+ampqaXU4zNFJEMUE=")});
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The remainder makes every first byte choose a kind, so 22 means 0 again and 255 means 13.
    const int kind = data[0] % kKinds;
    const uint8_t options = data[1];
    // The value starts at the third byte and may be empty when just two were given. Malformed
    // UTF-8 is decoded with replacement characters, so it still reaches the makers.
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    if (kind < kLinearKinds)
        makeLinear(kind, options, value);
    else
        makeTwoD(kind, options, value);
    return 0;
}
