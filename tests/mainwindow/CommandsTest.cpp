// The output, tool and label commands of the real window, with the output, data-source and
// picture-tool windows answered by one recording double that logs every call in order.
#include "export/ExportCommands.h"
#include "qrcontent/forms/QrFormPanels.h"
#include "barcodegen/BarcodeFactory.h"
#include "MainWindowFixture.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "datasources/DataSourceWindows.h"
#include "datasources/SeriesStore.h"
#include "imagetools/ImageToolWindows.h"
#include "mainwindow/SettingControls.h"
#include "model/Shape_Control.h"
#include "output/OutputWindows.h"
#include "panels/PropertyPanels.h"
#include "platform/ControlStandIns.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One class answers for all three interfaces so that calls to different windows land in a single
// ordered list, as with "flags import 1 0" before "import". Methods with an empty body leave no
// entry, so calls to them cannot be seen in a comparison.
class CommandLog : public OutputWindows, public DataSourceWindows, public ImageToolWindows {
  public:
    QStringList log;
    // Path that the image library hands back; left empty, it plays a window closed without a
    // choice.
    QString libraryAnswer;
    std::function<void()> whileOpen; // runs inside each output window

    void Open_Print_Wnd() override { opened(QStringLiteral("print")); }
    void Open_Pdf_Export_Wnd() override { opened(QStringLiteral("pdf")); }
    void Open_Mail_Wnd() override { opened(QStringLiteral("mail")); }
    void Get_Email_Details() override {}
    void set_pdf_export_opt(int32_t value) override { log << QStringLiteral("pdf_export_opt %1").arg(value); }

    void Open_Batch_Wizard() override { log << QStringLiteral("batch"); }
    void Open_Import_Wizard() override { log << QStringLiteral("import"); }
    void Open_Generate_List() override { log << QStringLiteral("generate"); }
    SeriesFolderAction Open_Backup_Restore_Wnd() override {
        log << QStringLiteral("backup");
        return SeriesFolderAction::None;
    }
    int Open_Import_Excel(const QString&, const QString&) override { return 0; }
    void Open_Excel_Data_Box() override {}
    void Open_Series_Value_Box(const QString&) override {}
    void Open_All_Used_Data_Box(const UsedDataRequest&) override {}
    void Set_File_Name_Flags(const QString& window, int required, int insert) override {
        log << QStringLiteral("flags %1 %2 %3").arg(window).arg(required).arg(insert);
    }

    void Open_Cropping_Tool() override { log << QStringLiteral("crop"); }
    QString Open_Image_Library_Window(const QString& mode) override {
        log << QStringLiteral("library ") + mode;
        return libraryAnswer;
    }

  private:
    // The name is logged before the hook runs, so anything the hook causes comes later in the log.
    // Without a hook the window simply returns at once.
    void opened(const QString& name) {
        log << name;
        if (whileOpen)
            whileOpen();
    }
};

// Installs one log as the three windows' seams for the test's lifetime.
class ScopedCommandLog {
  public:
    // Each pointer shares ownership with log_ but points at a different base of the same object,
    // so the three seams and this holder keep one log alive together.
    ScopedCommandLog() : log_(std::make_shared<CommandLog>()) {
        setOutputWindows(std::shared_ptr<OutputWindows>(log_, log_.get()));
        setDataSourceWindows(std::shared_ptr<DataSourceWindows>(log_, log_.get()));
        setImageToolWindows(std::shared_ptr<ImageToolWindows>(log_, log_.get()));
    }
    // Withdraws the log from all three seams so that a later test does not write into it. Tests
    // declare this object before their window, and locals are destroyed in reverse order, so the
    // window is gone by then.
    ~ScopedCommandLog() {
        setOutputWindows(nullptr);
        setDataSourceWindows(nullptr);
        setImageToolWindows(nullptr);
    }
    CommandLog* operator->() { return log_.get(); }

  private:
    std::shared_ptr<CommandLog> log_;
};

