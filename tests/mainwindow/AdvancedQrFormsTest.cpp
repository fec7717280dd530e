// The advanced QR mode through its content forms on the real window: the kind buttons, the
// memory of each kind, symbols typed into the forms and read back with an independent decoder,
// nothing to encode, and a Wi-Fi code made, placed, saved and opened in the QR-only edition.
#include "MainWindowFixture.h"
#include "support/FixedFileChooser.h"
#include "qrcontent/QrSampleForms.h"
#include "support/Decode.h"
#include "support/PdfReadBack.h"
#include "support/QrModules.h"
#include "support/ScriptedAlerts.h"

#include "barcodegen/BarcodeFactory.h"
#include "canvas/SKTGraphicView.h"
#include "model/SKTGraphic.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"
#include "platform/ProcessTempFolder.h"
#include "platform/Workspace.h"
#include "qrcontent/QrFormHost.h"
#include "qrcontent/forms/QrFormPanels.h"
#include "qrcontent/forms/QrFormSets.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

namespace {

struct QuickMode : ::testing::Test {
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    ScopedScriptedAlerts alerts;

    int savedDpi = USED_DPI_VALUE;

    // Previews without the print resolution: every keystroke draws, and the checks read the
    // symbol, not its resolution.
    void SetUp() override {
        USED_DPI_VALUE = 72;
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->Set_Text_Change_Notification();
        c->Advance_QR_Mode_Select();
    }
    void TearDown() override {
        w.reset();
        USED_DPI_VALUE = savedDpi;
    }
    QrFormPanels& forms() { return c->advancedQr().qrForms(); }
    QWidget* shownForm() { return c->advQr.QR_Input_sclview->widget(); }
    QToolButton* button(const QString& kind) {
        for (QToolButton* b : c->advQr.QR_Kind_Buttons)
            if (b->text() == kind)
                return b;
        return nullptr;
    }
    // The user clicks the kind's button; the older name of a renamed kind has none and comes
    // from stored content.
    void choose(const QString& kind) {
        if (QToolButton* b = button(kind))
            b->click();
        else
            c->advancedQr().QR_Text_Clicked(kind);
    }
    QString decodedPreview() {
        return testdecode::decode(testdecode::onWhite(c->advQr.QR_barcodeImage->image(), 40)).text;
    }
};

TEST_F(QuickMode, EachKindShowsItsForm) {
    const struct {
        const char* kind;
        const char* caption;           // prompt, or the number's caption
        bool openShown;
    } kinds[] = {
        {"Text", "Enter your text to generate QR code:", false},
        {"Call", "Enter the Phone number to generate QR code:", false},
        {"URL", "Enter website address, Page URL or link of video, audio etc.:", true},
        {"Mobile App", "Enter the link of your app's store page:", true},
        {"Send SMS", "Phone Number :", false},
        {"WhatsApp", "Chat Number :", false},
        {"Coupon", "Coupon Code :", false},
        {"Facebook", "Enter the link of the profile, group or post:", true},
        {"Twitter", "Enter the link of the profile page or post:", true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        choose(QLatin1String(k.kind));
        EXPECT_EQ(c->advQr.Sel_Qr_Type_Label->text(), QStringLiteral("Generate QR Code for ") + QLatin1String(k.kind));
        const QString caption = QLatin1String(k.caption);
        if (shownForm() == forms().text) {
            EXPECT_EQ(forms().text->heading_label->text(), caption);
            EXPECT_EQ(forms().text->Open_Url_Btn->isVisibleTo(forms().text), k.openShown);
        } else if (shownForm() == forms().sms) {
            EXPECT_EQ(forms().sms->num_label->text(), caption);
        } else {
            ASSERT_EQ(shownForm(), forms().social);
            EXPECT_EQ(forms().social->info_message_lbl->text(), caption);
        }
    }
    const std::pair<const char*, QWidget*> single[] = {
        {"Contact", forms().contact}, {"Email", forms().email},   {"Feedback", forms().email},
        {"Zoom", forms().zoom},       {"WIFI", forms().wifi},     {"Location", forms().location},
        {"Event", forms().event},     {"UPI", forms().upi},       {"Bitcoin", forms().coin}};
    for (const auto& [kind, form] : single) {
        SCOPED_TRACE(kind);
        choose(QLatin1String(kind));
        EXPECT_EQ(shownForm(), form);
    }
    EXPECT_TRUE(forms().coin->crypto_type_matrix->isHidden());
    choose(QStringLiteral("Crypto"));
    EXPECT_FALSE(forms().coin->crypto_type_matrix->isHidden());
    // A name outside the kinds keeps the form.
    c->advancedQr().QR_Text_Clicked(QStringLiteral("Fax"));
    EXPECT_EQ(shownForm(), forms().coin);
    // One button per kind, each with its picture and named by its kind (apart from the form's
    // fields: "Text" is a kind and a field).
    EXPECT_EQ(c->advQr.QR_Kind_Buttons.size(), 30);
    for (QToolButton* b : c->advQr.QR_Kind_Buttons) {
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
        EXPECT_EQ(b->accessibleName(), QStringLiteral("QR Code for ") + b->text());
    }
}

TEST_F(QuickMode, EachKindRemembersWhatWasTyped) {
    auto typeInto = [](QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    };
    choose(QStringLiteral("URL"));
    typeInto(forms().text->URL_Value_field, QStringLiteral("https://one.example"));
    choose(QStringLiteral("Review"));
    typeInto(forms().text->URL_Value_field, QStringLiteral("https://two.example"));
    choose(QStringLiteral("URL"));
    EXPECT_EQ(forms().text->URL_Value_field->text(), QStringLiteral("https://one.example"));
    choose(QStringLiteral("Review"));
    EXPECT_EQ(forms().text->URL_Value_field->text(), QStringLiteral("https://two.example"));
    // Both names of one profile kind show one link.
    choose(QStringLiteral("X(Twitter)"));
    typeInto(forms().social->URL_label, QStringLiteral("https://x.example/me"));
    choose(QStringLiteral("Facebook"));
    EXPECT_TRUE(forms().social->URL_label->text().isEmpty());
    choose(QStringLiteral("Twitter"));
    EXPECT_EQ(forms().social->URL_label->text(), QStringLiteral("https://x.example/me"));
    // The meeting form comes back after Wi-Fi; the Wi-Fi security keeps whatever it shows, and
    // a password keeps its blanks.
    choose(QStringLiteral("Zoom"));
    forms().zoom->Zoom_Crd_radio->click();
    typeInto(forms().zoom->ID_Field, QStringLiteral("123 456"));
    choose(QStringLiteral("WIFI"));
    typeInto(forms().wifi->wifi_Password, QStringLiteral(" pass word "));
    forms().wifi->encryption->setCurrentIndex(2);
    emit forms().wifi->encryption->activated(2);
    choose(QStringLiteral("Zoom"));
    EXPECT_EQ(forms().zoom->ID_Field->text(), QStringLiteral("123 456"));
    forms().wifi->encryption->setCurrentIndex(1);
    choose(QStringLiteral("WIFI"));
    EXPECT_EQ(forms().wifi->wifi_Password->text(), QStringLiteral(" pass word "));
    EXPECT_EQ(forms().wifi->encryption->currentIndex(), 1);
    EXPECT_TRUE(c->advancedQr().Get_Adv_QR_Final_Str_Value().contains(QStringLiteral("P: pass word ;")));
    // Choosing a kind writes no memory string, though its restore fills the form.
    const auto memory = c->advancedQr().advancedQrForm;
    forms().text->URL_Value_field->setText(QStringLiteral("not typed by the user"));
    choose(QStringLiteral("Spotify"));
    EXPECT_EQ(c->advancedQr().advancedQrForm, memory);
}

// A sample of every form, put into the real forms, gives a preview that decodes to the payload.
TEST_F(QuickMode, EveryFormPreviewsADecodableSymbol) {
    c->advQr.ADV_QR_HeightText_2D->setText(QStringLiteral("360"));
    emit c->advQr.ADV_QR_HeightText_2D->editingFinished();
    QSet<QWidget*> seen;
    for (const QrSample& sample : qrSampleForms()) {
        QWidget* form = forms().prepareFor(sample.kind);
        if (seen.contains(form))
            continue;
        seen.insert(form);
        choose(sample.kind);
        SCOPED_TRACE(sample.name.toStdString());
        forms().fill(sample.form);
        c->advancedQr().Set_Qr_Type_Value_Main_Or_Barcode_Wnd(); // what a form edit does
        const QString payload = c->advancedQr().Get_Adv_QR_Final_Str_Value();
        ASSERT_FALSE(payload.isEmpty());
        EXPECT_FALSE(SEL_QR_DISPLAY_VALUE.isEmpty());
        EXPECT_EQ(decodedPreview(), payload);
    }
    EXPECT_EQ(seen.size(), 11);
}

// The mode has no confirmation: a value a scanner would read as another (a number cut at its
// colon, a place split at a decimal comma) shows the editor's message in place of the symbol, and
// nothing is copied or placed until it is mended.
TEST_F(QuickMode, AValueAScannerWouldMisreadIsShownNotDrawn) {
    choose(QStringLiteral("Send SMS"));
    QTest::keyClicks(forms().sms->Number_Field, QStringLiteral("555:0100"));
    EXPECT_FALSE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_EQ(c->advQr.ADV_QR_barcode_error_label->text(),
              QStringLiteral("Please enter a valid Phone Number: digits, spaces and + - . ( ) only."));
    EXPECT_TRUE(c->advQr.QR_barcodeImage->image().isNull());
    const qsizetype before = alerts->messages().size();
    c->advQr.ADV_QR_Copy_Btn->click();
    ASSERT_EQ(alerts->messages().size(), before + 1);
    EXPECT_EQ(alerts->messages().back(), QStringLiteral("Please generate QR Code."));
    forms().sms->Number_Field->selectAll();
    QTest::keyClicks(forms().sms->Number_Field, QStringLiteral("555 0100"));
    EXPECT_TRUE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_EQ(decodedPreview(), QStringLiteral("SMSTO:555 0100:"));

    // A decimal comma is the decimal point.
    choose(QStringLiteral("Location"));
    forms().location->Loc_Cord_radio->click();
    QTest::keyClicks(forms().location->Latitude_Field, QStringLiteral("48,8566"));
    QTest::keyClicks(forms().location->Longitude_Field, QStringLiteral("2,3522"));
    EXPECT_TRUE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_TRUE(decodedPreview().endsWith(QStringLiteral("/maps/dir/48.8566,2.3522"))) << decodedPreview().toStdString();
}

// Typed into the real fields as a user types them, a link or number reaches the phone as the
// destination it names: a short number after its scheme, a web page's own scheme, a number with its
// country code in brackets or with the no-break spaces of a web page, a Telegram account by its
// number (in fullwidth digits too), by its user name after a label, or the app's own link. A number
// without its country code or with more than a number in it, a scheme alone and a whole e-mail link
// are shown with the message that asks for the right value, and nothing is drawn.
TEST_F(QuickMode, TypedLinksAndNumbersOpenWhatTheyName) {
    const struct {
        const char* kind;
        const char* typed;
        const char* decoded; // nullptr: refused
        const char* refusal;
    } cases[] = {
        {"URL", "tel:111", "tel:111", nullptr},
        {"Spotify", "web+app:x@y", "web+app:x@y", nullptr},
        {"URL", "geo:", nullptr, "Please enter the rest of the link after \"geo:\"."},
        {"WhatsApp", "(+44) (0)20 7946 0000", "https://wa.me/442079460000/?text=", nullptr},
        {"WhatsApp", "+44\u00a020\u00a07946\u00a00000", "https://wa.me/442079460000/?text=", nullptr},
        {"WhatsApp", "07700 900123", nullptr, "Please enter a valid Phone Number: Add country code before number."},
        {"Telegram", "(+34) 912 345 678", "https://t.me/+34912345678", nullptr},
        {"Telegram", "tg://resolve?phone=34912345678", "tg://resolve?phone=34912345678", nullptr},
        {"Telegram", "+1-800-FLOWERS", nullptr, "Please enter a valid Phone Number: digits, spaces and + - . ( ) only."},
        {"Email", "mailto:a@b.c?subject=x y", nullptr,
         "Please enter the Email address alone, without the rest of an e-mail link."},
        // A number with more than a number in it is refused, never written after the service's host.
        {"Telegram", "0044 7700 900123 ext 5", nullptr,
         "Please enter a valid Phone Number: digits, spaces and + - . ( ) only."},
        {"Telegram", "\uff14\uff14\uff17\uff17\uff10\uff10 900123", "https://t.me/+447700900123", nullptr},
        // A label pasted before a handle or a link, a scheme in mixed case, a blank after "mailto:".
        {"Telegram", "Telegram: @john_doe", "https://t.me/john_doe", nullptr},
        {"URL", "Website: example.com", "https://example.com", nullptr},
        {"URL", "Tel:111", "tel:111", nullptr},
        {"Email", "mailto: ann@example.com", "mailto:ann@example.com?&subject=&body=", nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        choose(QString::fromUtf8(k.kind));
        QWidget* form = shownForm();
        QLineEdit* field = form == forms().text   ? forms().text->URL_Value_field
                           : form == forms().sms  ? forms().sms->Number_Field
                           : form == forms().social ? forms().social->URL_label
                                                  : forms().email->Email_ID_field;
        // Each keystroke draws the symbol again: the value stands in the field, and its last
        // character is typed.
        const QString typed = QString::fromUtf8(k.typed);
        field->setText(typed.chopped(1));
        QTest::keyClicks(field, typed.right(1));
        ASSERT_EQ(field->text(), typed);
        if (k.decoded) {
            EXPECT_TRUE(c->advQr.ADV_QR_barcode_error_label->isHidden()) << c->advQr.ADV_QR_barcode_error_label->text().toStdString();
            EXPECT_EQ(decodedPreview(), QString::fromUtf8(k.decoded));
        } else {
            EXPECT_FALSE(c->advQr.ADV_QR_barcode_error_label->isHidden());
            EXPECT_EQ(c->advQr.ADV_QR_barcode_error_label->text(), QString::fromUtf8(k.refusal));
            EXPECT_TRUE(c->advQr.QR_barcodeImage->image().isNull());
        }
    }
}

// Typed into the real fields: an amount in another currency than the link's is shown, not paid in
// the link's own; a pasted link's scheme is written once.
TEST_F(QuickMode, AnAmountInAnotherCurrencyIsShownNotDrawn) {
    choose(QStringLiteral("Bitcoin"));
    QTest::keyClicks(forms().coin->wallet_address, QStringLiteral("bitcoin:1BoatSLRHtKNngkdXEeobR76b53LETtpyT"));
    QTest::keyClicks(forms().coin->amount_field, QStringLiteral("$50"));
    EXPECT_FALSE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_EQ(c->advQr.ADV_QR_barcode_error_label->text(),
              QStringLiteral("Please enter the Amount as a plain number, such as 1000 or 10.50."));
    EXPECT_TRUE(c->advQr.QR_barcodeImage->image().isNull());
    forms().coin->amount_field->selectAll();
    // A key beyond ASCII arrives as a key event carrying its text.
    QTest::sendKeyEvent(QTest::Click, forms().coin->amount_field, Qt::Key_unknown, QStringLiteral("₿"), Qt::NoModifier);
    QTest::keyClicks(forms().coin->amount_field, QStringLiteral(" 0.5"));
    EXPECT_TRUE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_EQ(decodedPreview(), QStringLiteral("bitcoin:1BoatSLRHtKNngkdXEeobR76b53LETtpyT?amount=0.5&label=&message="));
}

// Every value the content editor refuses is shown with the same message in place of the symbol.
TEST_F(QuickMode, EveryValueTheEditorRefusesIsShownNotDrawn) {
    for (const QrSample& sample : qrRefusedForms()) {
        SCOPED_TRACE(sample.name.toStdString());
        choose(sample.kind);
        forms().fill(sample.form);
        c->advancedQr().Set_Qr_Type_Value_Main_Or_Barcode_Wnd(); // what a form edit does
        EXPECT_FALSE(c->advQr.ADV_QR_barcode_error_label->isHidden());
        EXPECT_EQ(c->advQr.ADV_QR_barcode_error_label->text(), sample.refusal);
        EXPECT_TRUE(c->advQr.QR_barcodeImage->image().isNull());
    }
}

// The toolbar's Copy in this mode is the page's own: the symbol shown, or the page's refusal,
// never the barcode setting mode's barcode.
TEST_F(QuickMode, TheToolbarCopyCopiesTheSymbolShown) {
    QAction* copy = c->window()->findChild<QAction*>(QStringLiteral("Copy_Toolbar_Item"));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->isVisible());
    choose(QStringLiteral("Send SMS"));
    QTest::keyClicks(forms().sms->Number_Field, QStringLiteral("555:0100"));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    qsizetype before = alerts->messages().size();
    copy->trigger();
    ASSERT_EQ(alerts->messages().size(), before + 1);
    EXPECT_EQ(alerts->messages().back(), QStringLiteral("Please generate QR Code."));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));

