#pragma once
// The barcode window: edits the full settings of one barcode of a design on a working copy and
// hands the copy back on OK. One window for the process (`defaultInstance`), made with the main
// window. It is the render engine's window for its own preview (guard, preview barcode, picture
// and notice), and the host of the shared barcode-settings handlers, answering mode 0 since its
// handlers act in every mode.
#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/BarcodeGenWindow.h"
#include "barcodegen/PausedPreview.h"
#include "barcodegen/window/BarcodeWindowControls.h"
#include "barcodegen/SymbolSizeFields.h"
#include "barcodepanel/BarcodePanelHost.h"
#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/TextViewString.h"

#include <QDialog>
#include <QRect>
#include <memory>

class BarcodePanelHandlers;
class BarcodeWindowHost;
class NKDBarcode;
class SKTGraphic;

class BarcodeWindow : public QDialog, public BarcodeGenWindow, public BarcodePanelHost {
  public:
    // `init` and the preparation: the controls built and given their defaults, the preview asked
    // for (nothing is drawn while the start-up guard stands). `host` outlives the window.
    BarcodeWindow(BarcodeWindowHost& host, QWidget* parent = nullptr);
    ~BarcodeWindow() override;

    // The window made last, or null.
    static BarcodeWindow* defaultInstance();

    const BarcodeWindowControls& controls() const { return c_; }
    BarcodePanelHandlers& handlers() const { return *handlers_; }

    // --- Life, loading and the modal run ------------------------------------------------
    // Registers the text notifications of the four value fields; shows nothing.
    void applicationDidFinishLaunching();
    void Set_Text_Change_Notification();
    // The window's half of loading a graphic: every control filled from it, under the guard.
    // With `only_assign` the data source, the QR logo tab and the logo file are set up too.
    void Set_Barcode_Prop_To_Control(SKTGraphic& graphic, bool only_assign);
    // Runs the window on `graphic`; the edited copy on OK, null on any other end.
    std::unique_ptr<SKTGraphic> Open_Wnd(SKTGraphic& graphic);
    void OK_Btn_Clicked();
    void Cancel_Btn_Clicked();
    // The program's please-wait sheet over the window, and its end.
    void Show_Create_Modeless();
    void Hide_Destroy_Modeless();
    QDialog* window() { return this; }

    // --- Preview, checks and layout -----------------------------------------------------
    // Full render: the value checked, encoded again and shown.
    void goButtonActionPerformed();
    bool Check_And_Validat_Barcode(bool showMessage, bool checkImage);
    // Whether the QR logo named is there to draw, read again when its file is back; otherwise it
    // is named (OK keeps the window open).
    bool Logo_Ready();
    void captionChanged();
    bool Get_Print_State();
    void Liner_Barcode_Opt_Select();
    void two_d_barcode_Opt_Select();
    void _setLabels();
    void controlTextDidChange(QObject* field);
    // A new title in the symbology list: the logo tab, the family's layout and labels, then a
    // full render; no setting takes a new default.
    void barcodeTypeChanged();
    // Every list of the window: resolution, alignments, orientation and the two-dimensional
    // options (the data-source lists have their own rows).
    void comboBoxSelectionDidChange(QComboBox* combo);
    void textDidEndEditing(QObject* field);
    // The two-dimensional value field ends its editing when it loses the focus (a text view has
    // no editing-finished signal of its own).
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The preview picture as it is: orientation rotates nothing.
    static tw::Picture Check_Orintation_And_Rotate_Image(const tw::Picture& picture) { return picture; }

    // --- Series, logo, tabs and the value fields ------------------------------------------
    void Load_Logo_Image(const QString& path);
    void Use_Logo_Chk_Clicked();
    void Use_Value_Series_Chk();
    void Use_Hedaer_Series_Chk();
    void Use_Footer_Series_Chk();
    void Refresh_batch_combos();
    // The three view buttons: the series chosen in the list, or the design's spreadsheet table.
    void View_batch_Series_Button();
    void View_Hedaer_Series_Button();
    void View_Footer_Series_Button();
    void Use_Browse_Logo_Btn_Clicked();
    // The QR content editor on the window's content; its result drawn at once.
    void Edit_Adv_QR_Value_Clicked();
    // The nine list controls: enabled with the fields read-only, or disabled with them editable;
    // hidden or shown.
    void Enable_Disable_Series_Control(bool on);
    void Show_Hide_Series_Control(bool hide);
    void Add_Qr_Logo_Tab_Setting_Mode();
    void Remove_Qr_Logo_Tab_Setting_Mode();
    void Set_Two_D_Value_in_Field(const QString& value);
    QString Get_Two_D_Value_From_Field() const;
    QString Get_QR_Barcode_Display_Val() const;
    void Set_QR_Barcode_Display_Val(const QString& display);