// A minimal shape that gives the backup one object to hold and the export something to draw.
std::shared_ptr<Shape_Control> square() {
    auto s = std::make_shared<Shape_Control>();
    s->setBounds({10, 10, 40, 40});
    s->Set_Shape_Type(QStringLiteral("R"));
    return s;
}

void fillValueList(SKTWindowController& c, const QStringList& values) { setValueListValues(c, values); }

// First line of the gate's alert; the tests append a line break and the reason.
const QString kInvalid = QStringLiteral("Invalid barcode value or value is too long.");
// The last digit is the EAN check digit: 17 from the odd places plus 3 times 22 from the even ones
// is 83, and 7 brings it to 90.
const QString kValidEan = QStringLiteral("5901234123457");

using Command = void (SKTWindowController::*)();

TEST(OutputCommands, DesignModeBacksUpRunsTheWindowAndRebuilds) {
    const struct {
        const char* action;
        QStringList calls;
        bool showsCanvas; // the mail road leaves the canvas host alone
    } cases[] = {
        {"Print_Toolbar_Item", {"print"}, true},
        {"PDF_Toolbar_Item", {"pdf", "pdf_export_opt 0"}, true},
        {"Mail_Toolbar_Item", {"mail"}, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.action);
        ScopedCommandLog log;
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        c.Designing_Mode_Select();
        w->document->addInGraphics(square());
        // Emptied so that the four tabs counted at the end must have been put there by the
        // command.
        Remove_All_Tab_Items(c.design.sett_tab);
        size_t backedUp = 0, batch = 0;
        // The window fills the design's objects record by record; it leaves them changed.
        log->whileOpen = [&] {
            // Read while the window is open, since both the backup and the batch array have to be
            // filled before it runs. Read after the command, they would not prove that order.
            backedUp = c.Graphics_Backup.size();
            batch = c.Graphics_array_Batch.size();
            // Hidden only where the command is expected to show it again. In the mail row it stays
            // visible, so the check at the end holds for all rows.
            if (t.showsCanvas)
                c.design.myTargetView->hide();
            // Takes away the only object, so the one counted afterwards can only have come back
            // through the command.
            w->document->removeGraphicsAtIndexes({0});
        };
        // Drops whatever the setup logged, leaving just the calls of the triggered action.
        log->log.clear();
        w->find<QAction>(t.action)->trigger();
        // For PDF the option is set back to 0 after the window call has returned, hence its second
        // place in the list.
        EXPECT_EQ(log->log, t.calls);
        EXPECT_EQ(backedUp, 1u);
        EXPECT_EQ(batch, 1u);
        EXPECT_EQ(w->document->graphics().size(), 1u); // rebuilt from the backup
        EXPECT_FALSE(c.design.myTargetView->isHidden());
        EXPECT_EQ(c.design.sett_tab->count(), 4); // the label's panels
    }
}

// Print and PDF need at least one record in batch mode and stop with a message, while mail opens
// regardless.
TEST(OutputCommands, BarcodeModeWithAnEmptyListOpensNothingButMail) {
    const struct {
        Command command;
        QStringList calls;
        bool emptyMessage;
    } cases[] = {
        {&SKTWindowController::Print_Button, {}, true},
        {&SKTWindowController::PDF_Export_Button, {}, true},
        {&SKTWindowController::Mail_Button, {"mail"}, false},
    };
    for (const auto& t : cases) {
        ScopedCommandLog log;
        ScopedScriptedAlerts alerts;
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        c.Barcode_Mode_Select();
        // Batch on from the value list, then every row gone.
        c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->click();
        // Emptied only after batch has been switched on, so the command meets a batch without
        // records.
        c.valueListPanel().setListData_barcode({});
        // Focus starts in another field, so finding it on the list later shows that the command
        // moved it. The window's focusWidget reports the last child given focus even when the
        // window is not active.
        c.barcode.dataText->setFocus();
        log->log.clear();
        (c.*t.command)();
        EXPECT_EQ(log->log, t.calls);
        // Compares the whole list of alerts, so a second message would fail as well as a missing
        // one.
        EXPECT_EQ(alerts->messages(), t.emptyMessage ? QStringList{"List is empty."} : QStringList{});
        if (t.emptyMessage)
            EXPECT_EQ(c.window()->focusWidget(), c.List());
    }
}

