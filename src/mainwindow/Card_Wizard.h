#pragma once
// The start wizard: the modal window every new label design begins with. A blank label (size
// from a vendor's label stock or typed, then its first look), a template, or an existing
// design file. One instance for the process; its window is built in code with every control
// named by its field, and it reaches the main window only through its host.
#include "imagetools/MyImageObject.h"
#include "mainwindow/formats/Product_Details.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <QStringList>
#include <memory>

class CardWizardHost;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TemplateBrowser;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;

namespace tw {
class ColorWell;
class RadioMatrix;
class Stepper;
} // namespace tw

// What the wizard leaves for the main window after a blank label was finished.
struct Card_Wizard_Blank_Label {
    double width_mm = 0;  // from the steppers
    double height_mm = 0;
    QString name;
    int shape = 0;
    bool border = true;
    QColor border_colour;
    int border_width = 1;
    int border_style = 0;
    QString fill_code; // "G" gradient, "H" hatch, "I" picture, "S" solid
    QColor solid_colour, gradient_colour_1, gradient_colour_2, hatch_background;
    int gradient_angle = 0;
    int hatch_style = 0;
    int transparency = 100; // percent, 0 to 100
    QString picture_path;
    int vendor_index = 0;
    int product_index = -1;
};

class Card_Wizard : public QObject {
  public:
    // Builds the window (awakeFromNib) for the edition in ONLY_QR_MODE and becomes the
    // default instance.
    explicit Card_Wizard(CardWizardHost* host = nullptr);
    ~Card_Wizard() override;
    static Card_Wizard* defaultInstance();

    void setHost(CardWizardHost* host);
    QDialog* window() const { return window_.get(); }

    // Prepares a run, runs the window through the modal runner and answers its response
    // (1 finished, 0 cancelled); the window is then ordered out and the template pane refilled.
    int Open_Wnd();

    // The blank label the last run finished with.
    Card_Wizard_Blank_Label blankLabel() const;

    // Wizard state.
    QString Wizard_ok;     // "LOG" when a design file was opened from the wizard
    int next_count = 0;    // 0 size page, 1 look page
    QList<Product_Details> prod_list;
    QList<MyImageObject> images; // the template browser's items
    double browserZoom = 0.6;

    // Actions.
    void OK_Click();
    void Back_Click();
    void CancelClick();
    void Select_Template_OK_Btn_Click();
    void Open_Log_btn_Click();
    void blank_radio_btn_Click();
    void template_radio_btn_Click();
    void card_shape_CellClick();
    void Card_Border_ChkBox();
    void Card_Border_Changed();
    void Card_Fill_Chk_Box();
    void Card_Solid_RD_Sel();
    void Card_Gradient_RD_Sel();
    void Card_Hatch_RD_Sel();
    void Card_Image_RD_Sel();
    void Card_Gradient_Changed();
    void Card_Alpha_Changed();
    void Card_Image_Browse_Btn();
    void Card_Image_Library_Btn();
    void Card_Width_Changed();
    void Card_Height_Changed();
    void Apply_Size_Clicked();
    void Page_From_Printer_Click();
    void User_Profile_Click() {}
    void Set_Card_Clr() {}
    // Delegate methods.
    void comboBoxSelectionDidChange(QObject* sender);
    void controlTextDidChange(QObject* sender);
    void controlTextDidEndEditing(QObject* sender);

    // The look controls by fill style code: "G" gradient, "H" hatch, "I" picture, else solid.
    void card_prop_set(const QString& style);
    void Reset_color_box();
    void Show_Wizard_Mode_Control();
    void Show_Template_Mode_Control();
    // Template listings (Card_WizardTemplates.cpp).
    void Fill_Templates();
    void Fill_Templates_User_Defined();
    void temp_type_matrix_CellClick();
    void View_Def_Temp_Btn_Click();
    void Delete_UD_Temp_Btn_Click();
    void addImageWithPath(const QString& path, const QString& name, const QString& identifier);
    void imageBrowserSelectionDidChange();

