/*
 * Builds four small controls on top of Qt widgets: a spin box that writes its value into a text
 * field, a column of radio buttons addressed by row number, a link-like button and a label showing
 * an aligned picture. They share no state. Row numbers and alignment codes out of range are
 * tolerated, not treated as errors.
 */
#include "platform/ControlStandIns.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tw {

Stepper::Stepper(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 100000);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Values flow one way, from stepper to field; text typed into the field does not come back
    // through here. The comparison spares the field a rewrite when it already shows the number.
    connect(this, &QSpinBox::valueChanged, this, [this](int value) {
        if (field_ && field_->text() != QString::number(value))
            field_->setText(QString::number(value));
    });
}

void Stepper::pairWith(QLineEdit* field) {
    field_ = field;
    // Fills the field at once, since the signal comes only with the next change of value. Passing
    // null ends the pairing.
    if (field_)
        field_->setText(QString::number(value()));
}

RadioMatrix::RadioMatrix(const QStringList& titles, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const QString& title : titles) {
        // Radio buttons with the same parent exclude one another, so checking one row clears the
        // others without further code.
        auto* button = new QRadioButton(title, this);
        layout->addWidget(button);
        rows_.push_back(button);
    }
    if (!rows_.empty())
        rows_.front()->setChecked(true);
}

int RadioMatrix::selectedRow() const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]->isChecked())
            return static_cast<int>(i);
    // Reached when no row is checked, as with an empty list of titles.
    return -1;
}

void RadioMatrix::selectRow(int row) {
    if (QRadioButton* button = this->row(row))
        button->setChecked(true);
}

void RadioMatrix::setRowEnabled(int row, bool enabled) {
    if (QRadioButton* button = this->row(row))
        button->setEnabled(enabled);
}

QRadioButton* RadioMatrix::row(int index) const {
    // Returns null for a row out of range, which makes selecting or enabling such a row do
    // nothing.
    return index >= 0 && index < rowCount() ? rows_[static_cast<size_t>(index)] : nullptr;
}

LinkButton::LinkButton(const QString& title, QWidget* parent) : QPushButton(title, parent) {
    setFlat(true);
}

// Separate from the constructor, which only makes the button flat: the link look appears once this
// is called.
void LinkButton::applyLinkStyle() {
    QFont f = font();
    f.setBold(true);
    f.setPointSize(11);
    f.setUnderline(true);
    setFont(f);
    setStyleSheet(QStringLiteral("color: blue; background-color: rgb(219, 219, 219); border: none;"));
    setCursor(Qt::OpenHandCursor);
}

namespace {
Qt::Alignment alignmentOfCode(int code) {
    switch (code) {
    case 1: return Qt::AlignTop | Qt::AlignHCenter;
    case 2: return Qt::AlignTop | Qt::AlignLeft;
    case 3: return Qt::AlignTop | Qt::AlignRight;
    case 4: return Qt::AlignVCenter | Qt::AlignLeft;
    case 5: return Qt::AlignBottom | Qt::AlignHCenter;
    case 6: return Qt::AlignBottom | Qt::AlignLeft;
    case 7: return Qt::AlignBottom | Qt::AlignRight;
    case 8: return Qt::AlignVCenter | Qt::AlignRight;
    default: return Qt::AlignCenter;
    }
}
} // namespace

ImageView::ImageView(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void ImageView::setImageAlignment(int code) {
    // A code outside 0 to 8 is stored as 0, so the getter reports the centring actually used.
    alignmentCode_ = (code >= 0 && code <= 8) ? code : 0;
    setAlignment(alignmentOfCode(alignmentCode_));
}

void ImageView::setImage(const QImage& image) {
    // The image is kept beside the pixmap so that it can be handed back without converting from
    // the pixmap.
    image_ = image;
    setPixmap(QPixmap::fromImage(image));
}

} // namespace tw
