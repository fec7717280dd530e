// The QR content editor on its own, run by the scripted modal runner: stored content read back
// into its real form widgets, the memory of one opening, the reset, validation, Cancel, failures
// and every control named.
#include "QrSampleForms.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrReadBack.h"
#include "qrcontent/QrValidation.h"
#include "qrcontent/forms/Edit_ADV_QR_Type.h"
#include "qrcontent/forms/QrFormSets.h"
#include "model/Globals.h"
#include "platform/AccessibleNames.h"
#include "platform/Places.h"
#include "support/RoutingQrFormHost.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using qrcontent::QrComposition;

// Runs one real Edit_ADV_QR_Type window per test, with scripts in place of the user. A test hands
// open() a kind and stored content, and its script then acts on the live widgets, usually ending
// in ok(), which presses OK and reports the dialog's result. What the editor composed is read
// afterwards through composed(), and what it told the user through alerts. The opening flag
// QR_Val_Edit is global, so it is raised just for the run. Members are destroyed in reverse order,
// so the editor goes before the host it was given by reference.
struct Editor : ::testing::Test {
    RoutingQrFormHost host;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    std::unique_ptr<Edit_ADV_QR_Type> editor = std::make_unique<Edit_ADV_QR_Type>(host);

    // open() already lowers the flag, but an exception leaving the editor's run would skip that
    // line. Clearing it here keeps the next test from starting with the flag raised.
    void TearDown() override { QR_Val_Edit = 0; }

    // A paste through the clipboard, as from an e-mail or a signature, over what the field held.
    static void paste(QLineEdit* field, const QString& text) {
        // The clipboard is the route a user's paste takes. Setting the field's text directly would
        // bypass whatever the field does with pasted line breaks.
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        // QLineEdit::paste replaces the selection, so selecting everything first makes the pasted
        // text the field's whole content.
        field->selectAll();
        field->paste();
    }

    // The editor run as a caller runs it, on stored content.
    int open(const QString& kind, const QString& payload, const QString& display,
             std::function<int(QDialog&)> script) {
        // Kind, payload and display text are all in place before the window opens, because the
        // opening is what reads them back into the forms.
        editor->setKind(kind);
        editor->Final_adv_qr_val = payload;
        editor->DisP_adv_qr_val = display;
        // Scripts capture the test's locals by reference. That holds because the script runs
        // inside the call below, while those locals are still alive.
        runner->script = std::move(script);
        QR_Val_Edit = 1;
        const int code = editor->Open_ADV_QR_EDIT_Window();
        QR_Val_Edit = 0;
        return code;
    }
    // A refused OK leaves the dialog's result at 0 and an accepted one makes it 1, so a script can
    // press OK, look at the answer and go on working in the same window. The button is found by
    // its object name, and a renamed button would give a null pointer here.
    static int ok(QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        return d.result();
    }
    // Matches the button's visible text exactly. A kind without a button gives nullptr, and the
    // tests click the result unchecked, so they must pass a kind from the list.
    QToolButton* kindButton(const QString& kind) const {
        for (QToolButton* b : editor->kindButtons())
            if (b->text() == kind)
                return b;
        return nullptr;
    }
    QrComposition composed() const { return {editor->Get_Adv_QR_Final_Str_Value(), editor->SEL_QR_DISPLAY_VALUE}; }
    // Composes straight from form values, with no widget involved, for the same payload host as
    // the editor. This gives the tests stored content to open and to compare with.
    static QrComposition compose(const QString& kind, const qrcontent::QrFormValues& form) {
        return qrcontent::Assign_QR_Value_Text_Acc_Type(kind, form, QString(), qrcontent::QrPayloadHost::ContentEditor);
    }
};

} // namespace

