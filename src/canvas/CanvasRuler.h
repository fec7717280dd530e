#pragma once
// A ruler along the top or the left of the canvas, marked in label points, following the
// zoom and the scrolling, and carrying guide lines that the drags echo their rectangle on.
#include <QWidget>
#include <vector>

class CanvasRuler : public QWidget {
    Q_OBJECT

  public:
    explicit CanvasRuler(Qt::Orientation orientation, QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return orientation_; }
    static constexpr int Thickness = 18;

    // Where label point 0 lies along the ruler, in the ruler's pixels, and pixels per point.
    void setMapping(double zeroOffset, double factor);
    double zeroOffset() const { return zeroOffset_; }
    double factor() const { return factor_; }
    // A label coordinate as a location along the ruler (the ruler's coordinates).
    double locationForLabelCoordinate(double labelCoordinate) const { return zeroOffset_ + labelCoordinate * factor_; }

    // Moves the guide line at `from` to `to`; -1 stands for no line, so from -1 adds a line
    // and to -1 removes one.
    void moveRulerlineFromLocation(double from, double to);
    const std::vector<double>& rulerLines() const { return lines_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Qt::Orientation orientation_;
    double zeroOffset_ = 0;
    double factor_ = 1;
    std::vector<double> lines_;
};
