#include "QrSampleForms.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrReadBack.h"

#include <gtest/gtest.h>

using namespace qrcontent;

namespace {

// The forms as the editor's opening leaves them: reset, pickers at a fixed "now".
QrFormValues startForm() {
    QrFormValues f;
    const QDateTime now = sampleMoment(2024, 12, 31, 23, 15);
    f.event.Date_From_Ctrl = f.event.Time_From_Ctrl = f.event.Date_To_Ctrl = f.event.Time_To_Ctrl = now;
    return f;
}

QrFormValues readBack(const char* kind, const QString& payload, const QString& display) {
    return Set_Text_On_Controls(QString::fromUtf8(kind), payload, display, startForm(), sampleDateContext()).form;
}

QString wallClock(const QDateTime& moment, const char* format) {
    return moment.toTimeZone(sampleDateContext().zone).toString(QString::fromLatin1(format));
}

} // namespace

TEST(QrReadBack, HeadingNamesTheKind) {
    for (const char* kind : {"Text", "X(Twitter)", "Something else", "50%"}) {
        EXPECT_EQ(Set_Text_On_Controls(QString::fromUtf8(kind), QString(), QString(), startForm()).heading,
                  QStringLiteral("Generate QR Code for ") + QString::fromUtf8(kind));
    }
}

TEST(QrReadBack, LinksAndTexts) {
    EXPECT_EQ(readBack("Text", QStringLiteral("a\nb"), QStringLiteral("ignored")).text.Text_Field, QStringLiteral("a\nb"));
    EXPECT_EQ(readBack("Call", QStringLiteral("tel:555 1234"), QString()).text.Call_Value_field, QStringLiteral("555 1234"));
    EXPECT_EQ(readBack("Call", QStringLiteral("tel:tel:"), QString()).text.Call_Value_field, QStringLiteral("tel:"));
    // Stored before the scheme was written in lower case: the number keeps its scheme word.
    EXPECT_EQ(readBack("Call", QStringLiteral("Tel:5551234"), QString()).text.Call_Value_field, QStringLiteral("Tel:5551234"));
    // Only the leading label goes; the same words inside the link stay.
    EXPECT_EQ(readBack("URL", QStringLiteral("https://x.example/?q=URL:y"), QStringLiteral("URL : \n\nx.example/?q=URL :y"))
                  .text.URL_Value_field,
              QStringLiteral("x.example/?q=URL :y"));
    EXPECT_EQ(readBack("Spotify", QStringLiteral("https://shop"), QStringLiteral("URL : \n\nshop")).text.URL_Value_field,
              QStringLiteral("shop"));
    EXPECT_EQ(readBack("Quora", QStringLiteral("https://quora.com/profile/x"), QStringLiteral(" x ")).social.URL_label,
              QStringLiteral(" x "));
}

TEST(QrReadBack, Messages) {
    struct Case {
        const char* kind;
        const char* payload;
        const char* number;
        const char* message;
    };
    const Case cases[] = {
        {"Send SMS", "SMSTO:12345:See you", "12345", "See you"},
        {"Send SMS", "SMSTO:hello", "", "hello"},
        {"Send SMS", "SMSTO: 1 : a:b SMSTO:c ", "1", "a:b SMSTO:c"},
        {"WhatsApp", "https://wa.me/4412/?text=Hi%0A%22there%22%20%26%2050%25%20%231",
         "4412", "Hi\n\"there\" & 50% #1"},
        {"WhatsApp", "https://wa.me/4412/?text=see%20https://wa.me/1", "4412", "see https://wa.me/1"},
        {"WhatsApp", "https://wa.me/4412", "", ""},
        // The number as the link holds it: the host in any case of letters, as links stored before
        // it was written in lower case have it, and punctuation stored before it was dropped.
        {"WhatsApp", "https://WA.ME/15550100200/?text=hi", "15550100200", "hi"},
        {"WhatsApp", "https://wa.me/+1(555)010-0200/?text=", "+1(555)010-0200", ""},
        {"Coupon", "COUPON\r\nSAVE\r\nShow this COUPON\r\ntoday", "SAVE", "Show this COUPON\r\ntoday"},
        // Line ends that lost their carriage returns in a text view.
        {"Coupon", "COUPON\nSAVE10\n10% off\ntoday", "SAVE10", "10% off\ntoday"},
        {"WhatsApp", "https://wa.me/4412/?text=1%2B1%3D2%20%C3%87a%3F%0A%F0%9F%8E%89", "4412", "1+1=2 Ça?\n🎉"},
        // Written before values were encoded: a bare "+" and "%" stay.
        {"WhatsApp", "https://wa.me/4412/?text=1+1=2%2050% off", "4412", "1+1=2 50% off"},
        // A coupon without details, stored trimmed: the code runs to the end.
        {"Coupon", "COUPON\r\nSAVE10", "SAVE10", ""},
        {"Coupon", "COUPON", "", ""},
    };
    for (const Case& c : cases) {
        const QrSmsPanel sms = readBack(c.kind, QString::fromUtf8(c.payload), QString()).sms;
        EXPECT_EQ(sms.Number_Field, QString::fromUtf8(c.number)) << c.payload;
        EXPECT_EQ(sms.Message_field, QString::fromUtf8(c.message)) << c.payload;
    }
}

