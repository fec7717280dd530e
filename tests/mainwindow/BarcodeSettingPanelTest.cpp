// The barcode setting mode's panel on the real window, offscreen, driven by the user's signals:
// symbologies chosen, values typed, sizes stepped, a logo chosen from the (scripted) picture
// library, the preview read back with an independent decoder, and the quick barcode placed.
#include "BarcodeExportScript.h"
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/LogoCache.h"
#include "canvas/BarcodePanelValues.h"
#include "barcodepanel/BarcodePanelHandlers.h"
#include "canvas/SKTGraphicView.h"
#include "imagetools/ImageToolWindows.h"
#include "mainwindow/SettingControls.h"
#include "model/SKTGraphic.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/ProcessTempFolder.h"
#include "qrcontent/forms/QrFormPanels.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <QAction>
#include <QDir>
#include <QLocale>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The picture library answering one path.
struct LibraryAnswer : ImageToolWindows {
    QString path;
    QStringList modes;
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString& mode) override {
        modes << mode;
        return path;
    }
};

struct SettingPanel : ::testing::Test {
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    ScopedScriptedAlerts alerts;
    std::shared_ptr<LibraryAnswer> library = std::make_shared<LibraryAnswer>();

    void SetUp() override {
        setImageToolWindows(library);
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->Set_Text_Change_Notification(); // as the program's launch does
        c->Barcode_Mode_Select();
    }
    void TearDown() override {
        w.reset();
        setImageToolWindows(nullptr);
    }

    template <typename T = QWidget> T* find(const char* name) { return w->find<T>(name); }

    // The user picks a title in the symbology pop-up.
    void choose(const char* title) {
        QComboBox* popup = c->barcode.barcodeTypePopup;
        const int index = popup->findText(QLatin1String(title));
        ASSERT_GE(index, 0) << title;
        popup->setCurrentIndex(index);
        emit popup->activated(index);
    }
    // The user types a two-dimensional value.
    void type2D(const QString& text) {
        c->barcode.dataText_2D->setPlainText(text);
        c->textDidChange(c->barcode.dataText_2D);
    }
    void typeLinear(const QString& text) {
        c->barcode.dataText->setText(text);
        emit c->barcode.dataText->textEdited(text);
    }
    QString decodedPreview(const char* formats = "") {
        testdecode::Options options;
        options.formats = formats;
        return testdecode::decode(testdecode::onWhite(c->barcode.barcodeImage->image(), 40), options).text;
    }
};

QString writeLogo(const QTemporaryDir& dir, int width, int height) {
    QImage logo(width, height, QImage::Format_ARGB32);
    logo.fill(QColor(200, 30, 30));
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    logo.save(path);
    return path;
}

TEST_F(SettingPanel, QrCodeWithVersionSizeAndLogoDecodesToTheLink) {
    choose("QR Code");
    EXPECT_GE(c->barcode.sett_tab_barcode->indexOf(c->kept.qr_logo_tab_item_sett.page), 0);
    const QString link = QStringLiteral("https://example.org/labels?id=42");
    type2D(link);
    // The preview shows a point a pixel: 90 points give the 65 modules of version 10 (with their
    // quiet zone) more than a pixel each on screen.
    c->barcode.HeightStepper_2D->stepBy(30);
    EXPECT_EQ(c->barcode.HeightText_2D->text(), QString::number(c->barcode.HeightStepper_2D->value()));
    c->barcode.qr_version_ComboBox->setCurrentIndex(10);
    EXPECT_GE(c->barcode.HeightStepper_2D->value(), 57);
    EXPECT_EQ(c->barcode.HeightStepper_2D->minimum(), 57);

    QTemporaryDir dir;
    library->path = writeLogo(dir, 400, 100);
    c->settings().Use_Logo_chk->click();
    EXPECT_TRUE(c->USE_QR_LOGO);
    EXPECT_TRUE(c->barcode.Use_logo_box->isEnabled());
    c->barcode.Use_Browse_Logo_Btn->click();
    EXPECT_EQ(library->modes, QStringList{QStringLiteral("QR")});
    EXPECT_EQ(c->barcode.Use_logo_path->toPlainText(), library->path);
    EXPECT_EQ(c->USE_QR_LOGO_IMG.size().width, 200.0);
    EXPECT_EQ(c->USE_QR_LOGO_IMG.size().height, 50.0);
    EXPECT_EQ(decodedPreview("QRCode"), link);
    EXPECT_TRUE(alerts->shown().empty());

    // "Use in Design": a barcode of the panel's settings on the label, in design mode.
    const auto before = c->graphicView()->graphics().size();
    c->barcode.Use_Quick_Barcode_Btn->click();
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
    const auto graphics = c->graphicView()->graphics();
    ASSERT_EQ(graphics.size(), before + 1);
    const SKTGraphic& placed = *graphics.back();
    EXPECT_EQ(placed.two_d_font_val, link);
    EXPECT_TRUE(placed.USE_QR_LOGO);
    EXPECT_EQ(placed.USE_QR_LOGO_PATH, library->path);
    EXPECT_EQ(placed.qr_version_index, 10);
    const QImage picture = placed._barcode_image.render(int(placed._barcode_image.size().width * 3),
                                                        int(placed._barcode_image.size().height * 3));
    EXPECT_EQ(testdecode::decode(testdecode::onWhite(picture, 40)).text, link);
}

