// Where a designer feels the speed: repainting the canvas of a busy label, and opening a large
// design, through the real main window offscreen.
//
// Repaint: a 150 x 100 mm label of 200 objects (80 texts, 40 shapes, 40 lines and 40 barcodes
// of Code 128, EAN-13 and QR Code, each of its own value, made by the render engine from the
// settings the barcode keeps, as its tool makes them), the whole visible canvas repainted
// in its scroll view at 100 % and at 400 % (the clip view's backdrop and card, then the canvas).
//
// Opening: a design of 1,000 objects, 200 of them barcodes with their pictures stored at 600 dpi
// as the design writer stores them, written once; then read alone (the design file reader) and
// opened through the main window (reader, canvas, undo snapshots), alone and with the window's
// first repaint of what it opened, and read with no window services, laid on the canvas and
// repainted, as every other caller of the reader opens it. Each open replaces the previous
// design; the resident memory after the opens is reported, and with several opens in one run it
// shows whether memory stays flat. Reopening: the Open command twenty times with the event
// loop's turn between, and what the heap and the resident memory grew by after the second.
//
// Run with a scratch HOME (the window reads and writes the user's folders), e.g.
//   HOME=$(mktemp -d) QT_QPA_PLATFORM=offscreen build/bench/bench/designspeed_benchmark
#include "BenchSupport.h"
#include "NoDesignFileServices.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/SymbologyMenu.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SWCenteringClipView.h"
#include "mainwindow/Edition.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/formats/DesignFileContainer.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/SKTDocument.h"
#include "model/SKTGraphicKinds.h"
#include "platform/Alerts.h"
#include "platform/FileChooser.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// What the heap holds in use, without the free room its arenas keep: what grows from open to open
// here is held by something, not the allocator's slack.
double heapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "designspeed_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = [] {
        auto* made = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Tagwright"));
        return made;
    }();
    return *app;
}

// Answers every question with its default button and shows nothing.
class SilentAlerts : public tw::AlertPresenter {
  public:
    int present(const tw::AlertRequest&) override { return 0; }
};

// The real main window of the full edition, shown offscreen at a desktop size.
struct Window {
    std::unique_ptr<SKTDocument> document;
    SKTWindowController* controller = nullptr;

    Window() {
        application();
        tw::setAlertPresenter(std::make_shared<SilentAlerts>());
        Initialise_Folder_Globals();
        Check_Path_And_Create_Files();
        // Each window of the process is a first window, as the tests' windows are.
        SKTDocument::first = 0;
        Barcode_Setting_Or_Designing_Mode = 0;
        design_file_EXT = QStringLiteral("zbs");
        document = std::make_unique<SKTDocument>();
        MainWindowControllerFactory factory(Edition::Full);
        document->makeWindowControllers(factory);
        controller = factory.made();
        controller->Designing_Mode_Select();
        controller->window()->resize(1400, 900);
        controller->window()->show();
        QApplication::processEvents();
    }
    ~Window() { controller->window()->hide(); }

    SKTGraphicView& canvas() const { return *controller->graphicView(); }
    void setLabelSize(double widthMm, double heightMm) const {
        Set_Document_Size(widthMm * kPointsPerMm, heightMm * kPointsPerMm);
        SetDocumentCanvasSize(canvas(), widthMm * kPointsPerMm, heightMm * kPointsPerMm);
    }
};

// A barcode as its tool and the barcode window make one: its settings and value in its fields,
// its picture drawn from them by the render engine.
void makeBarcode(SKTGraphic& g, const QString& title, const QString& value) {
    g.linear_or_2d = title == QLatin1String("QR Code") ? 1 : 0;
    g.barcode_font_index = int(Barcode_Symbology_Menu().indexOf(title));
    (g.linear_or_2d != 0 ? g.two_d_font_val : g.linear_font_val) = value;
    g.show_hide_hdr = 1;
    g.show_hide_ftr = 1;
    const BarcodeGenSettings settings = Barcode_Settings_From_Graphic(g, true, Barcode_Logo_List());
    g.Set_Barcode_image(Get_Image_From_Val(settings, value, g.header_val, g.footer_val));
}

