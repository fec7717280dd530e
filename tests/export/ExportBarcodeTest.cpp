// The barcode export options dialog, scripted, and the barcode batch on a scratch folder.
#include "ExportTestSupport.h"
#include "barcodegen/EngineTestSupport.h"
#include "export/ExportBarcodeBatch.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/Export_Barcode.h"
#include "model/Globals.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"
#include "platform/FileChooser.h"
#include "support/Decode.h"
#include "support/ExportedPixels.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace exporttest;

namespace {

// The process-wide switches the dialog reads and the batch writes, as a test found them.
struct GlobalsGuard {
    // Clears the export counter and the stop flag, so a test doesn't start with values an earlier
    // export left. The two mode switches aren't touched here; a test sets those itself after this
    // guard is built and before it opens the dialog.
    GlobalsGuard() {
        export_card_counter = 0;
        Stop_Processing_Now = 0;
    }
    // Writes fixed resting values rather than remembered ones. Being a destructor, it also runs
    // when a failed ASSERT returns from the test early, so a batch switched on in one test doesn't
    // reach the next. The skip switch isn't among them: a test that turns it on has to turn it
    // off.
    ~GlobalsGuard() {
        Use_Data_Sheet_Values = false;
        Barcode_Setting_Or_Designing_Mode = 0;
        export_card_counter = 0;
        Stop_Processing_Now = 0;
    }
};

// Stands in for the folder chooser: returns a prepared answer at once and records what it was
// asked. An empty answer plays a cancelled chooser.
class FixedChooser : public tw::FileChooser {
  public:
    // Read afresh on each call, so a script can change it between two clicks.
    QString answer;
    std::vector<tw::FileChooserRequest> asked;
    QString choose(const tw::FileChooserRequest& request) override {
        asked.push_back(request);
        return answer;
    }
};

// Proposes every record as a zero-based start with an exclusive end: 12 records give start 0 and
// end 12. The same count bounds what may be typed. Series naming keeps its default, so a test that
// needs the series rows turns it on.
ExportOptions proposalOf(int records) {
    ExportOptions options;
    options.range = ExportRange{0, records, records};
    options.rangeMaximum = records;
    return options;
}

// Opens the dialog on `options`; `script` fills it and ends the run.
int openDialog(ScriptedModalRunner& runner, ExportOptions& options, std::function<int(Export_Barcode&)> script) {
    // Each call replaces the runner's previous script, so one runner can serve several openings in
    // a test. A dialog of another type answers 0, the same code as a cancelled run.
    runner.script = [script](QDialog& dialog) {
        auto* window = dynamic_cast<Export_Barcode*>(&dialog);
        return window ? script(*window) : 0;
    };
    // The options go in by reference: the proposal is read from them and the choices come back in
    // them, while the return value is the script's answer.
    return exportJobs().Open_Export_Dialog(options);
}

// Clicks Export and answers 1 when the dialog accepted the choices. If a check refuses them the
// dialog isn't ended and the result is still 0, so a caller expecting 1 fails.
int pressOk(Export_Barcode& d) {
    d.export_btn_on_export_image->click();
    return d.result();
}

TEST(ExportBarcodeDialog, OkFillsTheOptions) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    QTemporaryDir out;
    Use_Data_Sheet_Values = true;