    forms().sms->Number_Field->selectAll();
    QTest::keyClicks(forms().sms->Number_Field, QStringLiteral("555 0100"));
    before = alerts->messages().size();
    copy->trigger();
    ASSERT_EQ(alerts->messages().size(), before + 1);
    EXPECT_TRUE(alerts->messages().back().startsWith(QStringLiteral("QR Code is copied successfully.")));
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasFormat(QStringLiteral("application/pdf")));
    ASSERT_EQ(copied->urls().size(), 1);
    const QString pdf = copied->urls().front().toLocalFile();
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("QrCode.pdf"));
    QTemporaryDir pages;
    const QString base = pages.filePath(QStringLiteral("page"));
    pdfreadback::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                                                  QStringLiteral("-singlefile"), pdf, base});
    EXPECT_EQ(testdecode::decode(QImage(base + QStringLiteral(".png"))).text, QStringLiteral("SMSTO:555 0100:"));
}

TEST_F(QuickMode, NothingToEncodeRefusesEveryOutput) {
    forms().text->Text_Field->selectAll();
    QTest::keyClick(forms().text->Text_Field, Qt::Key_Delete);
    EXPECT_FALSE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_TRUE(c->advQr.adv_qr_final_value->toPlainText().isEmpty());
    EXPECT_TRUE(c->advQr.QR_barcodeImage->image().isNull());
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    const auto objects = c->graphicView()->graphics().size();
    for (QPushButton* b : {c->advQr.ADV_QR_Copy_Btn, c->advQr.ADV_QR_Use_In_Design_Btn}) {
        const qsizetype before = alerts->messages().size();
        b->click();
        ASSERT_EQ(alerts->messages().size(), before + 1) << b->text().toStdString();
        EXPECT_EQ(alerts->messages().back(), QStringLiteral("Please generate QR Code."));
    }
    const qsizetype before = alerts->messages().size();
    c->Export_Button();
    ASSERT_EQ(alerts->messages().size(), before + 1);
    EXPECT_EQ(alerts->messages().back(), QStringLiteral("Please generate QR Code."));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(c->graphicView()->graphics().size(), objects);
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 2);
}

