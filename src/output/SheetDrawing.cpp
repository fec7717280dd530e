/*
 * Draws lines, crop marks and cell captions for a sheet, turning upward page coordinates into the
 * painter's downward ones. Each call leaves its pen, and the caption its font, set on the painter.
 */
#include "output/SheetDrawing.h"

#include "output/CellPlacement.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace {
constexpr float kCropMarkLength = 20.f;
}

void Draw_Sheet_Line(QPainter& painter, QPointF start, QPointF end, float paperHeight) {
    painter.setPen(QPen(Qt::black, 1.0));
    // Subtracting from the paper height flips y: on a sheet 842 high, y 100 is drawn at 742.
    painter.drawLine(QPointF(start.x(), paperHeight - start.y()), QPointF(end.x(), paperHeight - end.y()));
}

void Draw_Crop_Marks(QPainter& painter, const QRectF& r, float paperHeight) {
    // The corners in single precision, as the layout's own numbers are.
    const float x = float(r.x()), y = float(r.y()), w = float(r.width()), h = float(r.height());
    const float m = kCropMarkLength;
    const QPointF corners[] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    // The offsets pair with `corners` by index. For a corner 0 at (100, 100) the marks end at (80,
    // 100) and (100, 80).
    const float dx[] = {-m, m, -m, m};
    const float dy[] = {-m, -m, m, m};
    for (int i = 0; i < 4; ++i) {
        Draw_Sheet_Line(painter, corners[i], QPointF(corners[i].x() + dx[i], corners[i].y()), paperHeight);
        Draw_Sheet_Line(painter, corners[i], QPointF(corners[i].x(), corners[i].y() + dy[i]), paperHeight);
    }
}

void Draw_Cell_Caption(QPainter& painter, const QRectF& rect, float paperHeight, const QString& text, int cellNumber) {
    // Only the exact text "Label" is numbered; otherwise cellNumber is ignored.
    const bool numbered = text == QLatin1String("Label");
    QFont font;
    font.setPointSizeF(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(numbered ? QColor(Qt::gray) : QColor(Qt::red));
    painter.drawText(Page_To_Device_Rect(rect, paperHeight), Qt::AlignCenter,
                     numbered ? QStringLiteral("Label %1").arg(cellNumber) : text);
}
