// The PDF file's own machinery: pages drawn on several lanes come back in their order, and the
// compact rewriting of page content keeps every drawing as it was.
#include "support/PdfReadBack.h"
#include "output/PdfFile.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each page's MediaBox width, in page order, as pdfinfo gives it.
QStringList pageWidths(const QString& pdf, int pages) {
    const QString info = pdfreadback::run(
        QStringLiteral("pdfinfo"), {QStringLiteral("-box"), QStringLiteral("-f"), QStringLiteral("1"),
                                    QStringLiteral("-l"), QString::number(pages), pdf});
    QStringList widths;
    QRegularExpression box(QStringLiteral("MediaBox:\\s+\\S+\\s+\\S+\\s+(\\S+)"));
    for (auto it = box.globalMatch(info); it.hasNext();)
        widths << it.next().captured(1);
    return widths;
}

tw::Picture square() {
    QPicture drawing;
    QPainter p(&drawing);
    p.fillRect(QRectF(0, 0, 10, 10), Qt::black);
    p.end();
    return tw::Picture::fromDrawing(drawing, tw::Size{10, 10});
}

// The content of the file's first page, uncompressed by qpdf.
QString firstPageContent(const QString& pdf, const QString& folder) {
    const QString plain = folder + QStringLiteral("/plain.pdf");
    pdfreadback::run(QStringLiteral("qpdf"),
                     {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, plain});
    QFile file(plain);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    const qsizetype page = all.indexOf("%% Contents for page 1");
    const qsizetype begin = all.indexOf("stream\n", page);
    const qsizetype end = all.indexOf("endstream", begin);
    return page < 0 || begin < 0 || end < 0 ? QString() : QString::fromLatin1(all.mid(begin, end - begin));
}

