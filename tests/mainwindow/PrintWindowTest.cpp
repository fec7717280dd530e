// The print window as the real main window opens it from its Print toolbar item, driven through
// its controls by the scripted modal runner; jobs printed into a PDF through the job printer and
// read back with pdfinfo and zbarimg.
#include "EdgeBarcodeDesign.h"
#include "LongTextDesign.h"
#include "PrintScene.h"
#include "support/AccessibleTree.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/Units.h"
#include "model/SKTText.h"
#include "mainwindow/SettingControls.h"
#include "model/Globals.h"
#include "output/CustomStocks.h"
#include "output/JobPrinter.h"
#include "output/PrintInfo.h"
#include "output/Print_Wnd.h"
#include "output/Sample_Preview.h"
#include "output/SheetJob.h"
#include "platform/ControlStandIns.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"

#include <QAccessible>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using namespace printscene;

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

// Every control a user can reach has a name a screen reader says, in both layouts.
TEST(PrintWindow, EveryReachableControlHasAnAccessibleName) {
    PrintScene scene;
    scene.designLabel();
    scene.open([](Print_Wnd& p) {
        for (QRadioButton* layoutKind : {p.rd_manual, p.rd_predefined}) {
            layoutKind->click();
            QStringList unnamed;
            for (QWidget* w : p.findChildren<QWidget*>())
                // A spin box's own text field is read as part of the spin box.
                if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&p) &&
                    !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                    QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
                    unnamed << w->objectName() + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) +
                                   QStringLiteral(")");
            EXPECT_TRUE(unnamed.isEmpty()) << qPrintable(unnamed.join(QStringLiteral(", ")));
        }
    });
}

