// Our shipped template set, read through the real QR-only main window: every template loads as
// a template, binds nothing, has its preview, and its QR Code reads back with an independent
// decoder as the content it stores, both in the design and in the preview.
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/ScriptedAlerts.h"

#include "canvas/SKTGraphicView.h"

#include <QDirIterator>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

struct ShippedTemplate {
    const char* file; // below "Templates/AllType"
    const char* kind; // the advanced QR content kind
    const char* payloadStart;
};

// One row per shipped template: a template added or lost shows here.
const ShippedTemplate kShipped[] = {
    {"1Popular/Guest_WiFi.zqr", "WIFI", "WIFI:"},
    {"1Popular/Website.zqr", "URL", "https://example.org"},
    {"2Social/Email_Us.zqr", "Email", "mailto:hello@example.org"},
    {"2Social/Text_Us.zqr", "Send SMS", "SMSTO:+15555550123:"},
    {"3Business/Business_Card.zqr", "Contact", "BEGIN:VCARD"},
    {"3Business/Open_Day.zqr", "Event", "BEGIN:VEVENT"},
    {"4Payment/Coupon.zqr", "Coupon", "COUPON\r\nSAVE10\r\n"}, // the composer's line ends
    {"4Payment/UPI_Payment.zqr", "UPI", "upi://pay?pa=shop@example"},
    {"5Other/Call_Us.zqr", "Call", "tel:+15555550199"},
    {"5Other/Note.zqr", "Text", "Handle with care"},
};

QString shippedFolder() {
    return QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES "/Templates/AllType");
}

// Limits the decoder to QR Code, so that a symbol of another kind does not count as a reading.
testdecode::Decoded readQr(const QImage& image) {
    testdecode::Options options;
    options.formats = "QRCode";
    return testdecode::decode(testdecode::onWhite(image, 16), options);
}

class ShippedTemplatesTest : public ::testing::Test {
  protected:
    // The mode, the resource folder and the alert presenter are set before the window is built, so
    // that its construction already runs under them.
    void SetUp() override {
        ONLY_QR_MODE = 1;
        tw::setResourceFolderOverride(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES));
        previousAlerts_ = tw::setAlertPresenter(alerts);
        w = buildWindow(Edition::QrOnly);
        c = w->controller;
        c->Designing_Mode_Select();
    }
    // The window goes first, while the presenter and the resource folder it was built with are
    // still in place; the global settings are put back after it for the tests that follow.
    void TearDown() override {
        w.reset();
        tw::setAlertPresenter(previousAlerts_);
        tw::setResourceFolderOverride(QString());
        ONLY_QR_MODE = 0;
    }

    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();

  private:
    std::shared_ptr<tw::AlertPresenter> previousAlerts_;
};

TEST_F(ShippedTemplatesTest, TheSetHoldsExactlyTheListedTemplates) {
    QStringList onDisk;
    for (QDirIterator it(shippedFolder(), {QStringLiteral("*.zqr")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        onDisk << QDir(shippedFolder()).relativeFilePath(it.next());
    // QDirIterator promises no order, so the found paths are sorted. The table is compared as it
    // stands, which means a new row has to go in at its sorted place.
    onDisk.sort();
    QStringList listed;
    for (const ShippedTemplate& t : kShipped)
        listed << QString::fromLatin1(t.file);
    EXPECT_EQ(onDisk, listed);
}

TEST_F(ShippedTemplatesTest, EachLoadsAsAnUnboundTemplateWhoseQrReadsAsItsContent) {
    for (const ShippedTemplate& t : kShipped) {
        SCOPED_TRACE(t.file);
        const QString design = shippedFolder() + QLatin1Char('/') + QLatin1String(t.file);
        // Drops the three letters of "zqr" but keeps the dot, so "Website.zqr" leads to
        // "Website.png" beside it.
        const QString preview = design.chopped(3) + QStringLiteral("png");
        // Fatal, because after a failed load the checks below would look at whatever design the
        // window still held. It also ends the whole test, so later templates are not tried.
        ASSERT_EQ(c->Read_and_load_design_Log_NEW_METHOD(design, QStringLiteral("T"), false), 1);
        EXPECT_EQ(Start_Card_Option, QStringLiteral("T"));
        EXPECT_TRUE(c->Project_File_Name.isEmpty()) << "a template is a new design, not the file";

        QString stored;
        int barcodes = 0;
        for (const auto& g : c->graphicView()->graphics()) {
            EXPECT_EQ(g->data_source_type, 0) << "bound to a series";
            EXPECT_FALSE(g->excel_binding) << "bound to a spreadsheet";
            // The binding checks above apply to every graphic; from here on only the barcode
            // matters.
            if (g->kind() != GraphicKind::Barcode)
                continue;
            ++barcodes;
            stored = g->AQR_Final_Value;
            EXPECT_EQ(g->AQR_Category, QLatin1String(t.kind));
            EXPECT_EQ(g->two_d_font_val, stored);
            // Decodes the image the design really drew, so the stored content is compared with
            // what a scanner would see and not just with another field.
            const testdecode::Decoded read = readQr(g->_barcode_image.image());
            ASSERT_TRUE(read.ok) << "the design's symbol does not read";
            EXPECT_EQ(read.text, stored);
        }
        // Exactly one barcode is needed: with none, the checks in the loop would never have run
        // and `stored` would be empty; with two, it would hold only the last one's content.
        ASSERT_EQ(barcodes, 1);
        // Only the start is compared, which is enough to tell the content kinds apart; the full
        // text was already matched against the decoded symbol.
        EXPECT_TRUE(stored.startsWith(QString::fromUtf8(t.payloadStart))) << stored.toStdString();

        // The preview shows this design: the label's size in pixels and the same symbol.
        const QImage picture(preview);
        ASSERT_FALSE(picture.isNull()) << "no preview";
        const tw::Size size = c->Front_card_Prop.Card_Size();
        // Two pixels of difference are allowed, since the picture has whole pixels and the card
        // size may not.
        EXPECT_NEAR(picture.width(), size.width, 2);
        EXPECT_NEAR(picture.height(), size.height, 2);
        const testdecode::Decoded shown = readQr(picture);
        ASSERT_TRUE(shown.ok) << "the preview's symbol does not read";
        // Ties the picture to this design: a preview left over from other content would still
        // decode, but to a different text.
        EXPECT_EQ(shown.text, stored);
    }
}

} // namespace