    // Controls, named by their field.
    QGroupBox* Size_Box = nullptr;
    QGroupBox* Color_Box = nullptr;
    QComboBox* Label_ComboBox = nullptr;
    QComboBox* Product_num_ComboBox = nullptr;
    QLabel* Product_num_lbl = nullptr;
    QLabel* Label_num_lbl = nullptr;
    QLineEdit* width_Text = nullptr;
    QDoubleSpinBox* width_Stepper = nullptr;
    QLineEdit* height_Text = nullptr;
    QDoubleSpinBox* height_Stepper = nullptr;
    QPushButton* page_frm_printer_btn = nullptr;
    tw::RadioMatrix* matrix_card_shape = nullptr;
    QLineEdit* card_name = nullptr;
    QGroupBox* Card_Border_Box = nullptr;
    QCheckBox* Card_border_chk = nullptr;
    tw::ColorWell* Card_bordr_clr = nullptr;
    tw::Stepper* Card_bor_Stepper = nullptr;
    QLineEdit* Card_bor_Text = nullptr;
    QComboBox* Card_border_style = nullptr;
    QGroupBox* Card_Fill_Box = nullptr;
    QCheckBox* Card_fill_chk = nullptr;
    QRadioButton* Card_solid_fill_rd = nullptr;
    QRadioButton* Card_gradient_fill_rd = nullptr;
    QRadioButton* Card_Style_fill_rd = nullptr;
    QRadioButton* Card_Image_fill_rd = nullptr;
    tw::ColorWell* Card_fill_clr = nullptr;
    tw::ColorWell* Card_fill_Grd_1_clr = nullptr;
    tw::ColorWell* Card_fill_Grd_2_clr = nullptr;
    tw::Stepper* Card_grad_Stepper = nullptr;
    QLineEdit* Card_grad_Text = nullptr;
    QComboBox* Card_hatch_style = nullptr;
    tw::ColorWell* Card_hatch_bk_clr = nullptr;
    QGroupBox* Card_image_box = nullptr;
    QPlainTextEdit* Card_Image_path = nullptr;
    QPushButton* Card_Image_Browse_btn = nullptr;
    QPushButton* Card_Image_Library_btn = nullptr;
    QLabel* Card_alpha_lbl = nullptr;
    tw::Stepper* Card_alpha_Stepper = nullptr;
    QLineEdit* Card_alpha_Text = nullptr;
    QPushButton* Back_btn = nullptr;
    QPushButton* Next_btn = nullptr;
    QPushButton* Cancel_btn = nullptr;
    QPushButton* fill_profile_btn = nullptr;
    QGroupBox* radio_opt_box = nullptr;
    QRadioButton* blank_radio_btn = nullptr;
    QRadioButton* template_radio_btn = nullptr;
    QGroupBox* template_box = nullptr;
    QPushButton* Select_Template_OK_Btn = nullptr;
    QPushButton* open_log_btn = nullptr;
    tw::RadioMatrix* temp_type_matrix = nullptr;
    TemplateBrowser* imageBrowser = nullptr;
    QScrollArea* idImagesclview = nullptr;
    QScrollBar* Image_Scroller = nullptr;
    QPushButton* Delete_UD_Temp_Btn = nullptr;
    QLabel* no_ud_temp_message_lbl = nullptr;
    QPushButton* view_temp_btn = nullptr;
    QLabel* sel_temp_path = nullptr;

  private:
    enum class FillKind { Solid, Gradient, Hatch, Picture };
    void awakeFromNib();
    void buildSizePage();
    void buildLookPage();
    void buildTemplatePage();
    void buildButtons();
    void placeByEdition();
    void connectActions();
    void setFillKind(FillKind kind);
    void vendorChanged();
    void productChanged();
    void endSizeEditing(QLineEdit* field, QDoubleSpinBox* stepper);
    // The look fields read from their steppers (border, gradient angle, transparency in percent),
    // each with its stepper and unit.
    struct LookNumber {
        QLineEdit* field;
        QSpinBox* stepper;
        QString unit;
    };
    std::array<LookNumber, 3> lookNumbers() const;
    // A look field's number taken by its stepper as typed, or refused with the stepper's range;
    // false after a refusal.
    bool takeLookNumber(const LookNumber& look);
    // The three look fields, also one whose edit never ended (a value an assistive tool set,
    // Finish pressed with the focus still in it); false after a refusal.
    bool takeLookNumbers();
    // Both steppers and both fields.
    void setSizeMillimetres(double width, double height);
    void finish();
    // Shows the items in the browser and chooses the first one, if any.
    void showTemplates();

    CardWizardHost* host_ = nullptr;
    std::unique_ptr<CardWizardHost> neutralHost_;
    std::unique_ptr<QDialog> window_;
    QButtonGroup* fillKinds_ = nullptr;
};

// A bare please-wait panel: its window is made non-opaque when built. Nothing opens it.
class PleaseWait_Modeless {
  public:
    PleaseWait_Modeless();
    ~PleaseWait_Modeless();
    QWidget* window() const { return window_.get(); }

  private:
    std::unique_ptr<QWidget> window_;
};
