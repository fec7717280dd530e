// Development tool: builds the main window offscreen in a private temporary home with the
// source tree's resources, runs a named scenario and writes the window to a PNG.
//   tagwright_screenshot [--edition full|standard|qr] [--mode 0|1|2] [--scenario NAME] [--open DESIGN] OUT.png
//   tagwright_screenshot --list
//   tagwright_screenshot --make-pictures DIR   (the window's and the canvas's own pictures, written once into resources/)
//   tagwright_screenshot --canvas DIR          (the canvas's own pictures on a test host)
//   tagwright_screenshot --make-templates DIR  (our template set, written once into DIR/Templates/AllType)
// A modal window a scenario opens is written beside OUT.png as OUT-modal-N.png, then answered
// as the scenario says.
#include "BarcodePanelScenarios.h"
#include "BarcodeExportOptionsScenarios.h"
#include "BarcodeWindowScenarios.h"
#include "QrEditorScenarios.h"
#include "DataSourceScenarios.h"
#include "SeriesWizardScenarios.h"
#include "ValueListScenarios.h"
#include "ValueListImportScenarios.h"
#include "NewDesignScenarios.h"
#include "DesignFileScenarios.h"
#include "DialogScenarios.h"
#include "LabelPageScenarios.h"
#include "PanelScenarios.h"
#include "ImageToolScenarios.h"
#include "ProgressScenarios.h"
#include "LabelExportScenarios.h"
#include "RoutingScenarios.h"
#include "PrintScenarios.h"
#include "PdfScenarios.h"
#include "SheetScenarios.h"
#include "TemplateScenarios.h"
#include "WizardScenarios.h"
#include "canvas/SKTRenderingView.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "export/ExportCommands.h"
#include "export/ExportJobs.h"
#include "mainwindow/Edition.h"
#include "mainwindow/SKTWindowController.h"
#include "model/SKTBarcode.h"
#include "support/RecordingWindowSeams.h"
#include "model/Globals.h"
#include "canvas/SKTGraphicView.h"
#include "model/SKTDocument.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "platform/ModalRunner.h"
#include "platform/Alerts.h"
#include "platform/FileChooser.h"
#include "platform/Places.h"
#include "symbology/QREncoder.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QCommandLineParser>
#include <QDir>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>

// Declared by hand instead of through a header, so these signatures must match the definitions in
// the tool's other sources. The three make functions return 0 on success, which makePictures
// relies on.
int canvasScreenshots(const QString& folder);
int makeCanvasPictures(const QString& folder);
int makeImageToolPictures(const QString& folder);
int makeQrKindPictures(const QString& folder);

namespace {

// A scenario works in one of two ways. With `run` it only prepares the window, and main grabs and
// saves it afterwards. With `writes` it saves the picture itself, main returns its result as the
// exit code and `run` is not called.
struct Scenario {
    const char* name;
    const char* description;
    std::function<void(SKTWindowController&)> run;
    // Rejected means that windows are cancelled unless an entry says otherwise;
    // "new-gradient-label" passes 1, which is QDialog::Accepted, so that its wizard is carried
    // through.
    int modalAnswer = QDialog::Rejected; // how the tool's runner ends each modal window
    // A scenario that writes its picture itself (a window of its own over the main window).
    std::function<int(SKTWindowController&, const QString& out)> writes = {};
};

// A page that is not in the tab widget gives index -1, and the current tab then stays as it is.
void selectModeTab(SKTWindowController& c, QWidget* page) {
    if (c.modes.Barcode_mode_tab->indexOf(page) >= 0)
        c.modes.Barcode_mode_tab->setCurrentWidget(page);
}

// Writes each modal window beside the main picture, then ends it with the scenario's answer.
class GrabbingModalRunner : public tw::ModalRunner {
  public:
    // Path of the main picture without its extension; main sets it before the runner is installed,
    // since the names of the modal pictures are built from it.
    QString base;
    int answer = QDialog::Rejected;
    int count = 0;
    // Stands in for a blocking modal loop: the dialog is shown, grabbed and hidden, and the caller
    // gets the answer straight away. The dialog's own accept() and reject() are not called here,
    // so a caller sees the result only through the returned value.
    int run(QDialog& dialog) override {
        // expandedTo takes the larger value of each dimension: a size hint of 500 x 600 becomes
        // 640 x 600.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(640, 420)));
        dialog.show();
        // Layout and paint events queued by show() have to run before the grab, or the picture
        // could show an unfinished dialog.
        QCoreApplication::processEvents();
        // The count rises before it is used, so the first window of "out/start" goes to
        // "out/start-modal-1.png". It rises for a failed save too, which keeps the numbers in the
        // order the windows opened.
        const QString path = QStringLiteral("%1-modal-%2.png").arg(base).arg(++count);
        if (dialog.grab().save(path))
            std::printf("%s\n", qPrintable(path));
        dialog.hide();
        return answer;
    }
};

// Makes a text that is not yet part of a document; the caller adds it with addInGraphics.
// Returning the base type lets callers set the data source fields of SKTGraphic on it before that.
std::shared_ptr<SKTGraphic> sampleText(const tw::Rect& bounds, const QString& value, double size) {
    auto text = std::make_shared<SKTText>();
    text->setBounds(bounds);
    text->text_ctrl_font = tw::Font{QStringLiteral("DejaVu Sans"), size};
    text->Set_text_value(value);
    return text;
}

// `code` is the short shape code that Set_Shape_Type understands, such as "RR" or "C" in
// designLabel, and not a display name.
std::shared_ptr<SKTGraphic> sampleShape(const tw::Rect& bounds, const char* code, QColor fill) {
    auto shape = std::make_shared<Shape_Control>();
    shape->setBounds(bounds);
    shape->Set_Shape_Type(QString::fromLatin1(code));
    shape->setFillColor(tw::Color::fromQColor(fill));
    return shape;
}

// A small label on the design tab: a title, two shapes, one of them selected.
void designLabel(SKTWindowController& c) {
    // The design tab is brought up first, so the objects are added while their canvas is the one
    // shown. The zoom scenarios call this function as their starting point, so a change here
    // alters their pictures as well.
    selectModeTab(c, c.kept.Barcode_Design_tab.page);
    SKTDocument* document = c.document();
    document->addInGraphics(sampleText({16, 14, 250, 34}, QStringLiteral("Fresh lemons"), 22));
    document->addInGraphics(sampleShape({20, 70, 110, 70}, "RR", QColor(250, 200, 60)));
    document->addInGraphics(sampleShape({150, 70, 110, 110}, "C", QColor(120, 170, 230)));
    document->addInGraphics(sampleText({20, 200, 240, 24}, QStringLiteral("1 kg  ·  2.49"), 14));
    c.Front_card_Prop.setCard_border_chk(true);
    c.Front_card_Prop.setCard_bor_Stepper(3);
    c.Front_card_Prop.setCard_bordr_clr(tw::Color::rgb(0.2, 0.4, 0.2));
    // Indexes count from 0 in the order of adding, so 2 is the second shape, given that the
    // document was empty before.
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{2});
}