TEST_F(SettingPanel, Ean13WithWiderBarsAndNoHeaderDecodes) {
    choose("EAN-13");
    typeLinear(QStringLiteral("590123412345"));
    EXPECT_FALSE(find("kerning_value_Checkbox")->isEnabled());
    EXPECT_TRUE(c->barcode.dataText->isVisible());
    EXPECT_FALSE(c->barcode.dataText_2D->isVisible());
    EXPECT_LT(c->barcode.sett_tab_barcode->indexOf(c->kept.qr_logo_tab_item_sett.page), 0);
    const double width = c->barcodeSetting().barcodePreviewPicture.size().width;
    c->settings().widthStepper->stepBy(5);
    EXPECT_GT(c->barcodeSetting().barcodePreviewPicture.size().width, width);
    const double height = c->barcodeSetting().barcodePreviewPicture.size().height;
    c->settings().hideHeaderCheckbox->click();
    EXPECT_LT(c->barcodeSetting().barcodePreviewPicture.size().height, height);
    EXPECT_EQ(decodedPreview("EAN-13"), QStringLiteral("5901234123457"));

    c->settings().barcode_clr->chooseColor(QColor(0, 0, 120));
    c->settings().bar_back_clr->chooseColor(QColor(255, 255, 200));
    c->barcode.Use_Quick_Barcode_Btn->click();
    const SKTGraphic& placed = *c->graphicView()->graphics().back();
    EXPECT_EQ(placed.linear_font_val, QStringLiteral("590123412345"));
    EXPECT_EQ(placed.show_hide_hdr, 1);
    EXPECT_EQ(placed.barcode_clr_val.toQColor(), QColor(0, 0, 120));
    EXPECT_EQ(placed.barcode_back_clr_val.toQColor(), QColor(255, 255, 200));
    EXPECT_NEAR(placed.linear_width_val, c->settings().widthStepper->value(), 1e-6);
}

