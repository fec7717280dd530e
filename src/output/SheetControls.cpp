#include "output/SheetControls.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <cmath>

namespace sheetcontrols {

bool on(const QCheckBox* box) {
    return box && box->checkState() == Qt::Checked;
}

int fieldValue(const QLineEdit* field) {
    return field->text().trimmed().toInt();
}

float decimalOf(const QString& text) {
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

float decimalOf(const QLineEdit* field) {
    return decimalOf(field->text());
}

void syncWhole(QObject* sender, QLineEdit* field, QSpinBox* stepper) {
    const QSignalBlocker quiet(stepper);
    if (sender == stepper)
        field->setText(QString::number(stepper->value()));
    else
        stepper->setValue(fieldValue(field));
}

void syncDecimal(QObject* sender, QLineEdit* field, QDoubleSpinBox* stepper, bool twoPlaces) {
    const QSignalBlocker quiet(stepper);
    if (sender == stepper)
        field->setText(twoPlaces ? QString::asprintf("%.2f", stepper->value())
                                 : QString::number(stepper->value()));
    else
        stepper->setValue(decimalOf(field));
}

void setWhole(QLineEdit* field, QSpinBox* stepper, int value) {
    const QSignalBlocker quiet(stepper);
    stepper->setValue(value);
    field->setText(QString::number(value));
}

void setDecimal(QLineEdit* field, QDoubleSpinBox* stepper, double value, bool twoPlaces) {
    const QSignalBlocker quiet(stepper);
    stepper->setValue(value);
    field->setText(twoPlaces ? QString::asprintf("%.2f", value) : QString::number(value, 'g', 6));
}

void enable(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* w : widgets)
        if (w)
            w->setEnabled(enabled);
}

} // namespace sheetcontrols

QIcon Alignment_Button_Icon(int place, bool chosen) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 21, 21));
    const QRectF block(3.5 + (place % 3) * 6, 3.5 + (place / 3) * 6, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(chosen ? QColor(30, 110, 220) : QColor(150, 150, 150));
    p.drawRect(block);
    return QIcon(pixmap);
}

void SnapshotView::setSnapshot(const QImage& image) {
    image_ = image;
    update();
}

void SnapshotView::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize fitted = image_.size().scaled(contentsRect().size(), Qt::KeepAspectRatio);
    const QRect target(contentsRect().center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
    p.drawImage(target, image_);
}