// Without a code all three commands stop with the same alert. With one, the window opens, and two
// independent signs tell whether the code was drawn again: the encoding counter and the draw flag.
TEST(OutputCommands, AdvancedQrModeNeedsAValidCodeAndDrawsItAgain) {
    const struct {
        Command command;
        bool withImage;
        QStringList calls;
    } cases[] = {
        {&SKTWindowController::Print_Button, false, {}},
        {&SKTWindowController::PDF_Export_Button, false, {}},
        {&SKTWindowController::Mail_Button, false, {}},
        {&SKTWindowController::Print_Button, true, {"print"}},
        {&SKTWindowController::PDF_Export_Button, true, {"pdf", "pdf_export_opt 0"}},
        {&SKTWindowController::Mail_Button, true, {"mail"}},
    };
    for (const auto& t : cases) {
        ScopedCommandLog log;
        ScopedScriptedAlerts alerts;
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        c.Advance_QR_Mode_Select();
        // A code is shown, or the notice that there is nothing to encode.
        c.advancedQr().qrForms().text->Text_Field->setPlainText(t.withImage ? QStringLiteral("hello") : QString());
        // Raised beforehand so that a redraw shows as the flag falling back to 0, while mail must
        // leave it at 1.
        Type_draw_2d_flag = 1;
        log->log.clear();
        // The counter keeps running across rows, so only the difference over the command counts.
        const int before = Symbol_Encoding_Count();
        (c.*t.command)();
        EXPECT_EQ(log->log, t.calls);
        EXPECT_EQ(alerts->messages(), t.withImage ? QStringList{} : QStringList{"Please generate QR Code."});
        // Print and PDF draw the code again at full resolution first; mail sends what is shown.
        const bool redrawn = t.withImage && t.command != &SKTWindowController::Mail_Button;
        EXPECT_EQ(Symbol_Encoding_Count() - before, redrawn ? 1 : 0);
        EXPECT_EQ(Type_draw_2d_flag.load(), redrawn ? 0 : 1);
        // The flag outlives the window, and the mail row leaves it at 1, so it is put back before
        // the next row or test.
        Type_draw_2d_flag = 0;
    }
}

// The twelve digits in the second row print although the check digit is left off, whereas letters
// stop the command before any window opens.
TEST(BarcodeGate, InvalidCurrentValueStopsWithOneMessage) {
    const struct {
        const char* value;
        QStringList calls;
        QStringList shown;
    } cases[] = {
        {"ABC", {}, {kInvalid + QStringLiteral("\nEAN-13 takes digits only")}},
        {"590123412345", {"print"}, {}},
    };
    for (const auto& t : cases) {
        ScopedCommandLog log;
        ScopedScriptedAlerts alerts;
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        c.Barcode_Mode_Select();
        c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("EAN-13"));
        fillValueList(c, {QLatin1String(t.value)});
        c.barcode.dataText->setText(QLatin1String(t.value));
        // The alerts are not cleared after this step, so the single message expected covers
        // drawing the code and printing together.
        c.barcodeSetting().goButtonActionPerformed();
        log->log.clear();
        c.Print_Button();
        EXPECT_EQ(log->log, t.calls) << t.value;
        EXPECT_EQ(alerts->messages(), t.shown) << t.value;
    }
}