// The version list draws the chosen version; a content too long for it is told, not drawn larger,
// and nothing is copied or placed.
TEST_F(QuickMode, TheChosenVersionIsDrawnOrTheContentRefused) {
    for (QCheckBox* hide : {c->advQr.ADV_QR_hideHeaderCheckbox, c->advQr.ADV_QR_hideFooterCheckbox})
        hide->click(); // the symbol alone, its quiet zone clear of texts
    auto chooseVersion = [this](int item) {
        c->advQr.ADV_QR_version_ComboBox->setCurrentIndex(item);
        emit c->advQr.ADV_QR_version_ComboBox->activated(item);
    };
    // The composed symbol as the preview shows it, at four pixels a point.
    auto symbol = [this] {
        const tw::Picture picture = c->Get_ADV_QR_barcode_from_image(false);
        return testdecode::onWhite(
            picture.render(int(picture.size().width * 4), int(picture.size().height * 4), false), 40);
    };
    forms().text->Text_Field->setPlainText(QString(25, QLatin1Char('A'))); // fills version 1 at level L
    chooseVersion(10);
    EXPECT_EQ(decodedPreview(), QString(25, QLatin1Char('A')));
    EXPECT_EQ(testdecode::decode(symbol()).text, QString(25, QLatin1Char('A')));
    EXPECT_EQ(qrModulesPerSide(symbol()), 57);
    EXPECT_TRUE(c->advQr.ADV_QR_barcode_error_label->isHidden());

    chooseVersion(1);
    forms().text->Text_Field->setPlainText(QString(26, QLatin1Char('A')));
    EXPECT_TRUE(c->advQr.QR_barcodeImage->image().isNull());
    EXPECT_FALSE(c->advQr.ADV_QR_barcode_error_label->isHidden());
    EXPECT_EQ(c->advQr.ADV_QR_barcode_error_label->text(),
              QStringLiteral("The value cannot be drawn in this symbology.\ntoo long for QR Code Version 1"));
    const auto objects = c->graphicView()->graphics().size();
    const qsizetype before = alerts->messages().size();
    c->advQr.ADV_QR_Use_In_Design_Btn->click();
    ASSERT_EQ(alerts->messages().size(), before + 1);
    EXPECT_EQ(alerts->messages().back(), QStringLiteral("Please generate QR Code."));
    EXPECT_EQ(c->graphicView()->graphics().size(), objects);

    chooseVersion(0); // automatic grows with the content again
    EXPECT_EQ(qrModulesPerSide(symbol()), 25);
    EXPECT_TRUE(c->advQr.ADV_QR_barcode_error_label->isHidden());
}

