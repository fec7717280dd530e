// How the window's forms lay out their rows: captions go with their fields, and a page's rows
// and boxes keep their natural height at the window's usual size.
#include "MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

bool explicitlyHidden(const QWidget* w) {
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
}

// The caption of the form row that holds `field` (directly or inside the row's holder).
QWidget* captionOf(QWidget* field) {
    for (QWidget* w = field; w && w->parentWidget(); w = w->parentWidget())
        if (auto* form = qobject_cast<QFormLayout*>(w->parentWidget()->layout()))
            if (QWidget* caption = form->labelForField(w))
                return caption;
    return nullptr;
}

void showAtDesktopSize(SKTWindowController& c) {
    c.window()->resize(1440, 900);
    QCoreApplication::processEvents();
}

TEST(WindowLayout, CaptionsShowOnlyWithTheirFields) {
    auto w = buildWindow(Edition::Full);
    // The series each part's value combo holds is state, never shown, and has no caption.
    for (const char* hidden : {"val_list_name_txt", "hdr_list_name_txt", "ftr_list_name_txt"}) {
        SCOPED_TRACE(hidden);
        auto* field = w->find<QWidget>(hidden);
        ASSERT_TRUE(field && explicitlyHidden(field));
        EXPECT_EQ(captionOf(field), nullptr);
    }

    // A row whose field and stepper come and go: its caption follows them both ways.
    auto* dpi = w->find<QComboBox>("DPI_ComboBox");
    QWidget* custom = captionOf(w->find<QWidget>("dpi_Text"));
    ASSERT_TRUE(dpi && custom);
    auto pick = [&](int index) {
        dpi->setCurrentIndex(index);
        w->controller->comboBoxSelectionDidChange(dpi);
    };
    const int customIndex = dpi->findText(QStringLiteral("Custom"));
    pick(customIndex);
    EXPECT_FALSE(explicitlyHidden(custom));
    pick(0);
    EXPECT_TRUE(explicitlyHidden(custom));
    pick(customIndex);
    EXPECT_FALSE(explicitlyHidden(custom));
}

TEST(WindowLayout, PageRowsAndBoxesKeepTheirNaturalHeight) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    showAtDesktopSize(c);
    // The barcode setting page opens first: its margin box is as tall as its rows.
    auto* margins = w->find<QGroupBox>("margin_box");
    ASSERT_NE(margins, nullptr);
    EXPECT_LE(margins->height(), margins->sizeHint().height() + 2);

    // The label's background tab: each row sits right under the one before.
    c.Designing_Mode_Select();
    c.design.sett_tab->setCurrentWidget(w->find<QWidget>("card_bkgd_tab"));
    QCoreApplication::processEvents();
    auto* layout = w->find<QWidget>("Card_image_layout");
    auto* picture = w->find<QWidget>("Card_Image_path");
    ASSERT_TRUE(layout && picture);
    EXPECT_LT(picture->geometry().top() - layout->geometry().bottom(), 16);

    // The data source tab's picture box, put up as an object's panel does.
    const TabItem& source = c.kept.labelTabs[11];
    if (c.design.sett_tab->indexOf(source.page) < 0)
        c.design.sett_tab->addTab(source.page, source.label);
    c.design.sett_tab->setCurrentWidget(source.page);
    QCoreApplication::processEvents();
    // Five property tabs show side by side, none behind scroll arrows.
    EXPECT_LE(c.design.sett_tab->tabBar()->sizeHint().width(), c.design.sett_tab->width());
    auto* pictureBox = w->find<QGroupBox>("manual_brws_box");
    ASSERT_NE(pictureBox, nullptr);
    EXPECT_LE(pictureBox->height(), pictureBox->sizeHint().height() + 2);
}

// The QR edition puts a picture on its barcode tool; the tool column stays even.
TEST(WindowLayout, ToolWithAPictureKeepsItsNeighboursHeight) {
    auto w = buildWindow(Edition::QrOnly);
    auto* barcode = w->find<QPushButton>("Barcode_Tool_btn");
    auto* picture = w->find<QPushButton>("Image_Tool_btn");
    ASSERT_TRUE(barcode && picture);
    ASSERT_FALSE(barcode->icon().isNull());
    EXPECT_EQ(barcode->sizeHint().height(), picture->sizeHint().height());
}

// The settings columns scroll: however tall a tab's rows, the window still fits a laptop's
// screen, where a column pushing the window taller cut its own bottom rows off.
TEST(WindowLayout, TallSettingsColumnsScrollWithinASmallScreen) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    for (int tab = 0; tab < c.barcode.sett_tab_barcode->count(); ++tab) {
        c.barcode.sett_tab_barcode->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        EXPECT_LE(c.window()->minimumSizeHint().height(), 700) << tab;
    }
    c.window()->resize(1280, 700);
    QCoreApplication::processEvents();
    EXPECT_LE(c.window()->height(), 700);
}

} // namespace

// The font panel a font button opens is a tool window with no Close button on every desktop:
// Escape closes it, from the control that has the keyboard.
TEST(WindowLayout, TheFontPanelAFontButtonOpensClosesOnEscape) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.barcode.val_font_btn->click();
    QWidget* panel = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("FontPanel"))
            panel = top;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->windowTitle().contains(QStringLiteral("Escape")));
    auto* families = panel->findChild<QWidget*>(QStringLiteral("FontPanelFamilies"));
    ASSERT_NE(families, nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(families, &escape);
    EXPECT_FALSE(panel->isVisible());
}