// What each edit encodes again: recomposing and redrawing a kept symbol encodes nothing.
TEST_F(SettingPanel, RedrawRoadsCountedByEncodings) {
    choose("QR Code");
    type2D(QStringLiteral("road test"));
    struct Case {
        const char* what;
        std::function<void(SKTWindowController&)> edit;
        int encodings;
        int pictureChanges; // 1 changes, 0 stays, -1 either
    };
    const Case cases[] = {
        {"header edited",
         [](SKTWindowController& c) {
             c.barcode.HeaderText->setText(QStringLiteral("NEW HEADER"));
             emit c.barcode.HeaderText->textEdited(c.barcode.HeaderText->text());
         },
         0, 1},
        {"left and right margin", [](SKTWindowController& c) { c.window()->findChild<QDoubleSpinBox*>(QStringLiteral("LR_mar_Stepper"))->stepBy(5); }, 0, 1},
        {"value margin", [](SKTWindowController& c) { c.window()->findChild<QDoubleSpinBox*>(QStringLiteral("val_mar_Stepper"))->stepBy(5); }, 0, 0},
        {"version", [](SKTWindowController& c) { c.barcode.qr_version_ComboBox->setCurrentIndex(5); }, 1, -1},
        {"error correction", [](SKTWindowController& c) { c.barcode.qr_ec_lvl_ComboBox->setCurrentIndex(3); }, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int before = Symbol_Encoding_Count();
        const QImage picture = c->barcode.barcodeImage->image();
        k.edit(*c);
        EXPECT_EQ(Symbol_Encoding_Count() - before, k.encodings);
        if (k.pictureChanges >= 0)
            EXPECT_EQ(c->barcode.barcodeImage->image() != picture, k.pictureChanges == 1);
    }
    // PDF417's rows redraw an unchanged symbol; the symbology change regenerates.
    choose("PDF417");
    const QImage pdf = c->barcode.barcodeImage->image();
    int before = Symbol_Encoding_Count();
    c->settings().pdf_row_Stepper->stepBy(3);
    EXPECT_EQ(Symbol_Encoding_Count() - before, 1);
    EXPECT_EQ(c->barcode.barcodeImage->image(), pdf);
    before = Symbol_Encoding_Count();
    choose("DataMatrix");
    EXPECT_EQ(Symbol_Encoding_Count() - before, 1);
}

// A length typed into a field of the barcode setting or advanced QR mode, as a user types it
// (each keystroke, then Tab), is taken only inside the label bounds in the mode's unit. Anything
// else is refused when editing ends: a message names the range, and the field, the value and the
// preview are those from before the edit, also where a number typed on the way was in range.
TEST_F(SettingPanel, ALengthOutsideTheBoundsIsRefusedWithTheRange) {
    choose("EAN-13");
    typeLinear(QStringLiteral("590123412345"));
    const auto typeAndTab = [](QLineEdit* field, const QString& text) {
        for (qsizetype i = 1; i <= text.size(); ++i) {
            field->setText(text.left(i));
            emit field->textEdited(field->text());
        }
        emit field->editingFinished();
    };
    const struct {
        int mode;
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {0, "HeightText", "1e30", "Bar Height must be between 0.01 and 508 cm."},
        {0, "HeightText", "-1", "Bar Height must be between 0.01 and 508 cm."},
        {0, "hdr_mar_Text", "nan", "Header margin must be between 0 and 508 cm."},
        {0, "LR_mar_Text", "inf", "Left and Right must be between 0 and 508 cm."},
        {0, "TB_mar_Text", "50900", "Top and Bottom must be between 0 and 508 cm."},
        {2, "ADV_QR_LR_mar_Text", "1e30", "Left and Right Margin must be between 0 and 508 cm."},
        {2, "ADV_QR_hdr_mar_Text", "-inf", "Header margin must be between 0 and 508 cm."},
    };
    // A new window measures both modes in centimetres.
    ASSERT_EQ(Measument_Unit_Is_Barcode, 1);
    ASSERT_EQ(Measument_Unit_Is_Adv_QR, 1);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed);
        if (row.mode == 2 && Barcode_Setting_Or_Designing_Mode.load() != 2)
            c->Advance_QR_Mode_Select();
        auto* field = find<QLineEdit>(row.field);
        const QImage preview = (row.mode == 2 ? c->advQr.QR_barcodeImage : c->barcode.barcodeImage)->image();
        ASSERT_FALSE(preview.isNull());
        const QString shown = field->text();
        const double value = c->Setting_Length(QLatin1String(row.field));
        const qsizetype messages = alerts->messages().size();
        typeAndTab(field, QLatin1String(row.typed));
        ASSERT_EQ(alerts->messages().size(), messages + 1);
        EXPECT_EQ(alerts->messages().last(), QLatin1String(row.message));
        EXPECT_EQ(field->text(), shown);
        EXPECT_EQ(c->Setting_Length(QLatin1String(row.field)), value);
        EXPECT_EQ((row.mode == 2 ? c->advQr.QR_barcodeImage : c->barcode.barcodeImage)->image(), preview);
    }
    // The stepper reaches as far as typing does; a length inside the range is taken unasked.
    auto* margin = find<QLineEdit>("ADV_QR_LR_mar_Text");
    EXPECT_EQ(find<QDoubleSpinBox>("ADV_QR_LR_mar_Stepper")->maximum(), 508);
    const qsizetype messages = alerts->messages().size();
    typeAndTab(margin, QStringLiteral("0.5"));
    EXPECT_EQ(alerts->messages().size(), messages);
    EXPECT_EQ(c->Setting_Length(QStringLiteral("ADV_QR_LR_mar_Text")), 0.5);
}

