/*
 * Pictures the print window in several states, and the windows opened from it. Each scenario
 * prepares the main window and gives openAndGrab a script that plays the user in the print window.
 * A window opened by that script runs through the same runner while the print window is still
 * being handled, so it is saved first and the print window is not. The printer list is replaced
 * for each run, and the profile folder in the two profile scenarios; both are reset afterwards.
 */
#include "PrintScenarios.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/BarcodeValueRow.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTDocument.h"
#include "model/SKTText.h"
#include "output/Add_Print_Profile.h"
#include "output/Custom_Product_Label.h"
#include "output/JobPrinter.h"
#include "output/PrintInfo.h"
#include "output/Print_Wnd.h"
#include "platform/ModalRunner.h"
#include "output/PrintProfiles.h"

#include <QTemporaryDir>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cstdio>
#include <functional>

namespace {

// Answers the print window with `script`, then writes the window (or the preview it opened) to
// `out`.
class ScriptedGrab : public tw::ModalRunner {
  public:
    std::function<void(Print_Wnd&)> script;
    QString out;
    // Shared by nested runs: once an inner dialog has been saved, the outer one finds this set and
    // leaves the file alone.
    bool written = false;
    // May be entered again from within the script. For the preview, the print window runs first,
    // its script clicks the preview button, the preview dialog runs and is saved, and control then
    // returns here for the print window, which is only refreshed and hidden.
    int run(QDialog& dialog) override {
        // The two small dialogs are shown at their own size, the windows at a working size.
        const bool small = qobject_cast<Add_Print_Profile*>(&dialog) || qobject_cast<Custom_Product_Label*>(&dialog);
        dialog.resize(small ? dialog.sizeHint() : dialog.sizeHint().expandedTo(QSize(900, 640)));
        dialog.show();
        QCoreApplication::processEvents();
        // Other dialogs skip the script, so a window opened by it does not play it a second time.
        if (auto* window = dynamic_cast<Print_Wnd*>(&dialog)) {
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
        // 0 is QDialog::Rejected, so the code that opened the dialog sees it as dismissed.
        return 0;
    }
};

// Enters a value as the keyboard would: setText by itself emits neither textEdited nor
// editingFinished, and the window's handlers may hang on either.
void type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->textEdited(text);
    emit field->editingFinished();
}

// Leaves the design mode with a 180 x 120 label holding one text and one ready-made barcode
// picture. Document and canvas are given the same size, and both graphics lie within it.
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

int openAndGrab(SKTWindowController& c, const QString& out, std::function<void(Print_Wnd&)> script) {
    setPrintInfo(sharedPrintInfo());
    // Two fixed names keep the printer list in the picture independent of the machine. They must
    // be in place before the window opens.
    setInstalledPrintersForTests(QStringList{QStringLiteral("Office Laser"), QStringLiteral("Label Printer")});
    auto runner = std::make_shared<ScriptedGrab>();
    runner->script = std::move(script);
    runner->out = out;
    auto previous = tw::setModalRunner(runner);
    c.window()->findChild<QAction*>(QStringLiteral("Print_Toolbar_Item"))->trigger();
    // trigger() returns only after the window has been run, so runner and printer list can be
    // reset here.
    tw::setModalRunner(previous);
    setInstalledPrintersForTests(std::nullopt);
    if (!runner->written) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int printWindowDesignScenario(SKTWindowController& c, const QString& out) {
    smallDesign(c);
    return openAndGrab(c, out, [](Print_Wnd& p) {
        type(p.Row_Text, QStringLiteral("3"));
        type(p.Col_Text, QStringLiteral("2"));
        type(p.horz_mar_Text, QStringLiteral("4"));
        type(p.vert_mar_Text, QStringLiteral("4"));
        // The index counts from 0, so 4 is alignment 5, the centred one.
        p.alignButtons[4]->click();
    });
}

int printWindowBarcodeBatchScenario(SKTWindowController& c, const QString& out) {
    c.Barcode_Mode_Select();
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
    c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
    const QStringList values = {"A-1001", "A-1002", "A-1003", "A-1004", "A-1005"};
    QList<BarcodeValueRow> rows;
    for (const QString& value : values)
        rows.append({value, QString(), QString(), QStringLiteral("1")});
    c.valueListPanel().setListData_barcode(rows);
    // Works on the list set just above, so it must follow it. The barcode is then generated from
    // the chosen value before the print window opens.
    c.valueListPanel().Select_Valid_Value_For_Barcode_Setting_Mode(0);
    c.barcodeSetting().goButtonActionPerformed();
    return openAndGrab(c, out, [](Print_Wnd& p) {
        // Five by two gives ten cells, enough for the five values with one label each.
        type(p.Row_Text, QStringLiteral("5"));
        type(p.Col_Text, QStringLiteral("2"));
    });
}

int printWindowStockScenario(SKTWindowController& c, const QString& out) {
    smallDesign(c);
    return openAndGrab(c, out, [](Print_Wnd& p) {
        p.rd_predefined->click();
        // The first vendor with a catalogue, its first product.
        if (p.Label_ComboBox->count() > 1)
            p.Label_ComboBox->setCurrentIndex(1);
    });
}

int printPreviewScenario(SKTWindowController& c, const QString& out) {
    smallDesign(c);
    return openAndGrab(c, out, [](Print_Wnd& p) {
        type(p.Row_Text, QStringLiteral("2"));
        type(p.Col_Text, QStringLiteral("3"));
        // Seven labels on 2 x 3 = 6 cells leave one over for a second page.
        type(p.Total_Text, QStringLiteral("7"));
        p.preview_btn->click(); // the preview is the next window run, and the one written
    });
}

namespace {

// Profiles in a folder of the scenario's own while it runs.
class ScenarioProfiles {
  public:
    // The old path is saved in the initialiser, before the body changes it. Then two profiles are
    // written, the default and one that differs from it in five fields.
    ScenarioProfiles() : saved_(print_profile_path) {
        print_profile_path = dir_.path();
        // The fields go by position, so the empty string must keep its place; dropping it would
        // shift all that follow.
        const QStringList fields = {"1",      "1",      "0",        "0", "10", "10", "10", "10", "1", "N", "",
                                    "A4",     "210.00 x 297.00",   "210.00", "297.00", "Portrait", "Y",
                                    "N",      "N",      "N",        "N", "N"};
        Write_Print_Profile(kDefaultProfile, fields);
        // A copy, so the changes below leave the default's fields as they are.
        QStringList shelf = fields;
        shelf[0] = QStringLiteral("2");
        shelf[1] = QStringLiteral("4");
        shelf[2] = QStringLiteral("3");
        shelf[3] = QStringLiteral("3");
        shelf[8] = QStringLiteral("5");
        Write_Print_Profile(QStringLiteral("Shelf labels"), shelf);
    }
    // Puts the path back before the members are destroyed, so it no longer names the folder when
    // that is deleted.
    ~ScenarioProfiles() { print_profile_path = saved_; }

  private:
    QTemporaryDir dir_;
    QString saved_;
};

} // namespace

int printWindowProfilesScenario(SKTWindowController& c, const QString& out) {
    smallDesign(c);
    // Must be created before the window opens and live until it has closed; the return expression
    // is finished before this object is destroyed.
    ScenarioProfiles profiles;
    // Index 1 is the second entry, after the default.
    return openAndGrab(c, out, [](Print_Wnd& p) { p.Make_select_on_index(1); });
}

int printProfileDialogScenario(SKTWindowController& c, const QString& out) {
    smallDesign(c);
    ScenarioProfiles profiles;
    // The dialog is the next window run, and the one written.
    return openAndGrab(c, out, [](Print_Wnd& p) { p.Add_profile_btn->click(); });
}

int customStockDialogScenario(SKTWindowController& c, const QString& out) {
    smallDesign(c);
    return openAndGrab(c, out, [](Print_Wnd& p) {
        // The predefined stock is chosen first. The save button then opens the product dialog,
        // which is run inside this script and is therefore the one written.
        p.rd_predefined->click();
        p.save_label_btn->click();
    });
}
