// The QR content forms on their own: what they copy to and from the values, what they report to
// their host, their keys and buttons, and the globals through which the hosts reach them.
#include "QrSampleForms.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrKindPictures.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/forms/QrFormPanels.h"
#include "qrcontent/forms/QrFormSets.h"
#include "model/Globals.h"
#include "platform/Places.h"
#include "platform/Workspace.h"
#include "support/ScriptedAlerts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests the forms against a host that merely records. A form reports an edit by calling the host,
// which counts it, and asks the host for the composed payload, which is whatever the test has put
// there. The tests put values in through fill() or through real clicks and keys, then read them
// back with values() or look at the widgets. Counts in host.edits add up over a test, so each
// expected number includes the edits before it.
struct RecordingHost final : QrFormHost {
    int edits = 0;
    QString payload;
    void Set_Qr_Type_Value_Main_Or_Barcode_Wnd() override { ++edits; }
    QString Composing_Qr_Payload() const override { return payload; }
};

// The panels are built from the host and the window, so both must be declared first. The fixed
// date and time give the event pickers the same start on each run.
struct Forms : ::testing::Test {
    RecordingHost host;
    QWidget window;
    QrFormPanels panels = QrFormPanels::plainSet(host, &window, QDateTime(QDate(2026, 5, 1), QTime(9, 30)));
};

TEST(QrKindPictures, EveryKindHasItsPictureAndAnUnknownNameTheTextOne) {
    // Points the picture lookup at the source tree's resources. The override is global, so it is
    // taken back at the end of the test.
    tw::setResourceFolderOverride(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES));
    for (const QString& kind : qrcontent::qrContentKinds()) {
        const QImage picture = qrcontent::Get_Qr_Cat_Image_Acc_to_Category(kind);
        EXPECT_FALSE(picture.isNull()) << kind.toStdString();
    }
    EXPECT_EQ(qrcontent::Qr_Cat_Image_File(QStringLiteral("Twitter")), QStringLiteral("twitter.png"));
    // An unknown name falls back to the text picture instead of giving an empty file name.
    EXPECT_EQ(qrcontent::Qr_Cat_Image_File(QStringLiteral("Fax")), QStringLiteral("textQR.png"));
    EXPECT_EQ(qrcontent::Qr_Cat_Image_Files().size(), 30);
    tw::setResourceFolderOverride(QString());
}

// Every sample, put into the forms and read back, composes what its values compose: no field
// is lost or read from the wrong control on the way.
TEST_F(Forms, SamplesComposeAlikeThroughTheWidgets) {
    // One date context goes into both compositions, so a difference between them can come only
    // from the trip through the widgets.
    const qrcontent::QrDateContext dates = sampleDateContext();
    for (const QrSample& sample : qrSampleForms()) {
        SCOPED_TRACE(sample.name.toStdString());
        // Fatal on null, because a kind without a form would leave nothing meaningful to fill and
        // compare.
        ASSERT_NE(panels.prepareFor(sample.kind), nullptr);
        panels.fill(sample.form);
        const auto direct = qrcontent::Assign_QR_Value_Text_Acc_Type(sample.kind, sample.form, QString(),
                                                                    qrcontent::QrPayloadHost::AdvancedMode, dates);
        const auto widgets = qrcontent::Assign_QR_Value_Text_Acc_Type(sample.kind, panels.values(), QString(),
                                                                     qrcontent::QrPayloadHost::AdvancedMode, dates);
        EXPECT_EQ(widgets.payload, direct.payload);
        EXPECT_EQ(widgets.display, direct.display);
    }
    // Filling is loading, not editing. If it reported, opening stored content would look to the
    // host like changes made by the user.
    EXPECT_EQ(host.edits, 0) << "filling reports nothing";
}

TEST_F(Forms, EditsReportOncePerChangeAndTheTextViewMarksTyping) {
    panels.text->Show_Hide_Open_URL_Button(true, QStringLiteral("Call"));
    QTest::keyClicks(panels.text->Call_Value_field, QStringLiteral("123"));
    // One report per key: three digits, three edits.
    EXPECT_EQ(host.edits, 3);
    // The flag is global and is lowered by hand, so the 1 found after the next change must come
    // from that change.
    Type_draw_2d_flag = 0;
    panels.text->Text_Field->setPlainText(QStringLiteral("typed"));
    EXPECT_EQ(host.edits, 4);
    EXPECT_EQ(Type_draw_2d_flag.load(), 1);
    Type_draw_2d_flag = 0;
    // Radios, the security list, the coin cells and the pickers report too.
    panels.wifi->hidden_radio->click();
    panels.coin->crypto_cells->button(3)->click();
    panels.event->Date_To_Ctrl->setDate(QDate(2026, 6, 1));
    // Four edits so far plus one each for the radio, the coin cell and the date make 7. Choosing a
    // radio switches its partner off as well, yet the pair reports once.
    EXPECT_EQ(host.edits, 7);
    EXPECT_TRUE(panels.wifi->hidden_radio->isChecked());
    EXPECT_FALSE(panels.wifi->Visible_radio->isChecked());
    // The id of the clicked cell is the value the form hands out, so button 3 must read back as 3.
    EXPECT_EQ(panels.values().coin.crypto_type_matrix, 3);
}

