// Turning the built window into the working main window, step by step in its fixed order.
#include "platform/Clock.h"
#include "qrcontent/forms/QrFormPanels.h"
#include "mainwindow/FixedLists.h"
#include "mainwindow/SKTWindowController.h"
#include "export/ExportCommands.h"
#include "export/ExportWindow.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/PanelTexts.h"
#include "mainwindow/formats/StockVendors.h"

#include "barcodegen/LargestSymbol.h"
#include "barcodegen/SmallestSymbol.h"
#include "canvas/DrawingTools.h"
#include "canvas/UnitCaptions.h"
#include "canvas/Units.h"
#include "datasources/DataSourceWindows.h"
#include "datasources/SeriesRestore.h"
#include "export/ExportJobs.h"
#include "imagetools/InvalidDataImage.h"
#include "output/OutputWindows.h"
#include "platform/AccessibleControlNames.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "output/PrintInfo.h"
#include "panels/LabelPagePanel.h"
#include "platform/Alerts.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

namespace {
// Maps the view's top left corner into the window's coordinates and keeps the view's own size: a
// view at (10, 20) in a panel at (100, 50) of the window gives (110, 70). The view must lie inside
// the window's widget tree, as mapTo requires. A null view or window gives an empty rectangle.
QRect frameIn(QWidget* view, QWidget* window) {
    if (!view || !window)
        return {};
    return QRect(view->mapTo(window, QPoint(0, 0)), view->size());
}

// Leaves the box alone when it is null or has too few entries, so a caller need not know whether
// its list was filled: index 1 on a list of one entry changes nothing. An index of -1 passes the
// test and clears the choice.
void selectIndex(QComboBox* combo, int index) {
    if (combo && index < combo->count())
        combo->setCurrentIndex(index);
}

// A page that is not in the tab widget has index -1 and is skipped, so removing it twice does no
// harm. Qt does not delete the page of a removed tab, which is why a kept item can be inserted
// again later.
void removeTab(QTabWidget* tabs, const TabItem& item) {
    const int index = tabs->indexOf(item.page);
    if (index >= 0)
        tabs->removeTab(index);
}

// The resource folder is shipped read-only: it must exist and be readable; nothing is created.
bool resourceFolderAccessible() {
    // On Unix-like systems the execute permission of a folder is what lets the files in it be
    // opened by name, so read permission alone would not be enough.
    const QFileInfo info(Resource_Path);
    return !Resource_Path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}
} // namespace

void SKTWindowController::Get_Email_Details() {
    outputWindows().Get_Email_Details();
}

// Starts the count of steps afresh and runs them. Afterwards stepsRun_ tells how far construction
// came: 39 after a full run, 14 when the resource folder could not be read.
void SKTWindowController::awakeFromNib() {
    stepsRun_ = 0;
    runConstruction();
}

