// Writes the sample forms, their payloads and the link hosts as JSON on standard output, for
// check_payload_formats.py to read with independent parsers of the published formats.
#include "QrSampleForms.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrLinkHosts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

using namespace qrcontent;

namespace {

// Builds one JSON object from key and value pairs. Each value turns into a QJsonValue at the call,
// so a QString stays a string and a bool becomes true or false. An empty string still gets its
// key, so a reader can tell an empty field from an absent one. A key given twice keeps the later
// value.
QJsonObject fields(std::initializer_list<std::pair<const char*, QJsonValue>> values) {
    QJsonObject o;
    for (const auto& [key, value] : values)
        o.insert(QLatin1String(key), value);
    return o;
}

// Joins the day of one moment to the hour and minute of another, since an event keeps date and
// time in separate fields. Seconds are always written as 00 and no zone offset is added. With the
// sample zone at +5:30, a date of 5 March 20:00 UTC and a time of 04:15:42 UTC give 6 March and
// "T09:45:00".
QString wallClock(const QDateTime& date, const QDateTime& time) {
    // Both moments must be moved to the sample zone before their parts are taken, or the day or
    // hour would follow whatever zone each value carries.
    const QTimeZone zone = sampleDateContext().zone;
    return date.toTimeZone(zone).date().toString(Qt::ISODate) + QLatin1Char('T') +
           time.toTimeZone(zone).time().toString(QStringLiteral("HH:mm:00"));
}

// Writes every panel whatever the sample's kind, so all samples have the same shape. Text goes out
// untrimmed, as the form holds it. The keys repeat the field names and are what the reading script
// sees, so a renamed key has to be changed there too.
QJsonObject form(const QrFormValues& f) {
    const QrContactPanel& c = f.contact;
    QJsonObject o;
    o.insert(QStringLiteral("text"), fields({{"Text_Field", f.text.Text_Field},
                                             {"Call_Value_field", f.text.Call_Value_field},
                                             {"URL_Value_field", f.text.URL_Value_field}}));
    o.insert(QStringLiteral("sms"), fields({{"Number_Field", f.sms.Number_Field}, {"Message_field", f.sms.Message_field}}));
    o.insert(QStringLiteral("contact"),
             fields({{"First_Name", c.First_Name}, {"Last_Name", c.Last_Name}, {"Mobile", c.Mobile}, {"Phone", c.Phone},
                     {"Company", c.Company}, {"Position", c.Position}, {"Phone_Work", c.Phone_Work}, {"Fax", c.Fax},
                     {"Email", c.Email}, {"Website", c.Website}, {"Email_Work", c.Email_Work}, {"Street", c.Street},
                     {"City", c.City}, {"State", c.State}, {"Zip", c.Zip}, {"Country", c.Country}}));
    o.insert(QStringLiteral("social"), fields({{"URL_label", f.social.URL_label}}));
    o.insert(QStringLiteral("email"), fields({{"Email_ID_field", f.email.Email_ID_field},
                                              {"Subject_field", f.email.Subject_field},
                                              {"Message_Field", f.email.Message_Field}}));
    // The radio goes out beside both the link and the ID with its password, so a reader can tell
    // which of the two ways of entry applies.
    o.insert(QStringLiteral("zoom"), fields({{"Zoom_URL_radio", f.zoom.Zoom_URL_radio},
                                             {"URL_Path_Field", f.zoom.URL_Path_Field},
                                             {"ID_Field", f.zoom.ID_Field},
                                             {"Pwd_Field", f.zoom.Pwd_Field}}));
    o.insert(QStringLiteral("wifi"), fields({{"Wifi_Name", f.wifi.Wifi_Name},
                                             {"wifi_Password", f.wifi.wifi_Password},
                                             {"encryption", f.wifi.encryption},
                                             {"hidden_radio", f.wifi.hidden_radio}}));
    o.insert(QStringLiteral("location"), fields({{"Loc_URL_radio", f.location.Loc_URL_radio},
                                                 {"URL_Path_Field", f.location.URL_Path_Field},
                                                 {"Latitude_Field", f.location.Latitude_Field},
                                                 {"Longitude_Field", f.location.Longitude_Field}}));
    // Four date and time fields become two wall-clock strings here; the other panels are copied
    // field by field.
    o.insert(QStringLiteral("event"),
             fields({{"event_name", f.event.event_name},
                     {"event_location", f.event.event_location},
                     {"event_description", f.event.event_description},
                     {"start", wallClock(f.event.Date_From_Ctrl, f.event.Time_From_Ctrl)},
                     {"end", wallClock(f.event.Date_To_Ctrl, f.event.Time_To_Ctrl)}}));
    o.insert(QStringLiteral("upi"), fields({{"upi_id_field", f.upi.upi_id_field}, {"name_field", f.upi.name_field},
                                            {"amount_field", f.upi.amount_field}, {"note_field", f.upi.note_field}}));
    o.insert(QStringLiteral("coin"), fields({{"crypto_type_matrix", f.coin.crypto_type_matrix},
                                             {"wallet_address", f.coin.wallet_address},
                                             {"recipient_field", f.coin.recipient_field},
                                             {"amount_field", f.coin.amount_field},
                                             {"message_field", f.coin.message_field}}));
    return o;
}

} // namespace

int main() {
    QJsonObject hosts;
    // Keyed by kind, so if two entries shared a kind the later host would replace the earlier.
    for (const QrLinkHost& entry : kQrLinkHosts)
        hosts.insert(QLatin1String(entry.kind), QLatin1String(entry.host));
    QJsonArray samples;
    // Only confirmed forms are written; the refused ones are left out.
    for (const QrSample& s : qrSampleForms()) {
        // The same date context serves wallClock, so an event's payload and its "start" and "end"
        // refer to one zone.
        const QrComposition c =
            Assign_QR_Value_Text_Acc_Type(s.kind, s.form, QString(), QrPayloadHost::ContentEditor, sampleDateContext());
        QJsonObject o;
        o.insert(QStringLiteral("name"), s.name);
        o.insert(QStringLiteral("kind"), s.kind);
        o.insert(QStringLiteral("payload"), c.payload);
        o.insert(QStringLiteral("display"), c.display);
        o.insert(QStringLiteral("form"), form(s.form));
        o.insert(QStringLiteral("reads"), s.reads);
        samples.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("hosts"), hosts);
    root.insert(QStringLiteral("samples"), samples);
    const QByteArray json = QJsonDocument(root).toJson();
    // A short write gives exit status 1, so a caller can tell cut-off JSON from a complete
    // document.
    return std::fwrite(json.constData(), 1, size_t(json.size()), stdout) == size_t(json.size()) ? 0 : 1;
}
