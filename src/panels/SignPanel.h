#pragma once
// The signature panel (tab `sign_tab`): the picture file and the border of the selected
// signatures and fingerprints.
#include <QObject>

class PanelHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class SKTGraphic;

namespace tw {
class ColorWell;
class Stepper;
} // namespace tw

class SignPanel : public QObject {
  public:
    SignPanel(PanelHost& host, QWidget* page);

    void fill(const SKTGraphic& signature);
    // The write-back: border and file of every selected signature; the file reloads its picture.
    void Update_Sign_Graphics();

    void Sign_Browse_Btn();
    void Sign_Border_ChkBox();
    void Sign_Border_Changed(QObject* sender);
    void Set_SignControl_Clr(const QColor& color);

    QCheckBox* print_object_chk = nullptr;
    QPlainTextEdit* Sign_image_path = nullptr;
    QPushButton* Sign_Browse_btn = nullptr;
    QCheckBox* Sign_border_chk = nullptr;
    QGroupBox* Sign_Border_Box = nullptr;
    tw::ColorWell* Sign_bordr_clr = nullptr;
    tw::Stepper* Sign_bor_Stepper = nullptr;
    QLineEdit* Sign_bor_Text = nullptr;
    QComboBox* Sign_border_style = nullptr;

  private:
    PanelHost& host_;
};
