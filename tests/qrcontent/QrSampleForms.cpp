#include "QrSampleForms.h"

#include "model/StringHelpers.h"

#include <functional>

using namespace qrcontent;

namespace {

// Every character some payload format escapes, in one run.
const QString kAwkward = QStringLiteral("a\\b;c,d:e\"f\"%g&h#i+j?k=l");

QrSample sample(const char* name, const char* kind, const std::function<void(QrFormValues&)>& fill) {
    QrSample s;
    s.name = QString::fromUtf8(name);
    s.kind = QString::fromUtf8(kind);
    // The pickers as a host leaves them after a reset, at a fixed moment.
    const QDateTime now = sampleMoment(2024, 12, 31, 23, 15);
    s.form.event.Date_From_Ctrl = s.form.event.Time_From_Ctrl = now;
    s.form.event.Date_To_Ctrl = s.form.event.Time_To_Ctrl = now;
    fill(s.form);
    return s;
}

} // namespace

QrDateContext sampleDateContext() {
    return QrDateContext{QLocale(QLocale::English, QLocale::UnitedStates),
                         QTimeZone(QByteArrayLiteral("UTC+05:30"))};
}

QDateTime sampleMoment(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), sampleDateContext().zone);
}

std::vector<QrSample> qrSampleForms() {
    std::vector<QrSample> s;
    s.push_back(sample("text", "Text", [](QrFormValues& f) {
        f.text.Text_Field = QStringLiteral("Grüße aus 東京 🎉\n") + kAwkward;
    }));
    s.push_back(sample("call", "Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("+49 30 1234 567"); }));
    s.push_back(sample("call scheme typed", "Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("Tel:5551234"); }));
    s.back().typedAsReadBack = false;
    s.push_back(sample("call blank before scheme", "Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral(" tel:555 0100"); }));
    s.back().typedAsReadBack = false;
    s.back().reads = QStringLiteral("555 0100");
    // A label pasted before the number would reach the dialer as the digits of its keys.
    s.push_back(sample("call after a label", "Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("Phone: +44 20 7946 0000"); }));
    s.back().typedAsReadBack = false;
    s.back().reads = QStringLiteral("+44 20 7946 0000");
    // A dial code: the dialer gets all of it, "#" and what follows.
    s.push_back(sample("call dial code", "Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("*31#5550100"); }));
    // Pasted from a signature, a page or right-to-left text: a label of any script, a tab after
    // it, a number wrapped over two lines, marks at its ends, digits of another script.
    const struct {
        const char* name;
        const char* typed;
        const char* reads;
    } pastedNumbers[] = {
        {"call after a label and a tab", "Phone:\t+44 20 7946 0000", "+44 20 7946 0000"},
        {"call after a label with a blank before its colon", "T\u00e9l\u00e9phone : +33 1 23 45 67 89", "+33 1 23 45 67 89"},
        {"call after a shortened label in cyrillic", "\u0422\u0435\u043b.: +7 495 123-45-67", "+7 495 123-45-67"},
        {"call after a hebrew label", "\u05d8\u05dc\u05e4\u05d5\u05df: 050-1234567", "050-1234567"},
        {"call number wrapped over two lines", "+44 20\n7946 0000", "+44 20 7946 0000"},
        {"call number between direction marks", "\u200f+972 50 123 4567\u200e", "+972 50 123 4567"},
        {"call number in arabic-indic digits", "\u0660\u0665\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667", "0501234567"},
        // The dashes a word processor or a page writes into a number are the phone's "-".
        {"call number with non-breaking hyphens", "+1\u2011555\u2011010\u20110199", "+1-555-010-0199"},
        {"call number with en dashes", "+1 555\u2013010\u20130199", "+1 555-010-0199"},
        {"call number with minus signs", "+1\u2212555\u2212010\u22120199", "+1-555-010-0199"},
        // The trunk zero after a country code is dialled only at home.
        {"call number with a trunk zero", "+44 (0)20 7946 0000", "+44 20 7946 0000"},
        {"call number dialled abroad with 00 and a trunk zero", "0049 (0) 30 1234567", "0049 30 1234567"},
    };
    for (const auto& number : pastedNumbers) {
        s.push_back(sample(number.name, "Call", [&](QrFormValues& f) { f.text.Call_Value_field = QString::fromUtf8(number.typed); }));
        s.back().typedAsReadBack = false;
        s.back().reads = QString::fromUtf8(number.reads);
    }
    const char* const webKinds[] = {"URL", "Review", "Meeting", "Mobile App", "File", "Spotify"};
    const char* const webValues[] = {"example.com/straße?q=東京&r=1#top", "HTTP://Example.com/Review",
                                     "meet.example.org/abc-defg-hij", "apps.example.com/app/id123",
                                     "http://files.example.com/a,b;c.pdf", "open.spotify.com/track/4uLU6hMC"};
    for (int i = 0; i < 6; ++i) {
        s.push_back(sample(webKinds[i], webKinds[i],
                           [&](QrFormValues& f) { f.text.URL_Value_field = QString::fromUtf8(webValues[i]); }));
    }
    s.push_back(sample("url beyond ascii", "URL", [](QrFormValues& f) {
        f.text.URL_Value_field = QStringLiteral(" bücher.example/café/50%off?q=1+1=2&r=東京#größe ");
    }));
    s.back().typedAsReadBack = false;
    // A host whose name begins with "http" is no scheme.
    s.push_back(sample("url host beginning with http", "URL", [](QrFormValues& f) {
        f.text.URL_Value_field = QStringLiteral("httpd.apache.org/docs/?lang=en");
    }));
    s.push_back(sample("url typed encoded", "URL", [](QrFormValues& f) {
        f.text.URL_Value_field = QStringLiteral("https://example.com/caf%C3%A9?q=a%20b%2B");
    }));
    // A scheme typed is kept, whatever it is; a host with a port has none.
    const struct {
        const char* name;
        const char* kind;
        const char* typed;
        const char* reads;
    } links[] = {
        {"file on ftp", "File", "ftp://ftp.example.org/pub/file.txt", "ftp://ftp.example.org/pub/file.txt"},
        {"spotify uri", "Spotify", " spotify:track:4uLU6hMCjMI75M1A2tKUQC", "spotify:track:4uLU6hMCjMI75M1A2tKUQC"},
        {"app store uri", "Mobile App", "market://details?id=com.example.app", "market://details?id=com.example.app"},
        {"url host with port and path", "URL", "localhost:3000/app", "https://localhost:3000/app"},
        {"url host with port", "URL", "example.com:8443", "https://example.com:8443"},
        // A blank inside the path, query or fragment is part of the link; around the scheme and
        // host it is a slip of the paste.
        {"url query with a blank", "URL", "https://www.google.com/search?q=red shoes",
         "https://www.google.com/search?q=red%20shoes"},
        {"file name with a blank", "File", "example.com/my file.pdf", "https://example.com/my%20file.pdf"},
        {"spotify search with a blank", "Spotify", "spotify:search:daft punk", "spotify:search:daft%20punk"},
        {"url blank after the scheme", "URL", "https:// example.com/a b#c d", "https://example.com/a%20b#c%20d"},
        // Browsers read a backslash before the query as "/".
        {"file path with backslashes", "File", "example.com\\docs\\a.html", "https://example.com/docs/a.html"},
        // User info before a host is no scheme; a registered scheme written "scheme:someone@host",
        // or with a chain after "@", is one: the wallet or calling app gets the address.
        {"url user info and port", "URL", "admin:s3cret@router.example:8080/cfg",
         "https://admin:s3cret@router.example:8080/cfg"},
        {"url mail link", "URL", "mailto:ann@example.com", "mailto:ann@example.com"},
        {"url lightning address", "URL", "lightning:alice@getalby.com", "lightning:alice@getalby.com"},
        {"url ether payment on a chain", "URL", "ethereum:0xfb6916095ca1df60bb79Ce92cE3Ea74c37c5d359@1?value=1e18",
         "ethereum:0xfb6916095ca1df60bb79Ce92cE3Ea74c37c5d359@1?value=1e18"},
        {"url skype call", "URL", "skype:alice.smith@outlook.com?call", "skype:alice.smith@outlook.com?call"},
        {"url callto address", "URL", "callto:alice@example.com", "callto:alice@example.com"},
        // A registered scheme is one whatever follows it: short numbers are no port.
        {"url short number to call", "URL", "tel:111", "tel:111"},
        {"review text to a short code", "Review", "sms:12345", "sms:12345"},
        {"url callto a short number", "URL", "callto:12345", "callto:12345"},
        // A web page may register any "web+" name; iMessage is missing from the registry.
        {"url web page scheme", "URL", "web+app:x@y", "web+app:x@y"},
        {"url imessage address", "URL", "imessage:alice@icloud.com", "imessage:alice@icloud.com"},
        // Scanners know a scheme in lower case or in capitals; one in mixed case is written in lower.
        {"url short number with a capital scheme", "URL", "Tel:111", "tel:111"},
        {"url number with a capital scheme", "URL", "Tel:+447700900123", "tel:+447700900123"},
        {"review short code with a capital scheme", "Review", "Sms:12345", "sms:12345"},
        {"url place with a capital scheme", "URL", "Geo:48.85,2.29", "geo:48.85,2.29"},
        {"url mail link with a capital scheme", "URL", "Mailto:ann@example.com", "mailto:ann@example.com"},
        {"url scheme in capitals", "URL", "TEL:111", "TEL:111"},
        {"url web page scheme in capitals", "URL", "WEB+app:x@y", "WEB+app:x@y"},
        {"url host named like a scheme with a port", "URL", "tel.example.com:443", "https://tel.example.com:443"},
        // A label pasted before the link is no scheme.
        {"url after a label", "URL", "Website: example.com", "https://example.com"},
        {"url after a short label", "URL", "Web: www.example.com/menu", "https://www.example.com/menu"},
        // What a paste brings besides the link: a tab or line break after a label, a label of two
        // words or one that names a scheme, a link wrapped over lines, marks and no-break spaces.
        {"url after a label and a tab", "URL", "Website:\texample.com", "https://example.com"},
        {"url after a label and a line break", "URL", "Website:\nexample.com", "https://example.com"},
        {"url link after a label on a line of its own", "URL", "Website:\r\nhttps://example.com/menu",
         "https://example.com/menu"},
        {"review link after a label and a tab", "Review", "Reviews:\texample.com/reviews", "https://example.com/reviews"},
        {"url after a label of two words", "URL", "Home page: example.com", "https://example.com"},
        {"url after another label of two words", "URL", "Web site: example.com", "https://example.com"},
        {"url after a label that names a scheme", "URL", "Info: www.example.com", "https://www.example.com"},
        {"spotify link after the service's name", "Spotify", "Spotify: https://open.spotify.com/track/4uLU6hMC",
         "https://open.spotify.com/track/4uLU6hMC"},
        {"url host wrapped", "URL", "https://www.exam\nple.com/menu", "https://www.example.com/menu"},
        {"url wrapped after its scheme", "URL", "https://\nexample.com/menu", "https://example.com/menu"},
        {"url path wrapped", "URL", "https://example.com/very/long/\npath/page.html",
         "https://example.com/very/long/path/page.html"},
        {"url path wrapped with a carriage return", "URL", "https://example.com/a\r\nb", "https://example.com/ab"},
        {"url mark before the host", "URL", "https://\u200eexample.com/menu", "https://example.com/menu"},
        {"url marks and no-break spaces at its ends", "URL", "\u00a0\u200fhttps://example.com/menu\u200e\t\n",
         "https://example.com/menu"},
        // Words, brackets, quotes and bullets round a link, as a page, a plain-text e-mail or a
        // list writes them: the link alone.
        {"url after a word", "URL", "See https://example.com/menu", "https://example.com/menu"},
        {"url after a label of three words", "URL", "Our new website: example.com", "https://example.com"},
        {"url in brackets", "URL", "(https://example.com/menu)", "https://example.com/menu"},
        {"review link in angle brackets", "Review", "<https://example.com/reviews>", "https://example.com/reviews"},
        {"url after a bullet", "URL", "\u2022 https://example.com/menu", "https://example.com/menu"},
        {"meeting link in curly quotes", "Meeting", "\u201chttps://meet.example.org/abc-defg-hij\u201d",
         "https://meet.example.org/abc-defg-hij"},
        {"url at the end of a sentence in brackets", "URL", "Our menu (see https://example.com/menu).",
         "https://example.com/menu"},
        {"url between hebrew words and direction marks", "URL",
         "\u200f\u05dc\u05d7\u05e6\u05d5 \u05db\u05d0\u05df \u200ehttps://example.co.il/menu\u200f",
         "https://example.co.il/menu"},
        {"url host before hebrew words", "URL", "https://example.co.il \u05dc\u05d7\u05e6\u05d5 \u05db\u05d0\u05df",
         "https://example.co.il"},
        {"url host before words", "URL", "www.example.com click here", "https://www.example.com"},
        // A link's own bracket stays; a host wrapped at a blank is one host.
        {"url with a bracket of its own", "URL", "(https://en.wikipedia.org/wiki/Mercury_(planet))",
         "https://en.wikipedia.org/wiki/Mercury_(planet)"},
        {"url host wrapped at a blank", "URL", "https://www.exam ple.com/menu", "https://www.example.com/menu"},
        {"url host after its scheme typed with a blank", "URL", "https://my site.com", "https://mysite.com"},
        // A host typed without its scheme keeps every letter typed before it: a blank inside it is
        // no end of a sentence.
        {"url host typed with a blank", "URL", "my site.com", "https://mysite.com"},
        {"url host with a blank inside its first label", "URL", "exa mple.com", "https://example.com"},
        {"url host with a blank before its path", "URL", "ex ample.co.uk/path", "https://example.co.uk/path"},
        {"url host with capitals and a blank", "URL", "My Site.com", "https://MySite.com"},
        // Words after a link are no part of its path where those before were a sentence's, or
        // where a comma, an arrow, a bracket or another direction of writing parts them from it.
        {"url between words of a sentence", "URL", "Visit https://example.com/menu now", "https://example.com/menu"},
        {"url path before an arrow and arabic words", "URL",
         "https://example.com/menu \u2190 \u0627\u0636\u063a\u0637 \u0647\u0646\u0627", "https://example.com/menu"},
        {"url path before hebrew words", "URL", "https://example.com/menu \u05dc\u05d7\u05e6\u05d5 \u05db\u05d0\u05df",
         "https://example.com/menu"},
        {"url path before a comma and a word", "URL", "https://example.com/menu, thanks", "https://example.com/menu"},
        {"url path before a remark in brackets", "URL", "https://example.com/menu (our menu)", "https://example.com/menu"},
        {"url path with a blank of its own", "URL", "https://example.com/files/Price list.pdf",
         "https://example.com/files/Price%20list.pdf"},
        // A chat copies a link with the text it shows after a bar; a bar in a query is its own.
        {"url as a chat copies it", "URL", "<https://example.com/menu|example.com/menu>", "https://example.com/menu"},
        {"url query holding a bar", "URL", "https://example.com/search?q=a|b", "https://example.com/search?q=a%7Cb"},
        {"url to a profile with an at", "URL", "tiktok.com/@john_doe", "https://tiktok.com/@john_doe"},
    };
    for (const auto& link : links) {
        s.push_back(sample(link.name, link.kind, [&](QrFormValues& f) { f.text.URL_Value_field = QString::fromUtf8(link.typed); }));
        s.back().reads = QString::fromUtf8(link.reads);
        // The display text reads a value back without the blanks and marks at its ends.
        s.back().typedAsReadBack = QString::fromUtf8(link.typed) == Trim_Str(QString::fromUtf8(link.typed));
    }
    s.push_back(sample("sms", "Send SMS", [](QrFormValues& f) {
        f.sms.Number_Field = QStringLiteral("+44 20 7946 0000");
        f.sms.Message_field = QStringLiteral("Hi: see you at 8 ") + kAwkward + QStringLiteral("\nÇa va? 🎉");
    }));
    s.push_back(sample("sms empty message", "Send SMS", [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("12345"); }));
    s.push_back(sample("sms number with no-break spaces", "Send SMS", [](QrFormValues& f) {
        f.sms.Number_Field = QStringLiteral("+44\u00a020\u00a07946 0000");
        f.sms.Message_field = QStringLiteral("Hi");
    }));
    s.back().typedAsReadBack = false;
    s.back().reads = QStringLiteral("+44 20 7946 0000");
    s.push_back(sample("whatsapp", "WhatsApp", [](QrFormValues& f) {
        f.sms.Number_Field = QStringLiteral("441234567890");
        f.sms.Message_field = QStringLiteral("Tom & Jerry: 50% off #1 \"now\"\n東京 🎉 https://wa.me/123 %20");
    }));
    s.push_back(sample("whatsapp plus", "WhatsApp", [](QrFormValues& f) {
        f.sms.Number_Field = QStringLiteral(" +44 1234 567890 ");
        f.sms.Message_field = QStringLiteral("  1+1=2? a=b&c \\ Ça va 😀\n\n  ");
    }));
    s.back().typedAsReadBack = false;
    s.back().reads = QStringLiteral("441234567890");
    // The service opens a chat from the digits of the number in international form alone; a text
    // message goes to the number as a phone dials it.
    const struct {
        const char* name;
        const char* typed;
        const char* reads;
        const char* kind = "WhatsApp";
    } chats[] = {
        {"whatsapp number with brackets and dashes", "+1 (555) 010-0200", "15550100200"},
        {"whatsapp number dialled abroad with 00", "0044 20 7946 0000", "442079460000"},
        {"whatsapp number with a trunk zero", "+44 (0)20 7946 0000", "442079460000"},
        {"whatsapp number typed without a sign", "44 20 7946.0000", "442079460000"},
        {"whatsapp link with its host in capitals", "WA.ME/15550100200", "15550100200"},
        {"whatsapp link to a number with a sign", "https://wa.me/+1 555 010 0200", "15550100200"},
        {"whatsapp number with its country code in brackets", "(+44) (0)20 7946 0000", "442079460000"},
        // Copied from a web page: no-break and narrow no-break spaces.
        {"whatsapp number with no-break spaces", "+44\u00a020\u00a07946\u202f0000", "442079460000"},
        // A label pasted before the number, as before any other number.
        {"whatsapp number after a label", "WhatsApp:\t+44 20 7946 0000", "442079460000"},
        {"whatsapp number with en dashes", "+44\u201320\u20137946\u20130000", "442079460000"},
        {"sms number with a trunk zero", "+44 (0)20 7946 0000", "+44 20 7946 0000", "Send SMS"},
        {"sms number with non-breaking hyphens", "+1\u2011555\u2011010\u20110199", "+1-555-010-0199", "Send SMS"},
    };
    for (const auto& chat : chats) {
        s.push_back(sample(chat.name, chat.kind, [&](QrFormValues& f) {
            f.sms.Number_Field = QString::fromUtf8(chat.typed);
            f.sms.Message_field = QStringLiteral("Hi");
        }));
        s.back().typedAsReadBack = false;
        s.back().reads = QString::fromUtf8(chat.reads);
    }
    s.push_back(sample("coupon", "Coupon", [](QrFormValues& f) {
        f.sms.Number_Field = QStringLiteral("SAVE-20");
        f.sms.Message_field = QStringLiteral("Show this COUPON: 20% off ") + kAwkward + QStringLiteral("\n東京 🎉");
    }));
    // Stored trimmed, the code is the payload's last line.
    s.push_back(sample("coupon code only", "Coupon", [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("SAVE10"); }));
    s.push_back(sample("contact", "Contact", [](QrFormValues& f) {
        auto& c = f.contact;
        c.First_Name = QStringLiteral("Zoë");
        c.Last_Name = QStringLiteral("O'Brien; Jr., \\III");
        c.Mobile = QStringLiteral("+1 555 0100");
        c.Phone = QStringLiteral("+1 555 0101");
        c.Company = QStringLiteral("A; B, C\\D: Unit N:4 東京");
        c.Position = QStringLiteral("Head of R&D 🎉");
        c.Phone_Work = QStringLiteral("+1 555 0102");
        c.Fax = QStringLiteral("+1 555 0199");
        c.Email = QStringLiteral("zoe@example.com");
        c.Website = QStringLiteral("https://example.com/a,b;c");
        c.Email_Work = QStringLiteral("zoe@work.example.com");
        c.Street = QStringLiteral("1 Main St\nApt 2; rear");
        c.City = QStringLiteral("Zürich");
        c.State = QStringLiteral("ZH, CH");
        c.Zip = QStringLiteral("8001");
        c.Country = QStringLiteral("日本");
    }));
    s.push_back(sample("contact first name only", "Contact", [](QrFormValues& f) { f.contact.First_Name = QStringLiteral("Ann"); }));
    s.push_back(sample("contact sparse", "Contact", [](QrFormValues& f) {
        f.contact.First_Name = QStringLiteral("Li");
        f.contact.Last_Name = QStringLiteral("王");
        f.contact.Company = QStringLiteral("TEL;CELL;VOICE: not a phone");
        f.contact.City = QStringLiteral("Shanghai");
    }));
    // Pasted into a card's number, address or link from a signature, a page or right-to-left
    // text: the card holds the number, address or link alone, as a contacts app dials and opens it.
    const struct {
        const char* name;
        QString QrContactPanel::*field;
        const char* typed;
        const char* reads;
    } pastedCard[] = {
        {"contact mobile after a label and a tab", &QrContactPanel::Mobile, "Mobile:\t+44 7700 900123",
         "+44 7700 900123"},
        {"contact mobile in arabic-indic digits", &QrContactPanel::Mobile,
         "\u0660\u0665\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667", "0501234567"},
        {"contact phone wrapped over two lines", &QrContactPanel::Phone, "+44 20\n7946 0000",
         "+44 20 7946 0000"},
        {"contact phone with no-break spaces", &QrContactPanel::Phone, "+44\u00a020\u00a07946\u202f0000",
         "+44 20 7946 0000"},
        {"contact work phone between direction marks", &QrContactPanel::Phone_Work,
         "\u200f+972 50 123 4567\u200e", "+972 50 123 4567"},
        {"contact fax after a label with a line break at its end", &QrContactPanel::Fax,
         "Fax: +1 555 0199\r\n", "+1 555 0199"},
        {"contact email after a label and a tab", &QrContactPanel::Email, "E-mail:\tann@example.com",
         "ann@example.com"},
        {"contact work email before a right-to-left mark", &QrContactPanel::Email_Work,
         "ann@example.com\u200f", "ann@example.com"},
        {"contact website after a label and a line break", &QrContactPanel::Website,
         "Website:\r\nhttps://example.com/menu", "https://example.com/menu"},
        {"contact website wrapped over two lines", &QrContactPanel::Website,
         "https://example.com/very/long/\npath.html", "https://example.com/very/long/path.html"},
        {"contact website with a mark before its host", &QrContactPanel::Website,
         "https://\u200eexample.com/menu", "https://example.com/menu"},
        {"contact website in angle brackets", &QrContactPanel::Website, "<https://example.com/menu>",
         "https://example.com/menu"},
        {"contact mobile with a trunk zero", &QrContactPanel::Mobile, "+44 (0)7700 900123", "+44 7700 900123"},
        {"contact phone with non-breaking hyphens", &QrContactPanel::Phone, "+1\u2011555\u2011010\u20110199",
         "+1-555-010-0199"},
        {"contact work phone with a minus sign", &QrContactPanel::Phone_Work, "020\u22127946\u22120000",
         "020-7946-0000"},
        {"contact email after a label of three words", &QrContactPanel::Email, "Write to us: ann@example.com",
         "ann@example.com"},
        {"contact work email as mail readers show it", &QrContactPanel::Email_Work, "Ann Lee <ann@example.com>",
         "ann@example.com"},
        {"contact email as a chat copies it", &QrContactPanel::Email, "<mailto:ann@example.com|ann@example.com>",
         "ann@example.com"},
        {"contact work email copied from a mail link", &QrContactPanel::Email_Work, "mailto:ann@example.com",
         "ann@example.com"},
        // A host typed with a blank is one host; a remark after the link and the text a chat shows
        // for it are no part of it.
        {"contact website typed with a blank", &QrContactPanel::Website, "my site.com", "mysite.com"},
        {"contact website with a blank after its scheme", &QrContactPanel::Website, "https://my site.com",
         "https://mysite.com"},
        {"contact website before a remark in brackets", &QrContactPanel::Website,
         "https://example.com/menu (our menu)", "https://example.com/menu"},
        {"contact website as a chat copies it", &QrContactPanel::Website,
         "<https://example.com/menu|example.com/menu>", "https://example.com/menu"},
        // The free text of the card, copied from a spreadsheet's cell: its line break, tab and
        // marks at the ends go, a no-break space is a blank.
        {"contact last name with a cell's line break", &QrContactPanel::Last_Name, "Lee\r\n", "Lee"},
        {"contact company with a no-break space and a tab", &QrContactPanel::Company, "Acme\u00a0Ltd\t",
         "Acme Ltd"},
        {"contact city between direction marks", &QrContactPanel::City, "\u200f\u05d7\u05d9\u05e4\u05d4\u200e\n",
         "\u05d7\u05d9\u05e4\u05d4"},
    };
    for (const auto& card : pastedCard) {
        s.push_back(sample(card.name, "Contact", [&](QrFormValues& f) {
            f.contact.First_Name = QStringLiteral("Ann");
            f.contact.*card.field = QString::fromUtf8(card.typed);
        }));
        s.back().typedAsReadBack = false;
        s.back().reads = QString::fromUtf8(card.reads);
    }
    const char* const profileKinds[] = {"Facebook", "Snapchat", "Threads", "Instagram", "LinkedIn",
                                        "Quora", "X(Twitter)", "Twitter", "YouTube", "Telegram"};
    const char* const profileValues[] = {"some.page", "add/someone", "https://www.threads.net/@someone",
                                         "zoë_東京", "in/someone", "Some-One", "someone", "https://x.com/someone",
                                         "youtu.be/dQw4w9WgXcQ", "some_channel"};
    for (int i = 0; i < 10; ++i) {
        s.push_back(sample(profileKinds[i], profileKinds[i],
                           [&](QrFormValues& f) { f.social.URL_label = QString::fromUtf8(profileValues[i]); }));
    }
    s.push_back(sample("instagram scheme in capitals", "Instagram",
                       [](QrFormValues& f) { f.social.URL_label = QStringLiteral("HTTPS://www.instagram.com/someone"); }));
    s.push_back(sample("instagram path beyond ascii", "Instagram",
                       [](QrFormValues& f) { f.social.URL_label = QStringLiteral("instagram.com/café.bar"); }));
    s.push_back(sample("telegram awkward", "Telegram",
                       [](QrFormValues& f) { f.social.URL_label = QStringLiteral(" t.me/a\"b\\c%d 東 "); }));
    // A handle is told from a link by its form: a host before the first "/".
    const struct {
        const char* name;
        const char* kind;
        const char* typed;
        const char* reads;
    } profiles[] = {
        {"instagram handle holding www", "Instagram", "the_www.studio", "https://instagram.com/the_www.studio"},
        {"facebook group named by a host", "Facebook", "facebook.com/groups/www.example.org.fans",
         "https://facebook.com/groups/www.example.org.fans"},
        {"facebook link with www host", "Facebook", "https://www.facebook.com/groups/www.example.org.fans",
         "https://facebook.com/groups/www.example.org.fans"},
        {"youtube handle naming the site", "YouTube", "@bestyoutubetips", "https://youtube.com/@bestyoutubetips"},
        {"x link to its older host", "X(Twitter)", "twitter.com/someone", "https://twitter.com/someone"},
        // An account named by its number: the service opens "+" and the digits alone.
        {"telegram phone number", "Telegram", "+1 (555) 010-0200", "https://t.me/+15550100200"},
        {"telegram number dialled abroad with 00", "Telegram", "0044 20 7946 0000", "https://t.me/+442079460000"},
        {"telegram number with its country code in brackets", "Telegram", "(+34) 912 345 678", "https://t.me/+34912345678"},
        {"telegram number with no-break spaces", "Telegram", "+44\u00a020\u00a07946\u00a00000", "https://t.me/+442079460000"},
        {"telegram link to a number with a trunk zero", "Telegram", "t.me/+44 (0)20 7946 0000", "https://t.me/+442079460000"},
        // Digits of another script, and a fullwidth plus, are the number's digits.
        {"telegram number in fullwidth digits", "Telegram", "４４７７００９００１２３", "https://t.me/+447700900123"},
        {"telegram number with a fullwidth plus", "Telegram", "＋４４\u3000７７００\u3000９００１２３", "https://t.me/+447700900123"},
        {"telegram number in arabic-indic digits", "Telegram", "٤٤ ٧٧٠٠ ٩٠٠١٢٣", "https://t.me/+447700900123"},
        // A user name is written without the "@" it is often given with.
        {"telegram user name after its at", "Telegram", "@john_doe", "https://t.me/john_doe"},
        // A label pasted before a handle or a link is no scheme: the handle or link alone.
        {"telegram user name after a label", "Telegram", "Telegram: @john_doe", "https://t.me/john_doe"},
        {"telegram user name after a short label", "Telegram", "TG: john_doe", "https://t.me/john_doe"},
        {"instagram handle after a label", "Instagram", "Instagram: @john_doe", "https://instagram.com/john_doe"},
        {"linkedin link after a label", "LinkedIn", "LinkedIn: linkedin.com/in/john", "https://linkedin.com/in/john"},
        {"facebook link after a label", "Facebook", "Facebook: facebook.com/john", "https://facebook.com/john"},
        {"x handle after a label", "Twitter", "Twitter: @jack", "https://x.com/jack"},
        {"telegram invitation to join", "Telegram", "t.me/joinchat/AbCdEf12", "https://t.me/joinchat/AbCdEf12"},
        // An invitation's code after "+" is no number.
        {"telegram invitation", "Telegram", "https://t.me/+AbCdEfGh1234", "https://t.me/+AbCdEfGh1234"},
        // An app's own link goes to the app as typed.
        {"telegram app link", "Telegram", "tg://resolve?phone=34912345678", "tg://resolve?phone=34912345678"},
        {"telegram app link to a user name", "Telegram", "tg://resolve?domain=john_doe", "tg://resolve?domain=john_doe"},
        {"facebook app link", "Facebook", "fb://profile/123456", "fb://profile/123456"},
        // A tab or line break after a label is its blank; a link or handle wrapped over two lines
        // is one.
        {"telegram user name after a label and a tab", "Telegram", "Telegram:\t@john_doe", "https://t.me/john_doe"},
        {"instagram handle after a label and a tab", "Instagram", "Instagram:\t@john_doe", "https://instagram.com/john_doe"},
        {"linkedin link after a label and a line break", "LinkedIn", "LinkedIn:\nlinkedin.com/in/john",
         "https://linkedin.com/in/john"},
        {"x handle after a label and a tab", "Twitter", "Twitter:\t@jack", "https://x.com/jack"},
        {"facebook link wrapped", "Facebook", "https://www.facebook.com/\njohn.doe", "https://facebook.com/john.doe"},
        {"instagram handle wrapped", "Instagram", "john\n_doe", "https://instagram.com/john_doe"},
        // A label of several words, and a link in angle brackets.
        {"x handle after a label of three words", "X(Twitter)", "Follow us on: @jack", "https://x.com/jack"},
        {"facebook link in angle brackets", "Facebook", "<https://www.facebook.com/john>", "https://facebook.com/john"},
        // A handle is written as the service's own profile links hold it: with its "@" where they
        // carry one, without it where a link with it opens no profile.
        {"x handle with its at", "X(Twitter)", "@jack", "https://x.com/jack"},
        {"facebook handle with its at", "Facebook", "@examplecafe", "https://facebook.com/examplecafe"},
        {"snapchat handle with its at", "Snapchat", "@john_doe", "https://snapchat.com/add/john_doe"},
        {"linkedin member's name", "LinkedIn", "john-doe", "https://linkedin.com/in/john-doe"},
        {"linkedin company page", "LinkedIn", "company/example-cafe", "https://linkedin.com/company/example-cafe"},
        {"quora handle with its at", "Quora", "@Some-One", "https://quora.com/profile/Some-One"},
        {"threads handle with its at", "Threads", "@zuck", "https://threads.net/@zuck"},
        {"threads handle without its at", "Threads", "zuck", "https://threads.net/@zuck"},
        {"youtube handle without its at", "YouTube", "examplecafe", "https://youtube.com/@examplecafe"},
        // A bullet, bracket, quote or dash round a handle, or a remark after it, goes as round a link.
        {"instagram handle after a bullet", "Instagram", "\u2022 @john_doe", "https://instagram.com/john_doe"},
        {"instagram handle in brackets", "Instagram", "(@john_doe)", "https://instagram.com/john_doe"},
        {"instagram handle in curly quotes", "Instagram", "\u201c@john_doe\u201d", "https://instagram.com/john_doe"},
        {"instagram handle after a dash", "Instagram", "- @john_doe", "https://instagram.com/john_doe"},
        {"threads handle after a bullet", "Threads", "\u2022 @zuck", "https://threads.net/@zuck"},
        {"telegram user name after a bullet", "Telegram", "\u2022 @john_doe", "https://t.me/john_doe"},
        {"telegram user name in brackets", "Telegram", "(@john_doe)", "https://t.me/john_doe"},
        {"youtube handle before a remark in brackets", "YouTube", "@examplecafe (new videos every Friday)",
         "https://youtube.com/@examplecafe"},
        {"instagram link before a remark in brackets", "Instagram", "instagram.com/john_doe (follow us)",
         "https://instagram.com/john_doe"},
        {"instagram link as a chat copies it", "Instagram", "<https://instagram.com/john_doe|instagram.com/john_doe>",
         "https://instagram.com/john_doe"},
    };
    for (const auto& profile : profiles) {
        s.push_back(sample(profile.name, profile.kind, [&](QrFormValues& f) { f.social.URL_label = QString::fromUtf8(profile.typed); }));
        s.back().reads = QString::fromUtf8(profile.reads);
    }
    s.push_back(sample("email", "Email", [](QrFormValues& f) {
        f.email.Email_ID_field = QStringLiteral("zoë@example.com");
        f.email.Subject_field = QStringLiteral("Hello you &body= ") + kAwkward;
        f.email.Message_Field = QStringLiteral("Line 1\nLine 2: 東京 🎉 mailto:x@example.com %20");
    }));
    s.push_back(sample("email plus", "Email", [](QrFormValues& f) {
        f.email.Email_ID_field = QStringLiteral("ann+tips@example.com");
        f.email.Subject_field = QStringLiteral(" C++ tips? a=b ");
        f.email.Message_Field = QStringLiteral("\n 1+1=2 & 50% #1\r\nbye  \n");
    }));
    s.back().typedAsReadBack = false;
    s.push_back(sample("email scheme typed", "Email", [](QrFormValues& f) {
        f.email.Email_ID_field = QStringLiteral(" MailTo:ann@example.com");
        f.email.Subject_field = QStringLiteral("Hi");
    }));
    s.back().typedAsReadBack = false;
    s.back().reads = QStringLiteral("ann@example.com");
    // A blank after the scheme, or a label pasted before the address, is no part of it.
    const struct {
        const char* name;
        const char* typed;
    } addresses[] = {{"email blank after the scheme", "mailto: ann@example.com"},
                     {"email after a label", "Email: ann@example.com"},
                     {"email after a label without a blank", "E-mail:ann@example.com"},
                     {"email after a label and a tab", "E-mail:\tann@example.com"},
                     {"email before a right-to-left mark", "ann@example.com\u200f"},
                     {"email after a left-to-right mark", "\u200eann@example.com"},
                     {"email between a no-break space and a line break", "\u00a0ann@example.com\n"},
                     {"email wrapped", "ann@exam\nple.com"},
                     {"email after a label of three words", "Write to us: ann@example.com"},
                     {"email as mail readers show it", "Ann Lee <ann@example.com>"},
                     {"email as a chat copies it", "<mailto:ann@example.com|ann@example.com>"}};
    for (const auto& a : addresses) {
        s.push_back(sample(a.name, "Email", [&](QrFormValues& f) { f.email.Email_ID_field = QString::fromUtf8(a.typed); }));
        s.back().typedAsReadBack = false;
        s.back().reads = QStringLiteral("ann@example.com");
    }
    // An address copied from a link is escaped as the link holds it.
    s.push_back(sample("email link pasted with an escape", "Email", [](QrFormValues& f) {
        f.email.Email_ID_field = QStringLiteral("mailto:ann%2Btips@example.com");
        f.email.Subject_field = QStringLiteral("Hi");
    }));
    s.back().typedAsReadBack = false;
    s.back().reads = QStringLiteral("ann+tips@example.com");
    // Quotes without a comma inside are one address to every reader.
    s.push_back(sample("email quoted local part", "Email", [](QrFormValues& f) {
        f.email.Email_ID_field = QStringLiteral("\"john doe\"@example.com");
    }));
    s.push_back(sample("feedback empty", "Feedback", [](QrFormValues& f) {
        f.email.Email_ID_field = QStringLiteral("feedback@example.com");
    }));
    s.push_back(sample("zoom id", "Zoom", [](QrFormValues& f) {
        f.zoom.Zoom_URL_radio = false;
        f.zoom.ID_Field = QStringLiteral("8561234567");
        f.zoom.Pwd_Field = QStringLiteral("Ab12xY");
    }));
    s.push_back(sample("zoom awkward password", "Zoom", [](QrFormValues& f) {
        f.zoom.Zoom_URL_radio = false;
        f.zoom.ID_Field = QStringLiteral(" 856 123 4567 ");
        f.zoom.Pwd_Field = QStringLiteral("A+b&c=d?e#f%g;ü");
    }));
    s.back().typedAsReadBack = false;
    s.push_back(sample("zoom link beyond ascii", "Zoom", [](QrFormValues& f) {
        f.zoom.URL_Path_Field = QStringLiteral("zoom.us/my/café room");
    }));
    s.back().reads = QStringLiteral("https://zoom.us/my/caf%C3%A9%20room");
    s.push_back(sample("zoom link", "Zoom", [](QrFormValues& f) {
        f.zoom.URL_Path_Field = QStringLiteral("https://zoom.us/j/8561234567");
    }));
    // A meeting's link or ID pasted wrapped over lines, or from a table with tabs between groups.
    s.push_back(sample("zoom link wrapped", "Zoom", [](QrFormValues& f) {
        f.zoom.URL_Path_Field = QStringLiteral("https://zoom.us/j/856\n1234567");
    }));
    s.back().reads = QStringLiteral("https://zoom.us/j/8561234567");
    for (const char* id : {"856 123\n4567", "856\t123\t4567"}) {
        s.push_back(sample(QString::fromUtf8(id).contains(QLatin1Char('\t')) ? "zoom id in tabs" : "zoom id wrapped",
                           "Zoom", [&](QrFormValues& f) {
                               f.zoom.Zoom_URL_radio = false;
                               f.zoom.ID_Field = QString::fromUtf8(id);
                               f.zoom.Pwd_Field = QStringLiteral("Ab12");
                           }));
        s.back().typedAsReadBack = false;
        s.back().reads = QStringLiteral("https://zoom.us/j/8561234567?pwd=Ab12");
    }
    // A Zoom invitation writes the ID and the passcode after their labels.
    s.push_back(sample("zoom id and passcode after their labels", "Zoom", [](QrFormValues& f) {
        f.zoom.Zoom_URL_radio = false;
        f.zoom.ID_Field = QStringLiteral("Meeting ID: 855 1234 5678");
        f.zoom.Pwd_Field = QStringLiteral("Passcode: abc123");
    }));
    s.back().typedAsReadBack = false;
    s.back().reads = QStringLiteral("https://zoom.us/j/85512345678?pwd=abc123");
    s.push_back(sample("zoom link after a label and in angle brackets", "Zoom", [](QrFormValues& f) {
        f.zoom.URL_Path_Field = QStringLiteral("Join Zoom Meeting: <https://zoom.us/j/8551234567>");
    }));
    s.back().reads = QStringLiteral("https://zoom.us/j/8551234567");
    // A meeting's or a map's link keeps every letter of its host, and loses a remark after it and
    // the text a chat shows for it.
    const struct {
        const char* name;
        const char* kind;
        const char* typed;
        const char* reads;
    } meetingsAndMaps[] = {
        {"zoom link with a blank in its host", "Zoom", "my company.zoom.us/j/85512345678",
         "https://mycompany.zoom.us/j/85512345678"},
        {"zoom link before a remark in brackets", "Zoom", "https://zoom.us/j/85512345678?pwd=abc123 (click to join)",
         "https://zoom.us/j/85512345678?pwd=abc123"},
        {"zoom link as a chat copies it", "Zoom", "<https://zoom.us/j/85512345678|Join the meeting>",
         "https://zoom.us/j/85512345678"},
        {"location link before a remark in brackets", "Location", "https://maps.example.com/place/1 (Hall 2)",
         "https://maps.example.com/place/1"},
    };
    for (const auto& link : meetingsAndMaps) {
        s.push_back(sample(link.name, link.kind, [&](QrFormValues& f) {
            f.zoom.URL_Path_Field = f.location.URL_Path_Field = QString::fromUtf8(link.typed);
        }));
        s.back().reads = QString::fromUtf8(link.reads);
    }
    s.push_back(sample("location link in brackets", "Location", [](QrFormValues& f) {
        f.location.URL_Path_Field = QStringLiteral("Find us (https://maps.example.com/place/1)");
    }));
    s.back().reads = QStringLiteral("https://maps.example.com/place/1");
    // A Wi-Fi login copied from a spreadsheet's cells: the line break at the end of the password
    // and the no-break space in the name would make a login no phone joins.
    const struct {
        const char* name;
        const char* network;
        const char* password;
        const char* reads;
    } logins[] = {
        {"wifi password with a cell's line break", "Home", "Tr0ub4dor&3\r\n", "WIFI:S:Home;T:WPA;P:Tr0ub4dor&3;H:false;;"},
        {"wifi name with a no-break space", "Cafe\u00a0Guest", "correct horse", "WIFI:S:Cafe Guest;T:WPA;P:correct horse;H:false;;"},
        {"wifi password with marks inside and a blank at its end", "\u200eHome\u200f", "pass\u200bword\u200e ",
         "WIFI:S:Home;T:WPA;P:password ;H:false;;"},
        // A web page's or a mail's copy brings no-break spaces at the ends: no passphrase holds one.
        {"wifi password before a no-break space", "Home", "Tr0ub4dor&3\u00a0", "WIFI:S:Home;T:WPA;P:Tr0ub4dor&3;H:false;;"},
        {"wifi password after a no-break space", "Home", "\u00a0Tr0ub4dor&3", "WIFI:S:Home;T:WPA;P:Tr0ub4dor&3;H:false;;"},
        // Two cells pasted, a label and its value: the value alone.
        {"wifi password after a label and a tab", "Home", "Password:\tTr0ub4dor&3",
         "WIFI:S:Home;T:WPA;P:Tr0ub4dor&3;H:false;;"},
        {"wifi password after a label and a line break", "Home", "Pass:\nTr0ub4dor&3",
         "WIFI:S:Home;T:WPA;P:Tr0ub4dor&3;H:false;;"},
        {"wifi name after a label and a tab", "Network name:\tHomeNet", "Tr0ub4dor&3",
         "WIFI:S:HomeNet;T:WPA;P:Tr0ub4dor&3;H:false;;"},
    };
    for (const auto& login : logins) {
        s.push_back(sample(login.name, "WIFI", [&](QrFormValues& f) {
            f.wifi.Wifi_Name = QString::fromUtf8(login.network);
            f.wifi.wifi_Password = QString::fromUtf8(login.password);
            f.wifi.encryption = 2;
            f.wifi.encryption_title = wifiEncryptionTitle(2);
        }));
        s.back().typedAsReadBack = false;
        s.back().reads = QString::fromUtf8(login.reads);
    }
    s.push_back(sample("wifi wpa hidden", "WIFI", [](QrFormValues& f) {
        f.wifi.Wifi_Name = QStringLiteral("Café ") + kAwkward + QStringLiteral(" 東京");
        f.wifi.wifi_Password = QStringLiteral("  p;a,s:s\"w\\ord 🎉 ");
        f.wifi.encryption = 2;
        f.wifi.encryption_title = wifiEncryptionTitle(2);
        f.wifi.hidden_radio = true;
    }));
    s.push_back(sample("wifi wep", "WIFI", [](QrFormValues& f) {
        f.wifi.Wifi_Name = QStringLiteral("Home");
        f.wifi.wifi_Password = QStringLiteral("12345");
        f.wifi.encryption = 1;
        f.wifi.encryption_title = wifiEncryptionTitle(1);
    }));
    s.push_back(sample("wifi open", "WIFI", [](QrFormValues& f) { f.wifi.Wifi_Name = QStringLiteral("Guest"); }));
    s.push_back(sample("location coordinates", "Location", [](QrFormValues& f) {
        f.location.Loc_URL_radio = false;
        f.location.Latitude_Field = QStringLiteral("-33.8568");
        f.location.Longitude_Field = QStringLiteral("151.2153");
    }));
    // Decimal commas, as many keyboards type them.
    s.push_back(sample("location decimal commas", "Location", [](QrFormValues& f) {
        f.location.Loc_URL_radio = false;
        f.location.Latitude_Field = QStringLiteral("48,8566");
        f.location.Longitude_Field = QStringLiteral("2,3522");
    }));
    s.push_back(sample("location geo uri", "Location", [](QrFormValues& f) {
        f.location.URL_Path_Field = QStringLiteral("geo:48.8566,2.3522");
    }));
    s.back().reads = QStringLiteral("geo:48.8566,2.3522");
    s.push_back(sample("location geo search with blanks", "Location", [](QrFormValues& f) {
        f.location.URL_Path_Field = QStringLiteral("geo:0,0?q=Eiffel Tower, Paris");
    }));
    s.back().reads = QStringLiteral("geo:0,0?q=Eiffel%20Tower,%20Paris");
    s.push_back(sample("location link host beginning with http", "Location", [](QrFormValues& f) {
        f.location.URL_Path_Field = QStringLiteral("httpmaps.example.org/place/1");
    }));
    s.push_back(sample("location geo link wrapped", "Location", [](QrFormValues& f) {
        f.location.URL_Path_Field = QStringLiteral("geo:48.8566,\n2.3522");
    }));
    s.back().reads = QStringLiteral("geo:48.8566,2.3522");
    s.push_back(sample("location link", "Location", [](QrFormValues& f) {
        f.location.URL_Path_Field = QStringLiteral("https://www.google.com/maps/dir/Paris/London");
    }));
    s.push_back(sample("event", "Event", [](QrFormValues& f) {
        f.event.event_name = QStringLiteral("Launch ") + kAwkward + QStringLiteral(" 東京 🎉");
        f.event.event_location = QStringLiteral("Hall 3, Zürich; floor 2");
        f.event.event_description = QStringLiteral("Bring food;\nand drinks, please \\o/");
        f.event.Date_From_Ctrl = f.event.Time_From_Ctrl = sampleMoment(2025, 3, 5, 9, 30);
        f.event.Date_To_Ctrl = f.event.Time_To_Ctrl = sampleMoment(2025, 3, 6, 17, 0);
    }));
    s.push_back(sample("event plain", "Event", [](QrFormValues& f) {
        f.event.event_name = QStringLiteral("Party");
        f.event.event_location = QStringLiteral("Hall");
        f.event.Date_From_Ctrl = f.event.Time_From_Ctrl = sampleMoment(2025, 12, 31, 0, 5);
        f.event.Date_To_Ctrl = f.event.Time_To_Ctrl = sampleMoment(2026, 1, 1, 12, 45);
    }));
    s.push_back(sample("event label words", "Event", [](QrFormValues& f) {
        f.event.event_name = QStringLiteral("Meet at the Location : lobby");
        f.event.event_location = QStringLiteral(" Room at 5 From : here ");
        f.event.event_description = QStringLiteral("To : all\nDescription : at noon");
        f.event.Date_From_Ctrl = f.event.Time_From_Ctrl = sampleMoment(2025, 6, 1, 14, 0);
        f.event.Date_To_Ctrl = f.event.Time_To_Ctrl = sampleMoment(2025, 6, 1, 15, 30);
    }));
    s.push_back(sample("upi", "UPI", [](QrFormValues& f) {
        f.upi.upi_id_field = QStringLiteral("shop@upi");
        f.upi.name_field = QStringLiteral("Café & Co #1; 東京");
        f.upi.amount_field = QStringLiteral("250.00");
        f.upi.note_field = QStringLiteral("Order 42: 10% off 🎉");
    }));
    s.push_back(sample("upi label words", "UPI", [](QrFormValues& f) {
        f.upi.upi_id_field = QStringLiteral(" john.doe@okbank ");
        f.upi.name_field = QStringLiteral("John Doe Amount : 5");
        f.upi.amount_field = QStringLiteral("99.50");
        f.upi.note_field = QStringLiteral(" 1+1=2? a=b & Note : c \"x\" ");
    }));
    s.push_back(sample("upi empty optional", "UPI", [](QrFormValues& f) {
        f.upi.upi_id_field = QStringLiteral("shop@upi");
        f.upi.amount_field = QStringLiteral("1");
    }));
    // Amounts as people type them: the wallet takes the plain decimal.
    const struct {
        const char* name;
        const char* kind;
        int coin;
        const char* typed;
        const char* reads;
    } amounts[] = {
        {"upi decimal comma", "UPI", 0, "10,50", "10.50"},
        {"upi currency sign", "UPI", 0, "₹250", "250"},
        {"upi grouped with a sign after", "UPI", 0, "1 234,5 ₹", "1234.5"},
        {"bitcoin decimal comma", "Bitcoin", 0, "0,001", "0.001"},
        {"crypto grouped", "Crypto", 1, "1 000.5", "1000.5"},
        // Only the link's own currency sign goes.
        {"bitcoin own sign", "Bitcoin", 0, "₿0.5", "0.5"},
        {"crypto ether sign", "Crypto", 1, "Ξ 0.25", "0.25"},
        {"crypto tether sign after", "Crypto", 0, "12 ₮", "12"},
    };
    for (const auto& amount : amounts) {
        s.push_back(sample(amount.name, amount.kind, [&](QrFormValues& f) {
            f.upi.upi_id_field = QStringLiteral("shop@upi");
            f.upi.amount_field = QString::fromUtf8(amount.typed);
            f.coin.crypto_type_matrix = amount.coin;
            f.coin.wallet_address = QStringLiteral("1BoatSLRHtKNngkdXEeobR76b53LETtpyT");
            f.coin.amount_field = QString::fromUtf8(amount.typed);
        }));
        s.back().reads = QString::fromUtf8(amount.reads);
    }
    // A payment link pasted into the address field: the kind's own scheme goes, as the wallet
    // would read it; the sample reads the whole link.
    const struct {
        const char* name;
        const char* kind;
        int coin;
        const char* typed;
        const char* reads;
    } pasted[] = {
        {"bitcoin link pasted as the address", "Bitcoin", 0, "bitcoin:1BoatSLRHtKNngkdXEeobR76b53LETtpyT",
         "bitcoin:1BoatSLRHtKNngkdXEeobR76b53LETtpyT?amount=0.01&label=&message="},
        {"bitcoin link in capitals after a blank", "Bitcoin", 0, " BITCOIN:1BoatSLRHtKNngkdXEeobR76b53LETtpyT",
         "bitcoin:1BoatSLRHtKNngkdXEeobR76b53LETtpyT?amount=0.01&label=&message="},
        {"ether link pasted as the address", "Crypto", 1, "ethereum:0xAbC1", "ethereum:0xAbC1?amount=0.01&label=&message="},
        {"upi link pasted as the id", "UPI", 0, "upi://pay?pa=shop@upi", "upi://pay?pa=shop@upi&pn=&am=0.01&tn="},
        {"upi link in capitals with an encoded at", "UPI", 0, "UPI://PAY?PA=shop%40upi",
         "upi://pay?pa=shop@upi&pn=&am=0.01&tn="},
        // An address wrapped over two lines is one.
        {"bitcoin link wrapped", "Bitcoin", 0, "bitcoin:bc1qw508d6qejxtdg4y5r3zarvary0c5xw7k\nv8f3t4",
         "bitcoin:bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4?amount=0.01&label=&message="},
        {"ether address wrapped", "Crypto", 1, "0xfb6916095ca1df60bb79Ce92cE3Ea74c\n37c5d359",
         "ethereum:0xfb6916095ca1df60bb79Ce92cE3Ea74c37c5d359?amount=0.01&label=&message="},
        {"upi id wrapped", "UPI", 0, "shop@\nokbank", "upi://pay?pa=shop@okbank&pn=&am=0.01&tn="},
    };
    for (const auto& link : pasted) {
        s.push_back(sample(link.name, link.kind, [&](QrFormValues& f) {
            f.upi.upi_id_field = QString::fromUtf8(link.typed);
            f.upi.amount_field = QStringLiteral("0.01");
            f.coin.crypto_type_matrix = link.coin;
            f.coin.wallet_address = QString::fromUtf8(link.typed);
            f.coin.amount_field = QStringLiteral("0.01");
        }));
        s.back().reads = QString::fromUtf8(link.reads);
    }
    s.push_back(sample("bitcoin", "Bitcoin", [](QrFormValues& f) {
        f.coin.wallet_address = QStringLiteral("1BoatSLRHtKNngkdXEeobR76b53LETtpyT");
        f.coin.amount_field = QStringLiteral("0.01");
        f.coin.recipient_field = QStringLiteral("Zoë & Co");
        f.coin.message_field = QStringLiteral("Thanks #1: 100% ") + kAwkward + QStringLiteral(" 🎉");
    }));
    for (int column = 0; column < 8; ++column) {
        s.push_back(sample("crypto", "Crypto", [&](QrFormValues& f) {
            f.coin.crypto_type_matrix = column;
            f.coin.wallet_address = QStringLiteral("0xAbC%1").arg(column);
            f.coin.amount_field = QStringLiteral("1.5");
            if (column == 1)
                f.coin.message_field = QStringLiteral("東京 & more");
            if (column == 4) {
                f.coin.recipient_field = QStringLiteral(" Luke Jr Message : x ");
                f.coin.message_field = QStringLiteral("Donation for 1+1=2? Recipient : y 😀");
            }
        }));
        s.back().name += QString::number(column);
    }
    return s;
}

std::vector<QrSample> qrRefusedForms() {
    std::vector<QrSample> s;
    const auto refused = [&](const char* name, const char* kind, const char* message,
                             const std::function<void(QrFormValues&)>& fill) {
        s.push_back(sample(name, kind, fill));
        s.back().refusal = QString::fromUtf8(message);
    };
    const char* const phone = "Please enter a valid Phone Number: digits, spaces and + - . ( ) only.";
    // The text message's number ends at its first colon: "555" and "0100:Hi there".
    refused("sms colon in number", "Send SMS", phone, [](QrFormValues& f) {
        f.sms.Number_Field = QStringLiteral("555:0100");
        f.sms.Message_field = QStringLiteral("Hi there");
    });
    refused("sms letters in number", "Send SMS", phone, [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("call me"); });
    // A number from a shop sign: the letters reach the messaging service as they stand.
    refused("whatsapp letters in number", "WhatsApp", phone,
            [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("+1 (555) FLOWERS"); });
    // A mark inside a number is no digit: the chat would open another number, or none.
    refused("whatsapp number with a mark inside", "WhatsApp", phone,
            [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("+44\u200e20 7946 0000"); });
    // A dialer reads a letter as the digit of its key.
    const char* const dialable = "Please enter a valid Phone number: digits, without letters or hidden marks.";
    refused("call letters in number", "Call", dialable,
            [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("+1 800 FLOWERS"); });
    refused("call mark inside the number", "Call", dialable,
            [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("+972\u200e 50 123 4567"); });
    // Two values pasted on two lines would run together into one that opens neither.
    const struct {
        const char* name;
        const char* kind;
        const char* typed;
        const char* message;
    } twoLines[] = {
        {"call two numbers on two lines", "Call", "+44 20 7946 0000\n+44 20 7946 0001",
         "Please enter one number: \"Phone Number\" holds more than one, on separate lines."},
        {"sms two numbers on two lines", "Send SMS", "+44 20 7946 0000\n+44 20 7946 0001",
         "Please enter one number: \"Phone Number\" holds more than one, on separate lines."},
        {"whatsapp two national numbers on two lines", "WhatsApp", "020 7946 0000\r\n020 7946 0001",
         "Please enter one number: \"Chat Number\" holds more than one, on separate lines."},
        {"email two addresses on two lines", "Email", "ann@example.com\nbob@example.org",
         "Please enter one address: \"Email\" holds more than one, on separate lines."},
        {"url two hosts on two lines", "URL", "example.com\nexample.org",
         "Please enter one link: \"URL\" holds more than one, on separate lines."},
        {"url two links on two lines", "URL", "https://example.com/a\nhttps://example.org/b",
         "Please enter one link: \"URL\" holds more than one, on separate lines."},
        {"telegram two user names on two lines", "Telegram", "@john_doe\n@jane_doe",
         "Please enter one link: \"Telegram\" holds more than one, on separate lines."},
        {"upi two ids on two lines", "UPI", "shop@okbank\nshop@upi",
         "Please enter one address: \"UPI ID\" holds more than one, on separate lines."},
        {"bitcoin two addresses on two lines", "Bitcoin",
         "1BoatSLRHtKNngkdXEeobR76b53LETtpyT\n3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy",
         "Please enter one address: \"Wallet Address\" holds more than one, on separate lines."},
    };
    for (const auto& t : twoLines) {
        refused(t.name, t.kind, t.message, [&](QrFormValues& f) {
            f.text.Call_Value_field = f.text.URL_Value_field = f.sms.Number_Field = f.email.Email_ID_field =
                f.social.URL_label = f.upi.upi_id_field = f.coin.wallet_address = QString::fromUtf8(t.typed);
            f.upi.amount_field = f.coin.amount_field = QStringLiteral("1");
        });
    }
    // The same in a contact card's numbers, addresses and link: a contacts app would store the two
    // as one, dial a number with a mark inside as another, or open a label as a link.
    const struct {
        const char* name;
        QString QrContactPanel::*field;
        const char* typed;
        const char* message;
    } card[] = {
        {"contact two mobiles on two lines", &QrContactPanel::Mobile, "+44 20 7946 0000\n+44 20 7946 0001",
         "Please enter one number: \"Mobile\" holds more than one, on separate lines."},
        {"contact two work emails on two lines", &QrContactPanel::Email_Work,
         "ann@example.com\r\nbob@example.org",
         "Please enter one address: \"Work Email\" holds more than one, on separate lines."},
        {"contact two websites on two lines", &QrContactPanel::Website, "example.com\nexample.org",
         "Please enter one link: \"Website\" holds more than one, on separate lines."},
        {"contact fax with a mark inside", &QrContactPanel::Fax, "+972\u200e 50 123 4567",
         "Please enter the Fax without hidden marks: a phone would dial another number."},
        {"contact website label before a handle", &QrContactPanel::Website, "Twitter: @jack",
         "Please enter the link alone, without \"Twitter:\", which no phone opens as a link."},
    };
    for (const auto& c : card) {
        refused(c.name, "Contact", c.message, [&](QrFormValues& f) {
            f.contact.First_Name = QStringLiteral("Ann");
            f.contact.*c.field = QString::fromUtf8(c.typed);
        });
    }
    // No country code begins with 0: a national number opens no chat.
    const char* const countryCode = "Please enter a valid Phone Number: Add country code before number.";
    refused("whatsapp national number in brackets", "WhatsApp", countryCode,
            [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("(020) 7946 0000"); });
    refused("whatsapp national mobile number", "WhatsApp", countryCode,
            [](QrFormValues& f) { f.sms.Number_Field = QStringLiteral("07700 900123"); });
    // A Telegram account named by its number follows the same rules.
    refused("telegram national number", "Telegram", countryCode,
            [](QrFormValues& f) { f.social.URL_label = QStringLiteral("07700 900123"); });
    refused("telegram number with letters", "Telegram", phone,
            [](QrFormValues& f) { f.social.URL_label = QStringLiteral("+1-800-FLOWERS"); });
    // A value that is no user name is read as a number, never written after the service's host.
    const struct {
        const char* name;
        const char* typed;
        const char* message;
    } telegram[] = {
        {"telegram number with an extension", "0044 7700 900123 ext 5", phone},
        {"telegram number with brackets and an extension", "1 (555) 010-0123 ext 5", phone},
        {"telegram national number with an en dash", "07700\u2013900123", countryCode},
        {"telegram national number with a slash", "07700/900123", phone},
        {"telegram two national numbers", "07700 900123, 07700 900124", phone},
        {"telegram national number in fullwidth digits", "０７７００ ９００１２３", countryCode},
        {"telegram name with a blank", "john doe",
         "Please enter a Telegram user name (letters, digits and _, beginning with a letter), a link, or a phone "
         "number with its country code."},
    };
    for (const auto& t : telegram) {
        refused(t.name, "Telegram", t.message, [&](QrFormValues& f) { f.social.URL_label = QString::fromUtf8(t.typed); });
    }
    // A label with no link after it is named: the link field holds a link alone.
    refused("url label before a handle", "URL", "Please enter the link alone, without \"Twitter:\", which no phone opens as a link.",
            [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("Twitter: @jack"); });
    refused("spotify label before a name", "Spotify", "Please enter the link alone, without \"Song:\", which no phone opens as a link.",
            [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("Song: Daft Punk"); });
    // Words or marks left where the host should stand, or a second link after the first: a phone
    // would look up a host that is none.
    const char* const hostless = "Please enter the link alone, without the words or marks around it: its host is not a "
                                 "name a phone can open.";
    const struct {
        const char* name;
        const char* kind;
        const char* typed;
    } hosts[] = {
        {"url two links on one line", "URL", "https://example.com, https://example.org"},
        {"url scheme typed twice", "URL", "https://https://example.com/menu"},
        {"zoom scheme typed twice", "Zoom", "https://https://zoom.us/j/8551234567"},
        {"location scheme typed twice", "Location", "https://https://maps.example.com/place/1"},
    };
    for (const auto& h : hosts) {
        refused(h.name, h.kind, hostless, [&](QrFormValues& f) {
            f.text.URL_Value_field = f.zoom.URL_Path_Field = f.location.URL_Path_Field = QString::fromUtf8(h.typed);
        });
    }
    // Words of a sentence before a host typed without its scheme: the host would take them in.
    refused("url sentence before a host without its scheme", "URL",
            "Please enter the link alone, without \"See the menu at\" before it, which would make another host of it.",
            [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("See the menu at example.com/menu"); });
    refused("zoom words before a host without its scheme", "Zoom",
            "Please enter the link alone, without \"Join us on\" before it, which would make another host of it.",
            [](QrFormValues& f) { f.zoom.URL_Path_Field = QStringLiteral("Join us on zoom.us/j/85512345678"); });
    refused("contact website with its scheme typed twice", "Contact", hostless, [](QrFormValues& f) {
        f.contact.First_Name = QStringLiteral("Ann");
        f.contact.Website = QStringLiteral("Website: https://https://example.com/menu");
    });
    // A scheme with nothing after it opens nothing.
    const struct {
        const char* name;
        const char* kind;
        const char* typed;
        const char* message;
    } bare[] = {
        {"url scheme alone", "URL", "geo:", "Please enter the rest of the link after \"geo:\"."},
        {"file mail scheme alone", "File", " mailto: ", "Please enter the rest of the link after \"mailto:\"."},
        {"url web scheme alone", "URL", "https://", "Please enter the rest of the link after \"https://\"."},
        {"location link scheme alone", "Location", "geo:", "Please enter the rest of the link after \"geo:\"."},
        {"zoom link scheme alone", "Zoom", "https://", "Please enter the rest of the link after \"https://\"."},
    };
    for (const auto& b : bare) {
        refused(b.name, b.kind, b.message, [&](QrFormValues& f) {
            f.text.URL_Value_field = f.zoom.URL_Path_Field = f.location.URL_Path_Field = QString::fromUtf8(b.typed);
        });
    }
    // A meeting link pasted into the ID would stand inside the link made of ID and password.
    refused("zoom meeting link pasted as the ID", "Zoom", "Please enter the Meeting ID alone, without the rest of a meeting link.",
            [](QrFormValues& f) {
                f.zoom.Zoom_URL_radio = false;
                f.zoom.ID_Field = QStringLiteral("https://zoom.us/j/8561234567?pwd=Ab12");
                f.zoom.Pwd_Field = QStringLiteral("Ab12");
            });
    // An e-mail link pasted whole: its subject would reach the mail app inside the address.
    const char* const mailLink = "Please enter the Email address alone, without the rest of an e-mail link.";
    refused("email link with its subject pasted as the address", "Email", mailLink,
            [](QrFormValues& f) { f.email.Email_ID_field = QStringLiteral("mailto:a@b.c?subject=x y"); });
    refused("feedback address followed by a query", "Feedback", mailLink,
            [](QrFormValues& f) { f.email.Email_ID_field = QStringLiteral("a@b.c?subject=x"); });
    // Two cells of a table pasted into one field, without a label before the tab or line break:
    // glued, they would make a login no phone joins.
    const char* const passwordCells =
        "Please enter one value: \"Password\" holds more than one, with a tab or line break between them.";
    const struct {
        const char* name;
        const char* network;
        const char* password;
        const char* message;
    } cells[] = {
        {"wifi network and password in one field", "HomeNet", "HomeNet\tTr0ub4dor&3", passwordCells},
        {"wifi password and security in one field", "HomeNet", "Tr0ub4dor&3\tWPA2", passwordCells},
        {"wifi password with marks and a tab inside", "\u200eHome\u200f", "pass\u200b\tword\u200e ", passwordCells},
        {"wifi network name on two lines", "Home\r\nNet", "Tr0ub4dor&3",
         "Please enter one value: \"Network Name\" holds more than one, with a tab or line break between them."},
    };
    for (const auto& c : cells) {
        refused(c.name, "WIFI", c.message, [&](QrFormValues& f) {
            f.wifi.Wifi_Name = QString::fromUtf8(c.network);
            f.wifi.wifi_Password = QString::fromUtf8(c.password);
            f.wifi.encryption = 2;
            f.wifi.encryption_title = wifiEncryptionTitle(2);
        });
    }
    // A phone joins a protected network only with its password.
    const char* const password = "Please enter Network password, or choose \"None\" for an open network.";
    for (const int encryption : {1, 2}) {
        refused(encryption == 1 ? "wifi wep without password" : "wifi wpa without password", "WIFI", password,
                [&](QrFormValues& f) {
                    f.wifi.Wifi_Name = QStringLiteral("Home");
                    f.wifi.encryption = encryption;
                    f.wifi.encryption_title = wifiEncryptionTitle(encryption);
                });
    }
    const char* const latitude = "Please enter the Latitude as a number from -90 to 90.";
    const char* const longitude = "Please enter the Longitude as a number from -180 to 180.";
    const struct {
        const char* name;
        const char* latitude;
        const char* longitude;
        const char* message;
    } places[] = {
        {"location both in latitude", "48.8566, 2.3522", "2.3522", latitude},
        {"location two decimal commas", "48,85,66", "2", latitude},
        {"location latitude past the pole", "90,5", "0", latitude},
        {"location latitude a word", "north", "0", latitude},
        {"location longitude out of range", "0", "-180.01", longitude},
        {"location longitude a sign only", "0", "-", longitude},
    };
    for (const auto& place : places) {
        refused(place.name, "Location", place.message, [&](QrFormValues& f) {
            f.location.Loc_URL_radio = false;
            f.location.Latitude_Field = QString::fromUtf8(place.latitude);
            f.location.Longitude_Field = QString::fromUtf8(place.longitude);
        });
    }
    // Mail apps split the recipients at commas after decoding the link: two addresses.
    refused("email comma inside quotes", "Email", "Please enter a valid Email: no comma inside quotes.",
            [](QrFormValues& f) { f.email.Email_ID_field = QStringLiteral("\"doe, john\"@example.com"); });
    const char* const amount = "Please enter the Amount as a plain number, such as 1000 or 10.50.";
    const struct {
        const char* name;
        const char* kind;
        const char* typed;
    } amounts[] = {
        {"upi amount a thousand or one", "UPI", "1,000"},
        {"upi amount with a currency word", "UPI", "Rs. 250"},
        {"upi amount grouped with points", "UPI", "1.000,50"},
        {"bitcoin amount negative", "Bitcoin", "-0.5"},
        {"bitcoin amount blank inside a group", "Bitcoin", "10 50"},
        {"crypto amount with two points", "Crypto", "1.2.3"},
        // Another currency than the link's own: the wallet would pay the number in its own.
        {"upi amount in euros", "UPI", "1 234,5 €"},
        {"upi amount in dollars", "UPI", "$10"},
        {"upi amount by currency code", "UPI", "10 USD"},
        {"bitcoin amount in dollars", "Bitcoin", "$50"},
        {"bitcoin amount with a dollar sign after", "Bitcoin", "50$"},
        {"bitcoin amount by currency code", "Bitcoin", "EUR 20"},
        {"bitcoin amount in rupees", "Bitcoin", "₹100"},
        {"bitcoin amount in yen", "Bitcoin", "¥ 500"},
        {"crypto amount with another coin's sign", "Crypto", "₿1"},
    };
    for (const auto& a : amounts) {
        refused(a.name, a.kind, amount, [&](QrFormValues& f) {
            f.upi.upi_id_field = QStringLiteral("shop@upi");
            f.upi.amount_field = QString::fromUtf8(a.typed);
            f.coin.wallet_address = QStringLiteral("1BoatSLRHtKNngkdXEeobR76b53LETtpyT");
            f.coin.amount_field = QString::fromUtf8(a.typed);
        });
    }
    // A payment link pasted whole, or another coin's, holds more than the address: the link would
    // hold two.
    const struct {
        const char* name;
        const char* kind;
        const char* typed;
        const char* message;
    } addresses[] = {
        {"bitcoin link with its amount pasted as the address", "Bitcoin",
         "bitcoin:1BoatSLRHtKNngkdXEeobR76b53LETtpyT?amount=1",
         "Please enter the Wallet Address alone, without the rest of a payment link."},
        {"crypto address of another coin's link", "Crypto", "bitcoin:1BoatSLRHtKNngkdXEeobR76b53LETtpyT",
         "Please enter the Wallet Address alone, without the rest of a payment link."},
        {"upi link with its values pasted as the id", "UPI", "upi://pay?pa=shop@upi&pn=Shop&am=10",
         "Please enter the UPI ID alone, without the rest of a payment link."},
    };
    for (const auto& a : addresses) {
        refused(a.name, a.kind, a.message, [&](QrFormValues& f) {
            f.upi.upi_id_field = QString::fromUtf8(a.typed);
            f.upi.amount_field = QStringLiteral("10");
            f.coin.wallet_address = QString::fromUtf8(a.typed);
            f.coin.amount_field = QStringLiteral("1");
        });
    }
    // Calendars refuse an event that ends before it starts, or change it.
    refused("event ends before it starts", "Event", "Please enter an end that is not before the start of the event.",
            [](QrFormValues& f) {
                f.event.event_name = QStringLiteral("Party");
                f.event.event_location = QStringLiteral("Hall");
                f.event.Date_From_Ctrl = f.event.Time_From_Ctrl = sampleMoment(2025, 6, 20, 23, 0);
                f.event.Date_To_Ctrl = f.event.Time_To_Ctrl = sampleMoment(2025, 6, 20, 1, 0);
            });
    return s;
}
