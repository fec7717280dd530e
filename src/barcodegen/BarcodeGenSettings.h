#pragma once
// Everything one rendering of a barcode reads of the window that the mode selects, captured
// once (on the GUI thread, or made from a graphic) and handed to every call. The engine and the
// drawing run on any thread from this value alone, and two renderings share nothing.
//
// Sizes are in the window's unit (`unit`: 2 millimetres, 1 centimetres, any other inches), the
// bar width in mils, two-dimensional sizes in points. For the advanced QR mode (mode 2) the
// capturing window fills the margins, hide switches, fonts and unit from its advanced QR
// controls, so the sizing reads the same fields in every mode.
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Picture.h"

#include <QString>

struct BarcodeGenSettings {
    // Barcode_Setting_Or_Designing_Mode at capture.
    int mode = 1;
    // True for the barcode window's engine, false for the main window's twin.
    bool barcodeWindow = true;

    // The selected title of the symbology popup and the path it chose.
    QString title;
    int liner_or_2D_font = 0;

    QString value;   // dataText
    QString value2D; // the two-dimensional value field
    QString header;  // HeaderText
    QString footer;  // FooterText

    // Check-box states (1 on).
    int captionCheckbox = 0; // on: the value line is hidden
    int hideHeaderCheckbox = 0;
    int hideFooterCheckbox = 0;
    int showinTopCheckbox = 0;
    int kerning_value_Checkbox = 0;
    int transparent_bkgnd = 0;
    // Enabled states the engine tests.
    bool captionCheckboxEnabled = true;
    bool widthTextEnabled = true;
    bool HeightTextEnabled = true;

    double HeightText = 6.0; // bar height, window unit
    double widthText = 20.0; // narrow bar width, mils
    double val_mar_Text = 1.0;
    double hdr_mar_Text = 1.0;
    double ftr_mar_Text = 1.0;
    double LR_mar_Text = 1.0;
    double TB_mar_Text = 1.0;
    int unit = 2;

    tw::Font value_font{QStringLiteral("Helvetica"), 10};
    tw::Font header_font{QStringLiteral("Helvetica"), 10};
    tw::Font footer_font{QStringLiteral("Helvetica"), 10};
    tw::Color bar_val_clr = tw::Color::black();
    tw::Color bar_hdr_clr = tw::Color::black();
    tw::Color bar_ftr_clr = tw::Color::black();
    tw::Color bar_back_clr = tw::Color::white();
    tw::Color barcode_clr = tw::Color::black();
    QString align_hdr = QStringLiteral("Center");
    QString align_ftr = QStringLiteral("Center");

    // QR Code: side in points (HeightText_2D), the error-correction item (its text is the level
    // letter, its index the level) and the version item (0 automatic).
    int HeightText_2D = 60;
    int qr_ec_index = 0;
    int qr_version_index = 0;
    // PDF417: drawing width and height (also the module size), error level.
    int Pdf_widthText_2D = 100;
    int pdf_HeightStepper_2D = 20;
    int pdf_ec_level = 2;
    // DataMatrix: module size, format item, encodation item.
    int dm_moduleStepper_2D = 2;
    QString dm_format = QStringLiteral("Auto");
    QString dm_encoding = QStringLiteral("Auto");

    // Centre logo of a QR Code.
    bool use_qr_logo = false;
    QString logo_path;
    tw::Picture logo;

    // USED_DPI_VALUE and Type_draw_2d_flag as they stood at capture.
    int USED_DPI_VALUE = 600;
    bool Type_draw_2d_flag = false;
    // Set by the raster road only (never captured): two-dimensional symbols are made at their
    // own pixels, one per module, without their resolution pass, because the picture is painted
    // at the final resolution with whole pixels per module.
    bool symbolAtOwnPixels = false;
};

// The resolution a rendering uses: a value of 0 or less (a "Custom" resolution left at "0")
// would give a picture of no pixels and drop the barcode from the output, so it renders at 600.
int Barcode_Resolution(const BarcodeGenSettings& settings);

// The value field the path reads: the two-dimensional field on the two-dimensional path, else
// `dataText`.
QString Barcode_Panel_Value(const BarcodeGenSettings& settings);
