// The postal codes in the barcode setting mode of the real window, chosen in the Type pop-up with
// the program's default value: the preview, the exported PNG and the barcode placed on the label
// show every bar of the encoder's pattern at the code's heights, the texts clear of them. No
// independent decoder reads these codes, so the pictures are checked against the encoder.
#include "BarcodeExportScript.h"
#include "MainWindowFixture.h"
#include "support/PostalBars.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "export/ExportGlobals.h"
#include "mainwindow/SettingControls.h"
#include "model/SKTGraphic.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "symbology/JapanPostBarcode.h"
#include "symbology/RoyalMailBarcode.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QColor kBarColour(0, 0, 255);

struct GlobalsGuard {
    ~GlobalsGuard() {
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
    }
};

void choose(SKTWindowController& c, const QString& title) {
    QComboBox* popup = c.barcode.barcodeTypePopup;
    const int index = popup->findText(title);
    ASSERT_GE(index, 0) << title.toStdString();
    popup->setCurrentIndex(index);
    emit popup->activated(index);
}

// Every bar of the encoder's pattern, the heights told apart, no text over the bars and the
// header and value line beside them.
void expectBars(const QImage& image, const std::string& expected, const std::string& what) {
    ASSERT_FALSE(image.isNull()) << what;
    const std::vector<postalbars::Bar> bars = postalbars::barsOf(image, kBarColour);
    ASSERT_EQ(bars.size(), expected.size()) << what << " in a picture of " << image.width() << " x " << image.height();
    EXPECT_EQ(postalbars::lettersOf(bars), expected) << what;
    const postalbars::TextRowsAround texts = postalbars::textRowsAround(image, bars);
    EXPECT_EQ(texts.over, 0) << what;
    EXPECT_GT(texts.above, 0) << what << ": no header";
    EXPECT_GT(texts.below, 0) << what << ": no value line";
}

QImage onWhite(const QImage& image) {
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    painter.end();
    return out;
}

} // namespace

TEST(PostalBarcode, TheDefaultValueShowsItsBarsInPreviewExportAndOnTheLabel) {
    const struct {
        const char* title;
        std::function<std::unique_ptr<NKDBarcode>(const QString&)> encoder;
    } cases[] = {
        {"Japan Post Barcode", [](const QString& v) { return Make_Barcode<JapanPostBarcode>(v); }},
        {"Royal Mail Barcode (RM4SCC / CBC)", [](const QString& v) { return Make_Barcode<NKDRoyalMailBarcode>(v); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        GlobalsGuard globals;
        QTemporaryDir out;
        ScopedScriptedAlerts alerts;
        ScopedScriptedModalRunner runner;
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        c.Set_Text_Change_Notification();
        c.Barcode_Mode_Select();
        c.settings().barcode_clr->chooseColor(kBarColour);
        choose(c, QLatin1String(k.title));
        const QString value = c.barcode.dataText->text();
        ASSERT_EQ(value, QStringLiteral("123456789012"));
        const std::string expected = postalbars::lettersOf(*k.encoder(value));

        // The preview.
        expectBars(onWhite(c.barcode.barcodeImage->image()), expected, "preview");

        // Export of the current barcode to a PNG file.
        setValueListValues(c, {value});
        runner->script = exportBarcodesAsPngInto(out.path());
        c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
        const QStringList files = QDir(out.path()).entryList(QDir::Files);
        ASSERT_EQ(files, QStringList{QStringLiteral("Barcode.png")});
        expectBars(onWhite(QImage(out.filePath(files.front()))), expected, "exported file");

        // Wider bars (the preview redrawn without a new height) and the lowest bar height the
        // field takes: the bars stay whole and clear of the header.
        const int widthBefore = c.barcode.barcodeImage->image().width();
        c.settings().widthStepper->stepBy(5);
        expectBars(onWhite(c.barcode.barcodeImage->image()), expected, "wider bars");
        EXPECT_GT(c.barcode.barcodeImage->image().width(), widthBefore);
        c.settings().HeightStepper->setValue(c.settings().HeightStepper->minimum());
        expectBars(onWhite(c.barcode.barcodeImage->image()), expected, "lowest bar height");

        // "Use in Design": the barcode on the label, drawn as the canvas draws it.
        c.barcode.Use_Quick_Barcode_Btn->click();
        const SKTGraphic& placed = *c.graphicView()->graphics().back();
        const tw::Picture& picture = placed._barcode_image;
        expectBars(onWhite(picture.render(int(picture.size().width * 4), int(picture.size().height * 4))), expected,
                   "label");
    }
}

TEST(PostalBarcode, HideValueKeepsTheValueLineAsFarFromTheBarsInPreviewExportAndOnTheLabel) {
    // These codes print their value line whatever the box says; ticking it must not pull the
    // digits onto the bars. Each picture is measured with the box clear and then ticked.
    for (const char* title : {"Japan Post Barcode", "Royal Mail Barcode (RM4SCC / CBC)"}) {
        SCOPED_TRACE(title);
        // The preview, the exported PNG and the barcode placed on the label, in that order, each
        // state in a window of its own (the label takes one barcode of the setting mode).
        const auto pictures = [&](bool hideValue) {
            GlobalsGuard globals;
            ScopedScriptedAlerts alerts;
            ScopedScriptedModalRunner runner;
            auto w = buildWindow(Edition::Full);
            SKTWindowController& c = *w->controller;
            c.Set_Text_Change_Notification();
            c.Barcode_Mode_Select();
            c.settings().barcode_clr->chooseColor(kBarColour);
            choose(c, QLatin1String(title));
            setValueListValues(c, {c.barcode.dataText->text()});
            if (hideValue)
                c.settings().captionCheckbox->click();
            EXPECT_EQ(c.settings().captionCheckbox->isChecked(), hideValue);

            std::vector<QImage> images{onWhite(c.barcode.barcodeImage->image())};
            QTemporaryDir out;
            runner->script = exportBarcodesAsPngInto(out.path());
            c.window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
            images.push_back(onWhite(QImage(out.filePath(QStringLiteral("Barcode.png")))));
            c.barcode.Use_Quick_Barcode_Btn->click();
            const SKTGraphic& placed = *c.graphicView()->graphics().back();
            EXPECT_EQ(placed.show_hide_val, hideValue ? 1 : 0);
            const tw::Picture& picture = placed._barcode_image;
            images.push_back(onWhite(picture.render(int(picture.size().width * 4), int(picture.size().height * 4))));
            return images;
        };
        const std::vector<QImage> clear = pictures(false);
        const std::vector<QImage> ticked = pictures(true);

        const char* roads[] = {"preview", "exported file", "label"};
        for (size_t i = 0; i < clear.size(); ++i) {
            SCOPED_TRACE(roads[i]);
            ASSERT_FALSE(ticked[i].isNull());
            const std::vector<postalbars::Bar> clearBars = postalbars::barsOf(clear[i], kBarColour);
            const std::vector<postalbars::Bar> tickedBars = postalbars::barsOf(ticked[i], kBarColour);
            EXPECT_EQ(postalbars::lettersOf(tickedBars), postalbars::lettersOf(clearBars));
            EXPECT_EQ(postalbars::textRowsAround(ticked[i], tickedBars).over, 0);
            const std::optional<int> margin = postalbars::clearanceOf(clear[i], clearBars).below;
            ASSERT_TRUE(margin.has_value());
            EXPECT_GT(*margin, 0);
            EXPECT_NEAR(postalbars::clearanceOf(ticked[i], tickedBars).below.value_or(-1000), *margin, 1);
        }
    }
}
