/*
 * Turns a stored barcode graphic into the settings value the engine renders from. The graphic's
 * list indexes become item texts, its logo comes from the file or the cache, and two globals are
 * copied in at the end. The graphic is not only read: in QR-only mode two of its fields are filled
 * in on the way.
 */
#include "barcodegen/BarcodeGraphicSettings.h"

#include "barcodegen/LogoCache.h"
#include "barcodegen/SymbologyMenu.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/QrCodeBarcode.h"
#include "model/SKTGraphic.h"

#include <QFileInfo>

namespace {

// An index outside the list gives the first item, so -1 or 3 on the three alignments gives Left,
// not the Center that the settings start with. The list must not be empty, since first() needs an
// item.
QString itemAt(const QStringList& items, int index) {
    return index >= 0 && index < items.size() ? items.at(index) : items.first();
}

// A graphic without an identifier has no key for the cache, so its logo is read from the file even
// when only_assign is false.
tw::Picture logoOfGraphic(const SKTGraphic& graphic, bool only_assign, LogoCache& logos) {
    const QString& path = graphic.USE_QR_LOGO_PATH;
    if (only_assign || graphic.control_ID.isEmpty())
        return Load_Fitted_Logo(path);
    if (const auto item = logos.getLogoItemWithID(graphic.control_ID, path))
        return item->logoImage;
    Show_NSLog_Message(QStringLiteral("(%1) - Logo not found.").arg(graphic.control_ID));
    tw::Picture logo;
    if (!path.isEmpty() && QFileInfo(path).isFile())
        logo = Load_Fitted_Logo(path);
    // The entry is added even when the path is empty or names no file; its picture is then null.
    logos.addLogoItemWithImage(logo, graphic.control_ID, path);
    return logo;
}

} // namespace

// Graphics keep an index into this list, so reordering or inserting items changes the format that
// a stored index selects. New items belong at the end, and Auto must stay first because itemAt
// falls back to it.
const QStringList& DataMatrix_Format_Items() {
    static const QStringList items{
        QStringLiteral("Auto"),     QStringLiteral("C10X10"),   QStringLiteral("C12X12"),
        QStringLiteral("C14X14"),   QStringLiteral("C16X16"),   QStringLiteral("C18X18"),
        QStringLiteral("C20X20"),   QStringLiteral("C22X22"),   QStringLiteral("C24X24"),
        QStringLiteral("C26X26"),   QStringLiteral("C32X32"),   QStringLiteral("C36X36"),
        QStringLiteral("C40X40"),   QStringLiteral("C44X44"),   QStringLiteral("C48X48"),
        QStringLiteral("C52X52"),   QStringLiteral("C64X64"),   QStringLiteral("C72X72"),
        QStringLiteral("C80X80"),   QStringLiteral("C88X88"),   QStringLiteral("C96X96"),
        QStringLiteral("C104X104"), QStringLiteral("C120X120"), QStringLiteral("C132X132"),
        QStringLiteral("C144X144"), QStringLiteral("C8X18"),    QStringLiteral("C8X32"),
        QStringLiteral("C12X26"),   QStringLiteral("C12X36"),   QStringLiteral("C16X36"),
        QStringLiteral("C16X48"),
    };
    return items;
}

// Stored by index like the formats, so the order matters here too.
const QStringList& DataMatrix_Encoding_Items() {
    static const QStringList items{QStringLiteral("Auto"), QStringLiteral("Ascii"), QStringLiteral("C40"),
                                   QStringLiteral("Text"), QStringLiteral("Base256")};
    return items;
}

const QStringList& Barcode_Alignment_Items() {
    static const QStringList items{QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
    return items;
}

BarcodeGenSettings Barcode_Settings_From_Graphic(SKTGraphic& g, bool only_assign, LogoCache& logos) {
    BarcodeGenSettings s;
    s.mode = 1;
    s.barcodeWindow = true;
    s.liner_or_2D_font = g.linear_or_2d;
    int menuIndex = g.barcode_font_index;
    // QR-only mode overrides the graphic's own path and symbology, so this must come before the
    // title is looked up from menuIndex.
    if (ONLY_QR_MODE) {
        s.liner_or_2D_font = 1;
        if (g.AQR_Category.isEmpty())
            g.AQR_Category = QStringLiteral("Text");
        // In the Text category the displayed value is overwritten with the two-dimensional value
        // on each call; in another category it is filled only when empty, so a value already there
        // is kept.
        if (g.AQR_Display_value.isEmpty() || g.AQR_Category == QLatin1String("Text"))
            g.AQR_Display_value = g.two_d_font_val;
        menuIndex = kQrCodeSymbologyIndex;
    }
    s.title = Barcode_Symbology_Title(menuIndex);

    s.value = g.linear_font_val;
    s.value2D = g.two_d_font_val;
    s.header = g.header_val;
    s.footer = g.footer_val;
    s.hideHeaderCheckbox = g.show_hide_hdr;
    s.hideFooterCheckbox = g.show_hide_ftr;
    s.captionCheckbox = g.show_hide_val;
    s.showinTopCheckbox = g.show_val_on_top;
    s.transparent_bkgnd = g.drawingFillSetting() ? 1 : 0;
    s.align_hdr = itemAt(Barcode_Alignment_Items(), g.align_hdr_index);
    s.align_ftr = itemAt(Barcode_Alignment_Items(), g.align_ftr_index);

    s.HeightText = g.linear_height_val;
    s.widthText = g.linear_width_val;
    s.HeightText_2D = g.qr_size_val;
    s.qr_version_index = g.qr_version_index;
    s.qr_ec_index = g.qr_ec_index;

    s.use_qr_logo = g.USE_QR_LOGO;
    s.logo_path = g.USE_QR_LOGO_PATH;
    s.logo = logoOfGraphic(g, only_assign, logos);

    s.pdf_HeightStepper_2D = g.pdf_hgt_val;
    s.Pdf_widthText_2D = g.pdf_wdt_val;
    s.pdf_ec_level = g.pdf_ec_val;
    s.dm_moduleStepper_2D = g.dm_module_val;
    s.dm_format = itemAt(DataMatrix_Format_Items(), g.dm_format_index);
    s.dm_encoding = itemAt(DataMatrix_Encoding_Items(), g.dm_encoding_index);
    s.hdr_mar_Text = g.hdr_margin_val;
    s.ftr_mar_Text = g.ftr_margin_val;
    s.val_mar_Text = g.val_margin_val;
    s.TB_mar_Text = g.TB_marging_val;
    s.LR_mar_Text = g.LR_margin_val;

    s.value_font = g.value_font_val;
    s.header_font = g.header_font_val;
    s.footer_font = g.footer_font_val;
    s.bar_hdr_clr = g.barcode_hdr_clr_val;
    s.bar_ftr_clr = g.barcode_ftr_clr_val;
    s.bar_val_clr = g.barcode_val_clr_val;
    s.bar_back_clr = g.barcode_back_clr_val;
    s.barcode_clr = g.barcode_clr_val;

    // Loading a graphic puts the window in millimetres.
    s.unit = 2;
    // Both globals are read once here, so a later change to them does not alter a rendering that
    // already holds this value.
    s.USED_DPI_VALUE = USED_DPI_VALUE.load();
    s.Type_draw_2d_flag = Type_draw_2d_flag.load() != 0;
    return s;
}
