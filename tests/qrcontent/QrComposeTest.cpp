/*
 * Pins, by exact string comparison, what a QR code will hold and what the user is shown for the
 * values of a form. The helpers fill a form, run one composition and hand back its two results:
 * the payload that goes into the code and the display text. The payload is trimmed, escaped and
 * completed by the rules of its kind, while the display text stays close to what was typed, so
 * most tests compare both. Dates depend on a shared sample context for zone and locale, which
 * keeps the expected strings the same on any machine.
 */
#include "QrSampleForms.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/QrLinkHosts.h"

#include <gtest/gtest.h>

using namespace qrcontent;

namespace {

// Runs one composition with the inputs that tests seldom vary already filled in. The host defaults
// to the content editor, so a test of the advanced mode has to name it.
QrComposition compose(const QString& kind, const QrFormValues& form,
                      QrPayloadHost host = QrPayloadHost::ContentEditor) {
    // The word "previous" stands as the payload from before the call. A test that gets it back
    // knows that the composer left the payload alone; one that gets anything else knows that it
    // was rewritten.
    return Assign_QR_Value_Text_Acc_Type(kind, form, QStringLiteral("previous"), host, sampleDateContext());
}

// Shortcut for kinds that read a single social field. It drops the display text, so a test that
// cares about that has to call compose itself.
QString profilePayload(const QString& kind, const QString& value) {
    QrFormValues form;
    form.social.URL_label = value;
    return compose(kind, form).payload;
}

} // namespace

TEST(QrCompose, FinalValueRule) {
    // Text made only of white space ends as one blank in the content editor but as an empty string
    // in advanced mode. Other text loses white space at its ends and keeps what is inside, as " a
    // b\n" becomes "a b".
    EXPECT_EQ(Set_Adv_Qr_Final_value(QStringLiteral(" \n\t "), QrPayloadHost::ContentEditor), QStringLiteral(" "));
    EXPECT_EQ(Set_Adv_Qr_Final_value(QStringLiteral(" \n\t "), QrPayloadHost::AdvancedMode), QString());
    EXPECT_EQ(Set_Adv_Qr_Final_value(QStringLiteral(" a b\n"), QrPayloadHost::AdvancedMode), QStringLiteral("a b"));

    // The same rule seen through a whole composition: it acts on the payload alone, so the display
    // text still holds the typed "  \n ".
    QrFormValues form;
    form.text.Text_Field = QStringLiteral("  \n ");
    const QrComposition editor = compose(QStringLiteral("Text"), form);
    EXPECT_EQ(editor.payload, QStringLiteral(" "));
    EXPECT_EQ(editor.display, QStringLiteral("  \n "));
    EXPECT_EQ(compose(QStringLiteral("Text"), form, QrPayloadHost::AdvancedMode).payload, QString());
}

TEST(QrCompose, KindOutsideTheListKeepsThePayload) {
    // Kind names match exactly, with case and blanks: "text" is not "Text", and "X (Twitter)" with
    // a blank is not "X(Twitter)". Such a name must not wipe a payload that already exists, though
    // its display text comes back empty.
    for (const char* kind : {"", "text", "Vcard", "X (Twitter)"}) {
        const QrComposition c = compose(QString::fromUtf8(kind), QrFormValues{});
        EXPECT_EQ(c.payload, QStringLiteral("previous")) << kind;
        EXPECT_EQ(c.display, QString()) << kind;
    }
}

