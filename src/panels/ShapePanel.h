#pragma once
// The shape panel (tab `shape_tab`): kind, border, fill (solid, gradient or hatch pattern),
// transparency, corner radius, star and polygon parameters and rotation of the selected shapes.
#include <QObject>
#include <QString>

class PanelHost;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QWidget;
class SKTGraphic;

namespace tw {
class ColorWell;
class Stepper;
} // namespace tw

class ShapePanel : public QObject {
  public:
    // Builds the panel's controls into `page`.
    ShapePanel(PanelHost& host, QWidget* page);

    // The settings title of a shape code ("Rectangle Settings" ...); empty for an unknown code.
    static QString settingsTitle(const QString& code);
    // The controls take the shape's values (the panels are being filled).
    void fill(const SKTGraphic& shape, bool locked);

    // The write-back: every selected shape takes every value of the panel.
    void Update_Shape_Graphics();

    // Handlers (sender: the control that changed).
    void Set_Control_Clr(const QColor& color);
    void Shape_Border_ChkBox();
    void Shape_Border_Changed(QObject* sender);
    void Shape_Fill_Chk_Box();
    void Shape_Gradient_Changed(QObject* sender);
    void Shape_Solid_RD_Sel();
    void Shape_Gradient_RD_Sel();
    void Shape_Hatch_RD_Sel();
    void Shape_Alpha_Changed(QObject* sender);
    void Shape_Rotation_Changed(QObject* sender);
    void Shape_Rotate_Slider_Changed();
    void Shape_Corner_Radius_Changed(QObject* sender);
    void Double_Star_Shape_Changed(QObject* sender);
    void Polygon_Shape_Changed(QObject* sender);

    // The layout panel's print check box, which every write-back copies.
    QCheckBox* print_object_chk = nullptr;

    QLabel* Shape_prop_title = nullptr;
    QComboBox* Shape_Type_Combo = nullptr;
    QCheckBox* Shape_border_chk = nullptr;
    QGroupBox* Shape_Border_Box = nullptr;
    tw::ColorWell* shape_bordr_clr = nullptr;
    tw::Stepper* shape_bor_Stepper = nullptr;
    QLineEdit* shape_bor_Text = nullptr;
    QComboBox* shape_border_style = nullptr;
    QCheckBox* Shape_fill_chk = nullptr;
    QGroupBox* Shape_Fill_Box = nullptr;
    QRadioButton* Shape_solid_fill_rd = nullptr;
    QRadioButton* Shape_gradient_fill_rd = nullptr;
    QRadioButton* Shape_Style_fill_rd = nullptr;
    tw::ColorWell* shape_fill_clr = nullptr;
    tw::ColorWell* shape_fill_Grd_1_clr = nullptr;
    tw::ColorWell* shape_fill_Grd_2_clr = nullptr;
    tw::Stepper* shape_grad_Stepper = nullptr;
    QLineEdit* shape_grad_Text = nullptr;
    QComboBox* shape_hatch_style = nullptr;
    tw::ColorWell* shape_hatch_bk_clr = nullptr;
    QLabel* shape_alpha_lbl = nullptr;
    tw::Stepper* shape_alpha_Stepper = nullptr;
    QLineEdit* shape_alpha_Text = nullptr;
    QLabel* shape_cor_radius_Label = nullptr;
    tw::Stepper* shape_cor_radius_Stepper = nullptr;
    QLineEdit* shape_cor_radius_Text = nullptr;
    QLabel* double_star_Label = nullptr;
    tw::Stepper* double_star_Stepper = nullptr;
    QLineEdit* double_star_Text = nullptr;
    QLabel* polygon_Label = nullptr;
    tw::Stepper* polygon_Stepper = nullptr;
    QLineEdit* polygon_Text = nullptr;
    QSlider* shape_rotation_slidr = nullptr;
    tw::Stepper* shape_rotation_Stepper = nullptr;
    QLineEdit* shape_rotation_slidr_val = nullptr;

  private:
    enum class FillKind { Solid, Gradient, Hatch };
    // The fill controls of a kind enabled, the others disabled.
    void enableFillKind(FillKind kind);
    void setRadios(FillKind kind);
    void showTransparency(bool shown);
    // Shows the corner radius, double star or polygon group of the kind code's index only.
    void showKindGroups(int index);
    void connectControls();

    PanelHost& host_;
};