// A total beyond the cap, nothing, 0 or a number with a group separator (a thousand on one desktop,
// one on another) is refused with the range and the field keeps its number.
TEST(PrintWindow, TypedTotalsAreHeldBetweenOneAndTheCap) {
    PrintScene scene;
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        const std::pair<QString, QString> cases[] = {{"1000000", "1"}, {"", "1"},    {"0", "1"},
                                                     {"1,000", "1"},   {"25", "25"}, {"999999", "999999"}};
        for (const auto& [typed, shown] : cases) {
            const qsizetype told = scene.alerts->messages().size();
            type(p.Total_Text, typed);
            EXPECT_EQ(p.Total_Text->text(), shown) << qPrintable(typed);
            EXPECT_EQ(scene.alerts->messages().size(), told + (typed == shown ? 0 : 1)) << qPrintable(typed);
        }
        EXPECT_EQ(scene.alerts->messages().value(0),
                  QStringLiteral("Total must be a whole number between 1 and 999999."));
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
    scene.open([&](Print_Wnd& p) {
        EXPECT_TRUE(p.print_with_batch_chk->isChecked());
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("40"));
        p.Sel_print_rd->click();
        // Beyond the records: refused with their range, each field keeps its number.
        for (QLineEdit* field : {p.Total_Text, p.To_Text, p.from_Text}) {
            const QString before = field->text();
            const qsizetype told = scene.alerts->messages().size();
            type(field, QStringLiteral("55"));
            EXPECT_EQ(field->text(), before) << qPrintable(field->objectName());
            ASSERT_EQ(scene.alerts->messages().size(), told + 1);
            EXPECT_TRUE(scene.alerts->messages().last().endsWith(QStringLiteral(" between 1 and 40.")))
                << qPrintable(scene.alerts->messages().last());
        }
        type(p.from_Text, QStringLiteral("40"));
        EXPECT_EQ(p.from_Stepper->value(), 40);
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

// A vendor's catalogue in a resource folder of the test's own: a sheet in inches and a square sheet
// the size of its one label.
TEST(PrintWindow, AVendorStockFillsTheStockPanel) {
    QTemporaryDir resources;
    QDir(resources.path()).mkpath(QStringLiteral("Formats/pages"));
    QFile catalogue(resources.filePath(QStringLiteral("Formats/pages/Acme.xml")));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<catalogue>
  <product productID="L-30" layoutGroup="letter" units="in">
    <prodname><locName locale="all">Address 30</locName></prodname>
    <masterPanel width="2.5" height="1"/>
    <sheet width="8.5" height="11"><sheetGrid numDown="10" numAcross="3" posX="0.5" posY="0.25"/></sheet>
  </product>
  <product productID="SQ-1" units="mm">
    <prodname><locName locale="all">Square</locName></prodname>
    <masterPanel width="100" height="100"/>
    <sheet width="100" height="100"><sheetGrid numDown="4" numAcross="4"/></sheet>
  </product>
</catalogue>
)");
    catalogue.close();
    PrintScene scene;
    ResourceFolderGuard folder(resources.path());
    scene.designLabel();
    scene.open([](Print_Wnd& p) {
        ASSERT_EQ(p.Label_ComboBox->findText(QStringLiteral("Acme")), 1);
        // Chosen while the manual layout is shown: nothing changes.
        const int products = p.Product_num_ComboBox->count();
        const QString rows = p.Row_Text_pre->text();
        p.Label_ComboBox->setCurrentIndex(1);
        EXPECT_EQ(p.Product_num_ComboBox->count(), products);
        if (products > 1)
            p.Product_num_ComboBox->setCurrentIndex(1);
        EXPECT_EQ(p.Row_Text_pre->text(), rows);
        EXPECT_EQ(p.layout.Manual_or_Pre, 0);
        p.Label_ComboBox->setCurrentIndex(0);

        p.rd_predefined->click();
        p.Label_ComboBox->setCurrentIndex(1);
        ASSERT_EQ(p.Product_num_ComboBox->count(), 2);
        EXPECT_EQ(p.layout.cus_or_pre, QStringLiteral("P"));
        EXPECT_TRUE(p.save_label_btn->isHidden());
        EXPECT_FALSE(p.width_Stepper_pre->isEnabled());
        EXPECT_EQ(p.left_mar_pre->text(), QStringLiteral("12.70"));
        EXPECT_EQ(p.width_Text_pre->text(), QStringLiteral("63.50"));
        EXPECT_EQ(p.Col_Text_pre->text(), QStringLiteral("3"));
        EXPECT_EQ(p.Row_Text_pre->text(), QStringLiteral("10"));
        EXPECT_EQ(p.paper_used_pre->text(), QStringLiteral("Letter"));
        EXPECT_EQ(p.orientation_pre->text(), QStringLiteral("Portrait"));

        p.Product_num_ComboBox->setCurrentIndex(1);
        EXPECT_EQ(p.Col_Text_pre->text(), QStringLiteral("1"));
        EXPECT_EQ(p.Row_Text_pre->text(), QStringLiteral("1"));
        EXPECT_EQ(p.orientation_pre->text(), QStringLiteral("Portrait"));
        EXPECT_EQ(p.paper_used_pre->text(), QStringLiteral("Custom"));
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

// The printing service lists a job under the design's name: its file once saved, else the
// label's name (the PDF the job printer writes carries it as its title).
TEST(PrintWindow, AJobIsNamedAfterTheDesign) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        PrintScene scene;
        scene.designLabel();
        scene.c.Front_card_Prop.setCard_Name(QStringLiteral("Shelf tags"));
        if (saved) {
            QFile design(scene.dir.filePath(QStringLiteral("Aisle 4.zqr")));
            ASSERT_TRUE(design.open(QIODevice::WriteOnly));
            scene.c.Project_File_Name = design.fileName();
        }
        scene.open([&](Print_Wnd& p) { ASSERT_TRUE(printAndWait(p)); });
        const QString info = pdfreadback::run(QStringLiteral("pdfinfo"), {scene.pdf});
        const QString title = saved ? QStringLiteral("Aisle 4.zqr") : QStringLiteral("Shelf tags");
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") + title + QStringLiteral("\n"))))
            << qPrintable(info);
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

// A Code 128 (not bound) a third of which runs past the label's right edge is cut at the edge of
// each label's cell, in the preview as on paper: nothing of it in the gap or the margin. The
// preview's pages are printed from the preview itself into a PDF to be read back.
TEST(PrintWindow, EachLabelIsCutAtItsOwnCellInThePreviewAsOnPaper) {
    for (const bool preview : {true, false}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        PrintScene scene;
        designBarcodePastTheRightEdge(*scene.w);
        const QString pdf = preview ? scene.dir.filePath(QStringLiteral("preview.pdf")) : scene.pdf;
        SheetLayout seen;
        scene.open([&](Print_Wnd& p) {
            type(p.Col_Text, QStringLiteral("2"));
            type(p.horz_mar_Text, QStringLiteral("20")); // mm: wider than the part past the edge
            seen = p.layout;
            if (!preview) {
                ASSERT_TRUE(printAndWait(p));
                return;
            }
            scene.runner->script = [&](QDialog& dialog) {
                auto* shown = dynamic_cast<QPrintPreviewDialog*>(&dialog);
                auto* widget = dialog.findChild<QPrintPreviewWidget*>();
                if (shown && widget) {
                    shown->printer()->setOutputFormat(QPrinter::PdfFormat);
                    shown->printer()->setOutputFileName(pdf);
                    widget->print();
                }
                return 0;
            };
            p.preview_btn->click();
        });
        ASSERT_TRUE(QFile::exists(pdf));
        QList<QRectF> cells;
        for (int col = 0; col < 2; ++col)
            cells << QRectF(seen.Left_Mar + col * (seen.label_width + seen.horz_mar), seen.Top_Mar, seen.label_width,
                            seen.label_hight);
        const pdfreadback::DarkPixels dark = pdfreadback::darkPixelsAround(pdf, scene.dir.path(), cells);
        EXPECT_EQ(dark.outside, 0);
        EXPECT_GE(dark.alongRightEdges, 40); // the bars still reach each cell's edge
    }
}

// The print preview as a screen reader walks it: its zoom list, page field and page view are
// named for what they set or show, and no two controls share a name.
TEST(PrintWindow, ThePreviewNamesEachControlOnce) {
    PrintScene scene;
    scene.designLabel();
    QStringList problems;
    scene.open([&](Print_Wnd& p) {
        scene.runner->script = [&](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            problems = a11y::unnamedOrRepeated(&dialog);
            dialog.hide();
            return 0;
        };
        p.preview_btn->click();
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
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
    setValueListValues(c, values);
    c.valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(1);
    c.barcodeSetting().goButtonActionPerformed();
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
    EXPECT_EQ(c.barcode.List->currentIndex().row(), 0); // the first value again
}

// The barcode setting mode with Code 128 values from the value list, print quantities as given.
void barcodeModeWithQuantities(SKTWindowController& c, const QList<std::pair<QString, QString>>& rows) {
    c.Barcode_Mode_Select();
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
    c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
    QList<BarcodeValueRow> list;
    for (const auto& [value, quantity] : rows)
        list.append({value, QString(), QString(), quantity});
    c.valueListPanel().setListData_barcode(list);
    c.valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(1);
    c.barcodeSetting().goButtonActionPerformed();
}

TEST(PrintWindow, AdvancedQrModeOpensForCopiesOfTheCode) {
    PrintScene scene;
    scene.c.Advance_QR_Mode_Select();
    scene.open([&](Print_Wnd& p) {
        EXPECT_FALSE(p.print_with_batch_chk->isEnabled());
        EXPECT_TRUE(p.skip_inavlid_chk->isHidden());
        EXPECT_TRUE(p.print_qty_chk->isHidden());
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("1"));
        const tw::Picture& code = scene.c.advancedQrPreviewPicture;
        ASSERT_TRUE(code.isValid());
        EXPECT_NEAR(p.layout.label_width, code.size().width, 0.01);
        type(p.Row_Text, QStringLiteral("2"));
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("2"));
    });
}

TEST(PrintWindow, PrintQuantitiesRepeatEachValueInOrder) {
    PrintScene scene;
    barcodeModeWithQuantities(scene.c, {{"PQ-1", "2"}, {"PQ-2", "3"}, {"PQ-3", "1"}});
    QList<QRectF> cells;
    scene.open([&](Print_Wnd& p) {
        EXPECT_TRUE(p.print_with_batch_chk->isChecked());
        EXPECT_TRUE(p.print_qty_chk->isChecked());
        EXPECT_FALSE(p.print_qty_chk->isHidden());
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("6"));
        p.print_qty_chk->click();
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("3"));
        p.print_qty_chk->click();
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("6"));
        type(p.Col_Text, QStringLiteral("3"));
        type(p.Row_Text, QStringLiteral("2"));
        type(p.horz_mar_Text, QStringLiteral("5"));
        type(p.vert_mar_Text, QStringLiteral("5"));
        ASSERT_TRUE(printAndWait(p));
        cells = laidOutCells(p, 2, 3);
        QCoreApplication::processEvents();
        p.print_with_batch_chk->click();
        EXPECT_EQ(p.Total_Text->text(), QString::number(p.layout.Print_Row * p.layout.Print_Col));
        EXPECT_FALSE(p.print_qty_chk->isEnabled());
    });
    ASSERT_EQ(pdfreadback::pageCount(scene.pdf), 1);
    EXPECT_EQ(pdfreadback::valuesInCells(scene.pdf, 1, scene.dir.path(), cells),
              QStringList({"PQ-1", "PQ-1", "PQ-2", "PQ-2", "PQ-2", "PQ-3"}));
    EXPECT_EQ(scene.c.barcode.List->currentIndex().row(), 0);
}

TEST(PrintWindow, ValuesFromASeriesHideThePrintQuantity) {
    PrintScene scene;
    SeriesFolderGuard folder;
    writeSeries(QStringLiteral("Codes"), 5, QStringLiteral("S"));
    SKTWindowController& c = scene.c;
    barcodeModeWithQuantities(c, {});
    c.settings().Data_Set_Sheet_RD->click();
    c.settings().val_combo_list->setCurrentText(QStringLiteral("Codes"));
    scene.open([&](Print_Wnd& p) {
        EXPECT_TRUE(p.print_with_batch_chk->isChecked());
        EXPECT_TRUE(p.print_qty_chk->isHidden());
        EXPECT_FALSE(p.print_qty_chk->isChecked());
        EXPECT_EQ(p.Total_Text->text(), QStringLiteral("5"));
    });
}

// The per-user folder of custom stocks pointed at a folder of the test's own.
class CustomStockFolder {
  public:
    CustomStockFolder() : saved_(custom_label_path) { custom_label_path = dir_.path(); }
    ~CustomStockFolder() { custom_label_path = saved_; }
    QString path() const { return dir_.path(); }
    void write(const QString& file, const QByteArray& content) const {
        QFile f(dir_.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A stock file of the given strings.
    void stock(const QString& file, const QStringList& fields) const {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
        for (const QString& field : fields)
            xml += "\t<string>" + field.toUtf8() + "</string>\n";
        write(file, xml + "</array>\n</plist>\n");
    }

  private:
    QTemporaryDir dir_;
    QString saved_;
};

const QStringList kLetterStock = {"2",      "4",         "5.00",          "6.00",   "3.00",   "1.50",
                                  "101.60", "50.80",     "Letter",        "Portrait", "215.90 x 279.40",
                                  "215.90", "279.40",    "Shipping",      "Two by four on Letter"};

TEST(PrintWindow, TheStockPanelListsAndReadsTheUsersOwnStocks) {
    PrintScene scene; // built first: building the window sets the per-user folders
    CustomStockFolder stocks;
    stocks.stock(QStringLiteral("B.zlk"), kLetterStock);
    QStringList other = kLetterStock;
    other[0] = QStringLiteral("1");
    other[8] = QStringLiteral("A4");
    stocks.stock(QStringLiteral("A.ZLK"), other);
    stocks.stock(QStringLiteral("Short.zlk"), kLetterStock.mid(0, 14));
    stocks.write(QStringLiteral("y.txt"), "not a stock");
    stocks.write(QStringLiteral("Broken.zlk"), "not a list");
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        p.rd_predefined->click();
        QStringList items;
        for (int i = 0; i < p.Product_num_ComboBox->count(); ++i)
            items << p.Product_num_ComboBox->itemText(i);
        EXPECT_EQ(items, QStringList({"A", "B", "Broken", "Short"}));
        EXPECT_EQ(p.layout.cus_or_pre, QStringLiteral("C"));
        EXPECT_FALSE(p.save_label_btn->isHidden());
        EXPECT_TRUE(p.delete_label_btn->isEnabled());
        EXPECT_TRUE(p.width_Stepper_pre->isEnabled());
        EXPECT_EQ(p.Col_Text_pre->text(), QStringLiteral("1"));
        EXPECT_EQ(p.paper_used_pre->text(), QStringLiteral("A4"));

        p.Product_num_ComboBox->setCurrentText(QStringLiteral("B"));
        const std::pair<QLineEdit*, QString> shown[] = {
            {p.Col_Text_pre, "2"},          {p.Row_Text_pre, "4"},          {p.left_mar_pre, "5.00"},
            {p.top_mar_pre, "6.00"},        {p.horz_mar_Text_pre, "3.00"}, {p.vert_mar_Text_pre, "1.50"},
            {p.width_Text_pre, "101.60"},  {p.height_Text_pre, "50.80"}};
        for (const auto& [field, text] : shown)
            EXPECT_EQ(field->text(), text) << qPrintable(field->objectName());
        EXPECT_EQ(p.Row_Stepper_pre->value(), 4);
        EXPECT_NEAR(p.width_Stepper_pre->value(), 101.6, 0.001);
        EXPECT_EQ(p.paper_used_pre->text(), QStringLiteral("Letter"));
        EXPECT_EQ(p.page_size_pre->text(), QStringLiteral("215.90 x 279.40"));
        EXPECT_EQ(p.description_pre->text(), QStringLiteral("Two by four on Letter"));
        EXPECT_FLOAT_EQ(p.layout.predef_page_wdt, std::ceil(MM_to_Points_Convert(215.9f)));

        // A file that is not fifteen strings changes no field.
        for (const QString& unreadable : {QStringLiteral("Short"), QStringLiteral("Broken")}) {
            p.Product_num_ComboBox->setCurrentText(unreadable);
            EXPECT_EQ(p.Col_Text_pre->text(), QStringLiteral("2")) << qPrintable(unreadable);
            EXPECT_EQ(p.paper_used_pre->text(), QStringLiteral("Letter")) << qPrintable(unreadable);
        }
    });
}

// A stock no printer takes, or with more labels than a sheet holds, changes no field and names
// the limits; a 10 m stock is shown scaled into a preview of bounded size, and counts typed
// beyond the most labels a sheet holds come down to it.
TEST(PrintWindow, StocksAndCountsAreHeldToTheSheetsBounds) {
    PrintScene scene; // built first: building the window sets the per-user folders
    CustomStockFolder stocks;
    stocks.stock(QStringLiteral("A.zlk"), kLetterStock);
    const struct {
        const char* name;
        int field;
        const char* value;
    } refused[] = {{"Wide", 11, "1e9"}, {"Wider", 11, "1e30"}, {"Tall", 12, "10000.01"}, {"Label", 6, "1e30"},
                   {"Crowded", 0, "1000"}};
    for (const auto& r : refused) {
        QStringList fields = kLetterStock;
        fields[r.field] = QLatin1String(r.value);
        if (QLatin1String(r.name) == QLatin1String("Crowded"))
            fields[1] = QStringLiteral("1000");
        stocks.stock(QLatin1String(r.name) + QStringLiteral(".zlk"), fields);
    }
    const QStringList tenMetres = {"100", "100", "0", "0", "0", "0", "50", "40", "Custom", "Portrait",
                                   "10000.00 x 10000.00", "10000.00", "10000.00", "Big", "Ten metres"};
    stocks.stock(QStringLiteral("Ten.zlk"), tenMetres);
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        p.rd_predefined->click();
        ASSERT_EQ(p.Product_num_ComboBox->currentText(), QStringLiteral("A"));
        for (const auto& r : refused) {
            p.Product_num_ComboBox->setCurrentText(QLatin1String(r.name));
            EXPECT_EQ(p.Col_Text_pre->text(), QStringLiteral("2")) << r.name;
            EXPECT_EQ(p.paper_used_pre->text(), QStringLiteral("Letter")) << r.name;
        }
        const QStringList messages = scene.alerts->messages();
        ASSERT_EQ(messages.size(), int(std::size(refused))) << qPrintable(messages.join('|'));
        for (const QString& message : messages)
            EXPECT_TRUE(message.contains(QStringLiteral("at most 10 m"))) << qPrintable(message);

        p.Product_num_ComboBox->setCurrentText(QStringLiteral("Ten"));
        EXPECT_EQ(p.Col_Text_pre->text(), QStringLiteral("100"));
        EXPECT_LE(std::max(p.PrintView->width(), p.PrintView->height()), Sample_Preview::kLongestPreviewSide);
        EXPECT_FALSE(p.PrintView->imageRepresentation().isNull());
        type(p.Row_Text_pre, QStringLiteral("200"));
        EXPECT_EQ(p.layout.Print_Col, 100);
        EXPECT_EQ(p.layout.Print_Row, 100);
        EXPECT_EQ(p.Row_Text_pre->text(), QStringLiteral("100"));
        ASSERT_EQ(scene.alerts->messages().size(), int(std::size(refused)) + 1);
        EXPECT_TRUE(scene.alerts->messages().last().contains(QStringLiteral("10000 labels")));
    });
}