// Each step ends by recording its number, so stepsRun_ holds the last step that was completed.
// Later steps use what earlier ones set up (paths, units, filled lists), so a new step has to go
// after everything it reads.
void SKTWindowController::runConstruction() {
    QMainWindow* w = window_.get();
    auto step = [this](int n) { stepsRun_ = n; };

    // Stays set until step 39. The early return in step 14 leaves it set.
    form_is_loading = true; // 1
    liner_or_2D_font = 0;
    step(1);
    for (QPlainTextEdit* view : {label.Sign_image_path, label.Manual_image_path, label.Text_value_Edit,
                                 label.Card_Image_path, label.Card_Image_path_BACK,
                                 exportCommands().exportSheet().Export_Dest_Path, barcode.dataText_2D,
                                 barcode.Use_logo_path, advQr.adv_qr_final_value, advQr.ADV_QR_Use_logo_path})
        Set_textView_Color_For_Theme(view); // 2
    step(2);
    // 3: the content forms, the text form shown.
    advancedQr().makeContentForms(tw::currentClock().currentMoment());
    const QrFormPanels& forms = advancedQr().qrForms();
    // These fields belong to the content forms made just above, so they could not take their theme
    // colour with the others in step 2.
    for (QPlainTextEdit* view : {forms.text->Text_Field, forms.sms->Message_field, forms.email->Message_Field})
        Set_textView_Color_For_Theme(view);
    step(3);
    design.verticalSplitView->setHandleWidth(9); // 4
    design.Show_Template_Btn->hide();
    step(4);
    // These frames are measured before step 11 gives the window the size of the screen, so they
    // describe the layout as built. Moving the step below step 11 would record other numbers.
    range_box_size = frameIn(exportCommands().exportSheet().export_range_box, w); // 5
    btn_box_size = frameIn(exportCommands().exportSheet().lower_path_btn_box, w);
    series_radio_box_size = frameIn(barcode.batch_panel, w);
    Full_window_size = frameIn(modes.panel, w);
    drawing_canvas_rect = frameIn(design.drawing_canvas_box, w);
    rhs_prop_box_rect = frameIn(design.Right_Prop_Box, w);
    fill_list_box_rect = frameIn(design.Fill_List_box, w);
    step(5);
    // A filter on the application object sees the events of the other objects before they do, so
    // it has to let through whatever it does not handle. It is installed before the window is
    // first shown, so the resizes of step 11 pass through it as well.
    qApp->installEventFilter(this); // 6: resizes of every window, the main window's close
    step(6);
    // The same index is removed three times because the items behind it move up: the actions first
    // at 7, 8 and 9 go. The toolbar must hold at least ten actions here. toolbar_all is read
    // afterwards and so does not list the removed ones.
    if (ONLY_QR_MODE) // 7
        for (int i = 0; i < 3; ++i)
            toolbar.Main_Toolbar->removeAction(toolbar.Main_Toolbar->actions().at(7));
    toolbar_all = toolbar.Main_Toolbar->actions();
    step(7);
    // 8: the QR tab comes with QR Code; the font, colour and resolution tabs stay, as the user
    // has no other way to their controls.
    removeTab(barcode.sett_tab_barcode, kept.qr_logo_tab_item_sett);
    SetObjEnabled(barcode.Use_logo_box, false);
    SetObjEnabled(advQr.ADV_QR_Use_logo_box, false);
    step(8);
    // 9: the export sheet's range fields are read as every typed number is (C locale, no group
    // separator) when an edit ends; no validator holds back a half-typed text from that check.
    step(9);
    barcode.website_1->applyLinkStyle(); // 10
    barcode.support_id->applyLinkStyle();
    applySupportCommandVisibility();
    connectUtilityCommands();
    connectFileCommands();
    connectOutputCommands();
    step(10);
    // Without a primary screen the window is still shown, at the size it already has.
    QScreen* screen = QGuiApplication::primaryScreen(); // 11
    if (screen)
        w->setGeometry(screen->geometry());
    w->show();
    // The screen's whole frame is the window's frame, title bar and edges included: the content
    // takes what the edges leave (known once shown), so the window never reaches past the screen.
    if (screen) {
        const QRect frame = w->frameGeometry();
        const QRect content = w->geometry();
        // With a title bar of 28 pixels and no other border, the content starts 28 below the
        // frame, the margins are (0, 28, 0, 0), and the content becomes the screen less 28 pixels
        // at the top. QRect's right() and bottom() lie one pixel short of the real edge, but in
        // both rectangles alike, so the differences are exact.
        const QMargins edges(content.left() - frame.left(), content.top() - frame.top(),
                             frame.right() - content.right(), frame.bottom() - content.bottom());
        if (!edges.isNull())
            w->setGeometry(screen->geometry().marginsRemoved(edges));
    }
    w->raise();
    w->activateWindow();
    step(11);
    Get_Email_Details(); // 12
    step(12);
    const QList<QWidget*> hiddenAtStart{label.txt_ctrl_id_val,           label.img_ctrl_id_val,
                                        barcode.val_list_name_txt,       barcode.hdr_list_name_txt,
                                        barcode.ftr_list_name_txt};
    for (QWidget* hidden : hiddenAtStart)
        if (hidden)
            hidden->hide(); // 13
    step(13);
    // Without the resource folder construction ends here: the user is told, quitting is requested
    // and the remaining steps are skipped. The barcode window is then never made and the canvas
    // never bound, so whatever can still be called before the program ends must cope with that.
    if (!resourceFolderAccessible()) { // 14
        tw::runAlert({QStringLiteral("Can not access Data file."), {}, {QStringLiteral("OK")}, tw::AlertStyle::Warning});
        requestQuit();
        step(14);
        return;
    }
    // Set before anything reads a data set: the barcode window's host passes this folder on with
    // each request for a data set's name or value.
    Data_Folder_Path = Created_Resource_Path + QStringLiteral("/DataSet");
    Remove_Stale_Restore_Folders(Data_Folder_Path); // a restore killed half-way
    step(14);
    selectIndex(label.shape_border_style, 0); // 15; the rulers are toggled once the canvas view is here
    selectIndex(label.Shape_Type_Combo, 0);
    Show_Hide_Ruler_ChkBox();
    step(15);
    barcode.Gen_Temp_Img_btn->hide(); // 16
    validateVisibleItems();
    step(16);
    QTabWidget* modeTabs = modes.Barcode_mode_tab; // 17
    // In QR mode the three mode tabs are taken out and two put back under new names, quick mode
    // first; the setting tab stays out. The new names are stored in the kept items, so a later
    // insertion from them shows the same text.
    if (ONLY_QR_MODE) {
        design_file_EXT = QStringLiteral("zqr");
        label.data_source_label->setText(QStringLiteral("Image Path"));
        design.Barcode_Tool_btn->setIcon(QIcon(QPixmap::fromImage(qr_code_image.image())));
        design.Export_Template_Btn->show();
        label.design_browse_excel_box->hide();
        kept.Barcode_ADV_QR_tab.label = QStringLiteral("Quick Mode");
        kept.Barcode_Design_tab.label = QStringLiteral("Designing Mode");
        for (const TabItem* item : {&kept.Barcode_setting_tab, &kept.Barcode_ADV_QR_tab, &kept.Barcode_Design_tab})
            removeTab(modeTabs, *item);
        modeTabs->insertTab(0, kept.Barcode_ADV_QR_tab.page, kept.Barcode_ADV_QR_tab.label);
        modeTabs->insertTab(1, kept.Barcode_Design_tab.page, kept.Barcode_Design_tab.label);
        Advance_QR_Mode_Select();
        // The mode number has to agree with the tab shown: refusedModeTab takes any value but 0
        // and 1 as the advanced QR page, and would otherwise treat another page as the current
        // one.
        Barcode_Setting_Or_Designing_Mode = 2;
        modeTabs->setCurrentIndex(0);
        modeTabs->setCurrentWidget(kept.Barcode_ADV_QR_tab.page);
        toolbar.new_toolbar_item->setEnabled(false);
        validateToolbarItem(toolbar.new_toolbar_item);
        for (QAction* item : {toolbar.mail_menu_item, toolbar.manage_series_menu_item, toolbar.import_wizard_menu_item,
                              toolbar.create_series_menu_item, toolbar.Backup_menu_item})
            item->setVisible(false);
        design.Edit_Qr_Code_Val_BTN->show();
        // The browse box takes the data source box's left edge and sits 80 pixels below its top: a
        // box at (12, 40) puts it at (12, 120).
        const QPoint origin = label.Data_source_box_DES->pos();
        label.manual_brws_box->move(origin.x(), origin.y() + 80);
    } else {
        // With neither mode flag set the three mode tabs stay as they were built.
        if (ONLY_STD_MODE) {
            toolbar.mail_menu_item->setVisible(false);
            toolbar.Backup_menu_item->setVisible(false);
            removeTab(modeTabs, kept.Barcode_ADV_QR_tab);
        }
        label.design_browse_excel_box->show();
        design.Export_Template_Btn->hide();
        design.Edit_Qr_Code_Val_BTN->hide();
    }
    step(17);
    Not_Draw_Only_Prop_Change = true; // 18
    // The barcode window is prepared under the start-up guard, which is cleared below.
    makeBarcodeWindow();
    advancedQr().makeQrContentEditor(design.Edit_Qr_Code_Val_BTN);
    step(18);
    // Of the indices 0 to 14 only 1 to 4 are missing from this list, and those are the tabs that
    // stay. kept.labelTabs must therefore hold at least fifteen items.
    for (int i : {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) // 19: the label's own four tabs stay
        removeTab(design.sett_tab, kept.labelTabs[i]);
    step(19);
    // A failure to read the vendors is logged and start-up goes on. The box may then be empty,
    // which selectIndex accepts.
    try { // 20
        label.Label_ComboBox->addItems(Label_Stock_Vendors());
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
    selectIndex(label.Label_ComboBox, 0);
    selectIndex(label.Product_num_ComboBox, 0);
    step(20);
    valueListPanel_->setList_Barcode_Grid_Value({}); // 21
    valueListPanel_->setListData_barcode({});
    binding().Fill_List_Data_RHS.clear();
    SetObjEnabled(barcode.batch_chk_Gp_Bx, false);
    SetObjEnabled(barcode.data_Sheet_Gp_Bx, false);
    step(21);
    advQr.ADV_QR_HeaderText->setText(QStringLiteral("My QR Code")); // 22
    barcode.dataText->setText(QStringLiteral("123456789012"));
    barcode.dataText_2D->setPlainText(QStringLiteral("123456789012"));
    barcode.HeaderText->setText(QStringLiteral("HEADER"));
    barcode.FooterText->setText(QStringLiteral("FOOTER"));
    // The current and the last unit start out equal in each of the three modes, so no change of
    // unit is pending. The captions set below and in step 23 read these values and must come after
    // them.
    Measument_Unit_Is = last_unit_val = Unit_Millimetre;
    Measument_Unit_Is_Barcode = last_unit_val_Barcode = Unit_Centimetre;
    Measument_Unit_Is_Adv_QR = last_unit_val_Adv_QR = Unit_Centimetre;
    applyCaptions(w, _setLabels_Barcode(Measument_Unit_Is_Barcode, liner_or_2D_font == 1));
    // The advanced QR margins are otherwise captioned only by a change of unit.
    applyCaptions(w, Adv_QR_Unit_Captions(Measument_Unit_Is_Adv_QR));
    // The stepper and its text field are separate controls and are both written, so that they show
    // the same number.
    barcode.HeightStepper_2D->setValue(60);
    barcode.HeightText_2D->setText(QStringLiteral("60"));
    Fit_Symbol_Size_Fields(settingSymbolSizeFields(), settingResolution());
    // The advanced QR mode draws at the output resolution: its size field stops at the largest
    // side a symbol may have there.
    advQr.ADV_QR_HeightStepper_2D->setRange(kSmallestQRSize, Largest_QR_Size(kBarcodeOutputDpi));
    // The range has to be set first: Qt's range controls cut a value to the limits in force at
    // that moment, so 120 set against a smaller maximum would be lost.
    advQr.ADV_QR_HeightStepper_2D->setValue(120);
    advQr.ADV_QR_HeightText_2D->setText(QStringLiteral("120"));
    barcode.value_font_value->setText(Font_Field_Text(value_font));
    barcode.header_font_value->setText(Font_Field_Text(header_font));
    barcode.footer_font_value->setText(Font_Field_Text(footer_font));
    advQr.ADV_QR_header_font_value->setText(Font_Field_Text(ADV_QR_header_font));
    advQr.ADV_QR_footer_font_value->setText(Font_Field_Text(ADV_QR_footer_font));
    // The alignment boxes start on their second entry, unlike the boxes below, which start on
    // their first.
    for (QComboBox* c : {barcode.align_hdr_combo, barcode.align_ftr_combo, advQr.ADV_QR_align_hdr_combo,
                         advQr.ADV_QR_align_ftr_combo})
        selectIndex(c, 1);
    for (QComboBox* c : {barcode.qr_enc_mode_ComboBox, barcode.qr_version_ComboBox, barcode.qr_ec_lvl_ComboBox,
                         barcode.bar_align_combo, barcode.bar_orient_combo, barcode.DPI_ComboBox,
                         advQr.ADV_QR_enc_mode_ComboBox, advQr.ADV_QR_version_ComboBox, advQr.ADV_QR_ec_lvl_ComboBox})
        selectIndex(c, 0);
    step(22);
    // A scroll area takes ownership of the widget it is given. Making the widget resizable lets
    // the barcode image fill the visible area.
    barcode.image_scroll->setWidget(barcode.barcodeImage); // 23
    barcode.image_scroll->setWidgetResizable(true);
    advQr.QR_image_scroll->setWidget(advQr.QR_barcodeImage);
    applyCaptions(w, _setLabels(Measument_Unit_Is));
    step(23);
    selectIndex(label.Card_image_layout, 1); // 24
    label.Text_Date_style->addItems(dateStyles());
    label.Text_Time_style->addItems(timeStyles());
    for (QComboBox* c : {label.Text_vert_align_combo, label.Text_align_combo, label.Text_case_combo,
                         label.Text_Date_style, label.Text_Time_style})
        selectIndex(c, 0);
    label.shape_hatch_style->clear();
    label.shape_hatch_style->setCurrentText(QString());
    label.Card_bor_Text->setText(QStringLiteral("3"));
    label.Card_bor_Stepper->setValue(3);
    selectIndex(label.Card_border_style, 0);
    labelPagePanel()->card_prop_set(QStringLiteral("S"));
    label.Card_hatch_style->clear();
    const QStringList hatches = hatchPictureNames(Resource_Path + QStringLiteral("/Fill_Style_Image"));
    label.shape_hatch_style->addItems(hatches);
    label.Card_hatch_style->addItems(hatches);
    // With no hatch pictures found there is nothing to choose, and index -1 states that no style
    // is selected.
    if (hatches.isEmpty()) {
        label.shape_hatch_style->setCurrentIndex(-1);
        label.Card_hatch_style->setCurrentIndex(-1);
    }
    step(24);
    // The labels, values, units and lists of steps 19 to 24 were filled while this flag was set;
    // clearing it earlier would let those changes count as ordinary edits.
    Not_Draw_Only_Prop_Change = false; // 25
    step(25);
    setPrintInfo(sharedPrintInfo()); // 26
    step(26);
    bindCanvas(); // 27: the rulers were given to the scroll view when it was built
    step(27);
    // Called by hand once, because the observer is attached only on the next line and the tool
    // already selected would not be reported to it.
    tools_->selectedToolDidChange(); // 28
    tools_->observeToolChanges();
    step(28);
    { // 29
        const SettingControls& s = settings();
        const BarcodeSettingControls& b = barcode;
        // The controls are matched to the panel's fields by position alone. Many neighbours are of
        // the same kind, so two swapped entries would compile and still connect the wrong
        // controls; keep this order equal to that of the receiving structure.
        valueListPanel_->connectValueList(
            {b.List, b.add_list_btn, b.delete_list_btn, b.move_top_list_btn, b.move_up_list_btn,
             b.move_down_list_btn, b.move_last_list_btn, b.import_list_btn, b.excel_list_btn, b.create_list_btn,
             b.export_list_btn, s.tot_row_count, s.data_source_chkbox, s.Custom_Sheet_RD, s.Data_Set_Sheet_RD,
             b.data_source_txt_box, b.batch_chk_Gp_Bx, b.data_Sheet_Gp_Bx, b.barcode_value_chk,
             b.barcode_header_chk, b.barcode_footer_chk, b.dataText, b.dataText_2D, b.HeaderText, b.FooterText,
             b.val_list_name_txt, b.hdr_list_name_txt, b.ftr_list_name_txt, s.val_combo_list, s.hdr_combo_list,
             s.ftr_combo_list, s.val_combo_value, s.hdr_combo_value, s.ftr_combo_value});
    }
    step(29);
    selectIndex(barcode.qr_version_ComboBox, 0); // 30
    barcode.dm_format_ComboBox->addItems(dataMatrixSizes());
    barcode.dm_encoding_ComboBox->addItems(dataMatrixEncodings());
    selectIndex(barcode.dm_format_ComboBox, 0);
    selectIndex(barcode.dm_encoding_ComboBox, 0);
    // Unlike the frames of step 5, these two are measured after the window took the screen's size
    // and the scroll areas got their images.
    bar_image_frame_rect = frameIn(barcode.image_scroll, w);
    ADV_QR_image_frame_rect = frameIn(advQr.QR_image_scroll, w);
    step(30);
    // Run from code once the value, font, unit and symbol fields have their starting entries from
    // steps 22 to 30.
    barcodeSetting().goButtonActionPerformed(); // 31
    step(31);
    New_Project_Setting_Reset(1); // 32
    step(32);
    // A null object stands for no selection, as in Change_Value when it is told not to select.
    Show_RHS_Properties(nullptr); // 33
    step(33);
    // The order counts: the 100 percent setting follows the zoom step and so decides the final
    // scale, and the refresh comes last to draw at it.
    Zoom_In_Toolbar_btn(); // 34
    Set_Canvas_to_100_percent();
    Refresh_Canvas();
    step(34);
    changeViewController(0); // 35
    Show_Hide_Main_Window(true);
    step(35);
    // Made once and kept in a global. The lambda lends the image builder this controller's own
    // font fitting, so the builder needs no knowledge of the controller.
    Invalid_Barcode_Data_Image = Image_For_invalid_Data( // 36
        QRectF(0, 0, 200, 100), QStringLiteral("Invalid Data"),
        [this](const QFont& f, double lo, double hi, const QRectF& r, const QString& t) {
            return Get_Appropriate_Font(f, lo, hi, r, t);
        });
    step(36);
    valueListPanel_->Fill_Combo_List_Reading_Data_List_File(0, QString()); // 37
    step(37);
    loadTemplatePane();
    refresh_loading_template_in_qr_mode(); // 38
    step(38);
    // Cleared as the last numbered step, so code that tests the flag sees the whole construction
    // as loading. Controls filled below this line would count as changed after start-up.
    form_is_loading = false; // 39
    step(39);
    // Every control an assistive client reaches is named by the caption it sits beside.
    Name_Window_Controls(window());
}
