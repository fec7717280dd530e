// What the largest pictures the program agrees to make cost: the largest QR Code picture its
// pixel bound allows at 600 dpi (peak resident memory, against the 256 MiB of pixels the bound
// promises), and the longest Code 128 value the barcode view draws, with its value line, at
// 600 dpi.
#include "BenchSupport.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/Code128Barcode.h"
#include "symbology/QREncoder.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr double kDpi = 600;

// Peak resident memory since the last reset, in MiB (Linux: VmHWM, reset through clear_refs).
double peakResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

void resetPeakResident() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void BM_LargestQrPictureAt600Dpi(benchmark::State& state) {
    ensureGuiApplication("picturebounds_benchmark");
    const auto matrix = QREncoder::encodeWithECLevel(1, -1, QStringLiteral("https://example.com/item/4711"));
    // ceil(600 x 983 / 72) = 8192 pixels a side: exactly the bound.
    const QRPictureRequest request{983, tw::Color::black(), tw::Color::white(), false, kDpi};
    const double before = peakResidentMiB();
    resetPeakResident();
    for (auto _ : state) {
        const QRPicture picture = QREncoder::renderDataMatrix(*matrix, request);
        if (picture.picture.pixelsWide() != 8192) {
            state.SkipWithError("not made at the bound");
            return;
        }
        benchmark::DoNotOptimize(picture);
    }
    state.counters["baseline_rss_MiB"] = before;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_LargestQrPictureAt600Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LongestCode128At600Dpi(benchmark::State& state) {
    ensureGuiApplication("picturebounds_benchmark");
    BarcodeRenderSettings settings;
    settings.mode = 1;
    settings.value_font = tw::Font{QStringLiteral("Helvetica"), 10};
    const int length = int(state.range(0));
    QString value;
    for (int i = 0; i < length; ++i)
        value += QLatin1Char(char('a' + i % 26));
    for (auto _ : state) {
        auto code128 = std::make_unique<NKDCode128Barcode>();
        code128->setCodeSet(NKDCode128Barcode::kSetB);
        code128->initWithContent(value);
        code128->setRenderSettings(settings);
        code128->setCaptionFontSize(10);
        code128->setHeight(72);
        code128->calculateWidth();
        const tw::Picture pixels = tw::Increase_DPI(imageFromBarcode(*code128), kDpi);
        benchmark::DoNotOptimize(pixels);
        state.counters["made"] = pixels.isValid() ? 1 : 0;
    }
}
// 360 characters are the most the view draws; 3,000 are refused.
BENCHMARK(BM_LongestCode128At600Dpi)->Arg(100)->Arg(360)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
