#pragma once
// The line panel (tab `line_tab`): colour, width, dash style, orientation, cap style and
// transparency of the selected lines.
#include <QObject>

class PanelHost;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
class SKTGraphic;

namespace tw {
class ColorWell;
class Stepper;
} // namespace tw

class LinePanel : public QObject {
  public:
    LinePanel(PanelHost& host, QWidget* page);

    void fill(const SKTGraphic& line);
    // The write-back: every selected line takes every value of the panel.
    void Update_Line_Graphics();

    void Line_Width_Changed(QObject* sender);
    void Line_Alpha_Changed(QObject* sender);
    void Set_LineControl_Clr(const QColor& color);

    QCheckBox* print_object_chk = nullptr;
    tw::ColorWell* Line_clr = nullptr;
    tw::Stepper* Line_Wdt_Stepper = nullptr;
    QLineEdit* Line_Wdt_Text = nullptr;
    QComboBox* Line_border_style = nullptr;
    QComboBox* Line_ori_style = nullptr;
    QComboBox* Line_cap_style = nullptr;
    tw::Stepper* Line_alpha_Stepper = nullptr;
    QLineEdit* Line_alpha_Text = nullptr;

  private:
    PanelHost& host_;
};
