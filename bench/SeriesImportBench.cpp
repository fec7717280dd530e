// Series imports as a user runs them, through the real windows with their controls worked by a
// scripted modal runner: a 100,000-row by 10-column workbook written as ten series (each column
// its own) and as one filled series, and a 100,000-line UTF-16 CSV file made into a series by the
// import wizard. Time from OK to the series on disk, and the process's peak memory.
// The bounds: a 240 MB file of 120 million two-byte lines given to the import wizard, and a
// 1 GiB one-line series and a series of 10 million lines read through the series store, each to
// be refused within seconds and a few hundred megabytes.
// The worst cases within the bounds, each to cost at most 512 MB and 10 s of CPU: a series at
// the size bound read through the store and shown in the barcode setting mode's value combo, as
// one line, as the most values of equal length (both bounds at once), as one value followed by
// line feeds and as the most values ending in CR LF; a text file at the bound read for an import,
// imported by the import wizard and by the value list, as one line, as the most lines, as the most
// lines ending in CR LF, as Windows-1252 text with accented letters (more bytes once decoded and
// written as UTF-8) and as the most quoted CSV fields; and the crop tool given a series naming one
// picture a million times.
// And a 50 MB one-line text on every road a text takes: read back through the store, imported
// into a new series, replacing a series, as values of the series wizard, and into the value
// list, each to take about as long as reading and decoding it once.
// Run each on its own (--benchmark_filter) for a peak of its own.
#include "BenchMainWindow.h"
#include "BenchSupport.h"
#include "support/FiringClock.h"

#include "datasources/BatchWizard.h"
#include "datasources/Import_Excel_DataSheet.h"
#include "datasources/Import_Wizard.h"
#include "datasources/ImportValues.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "export/ValueListImport.h"
#include "imagetools/Cropping_Tool.h"
#include "mainwindow/SettingControls.h"
#include "platform/ControlStandIns.h"
#include "support/ScriptedAlerts.h"
#include "model/Globals.h"
#include "progress/ProgressRunner.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QButtonGroup>
#include <QCheckBox>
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
#include <ctime>
#include <memory>
#include <optional>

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

// An empty series folder of its own; the last one goes when the process ends, with the series of
// a hundred megabytes the rows at the bound write into it.
void freshSeriesFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    folder.reset();
    folder = std::make_unique<QTemporaryDir>();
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

// The CPU the process has used, in seconds (all threads: the imports read on a worker).
double processCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

// A file of `bytes` bytes: `line` - 1 letters and a line feed, again and again; a `line` of 0
// makes one line without a line feed. Written once.
QString filledFile(const QString& name, qint64 bytes, qint64 line) {
    const QString path = scratch().filePath(name);
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray block;
        if (line == 0) {
            block = QByteArray(1 << 20, 'x');
        } else {
            QByteArray one(line - 1, 'x');
            one += '\n';
            block = one.repeated(std::max<qint64>(1, (1 << 20) / line));
        }
        for (qint64 written = 0; written < bytes; written += block.size())
            file.write(block.constData(), std::min<qint64>(bytes - written, block.size()));
    }
    return path;
}

// `lines` lines, each `line` and then `end`, written once.
QString repeatedLines(const QString& name, const QByteArray& line, const QByteArray& end, qint64 lines) {
    const QString path = scratch().filePath(name);
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        const QByteArray block = (line + end).repeated(1024);
        for (qint64 written = 0; written < lines; written += 1024)
            file.write(block.constData(), std::min<qint64>(lines - written, 1024) * (line.size() + end.size()));
    }
    return path;
}

// The most lines of equal length, with their ends, that fill the bound.
QByteArray lineFillingTheBound(qsizetype endSize) {
    return QByteArray(qsizetype(kMaxSeriesFileBytes / kMaxSeriesValues) - endSize, 'x');
}

// Exactly the bound as one line; the most values of equal length that fill it; one value and
// then line feeds to the bound; the most values ending in CR LF.
QString worstSeries(int shape) {
    const qint64 bound = kMaxSeriesFileBytes;
    switch (shape) {
    case 0: return filledFile(QStringLiteral("OneLine.txt"), bound, 0);
    case 1: return filledFile(QStringLiteral("MostValues.txt"), bound, bound / kMaxSeriesValues);
    case 3: return repeatedLines(QStringLiteral("CrLfValues.txt"), lineFillingTheBound(2), "\r\n", kMaxSeriesValues);
    default: {
        const QString path = scratch().filePath(QStringLiteral("BlankTail.txt"));
        if (!QFile::exists(path)) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("x\n");
            const QByteArray feeds(1 << 20, '\n');
            for (qint64 written = 2; written < bound; written += feeds.size())
                file.write(feeds.constData(), std::min<qint64>(bound - written, feeds.size()));
        }
        return path;
    }
    }
}

void reportCpuAndPeak(benchmark::State& state, double cpuBefore) {
    state.counters["cpu_s"] = (processCpuSeconds() - cpuBefore) / double(state.iterations());
    state.counters["peak_MiB"] = peakResidentMiB();
}

