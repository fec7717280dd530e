// Writing and reading a label design of 500 objects, 50 of them barcodes with their pictures
// (vector drawings, stored at 600 dpi), through a file on disk.
#include "NoDesignFileServices.h"
#include "mainwindow/formats/DesignFileContainer.h"
#include "model/SKTGraphicKinds.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The application is a function static: the first call builds it, and later calls return the same
// one. The platform is set before that and replaces whatever the environment held, so the run is
// always offscreen.
QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "designfile_benchmark";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// Bars of a linear barcode about 110 x 50 points, as the renderer records them.
tw::Picture barcodeDrawing(int seed) {
    QPicture drawing;
    QPainter painter(&drawing);
    painter.fillRect(QRectF(0, 0, 110, 50), Qt::white);
    for (int i = 0; i < 95; ++i)
        if ((i * 7 + seed) % 3 == 0)
            painter.fillRect(QRectF(7 + i, 2, 1, 46), Qt::black);
    // The recording has to be finished before the drawing is handed on.
    painter.end();
    return tw::Picture::fromDrawing(drawing, tw::Size{110, 50});
}

std::vector<std::unique_ptr<SKTGraphic>> design500() {
    std::vector<std::unique_ptr<SKTGraphic>> out;
    const GraphicKind others[] = {GraphicKind::Text, GraphicKind::Shape, GraphicKind::Line, GraphicKind::Image,
                                  GraphicKind::Text, GraphicKind::Signature, GraphicKind::Text, GraphicKind::Shape,
                                  GraphicKind::Text};
    for (int i = 0; i < 500; ++i) {
        // Multiples of ten become barcodes, which makes 50 of 500. The remainders 1 to 9 map to
        // entries 0 to 8, so the table must keep nine entries: object 13 takes entry 2, a line.
        const GraphicKind kind = i % 10 == 0 ? GraphicKind::Barcode : others[i % 10 - 1];
        auto g = New_Graphic_Of_Kind(kind);
        // Twenty objects a row, 10 points apart: object 47 lies at x 70, y 20. At 100 x 30 they
        // overlap.
        g->setBounds(tw::Rect(i % 20 * 10, i / 20 * 10, 100, 30));
        g->Set_text_value(QStringLiteral("Object %1 of the benchmark label").arg(i));
        g->text_ctrl_font = tw::Font{QStringLiteral("DejaVuSans"), 12};
        if (kind == GraphicKind::Barcode) {
            g->linear_font_val = QStringLiteral("59012341%1").arg(i, 5, 10, QLatin1Char('0'));
            g->Set_Barcode_image(barcodeDrawing(i));
        }
        out.push_back(std::move(g));
    }
    return out;
}

// The pointers are borrowed: the vector passed in still owns the graphics and must outlive the
// result.
std::vector<const SKTGraphic*> pointers(const std::vector<std::unique_ptr<SKTGraphic>>& graphics) {
    std::vector<const SKTGraphic*> out;
    for (const auto& g : graphics)
        out.push_back(g.get());
    return out;
}

void BM_Write500(benchmark::State& state) {
    application();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.zbs"));
    const auto graphics = design500();
    for (auto _ : state) {
        // The design is built before the loop, but the pointer list is made anew inside it and
        // counts towards the time. Each pass writes to the same path.
        const DesignFileWrite result =
            Save_Label_Design_File(path, QStringLiteral("L"), Card_Property(), SpreadsheetBinding{}, pointers(graphics), false);
        if (result.status != DesignWriteStatus::Written)
            state.SkipWithError("not written");
    }
}
BENCHMARK(BM_Write500)->Unit(benchmark::kMillisecond);

void BM_Read500(benchmark::State& state) {
    application();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.zbs"));
    const auto graphics = design500();
    // Written once, outside the timing, so that the loop measures reading alone.
    Save_Label_Design_File(path, QStringLiteral("L"), Card_Property(), SpreadsheetBinding{}, pointers(graphics), false);
    NoDesignFileServices services;
    for (auto _ : state) {
        // The result lives for one pass, so freeing its 500 objects is timed as well.
        DesignFileRead read = Read_Design_File(path, services);
        if (!read.design || read.design->graphics.size() != 500)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_Read500)->Unit(benchmark::kMillisecond);

} // namespace
