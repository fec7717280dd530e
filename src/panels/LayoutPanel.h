#pragma once
// The alignment tab (`aligmnt_tab`): the alignment buttons, the size commands, the position
// and size fields of the selected objects and the print check box. Every command hands its
// work to the canvas, redraws the label and then takes one undo snapshot.
#include "canvas/CanvasWindowServices.h"

#include <QObject>
#include <optional>

class PanelHost;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class SKTGraphic;
class SKTGraphicView;

class LayoutPanel : public QObject {
  public:
    LayoutPanel(PanelHost& host, QWidget* page);

    // The position and size fields show the object's bounds: X and Y in points, width and
    // height in the designer's unit; width and height are off for a barcode. Off the GUI
    // thread (a worker filling records) nothing is touched.
    void Set_Control_Pos_And_Size(const SKTGraphic& graphic);
    std::optional<double> Layout_Panel_Value(LayoutPanelField field) const;

    void Align_Center_Clicked();
    void Align_Left_Clicked();
    void Align_Right_Clicked();
    void Align_Top_Clicked();
    void Align_Bottom_Clicked();
    void Align_Horz_Clicked();
    void Align_Vert_Clicked();
    void Make_Same_Width_Clicked();
    void Make_Same_Height_Clicked();
    void Make_Fit_To_Label_Clicked();
    void Make_Natural_Clicked();
    void Align_To_Grid_Clicked();
    void Frame_main_Pic_X_Pos_Changed();
    void Frame_main_Pic_Y_Pos_Changed();
    void Frame_main_Pic_Wdith_Changed();
    void Frame_main_Pic_Height_Changed();

    QCheckBox* print_object_chk = nullptr;
    QGroupBox* align_box = nullptr;
    QPushButton* align_left_btn = nullptr;
    QPushButton* align_right_btn = nullptr;
    QPushButton* align_top_btn = nullptr;
    QPushButton* align_bottom_btn = nullptr;
    QPushButton* align_center_btn = nullptr;
    QPushButton* align_horzontal_btn = nullptr;
    QPushButton* align_vertical_btn = nullptr;
    QGroupBox* Ctrl_Size_Opt_box = nullptr;
    QPushButton* fit_to_label_btn = nullptr;
    QPushButton* Make_natural_size_btn = nullptr;
    QPushButton* Align_with_grid_btn = nullptr;
    QGroupBox* ctrl_position_box = nullptr;
    QGroupBox* ctrl_width_height_box = nullptr;
    QLineEdit* frame_main_pic_X_pos = nullptr;
    QLineEdit* frame_main_pic_Y_pos = nullptr;
    QLineEdit* frame_main_pic_width = nullptr;
    QLineEdit* frame_main_pic_height = nullptr;
    QDoubleSpinBox* frame_main_pic_X_pos_val = nullptr;
    QDoubleSpinBox* frame_main_pic_Y_pos_val = nullptr;
    QDoubleSpinBox* frame_main_pic_width_val = nullptr;
    QDoubleSpinBox* frame_main_pic_height_val = nullptr;

  private:
    // Common steps: the canvas operation, the redraw, one snapshot after.
    void run(void (SKTGraphicView::*operation)());
    // The same-size commands: two or more selected objects, else the message and nothing more.
    void runOnSeveral(void (SKTGraphicView::*operation)());
    // The four field handlers: a value outside the layout bounds is refused with a message naming
    // the range, the field shows its old value and nothing else happens; otherwise the field's
    // value goes into its stepper first.
    void runField(LayoutPanelField which, QLineEdit* field, QDoubleSpinBox* stepper,
                  void (SKTGraphicView::*operation)());
    void connectControls();

    PanelHost& host_;
};