// The barcode's other sizes, typed key by key and ended with Tab, take only a number their
// stepper holds, as the renderer reads the stepper: any other text is refused with a message that
// names the stepper's range, and the field, the stepper and the preview stay as they were. A
// number in range is taken into both.
TEST_F(SettingPanel, ASizeItsStepperCannotHoldIsRefusedWithTheRange) {
    const struct {
        const char* title;
        const char* field;
        const char* stepper;
        const char* typed;
        const char* message;
    } cases[] = {
        {"EAN-13", "widthText", "widthStepper", "1e30", "Bar Width must be between 1.67 and 1000 mils."},
        {"EAN-13", "widthText", "widthStepper", "-1e30", "Bar Width must be between 1.67 and 1000 mils."},
        {"EAN-13", "widthText", "widthStepper", "nan", "Bar Width must be between 1.67 and 1000 mils."},
        {"QR Code", "HeightText_2D", "HeightStepper_2D", "inf",
         "QR Code size must be a whole number between 21 and 491 pt."},
        {"QR Code", "HeightText_2D", "HeightStepper_2D", "99999999999",
         "QR Code size must be a whole number between 21 and 491 pt."},
        {"PDF417", "pdf_HeightText_2D", "pdf_HeightStepper_2D", "1e30",
         "PDF417 height must be a whole number between 0 and 491 pt."},
        {"PDF417", "Pdf_widthText_2D", "Pdf_widthStepper_2D", "-1e30",
         "PDF417 width must be a whole number between 0 and 491 pt."},
        {"DataMatrix", "dm_widthText_2D", "dm_widthStepper_2D", "nan",
         "DataMatrix width must be a whole number between 0 and 100000 pt."},
        {"DataMatrix", "dm_HeightText_2D", "dm_HeightStepper_2D", "99999999999",
         "DataMatrix height must be a whole number between 0 and 100000 pt."},
        {"DataMatrix", "dm_moduleText_2D", "dm_moduleStepper_2D", "2.5",
         "DataMatrix module size must be a whole number between 1 and 100 pt."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed);
        choose(row.title);
        if (QLatin1String(row.title) == QLatin1String("EAN-13"))
            typeLinear(QStringLiteral("590123412345"));
        auto* field = find<QLineEdit>(row.field);
        auto* stepper = find<QAbstractSpinBox>(row.stepper);
        const QImage preview = c->barcode.barcodeImage->image();
        ASSERT_FALSE(preview.isNull());
        const double shown = field->text().toDouble();
        const QString held = stepper->text();
        const qsizetype messages = alerts->messages().size();
        typeKeysAndTab(field, QLatin1String(row.typed));
        ASSERT_EQ(alerts->messages().size(), messages + 1);
        EXPECT_EQ(alerts->messages().last().toStdString(), row.message);
        bool number = false;
        EXPECT_EQ(field->text().toDouble(&number), shown) << field->text().toStdString();
        EXPECT_TRUE(number);
        EXPECT_EQ(stepper->text(), held);
        EXPECT_EQ(c->barcode.barcodeImage->image(), preview);
    }
    // Inside the range: taken unasked, the field showing what the stepper holds.
    choose("DataMatrix");
    const qsizetype messages = alerts->messages().size();
    typeKeysAndTab(find<QLineEdit>("dm_moduleText_2D"), QStringLiteral(" 4 "));
    choose("EAN-13");
    typeKeysAndTab(find<QLineEdit>("widthText"), QStringLiteral("25"));
    EXPECT_EQ(alerts->messages().size(), messages);
    EXPECT_EQ(find<tw::Stepper>("dm_moduleStepper_2D")->value(), 4);
    EXPECT_EQ(find<QLineEdit>("dm_moduleText_2D")->text(), QStringLiteral("4"));
    EXPECT_EQ(find<QDoubleSpinBox>("widthStepper")->value(), 25);
    // The advanced QR mode's size, its minimum following the version chosen.
    c->Advance_QR_Mode_Select();
    auto* size = find<QLineEdit>("ADV_QR_HeightText_2D");
    const QImage preview = c->advQr.QR_barcodeImage->image();
    const QString shown = size->text();
    const int minimum = find<tw::Stepper>("ADV_QR_HeightStepper_2D")->minimum();
    const qsizetype before = alerts->messages().size();
    typeKeysAndTab(size, QStringLiteral("1e30"));
    ASSERT_EQ(alerts->messages().size(), before + 1);
    EXPECT_EQ(alerts->messages().last().toStdString(),
              QStringLiteral("QR Code size must be a whole number between %1 and 491 pt.")
                  .arg(minimum)
                  .toStdString());
    EXPECT_EQ(size->text(), shown);
    EXPECT_EQ(c->advQr.QR_barcodeImage->image(), preview);
}

TEST_F(SettingPanel, EmptyValueGivesTheBlankImageAndTheNotice) {
    for (const char* title : {"Code 128", "QR Code", "PDF417", "DataMatrix"}) {
        SCOPED_TRACE(title);
        choose(title);
        if (QString::fromLatin1(title) == QLatin1String("Code 128"))
            typeLinear(QString());
        else
            type2D(QString());
        choose(title);
        EXPECT_TRUE(c->barcode.barcodeImage->image().isNull());
        EXPECT_FALSE(c->barcode.barcode_error_label->isHidden());
    }
    EXPECT_TRUE(alerts->shown().empty());
    // The flag a keystroke sets is cleared however its rebuild ends.
    EXPECT_EQ(Type_draw_2d_flag.load(), 0);
    type2D(QStringLiteral("drawn again"));
    EXPECT_FALSE(c->barcode.barcodeImage->image().isNull());
    EXPECT_TRUE(c->barcode.barcode_error_label->isHidden());
}