TEST_F(Forms, VisibleFieldsPromptsAndCaptionsByKind) {
    // Four kinds served by the same text form, each with the fields it should show. The loop does
    // not rebuild the form, so a field left over from the kind before would be caught.
    const struct {
        const char* kind;
        bool link, call, text, open;
    } textKinds[] = {{"Text", false, false, true, false},
                     {"Call", false, true, false, false},
                     {"URL", true, false, false, true},
                     {"Spotify", true, false, false, true}};
    window.show();
    for (const auto& k : textKinds) {
        SCOPED_TRACE(k.kind);
        QrForm* form = panels.prepareFor(QLatin1String(k.kind));
        ASSERT_EQ(form, panels.text);
        form->show();
        EXPECT_EQ(panels.text->URL_Value_field->isVisibleTo(form), k.link);
        EXPECT_EQ(panels.text->Call_Value_field->isVisibleTo(form), k.call);
        EXPECT_EQ(panels.text->Text_Field->isVisibleTo(form), k.text);
        EXPECT_EQ(panels.text->Open_Url_Btn->isVisibleTo(form), k.open);
        EXPECT_FALSE(panels.text->heading_label->text().isEmpty());
    }
    panels.prepareFor(QStringLiteral("Coupon"));
    EXPECT_EQ(panels.sms->num_label->text(), QStringLiteral("Coupon Code :"));
    EXPECT_EQ(panels.sms->info_message_lbl->text(), QStringLiteral("(Note: Please enter the coupon details)"));
    // A name the form does not know leaves its captions.
    panels.sms->Set_Label_According_Category(QStringLiteral("Fax"));
    // Still the coupon's caption: the unknown name neither clears it nor puts in a default.
    EXPECT_EQ(panels.sms->msg_label->text(), QStringLiteral("Offer Details :"));
    panels.social->Set_Label_According_Category(QStringLiteral("YouTube"));
    const QString youTube = panels.social->info_message_lbl->text();
    panels.social->Set_Label_According_Category(QStringLiteral("Fax"));
    EXPECT_EQ(panels.social->info_message_lbl->text(), youTube);
    // prepareFor answers null for a kind without a form, so its callers have to check before using
    // the result.
    EXPECT_EQ(panels.prepareFor(QStringLiteral("Fax")), nullptr);
    panels.prepareFor(QStringLiteral("Crypto"));
    // Crypto and Bitcoin share the coin form. The choice of coin is offered for Crypto and hidden
    // for Bitcoin.
    EXPECT_FALSE(panels.coin->crypto_type_matrix->isHidden());
    panels.prepareFor(QStringLiteral("Bitcoin"));
    EXPECT_TRUE(panels.coin->crypto_type_matrix->isHidden());
}

TEST_F(Forms, SmsViewKeysAndContactButtons) {
    window.show();
    // Keyboard focus needs an active window. The assertion on the focus below is fatal because the
    // key checks prove nothing without it.
    QApplication::setActiveWindow(&window);
    QrSmsForm& sms = *panels.sms;
    sms.show();
    sms.setFocus();
    ASSERT_TRUE(sms.hasFocus());
    // Return and Escape do nothing; Tab skips the view after it.
    QTest::keyClick(&sms, Qt::Key_Return);
    QTest::keyClick(&sms, Qt::Key_Escape);
    EXPECT_TRUE(sms.hasFocus());
    QWidget* skipped = sms.nextInFocusChain();
    // The target is worked out before Tab is pressed: the widget after the next one in the focus
    // chain, since the view steps over its direct neighbour.
    QWidget* expected = skipped->nextInFocusChain();
    QTest::keyClick(&sms, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected);
    EXPECT_EQ(host.edits, 0);
    // Either detail button leaves both hidden.
    for (QPushButton* button : {panels.contact->collapse_btn, panels.contact->expand_btn}) {
        // The pass before has hidden both buttons, so the one to be clicked is shown again first.
        button->show();
        button->click();
        EXPECT_TRUE(panels.contact->collapse_btn->isHidden());
        EXPECT_TRUE(panels.contact->expand_btn->isHidden());
    }
}