TEST(QrReadBack, Email) {
    struct Case {
        const char* payload;
        const char* address;
        const char* subject;
        const char* body;
    };
    const Case cases[] = {
        {"mailto:a%20b@x.com?&subject=Hi%20there&body=Line%201%0ALine%202", "a b@x.com", "Hi there", "Line 1\nLine 2"},
        {"mailto:x@y?&subject=R%26D%20%232%20%2520&body=100%25%20mailto:z@y", "x@y", "R&D #2 %20", "100% mailto:z@y"},
        {"mailto:x@y?&subject=&body=", "x@y", "", ""},
        {"mailto:ann%2Btips@x.com?&subject=%20C%2B%2B%20tips&body=1%2B1%3D2", "ann+tips@x.com", " C++ tips", "1+1=2"},
        {"mailto:ann+tips@x.com?&subject=C++&body=50% off", "ann+tips@x.com", "C++", "50% off"},
        {"mailto:x@y", "", "", ""},
    };
    for (const Case& c : cases) {
        const QrEmailPanel email = readBack("Feedback", QString::fromUtf8(c.payload), QString()).email;
        EXPECT_EQ(email.Email_ID_field, QString::fromUtf8(c.address)) << c.payload;
        EXPECT_EQ(email.Subject_field, QString::fromUtf8(c.subject)) << c.payload;
        EXPECT_EQ(email.Message_Field, QString::fromUtf8(c.body)) << c.payload;
    }
}

TEST(QrReadBack, Contact) {
    const QrContactPanel doe = readBack("Contact",
                                        QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:Doe;John\nFN:John Doe\n"
                                                       "TEL;HOME;VOICE:55\nADR:;;Main St;Town\nEND:VCARD"),
                                        QString())
                                   .contact;
    EXPECT_EQ(doe.Last_Name, QStringLiteral("Doe"));
    EXPECT_EQ(doe.First_Name, QStringLiteral("John"));
    EXPECT_EQ(doe.Mobile, QString());
    EXPECT_EQ(doe.Phone, QStringLiteral("55"));
    EXPECT_EQ(doe.Street, QStringLiteral("Main St"));
    EXPECT_EQ(doe.City, QStringLiteral("Town"));
    EXPECT_EQ(doe.Country, QString());

    // Keys count at the start of a line only, and escaped separators stay inside their value.
    const QrContactPanel awkward = readBack(
        "Contact",
        QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:O\\;Neil\\, Jr.;Ann\\nMarie\nFN:x\n"
                       "ORG:Unit N:4 URL:x\nTITLE:ORG:none\nTEL;WORK;FAX:9\nADR:;;a\\;b;c\\,d;e\\\\;f;g;h\n"
                       "EMAIL;WORK;INTERNET:w@x\nEND:VCARD"),
        QString())
                                       .contact;
    EXPECT_EQ(awkward.Last_Name, QStringLiteral("O;Neil, Jr."));
    EXPECT_EQ(awkward.First_Name, QStringLiteral("Ann\nMarie"));
    EXPECT_EQ(awkward.Company, QStringLiteral("Unit N:4 URL:x"));
    EXPECT_EQ(awkward.Position, QStringLiteral("ORG:none"));
    EXPECT_EQ(awkward.Fax, QStringLiteral("9"));
    EXPECT_EQ(awkward.Website, QString());
    EXPECT_EQ(awkward.Email_Work, QStringLiteral("w@x"));
    EXPECT_EQ((QStringList{awkward.Street, awkward.City, awkward.State, awkward.Zip, awkward.Country}),
              (QStringList{QStringLiteral("a;b"), QStringLiteral("c,d"), QStringLiteral("e\\"), QStringLiteral("f"),
                           QStringLiteral("g")}));

    const QrContactPanel firstOnly =
        readBack("Contact", QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:Ann\nADR:;;x\nEND:VCARD"), QString()).contact;
    EXPECT_EQ(firstOnly.First_Name, QStringLiteral("Ann"));
    EXPECT_EQ(firstOnly.Last_Name, QString());
    EXPECT_EQ(firstOnly.Street, QStringLiteral("x"));
    EXPECT_EQ(firstOnly.City, QString());
}

