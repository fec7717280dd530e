// The barcode export options window's range box, its layouts and its names, scripted.
#include "export/ExportJobs.h"
#include "export/Export_Barcode.h"
#include "model/Globals.h"
#include "platform/AccessibleNames.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The switches the window reads, put back as a test found them.
struct Switches {
    Switches(bool batch, int mode = 0) {
        Use_Data_Sheet_Values = batch;
        Barcode_Setting_Or_Designing_Mode = mode;
    }
    ~Switches() {
        Use_Data_Sheet_Values = false;
        Barcode_Setting_Or_Designing_Mode = 0;
    }
};

// Opens the window on a proposal of `records` records through the export jobs, as the main
// window does; `script` works it and answers the run's code.
int openWindow(int records, bool seriesValue, std::function<int(Export_Barcode&)> script,
               ExportOptions* chosen = nullptr) {
    ScopedScriptedModalRunner runner;
    runner->script = [script](QDialog& dialog) {
        auto* window = dynamic_cast<Export_Barcode*>(&dialog);
        return window ? script(*window) : 0;
    };
    ExportOptions options;
    options.range = ExportRange{0, records, records, records};
    options.rangeMaximum = records;
    options.seriesNaming = seriesValue;
    const int code = exportJobs().Open_Export_Dialog(options);
    if (chosen)
        *chosen = options;
    return code;
}

// Types into a field as the user does: the old text selected and replaced, or with an empty
// `keys` cleared with Backspace; Return ends the edit.
void type(QLineEdit* field, const QString& keys) {
    field->selectAll();
    if (keys.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Return);
}

// A record number from 1 to the twelve records is taken when the edit ends; any other text is
// refused with the range and the field shows its stepper's number again.
TEST(ExportBarcodeOptions, TypedRangeNumbersStayBetweenOneAndTheRecordCount) {
    Switches batch(true);
    ScopedScriptedAlerts alerts;
    const struct {
        const char* field;
        const char* keys;
        const char* shown;
        int stepped;
    } cases[] = {
        {"from_Text", "0", "1", 1},    {"from_Text", "", "1", 1},   {"from_Text", "7", "7", 7},
        {"from_Text", "40", "1", 1},   {"To_Text", "3", "3", 3},    {"To_Text", "0", "12", 12},
        {"To_Text", "", "12", 12},     {"To_Text", "250", "12", 12}, {"Total_Text", "5", "5", 5},
        {"Total_Text", "13", "12", 12},
        {"To_Text", "1,0", "12", 12}, // no group separators: ten on one desktop, one on another
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.field) + " <- '" + k.keys + "'");
        openWindow(12, false, [&](Export_Barcode& d) {
            auto* field = d.findChild<QLineEdit*>(QLatin1String(k.field));
            // The total is typed with all records chosen, from and to with a range.
            if (field != d.Total_Text)
                d.Sel_Print_RD_Clicked();
            const qsizetype told = alerts->messages().size();
            type(field, QString::fromLatin1(k.keys));
            EXPECT_EQ(field->text(), QString::fromLatin1(k.shown));
            QSpinBox* stepper = field == d.from_Text ? d.from_Stepper
                                : field == d.To_Text ? d.To_Stepper
                                                     : d.Total_Stepper;
            EXPECT_EQ(stepper->value(), k.stepped);
            const bool taken = QLatin1String(k.keys) == QLatin1String(k.shown);
            EXPECT_EQ(alerts->messages().size(), told + (taken ? 0 : 1));
            if (!taken)
                EXPECT_TRUE(alerts->messages().value(told).endsWith(QStringLiteral(" between 1 and 12.")))
                    << alerts->messages().value(told).toStdString();
            return 0;
        });
    }
}

