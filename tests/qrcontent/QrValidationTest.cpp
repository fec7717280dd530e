#include "qrcontent/QrKinds.h"
#include "qrcontent/QrValidation.h"

#include <gtest/gtest.h>

using namespace qrcontent;

namespace {

// A form in which every field that any check reads holds a value.
QrFormValues filledForm() {
    QrFormValues f;
    const QString v = QStringLiteral("x");
    f.text = {v, QStringLiteral("5"), v};
    f.sms = {QStringLiteral("5"), QString()};
    f.contact.First_Name = v;
    f.social.URL_label = v;
    f.email.Email_ID_field = v;
    f.zoom = {true, v, v, v};
    f.wifi.Wifi_Name = v;
    f.wifi.wifi_Password = v;
    f.location = {true, v, QStringLiteral("1"), QStringLiteral("1")};
    f.event.event_name = f.event.event_location = v;
    f.upi.upi_id_field = f.coin.wallet_address = v;
    f.upi.amount_field = f.coin.amount_field = QStringLiteral("1");
    return f;
}

struct Step {
    std::function<void(QrFormValues&)> empty; // blanks one required field
    const char* message;
};

} // namespace

// For each kind the checks run in order: blanking the required fields one after another
// from the last shows each message in turn, the first check's message winning.
TEST(QrValidation, MessagesInOrder) {
    const QString blank = QStringLiteral(" \n\t");
    struct Case {
        std::vector<const char*> kinds;
        std::function<void(QrFormValues&)> setup;
        std::vector<Step> steps;
    };
    const auto none = [](QrFormValues&) {};
    const std::vector<Case> cases = {
        {{"Text"}, none, {{[&](QrFormValues& f) { f.text.Text_Field = blank; }, "Please enter text."}}},
        {{"Call"}, none, {{[&](QrFormValues& f) { f.text.Call_Value_field = blank; }, "Please enter valid Phone number."}}},
        {{"URL", "Review", "Meeting", "Mobile App", "File", "Spotify"},
         none,
         {{[&](QrFormValues& f) { f.text.URL_Value_field = blank; }, "Please enter valid URL."}}},
        {{"Send SMS", "WhatsApp", "Coupon"},
         none,
         {{[&](QrFormValues& f) { f.sms.Number_Field = blank; }, "Please enter valid details."}}},
        {{"Contact"}, none, {{[&](QrFormValues& f) { f.contact.First_Name = blank; }, "Please enter contact details."}}},
        {{"Facebook", "Snapchat", "Threads", "Instagram", "LinkedIn", "Quora", "X(Twitter)", "Twitter", "YouTube",
          "Telegram"},
         none,
         {{[&](QrFormValues& f) { f.social.URL_label = blank; }, "Please enter valid URL."}}},
        {{"Email", "Feedback"}, none, {{[&](QrFormValues& f) { f.email.Email_ID_field = blank; }, "Please enter valid Email."}}},
        {{"Zoom"}, none, {{[&](QrFormValues& f) { f.zoom.URL_Path_Field = blank; }, "Please enter valid URL."}}},
        {{"Zoom"},
         [](QrFormValues& f) { f.zoom.Zoom_URL_radio = false; },
         {{[&](QrFormValues& f) { f.zoom.ID_Field = blank; }, "Please enter meeting details."},
          {[&](QrFormValues& f) { f.zoom.Pwd_Field = blank; }, "Please enter meeting details."}}},
        {{"WIFI"},
         [](QrFormValues& f) { f.wifi.encryption = 1; },
         {{[&](QrFormValues& f) { f.wifi.Wifi_Name = blank; }, "Please enter Network name."},
          {[&](QrFormValues& f) { f.wifi.wifi_Password = blank; }, "Please enter Network password, or choose \"None\" for an open network."}}},
        {{"Location"}, none, {{[&](QrFormValues& f) { f.location.URL_Path_Field = blank; }, "Please enter valid URL."}}},
        {{"Location"},
         [](QrFormValues& f) { f.location.Loc_URL_radio = false; },
         {{[&](QrFormValues& f) { f.location.Latitude_Field = blank; }, "Please enter location Co-ordinates."},
          {[&](QrFormValues& f) { f.location.Longitude_Field = blank; }, "Please enter location Co-ordinates."}}},
        {{"Event"},
         none,
         {{[&](QrFormValues& f) { f.event.event_name = blank; }, "Please enter event name."},
          {[&](QrFormValues& f) { f.event.event_location = blank; }, "Please enter event location."}}},
        {{"UPI"},
         none,
         {{[&](QrFormValues& f) { f.upi.upi_id_field = blank; }, "Please enter UPI ID."},
          {[&](QrFormValues& f) { f.upi.amount_field = blank; }, "Please enter Amount."}}},
        {{"Bitcoin", "Crypto"},
         none,
         {{[&](QrFormValues& f) { f.coin.wallet_address = blank; }, "Please enter Wallet Address."},
          {[&](QrFormValues& f) { f.coin.amount_field = blank; }, "Please enter Amount."}}},
    };
    QStringList covered;
    for (const Case& c : cases) {
        for (const char* kindName : c.kinds) {
            const QString kind = QString::fromUtf8(kindName);
            covered += kind;
            QrFormValues form = filledForm();
            c.setup(form);
            EXPECT_EQ(OK_Clicked(kind, form), std::nullopt) << kindName;
            for (auto step = c.steps.rbegin(); step != c.steps.rend(); ++step) {
                step->empty(form);
                EXPECT_EQ(OK_Clicked(kind, form), QString::fromUtf8(step->message)) << kindName;
            }
        }
    }
    for (const QString& kind : qrContentKinds())
        EXPECT_TRUE(covered.contains(kind)) << kind.toStdString();
}

