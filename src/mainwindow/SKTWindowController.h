#pragma once
// The one controller of the main window: it owns the window and its controls, holds the
// window's starting state and answers the label objects' questions to the main window.
// Construction, start-up and each window area live in files of their own.
#include "barcodegen/BarcodeGenSettings.h"
#include "barcodegen/SymbolSizeFields.h"
#include "barcodegen/setting/BarcodeSettingMode.h"
#include "barcodegen/window/BarcodeWindowCommands.h"
#include "barcodegen/window/BarcodeWindowHost.h"
#include "barcodepanel/BarcodePanelHost.h"
#include "canvas/CanvasWindowServices.h"
#include "datasources/DesignBinding.h"
#include "datasources/DesignBindingHost.h"
#include "datasources/RecordBinding.h"
#include "export/ValueListPanel.h"
#include "mainwindow/Edition.h"
#include "platform/TextViewString.h"
#include "mainwindow/WindowControls.h"
#include "mainwindow/formats/Product_Details.h"
#include "model/BarcodeValueRow.h"
#include "model/Card_Property.h"
#include "model/FileStamp.h"
#include "model/MainWindowServices.h"
#include "model/WindowControllerFactory.h"
#include "panels/PanelHost.h"
#include "qrcontent/forms/AdvancedQrHost.h"
#include "qrcontent/forms/AdvancedQrMode.h"
#include "platform/Font.h"
#include "platform/Observable.h"
#include "platform/Picture.h"

#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVariantList>
#include <QHash>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <QByteArray>

class QButtonGroup;
class QMainWindow;
class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QEvent;
class SKTDocument;
class Card_Wizard;
class CardWizardHost;
struct Card_Wizard_Blank_Label;
class SKTGraphicView;
class SKTGrid;
class SKTZoomingScrollView;
class GraphicsSelectionController;
class SnapshotUndo;
class ZoomFactorBinding;
struct SettingControls;
struct BarcodeGenSettings;
class UnitPrefWindow;
class QComboBox;
struct BarcodeSettingRecord;
struct BarcodeGenSettings;
struct BarcodeBuild;
class ExportCommands;
class ExportWindow;
class BarcodeWindow;
struct BarcodeSettingComboCounts;
struct DesignFileWrite;
namespace tw {
struct FileChooserRequest;
class AccessoryViewController;
} // namespace tw
class SaveChangesHost;
class DrawingTools;
class MainWindowCanvasCommands;
struct RecordJob;
class ProgressOwner;
class BarcodePanelHandlers;
class ValueListModel;
class QTableView;
class LabelPagePanel;

