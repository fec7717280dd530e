// The three modes of the window: entering one, the tab handlers that apply it (previews,
// record recount, toolbar and menus), the label tabs' memory and the ended-edit routing.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/OutputHosts.h"
#include "mainwindow/formats/DesignWindowTitle.h"

#include "model/Globals.h"
#include "model/Log.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace {
// Selects `index`, then `page`; answers whether the tab view's selection moved.
bool selectTab(QTabWidget* tabs, int index, QWidget* page) {
    QWidget* before = tabs->currentWidget();
    if (index < tabs->count())
        tabs->setCurrentIndex(index);
    if (tabs->indexOf(page) >= 0)
        tabs->setCurrentWidget(page);
    return tabs->currentWidget() != before;
}
} // namespace

// A mode operation whose tab is already the chosen one still applies the mode: the tab view
// announces no change then, so the handler runs here. A mode whose tab the edition lacks is
// not entered (the standard edition has no advanced QR mode).
void SKTWindowController::Barcode_Mode_Select() {
    if (ONLY_QR_MODE) {
        Advance_QR_Mode_Select();
        return;
    }
    Barcode_Setting_Or_Designing_Mode = 0;
    if (!selectTab(modes.Barcode_mode_tab, 0, kept.Barcode_setting_tab.page))
        modeTabChanged(modes.Barcode_mode_tab->currentWidget());
    Set_Log_Name_In_Title();
}

void SKTWindowController::Designing_Mode_Select() {
    Barcode_Setting_Or_Designing_Mode = 1;
    if (!selectTab(modes.Barcode_mode_tab, 1, kept.Barcode_Design_tab.page))
        modeTabChanged(modes.Barcode_mode_tab->currentWidget());
    Check_Series_Or_Excel_Use_or_not();
    Set_Log_Name_In_Title();
}

void SKTWindowController::Advance_QR_Mode_Select() {
    if (modes.Barcode_mode_tab->indexOf(kept.Barcode_ADV_QR_tab.page) < 0)
        return;
    Barcode_Setting_Or_Designing_Mode = 2;
    if (!selectTab(modes.Barcode_mode_tab, ONLY_QR_MODE ? 0 : 2, kept.Barcode_ADV_QR_tab.page))
        modeTabChanged(modes.Barcode_mode_tab->currentWidget());
}

void SKTWindowController::modeTabChanged(QWidget* page) {
    if (!page)
        return;
    if (barcode.barcodeTypePopup->currentText() != QLatin1String("DataMatrix"))
        Type_draw_2d_flag = 1;
    if (page == kept.Barcode_setting_tab.page) {
        form_is_loading = true;
        Barcode_Setting_Or_Designing_Mode = 0;
        Set_Log_Name_In_Title();
        barcodeSetting().goButtonActionPerformed();
        form_is_loading = false;
    } else if (page == kept.Barcode_Design_tab.page) {
        Barcode_Setting_Or_Designing_Mode = 1;
        Set_Log_Name_In_Title();
        refresh_loading_template_in_qr_mode();
    } else if (page == kept.Barcode_ADV_QR_tab.page) {
        form_is_loading = true;
        Barcode_Setting_Or_Designing_Mode = 2;
        Set_Log_Name_In_Title();
        advancedQr().Show_Hide_QR_Type_Panel();
        advancedQr().Assign_QR_Value_Text_Acc_Type();
        form_is_loading = false;
        advancedQr().DRAW_ADV_QR_With_All_Init();
    }
    Check_Series_Or_Excel_Use_or_not();
    applyModeMenus();
    Type_draw_2d_flag = 0;
}

