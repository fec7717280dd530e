/*
 * Gives screen readers a name for input controls that would otherwise have none, by borrowing the
 * text shown beside them. A pass walks the whole widget tree under the root, finds each control's
 * caption through the form layout around it and stores the tidied text as the accessible name. A
 * property on the widget records that the name was borrowed, which lets a later pass replace it
 * but leaves names set elsewhere alone.
 */
#include "mainwindow/AccessibleCaptions.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Marks a name taken from a caption, so that it follows the caption when the unit changes it.
constexpr const char* kFromCaption = "accessibleNameFromCaption";

// "&Header: " loses the mnemonic mark, the outer blanks and then the colon, and becomes "Header".
// The second trim covers a blank before the colon, as in "Width :".
QString cleaned(QString caption) {
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

// The caption of the form row that holds `widget` (directly or inside the row's container).
QString rowCaption(QWidget* widget) {
    // Climbs until an ancestor sits directly in a form layout, so a field inside a row's container
    // finds the row's label.
    for (QWidget* held = widget; held && held->parentWidget(); held = held->parentWidget()) {
        auto* form = qobject_cast<QFormLayout*>(held->parentWidget()->layout());
        if (!form || form->indexOf(held) < 0)
            continue;
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(held)))
            return cleaned(label->text());
        // A row without a label, such as one spanning the form, takes the title of the group box
        // around the form.
        if (auto* box = qobject_cast<QGroupBox*>(held->parentWidget()))
            return cleaned(box->title());
        return QString();
    }
    return QString();
}

// The line edit inside a combo box or spin box is a child widget too; naming it would announce the
// caption twice.
bool isPartOfAnother(const QWidget* widget) {
    const QObject* parent = widget->parent();
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
}

} // namespace

void Name_Controls_By_Captions(QWidget* root) {
    if (!root)
        return;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const bool fromCaption = widget->property(kFromCaption).toBool();
        if ((!widget->accessibleName().isEmpty() && !fromCaption) || isPartOfAnother(widget))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().trimmed().isEmpty())
            continue;
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                             qobject_cast<QPlainTextEdit*>(widget);
        if (!control)
            continue;
        const QString caption = rowCaption(widget);
        if (caption.isEmpty())
            continue;
        widget->setAccessibleName(qobject_cast<QAbstractSpinBox*>(widget) ? caption + QStringLiteral(" stepper")
                                                                          : caption);
        widget->setProperty(kFromCaption, true);
    }
}