// Every number field of the sheet, the user's own stock and the copies, typed into key by key:
// a text that is no number its field takes is refused with the range, and the field shows the
// number in use again; the sheet and the stock keep theirs.
TEST(PrintWindow, NumberFieldsRefuseWhatTheyCannotHoldAndShowTheNumberInUse) {
    PrintScene scene; // built first: building the window sets the per-user folders
    CustomStockFolder stocks;
    stocks.stock(QStringLiteral("A.zlk"), kLetterStock);
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        const auto refuses = [&](const QList<QLineEdit*>& fields) {
            for (QLineEdit* field : fields) {
                for (const QString& bad : numberFieldBadTexts()) {
                    SCOPED_TRACE(
                        qPrintable(field->objectName() + QStringLiteral(" <- '") + bad + QLatin1Char('\'')));
                    const QString before = field->text();
                    const int rows = p.layout.Print_Row, columns = p.layout.Print_Col;
                    const qsizetype told = scene.alerts->messages().size();
                    typeKeysAndTab(field, bad);
                    EXPECT_EQ(field->text(), before);
                    EXPECT_EQ(p.layout.Print_Row, rows);
                    EXPECT_EQ(p.layout.Print_Col, columns);
                    ASSERT_EQ(scene.alerts->messages().size(), told + 1);
                    EXPECT_TRUE(scene.alerts->messages().value(told).contains(QStringLiteral(" must be ")))
                        << qPrintable(scene.alerts->messages().value(told));
                }
            }
        };
        refuses({p.width_Text, p.height_Text, p.Row_Text, p.Col_Text, p.horz_mar_Text, p.vert_mar_Text,
                 p.Copies_Text});
        EXPECT_EQ(scene.alerts->messages().value(0),
                  QStringLiteral("Label width must be between 0 and 9999 mm."));
        // A number in range is still taken.
        typeKeysAndTab(p.Copies_Text, QStringLiteral("3"));
        EXPECT_EQ(p.Copies_Stepper->value(), 3);

        p.rd_predefined->click();
        ASSERT_EQ(p.layout.cus_or_pre, QStringLiteral("C"));
        refuses({p.width_Text_pre, p.height_Text_pre, p.Row_Text_pre, p.Col_Text_pre, p.horz_mar_Text_pre,
                 p.vert_mar_Text_pre, p.left_mar_pre, p.top_mar_pre});
        EXPECT_NEAR(p.width_Stepper_pre->value(), 101.6, 0.001);
        EXPECT_EQ(p.left_mar_pre->text(), QStringLiteral("5.00"));
        typeKeysAndTab(p.left_mar_pre, QStringLiteral("7.5"));
        EXPECT_EQ(p.left_mar_pre->text(), QStringLiteral("7.5"));
    });
}

