// The barcode setting mode's value list at its largest: 10,000 rows added through the add
// primitive of the real main window, the table reloaded on the shown window, and the record
// grid of 10,000 rows of quantity 1000 built.
#include "BenchMainWindow.h"
#include "export/ValueList.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "model/Globals.h"
#include "model/SKTDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;

struct Window {
    std::unique_ptr<SKTDocument> document;
    SKTWindowController* c = nullptr;
    Window() {
        static int argc = 1;
        static char name[] = "valuelist_benchmark";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
        c = makeBarcodeModeWindow(document);
        c->settings().data_source_chkbox->click();
    }
};

// Kept to the end of the process: the window outlives the benchmarks' own statics.
Window& window() {
    static Window* w = new Window;
    return *w;
}

void fill(SKTWindowController& c, const QString& quantity) {
    c.valueListPanel().setListData_barcode({});
    for (int i = 0; i < kRows; ++i)
        c.valueListPanel().Create_Item_List(QStringLiteral("59012341%1").arg(i, 5, 10, QLatin1Char('0')),
                                            QStringLiteral("Header"), QStringLiteral("Footer"), quantity,
                                            c.valueList().size());
}

void BM_AddTenThousandRows(benchmark::State& state) {
    SKTWindowController& c = *window().c;
    for (auto _ : state)
        fill(c, QStringLiteral("1"));
    state.counters["rows"] = c.valueList().size();
}
BENCHMARK(BM_AddTenThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReloadTheTable(benchmark::State& state) {
    SKTWindowController& c = *window().c;
    fill(c, QStringLiteral("1"));
    for (auto _ : state) {
        c.valueListPanel().Reload_List();
        c.List()->repaint();
    }
}
BENCHMARK(BM_ReloadTheTable)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GridOfTenThousandRowsTimesThousand(benchmark::State& state) {
    SKTWindowController& c = *window().c;
    fill(c, QStringLiteral("1000"));
    for (auto _ : state)
        c.valueListPanel().Add_Records_In_List(true);
    const BarcodeRecordGrid& grid = c.valueListPanel().List_Barcode_Grid_Value();
    state.counters["records"] = double(grid.count());
    state.counters["entries held"] = double(grid.storedEntries());
}
BENCHMARK(BM_GridOfTenThousandRowsTimesThousand)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

namespace {
// The list model alone, without the window: what the rows cost apart from their table.
void BM_AddTenThousandRowsToTheModelAlone(benchmark::State& state) {
    window();
    for (auto _ : state) {
        ValueListModel list;
        for (int i = 0; i < kRows; ++i)
            list.Create_Item_List(QStringLiteral("59012341%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Header"),
                                  QStringLiteral("Footer"), QStringLiteral("1"), list.size());
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_AddTenThousandRowsToTheModelAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
