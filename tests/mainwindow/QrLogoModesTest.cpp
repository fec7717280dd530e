// A QR Code with a logo, made as a user makes it in the barcode setting mode (its value list
// exported as a batch) and in the advanced QR mode, is read back exactly at every level.
#include "BarcodeExportScript.h"
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/PdfReadBack.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "export/BatchPause.h"
#include "export/Update_List_Details.h"
#include "export/ValueList.h"
#include "imagetools/ImageToolWindows.h"
#include "mainwindow/SettingControls.h"
#include "platform/ControlStandIns.h"
#include "progress/ProgressRunner.h"
#include "qrcontent/forms/QrFormPanels.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct GlobalsGuard {
    ~GlobalsGuard() {
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
    }
};

// The picture library answering one logo file.
struct LibraryAnswer : ImageToolWindows {
    QString path;
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString&) override { return path; }
};

struct ScopedLibrary {
    std::shared_ptr<LibraryAnswer> library = std::make_shared<LibraryAnswer>();
    explicit ScopedLibrary(const QString& logo) {
        library->path = logo;
        setImageToolWindows(library);
    }
    ~ScopedLibrary() { setImageToolWindows(nullptr); }
};

// A logo in the bar colour: every module it covers reads dark, the hardest case for a scanner.
QString writeDarkLogo(const QTemporaryDir& dir) {
    QImage logo(120, 120, QImage::Format_ARGB32);
    logo.fill(Qt::black);
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    logo.save(path);
    return path;
}

QString decoded(const QImage& image) {
    testdecode::Options options;
    options.formats = "QRCode";
    return testdecode::decode(testdecode::onWhite(image, 40), options).text;
}