    // A range, a custom name and a suffix only.
    ExportOptions options = proposalOf(12);
    options.seriesNaming = true;
    // Starts false and is set inside the script, so the check after the run also fails if the
    // script was never reached.
    bool sawSeriesRows = false;
    ASSERT_EQ(openDialog(*runner, options,
                         [&](Export_Barcode& d) {
                             sawSeriesRows = d.exp_rad_sn->isEnabled() && d.exp_rad_snv->isEnabled();
                             // Scripts use EXPECT rather than ASSERT because an ASSERT returns
                             // without a value, which a lambda returning int can't do.
                             EXPECT_TRUE(d.export_range_box->isEnabled());
                             EXPECT_TRUE(d.exp_rad_def->isChecked());
                             EXPECT_FALSE(d.ex_bar_cus_name->isEnabled());
                             d.ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
                             // setChecked emits toggled but not clicked, so the name field has to
                             // be enabled by the change of state, not by a user's click.
                             d.exp_rad_cus->setChecked(true);
                             EXPECT_TRUE(d.ex_bar_cus_name->isEnabled());
                             // Comes back as "Shelf 1_5": the outer spaces are trimmed, the inner
                             // one is kept and the dot becomes an underscore.
                             d.ex_bar_cus_name->setText(QStringLiteral("  Shelf 1.5 "));
                             // The prefix is left empty on purpose: with the box ticked, one of
                             // the two is enough, and the suffix comes back trimmed to "end".
                             d.prefix_suffix_chk_box->setChecked(true);
                             d.ex_bar_suffix->setText(QStringLiteral(" end "));
                             d.Sel_print_rd->setChecked(true);
                             // setText emits no editingFinished, so OK must work with numbers for
                             // which no edit was ended.
                             d.from_Text->setText(QStringLiteral("3"));
                             d.To_Text->setText(QStringLiteral("5"));
                             // The trailing spaces must be gone from the path handed back.
                             d.Export_barcode_Dest_Path->setText(out.path() + QStringLiteral("  "));
                             return pressOk(d);
                         }),
              1);
    EXPECT_TRUE(sawSeriesRows);
    EXPECT_TRUE(alerts->messages().isEmpty());
    EXPECT_EQ(options.file_path_ext, QStringLiteral("png"));
    EXPECT_EQ(options.file_export_Path, out.path());
    EXPECT_EQ(options.naming.file_name_exported, QStringLiteral("Shelf 1_5"));
    EXPECT_EQ(options.naming.file_prefix_exported, QString());
    EXPECT_EQ(options.naming.file_sufix_exported, QStringLiteral("end"));
    // Records 3 to 5 become start 2 and end 5: the start is zero-based and the end exclusive,
    // which covers three records. Total_Label follows the end, 5, not the count.
    EXPECT_EQ(options.range.Print_Start, 2);
    EXPECT_EQ(options.range.Print_End, 5);
    EXPECT_EQ(options.range.Total_Label, 5);

    // The defaults: the first type, the default name, every record.
    options = proposalOf(12);
    ASSERT_EQ(openDialog(*runner, options,
                         [&](Export_Barcode& d) {
                             EXPECT_FALSE(d.exp_rad_sn->isEnabled());
                             d.Export_barcode_Dest_Path->setText(out.path());
                             return pressOk(d);
                         }),
              1);
    EXPECT_EQ(options.file_path_ext, QStringLiteral("jpg"));
    // The default row comes back as a tag in angle brackets, not as its caption or an empty
    // string; empty is what a cancelled run gives.
    EXPECT_EQ(options.naming.file_name_exported, QStringLiteral("<DEF>"));
    EXPECT_EQ(options.range.Print_Start, 0);
    EXPECT_EQ(options.range.Total_Label, 12);
}