TEST(QrCompose, SimpleKinds) {
    // One row: what to type, and the two strings that must come out. The function gets a fresh
    // form and sets just the fields that matter, so the rest keep their defaults.
    struct Case {
        const char* kind;
        std::function<void(QrFormValues&)> fill;
        const char* payload;
        const char* display;
    };
    const Case cases[] = {
        {"Text", [](QrFormValues& f) { f.text.Text_Field = QStringLiteral("  a\nb "); }, "a\nb", "  a\nb "},
        {"Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("555 1234"); }, "tel:555 1234",
         "Phone Number : \n\n555 1234"},
        {"Review", [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("my site"); }, "https://mysite",
         "URL : \n\nmy site"},
        {"Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("Tel:5551234"); }, "tel:5551234",
         "Phone Number : \n\nTel:5551234"},
        {"Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("*31#5550100"); }, "tel:*31%235550100",
         "Phone Number : \n\n*31#5550100"},
        {"Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral(" tel:555"); }, "tel:555",
         "Phone Number : \n\n tel:555"},
        {"File", [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("ftp://ftp.example.org/pub/file.txt"); },
         "ftp://ftp.example.org/pub/file.txt", "URL : \n\nftp://ftp.example.org/pub/file.txt"},
        {"Spotify", [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("spotify:track:4uLU6hMC"); },
         "spotify:track:4uLU6hMC", "URL : \n\nspotify:track:4uLU6hMC"},
        {"Mobile App", [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("market://details?id=com.x"); },
         "market://details?id=com.x", "URL : \n\nmarket://details?id=com.x"},
        {"URL", [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("localhost:3000/app"); },
         "https://localhost:3000/app", "URL : \n\nlocalhost:3000/app"},
        {"Location", [](QrFormValues& f) { f.location.URL_Path_Field = QStringLiteral("geo:48.8566,2.3522"); },
         "geo:48.8566,2.3522", "Location URL : \n\ngeo:48.8566,2.3522"},
        {"Zoom", [](QrFormValues& f) { f.zoom.URL_Path_Field = QStringLiteral("zoommtg://zoom.us/join?confno=123"); },
         "zoommtg://zoom.us/join?confno=123", "Zoom Meeting URL : \nzoommtg://zoom.us/join?confno=123"},
        {"URL", [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("example.com/café"); },
         "https://example.com/caf%C3%A9", "URL : \n\nexample.com/café"},
        {"Instagram", [](QrFormValues& f) { f.social.URL_label = QStringLiteral("instagram.com/café.bar"); },
         "https://instagram.com/caf%C3%A9.bar", "instagram.com/café.bar"},
        {"Send SMS",
         [](QrFormValues& f) {
             // The number is trimmed in both results. The message loses its end blank only in the
             // payload, and its colon stays bare because the message is the last part after
             // "SMSTO:123:".
             f.sms.Number_Field = QStringLiteral(" 123 ");
             f.sms.Message_field = QStringLiteral("See: you ");
         },
         "SMSTO:123:See: you", "Number : 123\n\nMessage : See: you "},
        {"WhatsApp",
         [](QrFormValues& f) {
             // The blank inside the number goes from the link but stays on display. The message is
             // percent-encoded because it sits in a query: a bare "&" or "#" would cut the text
             // short there, and a bare "%" would be read as the start of a code.
             f.sms.Number_Field = QStringLiteral("4412 345");
             f.sms.Message_field = QStringLiteral("Hi\n\"there\" & 50% #1");
         },
         "https://wa.me/4412345/?text=Hi%0A%22there%22%20%26%2050%25%20%231",
         "WhatsApp Number : 4412 345\n\nWhatsApp Message : Hi\n\"there\" & 50% #1"},
        {"WhatsApp", [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("https://wa.me/99"); },
         "https://wa.me/99/?text=", "WhatsApp Number : https://wa.me/99\n\nWhatsApp Message : "},
        // The service's host in capitals is the same host: the link is not put inside another.
        {"WhatsApp", [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("WA.ME/99"); },
         "https://wa.me/99/?text=", "WhatsApp Number : WA.ME/99\n\nWhatsApp Message : "},
        {"WhatsApp",
         [](QrFormValues& f) {
             // A plus must become "%2B", as many readers of a query take a bare "+" for a blank.
             // The pair "\r\n" counts as one line break and gives a single "%0A", and the emoji
             // becomes its four UTF-8 bytes.
             f.sms.Number_Field = QStringLiteral("1");
             f.sms.Message_field = QStringLiteral("1+1=2 Ça?\r\n🎉");
         },
         "https://wa.me/1/?text=1%2B1%3D2%20%C3%87a%3F%0A%F0%9F%8E%89",
         "WhatsApp Number : 1\n\nWhatsApp Message : 1+1=2 Ça?\r\n🎉"},
        {"Coupon",
         [](QrFormValues& f) {
             // A coupon is plain text and not a link, so "10% off" keeps its percent sign and
             // blank. The parts are joined by "\r\n" in the payload but by labelled lines on
             // display.
             f.sms.Number_Field = QStringLiteral("SAVE");
             f.sms.Message_field = QStringLiteral("10% off");
         },
         "COUPON\r\nSAVE\r\n10% off", "Coupon Code : SAVE\n\nOffer Details : 10% off"},
        {"Email",
         [](QrFormValues& f) {
             // The address is encoded too, with its "@" left readable. The subject and body keys
             // are written even when empty, and the "&" right after the "?" is part of the
             // expected format.
             f.email.Email_ID_field = QStringLiteral("a b@example.com");
             f.email.Subject_field = QStringLiteral("Hello you");
         },
         "mailto:a%20b@example.com?&subject=Hello%20you&body=",
         "Email : a b@example.com\nSubject : Hello you\nMessage : "},
        {"Feedback",
         [](QrFormValues& f) {
             // Here "&", "#" and "%" in the subject and message must not end a parameter or start
             // a code: "R&D #2" becomes "R%26D%20%232".
             f.email.Email_ID_field = QStringLiteral("x@example.com");
             f.email.Subject_field = QStringLiteral("R&D #2");
             f.email.Message_Field = QStringLiteral("100%\nsure");
         },
         "mailto:x@example.com?&subject=R%26D%20%232&body=100%25%0Asure",
         "Email : x@example.com\nSubject : R&D #2\nMessage : 100%\nsure"},
        {"Email",
         [](QrFormValues& f) {
             // White space is handled field by field: the blank before the subject survives as
             // "%20", while the empty lines that end the message are dropped from the payload. The
             // display text keeps both.
             f.email.Email_ID_field = QStringLiteral("ann+tips@example.com");
             f.email.Subject_field = QStringLiteral(" C++ tips");
             f.email.Message_Field = QStringLiteral("1+1=2\n \n");
         },
         "mailto:ann%2Btips@example.com?&subject=%20C%2B%2B%20tips&body=1%2B1%3D2",
         "Email : ann+tips@example.com\nSubject :  C++ tips\nMessage : 1+1=2\n \n"},
        {"Email", [](QrFormValues& f) { f.email.Email_ID_field = QStringLiteral(" MAILTO:ann@example.com"); },
         "mailto:ann@example.com?&subject=&body=", "Email :  MAILTO:ann@example.com\nSubject : \nMessage : "},
        // A subject pasted over two lines, or with the line's end: the field shows one line.
        {"Email",
         [](QrFormValues& f) {
             // The blank and the line break after "Order" shrink to one "%20", and the break at
             // the end vanishes. A "%0A" in the subject would put a line break into a mail header.
             f.email.Email_ID_field = QStringLiteral("ann@example.com");
             f.email.Subject_field = QStringLiteral("Order \r\n#1234\n");
         },
         "mailto:ann@example.com?&subject=Order%20%231234&body=",
         "Email : ann@example.com\nSubject : Order \r\n#1234\n\nMessage : "},
        {"Zoom",
         [](QrFormValues& f) {
             // With the radio off, the link is built from the ID and password instead of the URL
             // field. Both lose their blanks in the link, so "123 456" and "ab c" become "123456"
             // and "abc".
             f.zoom.Zoom_URL_radio = false;
             f.zoom.ID_Field = QStringLiteral("123 456");
             f.zoom.Pwd_Field = QStringLiteral("ab c");
         },
         "https://zoom.us/j/123456?pwd=abc", "Meeting ID : 123 456\n\nPassword : ab c"},
        {"Zoom",
         [](QrFormValues& f) {
             f.zoom.Zoom_URL_radio = false;
             f.zoom.ID_Field = QStringLiteral("123");
             // The password is a query value: left bare, its "&" would start a new parameter and
             // its "#" would cut off the rest.
             f.zoom.Pwd_Field = QStringLiteral("a+b&c#");
         },
         "https://zoom.us/j/123?pwd=a%2Bb%26c%23", "Meeting ID : 123\n\nPassword : a+b&c#"},
        {"Zoom", [](QrFormValues& f) { f.zoom.URL_Path_Field = QStringLiteral("ab"); }, "https://www.ab",
         "Zoom Meeting URL : \nab"},
        {"Location",
         [](QrFormValues& f) {
             // With this radio off, the two coordinates are used instead of the URL field. Blanks
             // around each are removed from the link, since they would break the "48.85,2.29"
             // pair, but remain on display.
             f.location.Loc_URL_radio = false;
             f.location.Latitude_Field = QStringLiteral("48.85 ");
             f.location.Longitude_Field = QStringLiteral(" 2.29");
         },
         "https://www.google.com/maps/dir/48.85,2.29", "Latitude : 48.85 \n\nLongitude :  2.29"},
        {"Location", [](QrFormValues& f) { f.location.URL_Path_Field = QStringLiteral("abcde"); }, "https://abcde",
         "Location URL : \n\nabcde"},
        {"UPI",
         [](QrFormValues& f) {
             // The ID is trimmed and keeps its "@", while the name is encoded so that its "&"
             // cannot end the "pn" parameter. The empty note still leaves "tn=" in place.
             f.upi.upi_id_field = QStringLiteral(" shop@upi ");
             f.upi.name_field = QStringLiteral("A & B");
             f.upi.amount_field = QStringLiteral("10");
         },
         "upi://pay?pa=shop@upi&pn=A%20%26%20B&am=10&tn=", "UPI ID : shop@upi\nName : A & B\nAmount : 10\nNote : "},
        {"UPI",
         [](QrFormValues& f) {
             f.upi.upi_id_field = QStringLiteral("shop@upi");
             // An amount is reduced to a plain number: the currency sign and the grouping blank go
             // and the decimal comma becomes a point, so "₹1 250,5" gives 1250.5. The display text
             // keeps the typed form, less the blanks at its ends.
             f.upi.amount_field = QStringLiteral(" ₹1 250,5 ");
         },
         "upi://pay?pa=shop@upi&pn=&am=1250.5&tn=", "UPI ID : shop@upi\nName : \nAmount : ₹1 250,5\nNote : "},
        {"Bitcoin",
         [](QrFormValues& f) {
             f.coin.wallet_address = QStringLiteral("1Abc");
             // The decimal comma is turned into a point for coins as well, while the display text
             // keeps the comma.
             f.coin.amount_field = QStringLiteral("0,001");
         },
         "bitcoin:1Abc?amount=0.001&label=&message=", "Wallet Address : 1Abc\nAmount : 0,001\nRecipient : \nMessage : "},
        {"Bitcoin",
         [](QrFormValues& f) {
             f.coin.wallet_address = QStringLiteral("1Abc");
             f.coin.amount_field = QStringLiteral("0.5");
             f.coin.message_field = QStringLiteral("#1 100%");
         },
         "bitcoin:1Abc?amount=0.5&label=&message=%231%20100%25",
         "Wallet Address : 1Abc\nAmount : 0.5\nRecipient : \nMessage : #1 100%"},
        // A note or message pasted over two lines, or with a tab: the payment link carries one line.
        {"UPI",
         [](QrFormValues& f) {
             f.upi.upi_id_field = QStringLiteral("shop@upi");
             f.upi.amount_field = QStringLiteral("10");
             // "\r\n" gives one blank, not two, the tab gives another, and the break at the end is
             // dropped. The display text keeps the inner break and the tab.
             f.upi.note_field = QStringLiteral("Order\r\n42\tpaid\n");
         },
         "upi://pay?pa=shop@upi&pn=&am=10&tn=Order%2042%20paid",
         "UPI ID : shop@upi\nName : \nAmount : 10\nNote : Order\r\n42\tpaid"},
        {"Bitcoin",
         [](QrFormValues& f) {
             f.coin.wallet_address = QStringLiteral("1Abc");
             f.coin.amount_field = QStringLiteral("0.5");
             f.coin.message_field = QStringLiteral("Thanks\nfor\tlunch");
         },
         "bitcoin:1Abc?amount=0.5&label=&message=Thanks%20for%20lunch",
         "Wallet Address : 1Abc\nAmount : 0.5\nRecipient : \nMessage : Thanks\nfor\tlunch"},
        {"Crypto",
         [](QrFormValues& f) {
             // The index picks the coin: 1 gives the scheme "ethereum" in small letters and the
             // name in capitals on display. The recipient travels as "label". The next row uses 8,
             // an index with no coin, and expects an empty scheme, so the payload starts with a
             // bare ":".
             f.coin.crypto_type_matrix = 1;
             f.coin.wallet_address = QStringLiteral("0x1");
             f.coin.recipient_field = QStringLiteral("Zoë");
         },
         "ethereum:0x1?amount=&label=Zo%C3%AB&message=",
         "Crypto Payment type : ETHEREUM\nWallet Address : 0x1\nAmount : \nRecipient : Zoë\nMessage : "},
        {"Crypto", [](QrFormValues& f) { f.coin.crypto_type_matrix = 8; }, ":?amount=&label=&message=",
         "Crypto Payment type : \nWallet Address : \nAmount : \nRecipient : \nMessage : "},
    };
    for (const Case& c : cases) {
        // A new form for each row keeps values of one case from leaking into the next.
        QrFormValues form;
        c.fill(form);
        const QrComposition composed = compose(QString::fromUtf8(c.kind), form);
        // The expected strings hold letters outside ASCII, so they are read as UTF-8. The failure
        // note names only the kind; where a kind has several rows, the compared values tell which
        // one failed.
        EXPECT_EQ(composed.payload, QString::fromUtf8(c.payload)) << c.kind;
        EXPECT_EQ(composed.display, QString::fromUtf8(c.display)) << c.kind;
    }
}