// Covers four combinations: values from the value list or from a stored series, with or without a
// valid one among them. The gate walks the records. A valid one becomes the selection; if there is
// none, the selection made before the command has to come back.
TEST(BarcodeGate, SeriesValuesSelectTheFirstValidRecordOrRestoreTheRemembered) {
    // Only index 3 is valid, so the search has to pass three refused records and also move past
    // the remembered index 1.
    const QStringList someValid = {"A", "B", "C", kValidEan};
    const QStringList noneValid = {"A", "B", "C", "D"};
    for (const bool valueList : {true, false}) {
        for (const bool anyValid : {true, false}) {
            SCOPED_TRACE(testing::Message() << "value list " << valueList << ", valid " << anyValid);
            ScopedCommandLog log;
            ScopedScriptedAlerts alerts;
            auto w = buildWindow(Edition::Full);
            SKTWindowController& c = *w->controller;
            c.Barcode_Mode_Select();
            // The series supply the value: the mode's own switches say so.
            c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
            c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("EAN-13"));
            c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
            (valueList ? c.settings().Custom_Sheet_RD : c.settings().Data_Set_Sheet_RD)->setChecked(true);
            const QStringList& values = anyValid ? someValid : noneValid;
            if (valueList) {
                fillValueList(c, values);
                // Row 1, "B", is the remembered selection. It differs from both the first row and
                // the valid one, so restoring it cannot be confused with a reset or a match.
                c.valueListPanel().Mark_List_New_Selection_barcode(1);
            } else {
                // Any entries already in the combo box would shift the indexes that the checks
                // rely on.
                c.settings().val_combo_value->clear();
                c.settings().val_combo_value->addItems(values);
                // For a stored series the remembered record is this global index, not a row of the
                // value list.
                Last_Selected_Index = 1;
            }
            log->log.clear();
            c.Print_Button();
            // The selection is read from the same place where it was set for the source in use.
            const int selected = valueList ? c.valueListPanel().selectedListRow() : Last_Selected_Index;
            if (anyValid) {
                EXPECT_EQ(log->log, (QStringList{"print"}));
                EXPECT_EQ(selected, 3);
                // The value field has to follow the selection, or the window would open with a
                // value other than the selected record's.
                EXPECT_EQ(c.barcode.dataText->text(), kValidEan);
                EXPECT_TRUE(alerts->messages().isEmpty());
            } else {
                EXPECT_EQ(log->log, (QStringList{}));
                EXPECT_EQ(selected, 1);
                // The field returns to the remembered record too, although the last value tried
                // was "D".
                EXPECT_EQ(c.barcode.dataText->text(), QStringLiteral("B"));
                // Every value is wrong: the first one's reason shows how.
                EXPECT_EQ(alerts->messages(),
                          QStringList{kInvalid + QStringLiteral("\nValue 1 \u201CA\u201D: EAN-13 takes digits only")});
            }
        }
    }
}

TEST(BarcodeGate, RecordValidityBySymbology) {
    // Lower-case letters need the byte mode of a QR code, which holds 2953 at most, so this length
    // is refused at any error level.
    const QString tooLong(8000, QLatin1Char('x'));
    // An empty value is refused for Code 128 and QR Code alike, and a value of blanks or of
    // Japanese characters for Code 128. The three 2D symbologies are tried with a short text and
    // with one beyond their capacity.
    const struct {
        const char* symbology;
        QString value;
        bool valid;
    } cases[] = {
        {"Code 128", "", false},
        {"Code 128", "  ", false},
        {"Code 128", QStringLiteral("日本"), false},
        {"Code 128", "ABC-123", true},
        {"EAN-13", "ABC", false},
        {"EAN-13", kValidEan, true},
        {"QR Code", "hello", true},
        {"QR Code", tooLong, false},
        {"PDF417", "hello", true},
        {"PDF417", tooLong, false},
        {"DataMatrix", "hello", true},
        {"DataMatrix", tooLong, false},
        {"QR Code", "", false},
    };
    // A single window serves all rows, so the sizes set below hold throughout and a row changes
    // only the symbology and the value.
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Barcode_Mode_Select();
    // The module size and error level a new barcode setting starts with, and a PDF417 frame
    // that gives each of its modules and rows whole pixels, so that only the values decide.
    const struct {
        const char* stepper;
        int value;
    } sizes[] = {{"dm_moduleStepper_2D", 3}, {"pdf_ec_lvl_Stepper", 3}, {"Pdf_widthStepper_2D", 300},
                 {"pdf_HeightStepper_2D", 100}};
    for (const auto& size : sizes) {
        // Checked first, as a renamed stepper would otherwise be dereferenced as null.
        ASSERT_NE(w->find<tw::Stepper>(size.stepper), nullptr) << size.stepper;
        w->find<tw::Stepper>(size.stepper)->setValue(size.value);
    }
    // The records' values come from the list, not the value field.
    c.barcode.barcode_value_chk->setChecked(true);
    for (const auto& t : cases) {
        c.barcode.barcodeTypePopup->setCurrentText(QLatin1String(t.symbology));
        // A combo box that is not editable ignores text it does not list, and the row would then
        // silently test the previous symbology.
        ASSERT_EQ(c.barcode.barcodeTypePopup->currentText(), QLatin1String(t.symbology));
        // The list holds just this value, so record 0 in the check below is the row's value.
        fillValueList(c, {t.value});
        // The value is cut to 20 characters in the message, which keeps the 8000-character rows
        // readable.
        EXPECT_EQ(c.barcodeSetting().Check_Barcode_Value_is_Valid_in_Series(0), t.valid) << t.symbology << " " << t.value.left(20).toStdString();
    }
}

