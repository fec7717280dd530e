// Barcode pictures with value line, header and footer through the image factory, rendered to
// 300 dpi images: 1,000 EAN-13 and 1,000 QR Code pictures per iteration. Reports pictures per
// second and the process's peak resident memory.
#include "BenchSupport.h"
#include "model/Globals.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/QREncoder.h"
#include "symbology/UPCEANBarcode.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPictures = 1000;
constexpr double kDpi = 300;

BarcodeRenderSettings settings() {
    BarcodeRenderSettings s;
    s.mode = 1;
    s.value_font = tw::Font{QStringLiteral("Helvetica"), 10};
    s.header_font = tw::Font{QStringLiteral("Helvetica"), 12};
    s.footer_font = tw::Font{QStringLiteral("Helvetica"), 8};
    s.TB_margin = 2;
    s.value_margin = 2;
    s.header_margin = 3;
    s.footer_margin = 3;
    s.printsHeader = true;
    s.printsFooter = true;
    // Cap height over 72 turns points into inches, with 35 % added as room: 8 points would give
    // 0.15 inch. BM_QrPictures multiplies by 72 to get back to points.
    s.headerHeight = s.header_font.capHeight() / 72 * 1.35;
    s.footerHeight = s.footer_font.capHeight() / 72 * 1.35;
    return s;
}

// Call this after the timing loop, when state.iterations() holds the full count. The error paths
// return before it, so a failed run reports neither figure.
void reportCounters(benchmark::State& state) {
    state.counters["pictures_per_second"] =
        benchmark::Counter(double(state.iterations()) * kPictures, benchmark::Counter::kIsRate);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

void BM_Ean13Pictures(benchmark::State& state) {
    ensureGuiApplication("barcodeview_benchmark");
    const BarcodeRenderSettings s = settings();
    for (auto _ : state) {
        for (int i = 0; i < kPictures; ++i) {
            // A new barcode object is made for each picture, so its construction and the encoding
            // of its value are part of the measured time. Index 7 gives 590123400007, 12 digits.
            auto ean =
                Make_Barcode<NKDEAN13Barcode>(QStringLiteral("5901234%1").arg(i, 5, 10, QLatin1Char('0')));
            // The pointer is tested first, because a null one cannot be asked about its content.
            if (!ean || !ean->isContentValid()) {
                state.SkipWithError("invalid EAN-13 value");
                return;
            }
            ean->setRenderSettings(s);
            ean->setHeader(QStringLiteral("Product %1").arg(i));
            ean->setFooter(QStringLiteral("Batch 2024"));
            ean->setPrintsHeader(true);
            ean->setPrintsFooter(true);
            ean->setCaptionFontSize(10);
            ean->setHeaderFontSize(12);
            ean->setFooterFontSize(8);
            ean->setHeight(90);
            // The width is worked out once the value, the captions, the font sizes and the height
            // are set, and before the picture is taken. Keep new setters above this call.
            ean->calculateWidth();
            const tw::Picture pixels = tw::Increase_DPI(imageFromBarcode(*ean), kDpi);
            if (!pixels.isValid()) {
                state.SkipWithError("no picture");
                return;
            }
            benchmark::DoNotOptimize(pixels);
        }
    }
    reportCounters(state);
}
BENCHMARK(BM_Ean13Pictures)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QrPictures(benchmark::State& state) {
    ensureGuiApplication("barcodeview_benchmark");
    BarcodeRenderSettings s = settings();
    constexpr int kSymbolSide = 100;
    // Both captions are set once and shared by all the pictures, so only the symbol differs from
    // one to the next, whereas the EAN-13 case sets a new header each time.
    s.header = QStringLiteral("Scan for details");
    s.footer = QStringLiteral("example.com");
    s.width = kSymbolSide + 10;
    // Adds up the stack from top to bottom in points: margin, header, gap, symbol, gap, footer,
    // margin. The fixed parts come to 2 * 2 + 3 + 100 + 3 = 110, and the two caption heights are
    // added to that. A change to the margins in settings() carries through to here.
    s.height = float(2 * s.TB_margin + s.headerHeight * 72 + s.header_margin + kSymbolSide + s.footer_margin +
                     s.footerHeight * 72);
    for (auto _ : state) {
        for (int i = 0; i < kPictures; ++i) {
            const auto matrix =
                QREncoder::encodeWithECLevel(1, -1, QStringLiteral("https://example.com/item/%1").arg(i));
            // The matrix is dereferenced below, so an empty result has to end the run here.
            if (!matrix) {
                state.SkipWithError("no QR Code");
                return;
            }
            const QRPictureRequest request{kSymbolSide, tw::Color::black(), tw::Color::white(), false, kDpi};
            const tw::Picture symbol = QREncoder::renderDataMatrix(*matrix, request).picture;
            // The symbol is rendered on its own first, then set between the captions, and only the
            // finished picture is turned into pixels.
            const tw::Picture pixels = tw::Increase_DPI(imageFromBarcodeImage(symbol, s), kDpi);
            if (!pixels.isValid()) {
                state.SkipWithError("no picture");
                return;
            }
            benchmark::DoNotOptimize(pixels);
        }
    }
    reportCounters(state);
}
BENCHMARK(BM_QrPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
