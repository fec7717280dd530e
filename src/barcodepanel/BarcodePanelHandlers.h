#pragma once
// The handlers of a barcode settings panel, by the names the windows' controls send to: each
// keeps a text field and its stepper in step, writes the changed setting where the renderer
// reads it (the controls themselves, or the host's fonts), and takes one of the host's four
// redraw roads. A row acts only in the modes the host answers for it.
#include "barcodepanel/BarcodePanelControls.h"
#include "barcodepanel/BarcodePanelHost.h"

#include <QObject>

namespace tw {
class ImageView;
}

// One help button: its control name, the title and the text it shows.
struct PanelHelp {
    const char* button;
    const char* title;
    const char* text;
};
// The help buttons of the panel, the resolution's among them.
const std::vector<PanelHelp>& Barcode_Panel_Help_Texts();

class BarcodePanelHandlers : public QObject {
  public:
    // Finds the panel's controls under `root` and connects them; `liner_or_2D_font` is the
    // window's family switch (0 linear, 1 two-dimensional), which the layout operations set.
    BarcodePanelHandlers(BarcodePanelHost& host, QWidget* root, int& liner_or_2D_font);

    const BarcodePanelControls& controls() const { return c_; }

    // Data source and series.
    void Batch_Value_Check();
    void Batch_Header_Check();
    void Batch_Footer_Check();
    void Check_Any_Batch_Option_IS_Selected();
    void barcodeData_SourceChanged();
    // Colours and background.
    void Header_Color_Changed();
    void Set_Font_Clr();
    void Barcode_Back_Color_rd_clicked();
    void Barcode_Back_Color_Transp_rd_clicked();
    void Transparent_Bkngd_Clicked();
    // Fonts: the buttons open the shared font panel, the panel's changes come back through the
    // action the last button set.
    void Value_Font_Changed();
    void Header_Font_Changed();
    void Footer_Font_Changed();
    void changeFont();
    void header_changeFont();
    void footer_changeFont();
    // Symbology and layout.
    void barcodeTypeChanged();
    void Linear_Barcode_Select();
    void TwoD_Barcode_Select();
    void Liner_Barcode_Opt_Select();
    void two_d_barcode_Opt_Select();
    bool Get_Print_State();
    // Margins and sizes (the sender decides the direction of the pair sync).
    void Value_Margin_Changed(QObject* sender);
    void Header_Margin_Changed(QObject* sender);
    void Footer_Margin_Changed(QObject* sender);
    void TB_Margin_Changed(QObject* sender);
    void LR_Margin_Changed(QObject* sender);
    void heightChanged(QObject* sender);
    void widthChanged(QObject* sender);
    void pdf_heightChanged(QObject* sender);
    void PDF_Row_Changed(QObject* sender);
    void PDF_Col_Changed(QObject* sender);
    void PDF_EC_Lvl_Changed(QObject* sender);
    void dm_widthChanged(QObject* sender);
    void dm_heightChanged(QObject* sender);
    void dm_modulesizeChanged(QObject* sender);
    void data_matrix_barcode_size_acc_format();
    void Check_And_Set_QR_size_Acc_Version(int versionIndex);
    // Value line, header and footer switches.
    void captionChanged();
    void showinTopChanged();
    void hideHeaderChanged();
    void hideFooterChanged();
    // Resolution.
    void DPI_Value_Changed(QObject* sender);
    // USED_DPI_VALUE changed (by the field, its stepper or the resolution list): the symbol shown
    // is drawn again at it.
    void Resolution_Changed();
    // Help buttons, by control name.
    void Help_Button(const QString& button);
    // Operations on an image view; no control sends them.
    static void flipImageVertically(tw::ImageView* view);
    static void flipImageHorizontally(tw::ImageView* view);

  private:
    enum class Road { Linear, Picture };
    void connectControls();
    void openFontPanel(PanelFont font, QLineEdit* field, QPushButton* button, void (BarcodePanelHandlers::*action)());
    tw::Font takeFontChoice(PanelFont font, QLineEdit* field);
    void hideChanged(QCheckBox* check, QCheckBox* advancedCheck, QGroupBox* advancedBox);
    void marginChanged(bool barWidth);
    void chooseBackground(bool transparent);
    void wholeThenRegenerate(QObject* sender, const NumberPair& pair);
    bool twoD() const { return liner_or_2D_font_ != 0; }
    bool valueBoundToSeries() const;
    void redrawFamily();

    BarcodePanelHost& host_;
    BarcodePanelControls c_;
    int& liner_or_2D_font_;
};
