#pragma once
// The main window's commands that act on the canvas: edit, order, lock, the label side and the
// accessors to the label's objects, with the transparency controls of the side panels. The
// main-window controller owns one, hands it the canvas and the widgets an operation needs, and
// calls these from its buttons and menu items. (Zoom and rulers are the controller's own,
// beside the scroll view's factor binding.)
#include "canvas/SKTGraphicView.h"

#include <QString>

class CanvasWindowServices;
class QAbstractButton;
class QIcon;
class QLabel;
class QTabWidget;
class QWidget;

// The main window's widgets the label side works on, by their names.
struct LabelSideWidgets {
    QLabel* Front_back_label = nullptr;
    QAbstractButton* Front_Side_btn = nullptr;
    QAbstractButton* Back_Side_btn = nullptr;
    QTabWidget* sett_tab = nullptr;
    QWidget* card_info_tab = nullptr;
    QWidget* card_size_tab = nullptr;
    QWidget* card_bkgd_tab = nullptr;
    QWidget* card_brdr_tab = nullptr;
    QWidget* Card_Image_Scrl = nullptr;
    QWidget* Card_Image_Scrl_BACK = nullptr;
};

class MainWindowCanvasCommands {
  public:
    using GraphicList = SKTGraphicView::GraphicList;

    MainWindowCanvasCommands(CanvasWindowServices& window, SKTGraphicView* canvas);
    // The window that keeps the remembered tab and the batch objects itself hands them in, so
    // that the side's choice and the window's other users share one state.
    MainWindowCanvasCommands(CanvasWindowServices& window, SKTGraphicView* canvas, QWidget*& lastCardSelTab,
                             GraphicList& graphicsArrayBatch);
    void setCanvas(SKTGraphicView* canvas) { canvas_ = canvas; }

    // --- Edit and order ----------------------------------------------------------------
    // Cut (with the delete's two snapshots), then one snapshot more.
    void Cut_Clicked();
    void Copy_Clicked();
    // Paste, the data-source recount, then one snapshot after the change.
    void Paste_Clicked();
    // Both without a snapshot.
    void Begin_Front_Clicked();
    void Send_Back_Clicked();
    // The flag set on every selected object; the buttons change even with nothing selected.
    void Lock_Clicked();
    void Unlock_Clicked();

    // --- Accessors ---------------------------------------------------------------------
    GraphicList Get_Front_Controls_Array() const;
    int32_t Get_Front_Control_Count() const;
    SKTGraphic* Get_Selected_Graphic() const;
    void Set_Selected_Graphic(SKTGraphic* graphic);

    // --- Sides: a label has one side -----------------------------------------------------
    void Select_front_side(const LabelSideWidgets& widgets, const QIcon& front_btn_image_sel,
                           const QIcon& back_btn_image);
    void Front_Card_Btn_Clicked(const LabelSideWidgets& widgets, const QIcon& front_btn_image_sel,
                                const QIcon& back_btn_image) {
        Select_front_side(widgets, front_btn_image_sel, back_btn_image);
    }
    void Select_back_side() {}
    void Back_Card_Btn_Clicked() { Select_back_side(); }
    void Select_temp_design_side() {}
    void Temp_Design_Control_Assign() {}
    void Temp_Card_Btn_Clicked() {}
    void User_Profile_Button_Clicked() {}
    void Copy_Card_Design_Clicked() {}

  private:
    QWidget* ownLastCardSelTab_ = nullptr;
    GraphicList ownGraphicsArrayBatch_;

  public:
    // The tab selected in the settings tab view when the front side was last chosen.
    QWidget*& Last_Card_Sel_Tab;
    // The objects the per-record value assignment works on.
    GraphicList& Graphics_array_Batch;

    // --- Transparency controls: hidden when `hide`, shown otherwise ----------------------
    static void Show_Hide_Text_Transp_Ctrl(bool hide, QWidget* text_alpha_lbl, QWidget* Text_alpha_Stepper,
                                           QWidget* Text_alpha_Text);
    static void Show_Hide_Shape_Transp_Ctrl(bool hide, QWidget* shape_alpha_lbl, QWidget* shape_alpha_Stepper,
                                            QWidget* shape_alpha_Text);
    static void Show_Hide_Card_Transp_Ctrl(bool hide, QWidget* Card_alpha_lbl, QWidget* Card_alpha_Stepper,
                                           QWidget* Card_alpha_Text);

  private:
    void setLocked(bool locked);

    CanvasWindowServices& window_;
    SKTGraphicView* canvas_;
};