// Copy: the composed symbol as a PDF of its own size, readable by the poppler tools and a decoder;
// a file that cannot be written leaves the PDF alone on the clipboard.
TEST_F(QuickMode, CopyPutsTheSymbolAsPdfOnTheClipboard) {
    forms().text->Text_Field->setPlainText(QStringLiteral("Copied code"));
    c->advQr.ADV_QR_Copy_Btn->click();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied->hasFormat(QStringLiteral("application/pdf")));
    ASSERT_EQ(copied->urls().size(), 1);
    const QString pdf = copied->urls().front().toLocalFile();
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                                             .match(pdfreadback::run(QStringLiteral("pdfinfo"), {pdf}));
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble(), c->advancedQrPreviewPicture.size().width, 1.0);
    EXPECT_NEAR(size.captured(2).toDouble(), c->advancedQrPreviewPicture.size().height, 1.0);
    QTemporaryDir pages;
    const QString base = pages.filePath(QStringLiteral("page"));
    pdfreadback::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                                                  QStringLiteral("-singlefile"), pdf, base});
    EXPECT_EQ(testdecode::decode(QImage(base + QStringLiteral(".png"))).text, QStringLiteral("Copied code"));

    const QString blocked = QDir(tw::processTempFolder()).filePath(QStringLiteral("QrCode.pdf"));
    QFile::remove(blocked);
    ASSERT_TRUE(QDir().mkpath(blocked));
    const qsizetype shown = alerts->messages().size();
    c->advQr.ADV_QR_Copy_Btn->click();
    copied = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(copied->hasFormat(QStringLiteral("application/pdf")));
    EXPECT_TRUE(copied->urls().isEmpty());
    ASSERT_EQ(alerts->messages().size(), shown + 1);
    EXPECT_TRUE(alerts->messages().back().startsWith(QStringLiteral("QR Code is copied successfully.")));
    QDir(blocked).removeRecursively();
}

