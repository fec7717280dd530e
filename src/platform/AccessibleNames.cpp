#include "platform/AccessibleNames.h"


#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

namespace tw {

namespace {

// How far up a caption is looked for: a field, its row, the row's form.
constexpr int kMaxCaptionLevels = 4;
// Marks a name taken from a caption, so that it follows the caption when it changes.
constexpr const char* kFromCaption = "accessibleNameFromCaption";

// The layout that holds `item` (a widget or a layout) directly, searched from `layout` down.
QLayout* holderOf(QLayout* layout, QObject* item, int* index) {
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* entry = layout->itemAt(i);
        if (!entry)
            continue;
        if (entry->widget() == item || entry->layout() == item) {
            *index = i;
            return layout;
        }
        if (QLayout* inner = entry->layout())
            if (QLayout* found = holderOf(inner, item, index))
                return found;
    }
    return nullptr;
}

QLayout* holderOfWidget(QWidget* widget, int* index) {
    QWidget* parent = widget->parentWidget();
    return parent ? holderOf(parent->layout(), widget, index) : nullptr;
}

// The layout that holds `layout` as one of its items; none for a widget's top layout.
QLayout* holderOfLayout(QLayout* layout, int* index) {
    QLayout* outer = qobject_cast<QLayout*>(layout->parent());
    return outer ? holderOf(outer, layout, index) : nullptr;
}

bool isStepper(const QWidget* widget) {
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

bool takesFocus(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus;
}

// What an item before the control on its row says: a caption, a control (which ends the
// search), or nothing to go by.
struct Neighbour {
    QString caption;
    QWidget* control = nullptr;
};

Neighbour neighbourOf(QLayoutItem* item) {
    Neighbour n;
    QWidget* widget = item ? item->widget() : nullptr;
    if (!widget)
        return n;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        n.caption = label->text();
        return n;
    }
    if (takesFocus(widget))
        n.control = widget;
    return n;
}

// The caption for the item at `index` of `layout`, looking only at the items before it on its
// row; `stoppedAt` receives the control that ends the search, if any.
QString captionBefore(QLayout* layout, int index, QWidget** stoppedAt) {
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        if (row < 0 || role != QFormLayout::FieldRole)
            return {};
        return neighbourOf(form->itemAt(row, QFormLayout::LabelRole)).caption;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0; --c) {
            const Neighbour n = neighbourOf(grid->itemAtPosition(row, c));
            if (!n.caption.isEmpty())
                return n.caption;
            if (n.control) {
                *stoppedAt = n.control;
                return {};
            }
        }
        return {};
    }
    if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        if (box->direction() != QBoxLayout::LeftToRight && box->direction() != QBoxLayout::RightToLeft)
            return {};
        for (int i = index - 1; i >= 0; --i) {
            const Neighbour n = neighbourOf(box->itemAt(i));
            if (!n.caption.isEmpty())
                return n.caption;
            if (n.control) {
                *stoppedAt = n.control;
                return {};
            }
        }
    }
    return {};
}

QString nameOf(QWidget* widget) {
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The caption a control sits beside, from its own row outwards; empty when it has none.
QString captionFor(QWidget* control) {
    int index = -1;
    QLayout* layout = holderOfWidget(control, &index);
    QWidget* container = control;
    for (int level = 0; level < kMaxCaptionLevels; ++level) {
        while (layout) {
            QWidget* stoppedAt = nullptr;
            const QString caption = captionBefore(layout, index, &stoppedAt);
            if (!caption.isEmpty())
                return nameFromCaption(caption);
            if (stoppedAt) {
                // A stepper beside its field takes the field's name.
                if (isStepper(control) && !isStepper(stoppedAt)) {
                    const QString field = nameOf(stoppedAt).isEmpty() ? captionFor(stoppedAt) : nameOf(stoppedAt);
                    return field.isEmpty() ? QString() : field + QStringLiteral(", stepper");
                }
                return {};
            }
            layout = holderOfLayout(layout, &index);
        }
        // The row is a widget of its own (a fixed-height row of a form): look beside it.
        container = container->parentWidget();
        if (!container || container->isWindow())
            return {};
        layout = holderOfWidget(container, &index);
    }
    return {};
}

// Parts that Qt's compound controls make for themselves (the line edit of a spin box or an
// editable list, the viewport of a table): they are named through their owner.
bool isPartOfACompoundControl(const QWidget* widget, const QWidget* root) {
    for (const QWidget* up = widget->parentWidget(); up && up != root->parentWidget(); up = up->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractItemView*>(up))
            return true;
    return false;
}

// Controls whose own text does not name them: fields, lists, steppers, text views, and buttons
// that show no text (colour wells).
bool needsACaption(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty();
    return !qobject_cast<const QLabel*>(widget);
}

} // namespace

QString nameFromCaption(const QString& caption) {
    QString name = caption;
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    static const QRegularExpression unit(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QString withoutUnit = QString(name).remove(unit).trimmed();
    return withoutUnit.isEmpty() ? name.trimmed() : withoutUnit;
}

void nameControlsByTheirCaptions(QWidget* root) {
    if (!root)
        return;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const bool fromCaption = widget->property(kFromCaption).toBool();
        if (!takesFocus(widget) || (!widget->accessibleName().isEmpty() && !fromCaption) || !needsACaption(widget) ||
            isPartOfACompoundControl(widget, root))
            continue;
        QString caption = captionFor(widget);
        // A field without a caption says what it holds by its placeholder text alone.
        if (caption.isEmpty())
            caption = widget->property("placeholderText").toString().trimmed();
        if (!caption.isEmpty()) {
            widget->setAccessibleName(caption);
            widget->setProperty(kFromCaption, true);
        }
    }
    // The field inside an editable list is a control of its own to an assistive client, which
    // Qt leaves unnamed: it takes the list's name.
    for (auto* list : root->findChildren<QComboBox*>()) {
        QLineEdit* field = list->lineEdit();
        if (!field || (!field->accessibleName().isEmpty() && !field->property(kFromCaption).toBool()))
            continue;
        const QString name = nameOf(list);
        if (!name.isEmpty()) {
            field->setAccessibleName(name);
            field->setProperty(kFromCaption, true);
        }
    }
}

QList<QWidget*> unnamedControls(QWidget* root) {
    QList<QWidget*> unnamed;
    if (!root)
        return unnamed;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!takesFocus(widget) || isPartOfACompoundControl(widget, root))
            continue;
        if (nameOf(widget).trimmed().isEmpty())
            unnamed.append(widget);
    }
    return unnamed;
}

} // namespace tw
