// The raster road of barcode pictures (Get_Image_From_Val_In_Pixels): read back by the
// independent decoder, crisp (bar edges on whole pixels, two colours where there is no text),
// in step with the recorded picture, and the same on many threads as on one.
#include "EngineTestSupport.h"
#include "barcodegen/BarcodeBatch.h"
#include "barcodegen/Barcode_Gen.h"
#include "support/Decode.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>
#include <vector>

using enginetest::settingsFor;

namespace {

QString valueFor(const char* title) {
    for (const auto& c : enginetest::kDecodableLinear)
        if (QLatin1String(c.title) == QLatin1String(title))
            return QString::fromUtf8(c.value);
    return QString();
}

QImage argbOf(const tw::Picture& picture) {
    return picture.image().convertToFormat(QImage::Format_ARGB32);
}

testdecode::Decoded decode(const tw::Picture& picture, const std::string& formats, bool extended = false) {
    testdecode::Options options;
    options.formats = formats;
    options.code39Extended = extended;
    return testdecode::decode(testdecode::onWhite(argbOf(picture), 60), options);
}

// A picture of the bars (or modules) alone: no value line, header or footer.
BarcodeGenSettings withoutTexts(BarcodeGenSettings s) {
    s.captionCheckbox = 1;
    s.hideHeaderCheckbox = 1;
    s.hideFooterCheckbox = 1;
    return s;
}

// The runs of one row: (start, length, dark) from the left edge.
struct RowRun {
    int start;
    int length;
    bool dark;
};

std::vector<RowRun> runsOfRow(const QImage& argb, int y, QRgb light) {
    std::vector<RowRun> runs;
    for (int x = 0; x < argb.width(); ++x) {
        const bool dark = argb.pixel(x, y) != light;
        if (runs.empty() || runs.back().dark != dark)
            runs.push_back({x, 0, dark});
        ++runs.back().length;
    }
    return runs;
}

// Edges (x where the colour changes) of a row of a picture drawn with antialiasing: where the
// grey level crosses half way.
std::vector<int> halfwayEdges(const QImage& argb, int y) {
    std::vector<int> edges;
    bool dark = qGray(argb.pixel(0, y)) < 128;
    for (int x = 1; x < argb.width(); ++x) {
        const bool now = qGray(argb.pixel(x, y)) < 128;
        if (now != dark)
            edges.push_back(x);
        dark = now;
    }
    return edges;
}

std::vector<int> edgesOf(const std::vector<RowRun>& runs) {
    std::vector<int> edges;
    for (size_t i = 1; i < runs.size(); ++i)
        edges.push_back(runs[i].start);
    return edges;
}

} // namespace

TEST(RasterRoad, EverySymbologyDecodesAt300And600Dpi) {
    for (int dpi : {300, 600}) {
        for (const auto& c : enginetest::kDecodableLinear) {
            BarcodeGenSettings s = settingsFor(QString::fromUtf8(c.title));
            s.USED_DPI_VALUE = dpi;
            const tw::Picture picture = Get_Image_From_Val_In_Pixels(s, QString::fromUtf8(c.value),
                                                                     QStringLiteral("Header"), QStringLiteral("Footer"));
            ASSERT_TRUE(picture.isValid()) << c.title << " " << dpi;
            EXPECT_EQ(picture.pixelsWide(), int(std::lround(picture.size().width * dpi / 72.0))) << c.title;
            const testdecode::Decoded decoded = decode(picture, c.format, c.extended);
            EXPECT_TRUE(decoded.ok) << c.title << " " << dpi;
            EXPECT_EQ(decoded.text, QString::fromUtf8(c.expected)) << c.title << " " << dpi;
        }
        const struct {
            const char* title;
            const char* format;
        } twoD[] = {{"QR Code", "QRCode"}, {"PDF417", "PDF417"}, {"DataMatrix", "DataMatrix"}};
        for (const auto& c : twoD) {
            BarcodeGenSettings s = settingsFor(QString::fromUtf8(c.title), 1);
            s.USED_DPI_VALUE = dpi;
            s.HeightText_2D = 100;
            s.Pdf_widthText_2D = 200;
            s.pdf_HeightStepper_2D = 60;
            const tw::Picture picture =
                Get_Image_From_Val_In_Pixels(s, QStringLiteral("TAGWRIGHT 2024"), QStringLiteral("Head"), {});
            ASSERT_TRUE(picture.isValid()) << c.title << " " << dpi;
            const testdecode::Decoded decoded = decode(picture, c.format);
            EXPECT_TRUE(decoded.ok) << c.title << " " << dpi;
            EXPECT_EQ(decoded.text, QStringLiteral("TAGWRIGHT 2024")) << c.title << " " << dpi;
        }
    }
}

