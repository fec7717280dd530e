// The PDF export window as the real main window opens it from its PDF toolbar item, driven
// through its controls by the scripted modal runner; the files it writes read back with pdfinfo,
// pdftoppm and zbarimg.
#include "AssistivePress.h"
#include "BoundDesign.h"
#include "EdgeBarcodeDesign.h"
#include "LongTextDesign.h"
#include "MainWindowFixture.h"
#include "support/FixedFileChooser.h"
#include "support/KeyboardUser.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "mainwindow/SettingControls.h"
#include "model/SKTText.h"
#include "output/CellPlacement.h"
#include "output/PDF_Export.h"
#include "output/PageSetup.h"
#include "output/PdfJob.h"
#include "output/PrintInfo.h"
#include "progress/ProgressRunner.h"
#include "platform/ControlStandIns.h"
#include "platform/DesignHold.h"
#include "platform/FontPanel.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct PdfScene {
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    std::unique_ptr<BuiltWindow> w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    QTemporaryDir dir;
    std::shared_ptr<FixedChooser> chooser = std::make_shared<FixedChooser>();
    std::shared_ptr<tw::FileChooser> previousChooser;
    std::vector<QString> boxes; // dialogs other than the window run meanwhile
    QStringList boxMessages;    // the messages of the post-export boxes among them

    PdfScene() {
        setPrintInfo(sharedPrintInfo());
        chooser->path = dir.path();
        previousChooser = tw::setFileChooser(chooser);
    }
    ~PdfScene() {
        Wait_For_Progress_Jobs(30000);
        tw::setFileChooser(previousChooser);
        w.reset();
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }

    // The design mode with a 180 x 120 pt label holding a text and a Code 128 barcode.
    void designLabel() {
        c.Designing_Mode_Select();
        Set_Document_Size(180, 120);
        SetDocumentCanvasSize(*c.graphicView(), 180, 120);
        auto text = std::make_shared<SKTText>();
        text->setBounds({10, 10, 120, 24});
        text->Set_text_value(QStringLiteral("Shelf label"));
        w->document->addInGraphics(text);
    }

    // The barcode setting mode with a value list of `values`, Code 128.
    void barcodeList(const QStringList& values) {
        c.Barcode_Mode_Select();
        c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
        c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
        c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
        setValueListValues(c, values);
        c.valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(1);
        c.barcodeSetting().goButtonActionPerformed();
    }

    // The barcode setting mode with value-list rows of (value, print quantity), Code 128.
    void barcodeRows(const QList<std::pair<QString, QString>>& rows) {
        QList<BarcodeValueRow> list;
        for (const auto& [value, quantity] : rows)
            list.append({value, QString(), QString(), quantity});
        barcodeList({});
        c.valueListPanel().setListData_barcode(list);
        c.valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(1);
        c.barcodeSetting().goButtonActionPerformed();
    }

    // Runs the PDF toolbar item with `script` driving the window; the window the script saw.
    PDF_Export* open(const std::function<void(PDF_Export&)>& script) {
        PDF_Export* seen = nullptr;
        runner->script = [&](QDialog& dialog) {
            if (auto* window = dynamic_cast<PDF_Export*>(&dialog)) {
                seen = window;
                script(*window);
                return 0;
            }
            boxes.push_back(dialog.objectName());
            if (auto* message = dialog.findChild<QLabel*>(QStringLiteral("_open_log_message")))
                boxMessages << message->text();
            return 0;
        };
        w->find<QAction>("PDF_Toolbar_Item")->trigger();
        return seen;
    }

    QString folder() const { return QDir(dir.path()).filePath(QStringLiteral("Zelk PDF Label")); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

void type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->textEdited(text);
    emit field->editingFinished();
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

bool exportAndWait(PDF_Export& p) {
    p.ok_btn->click();
    return Wait_For_Progress_Jobs(120000);
}

TEST(PdfExportWindow, DesignModeOpensWithTheDefaults) {
    PdfScene scene;
    scene.designLabel();
    const PDF_Export* seen = scene.open([&](PDF_Export& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Export as PDF"));
        EXPECT_EQ(p.pdf_matrix->selectedRow(), 0);
        EXPECT_EQ(p.file_name_save_txt->text(), QStringLiteral("ZelkLabel"));
        EXPECT_EQ(items(p.Save_Type_ComboBox), QStringList{QStringLiteral("Custom")});
        EXPECT_FALSE(p.Save_Type_ComboBox->isEnabled());
        EXPECT_TRUE(p.All_print_rd->isChecked());
        EXPECT_EQ(p.Row_Text->text(), QStringLiteral("1"));
        EXPECT_EQ(p.Col_Text->text(), QStringLiteral("1"));
        EXPECT_EQ(p.layout.label_align_val, 1);
        EXPECT_FALSE(p.Auto_Center_chk_bx->isChecked());
        EXPECT_TRUE(p.Show_Margins->isChecked());
        EXPECT_TRUE(p.use_label_size_chk_box->isHidden());
        EXPECT_FALSE(p.layout.PDF_Use_Label_Size);
        EXPECT_TRUE(p.PDF_View_Not_Print);
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("1"));
        EXPECT_FALSE(p.print_with_batch_chk->isEnabled());
        EXPECT_NEAR(p.width_Stepper->value(), 63.5, 0.01); // 180 pt
        EXPECT_FALSE(p.width_Stepper->isEnabled());
        // Unbound: the Total reaches 999999, rows x columns make it.
        EXPECT_EQ(p.Total_Stepper->maximum(), 999999);
        // Nothing and 0 are no count: refused with the range, and the field keeps its 1.
        for (const char* typed : {"", "0"}) {
            const qsizetype told = scene.alerts->messages().size();
            type(p.Total_Text, QLatin1String(typed));
            EXPECT_EQ(p.Total_Text->text(), QStringLiteral("1")) << typed;
            EXPECT_EQ(scene.alerts->messages().size(), told + 1) << typed;
        }
        type(p.Row_Text, QStringLiteral("2"));
        type(p.Col_Text, QStringLiteral("3"));
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("6"));
    });
    ASSERT_NE(seen, nullptr);
}