void chooseIn(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void pressExport(SKTWindowController& c) {
    c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// The barcode setting mode with QR Code chosen and the library's logo switched on, as a user
// picks them.
void chooseQrCodeWithLogo(SKTWindowController& c) {
    c.Set_Text_Change_Notification();
    c.Barcode_Mode_Select();
    chooseIn(c.barcode.barcodeTypePopup, c.barcode.barcodeTypePopup->findText(QStringLiteral("QR Code")));
    c.settings().Use_Logo_chk->click();
    c.barcode.Use_Browse_Logo_Btn->click();
}

// The values typed into the value list (a row each) and exported as PNG pictures, as `read`
// reads them, sorted.
QStringList exportedValueList(SKTWindowController& c, ScopedScriptedModalRunner& runner, const QStringList& values,
                              const std::function<QString(const QImage&)>& read) {
    c.window()->findChild<QAbstractButton*>(QStringLiteral("data_source_chkbox"))->click();
    for (qsizetype row = 1; row < values.size(); ++row)
        c.window()->findChild<QAbstractButton*>(QStringLiteral("add_list_btn"))->click();
    if (c.valueListPanel().ListData_barcode().size() != values.size())
        return {QStringLiteral("the list has %1 rows").arg(c.valueListPanel().ListData_barcode().size())};
    for (int row = 0; row < int(values.size()); ++row) {
        runner->script = [&values, row](QDialog& dialog) {
            auto& editor = dynamic_cast<Update_List_Details&>(dialog);
            editor.m_bar_value_str->setText(values[row]);
            editor.ok_btn->click();
            return editor.result();
        };
        c.valueListPanel().Mark_List_New_Selection_barcode(row);
        emit c.List()->doubleClicked(c.valueList().index(row, 0));
    }
    QTemporaryDir out;
    runner->ran.clear();
    runner->script = exportBarcodesAsPngInto(out.path());
    pressExport(c);
    const QDeadlineTimer deadline(60000);
    while (runner->ran.size() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!Wait_For_Progress_Jobs(60000))
        return {QStringLiteral("the export did not end")};
    const QDir folder(out.filePath(QStringLiteral("Zelk Barcode")));
    QStringList texts;
    for (const QString& file : filesIn(folder.path()))
        texts << read(QImage(folder.filePath(file)));
    texts.sort();
    return texts;
}

QString shippedLogo(const char* name) {
    return QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES "/qr_logo/") + QLatin1String(name);
}

// A link of `length` characters.
QString linkOf(int length) {
    QString value = QStringLiteral("https://tagwright.example/p?id=");
    while (value.size() < length)
        value += QChar(char16_t(u'a' + value.size() % 26));
    return value.left(length);
}

QString byBoth(const QImage& image) {
    return testdecode::qrTextByBoth(testdecode::onWhite(image, 40));
}

// The first page of a PDF file as pixels, as a scanner would see it printed.
QImage pageOf(const QString& pdf) {
    QTemporaryDir pages;
    const QString base = pages.filePath(QStringLiteral("page"));
    pdfreadback::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                  QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

} // namespace

TEST(QrLogoModes, TheValueListBatchAndThePreviewReadBackAtEveryLevel) {
    GlobalsGuard globals;
    QTemporaryDir dir;
    ScopedLibrary library(writeDarkLogo(dir));
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedDataSourceWindows sources;
    const auto pause = setBarcodeBatchPause([](double) {});
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    chooseQrCodeWithLogo(c);
    ASSERT_TRUE(c.USE_QR_LOGO_IMG.isValid());

    // The preview at each level.
    c.barcode.dataText_2D->setPlainText(QStringLiteral("0123"));
    c.textDidChange(c.barcode.dataText_2D);
    for (int level = 0; level < 4; ++level) {
        chooseIn(c.barcode.qr_ec_lvl_ComboBox, level);
        EXPECT_EQ(decoded(c.barcode.barcodeImage->image()), QStringLiteral("0123")) << "level " << level;
    }
    chooseIn(c.barcode.qr_ec_lvl_ComboBox, 0);

    // Version 1 holds this at L, not at the logo's H: no symbol, and Export says why.
    chooseIn(c.barcode.qr_version_ComboBox, 1);
    c.barcode.dataText_2D->setPlainText(QStringLiteral("HELLO WORLD 42"));
    c.textDidChange(c.barcode.dataText_2D);
    EXPECT_TRUE(c.barcode.barcodeImage->image().isNull());
    pressExport(c);
    EXPECT_EQ(alerts->messages(),
              QStringList{QStringLiteral("Invalid barcode value or value is too long.\ntoo long "
                                         "for QR Code Version 1 with a logo (error correction H)")});
    // Without the logo the chosen level holds it again.
    c.settings().Use_Logo_chk->click();
    EXPECT_EQ(decoded(c.barcode.barcodeImage->image()), QStringLiteral("HELLO WORLD 42"));
    c.settings().Use_Logo_chk->click();
    chooseIn(c.barcode.qr_version_ComboBox, 0);

    // Three short values of the list at the default level, exported as pictures.
    const QStringList values{QStringLiteral("A-1"), QStringLiteral("A-2"), QStringLiteral("A-3")};
    EXPECT_EQ(exportedValueList(c, runner, values, decoded), values);
    EXPECT_EQ(alerts->messages().size(), 1) << alerts->messages().join(QLatin1Char('|')).toStdString();
    setBarcodeBatchPause(pause);
}

TEST(QrLogoModes, TheAdvancedQrModeReadsBackAtEveryLevel) {
    GlobalsGuard globals;
    QTemporaryDir dir;
    ScopedLibrary library(writeDarkLogo(dir));
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Set_Text_Change_Notification();
    c.Advance_QR_Mode_Select();
    c.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("0123"));
    c.advQr.ADV_QR_Use_Logo_chk->click();
    c.advQr.ADV_QR_Use_Browse_Logo_Btn->click();
    ASSERT_TRUE(c.ADV_QR_USE_QR_LOGO_IMG.isValid());
    for (int level = 0; level < 4; ++level) {
        chooseIn(c.advQr.ADV_QR_ec_lvl_ComboBox, level);
        EXPECT_EQ(decoded(c.advQr.QR_barcodeImage->image()), QStringLiteral("0123")) << "level " << level;
        QTemporaryDir out;
        runner->script = exportBarcodesAsPngInto(out.path());
        pressExport(c);
        ASSERT_EQ(filesIn(out.path()), QStringList{QStringLiteral("QR Code for Text.png")}) << level;
        EXPECT_EQ(decoded(QImage(QDir(out.path()).filePath(QStringLiteral("QR Code for Text.png")))),
                  QStringLiteral("0123"))
            << "level " << level;
    }
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();

    // Version 1 holds this at L, not at the logo's H: no symbol, and the notice says why.
    chooseIn(c.advQr.ADV_QR_version_ComboBox, 1);
    c.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("HELLO WORLD 42"));
    EXPECT_TRUE(c.advQr.QR_barcodeImage->image().isNull());
    EXPECT_FALSE(c.advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_EQ(c.advQr.ADV_QR_barcode_error_label->text(),
              QStringLiteral(
                  "The value cannot be drawn in this symbology.\ntoo long for QR Code Version 1 with a logo "
                  "(error correction H)"));
    // Without the logo the chosen level holds it again.
    chooseIn(c.advQr.ADV_QR_ec_lvl_ComboBox, 0);
    c.advQr.ADV_QR_Use_Logo_chk->click();
    EXPECT_EQ(decoded(c.advQr.QR_barcodeImage->image()), QStringLiteral("HELLO WORLD 42"));
    EXPECT_TRUE(c.advQr.ADV_QR_barcode_error_label->isHidden());
}

