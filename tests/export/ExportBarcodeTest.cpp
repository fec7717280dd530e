// The barcode export options dialog, scripted, and the barcode batch on a scratch folder.
#include "ExportTestSupport.h"
#include "barcodegen/EngineTestSupport.h"
#include "export/ExportBarcodeBatch.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/Export_Barcode.h"
#include "model/Globals.h"
#include "output/progress/ProgressOwner.h"
#include "output/progress/ProgressRunner.h"
#include "output/progress/Send_Modeless.h"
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

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QString decodedFile(const QString& path) {
    return testdecode::decode(testdecode::onWhite(QImage(path), 40)).text;
}

// The process-wide switches the dialog reads and the batch writes, as a test found them.
struct GlobalsGuard {
    GlobalsGuard() {
        export_card_counter = 0;
        Stop_Processing_Now = 0;
    }
    ~GlobalsGuard() {
        Use_Data_Sheet_Values = false;
        Barcode_Setting_Or_Designing_Mode = 0;
        export_card_counter = 0;
        Stop_Processing_Now = 0;
    }
};

class FixedChooser : public tw::FileChooser {
  public:
    QString answer;
    std::vector<tw::FileChooserRequest> asked;
    QString choose(const tw::FileChooserRequest& request) override {
        asked.push_back(request);
        return answer;
    }
};

ExportOptions proposalOf(int records) {
    ExportOptions options;
    options.range = ExportRange{0, records, records};
    options.rangeMaximum = records;
    return options;
}

// Opens the dialog on `options`; `script` fills it and ends the run.
int openDialog(ScriptedModalRunner& runner, ExportOptions& options, std::function<int(Export_Barcode&)> script) {
    runner.script = [script](QDialog& dialog) {
        auto* window = dynamic_cast<Export_Barcode*>(&dialog);
        return window ? script(*window) : 0;
    };
    return exportJobs().Open_Export_Dialog(options);
}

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
    bool sawSeriesRows = false;
    ASSERT_EQ(openDialog(*runner, options,
                         [&](Export_Barcode& d) {
                             sawSeriesRows = d.exp_rad_sn->isEnabled() && d.exp_rad_snv->isEnabled();
                             EXPECT_TRUE(d.export_range_box->isEnabled());
                             EXPECT_TRUE(d.exp_rad_def->isChecked());
                             EXPECT_FALSE(d.ex_bar_cus_name->isEnabled());
                             d.ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
                             d.exp_rad_cus->setChecked(true);
                             EXPECT_TRUE(d.ex_bar_cus_name->isEnabled());
                             d.ex_bar_cus_name->setText(QStringLiteral("  Shelf 1.5 "));
                             d.prefix_suffix_chk_box->setChecked(true);
                             d.ex_bar_suffix->setText(QStringLiteral(" end "));
                             d.Sel_print_rd->setChecked(true);
                             d.from_Text->setText(QStringLiteral("3"));
                             d.To_Text->setText(QStringLiteral("5"));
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
    EXPECT_EQ(options.naming.file_name_exported, QStringLiteral("<DEF>"));
    EXPECT_EQ(options.range.Print_Start, 0);
    EXPECT_EQ(options.range.Total_Label, 12);
}

TEST(ExportBarcodeDialog, FromToStayWithinTheRecordsAndSingleExportsTakeThemAll) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    QTemporaryDir out;
    Use_Data_Sheet_Values = true;
    ExportOptions options = proposalOf(4);
    openDialog(*runner, options, [&](Export_Barcode& d) {
        for (QLineEdit* field : {d.from_Text, d.To_Text}) {
            field->setText(field == d.from_Text ? QStringLiteral("0") : QStringLiteral("9"));
            d.controlTextDidChange(field);
        }
        EXPECT_EQ(d.from_Text->text(), QStringLiteral("1"));
        EXPECT_EQ(d.To_Text->text(), QStringLiteral("4"));
        return 0;
    });

    // Without a batch the range box is out of the way and OK takes the one record, even with
    // from-to chosen before.
    Use_Data_Sheet_Values = false;
    options = proposalOf(1);
    options.rangeMaximum = 999999;
    ASSERT_EQ(openDialog(*runner, options,
                         [&](Export_Barcode& d) {
                             EXPECT_FALSE(d.export_range_box->isEnabled());
                             d.Sel_print_rd->setChecked(true);
                             d.from_Text->setText(QStringLiteral("7"));
                             d.To_Text->setText(QStringLiteral("9"));
                             d.Export_barcode_Dest_Path->setText(out.path());
                             return pressOk(d);
                         }),
              1);
    EXPECT_EQ(options.range.Print_Start, 0);
    EXPECT_EQ(options.range.Print_End, 1);
    EXPECT_EQ(options.range.Total_Label, 1);
}

TEST(ExportBarcodeDialog, AdvancedQrOffersNoValueNaming) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    Barcode_Setting_Or_Designing_Mode = 2;
    ExportOptions options = proposalOf(1);
    openDialog(*runner, options, [&](Export_Barcode& d) {
        EXPECT_EQ(d.exp_rad_def->text(), QStringLiteral("Default"));
        EXPECT_FALSE(d.exp_rad_sv->isEnabled());
        EXPECT_TRUE(d.exp_rad_hdr->isEnabled());
        return 0;
    });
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
    skip_invalid_barcode = 1;
    ExportOptions options = proposalOf(2);
    openDialog(*runner, options, [](Export_Barcode& d) {
        EXPECT_FALSE(d.skip_inavlid_chk->isChecked());
        EXPECT_EQ(skip_invalid_barcode.load(), 0);
        d.skip_inavlid_chk->click();
        EXPECT_EQ(skip_invalid_barcode.load(), 1);
        d.skip_inavlid_chk->click();
        EXPECT_EQ(skip_invalid_barcode.load(), 0);
        d.skip_inavlid_chk->click();
        return 0;
    });
    EXPECT_EQ(skip_invalid_barcode.load(), 1);
    skip_invalid_barcode = 0;
}

