// Sheet jobs made from the real main window's state, printed through the job printer into a PDF
// (QPrinter's own PDF output) and read back with zbarimg; and the window's state given back
// after the job's last label.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/OnWorker.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedAlerts.h"

#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/OutputHosts.h"
#include "model/SKTBarcode.h"
#include "model/Shape_Control.h"
#include "output/JobPrinter.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/Printing_View.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

struct SheetScene {
    ScopedScriptedAlerts alerts;
    std::unique_ptr<BuiltWindow> w = buildWindow(Edition::Full);
    QTemporaryDir dir;
    SKTWindowController& c = *w->controller;

    ~SheetScene() {
        setJobPrinterFileForTests(QString());
        w.reset();
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
        Start_Card_Option.clear();
    }

    // The window's job of `labels` labels on A4 in 2 rows of 3 cells, made as an output command
    // makes it (after the command's backup of the design) and printed on a worker as a real job
    // is; the PDF's path.
    QString print(int labels) {
        SheetJob job;
        job.paper = Page_Setup_From_Layout(sharedPrintInfo());
        job.layout.Print_Row = 2;
        job.layout.Print_Col = 3;
        job.layout.label_width = 180;
        job.layout.label_hight = 120;
        job.layout.Left_Mar = job.layout.Top_Mar = 20;
        job.layout.horz_mar = job.layout.vert_mar = 10;
        job.Total_Label = job.Total_Label_Real = labels;
        job.Use_Barocde_In_Center = true;
        {
            const PrintHostScope scope(Make_Print_Host(c));
            Take_Host_State(job, sharedPrintHost());
        }
        const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
        setJobPrinterFileForTests(pdf);
        bool printed = false;
        onWorker([&] {
            std::unique_ptr<QPrinter> printer = Make_Job_Printer(QString(), job.paper);
            Printing_View view(job);
            printed = Print_Sheets(view, *printer);
        });
        QCoreApplication::processEvents(); // the restore the worker handed over
        return printed ? pdf : QString();
    }
};

TEST(SheetJobFromMainWindow, BarcodeSettingModePrintsItsValueListAndSelectsTheFirstValueAgain) {
    SheetScene scene;
    SKTWindowController& c = scene.c;
    c.Barcode_Mode_Select();
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
    c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
    const QStringList values = {"ROW-A", "ROW-B", "ROW-C"};
    setValueListValues(c, values);
    c.valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(2);
    c.barcodeSetting().goButtonActionPerformed();
    c.Check_Series_Or_Excel_Use_or_not();
    // The job reads the record grid, which the print window builds as it opens.
    c.valueListPanel().Add_Records_In_List(true);

    const QString pdf = scene.print(3);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdfreadback::pageCount(pdf), 1);
    EXPECT_EQ(pdfreadback::valuesOnPage(pdf, 1, scene.dir.path()), values);
    EXPECT_EQ(c.valueListPanel().selectedListRow(), 0);
    EXPECT_EQ(c.barcode.dataText->text(), QStringLiteral("ROW-A"));
}

// A design whose text and Code 128 barcode are bound to series of three values; the design
// changed after the job was made is rebuilt after its last label, unless the label was opened
// from a start option that keeps it ("G").
TEST(SheetJobFromMainWindow, DesignModePrintsEachRecordsLabelThenRebuildsTheDesignUnlessKept) {
    for (const QString& option : {QString(), QStringLiteral("G")}) {
        SCOPED_TRACE(qPrintable(option));
        SheetScene scene;
        SeriesFolderGuard folder;
        SKTWindowController& c = scene.c;
        c.Designing_Mode_Select();
        Set_Document_Size(180, 120);
        SetDocumentCanvasSize(*c.graphicView(), 180, 120);
        Start_Card_Option = option;
        writeSeries(QStringLiteral("Codes"), 3, QStringLiteral("PRINT-"));
        writeSeries(QStringLiteral("Names"), 3, QStringLiteral("Name "));
        addSeriesText(*scene.w, QStringLiteral("Names"));
        addSeriesBarcode(*scene.w, QStringLiteral("Codes"), {20, 50, 140, 60});

        // Changed once the job is made: the job prints the design as it was, the restore brings
        // that design back.
        c.Check_Series_Or_Excel_Use_or_not();
        ASSERT_TRUE(Use_Data_Sheet_Values.load());
        c.Set_Front_Back_Value_To_Print_Export_Mail();
        auto shape = std::make_shared<Shape_Control>();
        shape->setBounds({150, 10, 20, 20});
        scene.w->document->addInGraphics(shape);
        const QString pdf = scene.print(3);
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(pdfreadback::valuesOnPage(pdf, 1, scene.dir.path()),
                  (QStringList{"PRINT-1", "PRINT-2", "PRINT-3"}));
        EXPECT_EQ(scene.w->document->graphics().size(), option.isEmpty() ? 2u : 3u);
    }
}

} // namespace