TEST_F(SettingPanel, TabsFontsColoursAndResolutionCanBeReached) {
    QTabWidget* tabs = c->barcode.sett_tab_barcode;
    for (const TabItem* item : {&c->kept.Font_tab_item_bar, &c->kept.Color_tab_item_bar, &c->kept.dpi_tab_item})
        EXPECT_GE(tabs->indexOf(item->page), 0) << item->label.toStdString();
    // The resolution typed into its field is the one the pictures use.
    c->barcode.DPI_ComboBox->setCurrentIndex(c->barcode.DPI_ComboBox->findText(QStringLiteral("Custom")));
    auto* dpi = find<QLineEdit>("dpi_Text");
    dpi->setText(QStringLiteral("300"));
    emit dpi->editingFinished();
    EXPECT_EQ(USED_DPI_VALUE.load(), 300);
    EXPECT_EQ(find<QSpinBox>("dpi_Stepper")->value(), 300);
    c->barcode.DPI_ComboBox->setCurrentIndex(0);
    USED_DPI_VALUE = 600;

    // Help buttons through the long message box, answered by the scripted runner.
    ScopedScriptedModalRunner runner;
    for (const PanelHelp& help : Barcode_Panel_Help_Texts()) {
        SCOPED_TRACE(help.button);
        auto* button = find<QPushButton>(help.button);
        ASSERT_NE(button, nullptr);
        const size_t ran = runner->ran.size();
        button->click();
        EXPECT_EQ(runner->ran.size(), ran + 1);
        EXPECT_EQ(Cutom_Msg_Title, QString::fromLatin1(help.title));
        EXPECT_EQ(Cutom_Msg_Val, QString::fromLatin1(help.text));
    }
}

TEST_F(SettingPanel, EveryControlOfThePageHasAnAccessibleName) {
    QWidget* page = c->kept.Barcode_setting_tab.page;
    QStringList nameless;
    QWidget* pages[] = {page, c->kept.qr_logo_tab_item_sett.page};
    for (QWidget* root : pages)
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                                 qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                                 qobject_cast<QPlainTextEdit*>(widget);
            if (!control || widget->objectName().isEmpty() || qobject_cast<QLineEdit*>(widget->parent()) ||
                qobject_cast<QAbstractSpinBox*>(widget->parent()) || qobject_cast<QComboBox*>(widget->parent()))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                nameless << widget->objectName();
        }
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QLatin1Char(' ')).toStdString();
}

// The advanced QR mode's colours, logo, notice and validity.
TEST_F(SettingPanel, AdvancedQrColoursLogoAndNothingToEncode) {
    c->Advance_QR_Mode_Select();
    ASSERT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 2);
    auto decodedAdvanced = [this] {
        return testdecode::decode(testdecode::onWhite(c->advQr.QR_barcodeImage->image(), 40)).text;
    };
    EXPECT_EQ(decodedAdvanced(), QStringLiteral("Sample Text"));
    // A header edit composes the kept symbol again without encoding it; a margin likewise.
    int before = Symbol_Encoding_Count();
    QImage shown = c->advQr.QR_barcodeImage->image();
    c->advQr.ADV_QR_HeaderText->setText(QStringLiteral("Another header"));
    emit c->advQr.ADV_QR_HeaderText->textEdited(c->advQr.ADV_QR_HeaderText->text());
    c->window()->findChild<QDoubleSpinBox*>(QStringLiteral("ADV_QR_LR_mar_Stepper"))->stepBy(5);
    EXPECT_EQ(Symbol_Encoding_Count(), before);
    EXPECT_NE(c->advQr.QR_barcodeImage->image(), shown);
    // The size encodes again.
    c->advQr.ADV_QR_HeightStepper_2D->stepBy(4);
    EXPECT_EQ(Symbol_Encoding_Count(), before + 1);
    // Module colour from its well; a transparent background drawn on white still decodes.
    c->advQr.ADV_QR_barcode_clr->chooseColor(QColor(0, 0, 140));
    EXPECT_EQ(decodedAdvanced(), QStringLiteral("Sample Text"));
    c->advQr.ADV_QR_transp_bg_chk->click();
    EXPECT_FALSE(c->advQr.ADV_QR_back_bg_clr->isEnabled());
    EXPECT_EQ(decodedAdvanced(), QStringLiteral("Sample Text"));
    // A logo at level H decodes; the placed values carry it and the colours.
    QTemporaryDir dir;
    library->path = writeLogo(dir, 50, 100);
    c->advQr.ADV_QR_ec_lvl_ComboBox->setCurrentIndex(3);
    c->advQr.ADV_QR_Use_Logo_chk->click();
    c->advQr.ADV_QR_Use_Browse_Logo_Btn->click();
    EXPECT_EQ(c->ADV_QR_USE_QR_LOGO_IMG.size().width, 100.0);
    EXPECT_EQ(c->ADV_QR_USE_QR_LOGO_IMG.size().height, 200.0);
    EXPECT_EQ(c->advQr.ADV_QR_Use_logo_path->toPlainText(), library->path);
    EXPECT_EQ(decodedAdvanced(), QStringLiteral("Sample Text"));
    const AdvancedQrPanelValues values = c->Advanced_Qr_Panel_Values();
    EXPECT_TRUE(values.ADV_QR_USE_QR_LOGO);
    EXPECT_EQ(values.ADV_QR_USE_QR_LOGO_PATH, library->path);
    EXPECT_EQ(values.ADV_QR_barcode_clr.toQColor(), QColor(0, 0, 140));
    EXPECT_EQ(values.ADV_QR_transp_bg_chk, 1);

    // Nothing to encode: the notice, no symbol, and the output commands refuse.
    c->advancedQr().qrForms().text->Text_Field->clear();
    EXPECT_FALSE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_TRUE(c->advQr.QR_barcodeImage->image().isNull());
    EXPECT_FALSE(c->Check_Valid_ADV_QR_Code());
    ASSERT_FALSE(alerts->shown().empty());
    EXPECT_EQ(alerts->shown().back().request.message.trimmed(), QStringLiteral("Please generate QR Code."));
}