TEST(PrintWindow, TheLastOwnStockCannotBeDeleted) {
    PrintScene scene; // built first: building the window sets the per-user folders
    CustomStockFolder stocks;
    stocks.stock(QStringLiteral("Only.zlk"), kLetterStock);
    scene.designLabel();
    scene.open([&](Print_Wnd& p) {
        p.rd_predefined->click();
        EXPECT_EQ(p.Product_number_count(), 1);
        EXPECT_FALSE(p.delete_label_btn->isEnabled());
        stocks.stock(QStringLiteral("Second.zlk"), kLetterStock);
        p.Refresh_And_Reload_Product_Number_Combo(QStringLiteral("Second"));
        EXPECT_EQ(p.Product_num_ComboBox->currentText(), QStringLiteral("Second"));
        EXPECT_TRUE(p.delete_label_btn->isEnabled());
    });
}

// A Letter stock while the printer holds A4: the paper question comes first, and No leaves the
// window as it was.
TEST(PrintWindow, AStockOnOtherPaperAsksFirstAndNoChangesNothing) {
    PrintScene scene; // built first: building the window sets the per-user folders
    CustomStockFolder stocks;
    stocks.stock(QStringLiteral("Letter.zlk"), kLetterStock);
    scene.designLabel();
    scene.alerts->answer(1); // No
    scene.open([&](Print_Wnd& p) {
        p.rd_predefined->click();
        ASSERT_NE(p.Paper_id->text(), QStringLiteral("Letter"));
        const SheetLayout before = p.layout;
        const QString rows = p.Row_Text_pre->text();
        const QString total = p.Total_Text->text();
        p.print_btn->click();
        EXPECT_EQ(p.layout.Print_Row, before.Print_Row);
        EXPECT_EQ(p.layout.Print_Col, before.Print_Col);
        EXPECT_EQ(p.layout.Left_Mar, before.Left_Mar);
        EXPECT_EQ(p.Row_Text_pre->text(), rows);
        EXPECT_EQ(p.Total_Text->text(), total);
        EXPECT_FALSE(p.isPrinting());
    });
    ASSERT_EQ(scene.alerts->messages().size(), 1);
    EXPECT_TRUE(scene.alerts->messages().first().startsWith(QStringLiteral("The Printer Paper is different")));
    EXPECT_FALSE(QFile::exists(scene.pdf));
}

