// A new design in the design mode, a new set of barcode settings, the New command, and the
// label size applied from its fields.
#include "mainwindow/LengthFieldBinding.h"
#include "mainwindow/PanelTexts.h"
#include "mainwindow/SKTWindowController.h"
#include "panels/LabelPagePanel.h"
#include "mainwindow/SettingControls.h"
#include "canvas/UnitPrefWindow.h"

#include "barcodegen/BarcodeGenSettings.h"
#include "barcodegen/LogoCache.h"
#include "canvas/CanvasSize.h"
#include "datasources/SpreadsheetTable.h"
#include "export/ValueList.h"
#include "canvas/DrawingTools.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/SnapshotUndo.h"
#include "canvas/UnitCaptions.h"
#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/ControlNewPoint.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "labelpage/ApplySize.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/DesignHold.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <QSignalBlocker>

#include <algorithm>
#include <exception>

namespace {

// The clipboard format of graphics our copy command puts there.
const QString kGraphicsClipboardFormat = QStringLiteral("application/x-tagwright-graphics");

// The panels' change handlers write nothing back while a reset fills them; every way out of a
// reset clears the flag again, so no panel is left inert.
struct PanelFillingScope {
    PanelFillingScope() = default;
    PanelFillingScope(const PanelFillingScope&) = delete;
    PanelFillingScope& operator=(const PanelFillingScope&) = delete;
    ~PanelFillingScope() { Not_Draw_Only_Prop_Change = false; }
};

// The preview regenerated while `form_is_loading` is set does not count as a change.
struct FormLoadingScope {
    bool previous = form_is_loading;
    FormLoadingScope() { form_is_loading = true; }
    FormLoadingScope(const FormLoadingScope&) = delete;
    FormLoadingScope& operator=(const FormLoadingScope&) = delete;
    ~FormLoadingScope() { form_is_loading = previous; }
};

// Drops only our own graphics from the clipboard, and only while we own it: whatever the user
// copied in another program stays.
void dropOwnClipboardPayload() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->ownsClipboard())
        return;
    const QMimeData* data = clipboard->mimeData();
    if (data && data->hasFormat(kGraphicsClipboardFormat))
        clipboard->clear();
}

void selectIndex(QComboBox* combo, int index) {
    if (combo && combo->count() > index)
        combo->setCurrentIndex(index);
}

void setIntPair(QLineEdit* text, tw::Stepper* stepper, int value) {
    stepper->setValue(value);
    text->setText(QString::number(value));
}

// The label size the panel applies, seen from the size operation.
class WindowLabelSize : public LabelSizeWindow {
  public:
    WindowLabelSize(SKTWindowController& window, SettingControls& settings) : window_(window), settings_(settings) {}
    UnitFieldGroup& labelSizeFields() override { return settings_.labelSize; }
    void showLabelSizeFields() override { settings_.labelSizeBinding->show(); }
    void Set_Canvas_to_100_percent() override { window_.Set_Canvas_to_100_percent(); }
    void applyLabelSizeInPoints(double width, double height) override {
        ::Set_Document_Size(width, height);
        window_.Front_card_Prop.setCard_Size(tw::Size{width, height});
        if (SKTGraphicView* view = window_.graphicView())
            ::SetDocumentCanvasSize(*view, width, height);
    }
    void refreshScrollView() override {
        if (SKTZoomingScrollView* scroll = window_._zoomingScrollView()) {
            scroll->updateGeometry();
            scroll->viewport()->update();
        }
    }
    void Refresh_Canvas() override { window_.Refresh_Canvas(); }
    void showSizeMessage(const QString& message) override { Show_MessageBox(message); }

  private:
    SKTWindowController& window_;
    SettingControls& settings_;
};

} // namespace

void SKTWindowController::buildSettingArea() {
    settings_ = std::make_unique<SettingControls>();
    buildSettingControls(*settings_, toolbar, barcode, design, label, advQr, kept);
    unitWindow_ = new UnitPrefWindow(window_.get());
    SettingControls& s = *settings_;
    connectCommand(s.Units_menu_item, [this] { doPreferences(); });
    connect(unitWindow_->OK_btn, &QPushButton::clicked, this, [this] { prefsOkay(); });
    connect(s.Apply_Size_btn, &QPushButton::clicked, this, [this] { Apply_Size_Clicked(); });
    connectBackgroundChoices();
    // The bar width (mils whatever the unit) and its stepper are kept in step by the panel's
    // width handler.
}

void SKTWindowController::Apply_Size_Clicked() {
    WindowLabelSize target(*this, *settings_);
    // The common text settings and the whole label panel follow, which stores the new size.
    if (::Apply_Size_Clicked(target))
        labelPagePanel()->Update_All_Card_Content();
}