void SKTWindowController::applyModeMenus() {
    if (Barcode_Setting_Or_Designing_Mode.load() != 2) {
        Refresh_Fill_Toolbar_Item();
    } else {
        // The advanced QR mode leaves out the file buttons, and the series buttons where the
        // edition has them.
        QList<QAction*> shown = toolbar_all;
        shown.erase(shown.begin(), shown.begin() + std::min<qsizetype>(4, shown.size()));
        if (!ONLY_QR_MODE && shown.size() > 4)
            shown.erase(shown.begin() + 4, shown.begin() + std::min<qsizetype>(8, shown.size()));
        showToolbarItems(shown);
    }
    QList<QAction*> fileAndEdit = {toolbar.FILE_MAIN_menu_item, toolbar.EDIT_MAIN_menu_item, toolbar.New_menu_item,
                                   toolbar.Open_menu_item,      toolbar.Save_menu_item,      toolbar.Save_As_menu_item,
                                   toolbar.undo_menu,           toolbar.redo_menu,           toolbar.Cut_menu_item,
                                   toolbar.Copy_menu_item,      toolbar.Paste_menu_item,     toolbar.Delete_menu_item,
                                   toolbar.grid_options_menu_item};
    const QList<QAction*> series = {toolbar.manage_series_menu_item, toolbar.import_wizard_menu_item,
                                    toolbar.create_series_menu_item, toolbar.Backup_menu_item};
    if (Barcode_Setting_Or_Designing_Mode.load() != 2) {
        for (QAction* item : fileAndEdit)
            item->setVisible(true);
        if (!ONLY_QR_MODE) {
            toolbar.new_toolbar_item->setEnabled(true);
            for (QAction* item : series)
                item->setVisible(true);
            // The standard edition offers no backup: a switch shows only what the edition has.
            if (ONLY_STD_MODE)
                toolbar.Backup_menu_item->setVisible(false);
        }
    } else {
        toolbar.new_toolbar_item->setEnabled(false);
        validateToolbarItem(toolbar.new_toolbar_item);
        for (QAction* item : fileAndEdit + series)
            item->setVisible(false);
    }
    // A menu whose every item is hidden leaves no empty title in the menu bar.
    if (auto* menu = qobject_cast<QMenu*>(toolbar.manage_series_menu_item->parent())) {
        bool any = false;
        for (QAction* item : menu->actions())
            any = any || item->isVisible();
        menu->menuAction()->setVisible(any);
    }
    validateVisibleItems();
}

void SKTWindowController::Refresh_Fill_Toolbar_Item() {
    showToolbarItems(toolbar_all);
}

void SKTWindowController::showToolbarItems(const QList<QAction*>& shown) {
    try {
        QToolBar* bar = toolbar.Main_Toolbar;
        // Every open of a design and every switch of mode comes here: the bar's buttons are made
        // again only when the items change, not each time (a button taken off is deleted later,
        // and made anew when its item comes back).
        if (bar->actions() == shown)
            return;
        while (!bar->actions().isEmpty())
            bar->removeAction(bar->actions().at(0));
        for (QAction* item : shown)
            bar->addAction(item);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void SKTWindowController::settTabChanged(QWidget* page) {
    if (Not_Draw_Only_Prop_Change || design.sett_tab->count() != 4 || !page)
        return;
    Last_Card_Sel_Tab = page;
    if (page == kept.labelTabs[2].page) // card_size_tab
        SetFocus(label.Product_num_ComboBox);
}

DesignTitleState Design_Title_State(const SKTWindowController& w) {
    DesignTitleState state;
    state.mode = Barcode_Setting_Or_Designing_Mode.load();
    state.appName = w.App_Name();
    state.designPath = w.Project_File_Name;
    state.designFileExists = !w.Project_File_Name.isEmpty() && QFileInfo::exists(w.Project_File_Name);
    state.barcodePath = w.Project_File_Name_Barcode;
    state.barcodeFileExists =
        !w.Project_File_Name_Barcode.isEmpty() && QFileInfo::exists(w.Project_File_Name_Barcode);
    state.cardName = w.Front_card_Prop.Card_Name();
    return state;
}

void SKTWindowController::Set_Log_Name_In_Title() {
    if (window_)
        window_->setWindowTitle(Design_Window_Title(Design_Title_State(*this)));
}

void SKTWindowController::textDidEndEditing(QObject* sender) {
    textNotifications.append({QStringLiteral("textDidEndEditing"), sender});
    try {
        if (sender == advQr.ADV_QR_HeaderText || sender == advQr.ADV_QR_FooterText) {
            Get_ADV_QR_barcode_from_image(true);
        } else if (sender == barcode.HeaderText || sender == barcode.FooterText) {
            // The texts around the symbol: the kept symbol composed or drawn again.
            if (liner_or_2D_font != 0)
                pictureRedraw();
            else if (barcodeSetting().testBarcode())
                linearRedraw();
            else
                barcodeSetting().goButtonActionPerformed();
        } else if (sender == barcode.dataText || sender == barcode.dataText_2D) {
            barcodeSetting().goButtonActionPerformed();
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
