// The barcode export options window opened by the Export toolbar item of the real window: its
// layout, its naming rows and its record count follow the barcode setting mode's switches.
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "export/Export_Barcode.h"
#include "mainwindow/SettingControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Runs one case for each row of a table of switch settings against a freshly built window. Each
// pass fills both a value list and a series, sets the switches through the window's own controls,
// and triggers the export action, whose modal dialog is handed to a script instead of a user. The
// script copies what it sees into Shown while the dialog exists, and the checks compare that copy
// with the row's Expected once trigger() has returned.
struct Shown {
    bool opened = false;
    bool seriesBox = false, rangeBox = false, seriesRows = false;
    QString to;
};

// What the window should show: its boxes, the series rows and the "to" number.
struct Expected {
    bool seriesBox, rangeBox, seriesRows;
    const char* to;
};

TEST(ExportBarcodeOptionsWindow, LayoutFollowsTheBarcodeSettingSwitches) {
    const struct {
        const char* title;
        bool batch;
        bool fromSeries;
        Expected expected;
    } cases[] = {
        {"single barcode", false, false, {false, false, false, "1"}},
        {"batch of the value list", true, false, {false, true, false, "3"}},
        {"batch valued from a series", true, true, {true, true, true, "5"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        ScopedScriptedAlerts alerts;
        ScopedScriptedModalRunner runner;
        ScopedDataSourceWindows sources;
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        c.applicationDidFinishLaunching(); // the controls' notifications, as at start
        SeriesFolderGuard folder;
        writeSeries(QStringLiteral("Codes"), 5, QStringLiteral("S"));
        c.Barcode_Mode_Select();
        c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
        // Three values here against five in the series, so the "to" number tells which source was
        // counted: 3 for the list, 5 for the series, and 1 when batch is off although the list
        // still holds three.
        setValueListValues(c, {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
        c.barcode.dataText->setText(QStringLiteral("A1"));
        if (k.batch) {
            c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
            c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
        }
        if (k.fromSeries) {
            c.settings().Data_Set_Sheet_RD->click();
            c.settings().val_combo_list->setCurrentText(QStringLiteral("Codes"));
        }
        c.barcodeSetting().goButtonActionPerformed();
        Shown shown;
        runner->script = [&](QDialog& dialog) {
            // A dialog of another type leaves Shown at its defaults, so the check on `opened`
            // fails instead of the casts below reading a wrong object.
            auto* options = dynamic_cast<Export_Barcode*>(&dialog);
            if (!options)
                return 0;
            shown.opened = true;
            // isVisibleTo asks whether the box would show if the dialog did, so the answer does
            // not depend on the dialog being on screen while the script runs.
            shown.seriesBox = options->series_radio_box->isVisibleTo(options);
            shown.rangeBox = options->export_range_box->isVisibleTo(options);
            shown.seriesRows = options->exp_rad_sn->isEnabled() && options->exp_rad_snv->isEnabled();
            shown.to = options->To_Text->text();
            return 0;
        };
        c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
        EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(shown.opened);
        EXPECT_EQ(shown.seriesBox, k.expected.seriesBox);
        EXPECT_EQ(shown.rangeBox, k.expected.rangeBox);
        EXPECT_EQ(shown.seriesRows, k.expected.seriesRows);
        EXPECT_EQ(shown.to, QString::fromLatin1(k.expected.to));
        // The switch is process-wide. EXPECT checks do not leave the body, so this reset is
        // reached after a failed comparison too.
        Use_Data_Sheet_Values = false;
    }
}

} // namespace