// Tab goes from field to field on any desktop: Rows, then Columns, neither into the Rows stepper
// nor into the preview the new rows redraw, so each number typed is the one its field shows and
// the sheet is made with.
TEST(PdfExportWindow, TabGoesFromRowsToColumns) {
    const QLocale previous;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(qPrintable(desktop.name()));
        QLocale::setDefault(desktop);
        PdfScene scene;
        scene.designLabel();
        const PDF_Export* seen = scene.open([&](PDF_Export& p) {
            EXPECT_TRUE(showActive(p));
            clickInto(p.Row_Text);
            typeIntoFocus(QStringLiteral("2"), Qt::Key_Tab);
            typeIntoFocus(QStringLiteral("3"), Qt::Key_Tab);
            EXPECT_EQ(p.Row_Stepper->value(), 2);
            EXPECT_EQ(p.Col_Stepper->value(), 3);
            EXPECT_EQ(p.Row_Text->text(), QStringLiteral("2"));
            EXPECT_EQ(p.Col_Text->text(), QStringLiteral("3"));
            EXPECT_EQ(p.Total_Text->text(), QStringLiteral("6"));
            p.hide();
        });
        ASSERT_NE(seen, nullptr);
    }
    QLocale::setDefault(previous);
}

TEST(PdfExportWindow, NamingChoicesOfEachMode) {
    {
        PdfScene scene;
        SeriesFolderGuard folder;
        scene.c.Designing_Mode_Select();
        writeSeries(QStringLiteral("Shelf"), 4);
        addSeriesText(*scene.w, QStringLiteral("Shelf"));
        scene.open([](PDF_Export& p) {
            EXPECT_EQ(items(p.Save_Type_ComboBox),
                      (QStringList{"Custom", "Series Name", "Series Value", "Series Name and Value"}));
            EXPECT_EQ(items(p.Used_Seres_In_Design), QStringList{QStringLiteral("Shelf")});
            EXPECT_TRUE(p.print_with_batch_chk->isChecked());
            EXPECT_EQ(p.Total_Text->text(), QStringLiteral("4"));
        });
    }
    {
        PdfScene scene;
        scene.barcodeList({"VAL-1", "VAL-2", "VAL-3"});
        scene.open([](PDF_Export& p) {
            EXPECT_EQ(items(p.Save_Type_ComboBox),
                      (QStringList{"Custom", "Barcode Value", "Barcode Header", "Barcode Footer"}));
            EXPECT_TRUE(p.width_Stepper->isEnabled());
            EXPECT_TRUE(p.skip_inavlid_chk->isChecked());
            // The choice is open for a file per label only, and its tag names the files.
            p.pdf_matrix->row(2)->click();
            ASSERT_TRUE(p.Save_Type_ComboBox->isEnabled());
            p.Save_Type_ComboBox->setCurrentIndex(1);
            emit p.Save_Type_ComboBox->activated(1);
            EXPECT_TRUE(p.file_name_save_txt->isHidden());
            EXPECT_EQ(p.makeJob(QString()).naming.file_name_exported, QStringLiteral("<BV>"));
            p.pdf_matrix->row(0)->click();
            EXPECT_FALSE(p.Save_Type_ComboBox->isEnabled());
            EXPECT_EQ(p.Save_Type_ComboBox->currentText(), QStringLiteral("Custom"));
        });
    }
}

TEST(PdfExportWindow, OptionsTwoAndThreeForceOneCellAndGiveTheLayoutBack) {
    PdfScene scene;
    scene.designLabel();
    scene.open([](PDF_Export& p) {
        type(p.horz_mar_Text, QStringLiteral("5"));
        type(p.Row_Text, QStringLiteral("3"));
        p.pdf_matrix->row(2)->click();
        EXPECT_EQ(p.Row_Text->text(), QStringLiteral("1"));
        EXPECT_NEAR(p.horz_mar_Stepper->value(), 0, 1e-6);
        EXPECT_FALSE(p.Row_Stepper->isEnabled());
        EXPECT_FALSE(p.use_label_size_chk_box->isHidden());
        // Option 3 after 2 keeps what was remembered on entering 2.
        p.pdf_matrix->row(3)->click();
        p.pdf_matrix->row(0)->click();
        EXPECT_EQ(p.Row_Text->text(), QStringLiteral("3"));
        EXPECT_NEAR(p.horz_mar_Stepper->value(), 5, 1e-6);
        EXPECT_TRUE(p.Row_Stepper->isEnabled());
        EXPECT_TRUE(p.use_label_size_chk_box->isHidden());
    });
}

TEST(PdfExportWindow, BarcodeModeLowersATotalAboveTheRecords) {
    PdfScene scene;
    scene.barcodeList({"VAL-1", "VAL-2", "VAL-3"});
    scene.open([](PDF_Export& p) {
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("3"));
        type(p.Total_Text, QStringLiteral("10"));
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("3"));
    });
}

