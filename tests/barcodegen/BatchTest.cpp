// The batch helper: record order whatever the workers, a stop that is honoured, and a record
// whose rendering throws giving no picture rather than ending the batch.
#include "barcodegen/BarcodeBatch.h"

#include <QImage>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A picture that tells its record: index + 1 pixels wide.
tw::Picture pictureOf(int index) {
    QImage image(index + 1, 1, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return tw::Picture::fromImage(image);
}

} // namespace

TEST(BarcodeBatch, DeliversEveryRecordInOrderWhateverTheWorkers) {
    for (int workers : {0, 1, 3, 8, 50}) {
        std::vector<int> seen;
        const int delivered = Render_Barcode_Records(
            200,
            [](int i) {
                // Uneven work, so that records finish out of order.
                if (i % 7 == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                return pictureOf(i);
            },
            [&](int index, const tw::Picture& picture) {
                seen.push_back(index);
                EXPECT_EQ(picture.pixelsWide(), index + 1);
                return true;
            },
            workers);
        EXPECT_EQ(delivered, 200) << workers;
        ASSERT_EQ(seen.size(), 200u) << workers;
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(seen[size_t(i)], i) << workers;
    }
}

TEST(BarcodeBatch, AStopIsHonouredAndAThrowingRecordGivesNoPicture) {
    for (int workers : {1, 4}) {
        std::atomic<int> rendered{0};
        std::vector<bool> nulls;
        const int delivered = Render_Barcode_Records(
            1000,
            [&](int i) {
                ++rendered;
                if (i == 2)
                    throw std::runtime_error("no such value");
                return pictureOf(i);
            },
            [&](int, const tw::Picture& picture) {
                nulls.push_back(picture.isNull());
                return nulls.size() < 6;
            },
            workers);
        EXPECT_EQ(delivered, 6) << workers;
        EXPECT_EQ(nulls, (std::vector<bool>{false, false, true, false, false, false})) << workers;
        // Workers run only a bounded way ahead of what was delivered.
        EXPECT_LT(rendered.load(), 100) << workers;
    }
    EXPECT_EQ(Render_Barcode_Records(0, pictureOf, [](int, const tw::Picture&) { return true; }), 0);
}