TEST(QrCompose, ProfileLinks) {
    // Kinds whose bare handles are checked in one loop further down. Snapchat and Quora are kept
    // apart because they put "add/" and "profile/" before a handle.
    const QStringList plain = {QStringLiteral("Facebook"),   QStringLiteral("Threads"), QStringLiteral("Instagram"),
                               QStringLiteral("LinkedIn"),   QStringLiteral("X(Twitter)"),
                               QStringLiteral("Twitter"),    QStringLiteral("Telegram"),
                               QStringLiteral("YouTube")};
    const QStringList all = plain + QStringList{QStringLiteral("Snapchat"), QStringLiteral("Quora")};
    for (const QString& kind : all) {
        SCOPED_TRACE(kind.toStdString());
        const QString host = linkHost(kind);
        // Stops the test at once, because with an empty host the links built below would mean
        // nothing.
        ASSERT_FALSE(host.isEmpty());
        EXPECT_FALSE(host.contains(QStringLiteral("www.")));
        EXPECT_EQ(profilePayload(kind, QStringLiteral("https://www.") + host + QStringLiteral("/someone")),
                  QStringLiteral("https://") + host + QStringLiteral("/someone"));
        EXPECT_EQ(profilePayload(kind, host + QStringLiteral("/some one")),
                  QStringLiteral("https://") + host + QStringLiteral("/someone"));
        // A host is a host in any case of letters.
        const QString shouting = QStringLiteral("WWW.") + host.toUpper() + QStringLiteral("/someone");
        // The prefix is recognised in capitals and removed, but the host keeps its typed case:
        // only the scheme in front is new.
        EXPECT_EQ(profilePayload(kind, shouting), QStringLiteral("https://") + host.toUpper() + QStringLiteral("/someone"));
    }
    // A handle as the service's own profile links hold it: under "in/" for a member of LinkedIn,
    // after an "@" on Threads and YouTube.
    for (const QString& kind : plain) {
        const QString path = kind == QLatin1String("LinkedIn") ? QStringLiteral("/in/someone")
                              : kind == QLatin1String("Threads") || kind == QLatin1String("YouTube")
                                  ? QStringLiteral("/@someone")
                                  : QStringLiteral("/someone");
        EXPECT_EQ(profilePayload(kind, QStringLiteral("someone")), QStringLiteral("https://") + linkHost(kind) + path)
            << kind.toStdString();
        // A typed "@" is not part of the handle, so it gives the same link as without it, and
        // Threads and YouTube do not end up with two.
        EXPECT_EQ(profilePayload(kind, QStringLiteral("@someone")), QStringLiteral("https://") + linkHost(kind) + path)
            << kind.toStdString();
    }
    EXPECT_EQ(profilePayload(QStringLiteral("Snapchat"), QStringLiteral("someone")),
              QStringLiteral("https://snapchat.com/add/someone"));
    // A handle typed with its path already in front must not get that path twice.
    EXPECT_EQ(profilePayload(QStringLiteral("Snapchat"), QStringLiteral("add/someone")),
              QStringLiteral("https://snapchat.com/add/someone"));
    EXPECT_EQ(profilePayload(QStringLiteral("Quora"), QStringLiteral("someone")),
              QStringLiteral("https://quora.com/profile/someone"));
    EXPECT_EQ(profilePayload(QStringLiteral("Quora"), QStringLiteral("profile/someone")),
              QStringLiteral("https://quora.com/profile/someone"));
    // The short links of the video service name it without its dot.
    EXPECT_EQ(profilePayload(QStringLiteral("YouTube"), QStringLiteral("youtu.be/abc")), QStringLiteral("https://youtu.be/abc"));
    EXPECT_EQ(profilePayload(QStringLiteral("YouTube"), QStringLiteral("https://www.youtu.be/abc")),
              QStringLiteral("https://youtu.be/abc"));
    EXPECT_EQ(profilePayload(QStringLiteral("Telegram"), QStringLiteral("ab")), QStringLiteral("https://t.me/ab"));
    // A handle is told from a link by its form, not by a "www." or the site's name inside it, and a
    // link to another of the site's hosts is kept as typed.
    const struct {
        // A dot alone does not make a link: "the_www.studio" and "Some.One" stay handles, the
        // latter with its capitals. The bare word "youtube" is a handle too, while "instagram.com"
        // is the site itself and gets no path added.
        const char* kind;
        const char* typed;
        const char* link;
    } typed[] = {
        {"Instagram", "the_www.studio", "https://instagram.com/the_www.studio"},
        {"Facebook", "facebook.com/groups/www.example.org.fans", "https://facebook.com/groups/www.example.org.fans"},
        {"YouTube", "@bestyoutubetips", "https://youtube.com/@bestyoutubetips"},
        {"YouTube", "youtube", "https://youtube.com/@youtube"},
        {"X(Twitter)", "twitter.com/someone", "https://twitter.com/someone"},
        {"Twitter", "https://mobile.twitter.com/someone", "https://mobile.twitter.com/someone"},
        {"Facebook", "m.facebook.com/some.page", "https://m.facebook.com/some.page"},
        {"Instagram", "instagram.com", "https://instagram.com"},
        {"Snapchat", "www.snapchat.com/add/someone", "https://snapchat.com/add/someone"},
        {"Quora", "Some.One", "https://quora.com/profile/Some.One"},
    };
    for (const auto& t : typed)
        EXPECT_EQ(profilePayload(QString::fromUtf8(t.kind), QString::fromUtf8(t.typed)), QString::fromUtf8(t.link))
            << t.kind << " " << t.typed;
    EXPECT_EQ(linkHost(QStringLiteral("Twitter")), linkHost(QStringLiteral("X(Twitter)")));
}