// Each naming row's own action chooses it; only the custom row shows its name field.
TEST(ExportBarcodeDialog, NamingRowActionsChooseTheirRow) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    Use_Data_Sheet_Values = true;
    ExportOptions options = proposalOf(2);
    options.seriesNaming = true;
    openDialog(*runner, options, [](Export_Barcode& d) {
        const struct {
            QRadioButton* radio;
            int row;
        } rows[] = {{d.exp_rad_sv, 1}, {d.exp_rad_sn, 2}, {d.exp_rad_snv, 3}, {d.exp_rad_hdr, 4},
                    {d.exp_rad_ftr, 5}, {d.exp_rad_cus, 6}, {d.exp_rad_def, 0}};
        for (const auto& r : rows) {
            r.radio->click();
            EXPECT_EQ(d.ex_bar_matrix_file_name->checkedId(), r.row);
            EXPECT_EQ(d.ex_bar_cus_name->isVisibleTo(&d), r.row == 6) << r.row;
        }
        return 0;
    });
}

TEST(ExportBarcodeDialog, ACheckThatFailsShowsItsMessageAndTheDialogStays) {
    GlobalsGuard globals;
    QTemporaryDir out;
    Use_Data_Sheet_Values = true;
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
        ScopedScriptedModalRunner runner;
        ScopedScriptedAlerts alerts;
        ExportOptions options = proposalOf(6);
        ASSERT_EQ(openDialog(*runner, options,
                             [&](Export_Barcode& d) {
                                 d.Export_barcode_Dest_Path->setText(out.path());
                                 k.spoil(d);
                                 d.export_btn_on_export_image->click();
                                 EXPECT_EQ(d.result(), 0); // not ended
                                 EXPECT_EQ(alerts->messages(), QStringList{QString::fromUtf8(k.message)});
                                 k.mend(d);
                                 return pressOk(d);
                             }),
                  1);
        EXPECT_EQ(alerts->messages().size(), 1);
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

TEST(ExportBarcodeDialog, ChooseButtonPutsTheFolderChosen) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    auto chooser = std::make_shared<FixedChooser>();
    auto previous = tw::setFileChooser(chooser);
    QTemporaryDir out;
    ExportOptions options = proposalOf(1);
    chooser->answer = out.path();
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
    ASSERT_EQ(chooser->asked.size(), 2u);
    EXPECT_EQ(chooser->asked[0].kind, tw::FileChooserKind::Folder);
    EXPECT_EQ(options.file_export_Path, out.path());
}

// The panel the batches show their progress in, over no window.
struct PanelOwner {
    ProgressCounters counters;
    ProgressOwner owner{nullptr, counters, progressTextOfBegun};
};