// Each stepper's action writes its field; each field's action (Return) its stepper, within the
// record count: a number beyond it is refused and the field shows the stepper's again.
TEST(ExportBarcodeOptions, StepperAndFieldFollowEachOther) {
    Switches batch(true);
    ScopedScriptedAlerts alerts;
    openWindow(12, false, [&](Export_Barcode& d) {
        d.Sel_Print_RD_Clicked();
        d.from_Stepper->stepUp();
        EXPECT_EQ(d.from_Text->text(), QStringLiteral("2"));
        d.To_Stepper->stepDown();
        EXPECT_EQ(d.To_Text->text(), QStringLiteral("11"));
        d.To_Stepper->setValue(50);
        EXPECT_EQ(d.To_Text->text(), QStringLiteral("12"));
        d.Total_Stepper->setValue(4);
        EXPECT_EQ(d.Total_Text->text(), QStringLiteral("4"));

        d.from_Text->setText(QStringLiteral("6"));
        QTest::keyClick(d.from_Text, Qt::Key_Return);
        EXPECT_EQ(d.from_Stepper->value(), 6);
        d.To_Text->setText(QStringLiteral("99"));
        QTest::keyClick(d.To_Text, Qt::Key_Return);
        EXPECT_EQ(d.To_Stepper->value(), 12);
        EXPECT_EQ(d.To_Text->text(), QStringLiteral("12"));
        EXPECT_EQ(alerts->messages().size(), 1);
        return 0;
    });
}