    // The settings the engine reads, captured from the controls.
    BarcodeGenSettings windowSettings() const;
    // The working copy of the graphic being edited (null before the first loading).
    SKTGraphic* pass_barcode_control() const { return pass_barcode_control_.get(); }
    const tw::Picture& previewPicture() const { return previewPicture_; }

    int liner_or_2D_font = 0;
    int BARCODE_Unit_Is = 2;
    tw::Font value_font, header_font, footer_font;
    bool USE_QR_LOGO = false;
    QString USE_QR_LOGO_PATH;
    tw::Picture USE_QR_LOGO_IMG;
    QRect bar_image_frame_rect;

    // --- BarcodeGenWindow ----------------------------------------------------------------
    bool panelFillingGuard() const override;
    std::shared_ptr<NKDBarcode> testBarcode() const override { return testBarcode_; }
    void clearPreview() override;
    void hideErrorNotice() override;
    void Set_Blank_Image() override;
    void Set_Barcode_On_Panel(const tw::Picture& picture) override;
    bool previewHasImage() const override;
    void Set_Barcode_Mode_Save_Flag_TRUE() override {}

    // --- BarcodePanelHost ------------------------------------------------------------------
    int panelMode() const override { return 0; }
    bool hasTestBarcode() const override { return testBarcode_ != nullptr; }
    void linearRedraw() override;
    void barWidthRedraw() override;
    void pictureRedraw() override;
    void showBlankImage() override { Set_Blank_Image(); }
    void regenerate() override { goButtonActionPerformed(); }
    void advancedRedraw(bool) override {}
    tw::Font& panelFont(PanelFont which) override;
    void focusControl(QWidget* control) override;
    void openHelp(const QString& title, const QString& text) override;
    void Show_Hide_Datasheet_Control() override {}
    void Bind_Data_with_Barcode(int) override {}
    // The window's layouts leave the logo tab alone: loading and the symbology change place it.
    bool resolutionTaken(int dpi) override;
    void addQrLogoTab() override {}
    void removeQrLogoTab() override {}

  private:
    void prepare();
    // The symbol sizes that follow the resolution (SymbolSizeFields.h), and the resolution the
    // list (and its custom field) chooses.
    std::vector<SymbolSizeField> symbolSizeFields() const;
    int chosenResolution() const;
    void connectControls();
    void redrawKeptBarcode(bool withHeight);
    // The preview's painting, made with its first picture.
    PausedPreview& shown();
    void commit(SKTGraphic& copy);
    void loadDataSource(SKTGraphic& graphic);
    void fillSeriesCombos(int source);
    void useSeries(QCheckBox* box, const std::vector<QWidget*>& texts, QComboBox* combo, QPushButton* view);
    void showRowCaptions();
    void viewSeries(QComboBox* combo);
    std::vector<QWidget*> seriesControls() const;
    // The rows of the list handler for the source list and for the three series lists.
    void dataSourceChanged();
    void listComboChanged(QComboBox* combo);

    BarcodeWindowHost& host_;
    BarcodeWindowControls c_;
    BarcodePanelHandlers* handlers_ = nullptr;
    std::unique_ptr<SKTGraphic> pass_barcode_control_;
    std::shared_ptr<NKDBarcode> testBarcode_;
    // The 2-D value and the QR content's display text are the user's data, carriage returns
    // (a coupon's "\r\n") included; the text views would turn them into line feeds.
    TextViewString twoDValue_;
    TextViewString qrDisplay_;
    std::shared_ptr<const BarcodeBuild> previewBuild_;
    tw::Picture previewPicture_;
    std::unique_ptr<PausedPreview> shown_;
    bool textObserversRegistered_ = false;
};

// The picture of a QR content kind ("textQR.png" for a kind not in the table): the file's name in
// the resource folder, then the picture itself (none when the file is missing).
QString Qr_Kind_Picture_Name(const QString& kind);
tw::Picture Get_Qr_Cat_Image_Acc_to_Category(const QString& kind);