// Each sample's stored content comes back in the widgets as the read-back gives it, under the
// kind's heading and form, and composing again gives the stored content.
TEST_F(Editor, StoredContentOfEveryKindComesBackInTheForms) {
    for (const QrSample& sample : qrSampleForms()) {
        SCOPED_TRACE(sample.name.toStdString());
        const QrComposition stored = compose(sample.kind, sample.form);
        // The expectations inside the script count for nothing if it never runs. This flag turns a
        // silent skip into a failure after the call.
        bool checked = false;
        const int code = open(sample.kind, stored.payload, stored.display, [&](QDialog& d) {
            const qrcontent::QrFormValues shown = editor->forms().values();
            // The read-back is laid over the values the widgets already hold. Equality then means
            // that reading the stored content a second time changes nothing, so the forms hold all
            // that the read-back gives.
            const qrcontent::QrReadBack back =
                qrcontent::Set_Text_On_Controls(sample.kind, stored.payload, stored.display, shown);
            EXPECT_TRUE(back.form == shown);
            EXPECT_EQ(editor->Sel_Qr_Type_Label->text(), QStringLiteral("Generate QR Code for ") + sample.kind);
            QrFormPanels forms = editor->forms();
            // prepareFor returns the form that serves the kind, and the scroll area must be
            // holding that very widget, not merely one with equal values.
            EXPECT_EQ(editor->QR_Input_sclview->widget(), forms.prepareFor(sample.kind));
            // Checked before OK as well as after it, so a payload altered by the opening is told
            // apart from one altered by confirming.
            EXPECT_EQ(composed().payload, stored.payload);
            checked = true;
            return ok(d);
        });
        ASSERT_TRUE(checked);
        EXPECT_EQ(code, 1) << alerts->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(composed().payload, stored.payload);
        // The payload must survive for each sample, but the display text is compared just for
        // samples marked as typed the way the read-back writes them. For the others a different
        // display text is not a failure.
        if (sample.typedAsReadBack)
            EXPECT_EQ(composed().display, stored.display);
    }
}

// Carriage returns in stored content (text from elsewhere, a coupon's details) are the user's
// data: confirmed unchanged, the content comes back byte for byte.
TEST_F(Editor, CarriageReturnsInStoredContentStay) {
    // The first case mixes "\r\n" with a lone "\r". A plain text widget gives its text back with
    // "\n" line ends, so a payload rebuilt from Text_Field alone would differ from the stored one.
    const char* const cases[][2] = {{"Text", "Line 1\r\nLine 2\rLine 3"},
                                    {"Coupon", "COUPON\r\nSAVE\r\nLine 1\r\nLine 2"},
                                    {"Send SMS", "SMSTO:123:Line 1\r\nLine 2"}};
    for (const auto& [kind, stored] : cases) {
        const QString payload = QString::fromUtf8(stored);
        EXPECT_EQ(open(QString::fromUtf8(kind), payload, payload, ok), 1) << kind;
        EXPECT_EQ(composed().payload, payload) << kind;
    }
}

// Content with no composed form around it goes into the text field untouched, outer spaces
// included. The trimming happens in composing: "  plain value  " is what the field shows and
// "plain value" is the payload after OK.
TEST_F(Editor, ABarcodeWithoutComposedContentOpensAsText) {
    const int code = open(QStringLiteral("Text"), QStringLiteral("  plain value  "), QStringLiteral("  plain value  "),
                          [&](QDialog& d) {
                              EXPECT_EQ(editor->Qr_Text->Text_Field->toPlainText(), QStringLiteral("  plain value  "));
                              // isVisibleTo asks whether the field would show once its form does,
                              // so the answer does not depend on the window really being on
                              // screen.
                              EXPECT_TRUE(editor->Qr_Text->Text_Field->isVisibleTo(editor->Qr_Text));
                              return ok(d);
                          });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(editor->kind(), QStringLiteral("Text"));
    EXPECT_EQ(composed().payload, QStringLiteral("plain value"));
    // Trimmed before comparing, so the test fixes the words of the display text and leaves its
    // outer spaces open.
    EXPECT_EQ(editor->SEL_QR_DISPLAY_VALUE.trimmed(), QStringLiteral("plain value"));
}

