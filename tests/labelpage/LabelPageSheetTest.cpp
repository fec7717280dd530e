// Writes a sheet of label pages into the build folder for a person to look at: every fill on
// a rectangular, a rounded and an oval label, then the watermark at each alignment.
#include "LabelPageTestSupport.h"

#include "platform/Places.h"
#include "support/ResourcePathOverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QRadialGradient>
#include <gtest/gtest.h>

namespace {

using namespace labelpage_test;

// Something photo-like with an up and a left, so that stretching and tiling show.
tw::Picture photo() {
    // The 48 by 32 pixels are declared as 24 by 16 points at the end, so the picture holds two
    // pixels a point, as the sheet does. A new QImage has undefined contents; the sky is filled
    // first and covers all of it.
    QImage image(48, 32, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 32);
    sky.setColorAt(0, QColor(70, 130, 220));
    sky.setColorAt(1, QColor(230, 240, 255));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(250, 200, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(10, 9), 6, 6);
    painter.setBrush(QColor(40, 140, 60));
    painter.drawRect(0, 24, 48, 8);
    painter.end();
    return tw::Picture::fromImage(image, tw::Size{24, 16});
}

// The setter runs once for each outline, on a fresh page, and outlives columns(), so it must
// capture by value.
struct Column {
    QString title;
    std::function<void(Card_Property&)> set;
};

std::vector<Column> columns() {
    std::vector<Column> list;
    // Only the pointer is captured, so the style must be a string literal or something else that
    // outlives the list.
    auto fill = [](const char* style) {
        return [style](Card_Property& p) {
            p.setCard_fill_chk(true);
            p.setCard_fill_style(QString::fromLatin1(style));
        };
    };
    list.push_back({QStringLiteral("solid 50%"), [fill](Card_Property& p) {
                        fill("S")(p);
                        p.setCard_fill_clr(tw::Color::rgb(0.8, 0.1, 0.1));
                        p.setCard_alpha_Stepper(0.5f);
                    }});
    for (int angle : {0, 45, 90})
        list.push_back({QStringLiteral("gradient %1").arg(angle), [fill, angle](Card_Property& p) {
                            fill("G")(p);
                            p.setCard_fill_Grd_1_clr(tw::Color::rgb(0.1, 0.2, 0.7));
                            p.setCard_fill_Grd_2_clr(tw::Color::rgb(1, 0.9, 0.3));
                            p.setCard_grad_Stepper(angle);
                        }});
    // Resource_Path is read when columns() runs, so the resource override must already be in
    // place. A missing folder gives no entries, and the sheet then has no hatch columns. Sorting
    // by name keeps the order steady between runs.
    const QStringList hatches = QDir(Resource_Path + QStringLiteral("/Fill_Style_Image"))
                                    .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : hatches) {
        // Drops the four characters of ".png", so "Dots.png" would give the style name "Dots".
        const QString name = file.chopped(4);
        list.push_back({name, [fill, name](Card_Property& p) {
                            fill("H")(p);
                            p.setCard_hatch_style(name);
                            p.setCard_hatch_bk_clr(tw::Color::rgb(0.85, 0.95, 0.85));
                        }});
    }
    for (const char* layout : {"Stretch", "Tile"})
        list.push_back({QString::fromLatin1(layout), [fill, layout](Card_Property& p) {
                            fill("I")(p);
                            p.setCard_BG_Image(photo());
                            p.setCard_BG_Image_Layout(QString::fromLatin1(layout));
                        }});
    // These columns leave the fill off, as plainPage() set it; the number in the text shows which
    // alignment was asked for.
    for (int alignment : {0, 1, 2})
        list.push_back({QStringLiteral("watermark %1").arg(alignment), [alignment](Card_Property& p) {
                            p.setWatermark_Used(true);
                            p.setWatermark_Text(QStringLiteral("SAMPLE %1").arg(alignment));
                            p.setWatermark_Font(tw::Font{QStringLiteral("DejaVu Sans"), 14});
                            p.setWatermark_Color(tw::Color::rgb(0.6, 0, 0));
                            p.setWatermark_Transp(0.6f);
                            p.setWatermark_Alignment(alignment);
                        }});
    return list;
}

// The only check is that the image is saved; how it looks is left to the person who opens it.
TEST(LabelPageSheet, WritesEveryFillAndWatermarkOnEachOutline) {
    const tw::test::ResourcePathOverride resources(tw::resourceFolder());
    const std::vector<Column> list = columns();
    const double cellW = 90, cellH = 60, gap = 14, scale = 2;
    const int perRow = 6;
    // Rounds up so that a part-filled row still gets its space: 9 columns give (9 + 5) / 6 = 2
    // rows for each outline.
    const int rowsPerShape = int((list.size() + perRow - 1) / perRow);
    // Lengths are in points until multiplied by the scale: the width is (6 * 104 + 14) * 2 = 1276
    // pixels.
    QImage sheet(int((perRow * (cellW + gap) + gap) * scale),
                 int((3 * rowsPerShape * (cellH + gap) + gap) * scale), QImage::Format_ARGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    for (int shape = 0; shape < 3; ++shape) {
        for (size_t i = 0; i < list.size(); ++i) {
            // Each outline starts on a new row. With two rows for each, shape 1 and column 7 give
            // row 3, x = 118 and y = 236.
            const int row = shape * rowsPerShape + int(i) / perRow;
            const double x = gap + (int(i) % perRow) * (cellW + gap);
            const double y = gap + row * (cellH + gap);
            Card_Property page = plainPage();
            page.setCard_border_chk(true);
            page.setCard_bordr_clr(tw::Color::rgb(0.1, 0.1, 0.1));
            // Width repeats every two columns and style every three, so any six columns in a row
            // show all four pairs.
            page.setCard_bor_Stepper(i % 2 ? 4 : 2);
            page.setCard_border_style(i % 3 == 0 ? QStringLiteral("S") : QStringLiteral("DD"));
            list[i].set(page);
            painter.save();
            // Moves the origin to the cell, so the label rectangle can start at zero; the restore
            // below undoes this for the next cell.
            painter.translate(x, y);
            {
                tw::DrawingContext context = tw::DrawingContext::flipped(painter);
                const tw::Rect label(0, 0, cellW, cellH);
                drawLabelPageBase(context, page, shape, label);
                drawLabelPageWatermarkAndBorder(context, page, shape, label);
            }
            painter.setPen(Qt::black);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(6);
            painter.setFont(font);
            // The baseline lies 8 points below the label, inside the 14-point gap, so the title
            // stays clear of the next row.
            painter.drawText(QPointF(0, cellH + 8), list[i].title);
            painter.restore();
        }
    }
    // Painting has to end before the image is saved.
    painter.end();
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/labelpage-sheet.png");
    ASSERT_TRUE(sheet.save(file));
}

} // namespace