TEST(QrValidation, OnlyTheChosenFormAndRequiredFieldsCount) {
    QrFormValues form; // every field empty except the text form's sample text
    EXPECT_EQ(OK_Clicked(QStringLiteral("Text"), form), std::nullopt);
    EXPECT_EQ(OK_Clicked(QStringLiteral("Unknown"), form), std::nullopt);

    // Wi-Fi: a password is required by WEP and WPA, which no phone joins without one.
    form.wifi.Wifi_Name = QStringLiteral("Net");
    for (const int index : {0, -1}) {
        form.wifi.encryption = index;
        EXPECT_EQ(OK_Clicked(QStringLiteral("WIFI"), form), std::nullopt) << index;
    }
    for (const int index : {1, 2}) {
        form.wifi.encryption = index;
        EXPECT_EQ(OK_Clicked(QStringLiteral("WIFI"), form),
                  QStringLiteral("Please enter Network password, or choose \"None\" for an open network."))
            << index;
    }

    // The link form's field is not needed by the ID form, and the other way round.
    form.zoom.Zoom_URL_radio = false;
    form.zoom.ID_Field = form.zoom.Pwd_Field = QStringLiteral("1");
    EXPECT_EQ(OK_Clicked(QStringLiteral("Zoom"), form), std::nullopt);
    form.location.Loc_URL_radio = false;
    // Coordinates at the ends of their ranges, signed, with a decimal comma or blanks.
    const std::pair<const char*, const char*> places[] = {{"-90", "180"}, {"+90,0", "-180"}, {" 1 2.5 ", ".5"}};
    for (const auto& [latitude, longitude] : places) {
        form.location.Latitude_Field = QString::fromUtf8(latitude);
        form.location.Longitude_Field = QString::fromUtf8(longitude);
        EXPECT_EQ(OK_Clicked(QStringLiteral("Location"), form), std::nullopt) << latitude << " " << longitude;
    }

    // A text message's number with the punctuation numbers are written with; the same field of a
    // coupon holds a code, no number.
    form.sms.Number_Field = QStringLiteral("+1 (555) 010.0100-2");
    EXPECT_EQ(OK_Clicked(QStringLiteral("Send SMS"), form), std::nullopt);
    form.sms.Number_Field = QStringLiteral("SAVE:10");
    EXPECT_EQ(OK_Clicked(QStringLiteral("Coupon"), form), std::nullopt);
    // A messaging number may stand in the service's link, which the payload keeps.
    for (const char* number : {"+44 1234 567890", "https://wa.me/441234567890", "WA.ME/441234567890",
                               "http://www.wa.me/44 1234"}) {
        form.sms.Number_Field = QString::fromUtf8(number);
        EXPECT_EQ(OK_Clicked(QStringLiteral("WhatsApp"), form), std::nullopt) << number;
    }
    // A chat link without a digit opens no chat.
    for (const char* number : {"wa.me/441234?text=hi", "example.com/wa.me/4412", "whatsapp://send?phone=4412", "+",
                               "https://wa.me/", "( - )"}) {
        form.sms.Number_Field = QString::fromUtf8(number);
        EXPECT_EQ(OK_Clicked(QStringLiteral("WhatsApp"), form),
                  QStringLiteral("Please enter a valid Phone Number: digits, spaces and + - . ( ) only."))
            << number;
    }
    // A text message has no link to stand in.
    form.sms.Number_Field = QStringLiteral("wa.me/441234");
    EXPECT_EQ(OK_Clicked(QStringLiteral("Send SMS"), form),
              QStringLiteral("Please enter a valid Phone Number: digits, spaces and + - . ( ) only."));

    // Several recipients, parted by commas outside quotes, are what the user asked for.
    form.email.Email_ID_field = QStringLiteral("ann@example.com,\"b\"@example.com");
    EXPECT_EQ(OK_Clicked(QStringLiteral("Feedback"), form), std::nullopt);
    // An event may end as it starts; it is compared as the payload writes it, to the minute and
    // in the user's zone, each picker giving its date or its time.
    form.event.event_name = form.event.event_location = QStringLiteral("x");
    const QrDateContext zone{QLocale::c(), QTimeZone(QByteArrayLiteral("UTC+05:30"))};
    const QDateTime start(QDate(2025, 6, 20), QTime(23, 0), zone.zone);
    form.event.Date_From_Ctrl = form.event.Time_From_Ctrl = start;
    form.event.Date_To_Ctrl = form.event.Time_To_Ctrl = start.addSecs(59);
    EXPECT_EQ(OK_Clicked(QStringLiteral("Event"), form, zone), std::nullopt);
    form.event.Time_To_Ctrl = start.addSecs(-60);
    EXPECT_EQ(OK_Clicked(QStringLiteral("Event"), form, zone),
              QStringLiteral("Please enter an end that is not before the start of the event."));
    form.event.Date_To_Ctrl = start.addDays(1);
    EXPECT_EQ(OK_Clicked(QStringLiteral("Event"), form, zone), std::nullopt);
}
