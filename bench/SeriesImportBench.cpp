// Series imports as a user runs them, through the real windows with their controls worked by a
// scripted modal runner: a 100,000-row by 10-column workbook written as ten series (each column
// its own) and as one filled series, and a 100,000-line UTF-16 CSV file made into a series by the
// import wizard. Time from OK to the series on disk, and the process's peak memory.
#include "BenchSupport.h"
#include "support/FiringClock.h"

#include "datasources/Import_Excel_DataSheet.h"
#include "datasources/Import_Wizard.h"
#include "model/Globals.h"
#include "progress/ProgressRunner.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {const_cast<char*>("series_import_benchmark"), nullptr};
    new QApplication(argc, argv);
    tw::setClock(std::make_shared<FiringClock>());
}

QTemporaryDir& scratch() {
    static QTemporaryDir folder;
    return folder;
}

QString workbook() {
    const QString path = scratch().filePath(QStringLiteral("wide.xlsx"));
    if (!QFile::exists(path))
        QProcess::execute(QStringLiteral(TAGWRIGHT_PYTHON), {QStringLiteral(BENCH_DIR "/make_bench_workbook.py"), path,
                                                             QStringLiteral("100001"), QStringLiteral("10")});
    return path;
}

QString utf16Csv() {
    const QString path = scratch().filePath(QStringLiteral("lines.csv"));
    if (!QFile::exists(path)) {
        QString text;
        for (int i = 0; i < 100000; ++i)
            text += QStringLiteral("Item %1,\"Müller, %2\"\r\n").arg(i).arg(i % 97);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("\xff\xfe");
        file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
    return path;
}

// Runs each window with `act`, then waits for the job OK started.
class ActingRunner : public tw::ModalRunner {
  public:
    std::function<void(QDialog&)> act;
    int run(QDialog& dialog) override {
        act(dialog);
        Wait_For_Progress_Jobs(600000);
        return dialog.result();
    }
};

void freshSeriesFolder() {
    static QTemporaryDir* folder = nullptr;
    delete folder;
    folder = new QTemporaryDir;
    Data_Folder_Path = folder->path();
}

void BM_WorkbookToSeries(benchmark::State& state) {
    ensureApplication();
    const bool fill = state.range(0) == 1;
    const QString book = workbook();
    auto runner = std::make_shared<ActingRunner>();
    tw::setModalRunner(runner);
    Import_Excel_DataSheet& window = *Import_Excel_DataSheet::defaultInstance();
    QElapsedTimer clock;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshSeriesFolder();
        runner->act = [&](QDialog&) {
            window.Select_ALL_Pressed();
            if (fill) {
                window.Fill_col_RD->click();
                window.list_name->setText(QStringLiteral("All"));
            }
            clock.start();
            window.ok_btn->click();
        };
        state.ResumeTiming();
        window.Open_excel_datasheet_Wnd(book);
        state.PauseTiming();
        seconds = clock.elapsed() / 1000.0;
        const int files = int(QDir(Data_Folder_Path).entryList(QDir::Files).size());
        if (files != (fill ? 1 : 10))
            state.SkipWithError("the series were not written");
        state.ResumeTiming();
    }
    state.counters["ok_to_written_s"] = seconds;
    state.counters["peak_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_WorkbookToSeries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Utf16CsvToSeries(benchmark::State& state) {
    ensureApplication();
    const QString csv = utf16Csv();
    auto runner = std::make_shared<ActingRunner>();
    tw::setModalRunner(runner);
    Import_Wizard& wizard = *Import_Wizard::defaultInstance();
    wizard.file_name_required = 1;
    wizard.file_name_Insert = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshSeriesFolder();
        runner->act = [&](QDialog&) {
            wizard.Text_RD->click();
            wizard.Text_path->setText(csv);
            wizard.ok_btn->click();
        };
        state.ResumeTiming();
        wizard.Open_Wnd();
        state.PauseTiming();
        if (QDir(Data_Folder_Path).entryList(QDir::Files).size() != 1)
            state.SkipWithError("the series was not written");
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_Utf16CsvToSeries)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