TEST(QrReadBack, Wifi) {
    struct Case {
        const char* title;
        const char* visibility;
        int index;
        bool hidden;
    };
    const Case cases[] = {{"WPA2-Personal", "Yes", 2, false}, {"WEP", "No", 1, true}, {"wep", "Yes", 0, false},
                          {"None", "yes", 0, true},          {"", "", 0, true}};
    for (const Case& c : cases) {
        const QString display = QStringLiteral("Network Name : Home\nNetwork Password : secret\nEncryption Mode : ") +
                                QString::fromUtf8(c.title) + QStringLiteral("\nNetwork Visibility : ") +
                                QString::fromUtf8(c.visibility);
        const QrWifiPanel wifi = readBack("WIFI", QString(), display).wifi;
        EXPECT_EQ(wifi.Wifi_Name, QStringLiteral("Home")) << c.title;
        EXPECT_EQ(wifi.wifi_Password, QStringLiteral("secret")) << c.title;
        EXPECT_EQ(wifi.encryption, c.index) << c.title;
        EXPECT_EQ(wifi.encryption_title, wifiEncryptionTitle(c.index)) << c.title;
        EXPECT_EQ(wifi.hidden_radio, c.hidden) << c.title;
    }
    // The password as typed, blanks at its ends included, comes from the payload.
    const QrWifiPanel typed =
        readBack("WIFI", QStringLiteral("WIFI:S:Home;T:WPA;P: se\\;cr\\\\et ;H:false;;"),
                 QStringLiteral("Network Name : Home\nNetwork Password :  se;cr\\et \nEncryption Mode : WPA\n"
                                "Network Visibility : Yes"))
            .wifi;
    EXPECT_EQ(typed.wifi_Password, QStringLiteral(" se;cr\\et "));

    // Label words inside the values: the payload's fields count.
    const QrWifiPanel worded =
        readBack("WIFI", QStringLiteral("WIFI:S:Cafe Network Password \\: x;T:WEP;P:Encryption Mode \\: WPA;H:true;;"),
                 QStringLiteral("Network Name : Cafe Network Password : x\nNetwork Password : Encryption Mode : WPA\n"
                                "Encryption Mode : WEP\nNetwork Visibility : No"))
            .wifi;
    EXPECT_EQ(worded.Wifi_Name, QStringLiteral("Cafe Network Password : x"));
    EXPECT_EQ(worded.wifi_Password, QStringLiteral("Encryption Mode : WPA"));
    EXPECT_EQ(worded.encryption, 1);
    EXPECT_TRUE(worded.hidden_radio);
    // Written without escapes by an earlier version: the display text's values count.
    const QrWifiPanel raw = readBack("WIFI", QStringLiteral("WIFI:S:My;Net;T:WPA;P:a;b\\c;H:false;;"),
                                     QStringLiteral("Network Name : My;Net\nNetwork Password : a;b\\c\n"
                                                    "Encryption Mode : WPA/WPA2\nNetwork Visibility : Yes"))
                                .wifi;
    EXPECT_EQ(raw.Wifi_Name, QStringLiteral("My;Net"));
    EXPECT_EQ(raw.wifi_Password, QStringLiteral("a;b\\c"));
    EXPECT_EQ(raw.encryption, 2);
    EXPECT_FALSE(raw.hidden_radio);
}

