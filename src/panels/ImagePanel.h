#pragma once
// The picture panel (tab `image_tab`): the picture file (browse, library, crop), the border,
// the filter settings and their reset for the selected pictures.
#include <QObject>
#include <QString>

class PanelHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;
class SKTGraphic;
class SKTGraphicView;

namespace tw {
class ColorWell;
class Stepper;
} // namespace tw

// A slider over decimal values: the QSlider counts hundredths.
class DecimalSlider {
  public:
    QSlider* slider = nullptr;
    QLineEdit* field = nullptr;
    double value() const;
    void setValue(double value);
};

class ImagePanel : public QObject {
  public:
    ImagePanel(PanelHost& host, QWidget* page);

    void fill(const SKTGraphic& picture);
    // The write-back: every selected picture takes every value of the panel; the file only
    // when exactly one object is selected and the design is not a fixed-value one.
    void Update_Image_Graphics();
    // The filter controls at their reset values; nothing is written into objects.
    void Reset_Image_Editing_Controls();

    void Manual_Image_Browse_Btn();
    void Manual_Library_Browse_Btn();
    void Image_reset_Button();
    void Cropping_Selected_Image_clicked();
    void Image_Border_ChkBox();
    void Image_Border_Changed(QObject* sender);
    void Set_ImageControl_Clr(const QColor& color);

    QCheckBox* print_object_chk = nullptr;
    QLabel* image_error_label = nullptr;
    QLabel* image_file_lbl = nullptr;
    QPushButton* Image_Browse_btn = nullptr;
    QPushButton* Image_Library_btn = nullptr;
    QPushButton* Image_Crop_btn = nullptr;
    QPushButton* Image_reset_btn = nullptr;
    QCheckBox* Image_border_chk = nullptr;
    QGroupBox* Image_Border_Box = nullptr;
    tw::ColorWell* Image_bordr_clr = nullptr;
    tw::Stepper* Image_bor_Stepper = nullptr;
    QLineEdit* Image_bor_Text = nullptr;
    QComboBox* Image_border_style = nullptr;
    QCheckBox* Image_Gray_Scale_chk = nullptr;
    QCheckBox* Image_Sepia_chk = nullptr;
    QCheckBox* Image_Invert_chk = nullptr;
    QCheckBox* Image_FIV_chk = nullptr;
    QCheckBox* Image_FIH_chk = nullptr;
    DecimalSlider Rotate, Trsp, Hue, Sat, Brt, Con, shrp, ev, blr;

  private:
    // The picture the browse, library and crop commands work on: the object the mouse went
    // down on when it is a picture, else the one selected picture.
    SKTGraphic* targetPicture() const;
    // More than one picture selected: the message with `verb` and true.
    // The chosen file into the path field and into the picture, then the write-back.
    void takeFile(const QString& path);
    QWidget* windowControl(const char* name) const;

    PanelHost& host_;
};

namespace panels {
// The picture commands' guard: with two or more pictures selected, the message naming the
// command's verb ("Please select only one image control to '<verb> Image'.") and yes.
bool Check_Multiple_Image_Selection(const SKTGraphicView* canvas, const QString& verb);
} // namespace panels
