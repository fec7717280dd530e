// The schematic sheet: drawn into a PDF and read back with pdftotext -bbox for where its captions
// sit, and onto a picture for its outlines.
#include "output/Sample_Preview.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 3 rows x 2 columns of 200 x 150 pt on a 500 x 600 pt paper with 20 pt margins.
SamplePreviewState threeByTwo() {
    SamplePreviewState state;
    state.printInfoPaper = QSizeF(500, 600);
    state.layout.Print_Row = 3;
    state.layout.Print_Col = 2;
    state.layout.label_width = 200;
    state.layout.label_hight = 150;
    state.layout.Left_Mar = state.layout.Rite_Mar = state.layout.Top_Mar = state.layout.Bot_Mar = 20;
    state.hasLabelImage = true;
    return state;
}

struct Word {
    QString text;
    QRectF box; // points, origin at the top left
};

std::vector<Word> wordsOf(const SamplePreviewState& state) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(500, 600), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        Draw_Sample_Sheet(painter, state, QSizeF(500, 600));
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<Word> words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        words.push_back({m.captured(5), QRectF(x0, y0, m.captured(3).toDouble() - x0, m.captured(4).toDouble() - y0)});
    }
    return words;
}

// The number after each "Label", by its caption's centre.
std::map<int, QPointF> numberedCaptions(const std::vector<Word>& words) {
    std::map<int, QPointF> found;
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == QLatin1String("Label"))
            found[words[i + 1].text.toInt()] = words[i].box.united(words[i + 1].box).center();
    return found;
}

TEST(SamplePreview, CaptionsNumberTheCellsRowByRowCentredInThem) {
    const auto captions = numberedCaptions(wordsOf(threeByTwo()));
    ASSERT_EQ(captions.size(), 6u);
    // Top left alignment: the first cell is (20, 20)-(220, 170) from the top left.
    EXPECT_NEAR(captions.at(1).x(), 120, 2);
    EXPECT_NEAR(captions.at(1).y(), 95, 3);
    EXPECT_NEAR(captions.at(2).x(), 320, 2);
    EXPECT_NEAR(captions.at(5).y(), 395, 3);
    EXPECT_NEAR(captions.at(6).x(), 320, 2);
}

TEST(SamplePreview, AlignmentPlacesTheBlockInThePrintableArea) {
    SamplePreviewState state = threeByTwo();
    state.layout.Print_Row = 1;
    state.layout.Print_Col = 1;
    state.layout.label_align_val = 5;
    auto captions = numberedCaptions(wordsOf(state));
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_NEAR(captions.at(1).x(), 250, 2);
    EXPECT_NEAR(captions.at(1).y(), 300, 3);
    state.layout.label_align_val = 9;
    captions = numberedCaptions(wordsOf(state));
    EXPECT_NEAR(captions.at(1).x(), 500 - 20 - 100, 2);
    EXPECT_NEAR(captions.at(1).y(), 600 - 20 - 75, 3);
}

TEST(SamplePreview, WithoutALabelPictureEveryCellSaysInvalidData) {
    SamplePreviewState state = threeByTwo();
    state.hasLabelImage = false;
    int invalid = 0;
    for (const Word& w : wordsOf(state))
        invalid += w.text == QLatin1String("Invalid") ? 1 : 0;
    EXPECT_EQ(invalid, 6);
}

TEST(SamplePreview, WithoutAPageSetupNothingIsDrawnOrSnapshot) {
    SamplePreviewState state = threeByTwo();
    state.printInfoPaper.reset();
    EXPECT_TRUE(wordsOf(state).empty());
    Sample_Preview view;
    view.resize(500, 600);
    view.source = [state] { return state; };
    EXPECT_TRUE(view.imageRepresentation().isNull());
    view.source = [] { return threeByTwo(); };
    EXPECT_EQ(view.imageRepresentation().size(), QSize(500, 600));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Sheet preview"));
}

// Pixels of a picture of the sheet at 1 px per point.
QImage pictureOf(const SamplePreviewState& state) {
    QImage image(500, 600, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    Draw_Sample_Sheet(painter, state, QSizeF(500, 600));
    return image;
}

bool inked(const QImage& image, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (qGray(image.pixel(x + dx, y + dy)) < 200)
                return true;
    return false;
}

TEST(SamplePreview, OutlinesFollowTheLabelShapeOutsideTheBarcodeMode) {
    SamplePreviewState state = threeByTwo();
    state.layout.Print_Row = 1;
    state.layout.Print_Col = 1;
    state.Card_Shape = 2;
    state.layout.label_align_val = 5; // the cell apart from the printable area's outline
    // The cell is (150, 225)-(350, 375) from the top left: an oval leaves its corner blank, a
    // rectangle does not.
    EXPECT_FALSE(inked(pictureOf(state), 151, 226));
    state.mode = 0;
    EXPECT_TRUE(inked(pictureOf(state), 151, 226));
    // Outlines off, no crop marks: the corner stays blank in any mode.
    state.layout.Show_margin_rect = false;
    EXPECT_FALSE(inked(pictureOf(state), 151, 226));
    // A label stock draws no printable area; the manual layout does.
    state.layout.Left_Mar = state.layout.Top_Mar = 20;
    EXPECT_TRUE(inked(pictureOf(state), 300, 20));
    state.layout.Manual_or_Pre = 1;
    state.layout.predef_page_wdt = 500;
    state.layout.predef_page_hgt = 600;
    EXPECT_FALSE(inked(pictureOf(state), 300, 20));
}

} // namespace