TEST(PdfExportWindow, ChecksComeInOrderAndStartNothing) {
    PdfScene scene;
    SeriesFolderGuard folder;
    scene.c.Designing_Mode_Select();
    writeSeries(QStringLiteral("Shelf"), 8);
    addSeriesText(*scene.w, QStringLiteral("Shelf"));
    scene.open([&](PDF_Export& p) {
        p.Sel_print_rd->click();
        type(p.from_Text, QStringLiteral("5"));
        type(p.To_Text, QStringLiteral("3"));
        p.ok_btn->click();
        p.All_print_rd->click();
        // A naming choice by series with no series listed.
        p.Save_Type_ComboBox->setCurrentText(QStringLiteral("Series Name"));
        p.Used_Seres_In_Design->clear();
        p.ok_btn->click();
        p.Save_Type_ComboBox->setCurrentIndex(0);
        type(p.file_name_save_txt, QStringLiteral("   "));
        p.ok_btn->click();
    });
    EXPECT_EQ(scene.alerts->messages(),
              (QStringList{"Please select valid range.", "Please select series name.",
                           "Please enter file name to export."}));
    EXPECT_TRUE(scene.chooser->requests.empty());
    EXPECT_FALSE(QDir(scene.folder()).exists());
}

TEST(PdfExportWindow, SpreadsheetColumnAndEmptyTotalMessages) {
    PdfScene scene;
    scene.designLabel();
    scene.open([&](PDF_Export& p) {
        // The window's choices are those of the design; the checks read what is chosen.
        p.Save_Type_ComboBox->addItem(QStringLiteral("Spreadsheet Column"));
        p.Save_Type_ComboBox->setCurrentText(QStringLiteral("Spreadsheet Column"));
        p.ok_btn->click();
        p.Save_Type_ComboBox->setCurrentIndex(0);
        // A total of 0 set without an end of its edit is refused with the range at OK.
        p.Total_Text->setText(QStringLiteral("0"));
        p.ok_btn->click();
        EXPECT_EQ(p.Total_Text->text(), QString::number(p.Total_Stepper->value()));
    });
    ASSERT_EQ(scene.alerts->messages().size(), 2);
    EXPECT_EQ(scene.alerts->messages().value(0), QStringLiteral("Please select spreadsheet column."));
    EXPECT_TRUE(scene.alerts->messages().value(1).startsWith(QStringLiteral("Total must be a whole number between 1 and ")))
        << qPrintable(scene.alerts->messages().value(1));
    EXPECT_TRUE(scene.chooser->requests.empty());
}

TEST(PdfExportWindow, ADestinationThatCannotBeMadeSaysSoAndStartsNoJob) {
    PdfScene scene;
    scene.designLabel();
    QFile blocker(scene.dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    scene.chooser->path = blocker.fileName();
    scene.open([](PDF_Export& p) { p.ok_btn->click(); });
    ASSERT_EQ(scene.alerts->messages().size(), 1);
    EXPECT_TRUE(scene.alerts->messages().first().startsWith(
        QStringLiteral("Unable to continue saving barcode image.")));
    EXPECT_TRUE(scene.boxes.empty());
}

TEST(PdfExportWindow, TwelveSeriesRecordsOnTwoPagesEndToEnd) {
    PdfScene scene;
    SeriesFolderGuard folder;
    SKTWindowController& c = scene.c;
    c.Designing_Mode_Select();
    Set_Document_Size(180, 120);
    SetDocumentCanvasSize(*c.graphicView(), 180, 120);
    writeSeries(QStringLiteral("Codes"), 12, QStringLiteral("CODE-"));
    addSeriesText(*scene.w, QStringLiteral("Codes"), tw::Rect(10, 4, 160, 20));
    addSeriesBarcode(*scene.w, QStringLiteral("Codes"), tw::Rect(10, 30, 160, 80));
    const int objectsBefore = int(c.snapshotUndo()->Get_Front_Controls_Array().size());
    SheetLayout seenLayout;
    scene.open([&](PDF_Export& p) {
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("12"));
        type(p.Row_Text, QStringLiteral("3"));
        type(p.Col_Text, QStringLiteral("2"));
        ASSERT_TRUE(exportAndWait(p));
        seenLayout = p.layout;
        // The window stays open, as the user left it.
        EXPECT_EQ(p.Row_Text->text(), QStringLiteral("3"));
    });
    EXPECT_EQ(scene.files(), QStringList{QStringLiteral("ZelkLabel.PDF")});
    const QString pdf = QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel.PDF"));
    ASSERT_EQ(pdfreadback::pageCount(pdf), 2);
    const PageSetup paper = Page_Setup_From_Layout(sharedPrintInfo());
    QList<QRectF> cells;
    for (const QRectF& cell : Sheet_Cell_Rects(seenLayout, float(paper.paperWidth), float(paper.paperHeight)))
        cells << Page_To_Device_Rect(cell, float(paper.paperHeight));
    QStringList read = pdfreadback::valuesInCells(pdf, 1, scene.dir.path(), cells);
    read << pdfreadback::valuesInCells(pdf, 2, scene.dir.path(), cells);
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QStringLiteral("CODE-%1").arg(i);
    EXPECT_EQ(read, expected);
    EXPECT_NE(std::find(scene.boxes.begin(), scene.boxes.end(), QStringLiteral("Open_Export_Files")),
              scene.boxes.end());
    // The canvas holds the design as before.
    EXPECT_EQ(int(c.snapshotUndo()->Get_Front_Controls_Array().size()), objectsBefore);
}