// A one-page file of `size` points at `target` holding `drawing` over the whole page.
::testing::AssertionResult writeOnePage(const QPicture& drawing, QSizeF size, const QString& target) {
    PdfFile file;
    if (!file.open(target, size))
        return ::testing::AssertionFailure() << "cannot open " << target.toStdString();
    file.place(tw::Picture::fromDrawing(drawing, tw::Size{size.width(), size.height()}), QRectF(QPointF(), size));
    if (!file.finish())
        return ::testing::AssertionFailure() << file.error().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(PdfFileLanes, PagesOfEveryLaneComeBackInTheirOrder) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    PdfFile file(3); // seven pages over three lanes: 0 3 6 | 1 4 | 2 5
    ASSERT_TRUE(file.open(target, QSizeF(101, 200)));
    for (int n = 0; n < 7; ++n) {
        if (n > 0)
            file.newPage(QSizeF(101 + n, 200));
        file.place(square(), QRectF(5, 5, 10, 10));
    }
    ASSERT_TRUE(file.finish()) << file.error().toStdString();
    EXPECT_EQ(pageWidths(target, 7), QStringList({"101.00", "102.00", "103.00", "104.00", "105.00", "106.00", "107.00"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"}); // no part left
}

TEST(PdfFileLanes, AbandonedFileLeavesNothing) {
    QTemporaryDir dir;
    PdfFile file(2);
    ASSERT_TRUE(file.open(dir.filePath(QStringLiteral("out.pdf")), QSizeF(100, 100)));
    for (int n = 0; n < 4; ++n) {
        file.newPage(QSizeF(100, 100));
        file.place(square(), QRectF(0, 0, 10, 10));
    }
    file.abandon();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A recorded fill of separate upright rectangles (barcode bars) reaches the page as rectangles; a
// fill whose rectangles overlap keeps its path, so its fill rule still leaves the overlap empty.
TEST(PdfFileDrawing, SeparateRectanglesGoAsRectanglesOverlappingOnesAsTheirPath) {
    QPicture drawing;
    QPainter p(&drawing);
    QPainterPath bars;
    bars.addRect(QRectF(10, 10, 5, 40));
    bars.addRect(QRectF(20, 10, 5, 40));
    p.fillPath(bars, Qt::black);
    QPainterPath crossing;
    crossing.addRect(QRectF(50, 10, 20, 20));
    crossing.addRect(QRectF(60, 20, 20, 20));
    p.fillPath(crossing, Qt::black);
    p.end();

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(writeOnePage(drawing, QSizeF(100, 60), target));

    EXPECT_EQ(firstPageContent(target, dir.path()).count(QStringLiteral(" re\n")), 2);
    pdfreadback::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                  QStringLiteral("-singlefile"), target, dir.filePath("page")});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_EQ(page.size(), QSize(100, 60));
    const struct {
        QPoint at;
        bool ink;
    } spots[] = {{{12, 30}, true}, {{17, 30}, false}, {{22, 30}, true}, {{55, 15}, true}, {{65, 25}, false},
                 {{75, 35}, true}};
    for (const auto& spot : spots)
        EXPECT_EQ(qGray(page.pixel(spot.at)) < 128, spot.ink) << spot.at.x() << "," << spot.at.y();
}

// Completing a file that is not whole (a full disk cut it short, a table that points elsewhere,
// fewer pages than were drawn) is a failure with a reason, and the file is left as it was.
TEST(PdfFileCompletion, DamagedFileIsRefusedAndLeftAsItWas) {
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    {
        QPdfWriter writer(written);
        writer.setPageSize(QPageSize(QSizeF(100.5, 60.25), QPageSize::Point));
        // Document information longer than a first read of an object takes.
        writer.setTitle(QString(6000, QLatin1Char('T')));
        QPainter painter(&writer);
        painter.fillRect(QRectF(0, 0, 10, 10), Qt::black);
    }
    QFile source(written);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    source.close();
    const qsizetype tableAt = whole.lastIndexOf("startxref");
    ASSERT_GT(tableAt, 0);
    QByteArray elsewhere = whole.left(tableAt) + "startxref\n10\n%%EOF\n";

    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<QSizeF> pages;
        bool whole; // as the printing of a file checks it before it replaces the file named
    } cases[] = {
        {"cut short", whole.left(whole.size() / 2), {QSizeF(100.5, 60.25)}, false},
        {"cut short in the table", whole.left(whole.size() - 40), {QSizeF(100.5, 60.25)}, false},
        {"table elsewhere", elsewhere, {QSizeF(100.5, 60.25)}, false},
        {"a page missing", whole, {QSizeF(100.5, 60.25), QSizeF(100.5, 60.25)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("damaged.pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(Pdf_File_Is_Whole(path), c.whole);
        QString error;
        EXPECT_FALSE(Complete_Pdf_File(path, c.pages, &error));
        EXPECT_FALSE(error.isEmpty());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
    }
    // The whole file completes: its exact page box and the document information are added, the
    // title kept.
    QString error;
    ASSERT_TRUE(Complete_Pdf_File(written, {QSizeF(100.5, 60.25)}, &error)) << error.toStdString();
    const QString info = pdfreadback::run(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), written});
    EXPECT_TRUE(info.contains(QStringLiteral("MediaBox:            0.00     0.00   100.50    60.25")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Zelk Software"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           ") + QString(6000, QLatin1Char('T'))));
    const QString check = pdfreadback::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), written});
    EXPECT_TRUE(check.contains(QStringLiteral("No syntax or stream encoding errors"))) << check.toStdString();
}