// The shipped ring-shaped logos on the symbols whose central alignment pattern lies under the
// logo: what the quick mode shows, exports and copies is read exactly by zxing-cpp and zbar.
TEST(QrLogoModes, ShippedRingLogosReadBackByBothReadersInTheQuickMode) {
    GlobalsGuard globals;
    ScopedLibrary library(shippedLogo("Mail.png"));
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    c.Set_Text_Change_Notification();
    c.Advance_QR_Mode_Select();
    c.advQr.ADV_QR_Use_Logo_chk->click();
    c.advQr.ADV_QR_Use_Browse_Logo_Btn->click();
    ASSERT_TRUE(c.ADV_QR_USE_QR_LOGO_IMG.isValid());
    for (int length : {119, 137, 155}) {
        const QString value = linkOf(length);
        c.advancedQr().qrForms().text->Text_Field->setPlainText(value);
        EXPECT_EQ(byBoth(c.advQr.QR_barcodeImage->image()), value) << length << " characters, preview";

        QTemporaryDir out;
        runner->script = exportBarcodesAsPngInto(out.path());
        pressExport(c);
        ASSERT_EQ(filesIn(out.path()), QStringList{QStringLiteral("QR Code for Text.png")}) << length;
        EXPECT_EQ(byBoth(QImage(QDir(out.path()).filePath(QStringLiteral("QR Code for Text.png")))), value)
            << length << " characters, exported";

        c.advQr.ADV_QR_Copy_Btn->click();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        ASSERT_EQ(copied->urls().size(), 1) << length;
        EXPECT_EQ(byBoth(pageOf(copied->urls().front().toLocalFile())), value) << length << " characters, copied";
    }
}

// The same in the barcode setting mode, with the shipped Phone logo: the preview and the value
// list's pictures.
TEST(QrLogoModes, ShippedRingLogosReadBackByBothReadersInTheSettingMode) {
    GlobalsGuard globals;
    ScopedLibrary library(shippedLogo("Phone.png"));
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedDataSourceWindows sources;
    const auto pause = setBarcodeBatchPause([](double) {});
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    chooseQrCodeWithLogo(c);
    ASSERT_TRUE(c.USE_QR_LOGO_IMG.isValid());
    // The preview shows a point a pixel: 150 points give each module of these versions (up to 67
    // with the quiet zone) two pixels on screen, as a reader of the screen needs.
    c.barcode.HeightStepper_2D->stepBy(150 - c.barcode.HeightStepper_2D->value());
    ASSERT_EQ(c.barcode.HeightStepper_2D->value(), 150);
    const QStringList values{linkOf(98), linkOf(137), linkOf(155)};
    for (const QString& value : values) {
        c.barcode.dataText_2D->setPlainText(value);
        c.textDidChange(c.barcode.dataText_2D);
        EXPECT_EQ(byBoth(c.barcode.barcodeImage->image()), value) << value.size() << " characters, preview";
    }

    QStringList expected = values;
    expected.sort();
    EXPECT_EQ(exportedValueList(c, runner, values, byBoth), expected);
    setBarcodeBatchPause(pause);
}
