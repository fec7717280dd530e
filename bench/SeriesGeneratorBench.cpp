// A sequence written as a new series by the series generator's window, on its worker behind the
// progress panel, as the user makes it: "T-" 0000001 to 1000000 "-X". Time, and the peak memory
// above the start: the values are written as they are made, so the peak does not grow with the
// count (compare the 100,000 run).
#include "datasources/Generate_List.h"
#include "model/Globals.h"
#include "progress/ProgressRunner.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

long statusKiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::char_traits<char>::length(key)));
    return -1;
}

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "series_generator_benchmark";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Fills the generator's controls, presses OK and waits for the worker.
class Filling : public tw::ModalRunner {
  public:
    QString to;
    int run(QDialog& dialog) override {
        Generate_List& g = Generate_List::defaultInstance();
        g.seq_file_name->setText(QStringLiteral("Bench"));
        g.prefix_txt->setText(QStringLiteral("T-"));
        g.suffix_txt->setText(QStringLiteral("-X"));
        g.from_txt->setText(QStringLiteral("1"));
        g.to_txt->setText(to);
        g.manage_digit_chk->setChecked(true);
        g.ok_btn->click();
        Wait_For_Progress_Jobs(600000);
        return dialog.result();
    }
};

void BM_GenerateSequence(benchmark::State& state) {
    ensureApplication();
    QTemporaryDir folder;
    Data_Folder_Path = folder.path();
    auto runner = std::make_shared<Filling>();
    runner->to = QString::number(state.range(0));
    tw::setModalRunner(runner);
    Generate_List& g = Generate_List::defaultInstance();
    g.file_name_required = 1;
    g.file_name_Insert = 0;
    long peak = 0;
    int code = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const long before = statusKiB("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5";
        state.ResumeTiming();
        code = g.Open_Wnd();
        state.PauseTiming();
        peak = std::max(peak, statusKiB("VmHWM:") - before);
        state.ResumeTiming();
    }
    tw::setModalRunner(nullptr);
    state.counters["ok"] = code;
    state.counters["file_MiB"] = double(QFileInfo(folder.filePath(QStringLiteral("Bench.txt"))).size()) / (1 << 20);
    state.counters["peak_above_start_MiB"] = double(peak) / 1024;
}
BENCHMARK(BM_GenerateSequence)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