TEST(QrCompose, ContactWithFirstNameOnly) {
    QrFormValues form;
    // The empty last name still leaves its marks: "N:;Ann" keeps the separator after the missing
    // family name, and "FN:Ann " ends with the blank that would part the two names. The address
    // line is written even when empty, while empty phones, company, mails and website give no
    // line. On display the empty address is left out as well.
    form.contact.First_Name = QStringLiteral("Ann");
    const QrComposition c = compose(QStringLiteral("Contact"), form);
    EXPECT_EQ(c.payload, QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:;Ann\nFN:Ann \nADR:;;;;;;\nEND:VCARD"));
    EXPECT_EQ(c.display, QStringLiteral("Name : Ann \n"));
}

TEST(QrCompose, ContactFieldsInOrderAndEscaped) {
    QrFormValues form;
    QrContactPanel& c = form.contact;
    c.First_Name = QStringLiteral("Jo");
    // The comma is escaped in both name lines, because a bare one separates values in a vCard.
    c.Last_Name = QStringLiteral("Doe, Jr.");
    c.Mobile = QStringLiteral("1");
    // A number of blanks is no number: the card holds no line for it, the display text shows it.
    c.Phone = QStringLiteral(" ");
    // Semicolon and backslash are each escaped with a backslash, so "A; B\C" is sent as "A\;
    // B\\C".
    c.Company = QStringLiteral("A; B\\C");
    c.Position = QStringLiteral("Boss");
    c.Phone_Work = QStringLiteral("3");
    c.Fax = QStringLiteral("4");
    c.Email = QStringLiteral("e@x");
    c.Email_Work = QStringLiteral("w@x");
    c.Website = QStringLiteral("x.com");
    // A line break would end the address line of the card, so it is sent as a backslash and an
    // "n". The display text shows the real break.
    c.Street = QStringLiteral("Line 1\nLine 2");
    c.Country = QStringLiteral("NZ");
    const QrComposition composed = compose(QStringLiteral("Contact"), form);
    // The order of lines is pinned too: the address comes before the mails here, but last in the
    // display text. The card's address has seven parts, the first two empty; the display text
    // joins five with " , " and keeps the empty ones between street and country.
    EXPECT_EQ(composed.payload,
              QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:Doe\\, Jr.;Jo\nFN:Jo Doe\\, Jr.\n"
                             "TEL;CELL;VOICE:1\nORG:A\\; B\\\\C\nTITLE:Boss\n"
                             "TEL;WORK;VOICE:3\nTEL;WORK;FAX:4\nADR:;;Line 1\\nLine 2;;;;NZ\n"
                             "EMAIL;HOME;INTERNET:e@x\nEMAIL;WORK;INTERNET:w@x\nURL:x.com\nEND:VCARD"));
    EXPECT_EQ(composed.display,
              QStringLiteral("Name : Jo Doe, Jr.\nMobile : 1\nPhone :  \nCompany : A; B\\C\nPosition : Boss\n"
                             "Phone (Work) : 3\nFax : 4\nEmail : e@x\nEmail (Work) : w@x\nWebsite : x.com\n"
                             "Address : Line 1\nLine 2 ,  ,  ,  , NZ\n"));
}

