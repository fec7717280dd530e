#include "BarcodeWindowScenarios.h"

#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"

#include <QMainWindow>
#include <QPushButton>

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
    if (auto* edit = c.window()->findChild<QPushButton*>(QStringLiteral("View_barcode_prop_Button")))
        edit->click();
}
