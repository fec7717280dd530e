// 100,000 tab-separated lines imported At End into the value list through the real main window's
// Import button and options window: the time to the list holding them, the peak memory, and the
// longest stretch the GUI thread was busy while the worker ran. And a 240 MB file of 120 million
// two-byte lines given to the same button: to be refused within seconds and a few hundred
// megabytes (run it on its own, --benchmark_filter, for a peak of its own).
#include "BenchMainWindow.h"
#include "BenchSupport.h"

#include "export/Import_From_Txt_File.h"
#include "export/ValueList.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "model/Globals.h"
#include "model/SKTDocument.h"
#include "progress/ProgressRunner.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kLines = 100000;

class OneFile : public tw::FileChooser {
  public:
    QString path;
    QString choose(const tw::FileChooserRequest&) override { return path; }
};

// All four parts, At End, OK.
class AllPartsAtEnd : public tw::ModalRunner {
  public:
    int run(QDialog& dialog) override {
        Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
        for (QCheckBox* box : {options.chk_value, options.chk_header, options.chk_footer, options.chk_pq})
            box->setChecked(true);
        options.radioButton_At_End->click();
        options.ok_btn->click();
        return dialog.result();
    }
};

struct Window {
    std::unique_ptr<SKTDocument> document;
    SKTWindowController* c = nullptr;
    Window() {
        static int argc = 1;
        static char name[] = "value_list_import_benchmark";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv); // never destroyed: the window outlives the benchmarks
        c = makeBarcodeModeWindow(document);
        c->settings().data_source_chkbox->click();
        // The window drawn once, as it is before a user can click Import.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

void BM_ImportHundredThousandLinesAtEnd(benchmark::State& state) {
    static Window* w = new Window;
    QTemporaryDir dir;
    auto chooser = std::make_shared<OneFile>();
    chooser->path = dir.filePath(QStringLiteral("codes.txt"));
    {
        QFile file(chooser->path);
        file.open(QIODevice::WriteOnly);
        for (int i = 0; i < kLines; ++i)
            file.write(QStringLiteral("59012341%1\tHeader %1\tFooter\t%2\n").arg(i, 5, 10, QLatin1Char('0')).arg(i % 9 + 1).toUtf8());
    }
    tw::setFileChooser(chooser);
    tw::setModalRunner(std::make_shared<AllPartsAtEnd>());
    qint64 longestStretch = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w->c->valueListPanel().setListData_barcode({});
        state.ResumeTiming();
        w->c->barcode.import_list_btn->click();
        QElapsedTimer stretch;
        while (!Wait_For_Progress_Jobs(0)) {
            stretch.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longestStretch = std::max(longestStretch, stretch.elapsed());
        }
        stretch.start();
        QCoreApplication::processEvents();
        longestStretch = std::max(longestStretch, stretch.elapsed());
    }
    state.counters["rows"] = w->c->valueList().size();
    state.counters["longest_gui_ms"] = double(longestStretch);
    state.counters["peak_MiB"] = peakResidentMiB();
    tw::setFileChooser(nullptr);
    tw::setModalRunner(nullptr);
}
BENCHMARK(BM_ImportHundredThousandLinesAtEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportTwoByteLines240MB(benchmark::State& state) {
    static Window* w = new Window;
    QTemporaryDir dir;
    auto chooser = std::make_shared<OneFile>();
    chooser->path = dir.filePath(QStringLiteral("lines.txt"));
    {
        QFile file(chooser->path);
        file.open(QIODevice::WriteOnly);
        const QByteArray block = QByteArray("a\n").repeated(1 << 20);
        for (int i = 0; i < 120000000 / (1 << 20); ++i)
            file.write(block);
        file.write(block.left((120000000 % (1 << 20)) * 2));
    }
    tw::setFileChooser(chooser);
    tw::setModalRunner(std::make_shared<AllPartsAtEnd>());
    for (auto _ : state) {
        state.PauseTiming();
        w->c->valueListPanel().setListData_barcode({});
        state.ResumeTiming();
        w->c->barcode.import_list_btn->click();
        while (!Wait_For_Progress_Jobs(0))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
    }
    if (w->c->valueList().size() != 0)
        state.SkipWithError("the file was not refused");
    state.counters["peak_MiB"] = peakResidentMiB();
    tw::setFileChooser(nullptr);
    tw::setModalRunner(nullptr);
}
BENCHMARK(BM_ImportTwoByteLines240MB)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
