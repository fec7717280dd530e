// The per-kind memory of the QR content forms: what is restored when a kind is chosen again,
// what a save writes, which fields are trimmed.
#include "qrcontent/QrMemory.h"

#include <gtest/gtest.h>

namespace {

using namespace qrcontent;

TEST(QrMemory, StartsEmptyButForTheSampleText) {
    const QrMemory memory = Qr_Memory_Start();
    EXPECT_EQ(memory.size(), 52);
    EXPECT_EQ(Qr_Memory_Names().size(), 52);
    for (auto it = memory.begin(); it != memory.end(); ++it)
        EXPECT_EQ(it.value(), it.key() == QLatin1String("AQR_TEXT_STR") ? QStringLiteral("Sample Text") : QString())
            << it.key().toStdString();
}

// Typing a link for one kind, choosing another and coming back restores each kind's own link.
TEST(QrMemory, EachLinkKindKeepsItsOwnLink) {
    QrMemory memory = Qr_Memory_Start();
    QrFormValues form;
    const struct {
        const char* kind;
        const char* link;
    } kinds[] = {{"URL", "https://example.org/"}, {"Review", "https://example.org/review"},
                 {"Spotify", "https://example.org/listen"}};
    for (const auto& k : kinds) {
        Load_Last_AQR_Values(QLatin1String(k.kind), memory, form);
        EXPECT_TRUE(form.text.URL_Value_field.isEmpty()) << k.kind;
        form.text.URL_Value_field = QLatin1String(k.link);
        Save_Last_AQR_Values(QLatin1String(k.kind), form, memory);
    }
    for (const auto& k : kinds) {
        form.text.URL_Value_field = QStringLiteral("typed over");
        Load_Last_AQR_Values(QLatin1String(k.kind), memory, form);
        EXPECT_EQ(form.text.URL_Value_field, QLatin1String(k.link)) << k.kind;
    }
}

TEST(QrMemory, BothNamesOfTheProfileKindShareOneLink) {
    QrMemory memory = Qr_Memory_Start();
    QrFormValues form;
    form.social.URL_label = QStringLiteral("https://x.example/someone");
    Save_Last_AQR_Values(QStringLiteral("Twitter"), form, memory);
    form.social.URL_label.clear();
    Load_Last_AQR_Values(QStringLiteral("X(Twitter)"), memory, form);
    EXPECT_EQ(form.social.URL_label, QStringLiteral("https://x.example/someone"));
    // Another profile kind does not take it.
    Load_Last_AQR_Values(QStringLiteral("Facebook"), memory, form);
    EXPECT_TRUE(form.social.URL_label.isEmpty());
}

TEST(QrMemory, SingleKindFormsAreSavedWhateverTheKind) {
    QrMemory memory = Qr_Memory_Start();
    QrFormValues form;
    form.zoom.URL_Path_Field = QStringLiteral("  https://meet.example/42  ");
    form.zoom.ID_Field = QStringLiteral(" 42 ");
    form.wifi.Wifi_Name = QStringLiteral(" Home ");
    form.wifi.wifi_Password = QStringLiteral(" pass word ");
    form.wifi.encryption = 2;
    form.upi.amount_field = QStringLiteral(" 10 ");
    form.text.URL_Value_field = QStringLiteral("not the current kind");
    form.sms.Number_Field = QStringLiteral(" 12345 ");
    Save_Last_AQR_Values(QStringLiteral("Send SMS"), form, memory);
    EXPECT_EQ(memory.value(QStringLiteral("AQR_ZOOM_URL_STR")), QStringLiteral("https://meet.example/42"));
    EXPECT_EQ(memory.value(QStringLiteral("AQR_ZOOM_MEETING_ID_STR")), QStringLiteral("42"));
    EXPECT_EQ(memory.value(QStringLiteral("AQR_WIFI_NAME_STR")), QStringLiteral("Home"));
    // Mended: a passphrase is remembered as typed.
    EXPECT_EQ(memory.value(QStringLiteral("AQR_WIFI_PWD_STR")), QStringLiteral(" pass word "));
    EXPECT_EQ(memory.value(QStringLiteral("AQR_UPI_AMOUNT_STR")), QStringLiteral("10"));
    EXPECT_EQ(memory.value(QStringLiteral("AQR_SMS_NUM_STR")), QStringLiteral("12345"));
    // A form of several kinds goes only into the current kind's strings.
    EXPECT_TRUE(memory.value(QStringLiteral("AQR_URL_STR")).isEmpty());
    EXPECT_TRUE(memory.value(QStringLiteral("AQR_WAPP_NUM_STR")).isEmpty());

    // The Wi-Fi security has no memory: loading the kind leaves it as the form has it.
    QrFormValues other;
    other.wifi.encryption = 1;
    Load_Last_AQR_Values(QStringLiteral("WIFI"), memory, other);
    EXPECT_EQ(other.wifi.encryption, 1);
    EXPECT_EQ(other.wifi.wifi_Password, QStringLiteral(" pass word "));
}

TEST(QrMemory, MultiLineTextsAreKeptAsTypedAndContactHasNoMemory) {
    QrMemory memory = Qr_Memory_Start();
    QrFormValues form;
    form.email.Message_Field = QStringLiteral("  line one\r\nline two  ");
    Save_Last_AQR_Values(QStringLiteral("Feedback"), form, memory);
    EXPECT_EQ(memory.value(QStringLiteral("AQR_FEEDBACK_MSG_STR")), QStringLiteral("  line one\r\nline two  "));
    EXPECT_TRUE(memory.value(QStringLiteral("AQR_EMAIL_MSG_STR")).isEmpty());

    form.contact.First_Name = QStringLiteral("Ada");
    const QrMemory before = memory;
    Save_Last_AQR_Values(QStringLiteral("Contact"), form, memory);
    // Only the single-kind forms (all empty here) were written again.
    EXPECT_EQ(memory, before);
    QrFormValues loaded;
    loaded.contact.First_Name = QStringLiteral("kept");
    Load_Last_AQR_Values(QStringLiteral("Contact"), memory, loaded);
    Load_Last_AQR_Values(QStringLiteral("No such kind"), memory, loaded);
    EXPECT_EQ(loaded.contact.First_Name, QStringLiteral("kept"));
}

} // namespace