TEST(ExportBarcodeDialog, FromToStayWithinTheRecordsAndSingleExportsTakeThemAll) {
    GlobalsGuard globals;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    QTemporaryDir out;
    Use_Data_Sheet_Values = true;
    ExportOptions options = proposalOf(4);
    openDialog(*runner, options, [&](Export_Barcode& d) {
        // A record before the first or after the last is refused with the range; the fields keep
        // their numbers.
        for (QLineEdit* field : {d.from_Text, d.To_Text}) {
            // One number below the range of 1 to 4 and one above it, so both bounds are tried.
            field->setText(field == d.from_Text ? QStringLiteral("0") : QStringLiteral("9"));
            // Called directly because setText doesn't end an edit; this is the step that checks
            // the number and puts the old one back.
            d.controlTextDidEndEditing(field);
        }
        EXPECT_EQ(d.from_Text->text(), QStringLiteral("1"));
        EXPECT_EQ(d.To_Text->text(), QStringLiteral("4"));
        EXPECT_EQ(alerts->messages().size(), 2);
        // The second message belongs to the To field. value() gives an empty string if the alert
        // is missing, so the check fails instead of reading past the list.
        EXPECT_TRUE(
            alerts->messages().value(1).endsWith(QStringLiteral(" must be a whole number between 1 and 4.")))
            << alerts->messages().value(1).toStdString();
        return 0;
    });

    // Without a batch the range box is out of the way and OK takes the one record, even with
    // from-to chosen before.
    Use_Data_Sheet_Values = false;
    options = proposalOf(1);
    // Far above the one record, so 7 and 9 lie within the bound and what sets them aside is the
    // missing batch.
    options.rangeMaximum = 999999;
    ASSERT_EQ(openDialog(*runner, options,
                         [&](Export_Barcode& d) {
                             EXPECT_FALSE(d.export_range_box->isEnabled());
                             // A disabled box blocks the user's input but not calls from code, so
                             // the range can still be chosen here.
                             d.Sel_print_rd->setChecked(true);
                             d.from_Text->setText(QStringLiteral("7"));
                             d.To_Text->setText(QStringLiteral("9"));
                             d.Export_barcode_Dest_Path->setText(out.path());
                             return pressOk(d);
                         }),
              1);
    // Had the from-to fields counted, 7 to 9 would give start 6 and end 9; the single record gives
    // 0 and 1.
    EXPECT_EQ(options.range.Print_Start, 0);
    EXPECT_EQ(options.range.Print_End, 1);
    EXPECT_EQ(options.range.Total_Label, 1);
}

TEST(ExportBarcodeDialog, AdvancedQrOffersNoValueNaming) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    // Set before the opening, since the captions and enabled rows are already expected to match
    // when the script starts.
    Barcode_Setting_Or_Designing_Mode = 2;
    ExportOptions options = proposalOf(1);
    openDialog(*runner, options, [&](Export_Barcode& d) {
        EXPECT_EQ(d.exp_rad_def->text(), QStringLiteral("Default"));
        EXPECT_FALSE(d.exp_rad_sv->isEnabled());
        EXPECT_TRUE(d.exp_rad_hdr->isEnabled());
        return 0;
    });
    // The same proposal is opened again with the mode back at 0, so the differences in caption and
    // value row come from the mode alone.
    Barcode_Setting_Or_Designing_Mode = 0;
    openDialog(*runner, options, [&](Export_Barcode& d) {
        EXPECT_EQ(d.exp_rad_def->text(), QStringLiteral("Default (e.g: Barcode 1, Barcode 2, Barcode 3 ...)"));
        EXPECT_TRUE(d.exp_rad_sv->isEnabled());
        return 0;
    });
}

// Cancel, Escape or the close button: the naming, prefix, suffix and type come back empty, so
// nothing half-chosen reaches an export; the folder and range stay as proposed.
TEST(ExportBarcodeDialog, CancelHandsBackEmptyChoices) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    QTemporaryDir out;
    ExportOptions options = proposalOf(3);
    // The proposed values differ from those filled in below, so a failure shows whether the old
    // value was kept or the new one leaked through.
    options.file_export_Path = QStringLiteral("/earlier");
    options.file_path_ext = QStringLiteral("gif");
    options.naming.file_name_exported = QStringLiteral("<BH>");
    options.naming.file_prefix_exported = QStringLiteral("p");
    const auto fill = [&](Export_Barcode& d) {
        d.exp_rad_ftr->click();
        d.ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
        d.Export_barcode_Dest_Path->setText(out.path());
    };
    for (const auto& end : std::vector<std::function<int(Export_Barcode&)>>{
             [](Export_Barcode& d) {
                 d.cancel_btn_on_export_image->click();
                 return d.result();
             },
             [](Export_Barcode& d) {
                 d.reject(); // Escape or the close button
                 return d.result();
             }}) {
        // A fresh copy for each way of ending; otherwise the second run would start from the
        // strings the first had emptied and prove nothing.
        ExportOptions kept = options;
        EXPECT_EQ(openDialog(*runner, kept,
                             [&](Export_Barcode& d) {
                                 fill(d);
                                 return end(d);
                             }),
                  0);
        EXPECT_EQ(kept.file_export_Path, QStringLiteral("/earlier"));
        EXPECT_TRUE(kept.file_path_ext.isEmpty());
        EXPECT_TRUE(kept.naming.file_name_exported.isEmpty());
        EXPECT_TRUE(kept.naming.file_prefix_exported.isEmpty());
        EXPECT_EQ(kept.range.Total_Label, 3);
    }
}