// The design mode's export sheet; with series in use, a label whose text and barcode take
// their values from two series files of a scratch data folder.
void exportSheet(SKTWindowController& c, bool series) {
    selectModeTab(c, c.kept.Barcode_Design_tab.page);
    // Static, so the recording windows live on after this function returns, while the data source
    // code may still call them; a second call replaces them.
    static std::shared_ptr<RecordingDataSourceWindows> sources;
    sources = std::make_shared<RecordingDataSourceWindows>();
    if (series) {
        // Static for the same reason: a local QTemporaryDir would delete its folder at the end of
        // this block, while Data_Folder_Path still points there.
        static QTemporaryDir data;
        Data_Folder_Path = data.path();
        for (const char* name : {"Products", "Prices"}) {
            // The file names without ".txt" are the list names bound below, so the two places must
            // be changed together. Three lines in a file are three records.
            QFile f(data.filePath(QString::fromLatin1(name) + QStringLiteral(".txt")));
            if (f.open(QIODevice::WriteOnly))
                f.write("1\n2\n3\n");
        }
        auto text = sampleText({16, 14, 250, 34}, QStringLiteral("Product"), 18);
        // Type 1 takes the value from the series named in batch_list_name; seriesBoundDesign uses
        // type 2 for a spreadsheet column.
        text->data_source_type = 1;
        text->batch_list_name = QStringLiteral("Products");
        c.document()->addInGraphics(text);
        auto code = std::make_shared<SKTBarcode>();
        code->setBounds({16, 60, 200, 80});
        code->data_source_type = 1;
        code->batch_list_name = QStringLiteral("Prices");
        c.document()->addInGraphics(code);
    }
    setDataSourceWindows(sources);
    // Runs after the graphics were added and before the sheet opens, because it works out from the
    // document whether per-record data is in use, and the sheet is to reflect that.
    c.Check_Series_Or_Excel_Use_or_not();
    c.exportCommands().Open_Export_Sheet();
}

// The design page of a label whose text takes seven values from a series and whose barcode
// takes five from a column of the spreadsheet table: the record list shows seven labels.
void seriesBoundDesign(SKTWindowController& c) {
    selectModeTab(c, c.kept.Barcode_Design_tab.page);
    // Kept until the program ends, as the series is still read from this folder when the window is
    // drawn after the function has returned.
    static QTemporaryDir data;
    Data_Folder_Path = data.path();
    QStringList names;
    for (const char* name : {"Anna", "Ben", "Chloe", "David", "Emma", "Farid", "Grace"})
        names << QString::fromLatin1(name);
    Write_Series(Data_Folder_Path, QStringLiteral("Guests"), names);
    // A reference to the program's one shared table. With a copy, the rows and titles below would
    // never reach the code that resolves the binding.
    SpreadsheetTable& table = Data_From_Excel_Window();
    // Clears rows and titles left from earlier use; the binding flag has to be set after this,
    // since the fresh table would overwrite it.
    table = SpreadsheetTable{};
    table.Excel_Binding_Use = true;
    // "Ticket" is the second title and therefore column 1, the number the barcode's excel_col_indx
    // refers to.
    table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Ticket")});
    // Gives the tickets T-1001 to T-1005, two fewer than the seven names, so the picture also
    // covers sources of different length.
    for (int i = 1; i <= 5; ++i)
        table.Create_List_By_Array({QStringLiteral("T-%1").arg(1000 + i)}, 1);
    auto text = sampleText({16, 14, 250, 34}, QStringLiteral("Guest"), 22);
    text->data_source_type = 1;
    text->batch_list_name = QStringLiteral("Guests");
    c.document()->addInGraphics(text);
    auto code = std::make_shared<SKTBarcode>();
    code->setBounds({16, 70, 220, 90});
    code->Set_Barcode_image_control_bounds();
    code->data_source_type = 2;
    // Counted from 0, so this is "Ticket" and not "No.".
    code->excel_col_indx = 1;
    code->batch_hdr_list_index = -1;
    code->batch_ftr_list_index = -1;
    c.document()->addInGraphics(code);
    // Both graphics must be in the document by now, since this looks for bindings there; only then
    // is a record put on the canvas.
    c.Check_Series_Or_Excel_Use_or_not();
    // The first record on the canvas, as choosing it in the list shows it.
    c.binding().Set_data_table_value_to_card(0, QStringLiteral("F"), 0);
}