// Copy, "Use in Design" and Reset of the advanced QR mode.
TEST_F(SettingPanel, AdvancedQrCopyPlaceAndReset) {
    c->Advance_QR_Mode_Select();
    // Mended: "QrCode.pdf" is written in this process's own temporary folder.
    c->advQr.ADV_QR_Copy_Btn->click();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasFormat(QStringLiteral("application/pdf")));
    ASSERT_EQ(copied->urls().size(), 1);
    const QString file = copied->urls().front().toLocalFile();
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("QrCode.pdf"));
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(tw::processTempFolder()).absoluteFilePath());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(alerts->messages().back().startsWith(QStringLiteral("QR Code is copied successfully.")));

    c->advQr.ADV_QR_HeaderText->setText(QStringLiteral("Changed"));
    c->advQr.ADV_QR_barcode_clr->chooseColor(QColor(0, 100, 0));
    c->advQr.ADV_QR_hideFooterCheckbox->setChecked(true);
    // Answered No: nothing changes.
    alerts->answer(1);
    c->advQr.ADV_QR_Reset_All_Btn->click();
    EXPECT_EQ(c->advQr.ADV_QR_HeaderText->text(), QStringLiteral("Changed"));
    EXPECT_EQ(c->advQr.ADV_QR_barcode_clr->color(), QColor(0, 100, 0));
    // Answered Yes: the mode's starting values.
    c->advancedQr().advancedQrForm[QStringLiteral("AQR_URL_STR")] = QStringLiteral("https://example.org/");
    alerts->answer(0);
    c->advQr.ADV_QR_Reset_All_Btn->click();
    EXPECT_EQ(c->advQr.ADV_QR_HeaderText->text(), QStringLiteral("My QR Code"));
    EXPECT_EQ(c->advQr.ADV_QR_FooterText->text(), QStringLiteral("SCAN ME"));
    EXPECT_FALSE(c->advQr.ADV_QR_hideFooterCheckbox->isChecked());
    EXPECT_EQ(c->advQr.ADV_QR_HeightText_2D->text(), QStringLiteral("120"));
    EXPECT_EQ(c->advQr.ADV_QR_HeightStepper_2D->value(), 120);
    EXPECT_EQ(c->ADV_QR_header_font.pointSize, 20.0);
    EXPECT_EQ(c->advQr.ADV_QR_align_hdr_combo->currentIndex(), 1);
    EXPECT_NEAR(c->Setting_Length(QStringLiteral("ADV_QR_LR_mar_Text")), 0.1, 1e-9);
    EXPECT_EQ(c->advQr.ADV_QR_barcode_clr->color(), QColor(Qt::black));
    EXPECT_EQ(c->advQr.ADV_QR_back_bg_clr->color(), QColor(Qt::white));
    EXPECT_FALSE(c->ADV_QR_USE_QR_LOGO);
    EXPECT_EQ(c->advancedQr().Selected_Qr_Category, QStringLiteral("Text"));
    EXPECT_EQ(c->advancedQr().advancedQrForm.value(QStringLiteral("AQR_TEXT_STR")), QStringLiteral("Sample Text"));
    EXPECT_TRUE(c->advancedQr().advancedQrForm.value(QStringLiteral("AQR_URL_STR")).isEmpty());
    EXPECT_EQ(testdecode::decode(testdecode::onWhite(c->advQr.QR_barcodeImage->image(), 40)).text,
              QStringLiteral("Sample Text"));

    // "Use in Design": a QR Code of the payload on the label, in design mode.
    const auto before = c->graphicView()->graphics().size();
    c->advQr.ADV_QR_Use_In_Design_Btn->click();
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
    ASSERT_EQ(c->graphicView()->graphics().size(), before + 1);
    EXPECT_EQ(c->graphicView()->graphics().back()->two_d_font_val, QStringLiteral("Sample Text"));
}