// `count` objects in the mix of the repaint label, spread over a label of `width` x `height`
// points; every fifth a barcode, cycling through Code 128, EAN-13 and QR Code.
std::vector<std::shared_ptr<SKTGraphic>> labelObjects(int count, double width, double height) {
    std::vector<std::shared_ptr<SKTGraphic>> out;
    const int columns = 10;
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        // Of every ten: four texts, two shapes, two lines, two barcodes.
        static const GraphicKind mix[] = {GraphicKind::Text,  GraphicKind::Shape, GraphicKind::Text,
                                          GraphicKind::Line,  GraphicKind::Barcode, GraphicKind::Text,
                                          GraphicKind::Shape, GraphicKind::Text,  GraphicKind::Line,
                                          GraphicKind::Barcode};
        const GraphicKind kind = mix[i % 10];
        std::shared_ptr<SKTGraphic> g = New_Graphic_Of_Kind(kind);
        const double x = (i % columns) * width / columns;
        const double y = (i / columns) * height / rows;
        g->setBounds(tw::Rect(x + 2, y + 2, width / columns - 4, std::max(8.0, height / rows - 4)));
        g->Set_Ctrl_Is_Visible(true);
        if (kind == GraphicKind::Text)
            g->Set_text_value(QStringLiteral("Item %1, 250 g").arg(i));
        if (kind == GraphicKind::Barcode) {
            switch ((i / 5) % 3) {
            case 0:
                makeBarcode(*g, QStringLiteral("Code 128"), QStringLiteral("TAGWRIGHT-%1").arg(i, 4, 10, QLatin1Char('0')));
                break;
            case 1:
                makeBarcode(*g, QStringLiteral("EAN-13"), QStringLiteral("590123%1").arg(i, 6, 10, QLatin1Char('0')));
                break;
            default:
                makeBarcode(*g, QStringLiteral("QR Code"), QStringLiteral("https://example.com/item/%1").arg(i));
            }
            g->setBounds(tw::Rect(x + 2, y + 2, g->_barcode_image.size().width, g->_barcode_image.size().height));
        }
        out.push_back(std::move(g));
    }
    return out;
}

void repaint(benchmark::State& state, double factor) {
    Window window;
    window.setLabelSize(150, 100);
    for (const auto& g : labelObjects(200, 150 * kPointsPerMm, 100 * kPointsPerMm))
        window.canvas().appendGraphic(g);
    SKTZoomingScrollView& scroll = *window.controller->_zoomingScrollView();
    scroll.setFactor(factor);
    QApplication::processEvents();
    QWidget* viewport = scroll.clipView();
    viewport->repaint(); // the first paint makes what later paints keep
    for (auto _ : state)
        viewport->repaint();
    state.counters["objects"] = double(window.canvas().graphics().size());
    state.counters["viewport_px"] = double(viewport->width()) * viewport->height();
}

void BM_Repaint200ObjectsAt100(benchmark::State& state) {
    repaint(state, 1.0);
}
void BM_Repaint200ObjectsAt400(benchmark::State& state) {
    repaint(state, 4.0);
}
BENCHMARK(BM_Repaint200ObjectsAt100)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Repaint200ObjectsAt400)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The 1,000-object design, written once per process.
const QString& largeDesign() {
    static QTemporaryDir folder;
    static const QString path = [] {
        application();
        const QString file = folder.filePath(QStringLiteral("large.zbs"));
        const auto objects = labelObjects(1000, 150 * kPointsPerMm, 100 * kPointsPerMm);
        std::vector<const SKTGraphic*> pointers;
        for (const auto& g : objects)
            pointers.push_back(g.get());
        Card_Property card;
        card.setCard_Size(tw::Size{150 * kPointsPerMm, 100 * kPointsPerMm});
        Save_Label_Design_File(file, QStringLiteral("L"), card, SpreadsheetBinding{}, pointers, false);
        return file;
    }();
    return path;
}