TEST(QrReadBack, MeetingAndLocationForms) {
    const QrMeetingPanel id = readBack("Zoom", QStringLiteral("https://zoom.us/j/123?pwd=abc"),
                                       QStringLiteral("Meeting ID : 123\n\nPassword : abc"))
                                  .zoom;
    EXPECT_FALSE(id.Zoom_URL_radio);
    EXPECT_EQ(id.ID_Field, QStringLiteral("123"));
    EXPECT_EQ(id.Pwd_Field, QStringLiteral("abc"));
    EXPECT_EQ(id.URL_Path_Field, QString());
    const QrMeetingPanel encoded = readBack("Zoom", QStringLiteral("https://zoom.us/j/123?pwd=a%2Bb%26c%23"),
                                            QStringLiteral("Meeting ID : 123\n\nPassword : a+b&c#"))
                                       .zoom;
    EXPECT_EQ(encoded.Pwd_Field, QStringLiteral("a+b&c#"));

    const QrMeetingPanel link = readBack("Zoom", QStringLiteral("https://us02web.zoom.us/j/1"),
                                         QStringLiteral("Zoom Meeting URL : \nus02web.zoom.us/j/1"))
                                    .zoom;
    EXPECT_TRUE(link.Zoom_URL_radio);
    EXPECT_EQ(link.URL_Path_Field, QStringLiteral("us02web.zoom.us/j/1"));
    EXPECT_EQ(link.ID_Field, QString());

    // A meeting link typed into the link form stays a link, password or not.
    const QrMeetingPanel typedLink = readBack("Zoom", QStringLiteral("https://zoom.us/j/555"),
                                              QStringLiteral("Zoom Meeting URL : \nhttps://zoom.us/j/555"))
                                         .zoom;
    EXPECT_TRUE(typedLink.Zoom_URL_radio);
    EXPECT_EQ(typedLink.URL_Path_Field, QStringLiteral("https://zoom.us/j/555"));

    struct Coordinates {
        const char* payload;
        const char* display;
        const char* latitude;
        const char* longitude;
    };
    const Coordinates coordinates[] = {
        {"https://www.google.com/maps/dir/-33.8,151.2", "Latitude : -33.8\n\nLongitude : 151.2", "-33.8", "151.2"},
        // Typed with decimal commas, which the link holds as points: as typed.
        {"https://www.google.com/maps/dir/48.8566,2.3522", "Latitude : 48,8566\n\nLongitude : 2,3522", "48,8566",
         "2,3522"},
        // Written with the decimal commas before they became points, the link splits at the wrong
        // comma; the display text still holds the typed values.
        {"https://www.google.com/maps/dir/48,8566,2,3522", "Latitude : 48,8566\n\nLongitude : 2,3522", "48,8566",
         "2,3522"},
    };
    for (const Coordinates& c : coordinates) {
        const QrLocationPanel cord =
            readBack("Location", QString::fromUtf8(c.payload), QString::fromUtf8(c.display)).location;
        EXPECT_FALSE(cord.Loc_URL_radio) << c.payload;
        EXPECT_EQ(cord.Latitude_Field, QString::fromUtf8(c.latitude)) << c.payload;
        EXPECT_EQ(cord.Longitude_Field, QString::fromUtf8(c.longitude)) << c.payload;
    }

    const QrLocationPanel typed =
        readBack("Location", QStringLiteral("https://www.google.com/maps/dir/Paris/London"),
                 QStringLiteral("Location URL : \n\nhttps://www.google.com/maps/dir/Paris/London"))
            .location;
    EXPECT_TRUE(typed.Loc_URL_radio);
    EXPECT_EQ(typed.URL_Path_Field, QStringLiteral("https://www.google.com/maps/dir/Paris/London"));
    EXPECT_EQ(typed.Latitude_Field, QString());
}