// Sets no stepper, unlike the test before it, so the sizes a new window starts with have to be
// enough for both encoders.
TEST(BarcodeGate, AFreshWindowTakesPdf417AndDataMatrixValues) {
    // Sizes of 0 would make both encoders refuse every value until a new setting was started.
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Barcode_Mode_Select();
    for (const char* symbology : {"PDF417", "DataMatrix"}) {
        c.barcode.barcodeTypePopup->setCurrentText(QLatin1String(symbology));
        fillValueList(c, {QStringLiteral("hello")});
        EXPECT_TRUE(c.barcodeSetting().Check_Barcode_Value_is_Valid_in_Series(0)) << symbology;
    }
}

TEST(ToolCommands, WindowsGetTheirFlagsAndTheSeriesChoicesAreRefreshed) {
    // Toolbar and menu items for the same tool must make the same calls. For import and generate,
    // the flags have to be set before the window opens.
    const struct {
        const char* action;
        QStringList calls;
    } cases[] = {
        {"Batch_Toolbar_Item", {"batch"}},
        {"manage_series_menu_item", {"batch"}},
        {"Import_Wzd_Toolbar_Item", {"flags import 1 0", "import"}},
        {"import_wizard_menu_item", {"flags import 1 0", "import"}},
        {"Create_Ser_Toolbar_Item", {"flags generate 1 0", "generate"}},
        {"create_series_menu_item", {"flags generate 1 0", "generate"}},
        {"Crop_Toolbar_Item", {"crop"}},
    };
    // Log and window are shared by all rows, so the loop clears the log and the series names
    // before it triggers an action.
    ScopedCommandLog log;
    auto w = buildWindow(Edition::Full);
    w->controller->Designing_Mode_Select();
    // A series made while the window ran is offered once the window has closed.
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("Made_By_Tool"), {QStringLiteral("1")}));
    QComboBox* names = w->controller->settings().val_combo_list;
    for (const auto& t : cases) {
        log->log.clear();
        // Emptied so that the series can be found afterwards only if the command filled the box
        // again.
        names->clear();
        w->find<QAction>(t.action)->trigger();
        EXPECT_EQ(log->log, t.calls) << t.action;
        // findText gives -1 for a missing name. Asking for 1 or more also demands that another
        // entry stays ahead of the series at index 0.
        EXPECT_GE(names->findText(QStringLiteral("Made_By_Tool")), 1) << t.action;
    }
    // The data folder is not a temporary one, so the series would otherwise be offered to later
    // tests. The loop uses EXPECT, so a failed row still gets here.
    QFile::remove(Series_File_Path(Data_Folder_Path, QStringLiteral("Made_By_Tool")));
}

