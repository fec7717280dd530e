// Label images through the off-screen renderer: 1,000 renderings per iteration of a
// 100 x 50 mm label holding a text and a Code 128 barcode (its picture made once by the
// symbology's image factory, as a placed barcode carries it), (a) as the vector label image
// rasterised at 300 dpi, (b) as PDF data. Reports labels per second and peak resident memory.
#include "BenchSupport.h"
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTRenderingView.h"
#include "canvas/Units.h"
#include "model/CanvasServices.h"
#include "model/CardOutline.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTText.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/Code128Barcode.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLabels = 1000;

class LabelCanvas : public CanvasServices {
  public:
    tw::Rect bounds() const override { return {0, 0, MM_to_Points_Convert(100), MM_to_Points_Convert(50)}; }
};

// A main window that paints a plain white label page.
class PlainWindow : public CanvasWindowServices {
  public:
    LabelCanvas canvas;
    // The method is const but has to hand out a mutable pointer, hence the cast. The canvas is a
    // member, so the pointer holds only as long as this window lives.
    CanvasServices* _graphicView() const override { return const_cast<LabelCanvas*>(&canvas); }
    // The page is filled first, then the painter is clipped to the same outline, so what is drawn
    // later under that clip cannot spill past the label's edge. Intersecting keeps a clip that was
    // already set.
    void Card_Base_Drawing(tw::DrawingContext& context, const tw::Rect&, const tw::Rect& label) override {
        const tw::Path outline = Card_Outline_Path(label, Card_Shape.load());
        context.fill(outline, tw::Color::white());
        context.painter().setClipPath(outline.qt(), Qt::IntersectClip);
    }
    void Card_Border_Drawing(tw::DrawingContext&, const tw::Rect&, const tw::Rect&) override {}
    void Show_RHS_Properties(SKTGraphic*) override {}
    void Enable_Make_Same_Size_Buttons(bool) override {}
    void Set_Undo_Controls_Enabled(bool) override {}
    void Set_Redo_Controls_Enabled(bool) override {}
    void Set_Des_Mode_Save_Flag_TRUE() override {}
    void Set_Des_Mode_Save_Flag_False() override {}
    void Check_Series_Or_Excel_Use_or_not() override {}
};


// Building a Label points the global Main_App_wnd at its own window, and destroying it sets the
// global to null. Keep one alive throughout the rendering, and never two at once: the end of
// either would clear the global for the other. A copy would leave the global on the first one's
// window.
struct Label {
    PlainWindow window;
    SKTRenderingView::GraphicList graphics;
    Label() {
        Main_App_wnd = &window;
        auto text = std::make_shared<SKTText>();
        text->setBounds({10, 8, 200, 30});
        text->Set_text_value(QStringLiteral("Fresh lemons, per kilo"));
        text->Set_Ctrl_Is_Visible(true);
        auto code = Make_Barcode<NKDCode128Barcode>(QStringLiteral("TAGWRIGHT-0042"));
        code->setHeight(50);
        code->calculateWidth();
        auto barcode = std::make_shared<SKTBarcode>();
        // The barcode is encoded and drawn to a picture here, outside the timed loops, which
        // therefore measure label rendering and not encoding.
        barcode->Set_Barcode_image(imageFromBarcode(*code));
        barcode->setXPosition(20);
        barcode->setYPosition(45);
        barcode->Set_Ctrl_Is_Visible(true);
        graphics = {text, barcode};
    }
    ~Label() { Main_App_wnd = nullptr; }
};

// Each iteration renders kLabels labels, so the rate counts iterations times 1,000: three
// iterations in 6 s give 500 labels per second. Neither benchmark asks for real time, so the
// library divides by CPU time.
void reportCounters(benchmark::State& state) {
    state.counters["labels_per_second"] =
        benchmark::Counter(double(state.iterations()) * kLabels, benchmark::Counter::kIsRate);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

void BM_LabelImagesAt300Dpi(benchmark::State& state) {
    ensureGuiApplication("labelrender_benchmark");
    Label label;
    // Sizes are in points, 72 to the inch, so one point becomes about 4.17 pixels.
    const double scale = 300.0 / 72.0;
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            const auto picture = SKTRenderingView::image_From_Card_Graphics(label.graphics, false);
            if (!picture) {
                state.SkipWithError("no label image");
                return;
            }
            // The casts drop the fraction: 100 x 50 mm at 300 dpi is 1181.1 x 590.6, which gives
            // 1181 x 590 pixels.
            QImage pixels(int(picture->size().width * scale), int(picture->size().height * scale),
                          QImage::Format_ARGB32_Premultiplied);
            // New image memory is undefined, and whatever the label leaves unpainted, such as the
            // area outside its outline, would otherwise show stray values.
            pixels.fill(Qt::transparent);
            QPainter painter(&pixels);
            // With the scale set on the painter, the target rectangle below stays in points.
            painter.scale(scale, scale);
            picture->draw(painter, QRectF(0, 0, picture->size().width, picture->size().height));
            painter.end();
            benchmark::DoNotOptimize(pixels);
        }
    }
    reportCounters(state);
}
BENCHMARK(BM_LabelImagesAt300Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same graphics go straight to PDF data with no pixel image in between. Empty data counts as
// failure and ends the run before any counters are reported.
void BM_LabelPdfData(benchmark::State& state) {
    ensureGuiApplication("labelrender_benchmark");
    Label label;
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            const QByteArray pdf = SKTRenderingView::pdfDataWithGraphics_data(label.graphics);
            if (pdf.isEmpty()) {
                state.SkipWithError("no PDF data");
                return;
            }
            benchmark::DoNotOptimize(pdf);
        }
    }
    reportCounters(state);
}
BENCHMARK(BM_LabelPdfData)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
