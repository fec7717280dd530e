// Accessible names of the record list and the side panel's data-source section: each control is
// named by its caption, so screen readers (and tests driving the window through them) find it.
#include "mainwindow/DataSourceSectionNames.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

namespace {

QString captionName(const QString& caption) {
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.remove(QStringLiteral("…")).trimmed();
}

void nameFormFields(QWidget* section) {
    if (!section)
        return;
    for (QFormLayout* form : section->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            const QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
            const QLayoutItem* fieldItem = form->itemAt(row, QFormLayout::FieldRole);
            const auto* label = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
            QWidget* field = fieldItem ? fieldItem->widget() : nullptr;
            if (label && field && field->accessibleName().isEmpty())
                field->setAccessibleName(captionName(label->text()));
        }
    }
    for (QAbstractButton* button : section->findChildren<QAbstractButton*>())
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(captionName(button->text()));
}

} // namespace

void nameDataSourceSection(QMainWindow& window) {
    nameFormFields(window.findChild<QWidget*>(QStringLiteral("Data_source_box_DES")));
    if (auto* box = window.findChild<QGroupBox*>(QStringLiteral("Fill_List_box"))) {
        box->setAccessibleName(box->title());
        if (auto* list = box->findChild<QWidget*>(QStringLiteral("Fill_List_RHS")))
            list->setAccessibleName(box->title());
    }
}