// The barcode chosen on the canvas and the PDF window open: before OK an assistive tool presses,
// behind the window, the Delete button over the canvas and the Barcode Setting tab. Both are
// refused: the file holds each record's barcode, and the main window keeps its design and mode
// while the window is open and after it closes.
TEST(PdfExportWindow, ControlsPressedBehindTheWindowChangeNeitherTheFileNorTheDesign) {
    PdfScene scene;
    SeriesFolderGuard folder;
    SKTWindowController& c = scene.c;
    c.Designing_Mode_Select();
    Set_Document_Size(180, 120);
    SetDocumentCanvasSize(*c.graphicView(), 180, 120);
    writeSeries(QStringLiteral("Codes"), 4, QStringLiteral("PD-"));
    addSeriesBarcode(*scene.w, QStringLiteral("Codes"), tw::Rect(10, 30, 160, 80));
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{0});
    c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get()); // as a click on it does
    QWidget* designPage = c.modes.Barcode_mode_tab->currentWidget();
    SheetLayout seenLayout;
    scene.open([&](PDF_Export& p) {
        EXPECT_TRUE(tw::enabledApartFromHold(*c.design.Delete_btn)); // were it not held, it would act
        EXPECT_TRUE(pressAsAssistiveTool(c.design.Delete_btn));
        EXPECT_TRUE(pressTabAsAssistiveTool(c.modes.Barcode_mode_tab, 0));
        QDeadlineTimer moment(300); // a button's press clicks it a moment later
        while (!moment.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(c.snapshotUndo()->Get_Front_Controls_Array().size(), 1u);
        EXPECT_EQ(c.modes.Barcode_mode_tab->currentWidget(), designPage);
        type(p.Row_Text, QStringLiteral("2"));
        type(p.Col_Text, QStringLiteral("2"));
        ASSERT_TRUE(exportAndWait(p));
        seenLayout = p.layout;
    });
    const QString pdf = QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel.PDF"));
    ASSERT_EQ(pdfreadback::pageCount(pdf), 1);
    const PageSetup paper = Page_Setup_From_Layout(sharedPrintInfo());
    QList<QRectF> cells;
    for (const QRectF& cell : Sheet_Cell_Rects(seenLayout, float(paper.paperWidth), float(paper.paperHeight)))
        cells << Page_To_Device_Rect(cell, float(paper.paperHeight));
    EXPECT_EQ(pdfreadback::valuesInCells(pdf, 1, scene.dir.path(), cells),
              (QStringList{"PD-1", "PD-2", "PD-3", "PD-4"}));
    EXPECT_EQ(c.snapshotUndo()->Get_Front_Controls_Array().size(), 1u);
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
    EXPECT_EQ(c.modes.Barcode_mode_tab->currentWidget(), designPage);
}

// The leftmost dark column of the first cell of page 1 of `pdf`, in points from the cell's left.
int leftmostMarkInFirstCell(const QString& pdf, const QRectF& cell) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QImage page = pdfreadback::firstPageOf(file.readAll(), 72);
    for (int x = int(cell.left()); x < int(cell.right()) && x < page.width(); ++x)
        for (int y = int(cell.top()); y < int(cell.bottom()) && y < page.height(); ++y)
            if (qGray(page.pixel(x, y)) < 128)
                return x - int(cell.left());
    return -1;
}

// The barcode chosen at X 17 and the PDF window open: an assistive tool sets the X stepper to 5 and
// the Y field's text to 31 behind it. Both are refused: the fields show where the barcode is, the
// file draws it there as a file written once the window has closed does, and the design keeps it.
TEST(PdfExportWindow, ValuesSetBehindTheWindowReachNeitherTheFileNorTheDesign) {
    PdfScene scene;
    SeriesFolderGuard folder;
    SKTWindowController& c = scene.c;
    c.Designing_Mode_Select();
    Set_Document_Size(180, 120);
    SetDocumentCanvasSize(*c.graphicView(), 180, 120);
    writeSeries(QStringLiteral("Codes"), 4, QStringLiteral("PD-"));
    addSeriesBarcode(*scene.w, QStringLiteral("Codes"), tw::Rect(17, 23, 150, 80));
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{0});
    c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get()); // as a click on it does
    auto* x = scene.w->find<QDoubleSpinBox>("frame_main_pic_X_pos_val");
    auto* y = scene.w->find<QLineEdit>("frame_main_pic_Y_pos");
    ASSERT_EQ(x->value(), 17.0);
    const QString yShown = y->text();
    const auto design = [&c] { return SnapshotUndo::snapshotOf(c.snapshotUndo()->Get_Front_Controls_Array()); };
    const std::vector<QByteArray> before = design();
    SheetLayout seenLayout;
    const auto exportTwoByTwo = [&](PDF_Export& p) {
        type(p.Row_Text, QStringLiteral("2"));
        type(p.Col_Text, QStringLiteral("2"));
        ASSERT_TRUE(exportAndWait(p));
        seenLayout = p.layout;
    };
    scene.open([&](PDF_Export& p) {
        QAccessible::queryAccessibleInterface(x)->valueInterface()->setCurrentValue(5.0);
        QAccessibleInterface* yEntry = QAccessible::queryAccessibleInterface(y);
        yEntry->setText(QAccessible::Value, QStringLiteral("31"));
        yEntry->editableTextInterface()->replaceText(0, int(y->text().size()), QStringLiteral("31"));
        EXPECT_EQ(x->value(), 17.0);
        EXPECT_EQ(y->text(), yShown);
        EXPECT_EQ(design(), before);
        exportTwoByTwo(p);
    });
    EXPECT_EQ(design(), before);
    // Chosen again, the barcode shows where it was.
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{0});
    c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get());
    EXPECT_EQ(x->value(), 17.0);
    EXPECT_EQ(y->text(), yShown);
    EXPECT_TRUE(scene.alerts->messages().isEmpty()) << scene.alerts->messages().join(QLatin1Char('|')).toStdString();

    const PageSetup paper = Page_Setup_From_Layout(sharedPrintInfo());
    const float width = float(paper.paperWidth), height = float(paper.paperHeight);
    const QRectF firstCell = Page_To_Device_Rect(Sheet_Cell_Rects(seenLayout, width, height).front(), height);
    const QString heldPdf = QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel.PDF"));
    // The same export once the window has closed, into another folder.
    QTemporaryDir later;
    scene.chooser->path = later.path();
    scene.open(exportTwoByTwo);
    const QString laterPdf = QDir(later.path()).filePath(QStringLiteral("Zelk PDF Label/ZelkLabel.PDF"));
    const int heldMark = leftmostMarkInFirstCell(heldPdf, firstCell);
    EXPECT_GE(heldMark, 0);
    EXPECT_EQ(heldMark, leftmostMarkInFirstCell(laterPdf, firstCell));
}