class SKTWindowController : public QObject,
                            public CanvasWindowServices,
                            public DocumentWindowController,
                            public PanelHost,
                            public BarcodePanelHost,
                            public AdvancedQrHost,
                            public DesignBindingHost,
                            private tw::KeyValueObserver {
  public:
    // `init`: sets the starting state for the edition; the window is not built yet.
    explicit SKTWindowController(Edition edition);
    ~SKTWindowController() override;

    static SKTWindowController* defaultInstance();
    Edition edition() const { return edition_; }

    // Document binding.
    void setDocument(SKTDocument* document);
    SKTDocument* document() const { return document_; }

    // Start-up (start-up file).
    void loadWindow();  // builds "DrawWindow" and runs construction, then windowDidLoad
    void windowDidLoad();
    void applicationDidFinishLaunching();
    void Set_Text_Change_Notification();
    void refresh_loading_template_in_qr_mode();
    // Templates (TemplatePane.cpp).
    void loadTemplatePane();
    void Refill_Template_Pane();
    void Load_Chosen_Template();
    void GEN_All_Log_IMAGE_Btn_Clicked();
    void Generate_All_Templates_Image();
    bool textObserversRegistered() const { return textObserversRegistered_; }

    // Construction (construction files).
    void awakeFromNib();
    void screenResize() override;
    void windowWillClose(QMainWindow* window);
    void newDocumentWindow();
    // The start wizard (start window file): the reset, the wizard's run, its result applied.
    void Open_Start_Window();
    Card_Wizard& startWizard();
    // How many construction steps ran (39 when it finished).
    int constructionStepsRun() const { return stepsRun_; }

    // Canvas area (Part of the modes built here).
    void Show_Hide_Main_Window(bool show);
    void Show_Canvas_And_Right_Prop();

    // Modes (modes file): each sets the mode, then selects its tab; the tab handlers apply it.
    void Barcode_Mode_Select();
    void Designing_Mode_Select();
    void Advance_QR_Mode_Select();
    // The tab view delegate calls of Barcode_mode_tab and sett_tab.
    void modeTabChanged(QWidget* page);
    void settTabChanged(QWidget* page);
    void Refresh_Fill_Toolbar_Item();
    // Lays `shown` on the main toolbar, in order, when it holds anything else.
    void showToolbarItems(const QList<QAction*>& shown);
    void Set_Log_Name_In_Title();
    QWidget* Last_Card_Sel_Tab = nullptr;
    QString Project_File_Name, Project_File_Name_Barcode;

    // Window utilities (utilities file).
    void Set_Des_Mode_Save_Flag_False() override;
    void Set_Barcode_Mode_Save_Flag_False();
    void validateVisibleItems();
    // Whether the item is enabled in the edition and mode in force; the item is set so.
    bool validateToolbarItem(QAction* item);
    QSizeF Get_String_Size(const QString& text, const QFont& font) const;
    QFont Get_Appropriate_Font(const QFont& font, double minSize, double maxSize, const QRectF& layout,
                               const QString& text) const;
    void SetFocus(QWidget* control);
    static bool Check_Dir_Is_Exist(const QString& path);
    void Draw_2d_barcode_again_for_manual();
    void Calculate_Valid_Barcode_for_skip_invalid(bool, bool) {}
    void Set_Normal_Text_Field_Color_For_Theme(QLineEdit* field);
    void Set_textView_Color_For_Theme(QPlainTextEdit* view);
    void Show_Template_Clicked();
    void Backup_Restore_Clicked();
    QWidget* myCurrentViewController() const { return myCurrentViewController_; }
    void setMyCurrentViewController(QWidget* controller) { myCurrentViewController_ = controller; }
    QWidget* myTargetView() const { return design.myTargetView; }
    void setMyTargetView(QWidget* view) { design.myTargetView = view; }
    // Support commands; each is hidden while its address is empty.
    void Copy_Email();
    void Copy_URL();
    void Open_Support_Mail();
    void Open_Reseller_Mail() {}
    void Open_Zelk_Site();
    void Open_Website_2();
    void applySupportCommandVisibility();
    // The buttons and menu items of the commands above.
    void connectUtilityCommands();
    // New design and new barcode settings (new design file): the resets of the design mode and
    // of the barcode setting mode, and the New command of the design mode.
    void New_Project_Setting_Reset(int flag);
    void New_Project_Barcode();
    void New_Project();
    // The label size fields applied to the document and the canvas (src/panels ApplySize.h).
    void Apply_Size_Clicked() override;
    // A size in millimetres into the label size fields, expressed in the designer unit.
    void Set_Card_Size_In_Control(float widthMillimetres, float heightMillimetres) override;
    // The setting panels' values the barcode preview reads (sizes, margins, switches, colours).
    void Capture_Setting_Controls(BarcodeGenSettings& settings) const;
    // The unrounded value of a barcode-setting or advanced QR length field, by its text field's name.
    double Setting_Length(const QString& textName) const;
    // The barcode setting record's items that have setting controls, both ways.
    void Setting_Controls_To_Record(BarcodeSettingRecord& record) const;
    void Record_To_Setting_Controls(const BarcodeSettingRecord& record);
    // Why a record's numbers cannot be shown as they are (one outside the range its field takes),
    // or nothing: the fields would cut such a number without a word.
    QString Record_Out_Of_Range(const BarcodeSettingRecord& record) const;
    // Size, margin and setting controls with their length-field models (setting controls file).
    SettingControls& settings() const { return *settings_; }
    // The unit window (unit command file): run modally from the "Units" menu item; only OK applies.
    void doPreferences();
    void prefsOkay();
    void buttonCellClick() {}
    void On_OK_of_Unit_Panel();
    void OK_Unit_Change_For_Barcode();
    void OK_Unit_Change_For_ADV_QR();
    UnitPrefWindow* Unit_PrefWindow() const { return unitWindow_; }
    void Get_Email_Details();
    // The front side's view (`first_view`) made the only content of myTargetView (index 0).
    void changeViewController(int index) override;
    // The menu items and toolbar of the mode in force (the tab handler's last step).
    void applyModeMenus();

    // Design files (design file, barcode setting file and file command files).
    // Writers: NO when the save panel was cancelled or the file could not be written.
    bool Save_project_file(bool saveAs, bool showMessage, const QString& logOrTemplate);
    bool Save_project_file_Barcode(bool saveAs);
    // Readers: the file is checked whole before anything of the window changes.
    int Read_and_load_design_Log_NEW_METHOD(const QString& path, const QString& logOrTemplate, bool readSpreadsheet);
    void Read_Barcode_Log_File(const QString& path);
    int Open_Log_File();
    void Open_Log_file_Func();
    void Open_Barcode_Log_File();
    bool Check_And_Show_Save_Message(bool newDesign, bool launchSaveMsg, const QString& callCategory);
    void New_Btn_Clicked();
    void Open_Btn_Clicked();
    void Close_Document_Clicked();
    void Save_Btn_Clicked();
    void SaveAs_Btn_Clicked();
    void Exit_Btn_Clicked();
    void Exit_App();
    // The File commands' buttons and menu items, and the save dialog's accessory combo.
    void connectFileCommands();
    // Connects a menu or toolbar item that changes, replaces or closes the design (every one but
    // those that only read: Help, About and the support items). While a modal window or a job
    // holds the design the item is refused, as a click on the covered window is, and the window
    // that holds it comes to the front: assistive tools reach items that modality does not block.
    void connectCommand(QAction* item, std::function<void()> command);
    // Whether a modal window or a job holds the design; brings the holding window to the front
    // when one does.
    bool refusedWhileDesignHeld();
    // The window's working area is disabled while a modal window or a job holds the design.
    void holdWorkingAreaWithTheDesign();
    // Whether a press on the mode tab of `page` was refused (the tab is put back).
    bool refusedModeTab(QWidget* page);
    // The new design of a mode as the prompt starts it (1: reset and start wizard).
    void startNewDesignOfModeForPrompt(int mode);
    // The Exit prompt, asked once: true when the window may close; false, asking nothing, while a
    // modal window or a job holds the design.
    bool confirmExit();
    // After a design was opened: label size, fresh undo history with Undo and Redo disabled,
    // the label information tab.
    void seedOpenedDesign();
    // Whether the label design holds changes that are not in its file.
    bool designUnsaved() const;
    // The barcode setting record behind the panel's settings that have no control of their own.
    BarcodeSettingRecord& barcodeSettings();
    BarcodeSettingComboCounts barcodeComboCounts() const;
    bool USE_QR_LOGO = false;
    QString USE_QR_LOGO_PATH;
    tw::Picture USE_QR_LOGO_IMG;
    // The advanced QR mode's logo.
    bool ADV_QR_USE_QR_LOGO = false;
    QString ADV_QR_USE_QR_LOGO_PATH;
    tw::Picture ADV_QR_USE_QR_LOGO_IMG;
    // `Set_Logo_Item_List_EMPTY`: the render engine's logo cache emptied, so a logo file changed
    // on disk is read again.
    void Set_Logo_Item_List_EMPTY();

    // Property-panel routing (one file per handler): the sender picks the row that runs.
    void comboBoxSelectionDidChange(QObject* sender);
    void controlTextDidChange(QObject* sender);
    void controlTextDidEndEditing(QObject* sender);
    // The end of an edit of the export sheet's Total, To or From field: a whole number from 1 to
    // the records goes into its stepper, any other text is refused with the range.
    void Export_Range_Field_Ended(ExportWindow& sheet, QLineEdit* field);
    void textDidChange(QObject* sender);
    void textDidEndEditing(QObject* sender);
    // Rows of the combo-box routing.
    void Stock_Maker_Changed();
    void Read_Selected_Product_Label_Value();
    void Data_Source_Type_Changed(QComboBox* type);
    void Batch_Series_Changed(QComboBox* series);
    void Value_List_Series_Changed(QComboBox* list, const char* rowsName, const char* inUseName, int part);
    // The design mode's data binding: the side panel's data-source section, the record list,
    // the recompute and record N, the series and column choosers (made with the controller).
    DesignBinding& binding() const { return *binding_; }
    // DesignBindingHost: the object panels' update of the kind's panel.
    void Update_Object_Panel_Graphics(GraphicKind kind) override;
    // The text view's value into the selected manual, unlocked texts.
    void Take_Text_Value();
    // The label stock's records, item i of Product_num_ComboBox standing for record i.
    QList<Product_Details> prod_list;
    // Senders seen by the handlers, in order (for tests).
    QList<QPair<QString, QObject*>> textNotifications;

    // The canvas area (canvas area file): the canvas view in its zooming scroll view inside
    // myTargetView, the selection, the grid and the snapshot undo the controller owns.
    CanvasServices* _graphicView() const override;
    SKTGraphicView* graphicView() const { return graphicView_; }
    SKTZoomingScrollView* _zoomingScrollView() const { return zoomingScrollView_; }
    GraphicsSelectionController* _graphicsController() const { return graphicsController_.get(); }
    SKTGrid* grid() const override { return grid_.get(); }
    SnapshotUndo* snapshotUndo() const override { return undo_.get(); }
    // Steps 27 and the unbinding setDocument does first.
    void bindCanvas();
    void unbindCanvas();
    // The zoom factor the scroll view's "factor" is bound to ("zoomFactor").
    void setZoomFactor(double factor);
    // Zoom commands and the rulers.
    void Zoom_In_Toolbar_btn();
    void Zoom_Out_Toolbar_btn();
    void Set_Canvas_to_100_percent();
    void Show_Hide_Ruler_ChkBox();
    // Undo and redo commands.
    void Undo_Clicked();
    void Redo_Clicked();

    // CanvasWindowServices: creating objects (tool wiring file).
    void Insert_In_Undo_Redo() override;
    DrawingTools* drawingTools() override { return tools_.get(); }
    tw::Picture barcode_sample_img() const override { return barcode_sample_img_; }
    tw::Picture sign_sample_img() const override { return sign_sample_img_; }
    tw::Picture fp_sample_img() const override { return fp_sample_img_; }
    tw::Picture no_image() const override { return no_image_; }
    void Set_Barcode_Prop_To_Control(SKTGraphic& barcode, bool only_assign) override;
    tw::Picture Get_Image_From_Val(const QString& value, const QString& header, const QString& footer) override;
    QString Barcode_Value_Fault(const QString& value) override;
    BarcodePanelValues Barcode_Panel_Values() const override;
    AdvancedQrPanelValues Advanced_Qr_Panel_Values() const override;
    int Open_Image_Library_Window(const QString& mode) override;
    QString lib_window_sel_file() const override { return lib_window_sel_file_; }
    // The tool buttons run the tools' actions and show the current tool.
    void connectToolButtons();
    // The tool buttons show the tool in force: its button checked, the others not.
    void Show_Selected_Tool();
    // The Edit menu's canvas commands (edit command file).
    void connectEditCommands();
    // The Edit menu's canvas items while it is open.
    void validateEditMenu();
    void restoreEditMenu();
    MainWindowCanvasCommands* canvasCommands() const override { return commands_.get(); }
    // The label's one side is chosen: remembered label tab, batch objects, label panels.
    void Select_front_side();
    // The background radios of the barcode setting mode keep the hidden `transparent_bkgnd` box
    // (which the drawing reads) in step, then redraw; the advanced QR box redraws its code.
    void connectBackgroundChoices();
    void Barcode_Back_Color_rd_clicked();
    void Barcode_Back_Color_Transp_rd_clicked();
    void Transparent_Bkngd_Clicked();
    void Set_Font_Clr();
    void ADV_QR_transp_bg_Checked();
    void Set_Paste_Button_Status() override;
    void Lock_Clicked() override;
    void Unlock_Clicked() override;
    void Disable_Standard_Button_For_Lock() override;
    void Enable_Standard_Button_For_Unlock() override;
    void Actual_Size_Toolbar_btn() { Set_Canvas_to_100_percent(); }
    void Refresh_Zoom_In_Zoom_Out();

    // CanvasWindowServices.
    void Card_Base_Drawing(tw::DrawingContext& context, const tw::Rect& dirty, const tw::Rect& labelBounds) override;
    void Card_Border_Drawing(tw::DrawingContext& context, const tw::Rect& dirty, const tw::Rect& labelBounds) override;
    void Show_RHS_Properties(SKTGraphic* graphic) override;
    void Enable_Make_Same_Size_Buttons(bool enabled) override;
    void Set_Undo_Controls_Enabled(bool enabled) override;
    void Set_Redo_Controls_Enabled(bool enabled) override;
    void Set_Des_Mode_Save_Flag_TRUE() override;
    void Check_Series_Or_Excel_Use_or_not() override;
    // What the canvas's selection, keyboard and menus ask of the window (CanvasCommands.cpp).
    void Undo_Action_Perform() override;
    void Redo_Action_Perform() override;
    bool Get_Menu_Status(const QString& command) const override;
    // The Edit menu's Delete: the canvas's delete, which takes its own snapshots.
    void Delete_Clicked();
    void connectCanvasCommands();

    // The barcode setting mode over the render engine: its preview, value fields and value
    // checks (made when the window is built).
    BarcodeSettingMode& barcodeSetting() const { return *barcodeSetting_; }
    // The advanced QR mode: its content, commands and the content editor on the design's QR
    // barcodes (made with the controller).
    AdvancedQrMode& advancedQr() const { return *advancedQr_; }
    // AdvancedQrHost (the rest of it is implemented where its operations live).
    void Check_And_Set_QR_size_Acc_Version(int versionIndex) override;
    void Set_Setting_Length(const QString& textName, double value) override;
    SKTGraphic* Get_Selected_Graphic() const override;
    void Set_Two_D_Value_in_Field(const QString& value) override;
    // The barcode setting panel's shared handlers, this window their host (barcode setting
    // handlers file).
    void connectBarcodePanel();
    BarcodePanelHandlers& barcodePanel() const;
    int panelMode() const override;
    bool hasTestBarcode() const override;
    void linearRedraw() override;
    void barWidthRedraw() override;
    void pictureRedraw() override;
    void regenerate() override;
    void showBlankImage() override { barcodeSetting().Set_Blank_Image(); }
    void advancedRedraw(bool allInit) override;
    tw::Font& panelFont(PanelFont which) override;
    void focusControl(QWidget* control) override;
    void openHelp(const QString& title, const QString& text) override;
    void addQrLogoTab() override;
    void removeQrLogoTab() override;
    bool resolutionTaken(int dpi) override;
    // The barcode setting mode's symbol sizes that follow its resolution (SymbolSizeFields.h), and
    // the resolution its list chooses (600 for a choice that names none, as pictures are drawn).
    std::vector<SymbolSizeField> settingSymbolSizeFields() const;
    int settingResolution() const;
    // After a reset or a setting file filled the controls: the panel laid out for them.
    void Settle_Barcode_Panel();
    void Use_Logo_Chk_Clicked();
    void Use_Browse_Logo_Btn_Clicked();
    // The mode's panel logo (the advanced QR mode's in mode 2, else the barcode setting's) as its
    // barcode's source: a logo named whose file is gone, or of which no picture is held, read
    // again when its file is back. What is gone of it, or nothing.
    std::optional<SymbolNotWhole> panelLogoGone();
    // Before an output of the panel's barcode: true when its logo is there; otherwise what is
    // gone is named and false (nothing is output).
    bool Panel_Logo_Ready();
    // A barcode of the mode's panel made on the label's front by the barcode tool, then the
    // design mode.
    void placeIntoDesign(const QString& panelValue, bool useRect) override;
    // The advanced QR page's settings as its preview renders them (value, header and footer
    // apart: the payload and the page's two fields).
    BarcodeGenSettings advancedQrSettings() const;
    // The barcode setting mode's Copy (copy command file): the preview's barcode as PDF on the
    // clipboard, with a "barcode.pdf" of this process's temporary folder beside it.
    void Copy_Button();
    // The advanced QR mode's Copy.
    void Copy_QR_Code_Clicked() override;
    // `Get_ADV_QR_barcode_from_image:`: the kept symbol (`image_adv_QR`) composed again.
    tw::Picture Get_ADV_QR_barcode_from_image(bool draw);
    // The Export command of every mode, its export sheet and its single files (export host file).
    ExportCommands& exportCommands() const { return *exportCommands_; }
    void Export_Button() override;
    // Mode 0's record count taken; with none "List is empty." and the value list focused.
    bool Barcode_List_Has_Records();
    // The full-resolution picture the advanced QR preview shows.
    tw::Picture advancedQrPreviewPicture;
    // The export's record total (the recount's is the shared `Total_Batch_Excel_Card`).
    int Total_Label = 1;

    // PanelHost: what the object panels need of the window (label panel file).
    QWidget* panelWindow() const override;
    QTabWidget* settingsTabs() const override;
    QWidget* tabPage(const char* tabName) const override;
    void Load_Card_and_Label_Properties() override;
    SKTGraphicView* canvas() const override { return graphicView_; }
    CanvasWindowServices& canvasWindow() override { return *this; }
    tw::Font& textFont() override { return Text_font; }
    // The object panels built into the property tabs, and the controls the routing names.
    void attachObjectPanels();
    void Set_Control_Pos_And_Size(SKTGraphic& graphic) override;
    std::optional<double> Layout_Panel_Value(LayoutPanelField field) const override;
    Card_Property& frontCard() override { return Front_card_Prop; }
    void designEditedOutsideUndo() override { editedOutsideUndo_ = true; }
    tw::Font& labelFont(LabelFont which) override;
    tw::Color& commonTextColour() override { return All_Text_clr_; }
    std::optional<QSizeF> pagePaperMillimetres() override;
    // The label page panel (null before the window is built).
    LabelPagePanel* labelPagePanel() const { return labelPage_; }
    void Enable_Standard_Button_For_Control();
    void Disable_Standard_Button_For_Card();

    // Label panel (label panel file); the label page's own controls are labelPagePanel()'s.
    void Fill_Card_Prop_Tab() override;
    bool Browse_User_Image_Manually() override;
    // The picture commands' guard: yes, after the message with the verb, for two or more
    // selected pictures.
    bool Check_Multiple_Image_Selection(const QString& verb) const override;
    // The picture panel's filter controls at their reset values.
    void Reset_Image_Editing_Controls() override;

    // Picture loading and control placement (control placement file).
    tw::Picture Get_Image_For_Data(const QByteArray& data, bool asIcon);
    static qint64 Get_File_Size_At_Path(const QString& path);
    void Create_Camera_Path_File() {}
    // 1 when an object was made, 0 when one with the identifier stands on the label already.
    int new_control_add(const QString& value, const QString& identifier, QLineEdit* textField);
    void Change_Value(const QString& value, const QString& identifier, bool show, bool select);
    void Card_Control_Size_Change_or_not();
    void Set_Control_Location_Size_IF_Card_Size_Change(double oldWidth, double oldHeight, double newWidth,
                                                       double newHeight, bool changeFont);
    void Chane_control_size_location_for_both_side(const std::vector<std::shared_ptr<SKTGraphic>>& graphics,
                                                   double widthPercent, double heightPercent);

    // Output, tool and help commands (command files).
    void Print_Button() override;
    void PDF_Export_Button();
    void Mail_Button() override;
    void Print_method();
    void PDF_Export_method();
    void Barcode_Mail_Send();
    // The mail window, with this window answering its questions while it is open.
    void Open_Mail_Window_With_Host();
    bool Check_Valid_ADV_QR_Code() override;
    // Renders the present payload with the present header and footer, whatever the mode.
    void Generate_Adv_QR_Thread_Function() override;
    void Set_Front_Back_Value_To_Print_Export_Mail();
    void Create_Card_Design_Again();
    void Set_Graphic_Array_According_Side();
    void Batch_Series_Button();
    void Import_Wizard_Button();
    void Create_Series_Button();
    void Cropping_Tool_Clicked();
    void Help_Button();
    void About_Button();
    void Card_Prop_Clicked() override;
    void Card_Bckgrnd_Clicked() override;

    // The barcode window on the selected barcode (the barcode window's commands).
    void View_barcode_prop_Button() override;
    void Open_Barcode_Window() override;
    // The edited graphic's barcode settings and `Barcode_output_image` into the selected barcodes.
    void Update_Barcode_Graphics(const SKTGraphic& edited) override;
    // The barcode window, made with the window (null before).
    BarcodeWindow* barcodeWindow() const {
        return barcodeWindowCommands_ ? barcodeWindowCommands_->window() : nullptr;
    }
    void makeBarcodeWindow();
    void connectOutputCommands();
    // Export as template: the design and its front picture under a free "My_Template" name in
    // the user's template folder.
    void Export_As_Template_Clicked();
    QString template_name, template_passed;
    // The template pane's `addImageWithPath` (picture path, name, identifier); unset without it.
    std::function<void(const QString&, const QString&, const QString&)> addTemplateImage;
    // The barcode setting mode's record count, taken before printing.
    int Total_Barcode_Label_wd_Batch = 0;
    QString export_card_side = QStringLiteral("F");
    // The design as archived before an output, and the objects an output fills.
    std::vector<QByteArray> Graphics_Backup;
    std::vector<std::shared_ptr<SKTGraphic>> Graphics_array_Batch;

    // The barcode setting mode's value list (export/ValueListPanel.h): its table `List`, the
    // commands, imports and export of the list, the batch sources bound into the fields, and the
    // record grid and count that printing and export read.
    ValueListPanel& valueListPanel() const { return *valueListPanel_; }
    // The one list model the table shows, the design file reads and writes and the output jobs read.
    ValueListModel& valueList() const { return valueListPanel_->model(); }
    QTableView* List() const { return barcode.List; }
    // BarcodePanelHost's series binding is the value list's.
    void Show_Hide_Datasheet_Control() override { valueListPanel_->Show_Hide_Datasheet_Control(); }
    void Bind_Data_with_Barcode(int part) override { valueListPanel_->Bind_Data_with_Barcode(part); }

    // MainWindowServices.
    void Refresh_Canvas() override;
    tw::Point Control_New_Point(const QString& cardSide) override;
    int frontSideGraphicCount() const override;
    tw::Font All_Text_font() const override { return All_Text_font_; }
    tw::Color All_Text_clr() const override { return All_Text_clr_; }
    QString App_Name() const override { return appName_; }

    // Quitting: the program quits the application; tests replace the hook.
    static void setQuitHook(std::function<void()> hook);
    static void requestQuit();

    // The window and its controls.
    QMainWindow* window() const { return window_.get(); }
    // The progress panel over this window, for the long jobs it starts (made on first use).
    ProgressOwner& progressOwner();
    ToolbarAndMenus toolbar;
    ModeTabs modes;
    BarcodeSettingControls barcode;
    DesignControls design;
    LabelPanelControls label;
    AdvancedQrControls advQr;
    KeptTabItems kept;

    // State of the controller.
    double _zoomFactor = 1.0;

  private:
    // Made with the controller, so the tool code below can name the tools' own.
    std::unique_ptr<DrawingTools> tools_;

  public:
    // The current tool code: the drawing tools' own (one state, read by the canvas too).
    int& Selected_Control_Tool;
    Card_Property Front_card_Prop;
    tw::Font Text_font, All_Text_font_, WM_Text_font, All_Text_font_COPY;
    tw::Color All_Text_clr_ = tw::Color::black();
    tw::Font value_font, header_font, footer_font, ADV_QR_header_font, ADV_QR_footer_font;
    int liner_or_2D_font = 0;
    bool main_photo_ds_batch = false;
    tw::Picture Main_Photo_image;
    QStringList Allowd_Image_fileTypes;
    QVariantList Graphics_array_Batch_Front_Bkup;
    QList<QAction*> toolbar_all;
    tw::Picture Invalid_Barcode_Data_Image;
    tw::Picture qr_code_image, banner_image, promotion_pattern_image;
    tw::Picture no_image_, sign_sample_img_, fp_sample_img_, barcode_sample_img_;
    QRect drawing_canvas_rect, rhs_prop_box_rect, fill_list_box_rect, Full_window_size, range_box_size, btn_box_size,
        series_radio_box_size, bar_image_frame_rect, ADV_QR_image_frame_rect;

    // Whether the window is showing the document's "canvasSize" (for tests of setDocument).
    bool observingCanvasSize() const { return observedDocument_ != nullptr; }

  private:
    // The export folder's view of this window, shared by the Export command and the value list;
    // made first, so it outlives both.
    std::unique_ptr<ExportHost> exportHost_;
    std::unique_ptr<DesignBinding> binding_;
    std::unique_ptr<ValueListPanel> valueListPanel_;
    TextViewString twoDValue_;
    std::unique_ptr<AdvancedQrMode> advancedQr_;
    void observeValueForKey(const QString& key, tw::Observable& object, const tw::KeyValueChange& change,
                            const void* context) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void runConstruction();
    void routeComboBox(QObject* sender);
    // The three background transparency controls hidden or shown (the canvas commands' call
    // of the same name takes this over when it is on main).
    void Show_Hide_Card_Transp_Ctrl(bool hidden);
    // The start window's blank label into the label page and its panel.
    void applyBlankLabel(const Card_Wizard_Blank_Label& result);

    void buildCanvasArea();
    // The side caption and buttons over the front's scroll area, in `first_view`.
    void buildSideArea();
    void buildSettingArea();
    std::vector<std::pair<QAction*, bool>> editItemStatesBeforeShowing_;

    std::unique_ptr<SettingControls> settings_;
    UnitPrefWindow* unitWindow_ = nullptr; // owned by the window

    Edition edition_;
    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<ProgressOwner> progress_;
    // A job still running when the window goes is stopped and waited for.
    void endProgressJobs();
    // Canvas area: the views belong to the window; the rest to the controller.
    SKTGraphicView* graphicView_ = nullptr;
    SKTZoomingScrollView* zoomingScrollView_ = nullptr;
    // The tool buttons as one exclusive group (owned by the tool box); set while the buttons
    // are made to show the tool, so that showing it chooses nothing.
    QButtonGroup* toolButtons_ = nullptr;
    bool showingTool_ = false;
    std::unique_ptr<GraphicsSelectionController> graphicsController_;
    std::unique_ptr<SKTGrid> grid_;
    std::unique_ptr<SnapshotUndo> undo_;
    std::unique_ptr<ZoomFactorBinding> zoomBinding_;
    // The start wizard and its view of this window, made on the first New (the wizard goes first).
    std::shared_ptr<CardWizardHost> startWizardHost_;
    std::shared_ptr<Card_Wizard> startWizard_;
    bool canvasBound_ = false;
    // Design files: the barcode panel's record; the file kind a reader was handed (a file is
    // handed between the two readers at most once).
    std::shared_ptr<BarcodeSettingRecord> barcodeSettings_;
    std::shared_ptr<SaveChangesHost> saveChangesHost_;
    int readDesign(const QString& path, const QString& logOrTemplate, bool readSpreadsheet, bool handedOver);
    bool readBarcodeSettings(const QString& path, bool handedOver);
    bool askBeforeReplacing(int mode);
    QString chooseDesignFileToSave();
    // The writers' file name: cleared by Save As, trimmed, asked for when empty; false (the
    // name as before) when the panel was cancelled.
    bool settleSaveName(QString& name, bool saveAs);
    // A write that did not happen: the message naming the file and the reason, the name back.
    void reportFailedWrite(const DesignFileWrite& written, QString& name, const QString& previous);
    bool exitConfirmed_ = false;
    // Each mode's file as this window last read or wrote it (another instance, or the other
    // mode, may write it meanwhile).
    FileStamp designFileStamp_, barcodeFileStamp_;
    // Before Save writes over `name`: when it changed since the stamp, asks Keep (save under
    // another name: `saveAs` is set) or Replace; false when cancelled.
    bool settleFileChangedSince(const QString& name, const FileStamp& stamp, bool& saveAs, const QString& keepMeans);
    // After a mode (0 or 1) wrote its file: its stamp, and the other mode's work counts as
    // changed when that was the other mode's file too.
    void noteFileWritten(int mode);
    // Close's question about the label design it closes.
    bool askBeforeClosingDesign();
    // The label page's panel and the design's spreadsheet binding change the design outside the
    // undo history: such an edit since the design was saved, opened or begun is unsaved work as
    // much as a changed canvas.
    bool editedOutsideUndo_ = false;
    // The design as it stands is the saved one: the canvas for undo, and no edit outside it.
    void markDesignSaved();
    QWidget* myCurrentViewController_ = nullptr;
    BarcodePanelHandlers* barcodePanel_ = nullptr; // owned by the window
    LabelPagePanel* labelPage_ = nullptr;          // owned by the window
    void copyPdf(const QByteArray& pdf, const QString& name, const QString& message);
    // The advanced QR mode's last symbol (`image_adv_QR`) and what composes it.
    std::shared_ptr<const BarcodeBuild> advancedBuild_;
    // The advanced QR mode's preview painting, made with its first picture.
    std::unique_ptr<PausedPreview> advancedShown_;
    PausedPreview& advancedShown();
    std::unique_ptr<ExportCommands> exportCommands_;
    QString lib_window_sel_file_;
    std::unique_ptr<MainWindowCanvasCommands> commands_;
    std::unique_ptr<BarcodeWindowHost> barcodeWindowHost_;
    // The host of the barcode window and the barcode setting mode, made on first use.
    BarcodeWindowHost& barcodeWindowHost();
    std::unique_ptr<BarcodeWindowCommands> barcodeWindowCommands_;
    std::unique_ptr<BarcodeSettingMode> barcodeSetting_;
    SKTDocument* document_ = nullptr;
    SKTDocument* observedDocument_ = nullptr;
    QString appName_;
    int stepsRun_ = 0;
    bool textObserversRegistered_ = false;
};

// The per-user data folder for an application name: the data location plus the name trimmed.
QString Created_Resource_Path_For(const QString& appName);

// The window subsystem's factory: the document's first window controller is the main window's.
class MainWindowControllerFactory : public WindowControllerFactory {
  public:
    explicit MainWindowControllerFactory(Edition edition) : edition_(edition) {}
    std::unique_ptr<DocumentWindowController> makeWindowController(SKTDocument& document) override;
    SKTWindowController* made() const { return made_; }

  private:
    Edition edition_;
    SKTWindowController* made_ = nullptr;
};