// Records of a barcode laid out near the label's left edge, one label a sheet: a longer value
// than the first keeps to the label and reads back; one wider than the label is named before the
// job starts and, the user going on, is left out of the sheets.
TEST(PrintWindow, RecordBarcodesStayWholeOnTheLabelOrAreLeftOutAsAsked) {
    PrintScene scene;
    SeriesFolderGuard folder;
    designEdgeBarcode(*scene.w, {QStringLiteral("AB"), kWiderThanTheLabel, QStringLiteral("ABCDEFGHIJKL")});
    scene.alerts->answer(0);
    scene.open([](Print_Wnd& p) { ASSERT_TRUE(printAndWait(p)); });
    const QStringList asked = scene.alerts->messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains(QStringLiteral("Record 2 \u201CABCDEFGHIJ"))) << asked.front().toStdString();
    EXPECT_TRUE(asked.front().endsWith(QStringLiteral("Do you want to go on without this record?")));
    ASSERT_EQ(pdfreadback::pageCount(scene.pdf), 2);
    EXPECT_EQ(pdfreadback::valuesOnPage(scene.pdf, 1, scene.dir.path()), QStringList{"AB"});
    EXPECT_EQ(pdfreadback::valuesOnPage(scene.pdf, 2, scene.dir.path()), QStringList{"ABCDEFGHIJKL"});
}

