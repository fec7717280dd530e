#pragma once
// The label page panel: with nothing selected the four label tabs edit the front label page
// itself (name, stock and size, outline, fill, border, watermark, and a common colour and font
// for every text). Every change writes the whole panel into the page and redraws; none of it is
// recorded for undo.
#include <QObject>
#include <QString>

#include "platform/Geometry.h"

#include <optional>

class PanelHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace tw {
class ColorWell;
class RadioMatrix;
class Stepper;
} // namespace tw

// The four tab pages the panel builds into.
struct LabelPageTabs {
    QWidget* info = nullptr;       // card_info_tab
    QWidget* size = nullptr;       // card_size_tab
    QWidget* background = nullptr; // card_bkgd_tab
    QWidget* border = nullptr;     // card_brdr_tab
};

class LabelPagePanel : public QObject {
  public:
    LabelPagePanel(PanelHost& host, const LabelPageTabs& tabs);

    // The whole panel into the front label page, then a redraw; nothing while the panels fill.
    void Update_Card_Graphics();
    void Set_Card_Comman_Properties();
    // The panel shown from the front label page, with no write-back while it fills; the
    // object-only buttons off and no object remembered.
    void Load_Card_and_Label_Properties();
    // The same fill, leaving the buttons and the remembered object as they are.
    void fillFromLabel();
    // The radios and the enabled controls for a fill style code.
    void card_prop_set(const QString& style);
    // The common colour and font into every front-side text when they changed since the panel
    // was last filled, then the write-back.
    void Update_All_Card_Content();
    // A picture file as the label's background; a file that is no picture changes nothing.
    void set_Front_BG_Image(const QString& path);

    // Handlers.
    void card_shape_CellClick();
    void Set_Card_Clr(const QColor& color);
    void Card_Border_ChkBox();
    void Card_Border_Changed(QObject* sender);
    void Card_Gradient_Changed(QObject* sender);
    void Card_Alpha_Changed(QObject* sender);
    void Card_Fill_Chk_Box();
    void Card_Solid_RD_Sel();
    void Card_Gradient_RD_Sel();
    void Card_Hatch_RD_Sel();
    void Card_Image_RD_Sel();
    void Card_Image_Browse_Btn();
    void Card_Image_Library_Btn();
    void Page_From_Printer_Click();
    void Contect_Color_Clicked(const QColor& color);
    void Content_Font_Clicked();
    void changeAllTextFont();
    void Enable_Watermark_Clicked();
    void WM_Text_Font_Changed();
    void changewmTextFont();
    void Set_watermark_Clr();
    void WM_transp_slider_changed();

    QLineEdit* card_name = nullptr;
    tw::RadioMatrix* matrix_card_shape = nullptr;
    QComboBox* Label_ComboBox = nullptr;
    QComboBox* Product_num_ComboBox = nullptr;
    QLineEdit* All_Text_font_value = nullptr;
    QPushButton* All_Text_font_btn = nullptr;
    tw::ColorWell* All_Text_clr = nullptr;
    QLineEdit* All_Text_font_value_COPY = nullptr;
    tw::ColorWell* All_Text_clr_COPY = nullptr;
    QCheckBox* enable_watermark_chk = nullptr;
    QGroupBox* watermark_box = nullptr;
    QLineEdit* watermark_text = nullptr;
    QComboBox* wm_alignment_combo = nullptr;
    QSlider* wm_transp_slider = nullptr;
    QLineEdit* wm_transp_val = nullptr;
    tw::ColorWell* watermark_color = nullptr;
    QLineEdit* wm_font_value = nullptr;
    QPushButton* WM_font_btn = nullptr;

    QCheckBox* Card_fill_chk = nullptr;
    QGroupBox* Card_Fill_Box = nullptr;
    QRadioButton* Card_solid_fill_rd = nullptr;
    QRadioButton* Card_gradient_fill_rd = nullptr;
    QRadioButton* Card_Style_fill_rd = nullptr;
    QRadioButton* Card_Image_fill_rd = nullptr;
    tw::ColorWell* Card_fill_clr = nullptr;
    tw::ColorWell* Card_fill_Grd_1_clr = nullptr;
    tw::ColorWell* Card_fill_Grd_2_clr = nullptr;
    tw::Stepper* Card_grad_Stepper = nullptr;
    QLineEdit* Card_grad_Text = nullptr;
    tw::ColorWell* Card_hatch_bk_clr = nullptr;
    QComboBox* Card_hatch_style = nullptr;
    QGroupBox* Card_image_box = nullptr;
    QPlainTextEdit* Card_Image_path = nullptr;
    QPlainTextEdit* Card_Image_path_BACK = nullptr;
    QPushButton* Card_Image_Browse_btn = nullptr;
    QPushButton* Card_Image_Library_btn = nullptr;
    QComboBox* Card_image_layout = nullptr;
    QLabel* Card_alpha_lbl = nullptr;
    tw::Stepper* Card_alpha_Stepper = nullptr;
    QLineEdit* Card_alpha_Text = nullptr;

    QCheckBox* Card_border_chk = nullptr;
    QGroupBox* Card_Border_Box = nullptr;
    tw::ColorWell* Card_bordr_clr = nullptr;
    tw::Stepper* Card_bor_Stepper = nullptr;
    QLineEdit* Card_bor_Text = nullptr;
    QComboBox* Card_border_style = nullptr;

  private:
    void buildInfo(QWidget* page);
    void buildSize(QWidget* page);
    void buildBackground(QWidget* page);
    void buildBorder(QWidget* page);
    void connectHandlers();
    // The radios and enabled controls of a fill style, without a write-back.
    void showFillStyle(const QString& style);
    void showTransparency(bool shown);
    void showBackgroundTab();

    PanelHost& host_;
    QWidget* backgroundPage_ = nullptr;
    // Set by a font chosen in the font panel, cleared by the fill: the font the panel was last
    // filled with is then no longer the one it shows.
    bool commonFontChanged_ = false;
    // The label's name as the panel was last filled.
    QString filledName_;
    // The label size the size fields were last given.
    std::optional<tw::Size> shownSize_;
};

// Shows the named picture of the program's resources as the view's background.
void SetBackgroundImage(QWidget* view, const QString& pictureName);