TEST_F(QuickMode, OpenLinkOpensTheComposedWebAddressOnly) {
    QStringList opened;
    auto previous = tw::setWorkspaceOpener([&](const QString& link) {
        opened << link;
        return true;
    });
    choose(QStringLiteral("URL"));
    QTest::keyClicks(forms().text->URL_Value_field, QStringLiteral("example.org/page"));
    forms().text->Open_Url_Btn->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), c->advancedQr().Get_Adv_QR_Final_Str_Value());
    EXPECT_TRUE(opened.front().startsWith(QStringLiteral("http")));
    // Given a scheme by the link rule, and still no web address: "readme" is no port.
    forms().text->URL_Value_field->clear();
    QTest::keyClicks(forms().text->URL_Value_field, QStringLiteral("httpfile:readme"));
    forms().text->Open_Url_Btn->click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(alerts->messages().back(), QStringLiteral("Please enter the valid URL."));
    tw::setWorkspaceOpener(previous);
}

TEST_F(QuickMode, SwappingKindsKeepsEveryFormAlive) {
    // Every kind in turn, then back to the first: each form is shown and let go at least once.
    for (QToolButton* b : c->advQr.QR_Kind_Buttons)
        b->click();
    c->advQr.QR_Kind_Buttons.front()->click();
    const QList<QWidget*> globals = {Qr_Text_OBJ,  Qr_Sms_OBJ,     Qr_vcard_OBJ,    Qr_Social_OBJ,
                                     Qr_email_OBJ, Qr_Zoom_OBJ,    Qr_wifi_OBJ,     Qr_Location_OBJ,
                                     Qr_event_OBJ, Qr_upi_OBJ,     Qr_bitcoin_OBJ};
    QList<QWidget*> held;
    for (QrForm* f : forms().all())
        held << f;
    EXPECT_EQ(globals, held);
    // Each still works: typed text reaches the payload.
    choose(QStringLiteral("Text"));
    forms().text->Text_Field->setPlainText(QStringLiteral("still here"));
    EXPECT_EQ(c->advancedQr().Get_Adv_QR_Final_Str_Value(), QStringLiteral("still here"));
    EXPECT_EQ(decodedPreview(), QStringLiteral("still here"));
}