TEST(QrCompose, WifiEscapesNameAndPassword) {
    QrFormValues form;
    // The network name is trimmed, but the password is not, as blanks in it count. Backslash,
    // semicolon, comma, colon and quote are escaped, since some of them divide the fields of the
    // payload.
    form.wifi.Wifi_Name = QStringLiteral(" My;Net ");
    form.wifi.wifi_Password = QStringLiteral(" a\\b,c:d\"e ");
    form.wifi.encryption = 2;
    form.wifi.encryption_title = wifiEncryptionTitle(2);
    // The two results state this in opposite senses: a hidden network is "H:true" in the payload
    // and "Network Visibility : No" on display.
    form.wifi.hidden_radio = true;
    const QrComposition c = compose(QStringLiteral("WIFI"), form);
    EXPECT_EQ(c.payload, QStringLiteral("WIFI:S:My\\;Net;T:WPA;P: a\\\\b\\,c\\:d\\\"e ;H:true;;"));
    EXPECT_EQ(c.display, QStringLiteral("Network Name : My;Net\nNetwork Password :  a\\b,c:d\"e \n"
                                        "Encryption Mode : WPA/WPA2\nNetwork Visibility : No"));

    // Indexes 3 and -1 lie outside the list: the word is empty, but the "T:" field is still
    // written.
    const struct {
        int index;
        const char* word;
    } security[] = {{0, "nopass"}, {1, "WEP"}, {2, "WPA"}, {3, ""}, {-1, ""}};
    for (const auto& s : security) {
        form.wifi.encryption = s.index;
        form.wifi.hidden_radio = false;
        const QrComposition open = compose(QStringLiteral("WIFI"), form);
        // Matching from ";T:" through ";P:" pins the whole word. Without the end mark, the empty
        // word would match any payload that has a "T:" field.
        EXPECT_TRUE(open.payload.contains(QStringLiteral(";T:") + QLatin1String(s.word) + QStringLiteral(";P:")))
            << s.index;
        EXPECT_TRUE(open.payload.endsWith(QStringLiteral(";H:false;;")));
        EXPECT_TRUE(open.display.endsWith(QStringLiteral("\nNetwork Visibility : Yes")));
    }
    // No item selected: no title.
    EXPECT_TRUE(compose(QStringLiteral("WIFI"), form).display.contains(QStringLiteral("Encryption Mode : \n")));
}

