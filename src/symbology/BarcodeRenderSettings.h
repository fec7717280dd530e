#pragma once
// The window settings a barcode is measured and drawn with. Which window supplies them
// depends on the main-window mode: the main window in modes 0 and 2 (its advanced-QR
// fields in mode 2), the barcode window in every other mode. The settings are captured
// afresh on the GUI thread for each rendering and then passed by value, so that drawing
// on a worker thread never touches a widget and nothing is cached between drawings.
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Picture.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

struct BarcodeRenderSettings {
    // The main-window mode the settings were captured for (Barcode_Setting_Or_Designing_Mode).
    int mode = 0;

    // Fonts of the value line (and left and right captions), the header and the footer.
    tw::Font value_font{QStringLiteral("Arial"), 10};
    tw::Font header_font{QStringLiteral("Arial"), 10};
    tw::Font footer_font{QStringLiteral("Arial"), 10};

    // Points at drawing time.
    float TB_margin = 0;     // top and bottom margin, subtracted twice from the bar height
    float value_margin = 0;  // gap between value line and bars
    float header_margin = 0; // gap under the header band
    float footer_margin = 0; // gap above the footer band

    tw::Color bar_back_clr = tw::Color::white();
    tw::Color barcode_clr = tw::Color::black();
    tw::Color bar_val_clr = tw::Color::black();
    tw::Color bar_hdr_clr = tw::Color::black();
    tw::Color bar_ftr_clr = tw::Color::black();

    // "Center", "Left" or "Right".
    QString align_hdr = QStringLiteral("Center");
    QString align_ftr = QStringLiteral("Center");

    // Check-box states as integers (1 on, 0 off, -1 mixed), read as the window reads them.
    int transparent_bkgnd = 0;      // 1: clear background for linear barcodes
    int showinTopCheckbox = 0;      // not 0: value line above the bars
    int kerning_value_Checkbox = 0; // 1: value line kerning 0; otherwise 2.0
    bool fill_transparent = false;  // Fill_transparent()

    // Centre logo of a QR Code.
    bool use_qr_logo = false;
    tw::Picture qr_logo;
    // The largest share of the symbol picture's width the logo may cover and leave the symbol
    // readable, worked out from the symbol (QRSymbolFacts); none lets the divider alone decide.
    std::optional<double> qr_logo_share;
    // One module's share of that width and the light margin in modules the logo stands in
    // (QRSymbolFacts); a share of 0 draws the logo straight onto the modules.
    double qr_module_share = 0;
    int qr_logo_margin = 0;
    // The logo divider a two-dimensional view keeps when it does not set its own (the caller's
    // global `qr_logo_divider`).
    int32_t qr_logo_divider = 7;

    // Title of the selected item of the symbology popup.
    QString barcodeTypeTitle;

    // Overall size in points of the picture being produced.
    float width = 0;
    float height = 0;

    // The two-dimensional picture's header and footer bands.
    bool printsHeader = false;
    bool printsFooter = false;
    double headerHeight = 0; // inches
    double footerHeight = 0; // inches
    QString header;
    QString footer;
};

// A window that can supply barcode settings (the main window, the barcode window).
class BarcodeSettingsSource {
  public:
    virtual ~BarcodeSettingsSource() = default;
    // Called on the GUI thread.
    virtual BarcodeRenderSettings currentBarcodeSettings(int mode) const = 0;
};

// Registers the windows; either may be null (then the defaults above are used).
void Set_Main_Window_Barcode_Settings_Source(const BarcodeSettingsSource* source);
void Set_Barcode_Gen_Settings_Source(const BarcodeSettingsSource* source);

// The settings of the window that the main-window mode (Barcode_Setting_Or_Designing_Mode, read
// by the caller) selects, read on the GUI thread (the calling thread waits when it is a worker).
BarcodeRenderSettings Capture_Barcode_Render_Settings(int mode);