// The clips a drawing sets, lifts, narrows and sets again reach the page as they were when each
// thing was drawn under them, on every page.
TEST(PdfFileDrawing, EveryDrawingIsClippedAsWhenItWasDrawn) {
    QPicture drawing;
    QPainter p(&drawing);
    p.save();
    p.setClipRect(QRectF(0, 0, 50, 60)); // the left half
    p.fillRect(QRectF(0, 0, 100, 20), Qt::black);
    p.save();
    p.setClipRect(QRectF(20, 0, 80, 60), Qt::IntersectClip); // 20 to 50
    p.fillRect(QRectF(0, 20, 100, 20), Qt::black);
    p.restore(); // the left half again
    p.fillRect(QRectF(0, 40, 100, 10), Qt::black);
    p.restore(); // no clip
    p.fillRect(QRectF(0, 50, 100, 10), Qt::black);
    p.end();

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    PdfFile file;
    ASSERT_TRUE(file.open(target, QSizeF(100, 60)));
    file.place(tw::Picture::fromDrawing(drawing, tw::Size{100, 60}), QRectF(0, 0, 100, 60));
    file.newPage(QSizeF(100, 80));
    file.place(tw::Picture::fromDrawing(drawing, tw::Size{100, 60}), QRectF(0, 10, 100, 60));
    ASSERT_TRUE(file.finish()) << file.error().toStdString();

    const struct {
        QPoint at;
        bool ink;
    } spots[] = {{{10, 10}, true}, {{70, 10}, false}, {{10, 30}, false}, {{35, 30}, true}, {{70, 30}, false},
                 {{10, 45}, true}, {{70, 45}, false}, {{10, 55}, true},  {{90, 55}, true}};
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QString name = QStringLiteral("page%1").arg(page);
        pdfreadback::run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                          QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                          QString::number(page), QStringLiteral("-singlefile"), target, dir.filePath(name)});
        const QImage image(dir.filePath(name + QStringLiteral(".png")));
        ASSERT_FALSE(image.isNull());
        const int down = page == 2 ? 10 : 0;
        for (const auto& spot : spots)
            EXPECT_EQ(qGray(image.pixel(spot.at + QPoint(0, down))) < 128, spot.ink)
                << spot.at.x() << "," << spot.at.y();
    }
}

// Bars of one height on a grid of modules go onto the page in whole modules under one transform,
// each where it was; bars off any grid go as they are.
TEST(PdfFileDrawing, BarsOnAGridGoInWholeModulesWhereTheyWere) {
    const struct {
        const char* what;
        std::vector<QRectF> bars;
        const char* firstBar; // the first bar's line in the page content
    } cases[] = {
        {"on a grid of 4.2",
         {{3.1, 10, 8.4, 30}, {15.7, 10, 4.2, 30}, {24.1, 10, 12.6, 30}, {45.1, 10, 4.2, 30}},
         "0 0 2 1 re\n"},
        {"off any grid", {{3.1, 10, 8.4, 30}, {15.7, 10, 4.2, 30}, {24.6, 10, 12.6, 30}}, "3.1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPicture drawing;
        QPainter p(&drawing);
        QPainterPath bars;
        for (const QRectF& bar : c.bars)
            bars.addRect(bar);
        p.fillPath(bars, Qt::black);
        p.end();

        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("out.pdf"));
        ASSERT_TRUE(writeOnePage(drawing, QSizeF(60, 50), target));

        const QString content = firstPageContent(target, dir.path());
        EXPECT_EQ(content.count(QStringLiteral(" re\n")), qsizetype(c.bars.size()));
        EXPECT_TRUE(content.contains(QLatin1String(c.firstBar))) << content.toStdString();
        // Each bar's edges where they were, at 720 dpi.
        pdfreadback::run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QStringLiteral("720"), QStringLiteral("-gray"),
                          QStringLiteral("-singlefile"), target, dir.filePath("page")});
        const QImage page(dir.filePath(QStringLiteral("page.pgm")));
        ASSERT_EQ(page.size(), QSize(600, 500));
        for (const QRectF& bar : c.bars) {
            const int y = int((bar.top() + bar.height() / 2) * 10);
            EXPECT_LT(qGray(page.pixel(int(bar.left() * 10) + 1, y)), 128) << bar.left();
            EXPECT_LT(qGray(page.pixel(int(bar.right() * 10) - 1, y)), 128) << bar.right();
            EXPECT_GT(qGray(page.pixel(int(bar.left() * 10) - 1, y)), 128) << bar.left();
            EXPECT_GT(qGray(page.pixel(int(bar.right() * 10) + 1, y)), 128) << bar.right();
        }
    }
}