TEST(RasterRoad, PicturesWithoutTextHoldExactlyTwoColours) {
    for (const auto& [title, twoD, value] : {std::tuple{"EAN-13", 0, "590123412345"},
                                            std::tuple{"QR Code", 1, "https://tagwright.example/2"}}) {
        BarcodeGenSettings s = withoutTexts(settingsFor(QString::fromUtf8(title), twoD));
        s.USED_DPI_VALUE = 300;
        const tw::Picture picture = Get_Image_From_Val_In_Pixels(s, QString::fromUtf8(value), {}, {});
        ASSERT_TRUE(picture.isValid()) << title;
        EXPECT_EQ(picture.image().format(), QImage::Format_Mono) << title;
        const QImage argb = argbOf(picture);
        QSet<QRgb> colours;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                colours.insert(argb.pixel(x, y));
        EXPECT_EQ(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)})) << title;
    }
}

TEST(RasterRoad, BarEdgesFallOnWholePixelsAndModulesAreWholePixels) {
    // 20 mils is 1.44 points: 1.44, 6 and 12 pixels at 72, 300 and 600 dpi; 13 mils is 3.9 and
    // 7.8 pixels at 300 and 600 dpi. A module that is not whole is rounded to one width for all.
    const struct {
        double mils;
        int dpi;
        int module;
    } resolutions[] = {{20, 72, 1}, {20, 300, 6}, {20, 600, 12}, {13, 300, 4}, {13, 600, 8}};
    for (const char* title : {"EAN-13", "Code 128", "Code 39", "Interleaved 2 of 5", "Codabar", "UPCA"}) {
        for (const auto& r : resolutions) {
            const std::string what = std::string(title) + " at " + std::to_string(r.dpi) + " dpi, " +
                                     std::to_string(r.mils) + " mils";
            BarcodeGenSettings s = withoutTexts(settingsFor(QString::fromUtf8(title)));
            s.widthText = r.mils;
            s.USED_DPI_VALUE = r.dpi;
            const tw::Picture picture = Get_Image_From_Val_In_Pixels(s, valueFor(title), {}, {});
            ASSERT_TRUE(picture.isValid()) << what;
            const QImage argb = argbOf(picture);
            const std::vector<RowRun> runs = runsOfRow(argb, argb.height() / 2, qRgb(255, 255, 255));
            ASSERT_GE(runs.size(), 3u) << what;
            // Every pixel is bar or space; inside the bars every run is whole modules.
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb p = argb.pixel(x, argb.height() / 2);
                ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << what << " x " << x;
            }
            int narrowest = argb.width();
            for (size_t i = 1; i + 1 < runs.size(); ++i) {
                EXPECT_EQ(runs[i].length % r.module, 0) << what << " run " << i << " of " << runs[i].length;
                narrowest = std::min(narrowest, runs[i].length);
            }
            EXPECT_EQ(narrowest, r.module) << what << ": the narrowest bar or space is one module";
        }
    }
    // A QR Code's modules: every run a whole number of the finder's module.
    for (int dpi : {150, 300, 600}) {
        BarcodeGenSettings s = withoutTexts(settingsFor(QStringLiteral("QR Code"), 1));
        s.USED_DPI_VALUE = dpi;
        const tw::Picture picture = Get_Image_From_Val_In_Pixels(s, QStringLiteral("whole modules"), {}, {});
        ASSERT_TRUE(picture.isValid()) << dpi;
        const QImage argb = argbOf(picture);
        // The row through the middle of the top finder patterns.
        int top = 0;
        while (top < argb.height() && runsOfRow(argb, top, qRgb(255, 255, 255)).size() < 2)
            ++top;
        const std::vector<RowRun> firstRow = runsOfRow(argb, top, qRgb(255, 255, 255));
        const int module = firstRow[1].length / 7;
        ASSERT_GE(module, 1) << dpi;
        EXPECT_EQ(firstRow[1].length, 7 * module) << dpi;
        const std::vector<RowRun> middle = runsOfRow(argb, top + module * 3 + module / 2, qRgb(255, 255, 255));
        for (size_t i = 1; i + 1 < middle.size(); ++i)
            EXPECT_EQ(middle[i].length % module, 0) << dpi << " run " << i;
    }
}