// A value a scanner would read as another is refused on OK with the message that names it.
TEST_F(Editor, ValuesAScannerWouldMisreadAreRefused) {
    for (const QrSample& sample : qrRefusedForms()) {
        SCOPED_TRACE(sample.name.toStdString());
        bool refused = false;
        // The stored content is a single blank, and the sample's values are filled into the
        // widgets by the script. The refused value thus arrives as an entry in the forms, not
        // through the read-back.
        const int code = open(sample.kind, QStringLiteral(" "), QString(), [&](QDialog& d) {
            QrFormPanels forms = editor->forms();
            forms.fill(sample.form);
            // The alerts live as long as the fixture and pile up over the samples. The count taken
            // before OK is therefore also the index of the message this OK must add.
            const qsizetype shown = alerts->messages().size();
            EXPECT_EQ(ok(d), 0);
            EXPECT_EQ(alerts->messages().size(), shown + 1);
            // value() gives an empty string when the index is out of range, so a missing message
            // fails the comparison instead of crashing the test.
            EXPECT_EQ(alerts->messages().value(shown), sample.refusal);
            refused = true;
            return 0;
        });
        EXPECT_TRUE(refused);
        EXPECT_EQ(code, 0);
    }
}

// Within one opening each kind keeps what was typed; the next opening shows only what is read
// back from the stored content.
TEST_F(Editor, KindsRememberWithinOneOpeningOnly) {
    // URL and Review share URL_Value_field. The field must be empty under Review and filled again
    // on return to URL, which works only if the text is remembered per kind and not left in the
    // widget.
    open(QStringLiteral("Text"), QStringLiteral("x"), QStringLiteral("x"), [&](QDialog&) {
        kindButton(QStringLiteral("URL"))->click();
        QTest::keyClicks(editor->Qr_Text->URL_Value_field, QStringLiteral("example.org/a"));
        kindButton(QStringLiteral("Review"))->click();
        EXPECT_TRUE(editor->Qr_Text->URL_Value_field->text().isEmpty());
        kindButton(QStringLiteral("URL"))->click();
        EXPECT_EQ(editor->Qr_Text->URL_Value_field->text(), QStringLiteral("example.org/a"));

        kindButton(QStringLiteral("WIFI"))->click();
        // The outer spaces belong to the password, so switching kinds must bring them back as
        // typed, without trimming.
        QTest::keyClicks(editor->Qr_Wifi->wifi_Password, QStringLiteral(" pass word "));
        kindButton(QStringLiteral("Text"))->click();
        kindButton(QStringLiteral("WIFI"))->click();
        EXPECT_EQ(editor->Qr_Wifi->wifi_Password->text(), QStringLiteral(" pass word "));
        return 0;
    });
    // The same editor object and the same widgets are opened again, so anything left in a field or
    // in the memory of kinds would show up here.
    open(QStringLiteral("Text"), QStringLiteral("x"), QStringLiteral("x"), [&](QDialog&) {
        kindButton(QStringLiteral("URL"))->click();
        EXPECT_TRUE(editor->Qr_Text->URL_Value_field->text().isEmpty());
        kindButton(QStringLiteral("WIFI"))->click();
        EXPECT_TRUE(editor->Qr_Wifi->wifi_Password->text().isEmpty());
        return 0;
    });
}

TEST_F(Editor, AKindOutsideTheListKeepsThePayloadWithoutADisplayText) {
    // This first opening leaves another value in the text form. If a kind outside the list were
    // composed from that form, the next payload would be "another barcode" and not the number it
    // was opened with.
    open(QStringLiteral("Text"), QStringLiteral("another barcode"), QStringLiteral("another barcode"), ok);
    const int code = open(QStringLiteral("Fax"), QStringLiteral("+1 555 0100"), QString(), ok);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(composed().payload, QStringLiteral("+1 555 0100"));
    EXPECT_TRUE(editor->SEL_QR_DISPLAY_VALUE.isEmpty());
}

