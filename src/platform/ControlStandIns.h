#pragma once
// Widgets standing in for the desktop controls the window's panels are built from.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

class QLineEdit;
class QRadioButton;

namespace tw {

// A stepper that keeps its paired text field showing its value.
class Stepper : public QSpinBox {
    Q_OBJECT

  public:
    explicit Stepper(QWidget* parent = nullptr);
    void pairWith(QLineEdit* field);
    QLineEdit* pairedField() const { return field_; }

  private:
    QLineEdit* field_ = nullptr;
};

// A column of radio buttons chosen by row, whose rows are enabled one by one.
class RadioMatrix : public QWidget {
    Q_OBJECT

  public:
    RadioMatrix(const QStringList& titles, QWidget* parent = nullptr);
    int selectedRow() const;
    void selectRow(int row);
    void setRowEnabled(int row, bool enabled);
    QRadioButton* row(int index) const;
    int rowCount() const { return static_cast<int>(rows_.size()); }

  private:
    std::vector<QRadioButton*> rows_;
};

// A button drawn as a link: bold 11-point title, blue, underlined, on light grey, open hand.
class LinkButton : public QPushButton {
    Q_OBJECT

  public:
    explicit LinkButton(const QString& title, QWidget* parent = nullptr);
    void applyLinkStyle();
};

// A picture view placing its picture by one of nine alignment codes: 0 centre, 1 top,
// 2 top left, 3 top right, 4 left, 5 bottom, 6 bottom left, 7 bottom right, 8 right.
class ImageView : public QLabel {
    Q_OBJECT

  public:
    explicit ImageView(QWidget* parent = nullptr);
    void setImageAlignment(int code);
    int imageAlignment() const { return alignmentCode_; }
    void setImage(const QImage& image);
    QImage image() const { return image_; }

  private:
    int alignmentCode_ = 0;
    QImage image_;
};

} // namespace tw
