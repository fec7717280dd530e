#include "BarcodeWindowScenarios.h"

#include "barcodegen/window/BarcodeWindow.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>

void barcodeWindowScenario(SKTWindowController& c, const char* kind) {
    const QString which = QLatin1String(kind);
    c.Designing_Mode_Select();
    c.design.Barcode_Tool_btn->click();
    SKTGraphicView* view = c.graphicView();
    std::shared_ptr<SKTGraphic> barcode;
    for (const auto& graphic : view->graphics())
        if (graphic->kind() == GraphicKind::Barcode)
            barcode = graphic;
    if (!barcode)
        return;
    if (which == QLatin1String("linear")) {
        barcode->barcode_font_index = 4; // Code 39
        barcode->linear_font_val = QStringLiteral("TAGWRIGHT-42");
        barcode->header_val = QStringLiteral("Fresh lemons");
        barcode->footer_val = QStringLiteral("1 kg");
    } else if (which == QLatin1String("pdf417") || which == QLatin1String("datamatrix")) {
        const bool pdf = which == QLatin1String("pdf417");
        barcode->linear_or_2d = 1;
        barcode->barcode_font_index = pdf ? 17 : 18;
        barcode->two_d_font_val = QStringLiteral("LOT 2024-117 / BEST BEFORE 2025-06");
        barcode->dm_format_index = 30; // C16X48
        barcode->dm_module_val = 3;
        barcode->header_val = pdf ? QStringLiteral("PDF417") : QStringLiteral("DataMatrix");
    } else if (which == QLatin1String("fonts-colours")) {
        barcode->linear_or_2d = 1;
        barcode->barcode_font_index = 16;
        barcode->two_d_font_val = QStringLiteral("Fresh lemons 1 kg");
        barcode->header_val = QStringLiteral("Fresh lemons");
        barcode->header_font_val = tw::Font{QStringLiteral("DejaVu Serif"), 16};
        barcode->footer_font_val = tw::Font{QStringLiteral("DejaVu Sans Mono"), 9};
        barcode->barcode_clr_val = tw::Color::rgb(0.1, 0.2, 0.55);
        barcode->barcode_hdr_clr_val = tw::Color::rgb(0.7, 0.1, 0.1);
        barcode->barcode_back_clr_val = tw::Color::rgb(1.0, 0.97, 0.8);
    } else {
        barcode->linear_or_2d = 1;
        barcode->barcode_font_index = 16;
        barcode->two_d_font_val = QStringLiteral("https://example.org/labels?id=42");
        barcode->qr_version_index = 5;
        barcode->header_val = QStringLiteral("Scan me");
        if (which == QLatin1String("qr-only")) {
            barcode->AQR_Category = QStringLiteral("URL");
            barcode->AQR_Display_value = QStringLiteral("URL: https://example.org/labels?id=42");
        }
    }
    c.Show_RHS_Properties(nullptr);
    view->changeSelectionIndexes({0});
    c.Show_RHS_Properties(barcode.get());
    // The two-dimensional layouts keep the page shown: sizes for the option boxes, fonts for
    // the fonts and colours.
    if (BarcodeWindow* window = c.barcodeWindow()) {
        if (which == QLatin1String("pdf417") || which == QLatin1String("datamatrix"))
            window->controls().sett_tab->setCurrentIndex(1);
        else if (which == QLatin1String("fonts-colours"))
            window->controls().sett_tab->setCurrentIndex(2);
    }
    if (auto* edit = c.window()->findChild<QPushButton*>(QStringLiteral("View_barcode_prop_Button")))
        edit->click();
}