TEST_F(Forms, RadiosEnableTheirBoxesAndReport) {
    QrMeetingForm& zoom = *panels.zoom;
    EXPECT_TRUE(zoom.URL_Box->isEnabled());
    // In Qt a widget inside a disabled box counts as disabled itself, so asking the field also
    // covers the case where just its box was switched.
    EXPECT_FALSE(zoom.ID_Field->isEnabled());
    zoom.Zoom_Crd_radio->click();
    EXPECT_FALSE(zoom.URL_Path_Field->isEnabled());
    EXPECT_TRUE(zoom.ID_Field->isEnabled());
    EXPECT_TRUE(zoom.Pwd_Field->isEnabled());
    // The click turns one radio on and the other off, and the host still hears of it once.
    EXPECT_EQ(host.edits, 1);
    EXPECT_FALSE(panels.values().zoom.Zoom_URL_radio);
    panels.location->Loc_Cord_radio->click();
    EXPECT_TRUE(panels.location->Latitude_Field->isEnabled());
    EXPECT_FALSE(panels.location->URL_Path_Field->isEnabled());
    // The reset brings the boxes back in line with the link radios.
    panels.Reset_All_Fields(QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    EXPECT_TRUE(zoom.Zoom_URL_radio->isChecked());
    EXPECT_TRUE(zoom.URL_Path_Field->isEnabled());
    EXPECT_FALSE(zoom.ID_Field->isEnabled());
    EXPECT_FALSE(panels.location->Latitude_Field->isEnabled());
    EXPECT_EQ(panels.text->Text_Field->toPlainText(), QStringLiteral("Sample Text"));
    // The pickers take the moment passed to the reset, not the one the panels were built with.
    EXPECT_EQ(panels.event->Date_From_Ctrl->date(), QDate(2026, 1, 2));
    EXPECT_EQ(panels.wifi->encryption->currentIndex(), 0);
}

// The open-link buttons open the composed payload, and only a web address.
TEST_F(Forms, OpenLinkOpensOnlyAComposedWebAddress) {
    QStringList opened;
    // The opener is replaced by one that records links and claims success, so no browser starts.
    // The earlier opener is kept and put back at the end.
    auto previous = tw::setWorkspaceOpener([&](const QString& link) {
        opened << link;
        return true;
    });
    ScopedScriptedAlerts alerts;
    // The payload decides, not the typed text: "x" opens when the host's payload is an http
    // address. "httpfile:readme" begins with the letters http but has another scheme, so it is
    // refused, and a space inside a web address does not stop it.
    const struct {
        QLineEdit* field;
        QPushButton* button;
        const char* typed;
        const char* payload;
        bool opens;
    } cases[] = {
        {panels.text->URL_Value_field, panels.text->Open_Url_Btn, "   ", "", false},
        {panels.text->URL_Value_field, panels.text->Open_Url_Btn, "example.org", "https://example.org", true},
        {panels.text->URL_Value_field, panels.text->Open_Url_Btn, "httpfile:readme", "httpfile:readme", false},
        {panels.social->URL_label, panels.social->Open_Url_Btn, "x", "file:///etc/passwd", false},
        {panels.social->URL_label, panels.social->Open_Url_Btn, "x", "http://example.org/a b", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        opened.clear();
        const qsizetype shown = alerts->messages().size();
        c.field->setText(QLatin1String(c.typed));
        // Set after the text, just before the click, so the button finds this case's payload when
        // it asks the host.
        host.payload = QLatin1String(c.payload);
        c.button->click();
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
        if (!c.opens) {
            ASSERT_EQ(alerts->messages().size(), shown + 1);
            EXPECT_EQ(alerts->messages().back(), QStringLiteral("Please enter the valid URL."));
        }
    }
    // With no browser to take it, the user is told rather than left with a button that does nothing.
    tw::setWorkspaceOpener([](const QString&) { return false; });
    // From here the opener reports failure. The link itself is a good one, so the message must
    // name it and not ask for a valid URL.
    const qsizetype shown = alerts->messages().size();
    panels.text->URL_Value_field->setText(QStringLiteral("example.org"));
    host.payload = QStringLiteral("https://example.org");
    panels.text->Open_Url_Btn->click();
    ASSERT_EQ(alerts->messages().size(), shown + 1);
    EXPECT_EQ(alerts->messages().back(), QStringLiteral("No program could open \"https://example.org\"."));
    tw::setWorkspaceOpener(previous);
}

// Does not use the Forms fixture, whose own plain set would already occupy the globals that are
// checked here.
TEST(QrFormSets, EachSetPublishesItsOwnInstancesWhileTheyLive) {
    RecordingHost host;
    {
        QWidget window;
        QrFormPanels plain = QrFormPanels::plainSet(host, &window, QDateTime::currentDateTime());
        EXPECT_EQ(Qr_Text_OBJ, plain.text);
        EXPECT_EQ(Qr_Text_View_Panel::defaultInstance(), Qr_Text_OBJ);
        EXPECT_EQ(Qr_bitcoin_OBJ, plain.coin);
        // The plain set must leave the editor's globals alone, and further down the editor's set
        // must not displace the plain ones. Both sets can thus live side by side.
        EXPECT_EQ(Qr_Text_OBJ_DES, nullptr);
        QrFormPanels editor = QrFormPanels::editorSet(host, &window, QDateTime::currentDateTime());
        EXPECT_EQ(Qr_Text_OBJ_DES, editor.text);
        EXPECT_EQ(Qr_wifi_OBJ_DES, editor.wifi);
        EXPECT_EQ(Qr_Text_OBJ, plain.text);
    }
    // Leaving the block has destroyed both sets, and each global must be null again so that no
    // caller is left with a pointer to a dead form.
    EXPECT_EQ(Qr_Text_OBJ, nullptr);
    EXPECT_EQ(Qr_Text_OBJ_DES, nullptr);
    EXPECT_EQ(Qr_Event_View_Panel::defaultInstance(), nullptr);
}

} // namespace
