// The picture filter chain on a 12-megapixel photo-like picture (4000 x 3000): every step
// active at once, and each step alone. The peak resident memory of the process is reported
// with each run (it only grows, so read it from the whole-chain run, which runs first).
#include "imagetools/FilterChain.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <sys/resource.h>

namespace {

// The picture is drawn on the first call and kept in a function-local static, so all runs filter
// the same pixels. runChain asks for it before its timed loop, which keeps the drawing out of the
// figures.
const tw::Picture& photo() {
    static const tw::Picture picture = [] {
        // A QImage of this kind starts with undefined pixels; the gradient fill over the whole
        // rectangle gives each one an opaque value before the shapes go on top.
        QImage image(4000, 3000, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 3000);
        sky.setColorAt(0, QColor(40, 90, 200));
        // The gradient ends at 0.6 of 3000, row 1800; below that the last colour carries on flat.
        sky.setColorAt(0.6, QColor(250, 190, 140));
        painter.fillRect(image.rect(), sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 230, 80));
        painter.drawEllipse(QPointF(2800, 900), 320, 320);
        painter.setBrush(QColor(40, 120, 50));
        // The centre lies 300 rows below the picture, so only the top of the ellipse shows, from
        // row 3300 - 1500 = 1800 down.
        painter.drawEllipse(QPointF(1000, 3300), 2000, 1500);
        painter.setPen(QPen(QColor(250, 250, 250), 6));
        for (int x = 2200; x < 3400; x += 60)
            painter.drawLine(x, 1800, x, 2900);
        painter.end();
        return tw::Picture::fromImage(image);
    }();
    return picture;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The caller's function changes default settings in place, once. Source, settings and chain are
// made outside the loop, so the time covers the filtering and the release of each result, with one
// chain object serving all iterations.
void runChain(benchmark::State& state, const std::function<void(ImageFilterSettings&)>& set) {
    const tw::Picture& source = photo();
    ImageFilterSettings settings;
    set(settings);
    FilterChainProcesser chain;
    for (auto _ : state) {
        tw::Picture result = chain.Get_Processed_Image_Full_Combined(source, settings);
        benchmark::DoNotOptimize(result);
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_WholeChain(benchmark::State& state) {
    runChain(state, [](ImageFilterSettings& s) {
        s.grayScale = true;
        s.sepia = true;
        s.hue = 0.5;
        s.saturation = 1.2;
        s.brightness = 0.05;
        s.contrast = 1.1;
        s.sharpness = 0.5;
        s.exposure = 0.5;
        s.blur = 20;
        s.flipHorizontally = true;
        s.flipVertically = true;
        s.rotation = 30;
    });
}
BENCHMARK(BM_WholeChain)->Unit(benchmark::kMillisecond)->Iterations(3);

// The settings stay as constructed, which gives a baseline for the single steps.
void BM_NeutralChain(benchmark::State& state) {
    runChain(state, [](ImageFilterSettings&) {});
}
BENCHMARK(BM_NeutralChain)->Unit(benchmark::kMillisecond)->Iterations(3);

// The body is pasted into a lambda, so it may hold several statements parted by semicolons, but a
// comma outside parentheses would split the macro argument. Each name must be new, since it
// becomes part of a function name.
#define STEP_BENCHMARK(name, body)                                                                 \
    void BM_Step_##name(benchmark::State& state) {                                                 \
        runChain(state, [](ImageFilterSettings& s) { body; });                                     \
    }                                                                                              \
    BENCHMARK(BM_Step_##name)->Unit(benchmark::kMillisecond)->Iterations(3);

STEP_BENCHMARK(Monochrome, s.grayScale = true)
STEP_BENCHMARK(Sepia, s.sepia = true)
STEP_BENCHMARK(Hue, s.hue = 0.5)
STEP_BENCHMARK(ColourControls, s.saturation = 1.2; s.brightness = 0.05; s.contrast = 1.1)
STEP_BENCHMARK(Sharpen, s.sharpness = 0.5)
STEP_BENCHMARK(Exposure, s.exposure = 0.5)
STEP_BENCHMARK(Blur20, s.blur = 20)
STEP_BENCHMARK(Blur200, s.blur = 200)
STEP_BENCHMARK(Flips, s.flipHorizontally = true; s.flipVertically = true)
STEP_BENCHMARK(Rotation, s.rotation = 30)

} // namespace
