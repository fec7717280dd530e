// Accessible names of the record list and the side panel's data-source section: each control is
// named by its caption, so screen readers (and tests driving the window through them) find it.
#include "mainwindow/DataSourceSectionNames.h"

#include "platform/AccessibleNames.h"

#include <QGroupBox>
#include <QMainWindow>

void nameDataSourceSection(QMainWindow& window) {
    tw::nameControlsByTheirCaptions(window.findChild<QWidget*>(QStringLiteral("Data_source_box_DES")));
    // The record list is captioned by its box.
    if (auto* box = window.findChild<QGroupBox*>(QStringLiteral("Fill_List_box"))) {
        box->setAccessibleName(box->title());
        if (auto* list = box->findChild<QWidget*>(QStringLiteral("Fill_List_RHS")))
            list->setAccessibleName(box->title());
    }
}