TEST(ToolCommands, HelpAndAboutRunThroughTheModalRunner) {
    // Stands in for running the windows modally, so the test does not wait for someone to close
    // them.
    ScopedScriptedModalRunner runner;
    auto w = buildWindow(Edition::Full);
    w->find<QAction>("Help_Toolbar_Item")->trigger();
    w->find<QAction>("About_Toolbar_Item")->trigger();
    EXPECT_EQ(runner->ran, (std::vector<QString>{QStringLiteral("HelpWindow"), QStringLiteral("AboutWindow")}));
}

TEST(LabelCommands, PropertiesAndBackground) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("paper.png"));
    // A real picture on disk, so that the path given by the library leads to something that can be
    // loaded.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    ASSERT_TRUE(image.save(picture));
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        ScopedCommandLog log;
        log->libraryAnswer = chosen ? picture : QString();
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        c.Designing_Mode_Select();
        // Switched off first, so that finding it on afterwards shows that the chosen picture did
        // it; with no choice it has to stay off.
        c.Front_card_Prop.setCard_fill_chk(false);
        Remove_All_Tab_Items(c.design.sett_tab);
        log->log.clear();
        w->find<QPushButton>("Card_Bckgrnd_btn")->click();
        EXPECT_EQ(log->log, QStringList{"library B"});
        // The label's panels come back whether or not a picture was chosen.
        EXPECT_EQ(c.design.sett_tab->count(), 4);
        EXPECT_EQ(c.Front_card_Prop.Card_fill_chk(), chosen);
        if (chosen) {
            EXPECT_EQ(c.Front_card_Prop.Card_fill_style(), QStringLiteral("I"));
            EXPECT_EQ(c.label.Card_Image_path->toPlainText(), picture);
            // Choosing a picture also brings the background panel to the front.
            EXPECT_EQ(c.design.sett_tab->currentWidget()->objectName(), QStringLiteral("card_bkgd_tab"));
        }
    }
    // The properties button is tried on a fresh window, untouched by the pictures above, and has
    // to rebuild the same four tabs.
    auto w = buildWindow(Edition::Full);
    w->controller->Designing_Mode_Select();
    Remove_All_Tab_Items(w->controller->design.sett_tab);
    w->find<QPushButton>("Card_Prop_btn")->click();
    EXPECT_EQ(w->controller->design.sett_tab->count(), 4);
}

TEST(LabelCommands, ExportSingleFileWritesTheFrontInTheNamedType) {
    QTemporaryDir dir;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Designing_Mode_Select();
    w->document->addInGraphics(square());
    const struct {
        const char* name;
        bool increase;
        QByteArray format;
        int dpi;
    } cases[] = {
        {"front.png", false, "png", 72},
        {"front.jpg", false, "jpeg", 72},
        {"front600.png", true, "png", 600},
    };
    // The canvas size counts 72 units to the inch, so pixels are size * dpi / 72: a side of 144
    // gives 144 pixels at 72 dpi and 1200 at 600.
    const tw::Size label = c.graphicView()->bounds().size;
    for (const auto& t : cases) {
        const QString path = dir.filePath(QLatin1String(t.name));
        // Stops at a failed export, since the reader below would have no file to examine.
        ASSERT_TRUE(c.exportCommands().Export_Single_File(path, false, t.increase)) << t.name;
        QImageReader reader(path);
        // The type follows the file name's ending, and Qt reports "jpeg" for a .jpg file.
        EXPECT_EQ(reader.format(), t.format) << t.name;
        // One pixel of tolerance allows for rounding when the scaled size is not whole.
        EXPECT_NEAR(reader.size().width(), label.width * t.dpi / 72, 1) << t.name;
        EXPECT_NEAR(reader.size().height(), label.height * t.dpi / 72, 1) << t.name;
    }
    // Needs the pngcheck program on the path: execute gives -2 when it cannot be started, so its
    // absence fails the test just as a malformed file does.
    EXPECT_EQ(QProcess::execute(QStringLiteral("pngcheck"), {QStringLiteral("-q"), dir.filePath("front.png")}), 0);
}

} // namespace
