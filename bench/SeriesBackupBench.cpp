// Backup and restore of a large series folder as a user runs them, through the real backup window
// with its controls worked by a scripted modal runner: 100,000 small series backed up, restored
// replacing the series folder, and restored adding to a series folder that already holds every
// name (each copy then needs a free name), and restored adding thousands of copies whose names
// differ from a series' only in case (each then needs its own free number). Time from OK to the
// window closing, and the process's peak memory.
#include "BenchSupport.h"
#include "support/FiringClock.h"

#include "datasources/Backup_Restore.h"
#include "datasources/SeriesBackup.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"
#include "progress/ProgressRunner.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSeries = 100000;

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    ensureWidgetApplication("series_backup_benchmark");
    tw::setClock(std::make_shared<FiringClock>());
}

// Every question answered Yes, every message taken as read.
class YesAlerts : public tw::AlertPresenter {
  public:
    int present(const tw::AlertRequest&) override { return 0; }
    tw::AlertAnswer presentWithCheckBox(const tw::AlertRequest& request) override {
        return {0, request.checkBox.checked};
    }
};

class FolderChooser : public tw::FileChooser {
  public:
    QString path;
    QString choose(const tw::FileChooserRequest&) override { return path; }
};

// Runs the window with `act`, then waits for the job OK started.
class ActingRunner : public tw::ModalRunner {
  public:
    std::function<void(QDialog&)> act;
    int run(QDialog& dialog) override {
        act(dialog);
        Wait_For_Progress_Jobs(600000);
        return dialog.result();
    }
};

QTemporaryDir& scratch() {
    static QTemporaryDir folder;
    return folder;
}

// `count` series of three short values each, "S000000.txt" and on.
void writeSeriesFolder(const QString& folder, int count) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("S%1.txt").arg(i, 6, 10, QLatin1Char('0'))));
        file.open(QIODevice::WriteOnly);
        file.write("4006381333931\n4006381333948\n4006381333955\n");
    }
}

struct Setup {
    std::shared_ptr<ActingRunner> runner = std::make_shared<ActingRunner>();
    std::shared_ptr<FolderChooser> chooser = std::make_shared<FolderChooser>();
    Setup() {
        ensureApplication();
        tw::setModalRunner(runner);
        tw::setFileChooser(chooser);
        tw::setAlertPresenter(std::make_shared<YesAlerts>());
    }
};

// Times the window from OK to its end.
double runWindow(Setup& setup, const std::function<void()>& choose) {
    Backup_Restore& b = Backup_Restore::defaultInstance();
    QElapsedTimer clock;
    setup.runner->act = [&](QDialog&) {
        choose();
        clock.start();
        b.OK_btn->click();
    };
    b.Open_Backup_Restore_Wnd();
    return clock.elapsed() / 1000.0;
}

int entriesOf(const QString& folder) { return int(QDir(folder).entryList(QDir::Files).size()); }

void BM_Backup(benchmark::State& state) {
    Setup setup;
    Data_Folder_Path = scratch().filePath(QStringLiteral("DataSet"));
    writeSeriesFolder(Data_Folder_Path, kSeries);
    const QString place = scratch().filePath(QStringLiteral("backups"));
    QDir().mkpath(place);
    setup.chooser->path = place;
    Backup_Restore& b = Backup_Restore::defaultInstance();
    double seconds = 0;
    for (auto _ : state) {
        seconds = runWindow(setup, [&] {
            b.Backup_Radio->click();
            b.Backup_Browse->click();
        });
        if (entriesOf(QDir(place).filePath(Backup_Folder_name)) != kSeries)
            state.SkipWithError("the backup is not complete");
    }
    state.counters["ok_to_done_s"] = seconds;
    state.counters["peak_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(1);

// Restores the backup under `place`, adding or replacing, into a new series folder that `fill`
// prepares; answers the time from OK to the window's end, and leaves the folder as the current
// series folder.
double restoreInto(Setup& setup, benchmark::State& state, const QString& place, bool adding,
                   const std::function<void(const QString&)>& fill) {
    state.PauseTiming();
    static int round = 0;
    Data_Folder_Path = scratch().filePath(QStringLiteral("Series%1").arg(++round));
    QDir().mkpath(Data_Folder_Path);
    fill(Data_Folder_Path);
    setup.chooser->path = place;
    state.ResumeTiming();
    Backup_Restore& b = Backup_Restore::defaultInstance();
    return runWindow(setup, [&] {
        b.Restore_Radio->click();
        (adding ? b.Restore_Append_Radio : b.Restore_Replace_Radio)->click();
        b.Restore_Browse->click();
    });
}

// Arg 0: replacing an empty series folder; 1: adding to a series folder holding every name.
void BM_Restore(benchmark::State& state) {
    Setup setup;
    const bool adding = state.range(0) == 1;
    const QString place = scratch().filePath(QStringLiteral("restore"));
    const QString backup = QDir(place).filePath(Backup_Folder_name);
    if (!QFileInfo::exists(backup))
        writeSeriesFolder(backup, kSeries);
    double seconds = 0;
    for (auto _ : state) {
        seconds = restoreInto(setup, state, place, adding, [&](const QString& folder) {
            if (adding)
                writeSeriesFolder(folder, kSeries);
        });
        if (entriesOf(Data_Folder_Path) != (adding ? 2 * kSeries : kSeries))
            state.SkipWithError("the restore is not complete");
    }
    state.counters["ok_to_done_s"] = seconds;
    state.counters["peak_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_Restore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Arg: how many spellings of one 15-letter name the backup holds, every one of them taken in the
// series folder by its lower-case spelling.
void BM_RestoreCaseVariants(benchmark::State& state) {
    Setup setup;
    const int count = int(state.range(0));
    const QString letters = QStringLiteral("abcdefghijklmno");
    const QString place = scratch().filePath(QStringLiteral("variants%1").arg(count));
    const QString backup = QDir(place).filePath(Backup_Folder_name);
    QDir().mkpath(backup);
    for (int mask = 0; mask < count; ++mask) {
        QString name = letters;
        for (int i = 0; i < letters.size(); ++i)
            if (mask & (1 << i))
                name[i] = name[i].toUpper();
        QFile file(QDir(backup).filePath(name + QStringLiteral(".txt")));
        file.open(QIODevice::WriteOnly);
        file.write("4006381333931\n");
    }
    double seconds = 0;
    for (auto _ : state) {
        seconds = restoreInto(setup, state, place, true, [&](const QString& folder) {
            QFile taken(QDir(folder).filePath(letters + QStringLiteral(".txt")));
            taken.open(QIODevice::WriteOnly);
        });
        if (entriesOf(Data_Folder_Path) != count + 1)
            state.SkipWithError("the restore is not complete");
    }
    state.counters["ok_to_done_s"] = seconds;
    state.counters["peak_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_RestoreCaseVariants)->Arg(8192)->Arg(32768)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