// The skip box sets the process's skip switch at once, and each opening starts with it off.
TEST(ExportBarcodeDialog, SkipBoxSetsTheSwitchAtOnce) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    Use_Data_Sheet_Values = true; // the skip box belongs to a batch's range
    // Turned on beforehand, so the 0 read inside the script shows that opening the dialog cleared
    // it.
    skip_invalid_barcode = 1;
    ExportOptions options = proposalOf(2);
    openDialog(*runner, options, [](Export_Barcode& d) {
        EXPECT_FALSE(d.skip_inavlid_chk->isChecked());
        EXPECT_EQ(skip_invalid_barcode.load(), 0);
        d.skip_inavlid_chk->click();
        EXPECT_EQ(skip_invalid_barcode.load(), 1);
        d.skip_inavlid_chk->click();
        EXPECT_EQ(skip_invalid_barcode.load(), 0);
        // A third click leaves the switch on, so the check after the run shows that it outlasts
        // the dialog.
        d.skip_inavlid_chk->click();
        return 0;
    });
    EXPECT_EQ(skip_invalid_barcode.load(), 1);
    // GlobalsGuard doesn't reset this switch, so it is put back by hand for the tests that follow.
    skip_invalid_barcode = 0;
}

// Each naming row's own action chooses it; only the custom row shows its name field.
TEST(ExportBarcodeDialog, NamingRowActionsChooseTheirRow) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    Use_Data_Sheet_Values = true;
    ExportOptions options = proposalOf(2);
    // Without it the two series rows are disabled, and click() does nothing on a disabled button.
    options.seriesNaming = true;
    openDialog(*runner, options, [](Export_Barcode& d) {
        const struct {
            QRadioButton* radio;
            int row;
        } rows[] = {{d.exp_rad_sv, 1}, {d.exp_rad_sn, 2}, {d.exp_rad_snv, 3}, {d.exp_rad_hdr, 4},
                    {d.exp_rad_ftr, 5}, {d.exp_rad_cus, 6}, {d.exp_rad_def, 0}};
        for (const auto& r : rows) {
            // The default row comes last because it is already checked at opening; its click
            // proves something only after another row was chosen.
            r.radio->click();
            EXPECT_EQ(d.ex_bar_matrix_file_name->checkedId(), r.row);
            // isVisibleTo tells whether the field would show if the dialog did, so the answer
            // doesn't depend on the window being on screen.
            EXPECT_EQ(d.ex_bar_cus_name->isVisibleTo(&d), r.row == 6) << r.row;
        }
        return 0;
    });
}

