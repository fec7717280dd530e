#include "output/SheetControls.h"

#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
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
        field->setText(twoPlaces ? QString::asprintf("%.2f", stepper->value()) : QString::number(stepper->value()));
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

using namespace sheetcontrols;

namespace {
constexpr int kUnbounded = 999999;
}

bool RangeControls::batchOn() const {
    return on(print_with_batch_chk);
}

void RangeControls::Set_Tot_Value(int value, int max, const QString& set_for) const {
    if (value == 0)
        value = 1;
    if (!batchOn()) {
        max = kUnbounded;
        value = std::min(value, kUnbounded);
    }
    if (set_for == QLatin1String("TOT")) {
        setWhole(Total_Text, Total_Stepper, value);
    }
    Total_Stepper->setMaximum(std::max(1, max));
    if (set_for == QLatin1String("TO")) {
        setWhole(To_Text, To_Stepper, value);
    } else if (set_for == QLatin1String("A")) {
        setWhole(Total_Text, Total_Stepper, value);
        setWhole(To_Text, To_Stepper, value);
        if (!batchOn())
            setWhole(from_Text, from_Stepper, 1);
    }
    To_Stepper->setMaximum(std::max(1, max));
    from_Stepper->setMaximum(std::max(1, max));
    if (!batchOn())
        for (tw::Stepper* s : {Total_Stepper, To_Stepper, from_Stepper})
            s->setMaximum(kUnbounded);
}

void RangeControls::All_print_RD_Clicked() const {
    All_print_rd->setChecked(true);
    enable({tot_label, Total_Stepper, Total_Text}, true);
    enable({from_Stepper, from_Text, from_label, To_Stepper, To_Text, to_label}, false);
}

void RangeControls::Sel_print_RD_Clicked() const {
    Sel_print_rd->setChecked(true);
    enable({tot_label, Total_Stepper, Total_Text}, false);
    enable({from_Stepper, from_Text, from_label, To_Stepper, To_Text, to_label}, true);
}

void RangeControls::Set_Enable_Diable_Range_Box() const {
    // The range box holds the batch box itself: only the range rows follow it.
    const bool batch = batchOn();
    enable({All_print_rd, Sel_print_rd}, batch);
    if (batch) {
        if (All_print_rd->isChecked())
            All_print_RD_Clicked();
        else
            Sel_print_RD_Clicked();
    } else {
        All_print_RD_Clicked();
        enable({tot_label, Total_Stepper, Total_Text}, true);
    }
}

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
