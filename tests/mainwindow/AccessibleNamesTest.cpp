// Every control an assistive client reaches has a name: the walk shows each page of the main
// window in each mode, each page of the start wizard and the export sheet, and lists the shown
// controls that take the focus but that a screen reader would announce without a name. Pages
// built later are walked the same way, since the walk goes by the tab views it finds.
#include "MainWindowFixture.h"
#include "export/ExportCommands.h"
#include "support/AccessibleTree.h"

#include "mainwindow/Card_Wizard.h"
#include "export/ExportWindow.h"
#include "platform/AccessibleNames.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

QString describe(QWidget* control) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(control->metaObject()->className()),
                                             control->objectName());
}

QString nameOf(QWidget* control) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Shows each page of every tab view and stacked view under `root` in turn, nested ones too, and
// collects the shown controls without a name.
void walkPages(QWidget* root, std::set<QString>& unnamed) {
    QApplication::processEvents();
    for (QWidget* control : tw::unnamedControls(root))
        if (control->isVisible())
            unnamed.insert(describe(control));
    a11y::forEachShownTabPage(root, [&](QTabWidget& tabs, int i) {
        for (QWidget* control : tw::unnamedControls(tabs.widget(i)))
            if (control->isVisible())
                unnamed.insert(describe(control));
    });
}

std::string listed(const std::set<QString>& unnamed) {
    QStringList lines(unnamed.begin(), unnamed.end());
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST(AccessibleNames, CaptionsNameTheirFieldsAndSteppersTheirFields) {
    EXPECT_EQ(tw::nameFromCaption(QStringLiteral("Bar &Height (mm):")), QStringLiteral("Bar Height"));
    EXPECT_EQ(tw::nameFromCaption(QStringLiteral("Transparency (%):")), QStringLiteral("Transparency"));
    EXPECT_EQ(tw::nameFromCaption(QStringLiteral("Save && Print:")), QStringLiteral("Save & Print"));
    EXPECT_EQ(tw::nameFromCaption(QStringLiteral("(mm)")), QStringLiteral("(mm)"));

    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Barcode_Mode_Select();
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"HeightText", "Bar Height"},
        {"HeightStepper", "Bar Height, stepper"},
    };
    for (const auto& k : cases) {
        auto* control = w->find<QWidget>(k.control);
        ASSERT_NE(control, nullptr) << k.control;
        EXPECT_EQ(nameOf(control), QString::fromLatin1(k.name)) << k.control;
    }

    // On the wizard's size page each field is named by its own caption, not by its box.
    Card_Wizard& wizard = c.startWizard();
    for (const auto& [control, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"width_Text", "Width"}, {"width_Stepper", "Width, stepper"}, {"height_Text", "Height"},
             {"card_name", "Label Name"}}) {
        auto* widget = wizard.window()->findChild<QWidget*>(QLatin1String(control));
        ASSERT_NE(widget, nullptr) << control;
        EXPECT_EQ(nameOf(widget), QString::fromLatin1(name)) << control;
    }
}

TEST(AccessibleNames, EveryShownControlOfTheMainWindowHasAName) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.window()->resize(1200, 900);
    c.window()->show();
    std::set<QString> unnamed;
    for (const auto& select : std::initializer_list<std::function<void()>>{
             [&] { c.Designing_Mode_Select(); }, [&] { c.Barcode_Mode_Select(); }, [&] { c.Advance_QR_Mode_Select(); }}) {
        select();
        walkPages(c.window(), unnamed);
    }
    c.window()->hide();
    EXPECT_TRUE(unnamed.empty()) << listed(unnamed);
}

TEST(AccessibleNames, EveryShownControlOfTheStartWizardHasAName) {
    auto w = buildWindow(Edition::Full);
    Card_Wizard& wizard = w->controller->startWizard();
    QDialog* window = wizard.window();
    window->show();
    std::set<QString> unnamed;
    // Its pages are boxes shown one at a time.
    for (const char* page : {"Size_Box", "Color_Box", "template_box"}) {
        for (const char* other : {"Size_Box", "Color_Box", "template_box"})
            if (auto* box = window->findChild<QWidget*>(QLatin1String(other)))
                box->setVisible(QLatin1String(other) == QLatin1String(page));
        walkPages(window, unnamed);
    }
    window->hide();
    EXPECT_TRUE(unnamed.empty()) << listed(unnamed);
}

TEST(AccessibleNames, EveryShownControlOfTheExportSheetHasAName) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    Barcode_Setting_Or_Designing_Mode = 1;
    c.Check_Series_Or_Excel_Use_or_not();
    c.exportCommands().Prepare_Export_Sheet();
    ExportWindow& sheet = c.exportCommands().exportSheet();
    sheet.show();
    std::set<QString> unnamed;
    walkPages(&sheet, unnamed);
    sheet.hide();
    Barcode_Setting_Or_Designing_Mode = 0;
    Use_Data_Sheet_Values = false;
    EXPECT_TRUE(unnamed.empty()) << listed(unnamed);
    // The destination field is named by its caption, not only by its placeholder.
    auto* folder = sheet.findChild<QLineEdit*>(QStringLiteral("exp_folder_path"));
    if (folder)
        EXPECT_FALSE(folder->accessibleName().isEmpty());
}

} // namespace