TEST(QrReadBack, Event) {
    const QString payload = QStringLiteral("BEGIN:VEVENT\nSUMMARY:Party\nLOCATION:Hall\nDTSTART:20250305T093000\n"
                                           "DTEND:20250305T170000\nDESCRIPTION:Bring food\nEND:VEVENT");
    const QString display = QStringLiteral("Event Name : Party\nLocation : Hall\nFrom : 05-03-2025 at 09:30 AM\n"
                                           "To : 05-03-2025 at 05:00 PM\nDescription : Bring food");
    const QrEventPanel e = readBack("Event", payload, display).event;
    EXPECT_EQ(e.event_name, QStringLiteral("Party"));
    EXPECT_EQ(e.event_location, QStringLiteral("Hall"));
    EXPECT_EQ(e.event_description, QStringLiteral("Bring food"));
    EXPECT_EQ(wallClock(e.Date_From_Ctrl, "yyyy-MM-dd"), QStringLiteral("2025-03-05"));
    EXPECT_EQ(wallClock(e.Time_From_Ctrl, "HH:mm"), QStringLiteral("09:30"));
    EXPECT_EQ(wallClock(e.Date_To_Ctrl, "yyyy-MM-dd"), QStringLiteral("2025-03-05"));
    EXPECT_EQ(wallClock(e.Time_To_Ctrl, "HH:mm"), QStringLiteral("17:00"));

    // Written where the day halves have other names: the payload's times are read instead.
    QString foreign = display;
    foreign.replace(QStringLiteral("AM"), QStringLiteral("上午")).replace(QStringLiteral("PM"), QStringLiteral("下午"));
    const QrEventPanel moved = readBack("Event", payload, foreign).event;
    EXPECT_EQ(moved.event_name, QStringLiteral("Party"));
    EXPECT_EQ(wallClock(moved.Time_From_Ctrl, "yyyy-MM-dd HH:mm"), QStringLiteral("2025-03-05 09:30"));
    EXPECT_EQ(wallClock(moved.Date_To_Ctrl, "yyyy-MM-dd HH:mm"), QStringLiteral("2025-03-05 17:00"));

    // Neither readable: the pickers keep what they held, the texts are still taken.
    const QrEventPanel kept = readBack("Event", QStringLiteral("BEGIN:VEVENT\nDTSTART:garbage\nEND:VEVENT"), foreign).event;
    EXPECT_EQ(kept.event_description, QStringLiteral("Bring food"));
    EXPECT_EQ(kept.Time_From_Ctrl, startForm().event.Time_From_Ctrl);
    EXPECT_EQ(wallClock(kept.Date_From_Ctrl, "yyyy-MM-dd"), QStringLiteral("2025-03-05"));
    EXPECT_EQ(kept.Time_To_Ctrl, startForm().event.Time_To_Ctrl);

    // A name and a location holding label words: the payload's texts, escapes undone.
    const QrEventPanel worded =
        readBack("Event",
                 QStringLiteral("BEGIN:VEVENT\nSUMMARY:Meet at the Location : lobby\nLOCATION:Room at 5\\, east\n"
                                "DTSTART:20250305T093000\nDTEND:20250305T170000\nDESCRIPTION:To : all\\nDescription : x\n"
                                "END:VEVENT"),
                 QStringLiteral("Event Name : Meet at the Location : lobby\nLocation : Room at 5, east\n"
                                "From : 05-03-2025 at 09:30 AM\nTo : 05-03-2025 at 05:00 PM\n"
                                "Description : To : all\nDescription : x"))
            .event;
    EXPECT_EQ(worded.event_name, QStringLiteral("Meet at the Location : lobby"));
    EXPECT_EQ(worded.event_location, QStringLiteral("Room at 5, east"));
    EXPECT_EQ(worded.event_description, QStringLiteral("To : all\nDescription : x"));
    EXPECT_EQ(wallClock(worded.Date_From_Ctrl, "yyyy-MM-dd"), QStringLiteral("2025-03-05"));
    EXPECT_EQ(wallClock(worded.Time_From_Ctrl, "HH:mm"), QStringLiteral("09:30"));
}

