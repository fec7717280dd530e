#pragma once
// The real main window with its print window reached from the Print toolbar item, driven by the
// scripted modal runner; jobs print into a PDF file unless a test points them at a queue.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "model/SKTText.h"
#include "output/JobPrinter.h"
#include "output/PrintInfo.h"
#include "output/Print_Wnd.h"
#include "progress/ProgressRunner.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

namespace printscene {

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

    // Answers the dialogs the print window runs (their runs answer 0 without it).
    std::function<int(QDialog&)> others;

    // Runs the Print toolbar item with `script` driving the window; the window the script saw.
    Print_Wnd* open(const std::function<void(Print_Wnd&)>& script) {
        Print_Wnd* seen = nullptr;
        runner->script = [&](QDialog& dialog) {
            if (auto* window = dynamic_cast<Print_Wnd*>(&dialog)) {
                seen = window;
                script(*window);
            } else if (others) {
                return others(dialog);
            }
            return 0;
        };
        w->find<QAction>("Print_Toolbar_Item")->trigger();
        return seen;
    }
};

// Types into a field as a user would: the edit, then the end of editing.
inline void type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->textEdited(text);
    emit field->editingFinished();
}

inline bool printAndWait(Print_Wnd& p) {
    p.print_btn->click();
    return Wait_For_Progress_Jobs(60000);
}

// The cells of the first `rows` x `cols` labels as the window laid them out (points from the
// page's top left), each with its gaps.
inline QList<QRectF> laidOutCells(const Print_Wnd& p, int rows, int cols) {
    const SheetLayout& l = p.layout;
    QList<QRectF> cells;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            cells << QRectF(l.Left_Mar + col * (l.label_width + l.horz_mar), l.Top_Mar + row * (l.label_hight + l.vert_mar),
                            l.label_width + l.horz_mar, l.label_hight + l.vert_mar);
    return cells;
}

} // namespace printscene
