#pragma once
// The marks the printed sheet and the sheet preview share, drawn in page coordinates (origin at
// the bottom left, y upward) on a painter whose origin is the sheet's top left, in points.
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// A black line 1 pt wide.
void Draw_Sheet_Line(QPainter& painter, QPointF start, QPointF end, float paperHeight);
// Eight lines of 20 pt, two at each corner of `rect`, running outwards along its edges.
void Draw_Crop_Marks(QPainter& painter, const QRectF& rect, float paperHeight);
// "Label" becomes "Label N" in grey; any other text is red. Bold 11 pt, centred in `rect`.
void Draw_Cell_Caption(QPainter& painter, const QRectF& rect, float paperHeight, const QString& text, int cellNumber);
