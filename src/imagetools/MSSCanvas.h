#pragma once
// The transparent view that lies exactly over the drawn picture of the crop tool and shows the
// crop selectors. It turns Qt's top-left events into its own y-up coordinates once and hands
// them to its delegate; it keeps the cursor areas of the selectors and their handles.
#include "imagetools/MSSSelector.h"

#include <QWidget>

class MSSCanvasController;

// A mouse event in the canvas's y-up points.
struct MSSMouseEvent {
    tw::Point location;
    bool commandDown = false; // Ctrl stands for the other platform's Command key
};

class MSSCanvas : public QWidget, public MSSSelectorCanvas {
  public:
    explicit MSSCanvas(QWidget* parent = nullptr);

    MSSCanvasController* canvasDelegate() const { return delegate_; }
    void setDelegate(MSSCanvasController* delegate) { delegate_ = delegate; }
    void setAllowIntersections(bool allow) { allowIntersections_ = allow; }

    // MSSSelectorCanvas
    tw::Size canvasSize() const override { return tw::Size{double(width()), double(height())}; }
    bool allowIntersections() const override { return allowIntersections_; }
    MSSCanvasDelegate* delegate() const override;
    void addTrackingArea(const void* owner, const tw::Rect& area, const QString& cursor) override;
    void removeTrackingArea(const void* owner) override;

    // The cursor of the area under `p`, or empty outside every area.
    QString cursorAreaAt(const tw::Point& p) const;
    // The name of the cursor the canvas shows ("Arrow" when none other).
    QString shownCursor() const { return shownCursor_; }
    void showCursor(const QString& name);

    // A y-up point from a widget point.
    tw::Point fromWidget(const QPointF& p) const { return tw::Point{p.x(), height() - p.y()}; }
    // Draws the selectors (drawRect:), the painter in widget coordinates.
    void drawRect(QPainter& painter);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct TrackingArea {
        const void* owner;
        tw::Rect area;
        QString cursor;
    };
    void pointerAt(const tw::Point& p);

    MSSCanvasController* delegate_ = nullptr;
    bool allowIntersections_ = false;
    std::vector<TrackingArea> areas_;
    QString areaUnderPointer_;
    QString shownCursor_ = QStringLiteral("Arrow");
};

// The cursor pictures of the handles, from the resource folder, hot spot (9, 9).
QCursor MSSCursorNamed(const QString& name);
