#pragma once
// A read-only text field whose text sits centred from top to bottom: headings of the message
// boxes stay in the middle of their strip whatever the font.
#include <QLabel>
#include <QRectF>

class VerticallyCenteredTextFieldCell : public QLabel {
    Q_OBJECT

  public:
    explicit VerticallyCenteredTextFieldCell(QWidget* parent = nullptr);

    // The plain title rectangle moved down so that a text of `textHeight` is centred in it, and
    // shortened by as much.
    static QRectF titleRectForBounds(const QRectF& bounds, qreal textHeight);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
