// The print window as the real main window opens it from its Print toolbar item, driven through
// its controls by the scripted modal runner; jobs printed into a PDF through the job printer and
// read back with pdfinfo and zbarimg.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/Units.h"
#include "model/SKTText.h"
#include "output/JobPrinter.h"
#include "output/PrintInfo.h"
#include "output/Print_Wnd.h"
#include "output/SheetJob.h"
#include "platform/ControlStandIns.h"
#include "output/progress/ProgressOwner.h"
#include "output/progress/ProgressRunner.h"
#include "output/progress/Send_Modeless.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

struct PrintScene {
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    std::unique_ptr<BuiltWindow> w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("printed.pdf"));

    PrintScene() {
        setPrintInfo(sharedPrintInfo());
        setInstalledPrintersForTests(QStringList{QStringLiteral("Test Printer")});
        setJobPrinterFileForTests(pdf);
    }
    ~PrintScene() {
        Wait_For_Progress_Jobs(30000);
        setJobPrinterFileForTests(QString());
        setInstalledPrintersForTests(std::nullopt);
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
        BarcodeGenSettings code128;
        code128.title = QStringLiteral("Code 128");
        auto barcode = std::make_shared<SKTBarcode>();
        barcode->setBounds({20, 50, 140, 60});
        barcode->Set_Batch_Record_Image(Get_Image_From_Val(code128, QStringLiteral("SHELF-7"), QString(), QString()));
        w->document->addInGraphics(barcode);
    }

    // Runs the Print toolbar item with `script` driving the window; the window the script saw.
    Print_Wnd* open(const std::function<void(Print_Wnd&)>& script) {
        Print_Wnd* seen = nullptr;
        runner->script = [&](QDialog& dialog) {
            if (auto* window = dynamic_cast<Print_Wnd*>(&dialog)) {
                seen = window;
                script(*window);
            }
            return 0;
        };
        w->find<QAction>("Print_Toolbar_Item")->trigger();
        return seen;
    }
};

void type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->textEdited(text);
    emit field->editingFinished();
}

bool printAndWait(Print_Wnd& p) {
    p.print_btn->click();
    return Wait_For_Progress_Jobs(60000);
}

TEST(PrintWindow, DesignModeWithoutBindingOpensForOneLabelOfTheCanvasSize) {
    PrintScene scene;
    scene.designLabel();
    scene.open([](Print_Wnd& p) {
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("1"));
        EXPECT_FALSE(p.print_with_batch_chk->isEnabled());
        EXPECT_FALSE(p.print_with_batch_chk->isChecked());
        EXPECT_TRUE(p.All_print_rd->isChecked());
        EXPECT_NEAR(p.width_Stepper->value(), Points_to_MM_Convert(180), 0.01);
        EXPECT_NEAR(p.height_Stepper->value(), Points_to_MM_Convert(120), 0.01);
        EXPECT_EQ(p.Printer_ComboBox->currentText(), QStringLiteral("Test Printer"));
    });
}

TEST(PrintWindow, TypedTotalsAreHeldBetweenOneAndTheCap) {
    PrintScene scene;
    scene.designLabel();
    scene.open([](Print_Wnd& p) {
        const std::pair<QString, QString> cases[] = {
            {"1000000", "999999"}, {"", "1"}, {"0", "1"}, {"25", "25"}};
        for (const auto& [typed, shown] : cases) {
            type(p.Total_Text, typed);
            EXPECT_EQ(p.Total_Text->text(), shown) << qPrintable(typed);
        }
    });
}

TEST(PrintWindow, RowsAndColumnsGiveTheTotalWithoutBinding) {
    PrintScene scene;
    scene.designLabel();
    scene.open([](Print_Wnd& p) {
        type(p.Row_Text, QStringLiteral("3"));
        type(p.Col_Text, QStringLiteral("2"));
        EXPECT_EQ(p.layout.Print_Row, 3);
        EXPECT_EQ(p.layout.Print_Col, 2);
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("6"));
    });
}

TEST(PrintWindow, DesignModeWithFortyRecordsHoldsTypedNumbersAtForty) {
    PrintScene scene;
    SeriesFolderGuard folder;
    scene.c.Designing_Mode_Select();
    writeSeries(QStringLiteral("Forty"), 40);
    addSeriesText(*scene.w, QStringLiteral("Forty"));
    scene.open([](Print_Wnd& p) {
        EXPECT_TRUE(p.print_with_batch_chk->isChecked());
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("40"));
        p.Sel_print_rd->click();
        for (QLineEdit* field : {p.Total_Text, p.To_Text, p.from_Text}) {
            type(field, QStringLiteral("55"));
            EXPECT_EQ(field->text(), QStringLiteral("40")) << qPrintable(field->objectName());
        }
    });
}

