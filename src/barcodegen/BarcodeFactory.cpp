#include "barcodegen/BarcodeFactory.h"

#include "barcodegen/BarcodeGenWindow.h"
#include "barcodegen/PanelCheck.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/TwoDSymbols.h"
#include "model/DateHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "symbology/BarcodeImageFactory.h"
#include "symbology/BarcodeLayout.h"
#include "symbology/NKDBarcode.h"

#include <atomic>
#include <exception>

namespace {

std::atomic<int> symbolEncodings{0};

// The texts, switches and font sizes a two-dimensional symbol is sized with.
BarcodeMetrics twoDMetrics(const BarcodeGenSettings& s, const QString& value, const QString& header,
                           const QString& footer, bool caption) {
    BarcodeMetrics metrics(s);
    metrics.setContent(value);
    metrics.setHeader(header);
    metrics.setFooter(footer);
    metrics.setPrintsCaption(caption);
    metrics.set_Fill_transparent(s.transparent_bkgnd == 1);
    metrics.setPrintsHeader(s.hideHeaderCheckbox != 1);
    metrics.setPrintsFooter(s.hideFooterCheckbox != 1);
    metrics.setCaptionFontSize(float(s.value_font.pointSize));
    metrics.setHeaderFontSize(float(s.header_font.pointSize));
    metrics.setFooterFontSize(float(s.footer_font.pointSize));
    return metrics;
}

// The settings of a linear barcode object that are not its encoding: colours, texts, switches,
// fonts, bar width and (unless kept) height, and the width that follows from them.
void styleLinear(NKDBarcode& barcode, const BarcodeGenSettings& s, const QString& header, const QString& footer,
                 bool caption, bool withHeight) {
    barcode.setHeader(header);
    barcode.setFooter(footer);
    barcode.setPrintsCaption(caption);
    barcode.setPrintsHeader(s.hideHeaderCheckbox != 1);
    barcode.setPrintsFooter(s.hideFooterCheckbox != 1);
    // The margins the drawing reads are those of the texts the object prints.
    barcode.setRenderSettings(Barcode_Render_Settings(Hide_Boxes_As_Printed(s, barcode)));
    if (s.widthTextEnabled)
        barcode.setBarWidth(float(Barcode_Mils_To_Points(s.widthText)));
    barcode.setCaptionFontSize(float(s.value_font.pointSize));
    barcode.setHeaderFontSize(float(s.header_font.pointSize));
    barcode.setFooterFontSize(float(s.footer_font.pointSize));
    if (withHeight && s.HeightTextEnabled)
        Set_Barcode_Height(barcode, s);
    barcode.calculateWidth();
    barcode.setWidth(Set_Linear_Barcode_Width(barcode, s));
}

void blank(BarcodeGenWindow* window, int drawFlag) {
    if (window && drawFlag == 1)
        window->Set_Blank_Image();
}

// `Get_2d_barcode_from_image`: size the symbol with its texts and render it; the barcode window
// shows it whatever the draw flag, the twin only with flag 1 and marks its design changed.
void sizeTwoD(BarcodeBuild& build, const BarcodeGenSettings& s, BarcodeMetrics metrics, int drawFlag,
              BarcodeGenWindow* window) {
    if (build.image_2d.isNull()) {
        if (window)
            window->Set_Blank_Image();
    } else {
        metrics.Set_2d_Barcode_Height(build.image_2d);
        metrics.Set_2d_Barcode_Width(build.image_2d);
        build.renderSettings = Barcode_Render_Settings(s, metrics);
        if (build.qr.level >= 0) {
            build.renderSettings.qr_logo_share = build.qr.logoShare;
            build.renderSettings.qr_module_share = build.qr.moduleShare;
            build.renderSettings.qr_logo_margin = build.qr.logoMargin;
        }
        build.metrics = metrics;
        if (window && (s.barcodeWindow || drawFlag == 1))
            window->Set_Barcode_On_Panel(Two_D_Picture_Of_Build(build));
    }
    if (window && !s.barcodeWindow)
        window->Set_Barcode_Mode_Save_Flag_TRUE();
}

void buildTwoD(BarcodeBuild& build, const BarcodeGenSettings& s, int drawFlag, const QString& value,
               const QString& header, const QString& footer, bool caption, BarcodeGenWindow* window) {
    if (!Two_D_Barcode_Titles().contains(s.title)) {
        blank(window, drawFlag);
        return;
    }
    const BarcodeMetrics metrics = twoDMetrics(s, value, header, footer, caption);
    ++symbolEncodings;
    build.Barcode_module_size = 1;
    if (s.title == QLatin1String("QR Code")) {
        build.image_2d = Draw_QR_Barcode(value, s, Get_OS_Version(), &build.qr);
    } else if (s.title == QLatin1String("PDF417")) {
        build.Barcode_module_size = s.pdf_HeightStepper_2D;
        build.image_2d = Draw_PDF_417_Barcode(value, s);
    } else if (s.title == QLatin1String("DataMatrix")) {
        build.Barcode_module_size = s.dm_moduleStepper_2D;
        build.image_2d = Draw_DataMatrix_Barcode(value, s, build.Barcode_module_size);
    }
    sizeTwoD(build, s, metrics, drawFlag, window);
    if (drawFlag == 1 && window && build.image_2d.isNull())
        window->Set_Blank_Image();
    Type_draw_2d_flag = 0;
}

void buildLinear(BarcodeBuild& build, const BarcodeGenSettings& s, int drawFlag, const QString& value,
                 const QString& header, const QString& footer, bool caption, bool from_batch,
                 BarcodeGenWindow* window) {
    std::unique_ptr<NKDBarcode> barcode = New_Linear_Barcode_For_Title(s.title);
    if (!barcode)
        return;
    // A value the symbology cannot take is treated as an invalid one.
    ++symbolEncodings;
    if (!barcode->initWithContent(value, caption) || !barcode->isContentValid()) {
        blank(window, drawFlag);
        return;
    }
    // The twin leaves the transparency to the panel's own control; the value carries it as that
    // control last set it, so both read transparent_bkgnd.
    styleLinear(*barcode, s, header, footer, caption, true);
    // Bars too low for their value line would be drawn as the guards' stubs alone: no picture. The
    // preview, cleared above, keeps the barcode so that higher bars or a smaller font draw it
    // again; its notice, which blames the value, stays hidden (outputs name the height needed).
    if (!Linear_Bars_Clear_Value_Line(*barcode)) {
        if (window && drawFlag == 1)
            build.barcode = std::move(barcode);
        return;
    }
    build.renderSettings = barcode->renderSettings();
    build.barcode = std::move(barcode);
    if (drawFlag == 1 && window)
        Get_Image_From_Barcode(*build.barcode, s, true, from_batch, window);
}

} // namespace

