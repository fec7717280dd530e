// The design-table import of a 10,001-row sheet as the import window runs it on its worker: the
// sheet's rows read, the ticked cells of each row taken, the design's table replaced. Time, peak
// memory above the start, and the share of the peak that the design's table itself takes.
#include "datasources/SpreadsheetImport.h"
#include "datasources/SpreadsheetTable.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

// The Python script writes the file on the first call. Later calls find it in the static folder
// and reuse it, so generation stays out of the timed loop.
QString workbook() {
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/import.xlsx");
    if (!QFile::exists(path))
        QProcess::execute(QStringLiteral(TAGWRIGHT_PYTHON), {QStringLiteral(BENCH_DIR "/make_bench_workbook.py"), path,
                                                             QStringLiteral("10001"), QStringLiteral("10")});
    return path;
}

// The key must include its colon, because the number is parsed from the text right after it:
// "VmRSS:   5120 kB" gives 5120. Without a matching line the result is -1.
long statusKiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::char_traits<char>::length(key)));
    return -1;
}

// An estimate: each cell counts a flat 64 bytes plus its key and value at two bytes a character,
// so capacities 3 and 5 give 64 + (3 + 5 + 2) * 2 = 84 bytes.
double tableKiB(const SpreadsheetTable& table) {
    double bytes = double(table.ListData.capacity()) * sizeof(SpreadsheetTableRow);
    for (const SpreadsheetTableRow& row : table.ListData)
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            bytes += 64 + (double(it.key().capacity()) + double(it.value().capacity()) + 2) * sizeof(QChar);
    return bytes / 1024;
}

void BM_ImportDesignTable10001(benchmark::State& state) {
    const QString path = workbook();
    const std::vector<bool> ticked(10, true);
    long peak = 0;
    double table = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied before the trim and the baseline, or the last round's table would count as
        // memory already in use.
        Data_From_Excel_Window() = SpreadsheetTable{};
        malloc_trim(0);
        const long before = statusKiB("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";
        state.ResumeTiming();
        const QList<WorkbookSheet> sheets = Open_Workbook_Sheets(path);
        QList<QStringList> rows = Read_Sheet_Rows(sheets.isEmpty() ? 1 : sheets.front().key);
        const int taken = std::min(int(rows.size()), MAX_EXCEL_ROWS);
        QList<QStringList> cells;
        cells.reserve(taken);
        // Row 0 holds the titles, so 10,001 rows read leave the 10,000 checked below.
        for (int r = 1; r < taken; ++r)
            cells.append(Ticked_Cells(rows.at(r), ticked));
        // Taken before the rows are cleared; value(0) yields an empty list when nothing was read.
        const QStringList titles = Ticked_Column_Titles(rows.value(0), ticked);
        rows.clear();
        SpreadsheetTable& design = Data_From_Excel_Window();
        design.Set_Column_Titles(QStringList{QStringLiteral("No.")} + titles);
        // The width passed leaves out the added "No." column.
        for (const QStringList& values : cells)
            design.Create_List_By_Array(values, int(titles.size()));
        state.PauseTiming();
        if (design.Row_Count() != 10000)
            state.SkipWithError("the sheet was not imported whole");
        peak = statusKiB("VmHWM:") - before;
        table = tableKiB(design);
        state.ResumeTiming();
    }
    // Both counters come from the last round, as each round overwrites them.
    state.counters["peak_KiB_above_start"] = double(peak);
    state.counters["table_KiB"] = table;
}
BENCHMARK(BM_ImportDesignTable10001)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
