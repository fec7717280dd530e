// Reading 100,000-row workbooks of 5 and of 10 columns: the opening and the row read, with the
// peak memory of the read and the share of it that the result table itself takes.
#include "datasources/SpreadsheetWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString workbook(int columns) {
    const QString path = folder().path() + QStringLiteral("/bench%1.xlsx").arg(columns);
    if (!QFile::exists(path))
        QProcess::execute(QStringLiteral(TAGWRIGHT_PYTHON),
                          {QStringLiteral(BENCH_DIR "/make_bench_workbook.py"), path, QStringLiteral("100000"),
                           QString::number(columns)});
    return path;
}

// Peak resident memory of the process in KiB (VmHWM), and its reset (Linux clear_refs 5).
long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}
long currentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What the table holds in memory: the lists of rows and texts and every text's characters.
double tableKiB(const SpreadsheetTable& table) {
    double bytes = double(table.capacity()) * sizeof(QStringList) + 16;
    for (const QStringList& row : table) {
        bytes += double(row.capacity()) * sizeof(QString) + 16;
        for (const QString& text : row)
            bytes += text.isEmpty() ? 0 : 16 + (double(text.capacity()) + 1) * sizeof(QChar);
    }
    return bytes / 1024;
}

void BM_ReadWorkbook100k(benchmark::State& state) {
    const QString path = workbook(int(state.range(0)));
    long peak = 0;
    long before = 0;
    double table = 0;
    for (auto _ : state) {
        state.PauseTiming();
        spreadsheet = &SpreadsheetWriter::instance();
        spreadsheet->data = SpreadsheetTable();
        // Freed memory of the last round goes back to the system, so this round's peak is its own.
        malloc_trim(0);
        before = currentKiB();
        resetPeak();
        state.ResumeTiming();
        SpreadsheetWriter::ReadWorkbook(path, true);
        Excel_Sheet_Number = 1;
        SpreadsheetWriter::ReadData_only_column();
        const SpreadsheetRead read = SpreadsheetWriter::ReadWorkbook(path, false);
        state.PauseTiming();
        if (!read.ok() || read.table.size() != 100000)
            state.SkipWithError("the workbook was not read whole");
        peak = peakKiB() - before;
        table = tableKiB(read.table);
        state.ResumeTiming();
    }
    state.counters["peak_KiB_above_start"] = double(peak);
    state.counters["table_KiB"] = table;
}
BENCHMARK(BM_ReadWorkbook100k)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