void SKTWindowController::Set_Card_Size_In_Control(float widthMillimetres, float heightMillimetres) {
    ::Set_Card_Size_In_Control(settings_->labelSize, widthMillimetres, heightMillimetres);
    settings_->labelSizeBinding->show();
}

double SKTWindowController::Setting_Length(const QString& textName) const {
    for (const UnitFieldGroup* group : {&settings_->barcodeSetting, &settings_->advQr})
        if (const LengthField* field = group->field(textName))
            return field->value;
    return 0.0;
}

void SKTWindowController::Set_Setting_Length(const QString& textName, double value) {
    // Each binding sets only the fields it holds.
    for (LengthFieldBinding* binding : {settings_->barcodeSettingBinding.get(), settings_->advQrBinding.get()})
        binding->setValue(textName, value);
}

void SKTWindowController::Capture_Setting_Controls(BarcodeGenSettings& s) const {
    const SettingControls& c = *settings_;
    auto length = [this](const char* name) { return Setting_Length(QLatin1String(name)); };
    s.HeightText = length("HeightText");
    s.val_mar_Text = length("val_mar_Text");
    s.hdr_mar_Text = length("hdr_mar_Text");
    s.ftr_mar_Text = length("ftr_mar_Text");
    s.LR_mar_Text = length("LR_mar_Text");
    s.TB_mar_Text = length("TB_mar_Text");
    s.widthText = c.widthStepper->value();
    s.captionCheckbox = c.captionCheckbox->isChecked();
    // The symbology's own switches, not the hold of a job that captures them.
    s.captionCheckboxEnabled = tw::enabledApartFromHold(*c.captionCheckbox);
    s.kerning_value_Checkbox = c.kerning_value_Checkbox->isChecked() && tw::enabledApartFromHold(*c.kerning_value_Checkbox);
    s.widthTextEnabled = tw::enabledApartFromHold(*c.widthText);
    s.HeightTextEnabled = tw::enabledApartFromHold(*c.HeightText);
    s.hideHeaderCheckbox = c.hideHeaderCheckbox->isChecked();
    s.hideFooterCheckbox = c.hideFooterCheckbox->isChecked();
    s.showinTopCheckbox = c.showinTopCheckbox->isChecked();
    s.transparent_bkgnd = c.transparent_bkgnd->isChecked();
    s.bar_val_clr = tw::Color::fromQColor(c.bar_val_clr->color());
    s.bar_hdr_clr = tw::Color::fromQColor(c.bar_hdr_clr->color());
    s.bar_ftr_clr = tw::Color::fromQColor(c.bar_ftr_clr->color());
    s.barcode_clr = tw::Color::fromQColor(c.barcode_clr->color());
    s.bar_back_clr = tw::Color::fromQColor(c.bar_back_clr->color());
    s.Pdf_widthText_2D = c.Pdf_widthStepper_2D->value();
    s.pdf_HeightStepper_2D = c.pdf_HeightStepper_2D->value();
    s.pdf_ec_level = c.pdf_ec_lvl_Stepper->value();
    s.dm_moduleStepper_2D = c.dm_moduleStepper_2D->value();
    s.use_qr_logo = USE_QR_LOGO;
    s.logo_path = USE_QR_LOGO_PATH;
    s.logo = USE_QR_LOGO_IMG;
}