// Mended: the output commands empty the render engine's logo cache, so a logo file changed on
// disk is read again.
TEST_F(SettingPanel, OutputCommandsEmptyTheLogoCache) {
    Barcode_Logo_List().addLogoItemWithImage(tw::Picture(), QStringLiteral("BAR_1"), QStringLiteral("/gone.png"));
    ASSERT_EQ(Barcode_Logo_List().count(), 1u);
    c->Designing_Mode_Select();
    c->Set_Front_Back_Value_To_Print_Export_Mail();
    EXPECT_EQ(Barcode_Logo_List().count(), 0u);
}

// The bars and the QR Code are never smaller than a pixel of the output: a bar width, a bar height
// or a QR Code size below that is refused when Tab ends the edit, with the range, on an English and
// a German desktop alike; the field and the preview stay as they were, and the smallest numbers
// are taken.
TEST_F(SettingPanel, BarsAndSymbolsTooSmallToPrintAreRefusedWithTheRange) {
    const struct {
        const char* title;
        const char* field;
        const char* typed;
        const char* message;
    } cases[] = {
        {"EAN-13", "widthText", "0", "Bar Width must be between 1.67 and 1000 mils."},
        {"EAN-13", "widthText", "1,67", "Bar Width must be between 1.67 and 1000 mils."},
        {"EAN-13", "widthText", "100000", "Bar Width must be between 1.67 and 1000 mils."},
        {"EAN-13", "HeightText", "0", "Bar Height must be between 0.01 and 508 cm."},
        {"QR Code", "HeightText_2D", "0", "QR Code size must be a whole number between 21 and 491 pt."},
        {"QR Code", "HeightText_2D", "14", "QR Code size must be a whole number between 21 and 491 pt."},
    };
    const QLocale desktop;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        for (const auto& row : cases) {
            SCOPED_TRACE(std::string(row.field) + " " + row.typed);
            choose(row.title);
            if (QLatin1String(row.title) == QLatin1String("EAN-13"))
                typeLinear(QStringLiteral("590123412345"));
            auto* field = find<QLineEdit>(row.field);
            const QImage preview = c->barcode.barcodeImage->image();
            ASSERT_FALSE(preview.isNull());
            const double shown = field->text().toDouble();
            const qsizetype messages = alerts->messages().size();
            typeKeysAndTab(field, QLatin1String(row.typed));
            ASSERT_EQ(alerts->messages().size(), messages + 1);
            EXPECT_EQ(alerts->messages().last().toStdString(), row.message);
            EXPECT_EQ(field->text().toDouble(), shown) << field->text().toStdString();
            EXPECT_EQ(c->barcode.barcodeImage->image(), preview);
        }
    }
    QLocale::setDefault(desktop);
    const qsizetype messages = alerts->messages().size();
    choose("EAN-13");
    typeKeysAndTab(find<QLineEdit>("widthText"), QStringLiteral("1.67"));
    typeKeysAndTab(find<QLineEdit>("HeightText"), QStringLiteral("0.01"));
    EXPECT_EQ(alerts->messages().size(), messages);
    EXPECT_EQ(find<QDoubleSpinBox>("widthStepper")->value(), 1.67);
    EXPECT_EQ(c->Setting_Length(QStringLiteral("HeightText")), 0.01);
}

// A QR Code whose modules its size cannot give a pixel each at the 600 dpi of the written pictures
// is refused at export with the size it needs, and no file is written.
TEST_F(SettingPanel, AQrCodeTooSmallForItsModulesIsNotExported) {
    QTemporaryDir out;
    ScopedScriptedModalRunner runner;
    runner->script = exportBarcodesAsPngInto(out.path());
    choose("QR Code");
    QString value;
    for (int i = 0; i < 2900; ++i)
        value += QChar(u'a' + (i * 7) % 26);
    type2D(value); // version 40: 185 modules with its quiet zone
    typeKeysAndTab(find<QLineEdit>("HeightText_2D"), QStringLiteral("21"));
    c->window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
    ASSERT_FALSE(alerts->messages().isEmpty());
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Invalid barcode value or value is too long.\nQR Code of 185 "
                                                        "modules needs a size of at least 23 pt at 600 dpi"));
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    // At the size it needs it is written, and reads back.
    typeKeysAndTab(find<QLineEdit>("HeightText_2D"), QStringLiteral("23"));
    c->window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
    const QStringList files = QDir(out.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(testdecode::decode(testdecode::onWhite(QImage(out.filePath(files.first())), 40)).text, value);
}

