// Record pictures made on four worker threads at once, while the GUI thread is blocked, equal
// those made on the GUI thread pixel for pixel.
#include "EngineTestSupport.h"
#include "barcodegen/BarcodeRecords.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int kRecords = 200;
constexpr int kWorkers = 4;

BarcodeRecordJob jobFor(const QString& title, int twoD) {
    BarcodeRecordJob job;
    job.settings = enginetest::settingsFor(title, twoD);
    job.settings.USED_DPI_VALUE = 300;
    job.barcode_value_chk = job.barcode_header_chk = job.barcode_footer_chk = true;
    for (int i = 0; i < kRecords; ++i)
        job.listRows.append({QStringLiteral("REC%1").arg(i, 4, 10, QLatin1Char('0')),
                             QStringLiteral("Header %1").arg(i), QStringLiteral("Footer"), QStringLiteral("1")});
    job.Total_Barcode_Label_wd_Batch = kRecords;
    return job;
}

QImage pixelsOf(const tw::Picture& picture) {
    return picture.isValid() ? picture.renderAtResolution(150) : QImage();
}

} // namespace

TEST(RecordThreads, WorkerPicturesEqualGuiPictures) {
    for (const auto& [title, twoD] : {std::pair{QStringLiteral("Code 128"), 0}, std::pair{QStringLiteral("QR Code"), 1}}) {
        const BarcodeRecordJob job = jobFor(title, twoD);
        std::vector<QImage> onGui(kRecords);
        for (int i = 0; i < kRecords; ++i)
            onGui[size_t(i)] = pixelsOf(Get_Image_From_List_Val(job, i));

        std::vector<QImage> onWorkers(kRecords);
        std::vector<std::thread> workers;
        for (int t = 0; t < kWorkers; ++t)
            workers.emplace_back([&, t] {
                for (int i = t; i < kRecords; i += kWorkers)
                    onWorkers[size_t(i)] = pixelsOf(Get_Image_From_List_Val(job, i));
            });
        // The GUI thread stays blocked here: a worker that needed it would never finish.
        for (std::thread& worker : workers)
            worker.join();
        for (int i = 0; i < kRecords; ++i) {
            ASSERT_FALSE(onGui[size_t(i)].isNull()) << title.toStdString() << " " << i;
            EXPECT_TRUE(onGui[size_t(i)] == onWorkers[size_t(i)]) << title.toStdString() << " " << i;
        }
    }
}