// The one table behind --list and --scenario, built on the first call and constant afterwards,
// which lets main keep a pointer to an entry. Names must be unique: the lookup in main does not
// stop at the first match, so a later duplicate would win. Names of dialog, design file and
// template scenarios are kept elsewhere and are tried only when this table has no match.
const std::vector<Scenario>& scenarios() {
    // Entries are filled by position: name, description, run, answer, writes. An entry that writes
    // its own picture therefore has to spell out an empty `run` and the answer to reach the fifth
    // field.
    static const std::vector<Scenario> list = {
        {"start", "the window as it starts", [](SKTWindowController&) {}},
        {"design-tab", "the design tab shown",
         [](SKTWindowController& c) { selectModeTab(c, c.kept.Barcode_Design_tab.page); }},
        {"quick-tab", "the advanced QR tab shown",
         [](SKTWindowController& c) { selectModeTab(c, c.kept.Barcode_ADV_QR_tab.page); }},
        {"design-label", "a small label on the canvas, one object selected", designLabel},
        {"series-bound-design", "a label bound to a series and a spreadsheet column, seven records", seriesBoundDesign},
        {"zoomed-label", "the small label at 200 %",
         [](SKTWindowController& c) {
             // The label has to be there before zooming, as the commands work on the canvas as it
             // stands.
             designLabel(c);
             // The toolbar command moves one zoom step per call. Three steps up give the 200 % of
             // the description and the five of "zoom-400" give 400 %, so a change to the steps
             // means new counts here.
             for (int i = 0; i < 3; ++i)
                 c.Zoom_In_Toolbar_btn();
         }},
        {"zoom-25", "the small label zoomed out to 25 % by the zoom commands",
         [](SKTWindowController& c) {
             designLabel(c);
             // Four steps down from the starting zoom reach the 25 % in the scenario's name.
             for (int i = 0; i < 4; ++i)
                 c.Zoom_Out_Toolbar_btn();
         }},
        {"zoom-400", "the small label zoomed in to 400 % by the zoom commands",
         [](SKTWindowController& c) {
             designLabel(c);
             // Two steps more than "zoomed-label", from the same starting zoom.
             for (int i = 0; i < 5; ++i)
                 c.Zoom_In_Toolbar_btn();
         }},
        {"new-gradient-label", "New: a blank label with a gradient and a border from the start wizard",
         newGradientLabel, 1},
        {"stock-custom", "the label size after the stock maker \"Custom\"",
         [](SKTWindowController& c) { stockMakerScenario(c, "Custom", "card_size_tab"); }},
        {"stock-vendor", "the stock maker and product after a maker with a catalogue",
         [](SKTWindowController& c) { stockMakerScenario(c, "Standard A4", "card_info_tab"); }},
        {"stock-vendor-size", "the label size after a maker with a catalogue",
         [](SKTWindowController& c) { stockMakerScenario(c, "Standard A4", "card_size_tab"); }},
        {"label-background", "the label's background tab",
         [](SKTWindowController& c) { labelTabScenario(c, "card_bkgd_tab"); }},
        {"label-border", "the label's border tab", [](SKTWindowController& c) { labelTabScenario(c, "card_brdr_tab"); }},
        {"setting-qr-logo", "a QR Code of a link at version 10 with a logo, the QR tab", settingQrLogoScenario},
        {"setting-ean13", "an EAN-13 with wider bars and no header", settingEan13Scenario},
        {"setting-japan-post", "the Japan Post Barcode of the default value", settingJapanPostScenario},
        {"design-japan-post", "that Japan Post Barcode placed on the label", designJapanPostScenario},
        {"setting-pdf417", "a PDF417 and its sizes", settingPdf417Scenario},
        {"setting-datamatrix", "a DataMatrix in the format C16X48", settingDataMatrixScenario},
        {"setting-fonts-colours", "a Code 128 in blue on yellow with a bold header, the font tab",
         settingFontsColoursScenario},
        {"value-list", "batch on from the value list: five rows, the third selected", valueListScenario},
        {"value-list-series", "batch on from series: the series combos in place of the typed fields",
         valueListSeriesScenario},
        {"value-list-row-editor", "the row editor for the selected row of the value list", valueListRowEditorScenario},
        {"quick-logo", "Quick Mode with a logo, blue modules and no header", quickLogoScenario},
        {"quick-empty", "Quick Mode with nothing to encode", quickEmptyScenario},
        {"quick-text", "Quick Mode: free text typed into the text form", quickTextScenario},
        {"quick-wifi", "Quick Mode: a Wi-Fi network with its password", quickWifiScenario},
        {"quick-contact", "Quick Mode: a contact card", quickContactScenario},
        {"quick-event", "Quick Mode: an event with its start and end", quickEventScenario},
        {"series-source", "the data source after \"Series\" for a selected text", seriesSourceScenario},
        {"panel-shape", "a rounded rectangle selected: the shape panel",
         [](SKTWindowController& c) { objectPanelScenario(c, "shape"); }},
        {"panel-line", "a line selected: the line panel", [](SKTWindowController& c) { objectPanelScenario(c, "line"); }},
        {"panel-text", "a text selected: its value tab", [](SKTWindowController& c) { objectPanelScenario(c, "text"); }},
        {"panel-text-style", "a text selected: its style tab",
         [](SKTWindowController& c) { objectPanelScenario(c, "text-style"); }},
        {"panel-locked", "a locked rounded rectangle selected: the lock tab alone",
         [](SKTWindowController& c) { objectPanelScenario(c, "locked"); }},
        {"panel-layout", "a shape selected: the layout tab",
         [](SKTWindowController& c) { objectPanelScenario(c, "layout"); }},
        {"label-panel", "nothing selected: the label page panel's label tab",
         [](SKTWindowController& c) { labelPageScenario(c, "label-panel"); }},
        {"label-watermark", "a watermark turned on in the label tab",
         [](SKTWindowController& c) { labelPageScenario(c, "label-watermark"); }},
        {"label-fill-gradient", "the label filled with a gradient, the background tab",
         [](SKTWindowController& c) { labelPageScenario(c, "label-fill-gradient"); }},
        {"panel-picture", "a picture selected and turned grey: the picture panel",
         [](SKTWindowController& c) { labelPageScenario(c, "panel-picture"); }},
        {"panel-signature", "a signature selected: the signature panel",
         [](SKTWindowController& c) { labelPageScenario(c, "panel-signature"); }},
        {"side-area", "the side caption and buttons over the canvas",
         [](SKTWindowController& c) { labelPageScenario(c, "side-area"); }},
        {"new-setting-cm", "a new barcode setting in centimetres", [](SKTWindowController& c) { newSettingScenario(c, 1); }},
        {"new-setting-in", "a new barcode setting in inches", [](SKTWindowController& c) { newSettingScenario(c, 0); }},
        {"new-design-mm", "a new design in millimetres, size tab", [](SKTWindowController& c) { newDesignScenario(c, 2); }},
        {"new-design-in", "a new design in inches, size tab", [](SKTWindowController& c) { newDesignScenario(c, 0); }},
        {"unit-window", "the unit window of the design mode (cancelled)", unitWindowScenario},
        {"tool-buttons", "the text, shape and barcode tool buttons clicked in turn",
         [](SKTWindowController& c) {
             selectModeTab(c, c.kept.Barcode_Design_tab.page);
             // The clicks go through the buttons' own handlers, so the canvas ends up with what
             // they leave behind, and the barcode button, clicked last, decides the final
             // selection state.
             for (QPushButton* b : {c.design.Text_Tool_btn, c.design.Rect_Tool_btn, c.design.Barcode_Tool_btn})
                 b->click();
         }},
        {"tool-text-chosen", "the drawing tools with Text in force, its button shown pressed",
         [](SKTWindowController& c) {
             selectModeTab(c, c.kept.Barcode_Design_tab.page);
             // The tool number is set directly and then shown, without a click: a click would run
             // the button's handler and could place an object, while this picture is about the
             // pressed button alone.
             c.Selected_Control_Tool = 2;
             c.Show_Selected_Tool();
         }},
        {"export-sheet", "the export sheet of a label without per-record data",
         [](SKTWindowController& c) { exportSheet(c, false); }},
        {"export-sheet-series", "the export sheet of a label taking values from two series",
         [](SKTWindowController& c) { exportSheet(c, true); }},
        {"export-barcode-options", "the barcode export options of a batch of 12 records (cancelled)",
         [](SKTWindowController& c) {
             c.Barcode_Mode_Select();
             // This global switch tells the export that it deals with a batch. It is set just
             // around the dialog and put back below, so the main picture, grabbed afterwards, is
             // taken without it.
             Use_Data_Sheet_Values = true;
             ExportOptions options;
             // The 12 in the range and the 12 in rangeMaximum describe the same batch, so they
             // have to change together.
             options.range = ExportRange{0, 12, 12};
             options.rangeMaximum = 12;
             exportJobs().Open_Export_Dialog(options);
             Use_Data_Sheet_Values = false;
         }},
        {"browse-picture", "the picture chooser of the label panel (cancelled)",
         [](SKTWindowController& c) {
             selectModeTab(c, c.kept.Barcode_Design_tab.page);
             // The entry keeps the default answer, Rejected, so the chooser is cancelled and the
             // label gets no picture.
             c.Browse_User_Image_Manually();
         }},
        {"barcode-window-linear", "the barcode window on a Code 39 of the design",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "linear"); }},
        {"barcode-window-qr", "the barcode window on a QR Code of the design, its logo tab shown",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "qr"); }},
        {"barcode-window-qr-only", "the barcode window of the QR-only edition (--edition qr) on a link",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "qr-only"); }},
        {"barcode-window-pdf417", "the barcode window on a PDF417, its size tab",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "pdf417"); }},
        {"barcode-window-datamatrix", "the barcode window on a DataMatrix in C16X48, its size tab",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "datamatrix"); }},
        {"barcode-window-fonts-colours", "the barcode window on a coloured QR Code, its fonts and colours",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "fonts-colours"); }},
        {"barcode-window-series", "the barcode window on a Code 39 whose value and header come from series",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "series"); }},
        {"barcode-window-spreadsheet", "the barcode window on a Code 39 bound to spreadsheet columns",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "spreadsheet"); }},
        {"barcode-window-logo", "the barcode window on a QR Code with a logo, its logo tab",
         [](SKTWindowController& c) { barcodeWindowScenario(c, "logo"); }},
        {"qr-editor-contact", "the QR content editor (--edition qr) on a contact card of the design",
         [](SKTWindowController& c) { qrEditorScenario(c, "contact"); }},
        {"qr-editor-event", "the QR content editor (--edition qr) on an event of the design",
         [](SKTWindowController& c) { qrEditorScenario(c, "event"); }},
        {"qr-editor-wifi", "the QR content editor (--edition qr) on a Wi-Fi login of the design",
         [](SKTWindowController& c) { qrEditorScenario(c, "wifi"); }},
        {"progress-panel", "the progress panel over the main window, a batch of 5 after its third record",
         [](SKTWindowController&) {}, QDialog::Rejected, progressPanelScenario},
        {"export-sheet-spreadsheet", "the export sheet of a label taking values from two spreadsheet columns",
         exportSheetSpreadsheetScenario},
        {"export-progress", "the label batch of 8 records under the progress panel, after its third record",
         [](SKTWindowController&) {}, QDialog::Rejected, labelExportProgressScenario},
        {"binding-series", "a text bound to a series through the data-source section", bindingSeriesScenario},
        {"spreadsheet-import-window", "the spreadsheet import window over a workbook, two columns ticked",
         [](SKTWindowController&) {}, QDialog::Rejected, spreadsheetImportWindowScenario},
        {"spreadsheet-table-window", "the design's spreadsheet table of 2 columns and 3 rows",
         [](SKTWindowController&) {}, QDialog::Rejected, spreadsheetTableWindowScenario},
        {"used-data-viewer", "the data of 2 series and a column, record by record",
         [](SKTWindowController&) {}, QDialog::Rejected, usedDataViewerScenario},
        {"series-viewer", "the values of a series and their count",
         [](SKTWindowController&) {}, QDialog::Rejected, seriesViewerScenario},
        {"import-wizard", "the import wizard, its text file source chosen and a series named",
         [](SKTWindowController&) {}, QDialog::Rejected, importWizardScenario},
        {"spreadsheet-to-series", "the spreadsheet-to-series window, each column a series, one name edited",
         [](SKTWindowController&) {}, QDialog::Rejected, spreadsheetToSeriesScenario},
        {"spreadsheet-to-series-fill", "the spreadsheet-to-series window filling one existing series",
         [](SKTWindowController&) {}, QDialog::Rejected, spreadsheetToSeriesFillScenario},
        {"series-wizard-list", "the series wizard's list of 3 series, the second chosen",
         [](SKTWindowController&) {}, QDialog::Rejected, seriesWizardListScenario},
        {"series-wizard-values", "the series wizard's values of a series of 4, the third chosen",
         [](SKTWindowController&) {}, QDialog::Rejected, seriesWizardValuesScenario},
        {"series-generator", "the series generator: a sequence T-001 to T-500 with leading zeros",
         [](SKTWindowController&) {}, QDialog::Rejected, seriesGeneratorScenario},
        {"backup-restore", "the backup window with a restore chosen",
         [](SKTWindowController&) {}, QDialog::Rejected, backupRestoreScenario},
        {"value-list-import-options", "the value list's text import options, Value and PQ ticked, At End",
         [](SKTWindowController&) {}, QDialog::Rejected, valueListImportOptionsScenario},
        {"value-list-spreadsheet-import", "the value list's spreadsheet import, Value and Header on two columns",
         [](SKTWindowController&) {}, QDialog::Rejected, valueListSpreadsheetImportScenario},
        {"barcode-value-generator", "the value list's generator: 1 to 250 with leading zeros into Value and PQ, At End",
         [](SKTWindowController&) {}, QDialog::Rejected, valueListGeneratorScenario},
        {"value-list-export-panel", "the value list's export panel: list.xlsx typed, then the txt format chosen",
         [](SKTWindowController&) {}, QDialog::Rejected, valueListExportPanelScenario},
        {"crop-tool-first-screen", "the crop tool's first screen: a folder of pictures, a custom name",
         [](SKTWindowController&) {}, QDialog::Rejected,
         [](SKTWindowController&, const QString& out) { return runCropToolScenario(QStringLiteral("crop-tool-first-screen"), out); }},
        {"crop-tool-crop-screen", "the crop tool's crop screen: the list, a picture and its selection",
         [](SKTWindowController&) {}, QDialog::Rejected,
         [](SKTWindowController&, const QString& out) { return runCropToolScenario(QStringLiteral("crop-tool-crop-screen"), out); }},
        {"crop-tool-batch-progress", "the progress panel over the crop tool, a batch of 5 at its third picture",
         [](SKTWindowController&) {}, QDialog::Rejected,
         [](SKTWindowController&, const QString& out) { return runCropToolScenario(QStringLiteral("crop-tool-batch-progress"), out); }},
        {"sheet-preview", "the sheet preview: 3 rows of 2 oval labels with crop marks on A4",
         [](SKTWindowController&) {}, QDialog::Rejected, sheetPreviewScenario},
        {"sheet-seven-labels", "sheet 1 of seven Code 128 records on 2 x 3 cells, at 72 dpi",
         [](SKTWindowController&) {}, QDialog::Rejected, sevenLabelSheetScenario},
        {"print-window-design", "the print window of a small design on 3 x 2 cells, centred",
         [](SKTWindowController&) {}, QDialog::Rejected, printWindowDesignScenario},
        {"print-window-barcode-batch", "the print window of a value list of five: batch on",
         [](SKTWindowController&) {}, QDialog::Rejected, printWindowBarcodeBatchScenario},
        {"print-window-stock", "the print window with a vendor's label stock chosen",
         [](SKTWindowController&) {}, QDialog::Rejected, printWindowStockScenario},
        {"print-preview", "the print preview of seven labels on 2 x 3 cells",
         [](SKTWindowController&) {}, QDialog::Rejected, printPreviewScenario},
        {"print-window-profiles", "the print window's profile list, the second profile chosen",
         [](SKTWindowController&) {}, QDialog::Rejected, printWindowProfilesScenario},
        {"print-profile-dialog", "the dialog that names a new print profile",
         [](SKTWindowController&) {}, QDialog::Rejected, printProfileDialogScenario},
        {"custom-stock-dialog", "the dialog that asks for an own stock's product number",
         [](SKTWindowController&) {}, QDialog::Rejected, customStockDialogScenario},
        {"pdf-window-design", "the PDF export window of a small design on 3 x 2 cells, centred",
         [](SKTWindowController&) {}, QDialog::Rejected, pdfWindowDesignScenario},
        {"pdf-window-option-2-label-size", "the PDF export window: a file per label, pages of the label's size",
         [](SKTWindowController&) {}, QDialog::Rejected, pdfWindowLabelSizeScenario},
        {"pdf-seven-labels", "page 1 of the PDF of seven Code 128 records on 2 x 3 cells, at 72 dpi",
         [](SKTWindowController&) {}, QDialog::Rejected, pdfSevenLabelPageScenario},
        {"export-barcode-options-series", "the barcode export options of 12 records valued from a series: every box, records 3 to 8",
         [](SKTWindowController&) {}, QDialog::Rejected,
         [](SKTWindowController& c, const QString& out) { return exportBarcodeOptionsScenario(c, out, true); }},
        {"export-barcode-options-single", "the barcode export options of a single barcode: no series or range box",
         [](SKTWindowController&) {}, QDialog::Rejected,
         [](SKTWindowController& c, const QString& out) { return exportBarcodeOptionsScenario(c, out, false); }},
        {"export-barcode-progress", "the barcode export of 120 value-list rows under the progress panel, at record 100",
         [](SKTWindowController&) {}, QDialog::Rejected, barcodeExportProgressScenario},
    };
    return list;
}