// A batch of Code 128 records named by value into `folder`.
BarcodeExportJob codeJob(const QString& folder, const QStringList& values, const QString& token) {
    BarcodeExportJob job;
    job.settings = enginetest::settingsFor(QStringLiteral("Code 128"));
    job.options.file_export_Path = folder;
    job.options.file_path_ext = QStringLiteral("png");
    job.options.naming.file_name_exported = token;
    job.options.range = ExportRange{0, int(values.size()), int(values.size())};
    for (const QString& v : values)
        job.records.push_back({v, QStringLiteral("H"), QStringLiteral("F")});
    return job;
}

TEST(ExportBarcodeBatch, OneDecodableFilePerRecordOnAWorkerThenThePostExportBox) {
    GlobalsGuard globals;
    ScopedScriptedModalRunner runner;
    QTemporaryDir out;
    QString shownMessage, shownPath;
    runner->script = [&](QDialog&) {
        shownMessage = Export_File_Message.get();
        shownPath = Export_File_Path.get();
        return 0;
    };
    // The second record cannot be drawn in Code 128: skipped, the others written.
    const QStringList values = {"SHELF-01", QString::fromUtf8("caf\xc3\xa9"), "SHELF-02", "SHELF-03"};
    Stop_Processing_Now = 1; // left from an earlier export
    PanelOwner panel;
    exportJobs().Export_Batch_File_Barcode(codeJob(out.path(), values, QStringLiteral("<DEF>")), panel.owner);

    const QDeadlineTimer deadline(60000);
    while (runner->ran.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
    ASSERT_EQ(runner->ran, std::vector<QString>{QStringLiteral("Open_Export_Files")});
    EXPECT_FALSE(panel.owner.send_modls_wnd()->isVisible());
    EXPECT_EQ(panel.counters.curr_card_count.load(), 4.0);
    const QStringList expected = {"Barcode (1).PNG", "Barcode (2).PNG", "Barcode.PNG"};
    ASSERT_EQ(filesIn(out.path()), expected);
    EXPECT_EQ(decodedFile(out.filePath(QStringLiteral("Barcode.PNG"))), QStringLiteral("SHELF-01"));
    EXPECT_EQ(decodedFile(out.filePath(QStringLiteral("Barcode (1).PNG"))), QStringLiteral("SHELF-02"));
    EXPECT_EQ(decodedFile(out.filePath(QStringLiteral("Barcode (2).PNG"))), QStringLiteral("SHELF-03"));
    EXPECT_EQ(shownPath, out.path());
    EXPECT_EQ(shownMessage, QStringLiteral("Label has been exported successfully.\n\n3 files written."));
    // 600 dpi: 23622 dots per metre.
    EXPECT_EQ(QImage(out.filePath(QStringLiteral("Barcode.PNG"))).dotsPerMeterX(), 23622);
}

TEST(ExportBarcodeBatch, AnExistingFileIsNeverOverwritten) {
    GlobalsGuard globals;
    QTemporaryDir out;
    writeAll(out.filePath(QStringLiteral("A1.PNG")), "keep me");
    writeAll(out.filePath(QStringLiteral("b2.png")), "keep me too"); // another case, the same name
    ScopedScriptedAlerts alerts;
    auto& present = exportJobs();
    PanelOwner panel;
    // The last value differs from the first only in case: it takes the next free number too,
    // although the batch reads the folder only once.
    EXPECT_EQ(
        Write_Barcode_Batch(codeJob(out.path(), {"A1", "B2", "A1", "a1"}, QStringLiteral("<BV>")), present, panel.owner),
        4);
    EXPECT_TRUE(alerts->shown().empty()); // nothing asked
    EXPECT_EQ(readAll(out.filePath(QStringLiteral("A1.PNG"))), QByteArray("keep me"));
    EXPECT_EQ(readAll(out.filePath(QStringLiteral("b2.png"))), QByteArray("keep me too"));
    const QStringList expected = {"A1 (1).PNG", "A1 (2).PNG", "A1.PNG", "B2 (1).PNG", "a1 (3).PNG", "b2.png"};
    EXPECT_EQ(filesIn(out.path()), expected);
    EXPECT_EQ(decodedFile(out.filePath(QStringLiteral("B2 (1).PNG"))), QStringLiteral("B2"));
}

// Names by the present scheme and sets the stop flag once `stopAfter` names were given.
class StoppingNaming : public ExportJobs {
  public:
    int stopAfter = 0;
    int named = 0;
    int Open_Export_Dialog(ExportOptions&) override { return 0; }
    void Export_Batch_File(const LabelExportJob&, ProgressOwner&) override {}
    void Export_Batch_File_Barcode(const BarcodeExportJob&, ProgressOwner&) override {}
    QString Export_Barcode_Name_With_Options(const ExportOptions& options, const QString& defaultName,
                                             const QString& value, const QString& header, const QString& footer,
                                             const QString& series, int counter) override {
        if (++named == stopAfter)
            Stop_Processing_Now = 1;
        return ExportJobs::Export_Barcode_Name_With_Options(options, defaultName, value, header, footer, series,
                                                            counter);
    }
};

TEST(ExportBarcodeBatch, StopEndsTheBatchBeforeTheNextRecord) {
    // With workers, pictures made ahead of the stop are not left behind, not even hidden.
    for (const int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        GlobalsGuard globals;
        QTemporaryDir out;
        StoppingNaming naming;
        naming.stopAfter = 2;
        PanelOwner panel;
        QStringList values;
        for (int i = 1; i <= 40; ++i)
            values << QStringLiteral("R%1").arg(i);
        EXPECT_EQ(Write_Barcode_Batch(codeJob(out.path(), values, QStringLiteral("<BV>")), naming, panel.owner, workers),
                  2);
        const QStringList expected = {"R1.PNG", "R2.PNG"};
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
    }
}

TEST(ExportBarcodeBatch, TransparentPicturesGoOnWhiteWhenTheJobSaysSo) {
    for (const bool white : {false, true}) {
        SCOPED_TRACE(white);
        GlobalsGuard globals;
        QTemporaryDir out;
        BarcodeExportJob job = codeJob(out.path(), {"T1"}, QStringLiteral("<BV>"));
        job.settings.transparent_bkgnd = 1;
        job.whiteBackground = white;
        PanelOwner panel;
        ASSERT_EQ(Write_Barcode_Batch(job, exportJobs(), panel.owner), 1);
        const QImage written(out.filePath(QStringLiteral("T1.PNG")));
        EXPECT_EQ(qAlpha(written.pixel(0, 0)), white ? 255 : 0);
    }
}

// Exported barcode pictures are painted at the export's resolution on whole pixels: sharp bars
// of two colours, at most 16 colours in the file (the digits' smoothed edges), a palette PNG,
// and the value reads back.
TEST(ExportBarcodeBatch, FilesAreSharpPalettePicturesThatDecode) {
    const struct {
        const char* title;
        int twoD;
        const char* value;
        double barsRow; // a row through the bars, as a share of the height
    } cases[] = {
        {"EAN-13", 0, "5901234123457", 0.3},
        {"Code 128", 0, "SHELF-0042", 0.3},
        {"QR Code", 1, "https://example.com/item/42", 0.5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        GlobalsGuard globals;
        QTemporaryDir out;
        BarcodeExportJob job = codeJob(out.path(), {QString::fromLatin1(k.value)}, QStringLiteral("<BV>"));
        job.settings = enginetest::settingsFor(QString::fromLatin1(k.title), k.twoD);
        job.settings.hideHeaderCheckbox = 1;
        job.settings.hideFooterCheckbox = 1;
        job.records[0].header.clear();
        job.records[0].footer.clear();
        PanelOwner panel;
        ASSERT_EQ(Write_Barcode_Batch(job, exportJobs(), panel.owner), 1);
        const QStringList files = filesIn(out.path());
        ASSERT_EQ(files.size(), 1);
        const QString path = out.filePath(files[0]);
        EXPECT_EQ(exportedpixels::pngColourType(path), 3);
        const QImage written(path);
        ASSERT_FALSE(written.isNull());
        EXPECT_EQ(written.dotsPerMeterX(), 23622); // 600 dpi
        EXPECT_LE(exportedpixels::coloursUsed(written), 16);
        EXPECT_EQ(exportedpixels::coloursUsed(written, int(written.height() * k.barsRow)), 2);
        EXPECT_EQ(decodedFile(path), QString::fromLatin1(k.value));
    }
}

} // namespace
