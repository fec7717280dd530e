/*
 * Puts a barcode on the design, overwrites its fields for the requested kind and opens it through
 * the edit button of the properties panel. Values are written straight to the graphic, so the
 * properties are shown afresh afterwards and the window's page is chosen before the button is
 * clicked. The series and spreadsheet kinds also fill data shared by the whole program: the data
 * folder path and the global spreadsheet table.
 */
#include "BarcodeWindowScenarios.h"

#include "barcodegen/window/BarcodeWindow.h"
#include "canvas/SKTGraphicView.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"

#include <QMainWindow>
#include <QPushButton>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

void barcodeWindowScenario(SKTWindowController& c, const char* kind) {
    const QString which = QLatin1String(kind);
    c.Designing_Mode_Select();
    c.design.Barcode_Tool_btn->click();
    SKTGraphicView* view = c.graphicView();
    std::shared_ptr<SKTGraphic> barcode;
    // The loop does not stop at the first match, so with several barcodes in the view the last one
    // is used. With none, the scenario ends without opening anything.
    for (const auto& graphic : view->graphics())
        if (graphic->kind() == GraphicKind::Barcode)
            barcode = graphic;
    if (!barcode)
        return;
    if (which == QLatin1String("linear")) {
        // Code 39 encodes capitals, digits and a few signs including the hyphen, which this value
        // keeps to. Header and footer are separate text and may use lower case.
        barcode->barcode_font_index = 4; // Code 39
        barcode->linear_font_val = QStringLiteral("TAGWRIGHT-42");
        barcode->header_val = QStringLiteral("Fresh lemons");
        barcode->footer_val = QStringLiteral("1 kg");
    } else if (which == QLatin1String("pdf417") || which == QLatin1String("datamatrix")) {
        const bool pdf = which == QLatin1String("pdf417");
        barcode->linear_or_2d = 1;
        // Both kinds share this branch and differ in index, 17 or 18, and in header. The dm_
        // fields are set for PDF417 too.
        barcode->barcode_font_index = pdf ? 17 : 18;
        barcode->two_d_font_val = QStringLiteral("LOT 2024-117 / BEST BEFORE 2025-06");
        barcode->dm_format_index = 30; // C16X48
        barcode->dm_module_val = 3;
        barcode->header_val = pdf ? QStringLiteral("PDF417") : QStringLiteral("DataMatrix");
    } else if (which == QLatin1String("series")) {
        // Static, because QTemporaryDir deletes its folder when destroyed. A local one would leave
        // Data_Folder_Path pointing at nothing once the function returned.
        static QTemporaryDir folder;
        Data_Folder_Path = folder.path();
        Write_Series(Data_Folder_Path, QStringLiteral("Lot numbers"), {QStringLiteral("LOT-2026-001"), QStringLiteral("LOT-2026-002")});
        Write_Series(Data_Folder_Path, QStringLiteral("Shelves"), {QStringLiteral("Shelf A"), QStringLiteral("Shelf B")});
        barcode->barcode_font_index = 4; // Code 39
        barcode->linear_font_val = QStringLiteral("LOT-2026-001");
        barcode->data_source_type = 1;
        barcode->batch_list_name = QStringLiteral("Lot numbers");
        // The series are paired by name and index, "Lot numbers" with 0 and "Shelves" with 1,
        // while -1 leaves the footer without one. The shown values are the first entries of each
        // series, so picture and data agree.
        barcode->batch_list_index = 0;
        barcode->batch_hdr_list_name = QStringLiteral("Shelves");
        barcode->batch_hdr_list_index = 1;
        barcode->header_val = QStringLiteral("Shelf A");
        barcode->batch_ftr_list_index = -1;
    } else if (which == QLatin1String("spreadsheet")) {
        SpreadsheetTable& table = Data_From_Excel_Window();
        // The table is one shared object; assigning a new one drops titles and rows left by
        // earlier use.
        table = SpreadsheetTable{};
        table.Excel_Binding_Use = true;
        table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Code"), QStringLiteral("Product")});
        // Three titles but two cells per row, as "No." is not supplied. Column 1 is then the code
        // and column 2 the product, which matches the bindings below: C-100 from 1 and Lemons from
        // 2. The header reuses batch_hdr_list_index as a column number here.
        table.Create_List_By_Array({QStringLiteral("C-100"), QStringLiteral("Lemons")}, 2);
        table.Create_List_By_Array({QStringLiteral("C-200"), QStringLiteral("Limes")}, 2);
        barcode->barcode_font_index = 4;
        barcode->linear_font_val = QStringLiteral("C-100");
        barcode->header_val = QStringLiteral("Lemons");
        barcode->data_source_type = 2;
        barcode->excel_col_indx = 1;
        barcode->batch_hdr_list_index = 2;
        barcode->batch_ftr_list_index = -1;
    } else if (which == QLatin1String("logo")) {
        static QTemporaryDir folder;
        QImage logo(240, 240, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        QPainter paint(&logo);
        paint.setRenderHint(QPainter::Antialiasing);
        paint.setBrush(QColor(240, 200, 40));
        paint.setPen(QPen(QColor(90, 70, 10), 10));
        paint.drawEllipse(20, 20, 200, 200);
        // Ends painting before the save, so the image is no longer in use by the painter.
        paint.end();
        const QString path = folder.filePath(QStringLiteral("lemon.png"));
        logo.save(path);
        barcode->linear_or_2d = 1;
        barcode->barcode_font_index = 16;
        barcode->two_d_font_val = QStringLiteral("https://example.org/lemons");
        barcode->qr_ec_index = 3;
        barcode->USE_QR_LOGO = true;
        barcode->USE_QR_LOGO_PATH = path;
        barcode->header_val = QStringLiteral("Fresh lemons");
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
        // Covers "qr", "qr-only" and also any unrecognised kind, which therefore gives a plain QR
        // code and no error.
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
    // Showing nothing, then selecting, then showing the barcode makes the panel take up the fields
    // written above. The selection is by position, 0, while the last call takes the graphic
    // itself.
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
        else if (which == QLatin1String("logo")) {
            // setCurrentWidget works only for a page already in the tab widget, so the logo tab is
            // added first.
            window->Add_Qr_Logo_Tab_Setting_Mode();
            window->controls().sett_tab->setCurrentWidget(window->controls().qr_logo_tab_item_sett.page);
        }
    }
    // Clicked last, because click() runs its handlers before it returns and a modal window opened
    // there would be pictured at once.
    if (auto* edit = c.window()->findChild<QPushButton*>(QStringLiteral("View_barcode_prop_Button")))
        edit->click();
}
