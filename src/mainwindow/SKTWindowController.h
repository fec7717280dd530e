#pragma once
// The one controller of the main window: it owns the window and its controls, holds the
// window's starting state and answers the label objects' questions to the main window.
// Construction, start-up and each window area live in files of their own.
#include "mainwindow/Edition.h"
#include "mainwindow/WindowControls.h"
#include "model/Card_Property.h"
#include "model/MainWindowServices.h"
#include "model/WindowControllerFactory.h"
#include "platform/Font.h"
#include "platform/Observable.h"
#include "platform/Picture.h"

#include <QObject>
#include <QRect>
#include <QStringList>
#include <QVariantList>
#include <QHash>
#include <functional>
#include <memory>

class QMainWindow;
class QEvent;
class SKTDocument;

class SKTWindowController : public QObject,
                            public MainWindowServices,
                            public DocumentWindowController,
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
    bool textObserversRegistered() const { return textObserversRegistered_; }

    // Construction (construction files).
    void awakeFromNib();
    void screenResize();
    void windowWillClose(QMainWindow* window);
    void newDocumentWindow();
    void Open_Start_Window();
    // How many construction steps ran (39 when it finished).
    int constructionStepsRun() const { return stepsRun_; }

    // Canvas area (Part of the modes built here).
    void Show_Hide_Main_Window(bool show);
    void Show_Canvas_And_Right_Prop();

    // Operations of the modes and utilities work, called at their steps; they do nothing
    // until that work fills them.
    void Advance_QR_Mode_Select() {}
    void validateVisibleItems() {}
    void validateToolbarItem(QAction*) {}
    void Set_textView_Color_For_Theme(QPlainTextEdit*) {}
    QFont Get_Appropriate_Font(const QFont& font, double, double, const QRectF&, const QString&) const {
        return font;
    }
    // The least of the new-design reset: the per-user folders and the one record row "Label 1".
    void New_Project_Setting_Reset(int flag);
    void Get_Email_Details() {}
    void goButtonActionPerformed() {}
    void Fill_Combo_List_Reading_Data_List_File(int, const QString&, int) {}
    void changeViewController(int) {}
    void Show_RHS_Properties() {}
    void card_prop_set(const QString&) {}

    // Text routing handlers; their rows are filled by the panel routing work.
    void comboBoxSelectionDidChange(QObject* sender);
    void controlTextDidChange(QObject* sender);
    void controlTextDidEndEditing(QObject* sender);
    void textDidChange(QObject* sender);
    void textDidEndEditing(QObject* sender);
    // Senders seen by the handlers, in order (kept for the routing work and for tests).
    QList<QPair<QString, QObject*>> textNotifications;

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
    ToolbarAndMenus toolbar;
    ModeTabs modes;
    BarcodeSettingControls barcode;
    DesignControls design;
    LabelPanelControls label;
    AdvancedQrControls advQr;
    KeptTabItems kept;

    // State of the controller.
    double _zoomFactor = 1.0;
    int Selected_Control_Tool = 0;
    Card_Property Front_card_Prop;
    tw::Font Text_font, All_Text_font_, WM_Text_font, All_Text_font_COPY;
    tw::Color All_Text_clr_ = tw::Color::black();
    tw::Font value_font, header_font, footer_font, ADV_QR_header_font, ADV_QR_footer_font;
    float value_margin = 0.1f, header_margin = 0.1f, footer_margin = 0.1f, LR_margin = 0.1f, TB_margin = 0.1f;
    int prev_list_item_barcode = 0;
    int liner_or_2D_font = 0;
    bool main_photo_ds_batch = false;
    tw::Picture Main_Photo_image;
    QStringList Allowd_Image_fileTypes;
    QVariantList logoList, Fill_List_Data_RHS, List_Barcode_Grid_Value, ListData_barcode, data_table_content;
    QVariantList Graphics_array_Batch_Front_Bkup;
    QList<QAction*> toolbar_all;
    tw::Picture Invalid_Barcode_Data_Image;
    tw::Picture qr_code_image, banner_image, promotion_pattern_image;
    QRect drawing_canvas_rect, rhs_prop_box_rect, fill_list_box_rect, Full_window_size, range_box_size, btn_box_size,
        series_radio_box_size, bar_image_frame_rect, ADV_QR_image_frame_rect;
    // The advanced QR form strings (one per field of each QR content kind), by name.
    QHash<QString, QString> advancedQrForm;

    // Whether the window is showing the document's "canvasSize" (for tests of setDocument).
    bool observingCanvasSize() const { return observedDocument_ != nullptr; }

  private:
    void observeValueForKey(const QString& key, tw::Observable& object, const tw::KeyValueChange& change,
                            const void* context) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void runConstruction();

    Edition edition_;
    std::unique_ptr<QMainWindow> window_;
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
