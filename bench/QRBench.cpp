// Encoding cost of a typical label URL and of the largest symbol.
#include "symbology/QREncoder.h"

#include <benchmark/benchmark.h>

namespace {

QString url100() {
    QString url = QStringLiteral("https://www.example.com/products/labels/item?id=4711&lot=A1B2C3&ref=");
    while (url.size() < 100)
        url += QLatin1Char(char('a' + url.size() % 26));
    return url;
}

void BM_Url100_LevelM(benchmark::State& state) {
    const QString text = url100();
    for (auto _ : state) {
        auto matrix = QREncoder::encodeWithECLevel(1, -1, text);
        benchmark::DoNotOptimize(matrix);
    }
}
BENCHMARK(BM_Url100_LevelM);

void BM_Version40_LevelL(benchmark::State& state) {
    // 2953 bytes: the most that version 40 holds at level L.
    QString text;
    while (text.size() < 2953)
        text += url100();
    text.truncate(2953);
    for (auto _ : state) {
        auto matrix = QREncoder::encodeWithECLevel(0, -1, text);
        if (!matrix || matrix->dimension() != 177)
            state.SkipWithError("not a version-40 symbol");
        benchmark::DoNotOptimize(matrix);
    }
}
BENCHMARK(BM_Version40_LevelL)->Unit(benchmark::kMillisecond);

} // namespace