// A symbol is drawn at its resolution, so its size fields stop at the largest side a picture may
// have there (4096 pixels): a larger size is refused when the edit ends, naming the largest at that
// resolution, never blamed on the value; the largest is taken, exported and read back. A resolution
// the size typed already exceeds is refused, the list showing the one in use. The advanced QR mode,
// at 600 dpi, stops at the same size.
TEST_F(SettingPanel, SymbolSizesStopAtTheLargestTheirResolutionDraws) {
    QTemporaryDir out;
    ScopedScriptedModalRunner runner;
    runner->script = exportBarcodesAsPngInto(out.path());
    QComboBox* dpi = c->barcode.DPI_ComboBox;
    auto chooseDpi = [dpi](const char* title) { dpi->setCurrentIndex(dpi->findText(QLatin1String(title))); };
    const struct {
        const char* title;
        const char* dpi;
        const char* field;
        const char* typed;
        const char* message;
    } refused[] = {
        {"QR Code", "600", "HeightText_2D", "2000", "QR Code size must be a whole number between 21 and 491 pt."},
        {"QR Code", "600", "HeightText_2D", "492", "QR Code size must be a whole number between 21 and 491 pt."},
        {"QR Code", "300", "HeightText_2D", "984", "QR Code size must be a whole number between 21 and 983 pt."},
        {"QR Code", "72", "HeightText_2D", "2001", "QR Code size must be a whole number between 21 and 2000 pt."},
        {"PDF417", "600", "Pdf_widthText_2D", "5000", "PDF417 width must be a whole number between 0 and 491 pt."},
        {"PDF417", "300", "pdf_HeightText_2D", "1000",
         "PDF417 height must be a whole number between 0 and 983 pt."},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(std::string(row.field) + " " + row.typed + " at " + row.dpi);
        choose(row.title);
        chooseDpi(row.dpi);
        auto* field = find<QLineEdit>(row.field);
        const QString shown = field->text();
        const qsizetype messages = alerts->messages().size();
        typeKeysAndTab(field, QLatin1String(row.typed));
        ASSERT_EQ(alerts->messages().size(), messages + 1);
        EXPECT_EQ(alerts->messages().last().toStdString(), row.message);
        EXPECT_EQ(field->text(), shown);
    }

    // The largest at 600 dpi is written, 4096 pixels a side, and reads back.
    choose("QR Code");
    chooseDpi("600");
    const QString value = QStringLiteral("BIG-000-0001");
    type2D(value);
    const qsizetype messages = alerts->messages().size();
    typeKeysAndTab(find<QLineEdit>("HeightText_2D"), QStringLiteral("491"));
    EXPECT_EQ(alerts->messages().size(), messages);
    c->window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
    const QStringList files = QDir(out.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << alerts->messages().join(u'\n').toStdString();
    const QImage written(out.filePath(files.first()));
    EXPECT_GE(written.width(), 4096);
    EXPECT_EQ(testdecode::decode(testdecode::onWhite(written.scaledToWidth(1024), 40)).text, value);

    // 983 pt is taken at 300 dpi; 600 dpi is then refused, and 300 stays in use.
    chooseDpi("300");
    typeKeysAndTab(find<QLineEdit>("HeightText_2D"), QStringLiteral("983"));
    EXPECT_EQ(alerts->messages().size(), messages);
    chooseDpi("600");
    ASSERT_EQ(alerts->messages().size(), messages + 1);
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("QR Code takes a size of at most 491 pt at 600 dpi: make the "
                                                        "QR Code size (983 pt) smaller before choosing 600 dpi."));
    EXPECT_EQ(dpi->currentText(), QStringLiteral("300"));
    EXPECT_EQ(USED_DPI_VALUE.load(), 300);
    typeKeysAndTab(find<QLineEdit>("HeightText_2D"), QStringLiteral("60"));
    chooseDpi("600");
    EXPECT_EQ(USED_DPI_VALUE.load(), 600);

    // The advanced QR mode.
    c->Advance_QR_Mode_Select();
    auto* size = find<QLineEdit>("ADV_QR_HeightText_2D");
    typeKeysAndTab(size, QStringLiteral("2000"));
    ASSERT_EQ(alerts->messages().size(), messages + 2);
    EXPECT_EQ(alerts->messages().last().toStdString(),
              QStringLiteral("QR Code size must be a whole number between %1 and 491 pt.")
                  .arg(find<tw::Stepper>("ADV_QR_HeightStepper_2D")->minimum())
                  .toStdString());
    typeKeysAndTab(size, QStringLiteral("491"));
    EXPECT_EQ(alerts->messages().size(), messages + 2);
    EXPECT_TRUE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_TRUE(c->Check_Valid_ADV_QR_Code());
}

} // namespace