// Runs `read` once an iteration; it answers how many values or rows it made, none when it
// failed (`failure` says what). Reports the count beside the CPU and the peak.
template <typename Read>
void measureReads(benchmark::State& state, const char* counted, const char* failure, Read read) {
    ensureApplication();
    const double cpu = processCpuSeconds();
    qsizetype count = 0;
    for (auto _ : state) {
        const std::optional<qsizetype> made = read();
        if (!made) {
            state.SkipWithError(failure);
            return;
        }
        count = *made;
    }
    state.counters[counted] = double(count);
    reportCpuAndPeak(state, cpu);
}

void BM_WorstSeriesRead(benchmark::State& state) {
    const QString file = worstSeries(int(state.range(0)));
    measureReads(state, "values", "the series was not read", [&]() -> std::optional<qsizetype> {
        const SeriesRead read = Read_Series_File(file);
        if (!read.failure.isEmpty() || !read.values)
            return std::nullopt;
        return read.values->size();
    });
}
BENCHMARK(BM_WorstSeriesRead)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

// A text file at the bound: one line; the most lines the value bound lets through; those lines
// ending in CR LF; Windows-1252 text, every line with accented letters; the most quoted CSV fields.
constexpr int kTextShapes = 5;
QString worstText(int shape) {
    const qint64 bound = tw::kMaxTextFileBytes;
    switch (shape) {
    case 0: return filledFile(QStringLiteral("one-line.txt"), bound, 0);
    case 1: return filledFile(QStringLiteral("most-lines.txt"), bound, bound / kMaxSeriesValues);
    case 2: return repeatedLines(QStringLiteral("crlf-lines.txt"), lineFillingTheBound(2), "\r\n", kMaxSeriesValues);
    case 3: {
        const QByteArray accented = QByteArray("\xC6r\xF8sk\xF8" "bing M\xFCller caf\xE9 na\xEFve Stra\xDF" "e ").repeated(4);
        return repeatedLines(QStringLiteral("windows-1252.txt"), accented.left(lineFillingTheBound(1).size()), "\n",
                             kMaxSeriesValues);
    }
    default:
        return repeatedLines(QStringLiteral("worst.csv"), '"' + lineFillingTheBound(3) + '"', "\n", kMaxSeriesValues);
    }
}

