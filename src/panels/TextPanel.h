#pragma once
// The text panel over two tabs: the value and the date and time insertion (`text_edtng_tab`),
// and border, fill, transparency, colour, font, alignments, case, kerning, rotation and
// shadow (`text_prop_tab`) of the selected texts.
#include <QObject>

class PanelHost;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;
class SKTGraphic;

namespace tw {
class ColorWell;
class Stepper;
} // namespace tw

class TextPanel : public QObject {
  public:
    TextPanel(PanelHost& host, QWidget* valuePage, QWidget* stylePage);

    // The value tab's part of the fill: what shows and whether the value can be typed.
    void fillValue(SKTGraphic& text, bool locked);
    // The style tab's controls take the text's values.
    void fillStyle(const SKTGraphic& text);

    // The write-back: every selected text takes every value of the panel; the value only
    // when exactly one object is selected.
    void Update_Text_Graphics();

    void Text_Border_ChkBox();
    void Text_Border_Changed(QObject* sender);
    void Set_TextControl_Clr(const QColor& color);
    void Text_Fill_Chk_Box();
    void Text_Solid_RD_Sel();
    void Text_Gradient_RD_Sel();
    void Text_Gradient_Changed(QObject* sender);
    void Text_Alpha_Changed(QObject* sender);
    void Text_Kerning_Changed(QObject* sender);
    void Txt_Rotate_Slider_Changed();
    void Text_Font_Changed();
    void changeTextFont();
    void Text_Insert_Date();
    void Text_Insert_Time();
    void Draw_Shadow_ChkBox();
    void Set_Shadow_Clr(const QColor& color);
    void Shadow_X_Changed(QObject* sender);
    void Shadow_Y_Changed(QObject* sender);
    void Shadow_Blur_Changed(QObject* sender);
    void Shadow_Transp_Changed(QObject* sender);
    // Both do nothing.
    void changeAttributes() {}
    void Insert_Template_Button() {}

    QCheckBox* print_object_chk = nullptr;
    // Value tab.
    QLabel* text_value_lbl = nullptr;
    QWidget* text_value_scrollView = nullptr;
    QPlainTextEdit* Text_value_Edit = nullptr;
    QGroupBox* Text_Date_Time_Box = nullptr;
    QComboBox* Text_Date_style = nullptr;
    QComboBox* Text_Time_style = nullptr;
    QPushButton* Text_Insert_Date_btn = nullptr;
    QPushButton* Text_Insert_Time_btn = nullptr;
    QPushButton* insert_template_btn = nullptr;
    QLineEdit* txt_ctrl_id_val = nullptr;
    // Style tab.
    QCheckBox* Text_border_chk = nullptr;
    QGroupBox* Text_Border_Box = nullptr;
    tw::ColorWell* Text_bordr_clr = nullptr;
    tw::Stepper* Text_bor_Stepper = nullptr;
    QLineEdit* Text_bor_Text = nullptr;
    QComboBox* Text_border_style = nullptr;
    QCheckBox* Text_fill_chk = nullptr;
    QGroupBox* Text_Fill_Box = nullptr;
    QRadioButton* Text_solid_fill_rd = nullptr;
    QRadioButton* Text_gradient_fill_rd = nullptr;
    tw::ColorWell* Text_fill_clr = nullptr;
    tw::ColorWell* Text_fill_Grd_1_clr = nullptr;
    tw::ColorWell* Text_fill_Grd_2_clr = nullptr;
    tw::Stepper* Text_grad_Stepper = nullptr;
    QLineEdit* Text_grad_Text = nullptr;
    QLabel* text_alpha_lbl = nullptr;
    tw::Stepper* Text_alpha_Stepper = nullptr;
    QLineEdit* Text_alpha_Text = nullptr;
    tw::ColorWell* Text_clr = nullptr;
    QLineEdit* Text_font_value = nullptr;
    QPushButton* Text_font_btn = nullptr;
    QSlider* txt_rotation_slidr = nullptr;
    QLineEdit* txt_rotation_slidr_val = nullptr;
    QComboBox* Text_vert_align_combo = nullptr;
    QComboBox* Text_align_combo = nullptr;
    QComboBox* Text_case_combo = nullptr;
    QDoubleSpinBox* Text_Kern_Stepper = nullptr;
    QLineEdit* Text_Kern_Text = nullptr;
    QCheckBox* draw_shadow_chkbox = nullptr;
    QGroupBox* shadow_box = nullptr;
    tw::ColorWell* Shadow_clr = nullptr;
    QDoubleSpinBox* shadow_x_Stepper = nullptr;
    QLineEdit* shadow_x_Text = nullptr;
    QDoubleSpinBox* shadow_y_Stepper = nullptr;
    QLineEdit* shadow_y_Text = nullptr;
    QDoubleSpinBox* shadow_blur_Stepper = nullptr;
    QLineEdit* shadow_blur_Text = nullptr;
    tw::Stepper* shadow_transp_Stepper = nullptr;
    QLineEdit* shadow_transp_Text = nullptr;

  private:
    void buildValueTab(QWidget* page);
    void buildStyleTab(QWidget* page);
    void connectControls();
    void enableFillKind(bool gradient);
    void showTransparency(bool shown);
    // Inserts the present moment written with the pattern the combo shows, at the caret.
    void insertMoment(QComboBox* patterns, const QString& missingMessage);

    PanelHost& host_;
};
