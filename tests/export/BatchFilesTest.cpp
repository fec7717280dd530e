// The files of a batch named in record order while threads hand records over in any order: a
// thread held up while naming holds nothing else back, and every record still gets its own file.
#include "ExportTestSupport.h"
#include "export/BatchFiles.h"
#include "export/ExportGlobals.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

QByteArray bytesOf(int item) {
    return QByteArray("record ") + QByteArray::number(item);
}

// Names item k "Fk.PNG" in `folder`, holding up the naming of item 0 until released.
struct HeldNamer {
    QString folder;
    std::atomic<bool> firstBegun{false};
    std::atomic<bool> release{false};
    std::atomic<int> named{0};

    std::function<QString(int)> nameOf() {
        return [this](int item) {
            ++named;
            if (item == 0) {
                firstBegun = true;
                while (!release)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return QDir(folder).filePath(QStringLiteral("F%1.PNG").arg(item));
        };
    }
    void waitForTheFirst() const {
        while (!firstBegun)
            std::this_thread::yield();
    }
};

// A batch into a new folder whose namer holds up item 0, from a fresh count and no stop.
struct HeldUpBatch {
    HeldUpBatch() {
        export_card_counter = 0;
        Stop_Processing_Now = 0;
    }
    ~HeldUpBatch() { export_card_counter = 0; }
    QString folder() const { return dir.path(); }

    QTemporaryDir dir;
    const ExportFolderListing listing;
    HeldNamer namer{dir.path()};
    BatchFiles files{dir.path(), namer.nameOf()};
};

} // namespace

// The thread naming the first record is held up until every other record has been handed over
// (each by a thread that finds the naming taken and goes on); the records after it are named by
// the turns that follow and by the thread taking them in order, which waits for a file still in
// another thread's hands. Each record's file holds its own bytes, under its own name.
TEST(BatchFiles, ANamerHeldUpHoldsNothingElseBack) {
    HeldUpBatch batch;
    HeldNamer& namer = batch.namer;
    BatchFiles& files = batch.files;
    constexpr int kItems = 150;
    const auto made = [&](int item) {
        return BatchFiles::Made{true, true, Stage_File_In(batch.folder(), bytesOf(item)), QByteArray()};
    };

    std::thread first([&] { files.made(0, made(0)); });
    namer.waitForTheFirst();
    std::vector<std::thread> others;
    for (int worker = 0; worker < 3; ++worker)
        others.emplace_back([&, worker] {
            for (int item = kItems - 1 - worker; item >= 1; item -= 3)
                files.made(item, made(item));
        });
    for (std::thread& t : others)
        t.join();
    namer.release = true;

    for (int item = 0; item < kItems; ++item) {
        const BatchFiles::Outcome out = files.take(item, {}, {});
        EXPECT_TRUE(out.due);
        EXPECT_EQ(out.placed, BatchFiles::Placement::Written) << item;
        EXPECT_EQ(QFileInfo(out.named).fileName(), QStringLiteral("F%1.PNG").arg(item));
    }
    first.join();
    EXPECT_EQ(files.finish(), 0);
    EXPECT_EQ(export_card_counter.load(), kItems);
    const QStringList names = QDir(batch.folder()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(names.size(), kItems);
    for (int item = 0; item < kItems; ++item)
        EXPECT_EQ(exporttest::readAll(QDir(batch.folder()).filePath(QStringLiteral("F%1.PNG").arg(item))), bytesOf(item))
            << item;
}

// Every record named before the batch ends is in place when it ends: the namer of a long run
// puts only some of its files in place before it goes back to drawing, and the batch may end
// (a stop) before anyone took the others up. Small files wait in memory to be written, large
// ones are written by the thread that made them; either way each holds its own bytes.
TEST(BatchFiles, EveryNameGivenBeforeTheEndIsInPlaceAtTheEnd) {
    for (const int size : {16, 200 * 1024}) {
        SCOPED_TRACE(size);
        HeldUpBatch batch;
        HeldNamer& namer = batch.namer;
        BatchFiles& files = batch.files;
        constexpr int kItems = 40;
        const auto bytes = [size](int item) { return bytesOf(item).leftJustified(size, '.'); };
        const auto made = [&](int item) { return BatchFiles::Made{true, true, StagedFile(), bytes(item)}; };

        // Every record is handed over while the first is being named; its namer then names a
        // long run at once.
        std::thread first([&] { files.made(0, made(0)); });
        namer.waitForTheFirst();
        for (int item = 1; item < kItems; ++item)
            files.made(item, made(item));
        namer.release = true;
        first.join();
        Stop_Processing_Now = 1;

        const int kept = files.finish();
        Stop_Processing_Now = 0;
        EXPECT_GT(namer.named.load(), 1);
        EXPECT_EQ(kept, namer.named.load());
        EXPECT_EQ(export_card_counter.load(), kept);
        const QStringList names = QDir(batch.folder()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(names.size(), kept);
        for (int item = 0; item < kept; ++item)
            EXPECT_TRUE(exporttest::readAll(QDir(batch.folder()).filePath(QStringLiteral("F%1.PNG").arg(item))) ==
                        bytes(item))
                << item;
    }
}
