// Sheets drawn by the printing view: through QPdfWriter (the paged painting path printing uses)
// read back with pdfinfo, pdftoppm and zbarimg, and on a 1 px = 1 pt picture for places.
#include "support/PdfReadBack.h"
#include "support/ScriptedAlerts.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/EngineTestSupport.h"

#include "output/Printing_View.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using pdfreadback::run;
using pdfreadback::valuesOnPage;

tw::Picture code128(const QString& value) {
    BarcodeGenSettings settings = enginetest::settingsFor(QStringLiteral("Code 128"));
    settings.header.clear();
    settings.footer.clear();
    return Get_Image_From_Val(settings, value, QString(), QString());
}

// `labels` Code 128 records "REC-n" on an A4 sheet of 2 x 3 cells of 180 x 120 pt.
SheetJob recordJob(int labels, bool real) {
    SheetJob job;
    job.paper.paperWidth = 595.28;
    job.paper.paperHeight = 841.89;
    job.layout.Print_Row = 2;
    job.layout.Print_Col = 3;
    job.layout.label_width = 180;
    job.layout.label_hight = 120;
    job.layout.horz_mar = 10;
    job.layout.vert_mar = 10;
    job.layout.Left_Mar = job.layout.Top_Mar = 20;
    job.Total_Label = job.Total_Label_Real = labels;
    job.Use_Data_Sheet_Values = true;
    job.mode = 0;
    job.Total_Label_Wd_PQ = labels;
    job.Use_Barocde_In_Center = true;
    job.its_print_not_preview = real;
    job.recordPicture = [](int i) { return code128(QStringLiteral("REC-%1").arg(i + 1)); };
    return job;
}

QString writePdf(const QString& path, const SheetJob& job) {
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QSizeF(job.paper.paperWidth, job.paper.paperHeight), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    Printing_View view(job);
    return Print_Sheets(view, writer) ? path : QString();
}

TEST(PrintingView, SevenLabelsOnTwoSheetsReadBack) {
    QTemporaryDir dir;
    const QString pdf = writePdf(dir.filePath(QStringLiteral("seven.pdf")), recordJob(7, false));
    ASSERT_FALSE(pdf.isEmpty());
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << qPrintable(info);
    EXPECT_EQ(valuesOnPage(pdf, 1, dir.path()),
              (QStringList{"REC-1", "REC-2", "REC-3", "REC-4", "REC-5", "REC-6"}));
    EXPECT_EQ(valuesOnPage(pdf, 2, dir.path()), QStringList{QStringLiteral("REC-7")});
}

// A record is drawn once for the sheet that shows it, not once to check it and again to print it.
TEST(PrintingView, EachRecordIsDrawnOnce) {
    QTemporaryDir dir;
    SheetJob job = recordJob(7, true);
    auto made = std::make_shared<std::map<int, int>>();
    const auto record = job.recordPicture;
    job.recordPicture = [made, record](int i) {
        ++(*made)[i];
        return record(i);
    };
    ASSERT_FALSE(writePdf(dir.filePath(QStringLiteral("once.pdf")), job).isEmpty());
    const std::map<int, int> once{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
    EXPECT_EQ(*made, once);
}

TEST(PrintingView, ARealJobDrawsItsPicturesAt600Dpi) {
    QTemporaryDir dir;
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real);
        SheetJob job = recordJob(1, real);
        const QString pdf = writePdf(dir.filePath(QStringLiteral("one.pdf")), job);
        const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        const int ppi = lines.size() >= 3 ? lines[2].simplified().split(QLatin1Char(' ')).value(12).toInt() : 0;
        if (real)
            EXPECT_NEAR(ppi, 600, 2);
        else
            EXPECT_LT(ppi, 600); // the barcode as it comes: drawn, not a 600 dpi bitmap
    }
}

TEST(PrintingView, APreviewShowsFiftySheetsAndSaysSoOnce) {
    ScopedScriptedAlerts alerts;
    SheetJob job = recordJob(360, false); // 60 sheets of 6
    Printing_View preview(job);
    int first = 0, length = 0;
    EXPECT_TRUE(preview.knowsPageRange(first, length));
    EXPECT_EQ(length, 50);
    EXPECT_EQ(preview.numberOfPages(), 50);
    EXPECT_EQ(alerts->messages().size(), 1);
    EXPECT_TRUE(alerts->messages().value(0).startsWith(QStringLiteral("For Qualitative and Performance reasons")));
    job.its_print_not_preview = true;
    Printing_View real(job);
    EXPECT_EQ(real.numberOfPages(), 60);
    EXPECT_EQ(alerts->messages().size(), 1);
}

// A sheet of 400 x 400 pt drawn 1 px per point; the black pixels' bounds in page coordinates.
QRectF blackBounds(const QImage& sheet) {
    int left = sheet.width(), right = -1, top = sheet.height(), bottom = -1;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (qGray(sheet.pixel(x, y)) < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return QRectF(left, sheet.height() - 1 - bottom, right - left + 1, bottom - top + 1);
}

QImage drawn(const SheetJob& job) {
    QImage sheet(int(job.paper.paperWidth), int(job.paper.paperHeight), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    Printing_View view(job);
    view.drawRect(painter, 0);
    return sheet;
}

tw::Picture solid(double w, double h) {
    QImage image(int(w), int(h), QImage::Format_RGB32);
    image.fill(Qt::black);
    return tw::Picture::fromImage(image, tw::Size{w, h});
}

// One cell of 150 x 80 whose bottom-left corner is (100, 200) on a 400 x 400 sheet.
SheetJob oneCell(const tw::Picture& picture, int mode) {
    SheetJob job;
    job.paper.paperWidth = job.paper.paperHeight = 400;
    job.layout.label_width = 150;
    job.layout.label_hight = 80;
    job.layout.Left_Mar = 100;
    job.layout.Top_Mar = 400 - 280;
    job.Total_Label = job.Total_Label_Real = 1;
    job.Barcode_Image = picture;
    job.mode = mode;
    job.its_print_not_preview = false;
    return job;
}

TEST(PrintingView, WherePicturesAndCropMarksGo) {
    SheetJob centred = oneCell(solid(100, 40), 0);
    centred.Use_Barocde_In_Center = true;
    EXPECT_EQ(blackBounds(drawn(centred)), QRectF(125, 220, 100, 40));

    // The design's label 90 pt high in a stock cell 80 pt high: 10 pt below the cell's bottom.
    SheetJob stock = oneCell(solid(150, 90), 1);
    stock.layout.Manual_or_Pre = 1;
    stock.layout.Real_label_hight = 90;
    EXPECT_EQ(blackBounds(drawn(stock)), QRectF(100, 190, 150, 90));

    SheetJob marks = oneCell(tw::Picture(), 1);
    marks.Barcode_Image = solid(150, 80);
    marks.layout.Enable_Crop_Marks = true;
    const QImage sheet = drawn(marks);
    // From the bottom-left corner (100, 200) to (80, 200) and to (100, 180), page coordinates.
    // A 1 pt line may fall on either pixel beside its edge.
    const auto blackNear = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(sheet.pixel(x + dx, 400 - y + dy)) < 60)
                    return true;
        return false;
    };
    EXPECT_TRUE(blackNear(85, 200));
    EXPECT_TRUE(blackNear(100, 185));
    EXPECT_FALSE(blackNear(75, 200));
    EXPECT_FALSE(blackNear(100, 175));
    EXPECT_FALSE(blackNear(85, 190)); // only along the edges' extensions
}

} // namespace