// Each case spoils one input, expects exactly one message and a dialog still open, then mends that
// input and expects the same dialog to accept.
TEST(ExportBarcodeDialog, ACheckThatFailsShowsItsMessageAndTheDialogStays) {
    GlobalsGuard globals;
    QTemporaryDir out;
    Use_Data_Sheet_Values = true;
    // A path inside the scratch folder that is not created, so it is sure to be absent.
    const QString missing = out.filePath(QStringLiteral("gone"));
    const struct {
        const char* message;
        std::function<void(Export_Barcode&)> spoil;
        std::function<void(Export_Barcode&)> mend;
    } cases[] = {
        {"Please enter valid file name.",
         [](Export_Barcode& d) {
             d.exp_rad_cus->setChecked(true);
             d.ex_bar_cus_name->setText(QStringLiteral(" ?* "));
         },
         [](Export_Barcode& d) { d.ex_bar_cus_name->setText(QStringLiteral("Name")); }},
        {"Please enter prefix or suffix value.",
         [](Export_Barcode& d) {
             d.prefix_suffix_chk_box->setChecked(true);
             d.ex_bar_prefix->setText(QStringLiteral("  "));
         },
         [](Export_Barcode& d) { d.ex_bar_prefix->setText(QStringLiteral("P")); }},
        {"Please select valid range.",
         [](Export_Barcode& d) {
             // Both numbers lie within 1 to 6, so just their order is wrong. The mended range, 5
             // to 5, is a valid single record.
             d.Sel_print_rd->setChecked(true);
             d.from_Text->setText(QStringLiteral("5"));
             d.To_Text->setText(QStringLiteral("3"));
         },
         [](Export_Barcode& d) { d.To_Text->setText(QStringLiteral("5")); }},
        {"Please select destination path.", [](Export_Barcode& d) { d.Export_barcode_Dest_Path->setText(QStringLiteral("   ")); },
         [&](Export_Barcode& d) { d.Export_barcode_Dest_Path->setText(out.path()); }},
        {"The destination folder does not exist.\n\nPlease select destination path.",
         [&](Export_Barcode& d) { d.Export_barcode_Dest_Path->setText(missing); },
         [&](Export_Barcode& d) { d.Export_barcode_Dest_Path->setText(out.path()); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        // New for each case, so the alert count starts at zero.
        ScopedScriptedModalRunner runner;
        ScopedScriptedAlerts alerts;
        ExportOptions options = proposalOf(6);
        ASSERT_EQ(openDialog(*runner, options,
                             [&](Export_Barcode& d) {
                                 // A valid folder goes in first, so that the spoiled input is the
                                 // one thing to refuse; the two folder cases then overwrite it.
                                 d.Export_barcode_Dest_Path->setText(out.path());
                                 k.spoil(d);
                                 d.export_btn_on_export_image->click();
                                 EXPECT_EQ(d.result(), 0); // not ended
                                 EXPECT_EQ(alerts->messages(), QStringList{QString::fromUtf8(k.message)});
                                 k.mend(d);
                                 return pressOk(d);
                             }),
                  1);
        // Still one: the accepted press added no message.
        EXPECT_EQ(alerts->messages().size(), 1);
        // Neither the refusal nor the later export choice may create the folder that was missing.
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

TEST(ExportBarcodeDialog, ChooseButtonPutsTheFolderChosen) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    auto chooser = std::make_shared<FixedChooser>();
    // The chooser is shared by the whole process, so the previous one is kept and put back after
    // the run.
    auto previous = tw::setFileChooser(chooser);
    QTemporaryDir out;
    ExportOptions options = proposalOf(1);
    chooser->answer = out.path();
    // EXPECT rather than ASSERT, since returning here would skip putting the previous chooser
    // back.
    EXPECT_EQ(openDialog(*runner, options,
                         [&](Export_Barcode& d) {
                             d.Export_barcode_Dest_Path_btn->click();
                             EXPECT_EQ(d.Export_barcode_Dest_Path->text(), out.path());
                             // A cancelled chooser leaves the field as it was.
                             chooser->answer.clear();
                             d.Export_barcode_Dest_Path_btn->click();
                             return pressOk(d);
                         }),
              1);
    tw::setFileChooser(previous);
    // ASSERT, because the next line indexes the first request. Two are expected: the answered
    // click and the cancelled one.
    ASSERT_EQ(chooser->asked.size(), 2u);
    EXPECT_EQ(chooser->asked[0].kind, tw::FileChooserKind::Folder);
    // The cancelled second click must not have cleared the folder chosen by the first.
    EXPECT_EQ(options.file_export_Path, out.path());
}

} // namespace
