// Series imports as a user runs them, through the real windows with their controls worked by a
// scripted modal runner: a 100,000-row by 10-column workbook written as ten series (each column
// its own) and as one filled series, and a 100,000-line UTF-16 CSV file made into a series by the
// import wizard. Time from OK to the series on disk, and the process's peak memory.
// The bounds: a 240 MB file of 120 million two-byte lines given to the import wizard, and a
// 1 GiB one-line series and a series of 10 million lines read through the series store, each to
// be refused within seconds and a few hundred megabytes. Run each on its own
// (--benchmark_filter) for a peak of its own.
#include "BenchSupport.h"
#include "support/FiringClock.h"

#include "datasources/Import_Excel_DataSheet.h"
#include "datasources/Import_Wizard.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "model/Globals.h"
#include "progress/ProgressRunner.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    ensureWidgetApplication("series_import_benchmark");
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

// A file of `lines` lines of "a" (two bytes each), written once.
QString twoByteLines(const char* name, qint64 lines) {
    const QString path = scratch().filePath(QLatin1String(name));
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray block = QByteArray("a\n").repeated(1 << 20);
        for (qint64 written = 0; written < lines; written += 1 << 20)
            file.write(block.constData(), std::min<qint64>(lines - written, 1 << 20) * 2);
    }
    return path;
}

void BM_TwoByteLinesImport(benchmark::State& state) {
    ensureApplication();
    const QString text = twoByteLines("lines.txt", 120000000);
    auto runner = std::make_shared<ActingRunner>();
    tw::setModalRunner(runner);
    Import_Wizard& wizard = *Import_Wizard::defaultInstance();
    wizard.file_name_required = 1;
    wizard.file_name_Insert = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshSeriesFolder();
        runner->act = [&](QDialog& dialog) {
            wizard.Text_RD->click();
            wizard.Text_path->setText(text);
            wizard.ok_btn->click();
            Wait_For_Progress_Jobs(600000);
            dialog.done(0);
        };
        state.ResumeTiming();
        wizard.Open_Wnd();
        state.PauseTiming();
        if (!QDir(Data_Folder_Path).entryList(QDir::Files).isEmpty())
            state.SkipWithError("a series was written");
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_TwoByteLinesImport)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reads a series through the store, as every window that lists or binds it does.
void readSeries(benchmark::State& state, const QString& file) {
    ensureApplication();
    const QString folder = QFileInfo(file).absolutePath();
    const QString name = QFileInfo(file).completeBaseName();
    bool refused = false;
    for (auto _ : state)
        refused = !Read_Series_Checked(folder, name).failure.isEmpty();
    if (!refused)
        state.SkipWithError("the series was not refused");
    state.counters["peak_MiB"] = peakResidentMiB();
}

void BM_GibibyteSeriesRead(benchmark::State& state) {
    const QString path = scratch().filePath(QStringLiteral("Huge.txt"));
    if (!QFile::exists(path)) {
        // One line of 1 GiB: written for real, so the bound is met by a file a user could have.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 1024; ++i)
            file.write(block);
    }
    readSeries(state, path);
}
BENCHMARK(BM_GibibyteSeriesRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TenMillionLineSeriesRead(benchmark::State& state) {
    readSeries(state, twoByteLines("TenMillion.txt", 10000000));
}
BENCHMARK(BM_TenMillionLineSeriesRead)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