TEST_F(Editor, TheResetGivesTheTextKindAndItsSampleWhateverWasShown) {
    open(QStringLiteral("Email"), QStringLiteral("mailto:a@b.example?&subject=Hi&body=There"), QString(),
         [&](QDialog&) {
             // Answers are set before the click, because the question is asked and answered while
             // the click is being handled.
             alerts->answer(1); // No: nothing changes
             editor->Reset_Btn->click();
             EXPECT_EQ(editor->kind(), QStringLiteral("Email"));
             alerts->answer(0);
             editor->Reset_Btn->click();
             EXPECT_EQ(alerts->messages().back(),
                       QStringLiteral("Do you want to reset all QR code settings to default?"));
             EXPECT_EQ(editor->kind(), QStringLiteral("Text"));
             EXPECT_EQ(editor->Get_Adv_QR_Final_Str_Value(), QStringLiteral("Sample Text"));
             EXPECT_EQ(editor->Sel_Qr_Type_Label->text(), QStringLiteral("Generate QR Code for Text"));
             // The kind, the heading and the form in the scroll area are separate pieces of state.
             // The reset has to move all three, so each is checked.
             EXPECT_EQ(editor->QR_Input_sclview->widget(), editor->Qr_Text);
             EXPECT_TRUE(editor->Qr_Text->Open_Url_Btn->isHidden());
             EXPECT_TRUE(editor->Qr_Email->Email_ID_field->text().isEmpty());
             // Going back to Email tells an emptied widget from an emptied memory: an address
             // still remembered for the kind would be restored by this click.
             kindButton(QStringLiteral("Email"))->click();
             EXPECT_TRUE(editor->Qr_Email->Email_ID_field->text().isEmpty()) << "memory cleared";
             return 0;
         });
}

// A required field left empty shows the kind's message and keeps the window open; Cancel and a
// failure inside the run answer 0.
TEST_F(Editor, ValidationCancelAndFailure) {
    int code = open(QStringLiteral("URL"), QStringLiteral(" "), QStringLiteral("URL : "), [&](QDialog& d) {
        // The expected message comes from the validator, run on the values now in the forms. The
        // test thus ties the editor to the validator's answer without repeating its wording.
        const std::optional<QString> expected = qrcontent::OK_Clicked(QStringLiteral("URL"), editor->forms().values());
        EXPECT_TRUE(expected.has_value());
        const int refused = ok(d);
        EXPECT_EQ(refused, 0);
        EXPECT_EQ(alerts->messages().value(0), expected.value_or(QString()));
        // Typing goes on in the same run after the refusal. The second OK gives 1, which shows
        // that the refused one left the window usable.
        QTest::keyClicks(editor->Qr_Text->URL_Value_field, QStringLiteral("example.org"));
        return ok(d);
    });
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(composed().payload.contains(QStringLiteral("example.org")));

    code = open(QStringLiteral("Text"), QStringLiteral("abc"), QStringLiteral("abc"), [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("Cancel_Btn"))->click();
        return d.result();
    });
    EXPECT_EQ(code, 0);
    // The exception starts inside the run, and open() must still return 0 with the window hidden.
    // If it came through, the line that lowers QR_Val_Edit would be skipped and the test would end
    // here.
    code = open(QStringLiteral("Text"), QStringLiteral("abc"), QStringLiteral("abc"),
                [](QDialog&) -> int { throw std::runtime_error("the window went away"); });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(editor->isVisible());
}

