// The main window's setting pages and the long message box as a screen reader walks them: on
// each shown page every control a user works has a name, and no two share one (three boxes all
// called "Use series", or two fields called "Margin", cannot be told apart by ear).
#include "MainWindowFixture.h"
#include "support/AccessibleTree.h"

#include "mainwindow/Long_SMS_Dlg.h"
#include "platform/ModalDialog.h"
#include "mainwindow/SettingControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every page of every shown tab view under `root`, each page walked on its own.
QStringList walkTabPages(QWidget* root) {
    QStringList problems;
    a11y::forEachShownTabPage(root, [&](QTabWidget& tabs, int i) {
        for (const QString& problem : a11y::unnamedOrRepeated(tabs.widget(i)))
            problems << tabs.tabText(i) + QStringLiteral(": ") + problem;
    });
    problems.removeDuplicates();
    return problems;
}

std::string listed(const QStringList& problems) {
    return problems.join(QLatin1Char('\n')).toStdString();
}

// The setting pages of the barcode setting mode, with a linear code and each two-dimensional
// family whose rows differ, and of the design mode.
TEST(AccessibleTree, EverySettingPageNamesEachControlOnce) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.window()->resize(1280, 800);
    c.window()->show();
    QStringList problems;
    c.Barcode_Mode_Select();
    auto* types = w->find<QComboBox>("barcodeTypePopup");
    ASSERT_NE(types, nullptr);
    for (const char* type : {"Code 128", "PDF417", "DataMatrix", "QR Code"}) {
        const int at = types->findText(QLatin1String(type));
        ASSERT_GE(at, 0) << type;
        types->setCurrentIndex(at);
        emit types->activated(at);
        for (const QString& problem : walkTabPages(c.window()))
            problems << QLatin1String(type) + QStringLiteral(" / ") + problem;
    }
    c.Designing_Mode_Select();
    problems << walkTabPages(c.window());
    c.window()->hide();
    problems.removeDuplicates();
    EXPECT_TRUE(problems.isEmpty()) << listed(problems);
}

// The text field inside the Source tab's editable series list is what a screen reader lands
// on when the list is typed into: it carries the list's name.
TEST(AccessibleTree, TheEditableSeriesListsFieldIsNamedAfterTheList) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Designing_Mode_Select();
    QComboBox* series = c.settings().Batch_Series;
    ASSERT_NE(series, nullptr);
    ASSERT_NE(series->lineEdit(), nullptr);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(series->lineEdit());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Series"));
}

TEST(AccessibleTree, BothLongMessageBoxesNameEachControlOnce) {
    Long_SMS_Dlg box;
    box.title_val = QStringLiteral("Question");
    box.msg_val_str = QStringLiteral("Go on?");
    for (QDialog* window : {box.window.data(), box.msg_window_id.data()}) {
        window->show();
        QApplication::processEvents();
        const QStringList problems = a11y::unnamedOrRepeated(window);
        window->hide();
        EXPECT_TRUE(problems.isEmpty()) << window->objectName().toStdString() << "\n" << listed(problems);
    }
}

// What a screen reader's "toggle" does: the box changes state, with no click.
void toggleAsAnAssistiveClient(QAbstractButton* box) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
}

// Ticked by an assistive client, a box acts as a mouse click would: the controls it governs
// follow it both ways, in the barcode setting mode and the advanced QR mode.
TEST(AccessibleTree, BoxesToggledByAScreenReaderActAsClickedOnes) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.window()->resize(1280, 800);
    c.window()->show();
    c.Barcode_Mode_Select();
    auto* types = w->find<QComboBox>("barcodeTypePopup");
    ASSERT_NE(types, nullptr);
    const int qr = types->findText(QStringLiteral("QR Code"));
    ASSERT_GE(qr, 0);
    types->setCurrentIndex(qr);
    emit types->activated(qr);

    const struct {
        const char* what;
        QAbstractButton* box;
        QWidget* governed;
    } cases[] = {
        {"Use a data source", c.settings().data_source_chkbox, c.barcode.data_Sheet_Gp_Bx},
        {"Use a data source", c.settings().data_source_chkbox, c.settings().Custom_Sheet_RD},
        {"Use a logo", c.settings().Use_Logo_chk, c.barcode.Use_Browse_Logo_Btn},
    };
    for (const auto& k : cases) {
        ASSERT_NE(k.box, nullptr) << k.what;
        ASSERT_NE(k.governed, nullptr) << k.what;
        ASSERT_FALSE(k.box->isChecked()) << k.what;
        EXPECT_FALSE(k.governed->isEnabled()) << k.what;
        toggleAsAnAssistiveClient(k.box);
        EXPECT_TRUE(k.box->isChecked()) << k.what;
        EXPECT_TRUE(k.governed->isEnabled()) << k.what << " on";
        toggleAsAnAssistiveClient(k.box);
        EXPECT_FALSE(k.governed->isEnabled()) << k.what << " off again";
    }

    c.Advance_QR_Mode_Select();
    QAbstractButton* logo = c.advQr.ADV_QR_Use_Logo_chk;
    ASSERT_FALSE(logo->isChecked());
    EXPECT_FALSE(c.advQr.ADV_QR_Use_Browse_Logo_Btn->isEnabled());
    toggleAsAnAssistiveClient(logo);
    EXPECT_TRUE(c.advQr.ADV_QR_Use_Browse_Logo_Btn->isEnabled());
    c.window()->hide();
}

} // namespace