TEST_F(QuickMode, EveryControlOfThePageAndItsFormsHasAName) {
    QWidget* page = c->advQr.QR_Input_sclview->parentWidget();
    while (page && page->objectName() != QLatin1String("advanced_qr_page"))
        page = page->parentWidget();
    ASSERT_NE(page, nullptr);
    QList<QWidget*> controls, roots = {page};
    for (QrForm* form : forms().all())
        roots << form;
    for (QWidget* root : roots)
        for (QWidget* wgt : root->findChildren<QWidget*>())
            // A spin box's own line is part of the spin box, which carries the name.
            if (wgt->objectName() != QLatin1String("qt_spinbox_lineedit") && (qobject_cast<QLineEdit*>(wgt) || qobject_cast<QPlainTextEdit*>(wgt) ||
                qobject_cast<QAbstractButton*>(wgt) || qobject_cast<QComboBox*>(wgt) ||
                qobject_cast<QDateTimeEdit*>(wgt) || wgt->inherits("tw::ColorWell")))
                controls << wgt;
    ASSERT_GT(controls.size(), 100);
    for (QWidget* control : controls) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << control->objectName().toStdString();
    }
}

using Chooser = QueuedChooser;

// The QR-only edition starts in Quick Mode: a Wi-Fi code typed, placed, saved and opened again.
TEST(QrOnlyEdition, WifiCodeTypedPlacedSavedAndOpened) {
    ScopedScriptedAlerts alerts;
    auto chooser = std::make_shared<Chooser>();
    tw::setFileChooser(chooser);
    QTemporaryDir folder;
    ONLY_QR_MODE = 1;
    {
        auto w = buildWindow(Edition::QrOnly);
        SKTWindowController* c = w->controller;
        c->applicationDidFinishLaunching();
        ASSERT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 2);
        QToolButton* wifi = nullptr;
        for (QToolButton* b : c->advQr.QR_Kind_Buttons)
            if (b->text() == QLatin1String("WIFI"))
                wifi = b;
        ASSERT_NE(wifi, nullptr);
        wifi->click();
        QTest::keyClicks(c->advancedQr().qrForms().wifi->Wifi_Name, QStringLiteral("Home Net"));
        QTest::keyClicks(c->advancedQr().qrForms().wifi->wifi_Password, QStringLiteral("secret;1"));
        c->advancedQr().qrForms().wifi->encryption->setCurrentIndex(2);
        emit c->advancedQr().qrForms().wifi->encryption->activated(2);
        const QString payload = c->advancedQr().Get_Adv_QR_Final_Str_Value();
        EXPECT_TRUE(payload.startsWith(QStringLiteral("WIFI:S:Home Net;T:WPA;"))) << payload.toStdString();
        EXPECT_EQ(testdecode::decode(testdecode::onWhite(c->advQr.QR_barcodeImage->image(), 40)).text, payload);
        const QString display = SEL_QR_DISPLAY_VALUE;

        c->advQr.ADV_QR_Use_In_Design_Btn->click();
        ASSERT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
        auto placed = [c]() -> const SKTGraphic* {
            for (const auto& g : c->graphicView()->graphics())
                if (g->kind() == GraphicKind::Barcode)
                    return g.get();
            return nullptr;
        };
        ASSERT_NE(placed(), nullptr);
        EXPECT_EQ(placed()->AQR_Category, QStringLiteral("WIFI"));
        EXPECT_EQ(placed()->AQR_Final_Value, payload);
        EXPECT_EQ(placed()->AQR_Display_value, display);

        // This edition's designs have their own extension.
        const QString file = folder.filePath(QStringLiteral("wifi.zqr"));
        chooser->answers.push_back(folder.filePath(QStringLiteral("wifi")));
        c->SaveAs_Btn_Clicked();
        ASSERT_TRUE(QFile::exists(file)) << alerts->messages().join(QLatin1Char('|')).toStdString()
                                         << QDir(folder.path()).entryList().join(QLatin1Char(',')).toStdString();
        // Opening replaces the design with the one read back.
        const SKTGraphic* before = placed();
        chooser->answers.push_back(file);
        c->Open_Btn_Clicked();
        ASSERT_NE(placed(), nullptr);
        EXPECT_NE(placed(), before);
        EXPECT_EQ(c->graphicView()->graphics().size(), 1u);
        EXPECT_EQ(placed()->AQR_Category, QStringLiteral("WIFI"));
        EXPECT_EQ(placed()->AQR_Final_Value, payload);
        EXPECT_EQ(placed()->AQR_Display_value, display);
    }
    ONLY_QR_MODE = 0;
    tw::setFileChooser(nullptr);
}

} // namespace
