// The data half of the recompute that runs after every undo, paste and delete: deciding that a
// design uses series, loading its three series of 100,000 values and counting the records.
#include "datasources/RecordBinding.h"
#include "datasources/SeriesStore.h"
#include "model/SKTText.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "recordbinding_benchmark";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

struct ThreeSeries {
    QTemporaryDir folder;
    BoundGraphics design;
    QStringList paths;
    ThreeSeries() {
        for (const char* name : {"One", "Two", "Three"}) {
            QStringList values;
            values.reserve(100000);
            for (int i = 0; i < 100000; ++i)
                values << QStringLiteral("value-%1").arg(i);
            Write_Series(folder.path(), QLatin1String(name), values);
            paths << Series_File_Path(folder.path(), QLatin1String(name));
            auto text = std::make_shared<SKTText>();
            text->data_source_type = 1;
            text->batch_list_name = QLatin1String(name);
            design.push_back(text);
        }
    }
    int recompute() const {
        const bool used = Check_Front_Side_Dataset_Is_Used(design);
        const SeriesValueTable table = Create_Dataset_binding_table(folder.path(), design);
        return Record_Count(used ? Calculate_data_table_rows(table) : 0, 0);
    }
};

// After an undo, paste or delete: the series files are as they were at the last recompute.
void BM_RecomputeThreeSeries(benchmark::State& state) {
    application();
    const ThreeSeries series;
    series.recompute();
    for (auto _ : state)
        benchmark::DoNotOptimize(series.recompute());
}
BENCHMARK(BM_RecomputeThreeSeries)->Unit(benchmark::kMillisecond);

// After the three files were changed: each is read and split again.
void BM_RecomputeThreeChangedSeries(benchmark::State& state) {
    application();
    const ThreeSeries series;
    int stamp = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& path : series.paths) {
            QFile file(path);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(QDateTime::currentDateTime().addSecs(++stamp), QFileDevice::FileModificationTime);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(series.recompute());
    }
}
BENCHMARK(BM_RecomputeThreeChangedSeries)->Unit(benchmark::kMillisecond);

} // namespace