TEST(ExportBarcodeOptions, OkTurnsTheRangeIntoStartEndAndCount) {
    QTemporaryDir out;
    const struct {
        const char* title;
        bool batch;
        const char* from; // nullptr: all records
        const char* to;
        int start, end, count;
    } cases[] = {
        {"all", true, nullptr, nullptr, 0, 12, 12},
        {"3 to 3", true, "3", "3", 2, 3, 1},
        {"5 to 9", true, "5", "9", 4, 9, 5},
        {"1 to 12", true, "1", "12", 0, 12, 12},
        {"single barcode", false, nullptr, nullptr, 0, 1, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        Switches batch(k.batch);
        ExportOptions chosen;
        ASSERT_EQ(openWindow(
                      k.batch ? 12 : 1, false,
                      [&](Export_Barcode& d) {
                          if (k.from) {
                              d.Sel_print_rd->click();
                              type(d.To_Text, QString::fromLatin1(k.to));
                              type(d.from_Text, QString::fromLatin1(k.from));
                          }
                          d.Export_barcode_Dest_Path->setText(out.path());
                          d.export_btn_on_export_image->click();
                          return d.result();
                      },
                      &chosen),
                  1);
        EXPECT_EQ(chosen.range.Print_Start, k.start);
        EXPECT_EQ(chosen.range.Print_End, k.end);
        EXPECT_EQ(chosen.range.show_count, k.count);
        EXPECT_EQ(chosen.range.Total_Label, k.end);
    }
}

// The window opens on every record, from 1 to the count, the first type and the default name,
// no prefix, suffix, custom name or destination, the Export button focused.
TEST(ExportBarcodeOptions, OpensOnTheDefaults) {
    for (const bool batchOn : {true, false}) {
        SCOPED_TRACE(batchOn);
        Switches batch(batchOn);
        openWindow(batchOn ? 12 : 1, false, [&](Export_Barcode& d) {
            EXPECT_TRUE(d.All_print_rd->isChecked());
            EXPECT_FALSE(d.Sel_print_rd->isChecked());
            EXPECT_TRUE(d.Total_Text->isHidden());
            // Within the range box, which itself is enabled only for a batch.
            for (QWidget* w : std::initializer_list<QWidget*>{d.tot_label, d.Total_Stepper, d.Total_Text})
                EXPECT_TRUE(w->isEnabledTo(d.export_range_box)) << w->objectName().toStdString();
            for (QWidget* w : std::initializer_list<QWidget*>{d.from_label, d.from_Text, d.from_Stepper,
                                                              d.to_label, d.To_Text, d.To_Stepper})
                EXPECT_FALSE(w->isEnabledTo(d.export_range_box)) << w->objectName().toStdString();
            EXPECT_EQ(d.from_Text->text(), QStringLiteral("1"));
            EXPECT_EQ(d.from_Stepper->value(), 1);
            const int count = batchOn ? 12 : 1;
            EXPECT_EQ(d.Total_Stepper->value(), count);
            EXPECT_EQ(d.To_Text->text(), QString::number(count));
            EXPECT_EQ(d.To_Stepper->value(), count);
            // Without a batch the range is not bounded by the one record.
            EXPECT_EQ(d.To_Stepper->maximum(), batchOn ? 12 : 999999);
            EXPECT_EQ(d.export_range_box->isEnabled(), batchOn);
            EXPECT_EQ(d.ex_bar_image_type_combo->currentText(), QStringLiteral("jpg"));
            EXPECT_EQ(d.ex_bar_matrix_file_name->checkedId(), 0);
            EXPECT_FALSE(d.prefix_suffix_chk_box->isChecked());
            EXPECT_FALSE(d.prefix_sufix_box->isEnabled());
            EXPECT_FALSE(d.ex_bar_cus_name->isEnabled());
            EXPECT_TRUE(d.ex_bar_cus_name->isHidden());
            EXPECT_TRUE(d.Export_barcode_Dest_Path->text().isEmpty());
            EXPECT_EQ(d.focusWidget(), d.export_btn_on_export_image);
            return 0;
        });
    }
}

// A series value shows every box; a batch without one closes the series box's place with the
// range box; a single barcode shows neither, the destination moved up. The window shrinks by
// exactly what was hidden.
TEST(ExportBarcodeOptions, EachExportGetsItsLayout) {
    const struct {
        const char* title;
        bool batch, seriesValue;
    } cases[] = {
        {"series value", true, true},
        {"batch without series", true, false},
        {"no batch", false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        Switches batch(k.batch);
        openWindow(12, k.seriesValue, [&](Export_Barcode& d) {
            const Export_Barcode::Frames full = d.loadedFrames();
            EXPECT_EQ(d.series_radio_box->isVisibleTo(&d), k.seriesValue);
            EXPECT_EQ(d.export_range_box->isVisibleTo(&d), k.batch);
            EXPECT_EQ(d.exp_rad_sn->isEnabled(), k.seriesValue);
            EXPECT_EQ(d.exp_rad_snv->isEnabled(), k.seriesValue);
            const QRect range = d.export_range_box->geometry();
            const QRect lower = d.lower_path_btn_box->geometry();
            if (k.seriesValue) {
                EXPECT_EQ(d.size(), full.window.size());
                EXPECT_EQ(d.series_radio_box->geometry(), full.series);
                EXPECT_EQ(range, full.range);
                EXPECT_EQ(lower, full.lower);
            } else if (k.batch) {
                EXPECT_EQ(range.top(), full.series.top());
                EXPECT_EQ(lower.top() - range.bottom(), full.lower.top() - full.range.bottom());
                EXPECT_EQ(d.height(), full.window.height() - (full.range.top() - full.series.top()));
            } else {
                EXPECT_EQ(lower.top(), full.series.top());
                EXPECT_EQ(d.height(), full.window.height() - (full.lower.top() - full.series.top()));
            }
            // Nothing below the lower box: the window ends where it did, under the buttons.
            EXPECT_EQ(d.height() - lower.bottom(), full.window.height() - full.lower.bottom());
            EXPECT_EQ(d.width(), full.window.width());
            return 0;
        });
    }
}

// Every control a screen reader reaches has a name, in every layout; the range numbers are
// named by their captions.
TEST(ExportBarcodeOptions, EveryControlIsNamed) {
    for (const bool batchOn : {true, false}) {
        Switches batch(batchOn);
        openWindow(12, batchOn, [](Export_Barcode& d) {
            for (QWidget* unnamed : tw::unnamedControls(&d))
                ADD_FAILURE() << "unnamed: " << unnamed->objectName().toStdString();
            EXPECT_EQ(d.from_Text->accessibleName(), QStringLiteral("From"));
            EXPECT_EQ(d.To_Text->accessibleName(), QStringLiteral("To"));
            EXPECT_FALSE(d.To_Stepper->accessibleName().isEmpty());
            EXPECT_FALSE(d.Total_Stepper->accessibleName().isEmpty());
            EXPECT_FALSE(d.Export_barcode_Dest_Path->accessibleName().isEmpty());
            return 0;
        });
    }
}

// The destination reads black on white whatever the appearance.
TEST(ExportBarcodeOptions, DestinationKeepsItsColoursInADarkAppearance) {
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    Switches batch(false);
    openWindow(1, false, [](Export_Barcode& d) {
        const QPalette shown = d.Export_barcode_Dest_Path->palette();
        EXPECT_EQ(shown.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(shown.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(d.ex_bar_prefix->palette().color(QPalette::Active, QPalette::Base), QColor(30, 30, 30));
        return 0;
    });
    QApplication::setPalette(before);
}

} // namespace
