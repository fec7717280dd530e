/*
 * Pictures the PDF export window, and separately a page of a PDF that is really written. The
 * window scenarios build a small design and pass a script to openAndGrab, which triggers the
 * toolbar action; the runner then plays the script on the window that opens, refreshes its preview
 * and saves the picture. The page scenario goes round the window, calls the PDF writer directly
 * and has pdftoppm render the result. Each answers 0 on success and 1 otherwise.
 */
#include "PdfScenarios.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTDocument.h"
#include "model/SKTText.h"
#include "output/PDF_Export.h"
#include "output/PdfWriter.h"
#include "output/PrintInfo.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// Takes the user's place at a modal window: it shows the dialog without blocking, plays the script
// if it is the export window, saves a picture and returns. One picture is kept per runner; after a
// successful save, further dialogs are shown and hidden without being written.
class ScriptedGrab : public tw::ModalRunner {
  public:
    std::function<void(PDF_Export&)> script;
    QString out;
    bool written = false;
    int run(QDialog& dialog) override {
        // Takes the larger value on each side, so a size hint of 700 x 800 becomes 900 x 800.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(900, 640)));
        dialog.show();
        QCoreApplication::processEvents();
        if (auto* window = dynamic_cast<PDF_Export*>(&dialog)) {
            if (script)
                script(*window);
            QCoreApplication::processEvents();
            window->Refresh_Preview();
        }
        if (!written) {
            QCoreApplication::processEvents();
            written = dialog.grab().save(out);
        }
        dialog.hide();
        return 0;
    }
};

// setText alone does not emit textEdited or editingFinished, so both are emitted here to run the
// handlers that typing would run.
void type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->textEdited(text);
    emit field->editingFinished();
}

// Gives document and canvas the same 180 x 120 size, then adds a text and a barcode that fit
// inside it; the barcode runs from 20 to 160 across and from 50 to 110 down. Its picture is
// generated here and set directly, so no data source is needed.
void smallDesign(SKTWindowController& c) {
    c.Designing_Mode_Select();
    Set_Document_Size(180, 120);
    SetDocumentCanvasSize(*c.graphicView(), 180, 120);
    auto text = std::make_shared<SKTText>();
    text->setBounds({10, 10, 150, 24});
    text->Set_text_value(QStringLiteral("Shelf label"));
    c.document()->addInGraphics(text);
    BarcodeGenSettings code128;
    code128.title = QStringLiteral("Code 128");
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({20, 50, 140, 60});
    barcode->Set_Batch_Record_Image(Get_Image_From_Val(code128, QStringLiteral("SHELF-7"), QString(), QString()));
    c.document()->addInGraphics(barcode);
}

int openAndGrab(SKTWindowController& c, const QString& out, std::function<void(PDF_Export&)> script) {
    setPrintInfo(sharedPrintInfo());
    auto runner = std::make_shared<ScriptedGrab>();
    runner->script = std::move(script);
    runner->out = out;
    // The window opens and closes within trigger(), so the earlier runner can go back right after
    // it.
    auto previous = tw::setModalRunner(runner);
    c.window()->findChild<QAction*>(QStringLiteral("PDF_Toolbar_Item"))->trigger();
    tw::setModalRunner(previous);
    // Also still false when the action ran no dialog at all, so that case is reported as a failure
    // too.
    if (!runner->written) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int pdfWindowDesignScenario(SKTWindowController& c, const QString& out) {
    smallDesign(c);
    return openAndGrab(c, out, [](PDF_Export& p) {
        type(p.Row_Text, QStringLiteral("3"));
        type(p.Col_Text, QStringLiteral("2"));
        type(p.horz_mar_Text, QStringLiteral("4"));
        type(p.vert_mar_Text, QStringLiteral("4"));
        p.alignButtons[4]->click();
    });
}

int pdfWindowLabelSizeScenario(SKTWindowController& c, const QString& out) {
    smallDesign(c);
    return openAndGrab(c, out, [](PDF_Export& p) {
        // Rows count from 0, so this picks the third choice, a file per label.
        p.pdf_matrix->row(2)->click();
        p.use_label_size_chk_box->click();
    });
}

int pdfSevenLabelPageScenario(SKTWindowController&, const QString& out) {
    BarcodeGenSettings code128;
    code128.title = QStringLiteral("Code 128");
    QTemporaryDir dir;
    PdfJob job;
    job.folder = dir.path();
    // A4 in points: 210 mm / 25.4 x 72 = 595.28 and 297 mm / 25.4 x 72 = 841.89.
    job.sheet.paper.paperWidth = 595.28;
    job.sheet.paper.paperHeight = 841.89;
    SheetLayout& l = job.sheet.layout;
    // Two rows of three hold six labels, so the seventh needs a second page and page 1 is full.
    // Across, 20 + 3 x 180 + 2 x 10 = 580 fits the paper width of 595.28.
    l.Print_Row = 2;
    l.Print_Col = 3;
    l.label_width = 180;
    l.label_hight = 120;
    l.horz_mar = l.vert_mar = 10;
    l.Left_Mar = l.Top_Mar = 20;
    job.sheet.Total_Label = job.sheet.Total_Label_Real = 7;
    job.sheet.Use_Data_Sheet_Values = true;
    job.sheet.mode = 0;
    job.sheet.Use_Barocde_In_Center = true;
    // Called with indexes from 0, so the first record reads REC-1. The settings are captured by
    // value, which leaves the function independent of the local.
    job.sheet.recordPicture = [code128](int i) {
        return Get_Image_From_Val(code128, QStringLiteral("REC-%1").arg(i + 1), QString(), QString());
    };
    // The flag is global, so it is cleared before the writer starts.
    Stop_Processing_Now = 0;
    const PdfOutcome outcome = Write_Pdf_Files(job, nullptr);
    // One file is expected for all seven labels, though they take two pages.
    if (outcome.filesWritten != 1) {
        std::fprintf(stderr, "the PDF was not written: %s\n", qPrintable(outcome.failure));
        return 1;
    }
    // With -singlefile pdftoppm appends ".png" to the base itself, so "page.png" is cut to "page"
    // first.
    const QString base = out.endsWith(QLatin1String(".png")) ? out.chopped(4) : out;
    // The call blocks until the tool ends, and its code is also non-zero when the tool cannot be
    // started. At 72 dpi one point becomes one pixel. The file name must match the one the writer
    // gives.
    const int code = QProcess::execute(QStringLiteral("pdftoppm"),
                                       {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                        QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                        dir.filePath(QStringLiteral("ZelkLabel.PDF")), base});
    return code == 0 && QFile::exists(base + QStringLiteral(".png")) ? 0 : 1;
}