TEST(PrintWindow, FitToFrameGivesTheLayoutBackAndLocksAutoCentre) {
    PrintScene scene;
    scene.designLabel();
    scene.open([](Print_Wnd& p) {
        type(p.Row_Text, QStringLiteral("2"));
        type(p.horz_mar_Text, QStringLiteral("3"));
        p.fit_frame_chk->show();
        p.fit_frame_chk->click();
        EXPECT_EQ(p.Row_Text->text(), QStringLiteral("1"));
        EXPECT_FALSE(p.Row_Stepper->isEnabled());
        const bool centred = p.layout.auto_center_flag;
        p.Auto_Center_chk_bx->click();
        EXPECT_EQ(p.layout.auto_center_flag, centred);
        p.fit_frame_chk->click();
        EXPECT_EQ(p.Row_Text->text(), QStringLiteral("2"));
        EXPECT_NEAR(p.horz_mar_Stepper->value(), 3.0, 0.001);
        EXPECT_TRUE(p.Row_Stepper->isEnabled());
    });
}

TEST(PrintWindow, StockSizeFieldsKeepANumberAndAtLeastATenth) {
    PrintScene scene;
    scene.designLabel();
    scene.open([](Print_Wnd& p) {
        p.rd_predefined->click();
        p.width_Text_pre->setText(QStringLiteral("12.5mm"));
        emit p.width_Text_pre->textEdited(p.width_Text_pre->text());
        EXPECT_EQ(p.width_Text_pre->text(), QStringLiteral("12.5"));
        for (const QString& ended : {QStringLiteral("0"), QStringLiteral("-3")}) {
            p.width_Text_pre->setText(ended);
            emit p.width_Text_pre->editingFinished();
            EXPECT_EQ(p.width_Text_pre->text(), QStringLiteral("0.10")) << qPrintable(ended);
        }
    });
}

// Seven labels of the design on 2 x 3 cells: two A4 pages, seven barcodes; with two copies every
// sheet comes twice.
TEST(PrintWindow, SevenLabelsPrintOnTwoSheetsAndCopiesRepeatThem) {
    for (const int copies : {1, 2}) {
        SCOPED_TRACE(copies);
        PrintScene scene;
        scene.designLabel();
        QPointF origin; // the printable area's top left, where the block of cells starts
        scene.open([&](Print_Wnd& p) {
            type(p.Row_Text, QStringLiteral("2"));
            type(p.Col_Text, QStringLiteral("3"));
            type(p.horz_mar_Text, QStringLiteral("2"));
            type(p.Total_Text, QStringLiteral("7"));
            type(p.Copies_Text, QString::number(copies));
            origin = QPointF(p.layout.Left_Mar, p.layout.Top_Mar);
            ASSERT_TRUE(printAndWait(p));
        });
        ASSERT_TRUE(QFile::exists(scene.pdf));
        ASSERT_EQ(pdfreadback::pageCount(scene.pdf), 2 * copies);
        // A third of the page across and a row of cells down for each cell.
        QList<QRectF> cells;
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                cells << QRectF(col * 595.0 / 3, origin.y() + row * 120, 595.0 / 3, 120);
        const QString v = QStringLiteral("SHELF-7");
        for (int copy = 0; copy < copies; ++copy) {
            EXPECT_EQ(pdfreadback::valuesInCells(scene.pdf, 2 * copy + 1, scene.dir.path(), cells),
                      QStringList({v, v, v, v, v, v}));
            EXPECT_EQ(pdfreadback::valuesInCells(scene.pdf, 2 * copy + 2, scene.dir.path(), cells),
                      QStringList({v, "", "", "", "", ""}));
        }
        EXPECT_TRUE(scene.alerts->messages().isEmpty()) << qPrintable(scene.alerts->messages().join('|'));
    }
}

// Stop on the progress panel, answered Yes: nothing reaches the printer and no file is left.
TEST(PrintWindow, AStoppedJobLeavesNoFile) {
    PrintScene scene;
    scene.designLabel();
    scene.alerts->answer(0); // "Are you sure you want to stop?" Yes
    scene.open([&](Print_Wnd& p) {
        type(p.Total_Text, QStringLiteral("400"));
        p.print_btn->click();
        p.progressOwner().send_modls_wnd()->_stop_btn->click();
        ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
    });
    EXPECT_FALSE(QFile::exists(scene.pdf));
    EXPECT_FALSE(QFile::exists(scene.pdf + QStringLiteral(".part")));
}