TEST(QrReadBack, PaymentsAndMissingLabels) {
    const QrUpiPanel upi = readBack("UPI", QString(),
                                    QStringLiteral("UPI ID : shop@upi\nName : A & B\nAmount : 10\nNote : n"))
                               .upi;
    EXPECT_EQ((QStringList{upi.upi_id_field, upi.name_field, upi.amount_field, upi.note_field}),
              (QStringList{QStringLiteral("shop@upi"), QStringLiteral("A & B"), QStringLiteral("10"), QStringLiteral("n")}));
    // A missing label empties the part before it and all that follow.
    const auto upiFields = [](const QrUpiPanel& u) {
        return QStringList{u.upi_id_field, u.name_field, u.amount_field, u.note_field};
    };
    // Label words in the values: the payload's parameters count, decoded.
    EXPECT_EQ(upiFields(readBack("UPI", QStringLiteral("upi://pay?pa=shop@upi&pn=Note%20%3A%20A%2BB&am=10&tn=Amount%20%3A%201"),
                                 QStringLiteral("UPI ID : shop@upi\nName : Note : A+B\nAmount : 10\nNote : Amount : 1"))
                            .upi),
              (QStringList{QStringLiteral("shop@upi"), QStringLiteral("Note : A+B"), QStringLiteral("10"),
                           QStringLiteral("Amount : 1")}));
    // Written without encoding by an earlier version, a raw "&" in a value: the display text counts.
    EXPECT_EQ(upiFields(readBack("UPI", QStringLiteral("upi://pay?pa=shop@upi&pn=A & B&am=10&tn=50% off"),
                                 QStringLiteral("UPI ID : shop@upi\nName : A & B\nAmount : 10\nNote : 50% off"))
                            .upi),
              (QStringList{QStringLiteral("shop@upi"), QStringLiteral("A & B"), QStringLiteral("10"), QStringLiteral("50% off")}));
    const QrUpiPanel cut = readBack("UPI", QString(), QStringLiteral("UPI ID : shop@upi\nName : A\nNote : n")).upi;
    EXPECT_EQ((QStringList{cut.upi_id_field, cut.name_field, cut.amount_field, cut.note_field}),
              (QStringList{QStringLiteral("shop@upi"), QString(), QString(), QString()}));

    struct Case {
        const char* kind;
        const char* display;
        int column;
    };
    const Case coins[] = {
        {"Crypto", "Crypto Payment type : DOGECOIN\nWallet Address : D1\nAmount : 2\nRecipient : R\nMessage : M", 5},
        {"Crypto", "Crypto Payment type : Ethereum\nWallet Address : D1\nAmount : 2\nRecipient : R\nMessage : M", 1},
        {"Crypto", "Crypto Payment type : SHIBA\nWallet Address : D1\nAmount : 2\nRecipient : R\nMessage : M", 0},
        {"Bitcoin", "Wallet Address : D1\nAmount : 2\nRecipient : R\nMessage : M", 0},
    };
    for (const Case& c : coins) {
        QrFormValues start = startForm();
        start.coin.crypto_type_matrix = 3;
        const QrCoinPanel coin =
            Set_Text_On_Controls(QString::fromUtf8(c.kind), QString(), QString::fromUtf8(c.display), start).form.coin;
        EXPECT_EQ(coin.crypto_type_matrix, c.column) << c.display;
        EXPECT_EQ((QStringList{coin.wallet_address, coin.amount_field, coin.recipient_field, coin.message_field}),
                  (QStringList{QStringLiteral("D1"), QStringLiteral("2"), QStringLiteral("R"), QStringLiteral("M")}))
            << c.display;
    }
    const QrCoinPanel worded =
        readBack("Bitcoin", QStringLiteral("bitcoin:1Ab?amount=2&label=Luke%20Message%20%3A%20Jr&message=Amount%20%3A%20%2B1"),
                 QStringLiteral("Wallet Address : 1Ab\nAmount : 2\nRecipient : Luke Message : Jr\nMessage : Amount : +1"))
            .coin;
    EXPECT_EQ((QStringList{worded.wallet_address, worded.amount_field, worded.recipient_field, worded.message_field}),
              (QStringList{QStringLiteral("1Ab"), QStringLiteral("2"), QStringLiteral("Luke Message : Jr"),
                           QStringLiteral("Amount : +1")}));
}

TEST(QrReadBack, OtherKindsAndFormsAreLeftAlone) {
    QrFormValues start = startForm();
    start.sms.Number_Field = QStringLiteral("kept");
    start.text.Text_Field = QStringLiteral("kept too");
    const QrFormValues unknown =
        Set_Text_On_Controls(QStringLiteral("Fax"), QStringLiteral("x"), QStringLiteral("y"), start).form;
    EXPECT_EQ(unknown.sms.Number_Field, QStringLiteral("kept"));
    EXPECT_EQ(unknown.text.Text_Field, QStringLiteral("kept too"));
    const QrFormValues call =
        Set_Text_On_Controls(QStringLiteral("Call"), QStringLiteral("tel:1"), QString(), start).form;
    EXPECT_EQ(call.sms.Number_Field, QStringLiteral("kept"));
    EXPECT_EQ(call.text.Text_Field, QStringLiteral("kept too"));
}