// The large design read with no services from the window; nothing, and the benchmark stopped,
// when it is not read whole.
std::optional<LabelDesign> readLargeDesign(benchmark::State& state) {
    NoDesignFileServices services;
    DesignFileRead read = Read_Design_File(largeDesign(), services);
    if (!read.design || read.design->graphics.size() != 1000) {
        state.SkipWithError("not read");
        return std::nullopt;
    }
    return std::move(read.design);
}

void BM_Read1000ObjectDesign(benchmark::State& state) {
    const QString& path = largeDesign();
    for (auto _ : state) {
        std::optional<LabelDesign> design = readLargeDesign(state);
        if (!design)
            return;
        benchmark::DoNotOptimize(design);
    }
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.counters["rss_MiB"] = residentMiB();
}
BENCHMARK(BM_Read1000ObjectDesign)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Open1000ObjectDesignInWindow(benchmark::State& state) {
    const QString& path = largeDesign();
    Window window;
    double afterFirst = 0;
    double heapAfterFirst = 0;
    for (auto _ : state) {
        if (window.controller->Read_and_load_design_Log_NEW_METHOD(path, QStringLiteral("L"), true) != 1 ||
            window.canvas().graphics().size() != 1000) {
            state.SkipWithError("not opened");
            return;
        }
        if (afterFirst == 0) {
            afterFirst = residentMiB();
            heapAfterFirst = heapInUseMiB();
        }
    }
    state.counters["rss_after_first_MiB"] = afterFirst;
    state.counters["rss_after_last_MiB"] = residentMiB();
    state.counters["heap_after_first_MiB"] = heapAfterFirst;
    state.counters["heap_after_last_MiB"] = heapInUseMiB();
    state.counters["opens"] = double(state.iterations());
    // The canvas draws what was opened: every barcode's picture is decoded once shown.
    window.canvas().repaint();
    state.counters["rss_after_paint_MiB"] = residentMiB();
}
// What the designer waits for: the design read, laid on the canvas and the window's first
// repaint of it at 100 %.
void BM_Open1000ObjectDesignAndFirstRepaint(benchmark::State& state) {
    const QString& path = largeDesign();
    Window window;
    window.setLabelSize(150, 100);
    QWidget* viewport = window.controller->_zoomingScrollView()->clipView();
    for (auto _ : state) {
        if (window.controller->Read_and_load_design_Log_NEW_METHOD(path, QStringLiteral("L"), true) != 1 ||
            window.canvas().graphics().size() != 1000) {
            state.SkipWithError("not opened");
            return;
        }
        viewport->repaint();
    }
    state.counters["viewport_px"] = double(viewport->width()) * viewport->height();
}

// The reader's own road, as templates, the start wizard's previews and tools take it: the design
// read with no services from the window, its objects laid on the canvas and the canvas's first
// repaint of them at 100 %. Each open replaces the previous design, whose texts the canvas then
// forgets: every repaint lays its texts out afresh, as an open does.
void BM_Read1000ObjectDesignOntoCanvasAndFirstRepaint(benchmark::State& state) {
    largeDesign();
    Window window;
    window.setLabelSize(150, 100);
    QWidget* viewport = window.controller->_zoomingScrollView()->clipView();
    for (auto _ : state) {
        std::optional<LabelDesign> design = readLargeDesign(state);
        if (!design)
            return;
        window.canvas().delete_all_control();
        SKTGraphicView::GraphicList objects;
        objects.reserve(design->graphics.size());
        for (auto& made : design->graphics)
            objects.emplace_back(std::move(made));
        window.canvas().appendGraphics(objects);
        viewport->repaint();
    }
    state.counters["viewport_px"] = double(viewport->width()) * viewport->height();
}