// A text whose box was laid out for the first record: the third, longer than the box, is named
// before the job starts and, the user going on, left out of the sheets.
TEST(PrintWindow, ARecordWhoseTextIsLongerThanItsBoxIsLeftOutAsAsked) {
    PrintScene scene;
    SeriesFolderGuard folder;
    designLongText(*scene.w);
    scene.alerts->answer(0);
    scene.open([](Print_Wnd& p) { ASSERT_TRUE(printAndWait(p)); });
    const QStringList asked = scene.alerts->messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains(kLongTextNamed)) << asked.front().toStdString();
    EXPECT_TRUE(asked.front().endsWith(QStringLiteral("Do you want to go on without this record?")));
    EXPECT_EQ(pdfreadback::pageCount(scene.pdf), 2);
}

// A QR Code held at Version 2: the record too long for it is named before the job starts and,
// the user going on, left out of the sheets.
TEST(PrintWindow, ARecordTheBarcodeCannotEncodeIsLeftOutAsAsked) {
    PrintScene scene;
    SeriesFolderGuard folder;
    designVersion2QrCode(*scene.w);
    scene.alerts->answer(0);
    scene.open([](Print_Wnd& p) { ASSERT_TRUE(printAndWait(p)); });
    const QStringList asked = scene.alerts->messages();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains(kTooLongForVersion2Named + QLatin1Char('\n'))) << asked.front().toStdString();
    EXPECT_TRUE(asked.front().endsWith(QStringLiteral("Do you want to go on without this record?")));
    ASSERT_EQ(pdfreadback::pageCount(scene.pdf), 1);
    EXPECT_EQ(pdfreadback::valuesOnPage(scene.pdf, 1, scene.dir.path()), QStringList{"SHORT"});
}