// The alerts a scenario raises are answered with their first button and printed.
class PrintingAlerts : public tw::AlertPresenter {
  public:
    // Returns at once, so an alert cannot hold up a run nobody is watching. The text goes to
    // stderr, which keeps stdout for the paths of the modal pictures.
    int present(const tw::AlertRequest& request) override {
        std::fprintf(stderr, "alert: %s\n", qPrintable(request.message));
        return 0;
    }
};

// The QR illustration from our own encoder, a tileable banner and a tileable pattern.
int makePictures(const QString& folder) {
    // An empty result means the text could not be encoded; the function then gives up before a
    // file has been written.
    const auto matrix = QREncoder::encodeWithECLevel(1, -1, QStringLiteral("Tagwright"));
    if (!matrix)
        return 1;
    // One pixel per point: no resolution pass.
    const QRPictureRequest request{128, tw::Color::black(), tw::Color::white(), false, 0};
    const QImage qr = QREncoder::renderDataMatrix(*matrix, request).picture.image();
    // The banner repeats sideways without a seam: its gradient runs only from top to bottom, and
    // 64 is a multiple of the line spacing of 8. The last line is at x = 56, and the next tile's
    // first line falls on 64.
    QImage banner(64, 48, QImage::Format_RGB32);
    QPainter p(&banner);
    QLinearGradient g(0, 0, 0, 48);
    g.setColorAt(0, QColor(38, 84, 140));
    g.setColorAt(1, QColor(22, 52, 96));
    p.fillRect(banner.rect(), g);
    // An alpha of 40 out of 255 makes the lines a faint tint through which the gradient still
    // shows.
    p.setPen(QColor(255, 255, 255, 40));
    for (int x = 0; x < 64; x += 8)
        p.drawLine(x, 0, x, 48);
    // Ends painting before the image is saved further down; a painter still open on it at that
    // point would not be finished with the picture.
    p.end();
    QImage pattern(32, 32, QImage::Format_RGB32);
    pattern.fill(QColor(240, 242, 246));
    QPainter q(&pattern);
    q.setPen(QColor(214, 220, 230));
    // The three lines lie where x + y is 32, 0 and 64. They are 32 apart, the size of the tile, so
    // the stripes carry on across the edges of neighbouring tiles. The outer two touch just the
    // corners, where they fill in the width of a stripe that passes through.
    q.drawLine(0, 32, 32, 0);
    q.drawLine(-16, 16, 16, -16);
    q.drawLine(16, 48, 48, 16);
    q.end();
    // The folder must exist already, since save() does not create it. The chain stops at the first
    // failure, so later pictures are then not written. The first two formats follow from the file
    // suffix; the JPG is named outright to give it quality 95.
    const bool ok = qr.save(folder + QStringLiteral("/QR_1.png")) && banner.save(folder + QStringLiteral("/banner.png")) &&
                    pattern.save(folder + QStringLiteral("/pattern_1.jpg"), "JPG", 95);
    // The canvas's own: the barcode tool's sample and the side buttons.
    return ok && makeCanvasPictures(folder) == 0 && makeImageToolPictures(folder) == 0 &&
                   makeQrKindPictures(folder) == 0
               ? 0
               : 1;
}