TEST(PrintWindow, PreviewShowsTheSheetsOfTheJob) {
    PrintScene scene;
    scene.designLabel();
    int pages = -1;
    scene.open([&](Print_Wnd& p) {
        type(p.Row_Text, QStringLiteral("2"));
        type(p.Col_Text, QStringLiteral("3"));
        type(p.Total_Text, QStringLiteral("7"));
        scene.runner->script = [&](QDialog& dialog) {
            if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
                widget->updatePreview();
                pages = widget->pageCount();
            }
            return 0;
        };
        p.preview_btn->click();
    });
    EXPECT_EQ(pages, 2);
}

TEST(PrintWindow, RangeChecksAndMessagesComeBeforeAnyJob) {
    PrintScene scene;
    SeriesFolderGuard folder;
    scene.c.Designing_Mode_Select();
    writeSeries(QStringLiteral("Twelve"), 12);
    addSeriesText(*scene.w, QStringLiteral("Twelve"));
    scene.open([&](Print_Wnd& p) {
        p.Sel_print_rd->click();
        type(p.from_Text, QStringLiteral("9"));
        type(p.To_Text, QStringLiteral("5"));
        p.print_btn->click();
        EXPECT_EQ(scene.alerts->messages(), QStringList{QStringLiteral("Please select valid range.")});
        type(p.from_Text, QStringLiteral("5"));
        type(p.To_Text, QStringLiteral("9"));
        const SheetJob job = (p.Execute_Printing(true), p.makeJob(true));
        EXPECT_EQ(p.Total_Label, 5);
        EXPECT_EQ(p.Print_Start, 4);
        EXPECT_EQ(job.Print_Start, 4);
    });
    EXPECT_FALSE(QFile::exists(scene.pdf));
}

TEST(PrintWindow, NoPrinterInstalledSaysSoAndStartsNothing) {
    PrintScene scene;
    setInstalledPrintersForTests(QStringList{});
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        EXPECT_EQ(p.Printer_ComboBox->count(), 0);
        p.print_btn->click();
    });
    EXPECT_EQ(scene.alerts->messages(), QStringList{QStringLiteral("No printer is installed.")});
    EXPECT_FALSE(QFile::exists(scene.pdf));
}

TEST(PrintWindow, ALabelWiderThanThePaperAsksAndYesPrints) {
    PrintScene scene;
    scene.designLabel();
    scene.alerts->answer(0); // Yes
    scene.open([&](Print_Wnd& p) {
        p.width_Stepper->setEnabled(true);
        type(p.width_Text, QString::number(210 + 1));
        ASSERT_TRUE(printAndWait(p));
    });
    ASSERT_FALSE(scene.alerts->messages().isEmpty());
    EXPECT_TRUE(scene.alerts->messages().first().startsWith(QStringLiteral("'Label Size' is bigger")));
    EXPECT_TRUE(QFile::exists(scene.pdf));
}

TEST(PrintWindow, BarcodeSettingModePrintsItsValueListInOrder) {
    PrintScene scene;
    SKTWindowController& c = scene.c;
    c.Barcode_Mode_Select();
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
    c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
    const QStringList values = {"VAL-1", "VAL-2", "VAL-3"};
    c.barcode.List->setRowCount(int(values.size()));
    for (int i = 0; i < values.size(); ++i)
        c.barcode.List->setItem(i, 0, new QTableWidgetItem(values.at(i)));
    c.Select_Valid_Value_For_Barcode_Setting_Mode(1);
    c.goButtonActionPerformed();
    scene.open([&](Print_Wnd& p) {
        EXPECT_TRUE(p.print_with_batch_chk->isChecked());
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("3"));
        type(p.Col_Text, QStringLiteral("3"));
        ASSERT_TRUE(printAndWait(p));
        QCoreApplication::processEvents();
        p.print_with_batch_chk->click();
        EXPECT_EQ(p.Total_Text->text(), QString::number(p.layout.Print_Row * p.layout.Print_Col));
    });
    EXPECT_EQ(pdfreadback::valuesOnPage(scene.pdf, 1, scene.dir.path()), values);
    EXPECT_EQ(c.barcode.List->currentRow(), 0); // the first value again
}

} // namespace
