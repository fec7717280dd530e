#pragma once
// A colour well: a button showing its colour that opens the colour chooser (through the
// modal runner) and announces the colour chosen.
#include <QColor>
#include <QPushButton>

namespace tw {

class ColorWell : public QPushButton {
    Q_OBJECT

  public:
    explicit ColorWell(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    // Shows the colour; announces nothing.
    void setColor(const QColor& color);

  signals:
    // The user chose a colour (in the chooser, or a program acting for the user).
    void colorChanged(const QColor& color);

  public slots:
    // Takes the colour as if the user had chosen it: shows it and announces it.
    void chooseColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void openChooser();

    QColor color_ = Qt::black;
};

} // namespace tw
