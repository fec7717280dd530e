// EAN-13, EAN-8, UPC-A and UPC-E in the barcode setting mode of the real window. Their data bars
// stand above the room of the value line, the guard bars reaching down beside it, so bars lower
// than that leave only the guards' stubs, which no scanner reads. Such a barcode is refused with
// the lowest bar height its value font allows and nothing is written; at that height the written
// symbol reads back with an independent decoder.
#include "BarcodeExportScript.h"
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "mainwindow/SettingControls.h"
#include "platform/ControlStandIns.h"
#include "platform/FontPanel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RetailBars : ::testing::Test {
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;

    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->Set_Text_Change_Notification();
        c->Barcode_Mode_Select();
    }

    void choose(const char* title) {
        QComboBox* popup = c->barcode.barcodeTypePopup;
        const int index = popup->findText(QLatin1String(title));
        ASSERT_GE(index, 0) << title;
        popup->setCurrentIndex(index);
        emit popup->activated(index);
    }
    void typeValue(const QString& value) {
        typeKeys(c->barcode.dataText, value);
        setValueListValues(*c, {value});
    }
    void typeBarHeight(double height) {
        typeKeysAndTab(w->find<QLineEdit>("HeightText"), QString::number(height));
    }
    // Exports the barcode as a PNG file into a new folder; the files written there.
    QStringList exportPng(QTemporaryDir& out) {
        runner->script = exportBarcodesAsPngInto(out.path());
        c->window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
        return QDir(out.path()).entryList(QDir::Files);
    }
    QString decoded(const QImage& image) { return testdecode::decode(testdecode::onWhite(image, 40)).text; }
    QString lastMessage() { return alerts->messages().isEmpty() ? QString() : alerts->messages().last(); }
};

// The bar height a refusal names, in the unit after it; 0 when it names none.
double namedHeight(const QString& message, const QString& unit) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("needs a bar height of at least ([0-9.]+) %1$").arg(unit))
            .match(message);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

} // namespace

// Bars of 3 mm (3.5 for UPC-E), the value line at its 10 pt: the preview is blank, the export names
// the height needed and writes nothing; a hundredth under that height is still refused, and at it
// the preview and the file read back.
TEST_F(RetailBars, BarsTooLowForTheValueLineAreRefusedWithTheHeightTheyNeed) {
    const struct {
        const char* title;
        const char* value;
        double low;
    } cases[] = {
        {"EAN-13", "590123412345", 0.3},
        {"EAN-8", "9638507", 0.3},
        {"UPCA", "03600029145", 0.3},
        {"UPCE", "0123456", 0.35},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        const QString value = QLatin1String(k.value);
        const QString refused =
            QStringLiteral("Invalid barcode value or value is too long.\n%1 with a value font of "
                           "10 pt needs a bar height of at least ")
                .arg(QLatin1String(k.title));
        choose(k.title);
        typeValue(value);
        typeBarHeight(k.low);
        EXPECT_TRUE(c->barcode.barcodeImage->image().isNull());
        QTemporaryDir tooLow;
        EXPECT_EQ(exportPng(tooLow), QStringList());
        ASSERT_TRUE(lastMessage().startsWith(refused)) << lastMessage().toStdString();
        const double needed = namedHeight(lastMessage(), QStringLiteral("cm"));
        ASSERT_GT(needed, k.low);

        typeBarHeight(needed - 0.01);
        QTemporaryDir justUnder;
        EXPECT_EQ(exportPng(justUnder), QStringList());
        EXPECT_EQ(namedHeight(lastMessage(), QStringLiteral("cm")), needed);

        typeBarHeight(needed);
        EXPECT_TRUE(decoded(c->barcode.barcodeImage->image()).startsWith(value));
        QTemporaryDir out;
        const qsizetype messages = alerts->messages().size();
        const QStringList files = exportPng(out);
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(decoded(QImage(out.filePath(files.front()))).startsWith(value));
        EXPECT_EQ(alerts->messages().size(), messages) << lastMessage().toStdString();
    }
}

// A larger value font lifts the data bars further: at 36 pt the default bars of 1 cm are refused
// too, and the height named for that font reads back. A symbology whose bars stand on the base,
// Code 128, keeps reading at bars lower than its value line.
TEST_F(RetailBars, ALargerValueFontNeedsHigherBars) {
    choose("EAN-13");
    typeValue(QStringLiteral("590123412345"));
    ASSERT_EQ(c->Setting_Length(QStringLiteral("HeightText")), 1.0);
    ASSERT_FALSE(c->barcode.barcodeImage->image().isNull());
    c->barcode.val_font_btn->click();
    auto* size = tw::FontPanel::shared()->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
    ASSERT_NE(size, nullptr);
    size->setValue(36);
    EXPECT_TRUE(c->barcode.barcodeImage->image().isNull());
    QTemporaryDir tooLow;
    EXPECT_EQ(exportPng(tooLow), QStringList());
    EXPECT_TRUE(
        lastMessage().contains(QStringLiteral("EAN-13 with a value font of 36 pt needs a bar height")))
        << lastMessage().toStdString();
    const double needed = namedHeight(lastMessage(), QStringLiteral("cm"));
    ASSERT_GT(needed, 1.0);
    typeBarHeight(needed);
    EXPECT_EQ(decoded(c->barcode.barcodeImage->image()), QStringLiteral("5901234123457"));

    choose("Code 128");
    typeValue(QStringLiteral("TW-0042"));
    typeBarHeight(0.3);
    QTemporaryDir out;
    const QStringList files = exportPng(out);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(decoded(QImage(out.filePath(files.front()))), QStringLiteral("TW-0042"));
}
