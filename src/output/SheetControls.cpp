/*
 * Keeps number fields and their arrows in step, draws the alignment buttons' pictures and paints
 * the preview's snapshot. In a decimal pair a step of the arrows rewrites the field, while typed
 * text goes through Take_Typed_Number and reaches the arrows only when accepted. The functions
 * that set decimal arrows block their signals meanwhile, so a change does not echo back to its
 * handler. Fields without arrows carry their last accepted text in a dynamic property that
 * keepNumber and showNumber share.
 */
#include "output/SheetControls.h"

#include "canvas/TypedNumber.h"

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

float decimalOf(const QString& text) {
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    // Qt parses "inf" and "nan" as numbers with ok set, so the finite check turns those into 0
    // too.
    return ok && std::isfinite(value) ? value : 0.0f;
}

float decimalOf(const QLineEdit* field) {
    return decimalOf(field->text());
}

bool syncWhole(QObject* sender, QLineEdit* field, QSpinBox* stepper) {
    return Keep_Whole_Pair(sender, stepper, field);
}

bool syncDecimal(QObject* sender, QLineEdit* field, QDoubleSpinBox* stepper, bool twoPlaces) {
    const QSignalBlocker quiet(stepper);
    const auto shown = [&] {
        return twoPlaces ? QString::asprintf("%.2f", stepper->value()) : QString::number(stepper->value());
    };
    if (sender == stepper) {
        field->setText(shown());
        return true;
    }
    // A refused text gives way to the length as the window shows lengths it sets: two decimals.
    const std::optional<double> typed =
        Take_Typed_Number(field, Stepper_Range(stepper, sheetLengthRange().unit), false,
                          QString::asprintf("%.2f", stepper->value()));
    if (!typed)
        return false;
    // A typed 12.346 goes into a two-decimal stepper as 12.35, and the comparison that follows
    // then puts 12.35 into the field.
    stepper->setValue(*typed);
    // The stepper keeps its own decimals: the field shows what it holds.
    if (stepper->value() != *typed)
        field->setText(shown());
    return true;
}

namespace {
const char* const kUsedNumber = "usedNumber";
} // namespace

LayoutRange sheetLengthRange() {
    return {0, 9999, QStringLiteral("mm")};
}

void keepNumber(QLineEdit* field, const LayoutRange& range, bool whole, bool emptyAllowed) {
    // Text already in the field at set-up counts as the number in use, so a first refused edit
    // returns to it.
    if (!field->text().isEmpty())
        field->setProperty(kUsedNumber, field->text());
    const auto take = [field, range, whole, emptyAllowed] {
        if (emptyAllowed && field->text().trimmed().isEmpty())
            return true;
        const QVariant used = field->property(kUsedNumber);
        const QString shown = used.isValid() ? used.toString()
                              : emptyAllowed ? QString()
                                             : QStringLiteral("0");
        const std::optional<double> typed = Take_Typed_Number(field, range, whole, shown);
        if (!typed)
            return false;
        // A whole number is kept as its digits: "587.0" and "+587" are the port 587.
        if (whole)
            field->setText(QString::number(qint64(*typed)));
        // Stored after the rewrite to digits, so that inUse compares with the text the field
        // really shows.
        field->setProperty(kUsedNumber, field->text());
        return true;
    };
    // A field never given a number and never typed into is empty, and nothing of the user's.
    const auto inUse = [field, emptyAllowed] {
        return field->text() == field->property(kUsedNumber).toString() ||
               (emptyAllowed && field->text().trimmed().isEmpty());
    };
    Take_When_Edit_Ends(field, take, inUse);
}

void showNumber(QLineEdit* field, const QString& text) {
    // The property goes first, so whatever reacts to the text change already finds the new number
    // in use.
    field->setProperty(kUsedNumber, text);
    field->setText(text);
}

void setWhole(QLineEdit* field, QSpinBox* stepper, int value) {
    const QSignalBlocker quiet(stepper);
    stepper->setValue(value);
    field->setText(QString::number(value));
}

void setDecimal(QLineEdit* field, QDoubleSpinBox* stepper, double value, bool twoPlaces) {
    const QSignalBlocker quiet(stepper);
    stepper->setValue(value);
    // Without twoPlaces trailing zeros are dropped: 12.5 shows as "12.5", not "12.50".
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
    // Places run row by row: place 5 is column 2 of row 1, so its block starts at 15.5, 9.5. Steps
    // of 6 leave a gap of 1 between the 5-wide blocks.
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
    // The whole image fits with its proportions kept: 600 x 800 in a 300 x 300 view is drawn at
    // 225 x 300, centred.
    const QSize fitted = image_.size().scaled(contentsRect().size(), Qt::KeepAspectRatio);
    const QRect target(contentsRect().center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
    p.drawImage(target, image_);
}