// The height in points of the first word `word` that pdftotext finds on page 1 of `pdf`; -1 for none.
double wordHeight(const QString& pdf, const QString& word) {
    const QString boxes = pdfreadback::run(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpression found(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*yMax=\"([0-9.]+)\">%1<")
                                       .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch m = found.match(boxes);
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : -1;
}

// A 12 pt text chosen and its Fonts panel open (Text Style > Font...), the PDF window opened from the
// toolbar: an assistive tool sets the panel's size behind the window, to 18 before OK, 16 before
// Cancel and 20 while the export runs. Each is refused: the panel and the text's font field go on
// showing 12, the file draws the text as a file written once the window has closed does, and the text
// keeps 12 pt.
TEST(PdfExportWindow, TheFontsPanelBehindTheWindowReachesNeitherTheFileNorTheDesign) {
    PdfScene scene;
    SKTWindowController& c = scene.c;
    scene.designLabel();
    c.graphicView()->graphics().front()->text_ctrl_font = tw::Font{QStringLiteral("DejaVu Sans"), 12};
    // The window's end puts the design's objects back: the text is looked up each time.
    const auto textPoints = [&c] { return c.graphicView()->graphics().front()->text_ctrl_font.pointSize; };
    const auto chooseTheTextsFont = [&] {
        c.graphicView()->changeSelectionIndexes(tw::IndexSet{0});
        c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get()); // as a click on it does
        scene.w->find<QPushButton>("Text_font_btn")->click();
    };
    chooseTheTextsFont();
    auto* size = tw::FontPanel::shared()->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
    ASSERT_NE(size, nullptr);
    auto* field = scene.w->find<QLineEdit>("Text_font_value");
    const QString fieldShown = field->text();
    ASSERT_TRUE(fieldShown.endsWith(QStringLiteral("( 12.00 )"))) << fieldShown.toStdString();
    const auto setSize = [&](double points) {
        QAccessible::queryAccessibleInterface(size)->valueInterface()->setCurrentValue(points);
    };
    const auto expectTwelve = [&](const char* when) {
        EXPECT_EQ(size->value(), 12.0) << when;
        EXPECT_EQ(field->text(), fieldShown) << when;
        EXPECT_EQ(textPoints(), 12.0) << when;
    };
    const auto expectKeptTwelve = [&](const char* when) { EXPECT_EQ(textPoints(), 12.0) << when; };

    scene.open([&](PDF_Export& p) {
        setSize(18);
        expectTwelve("before OK");
        ASSERT_TRUE(exportAndWait(p));
    });
    expectKeptTwelve("after OK");
    chooseTheTextsFont();
    scene.open([&](PDF_Export&) {
        setSize(16);
        expectTwelve("before Cancel");
    });
    expectKeptTwelve("after Cancel");
    QTemporaryDir running;
    scene.chooser->path = running.path();
    bool heldWhileRunning = false;
    chooseTheTextsFont();
    scene.open([&](PDF_Export& p) {
        QTimer::singleShot(0, [&] {
            heldWhileRunning = tw::designHeld();
            setSize(20);
            expectTwelve("while the export runs");
        });
        ASSERT_TRUE(exportAndWait(p));
    });
    EXPECT_TRUE(heldWhileRunning);
    expectKeptTwelve("after the export");
    EXPECT_TRUE(scene.alerts->messages().isEmpty()) << scene.alerts->messages().join(QLatin1Char('|')).toStdString();

    QTemporaryDir later;
    scene.chooser->path = later.path();
    scene.open([](PDF_Export& p) { ASSERT_TRUE(exportAndWait(p)); });
    const auto pdfIn = [](const QString& folder) {
        return QDir(folder).filePath(QStringLiteral("Zelk PDF Label/ZelkLabel.PDF"));
    };
    const double laterHeight = wordHeight(pdfIn(later.path()), QStringLiteral("Shelf"));
    EXPECT_GT(laterHeight, 0);
    EXPECT_NEAR(wordHeight(pdfIn(scene.dir.path()), QStringLiteral("Shelf")), laterHeight, 0.5);
    EXPECT_NEAR(wordHeight(pdfIn(running.path()), QStringLiteral("Shelf")), laterHeight, 0.5);

    // Once the window has closed the panel's size reaches the text.
    chooseTheTextsFont();
    setSize(18);
    EXPECT_EQ(textPoints(), 18.0);
    EXPECT_TRUE(field->text().endsWith(QStringLiteral("( 18.00 )"))) << field->text().toStdString();
    tw::FontPanel::shared()->hide();
}