// A paste into a one-line field, as from an e-mail or a signature: the label and the line breaks
// it brings never reach the link, and two numbers pasted on two lines are refused by name.
TEST_F(Editor, PastedLineBreaksAndLabelsNeverReachTheLink) {
    int code = open(QStringLiteral("URL"), QStringLiteral(" "), QString(), [&](QDialog& d) {
        // Three things are cleaned at once: the label line "Website:" goes, the break inside the
        // link is closed so that "long/" and "path.html" join, and the last line break is dropped.
        paste(editor->Qr_Text->URL_Value_field, QStringLiteral("Website:\r\nhttps://example.com/very/long/\npath.html\n"));
        EXPECT_EQ(editor->Get_Adv_QR_Final_Str_Value(), QStringLiteral("https://example.com/very/long/path.html"));
        return ok(d);
    });
    EXPECT_EQ(code, 1);
    code = open(QStringLiteral("Call"), QStringLiteral(" "), QString(), [&](QDialog& d) {
        // Joining lines, as for a link, would turn two numbers into one wrong number, so this
        // paste is refused. The message sits at index 0 because the opening before it raised none.
        paste(editor->Qr_Text->Call_Value_field, QStringLiteral("+44 20 7946 0000\n+44 20 7946 0001"));
        EXPECT_EQ(ok(d), 0);
        EXPECT_EQ(alerts->messages().value(0),
                  QStringLiteral("Please enter one number: \"Phone Number\" holds more than one, on separate lines."));
        return 0;
    });
    EXPECT_EQ(code, 0);
}

// The same paste into a contact card's address and link: the card holds the address and the link
// alone, and the display text shows the fields as pasted.
TEST_F(Editor, PastedLabelsAndMarksNeverReachTheCard) {
    const int code = open(QStringLiteral("Contact"), QStringLiteral(" "), QString(), [&](QDialog& d) {
        editor->Qr_vCard->First_Name->setText(QStringLiteral("Ann"));
        // The address comes with a label, a tab and an invisible direction mark at its end. The
        // mark cannot be seen in the field, so the payload has to be checked for it.
        paste(editor->Qr_vCard->Email, QStringLiteral("E-mail:\tann@example.com\u200f"));
        paste(editor->Qr_vCard->Website, QStringLiteral("Website:\r\nhttps://example.com/menu\n"));
        const QString payload = editor->Get_Adv_QR_Final_Str_Value();
        // The expected text runs from line break to line break over both entries. Any leftover
        // before or after the address or the link would break the match.
        EXPECT_TRUE(payload.contains(
            QStringLiteral("\nEMAIL;HOME;INTERNET:ann@example.com\nURL:https://example.com/menu\n")))
            << payload.toStdString();
        return ok(d);
    });
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(alerts->messages().isEmpty());
}

