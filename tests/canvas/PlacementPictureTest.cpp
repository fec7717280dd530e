// Draws the grid of a 284 x 284 label and the first 40 automatic placement points as
// numbered 50 x 50 outlines, from the geometry results alone, into the build folder to
// look at: the wrap pattern of the placement shows at a glance.
#include "canvas/SKTGrid.h"
#include "model/ControlNewPoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(PlacementPicture, GridAndFirstFortyPlacementPoints) {
    constexpr double scale = 3;
    constexpr double label = 284;
    QImage image(int(label * scale) + 40, int(label * scale) + 40, QImage::Format_ARGB32);
    image.fill(QColor(200, 200, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(20, 20);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(0, 0, label, label), Qt::white);

    QPen gridPen(QColor(170, 170, 170));
    gridPen.setWidth(0);
    painter.setPen(gridPen);
    for (const QLineF& line : Grid_Lines_In_Rect({0, 0, label, label}, 9))
        painter.drawLine(line);

    Reset_Control_Placement();
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    for (int i = 1; i <= 40; ++i) {
        const tw::Point p = Control_New_Point(QStringLiteral("F"), 0, {label, label});
        ASSERT_LT(p.x + 50, label + 20) << i; // every outline starts well inside the label
        const QColor hue = QColor::fromHsv((i * 37) % 360, 200, 180);
        QPen pen(hue);
        pen.setWidthF(0.7);
        painter.setPen(pen);
        painter.drawRect(QRectF(p.x, p.y, 50, 50));
        painter.drawText(QRectF(p.x + 1, p.y + 1, 20, 10), Qt::AlignLeft | Qt::AlignTop, QString::number(i));
    }
    Reset_Control_Placement();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, label, label));
    painter.end();

    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("canvas-placement-grid.png"));
    ASSERT_TRUE(image.save(path));
}

} // namespace