TEST(RasterRoad, AgreesWithTheRecordedPictureOnEveryBarEdge) {
    // 20 mils at 300 and 600 dpi are whole pixels, so neither road has a reason to move a bar.
    for (int dpi : {300, 600}) {
        for (const char* title : {"EAN-13", "Code 128", "Code 39"}) {
            const std::string what = std::string(title) + " at " + std::to_string(dpi);
            BarcodeGenSettings s = withoutTexts(settingsFor(QString::fromUtf8(title)));
            s.widthText = 20;
            s.USED_DPI_VALUE = dpi;
            const QString value = valueFor(title);
            const QImage raster = argbOf(Get_Image_From_Val_In_Pixels(s, value, {}, {}));
            const QImage recorded = argbOf(tw::Increase_DPI(Get_Image_From_Val(s, value, {}, {}), dpi));
            ASSERT_FALSE(raster.isNull()) << what;
            ASSERT_FALSE(recorded.isNull()) << what;
            const std::vector<int> crisp = edgesOf(runsOfRow(raster, raster.height() / 2, qRgb(255, 255, 255)));
            const std::vector<int> smooth = halfwayEdges(recorded, recorded.height() / 2);
            ASSERT_EQ(crisp.size(), smooth.size()) << what;
            for (size_t i = 0; i < crisp.size(); ++i)
                EXPECT_LE(std::abs(crisp[i] - smooth[i]), 1) << what << " edge " << i;
        }
    }
}

TEST(RasterRoad, PicturesMadeOnEightThreadsEqualThoseMadeOnOne) {
    constexpr int kRecords = 64;
    for (const auto& [title, twoD] : {std::pair{"EAN-13", 0}, std::pair{"QR Code", 1}}) {
        BarcodeGenSettings s = settingsFor(QString::fromUtf8(title), twoD);
        s.USED_DPI_VALUE = 300;
        const auto render = [&](int i) {
            return Get_Image_From_Val_In_Pixels(s, QStringLiteral("5901234%1").arg(i, 5, 10, QLatin1Char('0')),
                                                QStringLiteral("Header %1").arg(i % 3), QStringLiteral("Footer"));
        };
        std::vector<QImage> one;
        std::vector<QImage> eight;
        for (auto* out : {&one, &eight}) {
            const int workers = out == &one ? 1 : 8;
            const int delivered = Render_Barcode_Records(
                kRecords, render,
                [&](int index, const tw::Picture& picture) {
                    EXPECT_EQ(index, int(out->size())) << "in record order";
                    out->push_back(picture.image());
                    return true;
                },
                workers);
            EXPECT_EQ(delivered, kRecords);
        }
        ASSERT_EQ(one.size(), eight.size());
        for (int i = 0; i < kRecords; ++i) {
            ASSERT_FALSE(one[size_t(i)].isNull()) << title << " " << i;
            EXPECT_TRUE(one[size_t(i)] == eight[size_t(i)]) << title << " " << i;
        }
    }
}