TEST(QrCompose, EventInTheUsersZoneAndLocale) {
    QrFormValues form;
    // The name is trimmed, and its semicolon, comma and backslash are escaped. The quotes stay as
    // they are, unlike in the Wi-Fi payload.
    form.event.event_name = QStringLiteral(" Party; \"big\", 1\\2 ");
    form.event.event_location = QStringLiteral("Hall");
    form.event.event_description = QStringLiteral("Bring\nfood");
    // 04:00 and 11:30 universal time are 09:30 and 17:00 in the sample zone.
    const QDateTime start(QDate(2025, 3, 5), QTime(4, 0), QTimeZone::utc());
    const QDateTime end(QDate(2025, 3, 5), QTime(11, 30), QTimeZone::utc());
    form.event.Date_From_Ctrl = form.event.Time_From_Ctrl = start;
    form.event.Date_To_Ctrl = form.event.Time_To_Ctrl = end;
    const QrComposition c = compose(QStringLiteral("Event"), form);
    // The times are local ones of the sample zone, so they carry no "Z" at the end, which would
    // mark them as universal time.
    EXPECT_EQ(c.payload, QStringLiteral("BEGIN:VEVENT\nSUMMARY:Party\\; \"big\"\\, 1\\\\2\nLOCATION:Hall\n"
                                        "DTSTART:20250305T093000\nDTEND:20250305T170000\n"
                                        "DESCRIPTION:Bring\\nfood\nEND:VEVENT"));
    EXPECT_EQ(c.display, QStringLiteral("Event Name : Party; \"big\", 1\\2\nLocation : Hall\n"
                                        "From : 05-03-2025 at 09:30 AM\nTo : 05-03-2025 at 05:00 PM\n"
                                        "Description : Bring\nfood"));
    // The date and the time come from their own pickers.
    form.event.Date_From_Ctrl = sampleMoment(2025, 1, 2, 23, 59);
    form.event.Time_To_Ctrl = sampleMoment(1999, 9, 9, 0, 1);
    const QrComposition split = compose(QStringLiteral("Event"), form);
    EXPECT_TRUE(split.payload.contains(QStringLiteral("DTSTART:20250102T093000\nDTEND:20250305T000100\n")));
    EXPECT_TRUE(split.display.contains(QStringLiteral("From : 02-01-2025 at 09:30 AM\nTo : 05-03-2025 at 12:01 AM")));
}

