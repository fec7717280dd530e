// Barcode pictures through the render engine's one-call form (value, header, footer), with the
// captured resolution at 300 and at 600 dpi, turned into pixels at that resolution as the
// exports do: 1,000 EAN-13 and 1,000 QR Code pictures per iteration. Reports pictures per second
// and the process's peak resident memory.
#include "barcodegen/Barcode_Gen.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// Both the loop bound in run and the factor in reportCounters, so the rate stays right when it
// changes. Above 100,000 the EAN-13 values would grow past 12 digits, as the index is padded to
// only five.
constexpr int kPictures = 1000;

void ensureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    // The platform is chosen when the application is constructed, so the variable has to be set
    // before that. A platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, which must stay valid as long as it
    // lives; hence the statics. The application is never deleted.
    static int argc = 1;
    static char name[] = "barcodegen_benchmark";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

BarcodeGenSettings settingsFor(const QString& title, int twoD, int dpi) {
    BarcodeGenSettings s;
    s.title = title;
    s.liner_or_2D_font = twoD;
    s.value_font = tw::Font{QStringLiteral("Helvetica"), 10};
    s.header_font = tw::Font{QStringLiteral("Helvetica"), 12};
    s.footer_font = tw::Font{QStringLiteral("Helvetica"), 8};
    s.HeightText_2D = 100;
    s.USED_DPI_VALUE = dpi;
    return s;
}

// kIsRate divides the total by the elapsed time: two iterations give 2,000 pictures over the time
// of both.
void reportCounters(benchmark::State& state) {
    state.counters["pictures_per_second"] =
        benchmark::Counter(double(state.iterations()) * kPictures, benchmark::Counter::kIsRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is the peak of the whole process, so a later benchmark also
    // shows the peak of those before it.
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

void run(benchmark::State& state, const BarcodeGenSettings& s, const QString& pattern) {
    ensureGuiApplication();
    for (auto _ : state) {
        for (int i = 0; i < kPictures; ++i) {
            // Index 42 becomes 00042, which makes 590123400042, the 12 data digits of an EAN-13
            // without its check digit.
            const QString value = pattern.arg(i, 5, 10, QLatin1Char('0'));
            const tw::Picture picture =
                Get_Image_From_Val(s, value, QStringLiteral("Product %1").arg(i), QStringLiteral("Batch 2024"));
            const tw::Picture pixels = tw::Increase_DPI(picture, double(s.USED_DPI_VALUE));
            if (!pixels.isValid()) {
                state.SkipWithError("no picture");
                return;
            }
            benchmark::DoNotOptimize(pixels);
        }
    }
    reportCounters(state);
}

void BM_EngineEan13(benchmark::State& state) {
    run(state, settingsFor(QStringLiteral("EAN-13"), 0, int(state.range(0))), QStringLiteral("5901234%1"));
}
BENCHMARK(BM_EngineEan13)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_EngineQrCode(benchmark::State& state) {
    run(state, settingsFor(QStringLiteral("QR Code"), 1, int(state.range(0))),
        QStringLiteral("https://example.com/item/%1"));
}
BENCHMARK(BM_EngineQrCode)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