bool Get_Print_State(const BarcodeGenSettings& s) {
    if (!s.captionCheckboxEnabled)
        return false;
    return s.captionCheckbox != 1;
}

BarcodeBuild Generate_Barcode_Variable(const BarcodeGenSettings& s, int drawFlag, const QString& value,
                                       const QString& header, const QString& footer, bool from_batch,
                                       BarcodeGenWindow* window) {
    BarcodeBuild build;
    if (window && window->panelFillingGuard()) {
        build.barcode = window->testBarcode();
        build.guarded = true;
        return build;
    }
    if (value.isEmpty())
        return build;
    try {
        if (drawFlag == 1 && window) {
            window->clearPreview();
            window->hideErrorNotice();
        }
        const bool caption = Get_Print_State(s);
        if (s.liner_or_2D_font != 0)
            buildTwoD(build, s, drawFlag, value, header, footer, caption, window);
        else
            buildLinear(build, s, drawFlag, value, header, footer, caption, from_batch, window);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        build.image_2d = tw::Picture();
        build.metrics.reset();
    }
    return build;
}

tw::Picture Two_D_Picture_Of_Build(const BarcodeBuild& build) {
    if (build.image_2d.isNull() || !build.metrics)
        return tw::Picture();
    return imageFromBarcodeImage(build.image_2d, build.renderSettings);
}

tw::Picture Linear_Picture_Of_Build(const BarcodeBuild& build) {
    if (!build.barcode)
        return tw::Picture();
    return imageFromBarcode(*build.barcode);
}

tw::Picture Pixels_Of_Build(const BarcodeBuild& build, double dpi) {
    if (build.barcode)
        return imageFromBarcodeAtResolution(*build.barcode, dpi);
    if (build.image_2d.isNull() || !build.metrics)
        return tw::Picture();
    return imageFromBarcodeImageAtResolution(build.image_2d, build.renderSettings, dpi);
}

int Symbol_Encoding_Count() {
    return symbolEncodings.load();
}

void Get_Image_From_Barcode(NKDBarcode& barcode, const BarcodeGenSettings& s, bool yes_draw, bool from_batch,
                            BarcodeGenWindow* window) {
    if (!yes_draw || !window)
        return;
    // A kept barcode restyled with a larger value font or lower bars than it was made with: the
    // preview is blank but keeps the barcode, as the factory leaves it.
    if (!Linear_Bars_Clear_Value_Line(barcode)) {
        window->clearPreview();
        return;
    }
    // The window's value check without message; the twin skips it for batch records.
    const bool check = s.barcodeWindow || !from_batch;
    if (!check || Check_And_Validat_Barcode(s, false, false, window))
        window->Set_Barcode_On_Panel(imageFromBarcode(barcode));
    if (!s.barcodeWindow)
        window->Set_Barcode_Mode_Save_Flag_TRUE();
}

void Restyle_Linear_Barcode(NKDBarcode& barcode, const BarcodeGenSettings& s, const QString& header,
                            const QString& footer, bool withHeight) {
    styleLinear(barcode, s, header, footer, Get_Print_State(s), withHeight);
}

bool Two_D_Build_Needs_Encoding(const BarcodeBuild& build, const BarcodeGenSettings& s) {
    return build.qr.level >= 0 && !build.image_2d.isNull() && build.qr.level != QR_Encoding_Level(s);
}

BarcodeBuild Recompose_Two_D_Build(const BarcodeBuild& build, const BarcodeGenSettings& s, const QString& header,
                                   const QString& footer) {
    BarcodeBuild again;
    again.image_2d = build.image_2d;
    again.Barcode_module_size = build.Barcode_module_size;
    again.qr = build.qr;
    if (again.image_2d.isNull())
        return again;
    BarcodeMetrics metrics = twoDMetrics(s, Barcode_Panel_Value(s), header, footer, Get_Print_State(s));
    metrics.Set_2d_Barcode_Height(again.image_2d);
    metrics.Set_2d_Barcode_Width(again.image_2d);
    again.renderSettings = Barcode_Render_Settings(s, metrics);
    if (build.qr.level >= 0) {
        again.renderSettings.qr_logo_share = Two_D_Build_Needs_Encoding(build, s) ? 0.0 : build.qr.logoShare;
        again.renderSettings.qr_module_share = build.qr.moduleShare;
        again.renderSettings.qr_logo_margin = build.qr.logoMargin;
    }
    again.metrics = metrics;
    return again;
}
