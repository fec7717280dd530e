/*
 * Brings the design mode's property tabs into the state a picture needs, by driving the same combo
 * boxes and tabs a user would. The scenarios share showLabelTab, which enters the design mode
 * before it looks for a tab. The series scenario also points the global data folder at a scratch
 * folder, and does so before the window is asked for a series.
 */
#include "RoutingScenarios.h"

#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTText.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>

namespace {

// An unknown tab name leaves the design mode on the tab it was showing.
void showLabelTab(SKTWindowController& c, const char* tabName) {
    c.Designing_Mode_Select();
    if (QWidget* tab = c.window()->findChild<QWidget*>(QLatin1String(tabName)))
        c.design.sett_tab->setCurrentWidget(tab);
}

} // namespace

void stockMakerScenario(SKTWindowController& c, const char* vendor, const char* tab) {
    showLabelTab(c, tab);
    QComboBox* maker = c.label.Label_ComboBox;
    // Pick another first, so choosing the one asked for is a change.
    maker->setCurrentIndex(maker->count() > 1 && maker->currentText() != QLatin1String(vendor) ? -1 : 0);
    // findText gives -1 for a maker that is not in the list, which leaves the box without a
    // choice.
    maker->setCurrentIndex(maker->findText(QLatin1String(vendor)));
}

void labelTabScenario(SKTWindowController& c, const char* tab) {
    showLabelTab(c, tab);
}

void seriesSourceScenario(SKTWindowController& c) {
    // The folder has a fixed name and survives the run; opening the files with WriteOnly empties
    // them, so a repeated run starts from the same two series.
    Data_Folder_Path = QDir::temp().filePath(QStringLiteral("tagwright-series-scenario"));
    QDir().mkpath(Data_Folder_Path);
    for (const char* name : {"Batch 2024", "Shelf codes"}) {
        QFile file(Data_Folder_Path + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".txt"));
        if (file.open(QIODevice::WriteOnly))
            file.write("1001\n1002\n");
    }
    showLabelTab(c, "datasource_tab");
    auto text = std::make_shared<SKTText>();
    // The list name is the series file's name without ".txt".
    text->Set_Batch_List_Name(QStringLiteral("Shelf codes"));
    c.graphicView()->insertGraphics({text}, {0});
    c.graphicView()->changeSelectionIndexes({0});
    // The object panels are not built yet, so the data source tab is put up by hand.
    const TabItem& sourceTab = c.kept.labelTabs[11];
    // A page can be made current only once the tab widget holds it, and the check avoids adding it
    // twice.
    if (c.design.sett_tab->indexOf(sourceTab.page) < 0)
        c.design.sett_tab->addTab(sourceTab.page, sourceTab.label);
    c.design.sett_tab->setCurrentWidget(sourceTab.page);
    c.window()->findChild<QComboBox*>(QStringLiteral("Data_source_type"))->setCurrentIndex(1);
}