// Pastes from a page, a plain-text e-mail, a chat, a word processor, a Zoom invitation and a
// spreadsheet's cells: the payload holds the link, handle, number, code or login alone, with every
// letter of its host, and OK takes it.
TEST_F(Editor, PastedWordsDashesLabelsAndCellBreaksNeverReachThePayload) {
    // Each case pairs a paste with its payload. Among them, "my site.com" loses its inner space
    // and gains a scheme, non-breaking hyphens in a number become plain ones, and the "(0)" in
    // "+44 (0)20 7946 0000" is dropped.
    const struct {
        const char* kind;
        // A function and not a plain string, since some cases must pick a radio or a list entry
        // first, or fill two fields. The paste called inside the lambdas is the fixture's helper,
        // not this member.
        std::function<void(Edit_ADV_QR_Type&)> paste;
        const char* payload; // what the payload holds, or begins with for a contact card or a login
    } cases[] = {
        {"URL", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Text->URL_Value_field, QStringLiteral("See https://example.com/menu")); },
         "https://example.com/menu"},
        {"URL", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Text->URL_Value_field, QStringLiteral("<https://example.com/menu>\n")); },
         "https://example.com/menu"},
        {"URL",
         [](Edit_ADV_QR_Type& e) {
             // The words after the link are in Hebrew letters. The link must end at the space and
             // still keep the whole of ".co.il".
             paste(e.Qr_Text->URL_Value_field,
                   QStringLiteral("https://example.co.il \u05dc\u05d7\u05e6\u05d5 \u05db\u05d0\u05df"));
         },
         "https://example.co.il"},
        {"URL", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Text->URL_Value_field, QStringLiteral("my site.com")); },
         "https://mysite.com"},
        {"URL",
         [](Edit_ADV_QR_Type& e) { paste(e.Qr_Text->URL_Value_field, QStringLiteral("Visit https://example.com/menu now")); },
         "https://example.com/menu"},
        {"URL",
         [](Edit_ADV_QR_Type& e) {
             // A chat's form for a link is "<target|label>". The part before the bar is kept,
             // once, without the brackets.
             paste(e.Qr_Text->URL_Value_field, QStringLiteral("<https://example.com/menu|example.com/menu>"));
         },
         "https://example.com/menu"},
        {"X(Twitter)", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Social->URL_label, QStringLiteral("Follow us on: @jack")); },
         "https://x.com/jack"},
        {"Instagram", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Social->URL_label, QStringLiteral("\u2022 @john_doe")); },
         "https://instagram.com/john_doe"},
        {"LinkedIn", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Social->URL_label, QStringLiteral("john-doe")); },
         "https://linkedin.com/in/john-doe"},
        {"Zoom",
         [](Edit_ADV_QR_Type& e) {
             e.Qr_Zoom->Zoom_URL_radio->click();
             paste(e.Qr_Zoom->URL_Path_Field, QStringLiteral("https://zoom.us/j/85512345678?pwd=abc123 (click to join)"));
         },
         "https://zoom.us/j/85512345678?pwd=abc123"},
        {"Email",
         [](Edit_ADV_QR_Type& e) {
             // The pasted text brings its own "mailto:". It must be taken off the address, as
             // composing adds one, and the payload would otherwise hold it twice.
             paste(e.Qr_Email->Email_ID_field, QStringLiteral("<mailto:ann@example.com|ann@example.com>"));
         },
         "mailto:ann@example.com?&subject=&body="},
        {"Email", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Email->Email_ID_field, QStringLiteral("Write to us: ann@example.com")); },
         "mailto:ann@example.com?&subject=&body="},
        {"Call", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Text->Call_Value_field, QStringLiteral("+1\u2011555\u2011010\u20110199")); },
         "tel:+1-555-010-0199"},
        {"Call", [](Edit_ADV_QR_Type& e) { paste(e.Qr_Text->Call_Value_field, QStringLiteral("+44 (0)20 7946 0000")); },
         "tel:+44 20 7946 0000"},
        {"Zoom",
         [](Edit_ADV_QR_Type& e) {
             // The ID and passcode fields are disabled while the link radio is chosen, so the
             // radio is clicked before pasting. The spaces in "855 1234 5678" then vanish from the
             // link's number.
             e.Qr_Zoom->Zoom_Crd_radio->click();
             paste(e.Qr_Zoom->ID_Field, QStringLiteral("Meeting ID: 855 1234 5678"));
             paste(e.Qr_Zoom->Pwd_Field, QStringLiteral("Passcode: abc123"));
         },
         "https://zoom.us/j/85512345678?pwd=abc123"},
        {"WIFI",
         [](Edit_ADV_QR_Type& e) {
             e.Qr_Wifi->encryption->setCurrentIndex(2);
             // A no-break space inside the name becomes an ordinary space and stays part of it,
             // while the line break after the password is dropped.
             paste(e.Qr_Wifi->Wifi_Name, QStringLiteral("Cafe\u00a0Guest"));
             paste(e.Qr_Wifi->wifi_Password, QStringLiteral("Tr0ub4dor&3\r\n"));
         },
         "WIFI:S:Cafe Guest;T:WPA;P:Tr0ub4dor&3;H:"},
        {"WIFI",
         [](Edit_ADV_QR_Type& e) {
             e.Qr_Wifi->encryption->setCurrentIndex(2);
             paste(e.Qr_Wifi->Wifi_Name, QStringLiteral("Network name:\tHomeNet"));
             // Here the no-break space stands at the end of the password and is removed along with
             // the label and its tab.
             paste(e.Qr_Wifi->wifi_Password, QStringLiteral("Password:\tTr0ub4dor&3\u00a0"));
         },
         "WIFI:S:HomeNet;T:WPA;P:Tr0ub4dor&3;H:"},
        {"Contact", [](Edit_ADV_QR_Type& e) { paste(e.Qr_vCard->First_Name, QStringLiteral("Ann\n")); },
         "BEGIN:VCARD\nVERSION:3.0\nN:;Ann\nFN:Ann \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        const int code = open(QString::fromUtf8(c.kind), QStringLiteral(" "), QString(), [&](QDialog& d) {
            c.paste(*editor);
            const QString payload = editor->Get_Adv_QR_Final_Str_Value();
            // For these two kinds the expected text is just the beginning: the Wi-Fi one stops at
            // "H:", before the hidden setting, and the card goes on after the name. The other
            // kinds must match in full.
            const bool record = QLatin1String(c.kind) == QLatin1String("Contact") || QLatin1String(c.kind) == QLatin1String("WIFI");
            EXPECT_TRUE(record ? payload.startsWith(QString::fromUtf8(c.payload)) : payload == QString::fromUtf8(c.payload))
                << payload.toStdString();
            return ok(d);
        });
        EXPECT_EQ(code, 1) << alerts->messages().join(QLatin1Char('|')).toStdString();
    }
}