// Printing without "One label per record" prints the chosen record's label: one whose barcode is
// wider than the label is named and nothing is printed.
TEST(PrintWindow, OneLabelOfAChosenRecordWiderThanTheLabelIsNotPrinted) {
    PrintScene scene;
    SeriesFolderGuard folder;
    designEdgeBarcode(*scene.w, {QStringLiteral("AB"), kWiderThanTheLabel, QStringLiteral("ABCDEFGHIJKL")});
    chooseRecord(*scene.w, 1);
    scene.open([](Print_Wnd& p) {
        ASSERT_TRUE(p.print_with_batch_chk->isChecked());
        p.print_with_batch_chk->click();
        ASSERT_TRUE(printAndWait(p));
    });
    const QStringList told = scene.alerts->messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("Record 2 \u201CABCDEFGHIJ"))) << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("wider than the label")));
    EXPECT_FALSE(QFile::exists(scene.pdf));
}

// A text whose series is gone beside one whose series stays: printing every record, or the one
// label, names the series and prints nothing, rather than the gone series' last value on every
// label.
TEST(PrintWindow, ASeriesThatIsGoneIsNamedAndNothingIsPrinted) {
    for (const bool perRecord : {true, false}) {
        SCOPED_TRACE(perRecord);
        PrintScene scene;
        SeriesFolderGuard folder;
        scene.c.Designing_Mode_Select();
        writeSeries(QStringLiteral("MTXT"), 4, QStringLiteral("TX-"));
        writeSeries(QStringLiteral("KEEP"), 4, QStringLiteral("KP-"));
        addSeriesText(*scene.w, QStringLiteral("MTXT"));
        addSeriesText(*scene.w, QStringLiteral("KEEP"), {10, 40, 120, 24});
        scene.c.Check_Series_Or_Excel_Use_or_not();
        chooseRecord(*scene.w, 1);
        QFile::remove(Series_File_Path(Data_Folder_Path, QStringLiteral("MTXT")));
        scene.open([perRecord](Print_Wnd& p) {
            if (p.print_with_batch_chk->isChecked() != perRecord)
                p.print_with_batch_chk->click();
            ASSERT_TRUE(printAndWait(p));
        });
        const QStringList told = scene.alerts->messages();
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("The series \u201CMTXT\u201D does not exist.")))
            << told.front().toStdString();
        EXPECT_FALSE(QFile::exists(scene.pdf));
    }
}

} // namespace
