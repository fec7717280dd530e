// The start window: every new design begins with the new-design reset and a run of the start
// wizard, whose result the main window then takes over.
#include "mainwindow/SKTWindowController.h"
#include "panels/ChangeRoad.h"

#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "canvas/Units.h"
#include "datasources/SpreadsheetTable.h"
#include "imagetools/ImageToolWindows.h"
#include "mainwindow/CardWizardHost.h"
#include "mainwindow/Card_Wizard.h"
#include "mainwindow/RHS_Templates.h"
#include "mainwindow/TemplateBrowser.h"
#include "mainwindow/formats/DesignWindowTitle.h"
#include "model/Globals.h"
#include "panels/LabelPagePanel.h"
#include "platform/ControlStandIns.h"
#include "platform/Log.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include <exception>

namespace {

// The wizard's view of the main window.
class StartWizardHost : public CardWizardHost {
  public:
    // Only a reference is kept, so the controller must outlive the host.
    explicit StartWizardHost(SKTWindowController& window) : window_(window) {}

    // Sets the document's size and the label's own size together, so that the two agree. The
    // leading :: picks the global function; without it the method would call itself endlessly.
    void Set_Document_Size(double width, double height) override {
        ::Set_Document_Size(width, height);
        window_.Front_card_Prop.setCard_Size(tw::Size{width, height});
    }
    // Without a graphic view there is no canvas to resize and the call does nothing.
    void SetDocumentCanvasSize(double width, double height) override {
        if (SKTGraphicView* view = window_.graphicView())
            ::SetDocumentCanvasSize(*view, width, height);
    }
    QString currentCardFillStyle() const override { return window_.Front_card_Prop.Card_fill_style(); }
    QStringList Allowd_Image_fileTypes() const override { return window_.Allowd_Image_fileTypes; }
    bool Image_Is_Over_Size(const QString& path, bool showMessage) override {
        return window_.Image_Is_Over_Size(path, showMessage, false);
    }
    QString Open_Image_Library_Window(const QString& mode) override {
        return imageToolWindows().Open_Image_Library_Window(mode);
    }
    int Open_Log_File() override { return window_.Open_Log_File(); }
    void Settle_Opened_Design() override { window_.seedOpenedDesign(); }
    void Show_Label_Information() override { window_.Show_RHS_Properties(nullptr); }
    void Show_Hide_Main_Window(bool show) override { window_.Show_Hide_Main_Window(show); }
    void Refill_Template_Pane() override { window_.Refill_Template_Pane(); }

  private:
    SKTWindowController& window_;
};

} // namespace

// Builds the wizard on first use and returns the same one on later calls. The host is made first
// because the wizard is handed its raw pointer; the controller's shared pointer keeps the host
// alive.
Card_Wizard& SKTWindowController::startWizard() {
    if (!startWizard_) {
        startWizardHost_ = std::make_shared<StartWizardHost>(*this);
        startWizard_ = std::make_shared<Card_Wizard>(startWizardHost_.get());
    }
    return *startWizard_;
}

// Resets the design, runs the wizard and takes over its result in one of four ways. Response 0
// leaves an empty label, a Wizard_ok of "LOG" skips the label steps, a chosen template is read
// from its file, and otherwise the wizard's blank label is applied.
void SKTWindowController::Open_Start_Window() {
    try {
        // A new label starts without the previous design's spreadsheet.
        Start_Card_Option = QStringLiteral("W");
        Data_From_Excel_Window().Excel_Source_Path.clear();
        binding().Clear_Delete_Excel_table_rows();
        New_Project_Setting_Reset(1);
        // Cleared before the wizard runs, so that a path found here afterwards was set during this
        // run and not left from an earlier one.
        Selected_Template_Path.clear();
        Card_Wizard& wizard = startWizard();
        int response = wizard.Open_Wnd();
        if (response == 0) {
            // The wizard can change the label's size through its host before it ends with 0, so
            // the reset is made again.
            New_Project_Setting_Reset(1);
            // The empty label is the state the new design starts from.
            markDesignSaved();
            Show_Hide_Main_Window(true);
            return;
        }
        Show_Canvas_And_Right_Prop();
        const bool opened = wizard.Wizard_ok == QLatin1String("LOG");
        if (!opened) {
            const Card_Wizard_Blank_Label result = wizard.blankLabel();
            const int shape = Card_Shape.load();
            // Shape 0 becomes "R", 1 becomes "RR" and any other number "E".
            Front_card_Prop.setCard_Shape(shape == 0 ? QStringLiteral("R") : shape == 1 ? QStringLiteral("RR") : QStringLiteral("E"));
            label.Label_ComboBox->setCurrentIndex(result.vendor_index);
            // The product is selected after the vendor, and only if the list has entries by then.
            // A negative index is skipped, since it would clear the combo box's selection.
            if (label.Product_num_ComboBox->count() > 0 && result.product_index >= 0)
                label.Product_num_ComboBox->setCurrentIndex(result.product_index);
            if (!Selected_Template_Path.isEmpty()) {
                // A template is a design file: its reader sets the size, the title and undo.
                if (RHS_Temp_OBJ)
                    RHS_Temp_OBJ->imageBrowser->clearChoice();
                // The reader's answer replaces the wizard's. Only 1 leads on to the tool and
                // property reset below; after any other answer just the main window's views are
                // shown.
                response = Read_and_load_design_Log_NEW_METHOD(Selected_Template_Path, QStringLiteral("T"), false);
            } else {
                // Has to come before the title and the size controls, which both read back what it
                // stores in Front_card_Prop.
                applyBlankLabel(result);
                window_->setWindowTitle(Design_Window_Title(
                    DesignTitleState{1, App_Name(), QString(), false, QString(), false, Front_card_Prop.Card_Name()}));
                if (undo_) {
                    // The old steps go first, then the new label is inserted as the first state,
                    // so undo cannot lead back into the previous design.
                    undo_->Undo_Redo_Clear();
                    undo_->Insert_In_Undo_Redo();
                    undo_->Enable_Disable_Undo(false);
                    undo_->Enable_Disable_Redo(false);
                }
                save_flag_des_mode = false;
                const tw::Size size = Front_card_Prop.Card_Size();
                // Front_card_Prop holds points while the controls take millimetres, so the size is
                // converted back before it is applied.
                Set_Card_Size_In_Control(Points_to_MM_Convert(float(size.width)), Points_to_MM_Convert(float(size.height)));
                Apply_Size_Clicked();
                // Marked last, so that what applying the size changes does not count as an unsaved
                // edit.
                markDesignSaved();
            }
        }
        if (response == 1) {
            Selected_Control_Tool = 0;
            Show_Selected_Tool();
            Show_RHS_Properties(nullptr);
            if (!opened)
                Show_Hide_Main_Window(true);
        } else {
            Show_Hide_Main_Window(true);
        }
    } catch (const std::exception& error) {
        tw::logLine(QStringLiteral("Open_Start_Window: ") + QString::fromUtf8(error.what()));
    }
}