// Answers every open panel with one file.
class FixedChooser : public tw::FileChooser {
  public:
    explicit FixedChooser(QString path) : path_(std::move(path)) {}
    QString choose(const tw::FileChooserRequest&) override { return path_; }

  private:
    QString path_;
};

// As the user opens it: the Open command, which also takes the design's first undo snapshot,
// and the window's first repaint.
void BM_Open1000ObjectDesignWithOpenCommandAndFirstRepaint(benchmark::State& state) {
    const QString& path = largeDesign();
    Window window;
    window.setLabelSize(150, 100);
    const auto before = tw::setFileChooser(std::make_shared<FixedChooser>(path));
    QWidget* viewport = window.controller->_zoomingScrollView()->clipView();
    for (auto _ : state) {
        window.controller->Open_Btn_Clicked();
        if (window.canvas().graphics().size() != 1000) {
            state.SkipWithError("not opened");
            break;
        }
        viewport->repaint();
    }
    tw::setFileChooser(before);
}

// What the designer keeps when reopening: the Open command twenty times on the same design, each
// followed by what the event loop does once the command returns (the window's paint of the opened
// design, the deletions and calls the command left for it), as in the program, where a command is
// one event and the loop runs before the next. The heap in use and the resident memory are taken
// after the second open, once the window has made what it keeps for any design, and after the
// last: what grows between them is what each reopen keeps. The event loop's turn is not timed.
void settleAsTheEventLoopDoes() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_Reopen1000ObjectDesignWithOpenCommand(benchmark::State& state) {
    const QString& path = largeDesign();
    Window window;
    window.setLabelSize(150, 100);
    const auto before = tw::setFileChooser(std::make_shared<FixedChooser>(path));
    settleAsTheEventLoopDoes();
    double heapAfterSecond = 0;
    double rssAfterSecond = 0;
    int opened = 0;
    for (auto _ : state) {
        window.controller->Open_Btn_Clicked();
        state.PauseTiming();
        if (window.canvas().graphics().size() != 1000) {
            state.SkipWithError("not opened");
            break;
        }
        settleAsTheEventLoopDoes();
        if (++opened == 2) {
            heapAfterSecond = heapInUseMiB();
            rssAfterSecond = residentMiB();
        }
        state.ResumeTiming();
    }
    tw::setFileChooser(before);
    const double reopens = std::max(1, opened - 2);
    state.counters["heap_after_second_MiB"] = heapAfterSecond;
    state.counters["heap_growth_after_second_MiB"] = heapInUseMiB() - heapAfterSecond;
    state.counters["heap_per_reopen_KiB"] = (heapInUseMiB() - heapAfterSecond) * 1024.0 / reopens;
    state.counters["rss_after_second_MiB"] = rssAfterSecond;
    state.counters["rss_growth_after_second_MiB"] = residentMiB() - rssAfterSecond;
    state.counters["opens"] = double(opened);
}
BENCHMARK(BM_Reopen1000ObjectDesignWithOpenCommand)->Unit(benchmark::kMillisecond)->Iterations(20);

// Five opens; TAGWRIGHT_BENCH_OPENS asks for more, so that a profile of the run is mostly opens.
int opens() {
    const int asked = qEnvironmentVariableIntValue("TAGWRIGHT_BENCH_OPENS");
    return asked > 0 ? asked : 5;
}
BENCHMARK(BM_Open1000ObjectDesignInWindow)->Unit(benchmark::kMillisecond)->Iterations(opens());
BENCHMARK(BM_Open1000ObjectDesignAndFirstRepaint)->Unit(benchmark::kMillisecond)->Iterations(opens());
BENCHMARK(BM_Open1000ObjectDesignWithOpenCommandAndFirstRepaint)->Unit(benchmark::kMillisecond)->Iterations(opens());
BENCHMARK(BM_Read1000ObjectDesignOntoCanvasAndFirstRepaint)->Unit(benchmark::kMillisecond)->Iterations(opens());

} // namespace

int main(int argc, char** argv) {
    application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