void BM_WorstTextImportRead(benchmark::State& state) {
    const QString text = worstText(int(state.range(0)));
    measureReads(state, "values", "nothing was read", [&]() -> std::optional<qsizetype> {
        const ImportedValues read = Read_Import_File(text);
        if (!read.failure.isEmpty())
            return std::nullopt;
        return read.values.size();
    });
}
BENCHMARK(BM_WorstTextImportRead)->DenseRange(0, kTextShapes - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The import wizard takes `text` into a new series (file mode), or replacing the series of that
// name, or as values of the series wizard. A text whose series would be over the bound (one line
// of the whole bound gains its line feed, Windows-1252 letters grow as UTF-8) is refused with the
// bound's message: counted as `made` 0.
enum class WizardRoad { NewSeries, Replacing, Values };

void importThroughWizard(benchmark::State& state, const QString& text, WizardRoad road) {
    ensureApplication();
    ScopedScriptedAlerts alerts; // the replace question answered Yes
    auto runner = std::make_shared<ActingRunner>();
    tw::setModalRunner(runner);
    Import_Wizard& wizard = *Import_Wizard::defaultInstance();
    wizard.file_name_required = road == WizardRoad::Values ? 0 : 1;
    wizard.file_name_Insert = road == WizardRoad::Values ? 1 : 0;
    double cpu = 0;
    int made = 0;
    bool failed = false;
    for (auto _ : state) {
        state.PauseTiming();
        const qsizetype shown = alerts->messages().size();
        freshSeriesFolder();
        if (road == WizardRoad::Replacing)
            Write_Series(Data_Folder_Path, QStringLiteral("Untitled"), {QStringLiteral("old")});
        BatchWizard::defaultInstance().setListData_value({});
        runner->act = [&](QDialog&) {
            wizard.Text_RD->click();
            wizard.Text_path->setText(text);
            wizard.ok_btn->click();
        };
        const double before = processCpuSeconds();
        state.ResumeTiming();
        wizard.Open_Wnd();
        state.PauseTiming();
        cpu += processCpuSeconds() - before;
        made += wizard.series_made ? 1 : 0;
        if (!wizard.series_made && alerts->messages().mid(shown) != QStringList{Import_Too_Large_Message()})
            failed = true;
        state.ResumeTiming();
    }
    tw::setModalRunner(nullptr);
    if (failed)
        return state.SkipWithError("nothing was imported, and the bound was not the reason");
    state.counters["made"] = made;
    state.counters["cpu_s"] = cpu / double(state.iterations());
    state.counters["peak_MiB"] = peakResidentMiB();
}

void BM_WorstTextImportWizard(benchmark::State& state) {
    importThroughWizard(state, worstText(int(state.range(0))), WizardRoad::NewSeries);
}
BENCHMARK(BM_WorstTextImportWizard)->DenseRange(0, kTextShapes - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

void importIntoValueList(benchmark::State& state, const QString& text) {
    const ValueListParts all{true, true, true, true};
    measureReads(state, "rows", "nothing was imported", [&]() -> std::optional<qsizetype> {
        const ValueListImport made = File_Into_Value_List({}, text, all, false);
        if (!made.success)
            return std::nullopt;
        return made.rows.size();
    });
}

void BM_WorstTextValueListImport(benchmark::State& state) { importIntoValueList(state, worstText(int(state.range(0)))); }
BENCHMARK(BM_WorstTextValueListImport)->DenseRange(0, kTextShapes - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The barcode setting mode of the real main window, batch on from series, its series folder
// holding only the series `file` as "Worst".
SKTWindowController& seriesModeWindow(const QString& file) {
    // Never destroyed: the window outlives the benchmarks' own statics.
    static auto* document = new std::unique_ptr<SKTDocument>;
    static SKTWindowController* c = nullptr;
    if (!c) {
        c = makeBarcodeModeWindow(*document);
        c->applicationDidFinishLaunching();
    }
    freshSeriesFolder();
    QFile::link(file, QDir(Data_Folder_Path).filePath(QStringLiteral("Worst.txt")));
    if (!c->settings().data_source_chkbox->isChecked())
        c->settings().data_source_chkbox->click();
    c->settings().Data_Set_Sheet_RD->click();
    c->binding().Fill_Data_Set_File_Name_In_Combo(c->settings().val_combo_list);
    return *c;
}

// The value combo filled from a series at the bound, as picking the series beside it does.
void BM_WorstSeriesValueCombo(benchmark::State& state) {
    ensureApplication();
    ScopedScriptedAlerts alerts;
    SKTWindowController& c = seriesModeWindow(worstSeries(int(state.range(0))));
    QComboBox* series = c.settings().val_combo_list;
    QComboBox* values = c.settings().val_combo_value;
    const double cpu = processCpuSeconds();
    for (auto _ : state) {
        series->setCurrentIndex(0);
        series->setCurrentText(QStringLiteral("Worst"));
    }
    if (series->currentText() != QLatin1String("Worst") || values->count() == 0)
        state.SkipWithError("the values were not shown");
    state.counters["values"] = values->count();
    reportCpuAndPeak(state, cpu);
}
BENCHMARK(BM_WorstSeriesValueCombo)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CropToolMillionLineSeries(benchmark::State& state) {
    ensureApplication();
    ScopedScriptedAlerts alerts;
    freshSeriesFolder();
    const QString picture = QDir(Data_Folder_Path).filePath(QStringLiteral("one.png"));
    QImage(64, 48, QImage::Format_RGB32).save(picture);
    Write_Series(Data_Folder_Path, QStringLiteral("Same"), QStringList(1000000, picture));
    auto runner = std::make_shared<ActingRunner>();
    tw::setModalRunner(runner);
    Cropping_Tool& tool = Cropping_Tool::defaultInstance();
    qsizetype listed = 0;
    const double cpu = processCpuSeconds();
    for (auto _ : state) {
        runner->act = [&](QDialog& dialog) {
            if (dialog.objectName() != QLatin1String("Cropping_Tool"))
                return;
            tool.input_option_matrix->row(2)->click();
            tool.camera_list->setCurrentIndex(tool.camera_list->findText(QStringLiteral("Same")));
            tool.batch_matrix->row(0)->click();
            tool.output_path->setText(scratch().path());
            tool.Next_Btn->click();
            listed = tool.ListData.size();
            dialog.done(0);
        };
        tool.Open_Wnd();
    }
    if (listed != 1000000)
        state.SkipWithError("the pictures were not listed");
    reportCpuAndPeak(state, cpu);
    tw::setModalRunner(nullptr);
}
BENCHMARK(BM_CropToolMillionLineSeries)->Unit(benchmark::kMillisecond)->Iterations(1);

// One line of 50 MB.
QString fiftyMegabytes() { return filledFile(QStringLiteral("fifty.txt"), 50LL * 1024 * 1024, 0); }

void BM_FiftyMBOneLineRead(benchmark::State& state) {
    ensureApplication();
    const QString file = fiftyMegabytes();
    const double cpu = processCpuSeconds();
    for (auto _ : state)
        if (!Read_Series_File(file).values)
            state.SkipWithError("the series was not read");
    reportCpuAndPeak(state, cpu);
}
BENCHMARK(BM_FiftyMBOneLineRead)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FiftyMBOneLineImport(benchmark::State& state) {
    importThroughWizard(state, fiftyMegabytes(), WizardRoad(state.range(0)));
}
BENCHMARK(BM_FiftyMBOneLineImport)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FiftyMBOneLineValueList(benchmark::State& state) { importIntoValueList(state, fiftyMegabytes()); }
BENCHMARK(BM_FiftyMBOneLineValueList)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