// Gives each variable a folder of its own, named after it, for example HOME inside the temporary
// folder. Settings and data the program writes through these paths then stay away from the user's
// real ones. It has to run before anything looks the paths up, so main calls it ahead of
// QApplication.
void usePrivateHome(const QTemporaryDir& home) {
    for (const char* var : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString path = home.path() + QLatin1Char('/') + QLatin1String(var);
        QDir().mkpath(path);
        // The final 1 replaces a value already in the environment. setenv copies the string, so
        // the temporary QByteArray may go away after the call.
        setenv(var, QFile::encodeName(path).constData(), 1);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Declared first and so destroyed last: the folder is removed only after the application and
    // document below are gone.
    QTemporaryDir home;
    usePrivateHome(home);
    // QApplication picks its platform plugin when it is constructed, so this cannot come later. A
    // platform set by the caller is respected, which allows a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagwright"));
    // Takes the pictures and templates from the source tree through a path fixed at build time, so
    // the tool needs no installed copy. It is set before the branches below, some of which return
    // early.
    tw::setResourceFolderOverride(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES));
    // In place before the command line is handled, so the dialog scenarios, which return before
    // the modal runner is set up, have their alerts answered too.
    tw::setAlertPresenter(std::make_shared<PrintingAlerts>());

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("edition"), QStringLiteral("full, standard or qr"), QStringLiteral("edition"),
                      QStringLiteral("full")});
    parser.addOption({QStringLiteral("mode"), QStringLiteral("mode to enter first: 0 barcode setting, 1 design, 2 advanced QR"),
                      QStringLiteral("mode")});
    // With "start" as the default, an output path alone is enough for a picture.
    parser.addOption({QStringLiteral("scenario"), QStringLiteral("scenario to run"), QStringLiteral("name"),
                      QStringLiteral("start")});
    parser.addOption({QStringLiteral("open"), QStringLiteral("design file to open first"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("list"), QStringLiteral("list the scenarios")});
    parser.addOption({QStringLiteral("make-pictures"), QStringLiteral("write the window's pictures"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("canvas"), QStringLiteral("write the canvas's pictures"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("make-templates"), QStringLiteral("write our template set into DIR (a resources folder)"),
                      QStringLiteral("dir")});
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG to write"));
    // process() ends the program itself for --help and for an unknown option, so the code below
    // sees only options declared above.
    parser.process(app);

    // From here down to the dialog scenarios, the branches return without building the main
    // window. The order decides when several are given: --list comes before --make-pictures, and
    // that before --canvas.
    if (parser.isSet(QStringLiteral("list"))) {
        // The name is padded to 12 characters; a longer one is not cut but pushes its description
        // to the right.
        for (const Scenario& s : scenarios())
            std::printf("%-12s %s\n", s.name, s.description);
        listDialogScenarios();
        listDesignFileScenarios();
        listTemplateScenarios();
        return 0;
    }
    if (parser.isSet(QStringLiteral("make-pictures")))
        return makePictures(parser.value(QStringLiteral("make-pictures")));
    if (parser.isSet(QStringLiteral("canvas"))) {
        // The canvas pictures need the folder globals but no window, so they are initialised here
        // separately from the call further down.
        Initialise_Folder_Globals();
        return canvasScreenshots(parser.value(QStringLiteral("canvas")));
    }
    const QStringList out = parser.positionalArguments();
    const QString scenarioName = parser.value(QStringLiteral("scenario"));
    // Stays null when the name belongs to one of the other scenario families; the checks below use
    // that to tell them apart.
    const Scenario* scenario = nullptr;
    for (const Scenario& s : scenarios())
        if (scenarioName == QLatin1String(s.name))
            scenario = &s;
    // Dialog scenarios run without the main window, so they get the edition directly. With no
    // output path, or more than one, this is skipped and the usage message below appears.
    if (out.size() == 1 && !scenario && hasDialogScenario(scenarioName))
        return runDialogScenario(scenarioName, editionFromName(parser.value(QStringLiteral("edition"))), out.front());
    // The lookup runs only if the main table had no match, so an entry there hides a design file
    // or template scenario of the same name.
    const bool designFileScenario = !scenario && hasDesignFileScenario(scenarioName);
    const bool templateScenario = !scenario && hasTemplateScenario(scenarioName);
    const bool makeTemplates = parser.isSet(QStringLiteral("make-templates"));
    // --make-templates needs neither an output path nor a known scenario. Otherwise exactly one
    // path and a known name are required: two paths or a misspelt scenario end with exit code 2,
    // before a window is built.
    if (!makeTemplates && (out.size() != 1 || (!scenario && !designFileScenario && !templateScenario))) {
        std::fprintf(stderr, "usage: tagwright_screenshot [--edition E] [--scenario S] OUT.png (--list for scenarios)\n");
        return 2;
    }

    // Has to follow usePrivateHome, so that folders derived from the home directory lie in the
    // temporary one.
    Initialise_Folder_Globals();
    tw::setFileChooser(tw::makeFileDialogChooser());
    auto runner = std::make_shared<GrabbingModalRunner>();
    // The list of paths can be empty here only with --make-templates, where front() must not be
    // called.
    const QFileInfo outInfo(out.isEmpty() ? QString() : out.front());
    // "shots/start.png" gives "shots/start". completeBaseName drops only the last suffix, so
    // "v1.2.png" keeps "v1.2".
    runner->base = outInfo.path() + QLatin1Char('/') + outInfo.completeBaseName();
    // Template and design file scenarios have no table entry, so their modal windows are
    // cancelled.
    runner->answer = scenario ? scenario->modalAnswer : int(QDialog::Rejected);
    // Installed before the window is built, so a modal window raised during construction or launch
    // is grabbed as well and does not wait for a user.
    tw::setModalRunner(runner);
    // The document asks the factory for its window controller, as in the application itself, and
    // factory.made() then hands out the controller that was created. It is null if none was made.
    SKTDocument document(std::make_shared<SKTRenderingServices>());
    MainWindowControllerFactory factory(editionFromName(parser.value(QStringLiteral("edition"))));
    document.makeWindowControllers(factory);
    SKTWindowController* controller = factory.made();
    // A picture of a partly built window would mislead, so the run stops unless the full 39
    // construction steps were carried out. Adding or removing a step means changing this number,
    // or else every run that needs the window ends with 1.
    if (!controller || controller->constructionStepsRun() != 39)
        return 1;
    // The launch work comes before the mode, the design file and the scenario, which all act on a
    // started window.
    controller->applicationDidFinishLaunching();
    // The offscreen screen is small; the pictures show the window at a common desktop size.
    controller->window()->resize(1440, 900);
    // Returns before --mode, --open and --scenario are looked at, so these have no effect together
    // with --make-templates.
    if (makeTemplates)
        return makeShippedTemplates(*controller, parser.value(QStringLiteral("make-templates")));
    if (parser.isSet(QStringLiteral("mode"))) {
        // toInt() gives 0 for text that is not a number, so that enters the barcode setting mode;
        // a number such as 3 ends the run with exit code 2.
        switch (parser.value(QStringLiteral("mode")).toInt()) {
        case 0: controller->Barcode_Mode_Select(); break;
        case 1: controller->Designing_Mode_Select(); break;
        case 2: controller->Advance_QR_Mode_Select(); break;
        default: std::fprintf(stderr, "modes are 0, 1 and 2\n"); return 2;
        }
    }
    // Opened after the mode was chosen and before the scenario, so the scenario acts on the opened
    // design.
    if (parser.isSet(QStringLiteral("open")))
        openThroughOpenCommand(*controller, parser.value(QStringLiteral("open")));
    // These scenarios save the picture themselves, so the grab at the end is skipped and their
    // result becomes the exit code.
    if (scenario && scenario->writes)
        return scenario->writes(*controller, out.front());
    // The usage check has already turned unknown names away, so the last branch is reached only
    // for a design file scenario. It also receives the base path, from which names for further
    // files beside the main picture can be formed.
    if (scenario)
        scenario->run(*controller);
    else if (templateScenario)
        runTemplateScenario(scenarioName, *controller);
    else
        runDesignFileScenario(scenarioName, *controller, runner->base);
    // Lets queued layout and paint work finish, so the grab shows the scenario's final state.
    QCoreApplication::processEvents();
    // grab() renders the window with its child widgets, so separate modal windows are not in this
    // picture; the runner has saved those on its own. A path that cannot be written gives exit
    // code 1.
    if (!controller->window()->grab().save(out.front())) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out.front()));
        return 1;
    }
    return 0;
}