TEST(PdfExportWindow, BarcodeModeFilePerLabelNamedByValue) {
    PdfScene scene;
    scene.barcodeList({"VAL-1", "VAL-2", "VAL-3"});
    scene.open([](PDF_Export& p) {
        p.pdf_matrix->row(2)->click();
        p.Save_Type_ComboBox->setCurrentText(QStringLiteral("Barcode Value"));
        emit p.Save_Type_ComboBox->activated(p.Save_Type_ComboBox->currentIndex());
        ASSERT_TRUE(exportAndWait(p));
    });
    EXPECT_EQ(scene.files(), (QStringList{"VAL-1.PDF", "VAL-2.PDF", "VAL-3.PDF"}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(
            pdfreadback::valuesOnPage(QDir(scene.folder()).filePath(QStringLiteral("VAL-%1.PDF").arg(i)), 1,
                                      scene.dir.path()),
            QStringList{QStringLiteral("VAL-%1").arg(i)});
}

// The barcode setting mode's list with a value Code 128 cannot encode: skipped as the window's
// box has it by default, and the end says so rather than calling the job a success.
TEST(PdfExportWindow, BarcodeModeEndNamesTheInvalidValuesSkipped) {
    PdfScene scene;
    scene.barcodeList({QStringLiteral("VAL-1"), QStringLiteral("caf\u00E9"), QStringLiteral("VAL-3")});
    scene.open([](PDF_Export& p) {
        ASSERT_TRUE(p.skip_inavlid_chk->isChecked());
        ASSERT_TRUE(exportAndWait(p));
    });
    const QStringList files = scene.files();
    ASSERT_EQ(files.size(), 1);
    const QString pdf = QDir(scene.folder()).filePath(files.front());
    ASSERT_EQ(pdfreadback::pageCount(pdf), 2);
    EXPECT_EQ(pdfreadback::valuesOnPage(pdf, 1, scene.dir.path()), QStringList{"VAL-1"});
    EXPECT_EQ(pdfreadback::valuesOnPage(pdf, 2, scene.dir.path()), QStringList{"VAL-3"});
    EXPECT_EQ(scene.boxMessages,
              QStringList{"Barcodes have been exported without 1 record: its barcode cannot encode its value."});
}

// The file per label of the barcode setting mode under a naming choice, exported; false when
// the job did not end.
bool exportFilePerLabel(PDF_Export& p, const QString& choice) {
    p.pdf_matrix->row(2)->click();
    p.Save_Type_ComboBox->setCurrentText(choice);
    emit p.Save_Type_ComboBox->activated(p.Save_Type_ComboBox->currentIndex());
    return exportAndWait(p);
}

// A to-all answer holds for the job it was given in; the next job asks about its first
// existing file again.
TEST(PdfExportWindow, ALaterJobAsksAgainAfterReplaceForAll) {
    PdfScene scene;
    scene.designLabel();
    const QString kept = QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel (1).PDF"));
    scene.open([&](PDF_Export& p) {
        ASSERT_TRUE(exportAndWait(p));
        scene.alerts->answer(1, true); // Replace, ticking "Apply to all"
        ASSERT_TRUE(exportAndWait(p));
        scene.alerts->answer(0, false); // Keep
        ASSERT_TRUE(exportAndWait(p));
    });
    QStringList asked;
    for (const auto& shown : scene.alerts->shown())
        if (shown.request.message == QLatin1String("File already exists :"))
            asked << shown.request.informativeText.section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(asked, (QStringList{"ZelkLabel.PDF", "ZelkLabel.PDF"}));
    EXPECT_EQ(scene.files(), (QStringList{"ZelkLabel (1).PDF", "ZelkLabel.PDF"}));
    EXPECT_TRUE(QFileInfo::exists(kept));
}

// A PDF takes the permissions of any new file the user makes, as every other exported file does.
TEST(PdfExportWindow, AWrittenFileFollowsTheUmask) {
    PdfScene scene;
    scene.designLabel();
    const mode_t previous = ::umask(027);
    scene.open([](PDF_Export& p) { ASSERT_TRUE(exportAndWait(p)); });
    ::umask(previous);
    const QFileInfo written(QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel.PDF")));
    ASSERT_TRUE(written.exists());
    EXPECT_EQ(written.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                       QFile::ReadOther | QFile::WriteOther),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

// With print quantities each label is a record of its own: rows A (2) and B (1) give three files,
// each named after the value it holds (the second A beside the first, as the user answers).
TEST(PdfExportWindow, FilesPerLabelAreNamedAfterTheRecordTheyHold) {
    PdfScene scene;
    scene.barcodeRows({{"A", "2"}, {"B", "1"}});
    scene.open([](PDF_Export& p) {
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("3"));
        ASSERT_TRUE(exportFilePerLabel(p, QStringLiteral("Barcode Value")));
    });
    const QStringList files{"A (1).PDF", "A.PDF", "B.PDF"};
    ASSERT_EQ(scene.files(), files);
    for (const QString& file : files)
        EXPECT_EQ(pdfreadback::valuesOnPage(QDir(scene.folder()).filePath(file), 1, scene.dir.path()),
                  QStringList{file.left(1)})
            << file.toStdString();
}

// Values from a series: the series choices name the files after the series.
TEST(PdfExportWindow, SeriesNamingChoicesCarryTheSeriesName) {
    const struct {
        const char* choice;
        QStringList files;
    } cases[] = {
        {"Barcode Value Series", {"S (1).PDF", "S (2).PDF"}},
        {"Barcode Value Series and Barcode Value", {"S_A1.PDF", "S_A2.PDF"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.choice);
        PdfScene scene;
        SeriesFolderGuard folder;
        writeSeries(QStringLiteral("S"), 2, QStringLiteral("A"));
        scene.barcodeList({});
        scene.c.binding().Refresh_All_Series_Combobox();
        scene.c.settings().Data_Set_Sheet_RD->click();
        QComboBox* series = scene.c.settings().val_combo_list;
        series->setCurrentText(QStringLiteral("S"));
        scene.c.comboBoxSelectionDidChange(series);
        const PDF_Export* seen = scene.open([&](PDF_Export& p) {
            EXPECT_EQ(p.Total_Text->text(), QStringLiteral("2"));
            ASSERT_TRUE(exportFilePerLabel(p, QLatin1String(k.choice)));
        });
        ASSERT_NE(seen, nullptr) << qPrintable(scene.alerts->messages().join('|')) << scene.boxes.size();
        EXPECT_EQ(scene.files(), k.files);
    }
}

TEST(PdfExportWindow, AdvancedQrModeNamesByHeaderOrFooter) {
    PdfScene scene;
    scene.c.Advance_QR_Mode_Select();
    const PDF_Export* seen = scene.open([](PDF_Export& p) {
        EXPECT_EQ(items(p.Save_Type_ComboBox), (QStringList{"Custom", "Barcode Header", "Barcode Footer"}));
        EXPECT_FALSE(p.Save_Type_ComboBox->isEnabled());
        EXPECT_FALSE(p.print_with_batch_chk->isEnabled());
        EXPECT_TRUE(p.skip_inavlid_chk->isHidden());
        EXPECT_TRUE(p.width_Stepper->isEnabled());
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("1"));
        p.pdf_matrix->row(2)->click();
        for (const auto& [choice, tag] :
             {std::pair{"Barcode Header", "<BH>"}, std::pair{"Barcode Footer", "<BF>"}}) {
            p.Save_Type_ComboBox->setCurrentText(QLatin1String(choice));
            emit p.Save_Type_ComboBox->activated(p.Save_Type_ComboBox->currentIndex());
            EXPECT_TRUE(p.file_name_save_txt->isHidden()) << choice;
            EXPECT_EQ(p.makeJob(QString()).naming.file_name_exported, QLatin1String(tag));
        }
    });
    ASSERT_NE(seen, nullptr);
}

TEST(PdfExportWindow, SpreadsheetColumnNamesAFilePerLabel) {
    PdfScene scene;
    // The spreadsheet table is the program's own: emptied again however the test ends.
    const std::unique_ptr<void, void (*)(void*)> emptiedAtEnd(&scene,
                                                              [](void*) { Data_From_Excel_Window() = {}; });
    scene.designLabel();
    fillTable(3);
    addColumnText(*scene.w, 1);
    scene.open([](PDF_Export& p) {
        EXPECT_EQ(items(p.Save_Type_ComboBox), (QStringList{"Custom", "Spreadsheet Column"}));
        EXPECT_EQ(items(p.Used_Excel_Col_In_Design), QStringList{QStringLiteral("Code")});
        EXPECT_EQ(items(p.Used_Excel_Col_Index), QStringList{QStringLiteral("1")});
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("3"));
        p.pdf_matrix->row(2)->click();
        p.Save_Type_ComboBox->setCurrentText(QStringLiteral("Spreadsheet Column"));
        emit p.Save_Type_ComboBox->activated(p.Save_Type_ComboBox->currentIndex());
        EXPECT_FALSE(p.Used_Excel_Col_In_Design->isHidden());
        EXPECT_TRUE(p.Used_Seres_In_Design->isHidden());
        EXPECT_TRUE(p.file_name_save_txt->isHidden());
        ASSERT_TRUE(exportAndWait(p));
    });
    EXPECT_EQ(scene.alerts->messages(), QStringList{});
    EXPECT_EQ(scene.files(), (QStringList{"R1.PDF", "R2.PDF", "R3.PDF"}));
}

// A Code 128 (not bound) a third of which runs past the label's right edge is cut at the edge of
// each label's own cell: nothing of it lands in the gap beside the cell or in the page's margin.
TEST(PdfExportWindow, EachLabelIsCutAtItsOwnCell) {
    const struct {
        const char* what;
        int option;
    } cases[] = {
        {"two labels in a row with a gap", 0},
        {"a label per page", 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PdfScene scene;
        designBarcodePastTheRightEdge(*scene.w);
        SheetLayout seen;
        scene.open([&](PDF_Export& p) {
            if (k.option != 0) {
                p.pdf_matrix->row(k.option)->click();
            } else {
                type(p.Col_Text, QStringLiteral("2"));
                type(p.horz_mar_Text, QStringLiteral("20")); // mm: wider than the part past the edge
            }
            ASSERT_TRUE(exportAndWait(p));
            seen = p.layout;
        });
        const QString pdf = QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel.PDF"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << qPrintable(scene.alerts->messages().join('|'));
        if (k.option != 0)
            seen.Print_Row = seen.Print_Col = 1;
        const PageSetup paper = Page_Setup_From_Layout(sharedPrintInfo());
        QList<QRectF> cells;
        for (const QRectF& cell : Sheet_Cell_Rects(seen, float(paper.paperWidth), float(paper.paperHeight)))
            cells << Page_To_Device_Rect(cell, float(paper.paperHeight));
        ASSERT_EQ(cells.size(), k.option == 0 ? 2 : 1);
        const pdfreadback::DarkPixels dark = pdfreadback::darkPixelsAround(pdf, scene.dir.path(), cells);
        EXPECT_EQ(dark.outside, 0);
        EXPECT_GE(dark.alongRightEdges, 20 * cells.size()); // the bars still reach each cell's edge
    }
}

// Records of a barcode laid out near the label's left edge: a longer value than the first keeps to
// the label and reads back; one wider than the label is named before anything is written, and
// the file goes without it (its end saying so) or is not written at all.
TEST(PdfExportWindow, RecordBarcodesStayWholeOnTheLabelOrAreLeftOutAsAsked) {
    const struct {
        const char* what;
        int button;
        QStringList pages;
    } cases[] = {
        {"go on", 0, {"AB", "ABCDEFGHIJKL"}},
        {"stop", 1, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PdfScene scene;
        SeriesFolderGuard folder;
        designEdgeBarcode(*scene.w, {QStringLiteral("AB"), kWiderThanTheLabel, QStringLiteral("ABCDEFGHIJKL")});
        scene.alerts->answer(k.button);
        scene.open([](PDF_Export& p) {
            EXPECT_EQ(p.Total_Text->text(), QStringLiteral("3"));
            ASSERT_TRUE(exportAndWait(p));
        });
        const QStringList asked = scene.alerts->messages();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.front().contains(QStringLiteral("Record 2 \u201CABCDEFGHIJ"))) << asked.front().toStdString();
        EXPECT_TRUE(asked.front().contains(QStringLiteral("wider than the label")));
        if (k.pages.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(scene.folder()));
            EXPECT_TRUE(scene.boxMessages.isEmpty());
            continue;
        }
        const QString pdf = QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel.PDF"));
        ASSERT_EQ(pdfreadback::pageCount(pdf), int(k.pages.size()));
        for (int page = 1; page <= k.pages.size(); ++page)
            EXPECT_EQ(pdfreadback::valuesOnPage(pdf, page, scene.dir.path()), QStringList{k.pages.value(page - 1)});
        EXPECT_EQ(scene.boxMessages,
                  QStringList{"Labels have been exported without 1 record: its barcode is larger than the label."});
    }
}

// Records whose value their barcode cannot encode are named before anything is written, with the
// barcode window's reason, and the file goes without them, its end saying why.
TEST(PdfExportWindow, RecordsWhoseValueTheBarcodeCannotEncodeAreLeftOutAsAsked) {
    const struct {
        const char* what;
        std::function<void(BuiltWindow&)> design;
        int records;
        QString named;
        QString page;
        const char* end;
    } cases[] = {
        {"EAN-13", [](BuiltWindow& w) { designEan13Barcode(w); }, 5, kEan13RecordsNamed[2],
         QStringLiteral("5901234123457"),
         "Labels have been exported without 4 records: their barcode cannot encode their value."},
        {"QR Code at Version 2", [](BuiltWindow& w) { designVersion2QrCode(w); }, 2, kTooLongForVersion2Named,
         QStringLiteral("SHORT"),
         "Labels have been exported without 1 record: its barcode cannot encode its value."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PdfScene scene;
        SeriesFolderGuard folder;
        k.design(*scene.w);
        scene.alerts->answer(0);
        scene.open([&k](PDF_Export& p) {
            EXPECT_EQ(p.Total_Text->text(), QString::number(k.records));
            ASSERT_TRUE(exportAndWait(p));
        });
        const QStringList asked = scene.alerts->messages();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.front().contains(k.named + QLatin1Char('\n')))
            << asked.front().toStdString();
        const QString pdf = QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel.PDF"));
        ASSERT_EQ(pdfreadback::pageCount(pdf), 1);
        EXPECT_EQ(pdfreadback::valuesOnPage(pdf, 1, scene.dir.path()), QStringList{k.page});
        EXPECT_EQ(scene.boxMessages, QStringList{QLatin1String(k.end)});
    }
}

// One label of the chosen record, "One label per record" off: a record whose value the barcode
// cannot encode is named, and no file is written.
TEST(PdfExportWindow, OneLabelOfAChosenRecordTheBarcodeCannotEncodeIsNotWritten) {
    PdfScene scene;
    SeriesFolderGuard folder;
    designEan13Barcode(*scene.w);
    chooseRecord(*scene.w, 3);
    scene.open([](PDF_Export& p) {
        ASSERT_TRUE(p.print_with_batch_chk->isChecked());
        p.print_with_batch_chk->click();
        type(p.Total_Text, QStringLiteral("1"));
        ASSERT_TRUE(exportAndWait(p));
    });
    const QStringList told = scene.alerts->messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(kEan13RecordsNamed[3] + QLatin1Char('\n')))
        << told.front().toStdString();
    EXPECT_FALSE(told.front().contains(QLatin1Char('?')));
    EXPECT_FALSE(QFileInfo::exists(scene.folder()));
    EXPECT_TRUE(scene.boxMessages.isEmpty());
}

// A text bound to a workbook column, its box laid out for the first code: the third code, longer
// than the box, is named before the file is written and, the user going on, left out, the end
// saying so; the pages carry the other codes whole.
TEST(PdfExportWindow, ARecordWhoseTextIsLongerThanItsBoxIsLeftOutAsAsked) {
    PdfScene scene;
    const std::unique_ptr<void, void (*)(void*)> emptiedAtEnd(&scene,
                                                              [](void*) { Data_From_Excel_Window() = {}; });
    designLongText(*scene.w, true);
    scene.alerts->answer(0);
    scene.open([](PDF_Export& p) {
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("3"));
        ASSERT_TRUE(exportAndWait(p));
    });
    const QStringList asked = scene.alerts->messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains(kLongTextNamed)) << asked.front().toStdString();
    EXPECT_TRUE(asked.front().endsWith(QStringLiteral("Do you want to go on without this record?")));
    const QString pdf = QDir(scene.folder()).filePath(QStringLiteral("ZelkLabel.PDF"));
    ASSERT_EQ(pdfreadback::pageCount(pdf), 2);
    for (int page = 1; page <= 2; ++page)
        EXPECT_EQ(pdfreadback::run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                                 QStringLiteral("-l"), QString::number(page), pdf,
                                                                 QStringLiteral("-")})
                      .trimmed(),
                  kLongTextRecords[page - 1]);
    EXPECT_EQ(scene.boxMessages,
              QStringList{"Labels have been exported without 1 record: its text does not fit its box."});
}

} // namespace