void SKTWindowController::New_Project_Setting_Reset(int) {
    const PanelFillingScope filling;
    SettingControls& s = *settings_;
    try {
        // 1.
        BAR_CTRL = 0;
        Set_Logo_Item_List_EMPTY();
        DrawingTools& tools = *tools_;
        tools.Hide_Fill_List_Box(true, design.Fill_List_box, design.Fill_List_RHS, design.verticalSplitView,
                                 design.drawing_canvas_box, window_.get(), [this] { screenResize(); });
        // 2.
        DesignBinding& records = binding();
        records.Fill_List_Data_RHS.clear();
        if (!ONLY_QR_MODE)
            records.Create_Fill_List(QStringLiteral("Label 1"));
        records.Reload_Fill_List();
        // 3.
        Check_Series_Or_Excel_Use_or_not();
        Set_Des_Mode_Save_Flag_False();
        editedOutsideUndo_ = false;
        Not_Draw_Only_Prop_Change = true;
        // 4.
        s.labelSizeBinding->setValue(QStringLiteral("width_Text"), 100.0);
        s.labelSizeBinding->setValue(QStringLiteral("height_Text"), 100.0);
        selectIndex(label.Label_ComboBox, 0);
        // 5.
        try {
            label.Product_num_ComboBox->setCurrentIndex(-1);
        } catch (const std::exception& e) {
            Show_NSLog_Message(QString::fromUtf8(e.what()));
        }
        label.Product_num_ComboBox->setEnabled(false);
        tools.Enable_Disable_Size_Param_Acc_To_Label_Selection(true, s.width_Text, s.height_Text, s.width_Stepper,
                                                               s.height_Stepper, s.page_frm_printer_btn);
        Apply_Size_Clicked();
        // 6.
        dropOwnClipboardPayload();
        Check_Path_And_Create_Files();
        // 7.
        if (undo_) {
            undo_->Ucontrol_Log.clear();
            undo_->Undo_Redo_Clear();
        }
        // 8.
        for (QWidget* tool : {static_cast<QWidget*>(design.Text_Tool_btn), static_cast<QWidget*>(design.Image_Tool_btn)})
            tool->setEnabled(true);
        // 9.
        if (grid_)
            grid_->setAlwaysShown(false);
        // 10.
        if (graphicView_)
            graphicView_->delete_all_control();
        Show_Hide_Main_Window(false);
        Set_Canvas_to_100_percent();
        // 11.
        if (graphicView_)
            graphicView_->_Selected_Graphic = nullptr;
        Reset_Control_Placement();
        // 12.
        s.Batch_Series->setCurrentIndex(-1);
        // 13.
        Project_File_Name.clear();
        main_photo_ds_batch = false;
        Main_Photo_image = tw::Picture();
        Library_Selected_Image.clear();
        // 14.
        All_Text_font_ = tw::Font{Text_Ctrl_Font, static_cast<double>(Text_Ctrl_Font_Size)};
        s.All_Text_font_value->setText(Font_Field_Text(Text_font));
        s.All_Text_clr->setColor(Qt::black);
        All_Text_clr_ = tw::Color::black();
        s.All_Text_font_value_COPY->clear();
        All_Text_font_COPY = tw::Font{};
        s.All_Text_clr_COPY->setColor(s.All_Text_clr->color());
        // 15. The new label keeps the size just applied, so a design saved now records it.
        const tw::Size applied = Front_card_Prop.Card_Size();
        Front_card_Prop = Card_Property();
        Front_card_Prop.setCard_Size(applied);
        // 16.
        s.Batch_Series->clear();
        s.Batch_Series->clearEditText();
        selectIndex(s.Data_source_type, 0);
        Data_From_Excel_Window().Excel_Binding_Use = false;
        Data_From_Excel_Window().Excel_Source_Path.clear();
        s.excel_path_field->clear();
        binding().Remove_Excel_Col_Name_In_Combo(s.Data_source_type);
        if (auto* view = window()->findChild<QWidget*>(QStringLiteral("view_excel_btn")))
            view->setEnabled(false);
        // 17.
        Fill_Card_Prop_Tab();
        Last_Card_Sel_Tab = nullptr;
        Select_front_side();
        labelPagePanel()->card_prop_set(QStringLiteral("S"));
        Set_Log_Name_In_Title();
        // 18.
        Not_Draw_Only_Prop_Change = false;
        Show_RHS_Properties(nullptr);
        // The panel shows the new label (also while the window is still being built, when the
        // dispatch leaves the label tabs alone), so that no later write-back brings back the
        // label before it. The editing buttons stay as the mode set them.
        if (LabelPagePanel* page = labelPagePanel())
            page->fillFromLabel();
        design.sett_tab->setCurrentWidget(kept.labelTabs[1].page);
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

void SKTWindowController::New_Project_Barcode() {
    const PanelFillingScope filling;
    SettingControls& s = *settings_;
    try {
        // 1.
        Not_Draw_Only_Prop_Change = true;
        Set_Barcode_Mode_Save_Flag_False();
        // 2.
        s.Use_Logo_chk->setChecked(false);
        USE_QR_LOGO = false;
        USE_QR_LOGO_PATH.clear();
        barcode.Use_logo_path->setPlainText(USE_QR_LOGO_PATH);
        s.Use_Logo_Image_View->setImage(QImage());
        USE_QR_LOGO_IMG = tw::Picture();
        SetObjEnabled(barcode.Use_logo_box, false);
        // 3.
        liner_or_2D_font = 0;
        selectIndex(barcode.barcodeTypePopup, 0);
        for (QComboBox* values : {s.val_combo_value, s.hdr_combo_value, s.ftr_combo_value})
            values->setEnabled(false);
        for (QLineEdit* name : {barcode.val_list_name_txt, barcode.hdr_list_name_txt, barcode.ftr_list_name_txt})
            name->clear();
        // 4. A failure here is of no consequence to the rest.
        try {
            for (QComboBox* list : {s.val_combo_list, s.hdr_combo_list, s.ftr_combo_list})
                selectIndex(list, 0);
            for (QComboBox* values : {s.val_combo_value, s.hdr_combo_value, s.ftr_combo_value})
                if (values->count() > 0) {
                    values->setCurrentIndex(-1);
                    values->clear();
                }
        } catch (const std::exception&) {
        }
        // 5.
        s.data_source_chkbox->setChecked(false);
        s.Custom_Sheet_RD->setChecked(true);
        s.Data_Set_Sheet_RD->setChecked(false);
        Show_Hide_Datasheet_Control(); // the reset's closing regeneration draws the preview
        // 6.
        valueList().setRows({});
        valueListPanel().Reload_List();
        valueListPanel().Update_List_Count();
        // 7.
        barcode.dataText->setText(QStringLiteral("123456789012"));
        barcode.dataText_2D->setPlainText(QStringLiteral("123456789012"));
        barcode.HeaderText->setText(QStringLiteral("HEADER"));
        barcode.FooterText->setText(QStringLiteral("FOOTER"));
        // 8. The closing regeneration applies the check boxes to the preview.
        for (QCheckBox* box : {s.hideHeaderCheckbox, s.hideFooterCheckbox, s.captionCheckbox, s.showinTopCheckbox})
            box->setChecked(false);
        selectIndex(barcode.align_hdr_combo, 1);
        selectIndex(barcode.align_ftr_combo, 1);
        valueListPanel().prev_list_item_barcode = 0;
        // 9.
        s.barcodeSettingBinding->setValue(QStringLiteral("HeightText"), 1.0);
        s.widthStepper->setValue(20.0);
        s.widthText->setText(QStringLiteral("20.0"));
        setIntPair(barcode.HeightText_2D, barcode.HeightStepper_2D, 60);
        // 10.
        selectIndex(barcode.qr_version_ComboBox, 0);
        selectIndex(barcode.qr_ec_lvl_ComboBox, 0);
        QR_EC_Level_Val = 0;
        QR_Version_Val = std::max(0, barcode.qr_version_ComboBox->currentIndex());
        setIntPair(barcode.HeightText_2D, barcode.HeightStepper_2D, 60);
        // 11 and 12.
        Set_Two_D_Size_Start_Values(s);
        selectIndex(barcode.dm_format_ComboBox, 0);
        selectIndex(barcode.dm_encoding_ComboBox, 0);
        // 13.
        for (const char* margin : {"hdr_mar_Text", "ftr_mar_Text", "val_mar_Text", "TB_mar_Text", "LR_mar_Text"})
            s.barcodeSettingBinding->setValue(QLatin1String(margin), 0.1);
        // 14.
        value_font = header_font = footer_font = tw::Font{Text_Ctrl_Font, 10.0};
        barcode.value_font_value->setText(Font_Field_Text(value_font));
        barcode.header_font_value->setText(Font_Field_Text(header_font));
        barcode.footer_font_value->setText(Font_Field_Text(footer_font));
        // 15.
        s.bar_bk_clr_label->setEnabled(true);
        s.bar_back_clr->setEnabled(true);
        s.brcd_bk_clr_rd->setChecked(true);
        s.brcd_bk_clr_trnsp_rd->setChecked(false);
        s.transparent_bkgnd->setChecked(false);
        for (tw::ColorWell* well : {s.bar_hdr_clr, s.bar_ftr_clr, s.bar_val_clr, s.barcode_clr})
            well->setColor(Qt::black);
        s.bar_back_clr->setColor(Qt::white);
        // 16.
        selectIndex(barcode.DPI_ComboBox, 0);
        Measument_Unit_Is_Barcode = Unit_Centimetre;
        last_unit_val_Barcode = Unit_Centimetre;
        // 17.
        UnitCaptions& captions = s.barcodeSetting.captions;
        for (const auto& caption : _setLabels_Barcode(Measument_Unit_Is_Barcode, false)) {
            auto existing = std::find_if(captions.begin(), captions.end(),
                                         [&caption](const auto& c) { return c.first == caption.first; });
            if (existing != captions.end())
                existing->second = caption.second;
            else
                captions.push_back(caption);
        }
        s.barcodeSettingBinding->show();
        Project_File_Name_Barcode.clear();
        Set_Log_Name_In_Title();
        Settle_Barcode_Panel();
        // 18. A new setting counts as unchanged: its preview is made as a mode switch makes it.
        Not_Draw_Only_Prop_Change = false;
        const FormLoadingScope loading;
        barcodeSetting().goButtonActionPerformed();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void SKTWindowController::New_Project() {
    const PanelFillingScope filling;
    try {
        Set_Des_Mode_Save_Flag_False();
        New_Project_Setting_Reset(1);
        Show_RHS_Properties(nullptr);
        Refresh_Canvas();
        Open_Start_Window();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