TEST(QrCompose, TwitterIsTheSameKindAsX) {
    QrFormValues form;
    form.social.URL_label = QStringLiteral("someone");
    EXPECT_EQ(compose(QStringLiteral("Twitter"), form).payload, compose(QStringLiteral("X(Twitter)"), form).payload);
}

TEST(QrCompose, EveryKindComposes) {
    // Each of the 31 kinds writes a display text; only an unknown kind leaves it empty.
    ASSERT_EQ(qrContentKinds().size(), 31);
    QrFormValues form;
    // The event kind formats dates, so its four pickers get real moments before the loop reaches
    // it.
    form.event.Date_From_Ctrl = form.event.Time_From_Ctrl = sampleMoment(2025, 1, 1, 0, 0);
    form.event.Date_To_Ctrl = form.event.Time_To_Ctrl = form.event.Date_From_Ctrl;
    // The display text of a profile kind is the typed text itself, so an empty field here would
    // look like an unknown kind.
    form.social.URL_label = QStringLiteral("x");
    for (const QString& kind : qrContentKinds()) {
        const QrComposition c = compose(kind, form);
        EXPECT_FALSE(c.display.isEmpty()) << kind.toStdString();
        // A kind that is listed but not handled by the composer would hand back the old payload
        // and be caught here.
        EXPECT_NE(c.payload, QStringLiteral("previous")) << kind.toStdString();
    }
}