// While the editor runs, an edit in its forms recomposes its own payload and reaches nothing else.
TEST_F(Editor, EditsWhileRunningRecomposeTheEditorsPayload) {
    open(QStringLiteral("Text"), QStringLiteral("one"), QStringLiteral("one"), [&](QDialog&) {
        editor->Qr_Text->Text_Field->setPlainText(QStringLiteral("two"));
        // Read without pressing OK, so the new payload can only come from the edit itself.
        EXPECT_EQ(editor->Get_Adv_QR_Final_Str_Value(), QStringLiteral("two"));
        return 0;
    });
    // The forms report edits to a host, and this count would rise if an edit made in the editor
    // were passed on to the advanced mode.
    EXPECT_EQ(host.advancedModeEdits, 0);
}

TEST_F(Editor, TheInstanceAndItsGlobals) {
    EXPECT_EQ(Edit_ADV_QR_Type::defaultInstance(), editor.get());
    EXPECT_EQ(Edit_qr_def_inst, editor.get());
    EXPECT_EQ(EDIT_QR_var, editor.get());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit QR Code"));
    EXPECT_EQ(editor->kindButtons().size(), 30);
    EXPECT_EQ(Qr_Text_OBJ_DES, editor->Qr_Text);
    // Destroying the editor has to clear the globals, or code reaching the window through them
    // would use a dead pointer. The fixture's pointer is null from here on, which TearDown allows
    // for by not touching it.
    editor.reset();
    EXPECT_EQ(Edit_qr_def_inst, nullptr);
    EXPECT_EQ(EDIT_QR_var, nullptr);
    EXPECT_EQ(Qr_Text_OBJ_DES, nullptr);
}

TEST_F(Editor, EveryControlHasAnAccessibleName) {
    QStringList unnamed;
    // Collects every unnamed control before failing, with its object name, class and parent, so
    // one run lists all that need a name.
    for (QWidget* control : tw::unnamedControls(editor.get()))
        unnamed << control->objectName() + QLatin1Char(' ') + QLatin1String(control->metaObject()->className()) +
                       QLatin1String(" in ") + control->parentWidget()->objectName();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(editor->accessibleName(), QStringLiteral("Edit QR Code"));
}