// Copies the wizard's result into Front_card_Prop, then has the panel load it. Millimetres become
// points, and the border style index becomes its string. Every fill's values are stored, whichever
// fill is chosen, except the hatch style and the background picture, which depend on fill_code.
void SKTWindowController::applyBlankLabel(const Card_Wizard_Blank_Label& result) {
    const tw::Size size{MM_to_Points_Convert(float(result.width_mm)), MM_to_Points_Convert(float(result.height_mm))};
    Front_card_Prop.setCard_Size(size);
    Front_card_Prop.setCard_Name(result.name);

    Front_card_Prop.setCard_border_chk(result.border);
    Front_card_Prop.setCard_bordr_clr(tw::Color::fromQColor(result.border_colour));
    Front_card_Prop.setCard_bor_Stepper(result.border_width);
    Front_card_Prop.setCard_border_style(panels::Return_Border_Style_Str_On_index(result.border_style));

    Front_card_Prop.setCard_fill_chk(true);
    Front_card_Prop.setCard_fill_clr(tw::Color::fromQColor(result.solid_colour));
    Front_card_Prop.setCard_fill_style(result.fill_code);
    Front_card_Prop.setCard_fill_Grd_1_clr(tw::Color::fromQColor(result.gradient_colour_1));
    Front_card_Prop.setCard_fill_Grd_2_clr(tw::Color::fromQColor(result.gradient_colour_2));
    Front_card_Prop.setCard_grad_Stepper(result.gradient_angle);
    Front_card_Prop.setCard_hatch_bk_clr(tw::Color::fromQColor(result.hatch_background));
    // The wizard gives the hatch style as an index, but the label stores the text, which is looked
    // up in the panel's combo box. For other fills the stored hatch style is left as it was.
    if (result.fill_code == QLatin1String("H") && label.Card_hatch_style)
        Front_card_Prop.setCard_hatch_style(label.Card_hatch_style->itemText(result.hatch_style));
    // The label page keeps the opacity as a fraction of one.
    Front_card_Prop.setCard_alpha_Stepper(float(result.transparency) / 100.0f);
    // The path is stored for every fill code, but the picture itself is set only for "I", at the
    // end.
    Front_card_Prop.setCard_BG_Image_Path(result.picture_path);
    label.Card_Image_path_BACK->setPlainText(result.picture_path);
    // The stock the wizard chose stays chosen when the panel shows the label.
    Front_card_Prop.setCard_Preset(label.Label_ComboBox->currentText());
    // With no product selected the category is emptied, so that it names no product the user did
    // not choose.
    Front_card_Prop.setCard_Category(label.Product_num_ComboBox->currentIndex() >= 0
                                         ? label.Product_num_ComboBox->currentText()
                                         : QString());
    // The panel shows the new label before any write-back could write the old panel into it.
    Load_Card_and_Label_Properties();
    // Labels are one-sided: the picture is the front's background.
    if (result.fill_code == QLatin1String("I"))
        labelPagePanel()->set_Front_BG_Image(result.picture_path);
}
