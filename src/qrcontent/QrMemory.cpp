/*
 * Moves form values into and out of a map of named strings, driven by one table whose rows tie a
 * kind and a string name to a form field. Loading, saving and the list of names all walk that
 * table, so a new row is enough to have a field remembered. Several kinds share a form field, so
 * on a change of kind the old kind has to be saved before the new one is loaded, or the load
 * overwrites what was typed.
 */
#include "qrcontent/QrMemory.h"

#include <QSet>

namespace qrcontent {

namespace {

// One remembered field: the kind it belongs to, its memory string, where it stands in the forms
// and whether it is stored trimmed.
struct Slot {
    const char* kind;
    const char* memory;
    // Returns the field by reference, so one row serves both reading and writing. It needs a form
    // that may be changed, even when the caller only reads.
    QString& (*field)(QrFormValues&);
    bool trimmed;
};

// A lambda without captures converts to a plain function pointer, which is what the row stores.
// The path may cross nested members, as in "text.Text_Field".
#define FIELD(path) [](QrFormValues& f) -> QString& { return f.path; }

// Rows are matched by the exact kind name, so an alias needs a row of its own.
const Slot kSlots[] = {
    {"Text", "AQR_TEXT_STR", FIELD(text.Text_Field), false},
    {"Call", "AQR_CALL_STR", FIELD(text.Call_Value_field), false},
    {"URL", "AQR_URL_STR", FIELD(text.URL_Value_field), false},
    {"Review", "AQR_REVIEW_STR", FIELD(text.URL_Value_field), false},
    {"Meeting", "AQR_MEETING_STR", FIELD(text.URL_Value_field), false},
    {"Mobile App", "AQR_MOBILE_APP_STR", FIELD(text.URL_Value_field), false},
    {"File", "AQR_FILE_STR", FIELD(text.URL_Value_field), false},
    {"Spotify", "AQR_SPOTIFY_STR", FIELD(text.URL_Value_field), false},
    {"Send SMS", "AQR_SMS_NUM_STR", FIELD(sms.Number_Field), true},
    {"Send SMS", "AQR_SMS_MSG_STR", FIELD(sms.Message_field), false},
    {"WhatsApp", "AQR_WAPP_NUM_STR", FIELD(sms.Number_Field), true},
    {"WhatsApp", "AQR_WAPP_MSG_STR", FIELD(sms.Message_field), false},
    {"Coupon", "AQR_COUPON_NUM_STR", FIELD(sms.Number_Field), true},
    {"Coupon", "AQR_COUPON_MSG_STR", FIELD(sms.Message_field), false},
    {"Facebook", "AQR_FACEBOOK_STR", FIELD(social.URL_label), false},
    {"Snapchat", "AQR_SNAPCHAT_STR", FIELD(social.URL_label), false},
    {"Threads", "AQR_THREADS_STR", FIELD(social.URL_label), false},
    {"Instagram", "AQR_INSTAGRAM_STR", FIELD(social.URL_label), false},
    {"LinkedIn", "AQR_LINKEDIN_STR", FIELD(social.URL_label), false},
    {"Quora", "AQR_QUORA_STR", FIELD(social.URL_label), false},
    {"YouTube", "AQR_YOUTUBE_STR", FIELD(social.URL_label), false},
    {"Telegram", "AQR_TELEGRAM_STR", FIELD(social.URL_label), false},
    // The profile kind's two names share one string.
    {"X(Twitter)", "AQR_TWITTER_STR", FIELD(social.URL_label), false},
    {"Twitter", "AQR_TWITTER_STR", FIELD(social.URL_label), false},
    {"Email", "AQR_EMAIL_ID_STR", FIELD(email.Email_ID_field), false},
    {"Email", "AQR_EMAIL_SUB_STR", FIELD(email.Subject_field), false},
    {"Email", "AQR_EMAIL_MSG_STR", FIELD(email.Message_Field), false},
    {"Feedback", "AQR_FEEDBACK_ID_STR", FIELD(email.Email_ID_field), false},
    {"Feedback", "AQR_FEEDBACK_SUB_STR", FIELD(email.Subject_field), false},
    {"Feedback", "AQR_FEEDBACK_MSG_STR", FIELD(email.Message_Field), false},
    {"Zoom", "AQR_ZOOM_URL_STR", FIELD(zoom.URL_Path_Field), true},
    {"Zoom", "AQR_ZOOM_MEETING_ID_STR", FIELD(zoom.ID_Field), true},
    {"Zoom", "AQR_ZOOM_MEETING_PWD_STR", FIELD(zoom.Pwd_Field), true},
    {"WIFI", "AQR_WIFI_NAME_STR", FIELD(wifi.Wifi_Name), true},
    // A passphrase may begin or end with a space: kept as typed.
    {"WIFI", "AQR_WIFI_PWD_STR", FIELD(wifi.wifi_Password), false},
    {"Location", "AQR_LOCATION_URL_STR", FIELD(location.URL_Path_Field), true},
    {"Location", "AQR_LOCATION_CORD_1_STR", FIELD(location.Latitude_Field), true},
    {"Location", "AQR_LOCATION_CORD_2_STR", FIELD(location.Longitude_Field), true},
    {"Event", "AQR_EVENT_NAME_STR", FIELD(event.event_name), true},
    {"Event", "AQR_EVENT_LOCATION_STR", FIELD(event.event_location), true},
    {"Event", "AQR_EVENT_DESCRIPTION_STR", FIELD(event.event_description), true},
    {"UPI", "AQR_UPI_ID_STR", FIELD(upi.upi_id_field), true},
    {"UPI", "AQR_UPI_NAME_STR", FIELD(upi.name_field), true},
    {"UPI", "AQR_UPI_AMOUNT_STR", FIELD(upi.amount_field), true},
    {"UPI", "AQR_UPI_NOTE_STR", FIELD(upi.note_field), true},
    {"Bitcoin", "AQR_BITCOIN_ADD_STR", FIELD(coin.wallet_address), true},
    {"Bitcoin", "AQR_BITCOIN_AMOUNT_STR", FIELD(coin.amount_field), true},
    {"Bitcoin", "AQR_BITCOIN_RECP_STR", FIELD(coin.recipient_field), true},
    {"Bitcoin", "AQR_BITCOIN_MSG_STR", FIELD(coin.message_field), true},
    {"Crypto", "AQR_CRYPTO_ADD_STR", FIELD(coin.wallet_address), true},
    {"Crypto", "AQR_CRYPTO_AMOUNT_STR", FIELD(coin.amount_field), true},
    {"Crypto", "AQR_CRYPTO_RECP_STR", FIELD(coin.recipient_field), true},
    {"Crypto", "AQR_CRYPTO_MSG_STR", FIELD(coin.message_field), true},
};

#undef FIELD

// The kinds whose form serves them alone: saved at every save.
bool alwaysSaved(const QString& kind) {
    // A kind listed here must not share its fields with another kind: its rows are written
    // whatever kind is current, and would store the other kind's text.
    static const QSet<QString> kinds = {QStringLiteral("Location"), QStringLiteral("Zoom"), QStringLiteral("WIFI"),
                                        QStringLiteral("Event"), QStringLiteral("UPI")};
    return kinds.contains(kind);
}

} // namespace

const QStringList& Qr_Memory_Names() {
    static const QStringList names = [] {
        QStringList out;
        // Two rows may name one string, as with "AQR_TWITTER_STR"; the name is listed once, at the
        // place of its first row.
        for (const Slot& slot : kSlots)
            if (!out.contains(QLatin1String(slot.memory)))
                out << QLatin1String(slot.memory);
        return out;
    }();
    return names;
}

QrMemory Qr_Memory_Start() {
    QrMemory memory;
    for (const QString& name : Qr_Memory_Names())
        memory.insert(name, QString());
    // Replaces the empty string the loop has just put there, so it has to come after the loop.
    memory.insert(QStringLiteral("AQR_TEXT_STR"), QStringLiteral("Sample Text"));
    return memory;
}

void Load_Last_AQR_Values(const QString& kind, const QrMemory& memory, QrFormValues& form) {
    // A name absent from the map gives an empty string, so the field is cleared rather than left
    // with the previous kind's text.
    for (const Slot& slot : kSlots)
        if (kind == QLatin1String(slot.kind))
            slot.field(form) = memory.value(QLatin1String(slot.memory));
}

void Save_Last_AQR_Values(const QString& kind, const QrFormValues& form, QrMemory& memory) {
    QrFormValues values = form; // the slots hand out fields of a form they may write
    for (const Slot& slot : kSlots) {
        const QString slotKind = QLatin1String(slot.kind);
        // With kind "URL" the row of "Review" is skipped although it points at the same field,
        // while the Wi-Fi rows are stored too. The form passed in must therefore hold the current
        // values of the always-saved kinds as well, or their stored strings are overwritten with
        // blanks.
        if (slotKind != kind && !alwaysSaved(slotKind))
            continue;
        const QString& value = slot.field(values);
        // Only the stored text is trimmed: an SMS number typed as " 123 " stays so in the caller's
        // form and comes back as "123" at the next load.
        memory.insert(QLatin1String(slot.memory), slot.trimmed ? value.trimmed() : value);
    }
}

} // namespace qrcontent
