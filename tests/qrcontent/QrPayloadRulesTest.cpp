#include "qrcontent/QrAmounts.h"
#include "qrcontent/QrEmailAddress.h"
#include "qrcontent/QrLinkEncoding.h"
#include "qrcontent/QrOneLineValues.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrPaymentAddress.h"
#include "qrcontent/QrPhoneNumbers.h"
#include "qrcontent/QrTelegramAccount.h"
#include "qrcontent/QrTextEscapes.h"

#include <gtest/gtest.h>

using namespace qrcontent;

namespace {

struct RuleCase {
    const char* in;
    const char* out;
};

void expectRule(const std::function<QString(const QString&)>& rule, std::initializer_list<RuleCase> cases) {
    for (const RuleCase& c : cases)
        EXPECT_EQ(rule(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

} // namespace

TEST(QrPayloadRules, WebLink) {
    expectRule(webLinkRule, {{"abcde", "https://abcde"},
                             {"http://abc", "http://abc"},
                             {"ab", "https://ab"},
                             {"HTTP://ABC", "HTTP://ABC"},
                             {"my site", "https://mysite"},
                             {"http", "https://http"},
                             {"", "https://"},
                             {"example.com/café", "https://example.com/caf%C3%A9"},
                             // A host whose name begins with "http" has no scheme; a blank before one hides nothing.
                             {"httpd.apache.org/docs/?lang=en", "https://httpd.apache.org/docs/?lang=en"},
                             {" HTTPS://example.com", "HTTPS://example.com"},
                             // Typed already encoded: left as it is.
                             {"example.com/caf%C3%A9?q=a%20b", "https://example.com/caf%C3%A9?q=a%20b"},
                             // A scheme of any kind is kept; browsers would read it as the host.
                             {"ftp://ftp.example.org/pub/file.txt", "ftp://ftp.example.org/pub/file.txt"},
                             {"spotify:track:4uLU6hMC", "spotify:track:4uLU6hMC"},
                             {" market://details?id=com.example.app", "market://details?id=com.example.app"},
                             {"geo:48.8566,2.3522", "geo:48.8566,2.3522"},
                             {"web+app:x", "web+app:x"},
                             // A host and its port is no scheme.
                             {"localhost:3000/app", "https://localhost:3000/app"},
                             {"example.com:8443", "https://example.com:8443"},
                             {"example.com:8443?q=1", "https://example.com:8443?q=1"},
                             {"localhost:", "https://localhost:"},
                             {"host:99999/x", "host:99999/x"},
                             {"3d:x", "https://3d:x"},
                             // Blanks inside the path, query and fragment are the link's; around the
                             // scheme, user info and host they are slips of a paste.
                             {"example.com/a b?q=c d#e f", "https://example.com/a%20b?q=c%20d#e%20f"},
                             {" https :// www.example.com /x y ", "https://www.example.com/x%20y"},
                             {"example.com ?q=a b", "https://example.com?q=a%20b"},
                             {"spotify: search:daft punk", "spotify:search:daft%20punk"},
                             {"localhost: 3000/my app", "https://localhost:3000/my%20app"},
                             // A backslash before the query is "/" to browsers; after it, and in
                             // links of other schemes, it is the character.
                             {"example.com\\docs\\a.html?p=c:\\x", "https://example.com/docs/a.html?p=c:%5Cx"},
                             {"HTTPS://example.com\\a#b\\c", "HTTPS://example.com/a#b%5Cc"},
                             {"market://a\\b", "market://a%5Cb"},
                             // User info before a host is no scheme; addresses of mail and calls are.
                             {"admin:s3cret@router.example:8080/cfg", "https://admin:s3cret@router.example:8080/cfg"},
                             {"user:pw@192.168.1.1", "https://user:pw@192.168.1.1"},
                             {"admin:@router/x", "https://admin:@router/x"},
                             {"MAILTO:ann@example.com", "MAILTO:ann@example.com"},
                             {"sip:alice@example.com", "sip:alice@example.com"},
                             {"spotify:user:a@b", "spotify:user:a@b"},
                             // Every registered scheme, and every payment scheme the kinds write, is
                             // one whatever its case; a word that is none is a user name.
                             {"Lightning:alice@getalby.com", "lightning:alice@getalby.com"},
                             {"callto:alice@example.com", "callto:alice@example.com"},
                             {"ethereum:0xAb@1?value=1e18", "ethereum:0xAb@1?value=1e18"},
                             {"dogecoin:DAb@host", "dogecoin:DAb@host"},
                             {"upi:shop@upi", "upi:shop@upi"},
                             {"coap+tcp:a@host", "coap+tcp:a@host"},
                             {"lightningx:alice@getalby.com", "https://lightningx:alice@getalby.com"},
                             {"root:toor@10.0.0.1:22", "https://root:toor@10.0.0.1:22"},
                             // A scheme is one before digits that look like a port, or nothing; a
                             // host's port stays a port up to its five digits.
                             {"tel:999", "tel:999"},
                             {"SMS:12345", "SMS:12345"},
                             {"mailto:", "mailto:"},
                             {"example.com:12345", "https://example.com:12345"},
                             {"localhost:65535", "https://localhost:65535"},
                             // Any "web+" and letters is a web page's scheme; anything else is a name.
                             {"WEB+Chat:a@b.example", "WEB+Chat:a@b.example"},
                             {"web+:a@b.example", "https://web+:a@b.example"},
                             {"web+app2:a@b.example", "https://web+app2:a@b.example"},
                             {"imessage:+15550100200", "imessage:+15550100200"},
                             // Scanners know a scheme in lower case or in capitals only; a web page's
                             // own goes to a browser, which reads it in any case.
                             {"Tel:111", "tel:111"},
                             {"Https://Example.com/A", "https://Example.com/A"},
                             {"Tg://resolve?domain=john_doe", "tg://resolve?domain=john_doe"},
                             {"TEL:111", "TEL:111"},
                             {"WEB+app:x@y", "WEB+app:x@y"},
                             {"tel.example.com:443", "https://tel.example.com:443"},
                             // A label before a link is no scheme.
                             {"Website: example.com", "https://example.com"},
                             {"Web: www.example.com/menu", "https://www.example.com/menu"},
                             {"Link: HTTPS://example.com", "HTTPS://example.com"}});
}

// A word and a colon pasted before a value is a label where it is no scheme, no app's link, no
// host before its port and no user info; in a link field it goes only where a link follows it.
TEST(QrPayloadRules, LabelWords) {
    const struct {
        const char* typed;
        const char* word; // nullptr: none
        const char* link; // the value as a link field reads it
    } cases[] = {
        {"Website: example.com", "Website", "example.com"},
        {"Web : www.example.com/menu", "Web", "www.example.com/menu"},
        {"Phone: tel:111", "Phone", "tel:111"},
        {"Twitter: @jack", "Twitter", "Twitter: @jack"},
        {"monero:4AdUndXHHZ", "monero", "monero:4AdUndXHHZ"},
        {"Site: Page: example.com", "Site", "Site: Page: example.com"},
        {"tg://resolve?domain=john_doe", nullptr, "tg://resolve?domain=john_doe"},
        {"fb://profile/123456", nullptr, "fb://profile/123456"},
        {"TEL:111", nullptr, "TEL:111"},
        {"localhost: 3000/app", nullptr, "localhost: 3000/app"},
        {"admin:s3cret@router.example:8080/cfg", nullptr, "admin:s3cret@router.example:8080/cfg"},
        {"tel.example.com:443", nullptr, "tel.example.com:443"},
        {"Website:", nullptr, "Website:"},
        // One or two words of any script; any blank after the colon, a tab or line break included.
        {"Home page: example.com", "Home page", "example.com"},
        {"Our new website: example.com", "Our new website", "example.com"},
        {"Follow us on: @jack", "Follow us on", "Follow us on: @jack"},
        {"See https://example.com/menu", nullptr, "See https://example.com/menu"},
        {"Website:\texample.com", "Website", "example.com"},
        {"Website:\r\nhttps://example.com/menu", "Website", "https://example.com/menu"},
        // A scheme's name is a label only before a blank and a link of its own.
        {"Info: www.example.com", "Info", "www.example.com"},
        {"Spotify: https://open.spotify.com/track/4uLU6hMC", "Spotify", "https://open.spotify.com/track/4uLU6hMC"},
        {"Info:www.example.com", nullptr, "Info:www.example.com"},
        {"spotify: search:daft punk", nullptr, "spotify: search:daft punk"},
        {"Tel: 111", nullptr, "Tel: 111"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        if (c.word)
            EXPECT_EQ(labelWord(typed), QString::fromUtf8(c.word)) << c.typed;
        else
            EXPECT_EQ(labelWord(typed), std::nullopt) << c.typed;
        EXPECT_EQ(withoutLinkLabel(typed), QString::fromUtf8(c.link)) << c.typed;
    }
    // A number or an address field holds no port or user info: any word that is no scheme is a label.
    expectRule(withoutFieldLabel, {{"Phone: 111", "111"},
                                   {"Email:ann@example.com", "ann@example.com"},
                                   {"tel:111", "tel:111"},
                                   {"ann.mailto:x@example.com", "ann.mailto:x@example.com"},
                                   {"T\u00e9l\u00e9phone : +33 1 23 45 67 89", "+33 1 23 45 67 89"},
                                   {"\u0422\u0435\u043b.: +7 495 123-45-67", "+7 495 123-45-67"},
                                   {"Tel.: +49 30 1234567", "+49 30 1234567"},
                                   {"\u05d8\u05dc\u05e4\u05d5\u05df: 050-1234567", "050-1234567"},
                                   {"Mobile phone:\t+44 20", "+44 20"},
                                   // A scheme's name before a blank and a number or an address.
                                   {"Tel: +44 20", "+44 20"},
                                   {"sip: ann@example.com", "ann@example.com"},
                                   {"Write to us: ann@example.com", "ann@example.com"}});
}

// A link's host is a name or an address; what a paste leaves where it should stand is none.
TEST(QrPayloadRules, NamesWebHost) {
    const struct {
        const char* typed;
        bool host;
    } cases[] = {
        {"example.com/menu", true},
        {"https://bücher.example/x", true},
        {"mysite", true},
        {"admin:s3cret@router.example:8080/cfg", true},
        {"https://[::1]:8080/a", true},
        {"web.archive.org/web/2020/https://example.com", true},
        {"spotify:track:4uLU6hMC", true},
        {"tg://resolve?domain=john_doe", true},
        {"https://(https://example.com/menu)", false},
        {"https://<https://example.com/menu>", false},
        {"https://https://example.com", false},
        {"https://example.com, https://example.org", false},
        {"https://?q=1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesWebHost(QString::fromUtf8(c.typed)), c.host) << c.typed;
}

// A scheme typed with nothing after it is named, so the form can ask for the rest.
TEST(QrPayloadRules, BareScheme) {
    const struct {
        const char* typed;
        const char* scheme; // nullptr: the value holds more, or no scheme
    } cases[] = {
        {"geo:", "geo:"},          {" mailto : ", "mailto:"}, {"HTTPS:// ", "HTTPS://"}, {"web+app:", "web+app:"},
        {"tel:1", nullptr},        {"localhost:", nullptr},   {"geo", nullptr},         {"https://x", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> scheme = bareScheme(QString::fromUtf8(c.typed));
        if (c.scheme)
            EXPECT_EQ(scheme, QString::fromUtf8(c.scheme)) << c.typed;
        else
            EXPECT_EQ(scheme, std::nullopt) << c.typed;
    }
}

TEST(QrPayloadRules, AlternativeUrl) {
    expectRule(alternativeUrlRule, {{"ab", "https://www.ab"},
                                    {"abcde", "https://abcde"},
                                    {"Https://a b", "https://ab"},
                                    {"Location: maps.example.com/x", "https://maps.example.com/x"},
                                    {"a b c", "https://www.abc"},
                                    {"geo:0,0?q=Eiffel Tower, Paris", "geo:0,0?q=Eiffel%20Tower,%20Paris"},
                                    {"zoom.us/my/team room", "https://zoom.us/my/team%20room"},
                                    {"www.example.com", "https://www.example.com"},
                                    {"httpmaps.example.org/x", "https://httpmaps.example.org/x"},
                                    {"maps.example.com/Zürich", "https://maps.example.com/Z%C3%BCrich"},
                                    // A short link of a scheme keeps it.
                                    {"im:x", "im:x"}});
}

TEST(QrPayloadRules, Phone) {
    expectRule(phoneRule, {{"555 1234", "tel:555 1234"},
                           {"tel:5551234", "tel:5551234"},
                           // Scanners know the scheme in lower case only.
                           {"Tel:5551234", "tel:5551234"},
                           {"TEL:+1 555", "tel:+1 555"},
                           {"tel:", "tel:tel:"},
                           // Blanks go before the scheme is looked for.
                           {" 12 ", "tel:12"},
                           {" tel:555", "tel:555"},
                           // A "#" would start a fragment, and the dialer would lose the rest.
                           {"*31#5550100", "tel:*31%235550100"},
                           {"tel:#31#", "tel:%2331%23"},
                           // A label pasted before the number is none of its digits.
                           {"Phone: +44 20 7946 0000", "tel:+44 20 7946 0000"},
                           {"Mobile:111", "tel:111"},
                           {"Tel: 555", "tel:555"}});
}

// A chat link's number: digits alone, in international form when the number was typed in it.
TEST(QrPayloadRules, InternationalDigits) {
    expectRule(internationalDigits, {{"+1 (555) 010-0200", "15550100200"},
                                     {" 0044 20 7946 0000 ", "442079460000"},
                                     {"(00) 44 20", "4420"},
                                     {"+44 (0)20 7946 0000", "442079460000"},
                                     {"+49 (0) 30 1234", "49301234"},
                                     // The sign inside a bracket, and the blanks of a web page.
                                     {"(+44) (0)20 7946 0000", "442079460000"},
                                     {"( +1 ) 555\u00a0010\u202f0200", "15550100200"},
                                     // No sign of an international number: the digits as typed, its
                                     // own leading zero and bracketed groups included.
                                     {"(0)20 7946.0000", "02079460000"},
                                     {"020 7946 0000", "02079460000"},
                                     {"", ""},
                                     {"+", ""}});
}

// A chat opens from a number in international form.
TEST(QrPayloadRules, ChatNumbers) {
    const struct {
        const char* number;
        ChatNumberFault fault;
    } numbers[] = {
        {"+44 20 7946 0000", ChatNumberFault::None},     {"44 20 7946 0000", ChatNumberFault::None},
        {"07700 900123", ChatNumberFault::NoCountryCode}, {"+020 7946 0000", ChatNumberFault::NoCountryCode},
        {"00 0", ChatNumberFault::NoCountryCode},         {"+1-800-FLOWERS", ChatNumberFault::NotANumber},
        {"(+)", ChatNumberFault::NotANumber},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(chatNumberFault(QString::fromUtf8(c.number)), c.fault) << c.number;
}

// A Telegram value names its account by a user name, a number or a link; what begins as a name
// but is none opens nothing, and anything else is read as a number.
TEST(QrPayloadRules, TelegramAccounts) {
    using Road = TelegramAccount::Road;
    const struct {
        const char* value;
        Road road;
        const char* text;
    } cases[] = {
        {"john_doe", Road::UserName, "john_doe"},
        {"john123", Road::UserName, "john123"},
        {" @john_doe ", Road::UserName, "john_doe"},
        {"+1-800-FLOWERS", Road::Number, "+1-800-FLOWERS"},
        {" 0044 7700 900123 ", Road::Number, "0044 7700 900123"},
        {"0044 7700 900123 ext 5", Road::Number, "0044 7700 900123 ext 5"},
        {"４４７７００", Road::Number, "447700"},
        {"-", Road::Number, "-"},
        {"https://T.ME/+44 (0)20", Road::Number, "+44 (0)20"},
        {"t.me/+４４ ２０", Road::Number, "+44 20"},
        {"t.me/+AbCd1234", Road::Link, "t.me/+AbCd1234"},
        {"t.me/joinchat/AbCd", Road::Link, "t.me/joinchat/AbCd"},
        {"t.me/12345", Road::Link, "t.me/12345"},
        {"t.me/share?url=x", Road::Link, "t.me/share?url=x"},
        {"tg://resolve?domain=john_doe", Road::Link, "tg://resolve?domain=john_doe"},
        {"example.com/x", Road::Link, "example.com/x"},
        {"john doe", Road::Unreadable, "john doe"},
        {"some.page", Road::Unreadable, "some.page"},
        {"_john", Road::Unreadable, "_john"},
        {"Jürgen", Road::Unreadable, "Jürgen"},
    };
    for (const auto& c : cases) {
        const TelegramAccount account = telegramAccount(QString::fromUtf8(c.value));
        EXPECT_EQ(account.road, c.road) << c.value;
        EXPECT_EQ(account.text, QString::fromUtf8(c.text)) << c.value;
    }
}

// Digits of every script are their ASCII digits, and so is the fullwidth punctuation of numbers;
// nothing else changes.
TEST(QrPhoneNumbers, AsciiDigits) {
    expectRule(withAsciiDigits, {{"٤٤ ٧٧٠٠", "44 7700"},
                                 {"४४ ۱۲", "44 12"},
                                 {"（＋４４）－２０．１", "(+44)-20.1"},
                                 {"\U0001D7D2\U0001D7CE", "40"},
                                 {"ｊｏｈｎ＿1", "ｊｏｈｎ＿1"},
                                 // Every dash a word processor or a page writes into a number is its "-".
                                 {"07700\u2013900123", "07700-900123"},
                                 {"+1\u2011555\u2212010\u20100199", "+1-555-010-0199"}});
}

TEST(QrPayloadRules, ProfileLink) {
    struct Case {
        const char* value;
        const char* prefix;
        const char* link;
    };
    const Case cases[] = {
        {"https://www.example.com/someone", "", "https://example.com/someone"},
        {"http://example.com/some one", "", "https://example.com/someone"},
        {"someone", "example.com/", "https://example.com/someone"},
        {"www.example.com/x", "", "https://example.com/x"},
        {"ab", "example.com/", "https://example.com/ab"},
        // The scheme is only dropped when the value starts with it.
        {"see http://x", "example.com/", "https://example.com/seehttp://x"},
        // A scheme in capitals goes like any other; a name beginning with "http" is kept whole.
        {"HTTPS://www.example.com/someone", "", "https://example.com/someone"},
        {"httpfan", "example.com/", "https://example.com/httpfan"},
        {"https://t.me/share?url=https://x.example", "", "https://t.me/share?url=https://x.example"},
        {"instagram.com/café.bar", "", "https://instagram.com/caf%C3%A9.bar"},
        // "www." goes only as the first label of a link's host: elsewhere it is part of a name.
        {"facebook.com/groups/www.example.org.fans", "", "https://facebook.com/groups/www.example.org.fans"},
        {"WWW.facebook.com/x", "", "https://facebook.com/x"},
        {"the_www.studio", "instagram.com/", "https://instagram.com/the_www.studio"},
        {"www.someone", "example.com/", "https://example.com/www.someone"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profileLinkRule(QString::fromUtf8(c.value), QString::fromUtf8(c.prefix)),
                  QString::fromUtf8(c.link))
            << c.value;
    }
}

// A profile field holds a link when a host name stands before its first "/" (or is the site's own
// host); a handle may hold dots, "www" or the site's name and is still a handle.
TEST(QrPayloadRules, ProfileLinkOrHandle) {
    const struct {
        const char* value;
        bool link;
    } cases[] = {
        {"someone", false},
        {"some.page", false},
        {"the_www.studio", false},
        {"@bestyoutubetips", false},
        {"@best.tips/videos", false},
        {"in/someone", false},
        {"instagram.com.fan", false},
        {"john.doe.1/x", false},
        {"x.com/someone", true},
        {"twitter.com/someone", true},
        {"m.facebook.com/x", true},
        {"youtu.be/abc", true},
        {" http://anything", true},
        {"HTTPS://x.com", true},
        {"x.com", true},
        {"WWW.X.COM", true},
        {"twitter.com", false},
        {"localhost:3000/x", false},
        {"bücher.example/x", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isProfileLink(QString::fromUtf8(c.value), QStringLiteral("x.com")), c.link) << c.value;
}

// Amounts as people type them become the plain decimal of payment links, or are refused where the
// number is not sure. The cases are typed into a UPI link, whose own sign is "₹".
TEST(QrAmounts, PlainAmount) {
    const struct {
        const char* typed;
        const char* plain; // nullptr: refused
    } cases[] = {
        {"10", "10"},
        {" 250.00 ", "250.00"},
        {"", ""},
        {"10,50", "10.50"},
        {"0,001", "0.001"},
        {"1,0000", "1.0000"},
        {"₹250", "250"},
        {"₹ 250", "250"},
        {"250 ₹", "250"},
        {"₹1 000.5", "1000.5"},
        // The no-break and thin spaces that group digits in many locales.
        {"1\u00a0234,56", "1234.56"},
        {"1\u202f000\u202f000", "1000000"},
        {".5", "0.5"},
        {"5.", "5"},
        {"1,000", nullptr},
        {"12,500", nullptr},
        {"1,000.50", nullptr},
        {"1.000,50", nullptr},
        {"1,2,3", nullptr},
        {"10 50", nullptr},
        {"1 0000", nullptr},
        {" 1 000 ", "1000"},
        {"-5", nullptr},
        {"+5", nullptr},
        {"1e3", nullptr},
        {"₹", nullptr},
        {"$5€", nullptr},
        {"Rs. 250", nullptr},
        {"ten", nullptr},
        {".", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> plain = plainAmount(QString::fromUtf8(c.typed), QStringLiteral("₹"));
        if (c.plain)
            EXPECT_EQ(plain, QString::fromUtf8(c.plain)) << c.typed;
        else
            EXPECT_EQ(plain, std::nullopt) << c.typed;
    }
}

// Only the link's own currency sign goes: the link names no currency, and a wallet pays the
// number in its own.
TEST(QrAmounts, OnlyTheLinksOwnCurrency) {
    const struct {
        const char* scheme;
        const char* typed;
        const char* plain; // nullptr: refused
    } cases[] = {
        {"bitcoin", "₿0.5", "0.5"},
        {"bitcoin", "0.5 ₿", "0.5"},
        {"ethereum", "Ξ 2", "2"},
        {"litecoin", "1,5 Ł", "1.5"},
        {"usdt", "₮12", "12"},
        {"dogecoin", "Ð100", "100"},
        {"bitcoin", "$50", nullptr},
        {"bitcoin", "50 $", nullptr},
        {"bitcoin", "₹100", nullptr},
        {"bitcoin", "50 USD", nullptr},
        {"bitcoin", "USD50", nullptr},
        {"bitcoin", "BTC 0.5", nullptr},
        {"upi", "€ 5", nullptr},
        {"upi", "£5", nullptr},
        {"upi", "¥500", nullptr},
        {"upi", "₨ 250", nullptr},
        {"upi", "₹₹5", nullptr},
        {"bitcoincash", "₿1", nullptr},
        {"xrp", "1", "1"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> plain =
            plainAmount(QString::fromUtf8(c.typed), ownCurrencySign(QString::fromUtf8(c.scheme)));
        if (c.plain)
            EXPECT_EQ(plain, QString::fromUtf8(c.plain)) << c.scheme << " " << c.typed;
        else
            EXPECT_EQ(plain, std::nullopt) << c.scheme << " " << c.typed;
    }
}

// A payment link pasted into the address field gives its address; anything more of the link
// stays, for the form to refuse.
TEST(QrPaymentAddress, PastedLinks) {
    const struct {
        const char* scheme;
        const char* typed;
        const char* address;
        bool alone;
    } cases[] = {
        {"bitcoin", "bc1qxy2k", "bc1qxy2k", true},
        {"bitcoin", " Bitcoin:bc1qxy2k ", "bc1qxy2k", true},
        {"bitcoin", "bitcoin://bc1qxy2k", "bc1qxy2k", true},
        {"bitcoin", "bitcoin:bc1qxy2k?amount=1", "bc1qxy2k?amount=1", false},
        {"bitcoin", "bitcoin:bc1qxy2k%3Famount=1", "bc1qxy2k?amount=1", false},
        {"bitcoin", "ethereum:0xab", "ethereum:0xab", false},
        {"ethereum", "ethereum:vitalik.eth", "vitalik.eth", true},
        {"ethereum", "ETHEREUM:0xAb@137", "0xAb@137", true},
        {"bitcoincash", "bitcoincash:qpm2q", "qpm2q", true},
        {"upi", "upi://pay?pa=shop@upi", "shop@upi", true},
        {"upi", "upi://pay?pa=shop%40upi", "shop@upi", true},
        {"upi", "upi://pay?pa=shop@upi&am=10", "shop@upi&am=10", false},
        {"upi", "upi://mandate?pa=shop@upi", "upi://mandate?pa=shop@upi", false},
        {"upi", "john.doe-1@okbank", "john.doe-1@okbank", true},
    };
    for (const auto& c : cases) {
        const QString address = paymentAddress(QString::fromUtf8(c.typed), QString::fromUtf8(c.scheme));
        EXPECT_EQ(address, QString::fromUtf8(c.address)) << c.typed;
        EXPECT_EQ(isAddressAlone(address), c.alone) << c.typed;
    }
}

TEST(QrEmailAddress, SchemeAndQuotedComma) {
    expectRule(emailRecipient, {{"ann@example.com", "ann@example.com"},
                                {"mailto:ann@example.com", "ann@example.com"},
                                {"  MailTo:ann@example.com", "ann@example.com"},
                                {" ann@example.com", " ann@example.com"},
                                // A blank after the scheme, and a label before the address, are none of it.
                                {"mailto: ann@example.com", "ann@example.com"},
                                {"MAILTO:%20ann@example.com ", "ann@example.com"},
                                {"Email: ann@example.com", "ann@example.com"},
                                {"ann.mailto:x@example.com", "ann.mailto:x@example.com"},
                                // Copied from a link: escaped as the link holds it.
                                {"mailto:ann%2Btips@example.com", "ann+tips@example.com"}});
    const struct {
        const char* typed;
        bool query;
    } links[] = {
        {"mailto:a@b.c?subject=x", true}, {"MAILTO:?to=a@b.c", true}, {"a@b.c?subject=x", true},
        {"a?b@example.com", false},       {"mailto:a%3Fb@b.c", false}, {"a@b.c, d?e@f.g", false},
    };
    for (const auto& c : links)
        EXPECT_EQ(hasLinkQuery(QString::fromUtf8(c.typed)), c.query) << c.typed;
    const struct {
        const char* address;
        bool quotedComma;
    } cases[] = {
        {"\"doe, john\"@example.com", true},
        {"\"john doe\"@example.com", false},
        {"ann@example.com,bob@example.com", false},
        {"\"a\\\"b,c\"@example.com", true},
        {"\"a\\\"\",b@example.com", false},
        {"\"unclosed, quote@example.com", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasQuotedComma(QString::fromUtf8(c.address)), c.quotedComma) << c.address;
}

// What a URI may not hold is encoded; what the user typed as a link (reserved characters, escapes)
// stays, and a host beyond ASCII takes the form resolvers look up.
TEST(QrLinkEncoding, TypedLinks) {
    expectRule(encodeLink, {{"https://example.com/café", "https://example.com/caf%C3%A9"},
                            {"https://example.com/caf%C3%A9", "https://example.com/caf%C3%A9"},
                            {"https://example.com/50%off/100%", "https://example.com/50%25off/100%25"},
                            {"https://bücher.example/x", "https://xn--bcher-kva.example/x"},
                            {"https://a.example/\"b\\c|d^e`f{g}h<i>", "https://a.example/%22b%5Cc%7Cd%5Ee%60f%7Bg%7Dh%3Ci%3E"},
                            {"HTTP://ABC", "HTTP://ABC"},
                            {"https://u:p@host.example:8080/p;a,b?q=1&r=東+x#top",
                             "https://u:p@host.example:8080/p;a,b?q=1&r=%E6%9D%B1+x#top"},
                            {"https://[::1]:8080/a[b]", "https://[::1]:8080/a%5Bb%5D"},
                            {"wa.me/4412", "wa.me/4412"}});
    expectRule(encodeLinkText, {{"12 34/é", "12%2034/%C3%A9"}, {"%41%", "%41%25"}});
}

// A value is encoded whole, so a reader that decodes form-style gives back "+" and never ends the
// value at "&", "=", "?" or "#"; a stored value that was never encoded decodes to itself.
TEST(QrLinkEncoding, QueryValues) {
    expectRule(encodeQueryValue, {{"1+1=2 & more? #1 50%", "1%2B1%3D2%20%26%20more%3F%20%231%2050%25"},
                                  {"Hi\n\"there\"", "Hi%0A%22there%22"},
                                  {"Grüße 東京 🎉", "Gr%C3%BC%C3%9Fe%20%E6%9D%B1%E4%BA%AC%20%F0%9F%8E%89"},
                                  {"a@b:c/d,e;f!$'()*-._~", "a@b:c/d,e;f!$'()*-._~"},
                                  {"\\", "%5C"}});
    expectRule(decodePercent, {{"Hi%0A%22there%22", "Hi\n\"there\""},
                               {"%E6%9D%B1%20x", "東 x"},
                               {"50% off", "50% off"},
                               {"%2520", "%20"},
                               {"1+1", "1+1"},
                               {"%zz%4", "%zz%4"},
                               {"東京 raw", "東京 raw"}});
    for (const char* text : {"%", "%25", "%%26&&##", "a%2", "100%", "1+1=2", " x ", "a\nb", "東京 🎉 \"q\""}) {
        const QString value = QString::fromUtf8(text);
        EXPECT_EQ(decodePercent(encodeQueryValue(value)), value) << text;
    }
    const QString link = QStringLiteral("upi://pay?pa=a%40b&pn=&am=1%2B1&pn=second");
    EXPECT_EQ(queryValue(link, QStringLiteral("pa")), QStringLiteral("a@b"));
    EXPECT_EQ(queryValue(link, QStringLiteral("pn")), QString());
    EXPECT_EQ(queryValue(link, QStringLiteral("am")), QStringLiteral("1+1"));
    EXPECT_EQ(queryValue(link, QStringLiteral("tn")), std::nullopt);
    EXPECT_EQ(queryValue(QStringLiteral("bitcoin:1Ab"), QStringLiteral("amount")), std::nullopt);
}

TEST(QrPayloadRules, SplitRule) {
    struct Case {
        const char* text;
        const char* separator;
        const char* before;
        const char* after;
    };
    const Case cases[] = {{"a:b:c", ":", "a", "b:c"}, {"abc", ":", "", ""}, {"abc:", ":", "abc", ""}, {":", ":", "", ""}};
    for (const Case& c : cases) {
        const SplitParts parts = splitAt(QString::fromUtf8(c.text), QString::fromUtf8(c.separator));
        EXPECT_EQ(parts.before, QString::fromUtf8(c.before)) << c.text;
        EXPECT_EQ(parts.after, QString::fromUtf8(c.after)) << c.text;
    }
    EXPECT_EQ(splitByLabels(QStringLiteral("A : 1\nB : 2\nC : 3"), {QStringLiteral("B :"), QStringLiteral("C :")}),
              (QStringList{QStringLiteral("A : 1"), QStringLiteral("2"), QStringLiteral("3")}));
    // A value the payload holds counts when the display text shows it under its label.
    const LabelledValues shown{QStringLiteral("A : x Location : y\nB : y\nC : z"),
                               {QStringLiteral("A : "), QStringLiteral("\nB : "), QStringLiteral("\nC : ")}};
    EXPECT_EQ(shown.value(0, QStringLiteral("x Location : y"), QStringLiteral("x")), QStringLiteral("x Location : y"));
    EXPECT_EQ(shown.value(1, QStringLiteral("y;more"), QStringLiteral("y")), QStringLiteral("y"));
    EXPECT_EQ(shown.value(1, std::nullopt, QStringLiteral("y")), QStringLiteral("y"));
    EXPECT_EQ(shown.value(2, QStringLiteral("z"), QString()), QStringLiteral("z"));
    EXPECT_EQ(shown.value(2, QStringLiteral("zz"), QStringLiteral("z")), QStringLiteral("z"));
    EXPECT_EQ((LabelledValues{QStringLiteral("no labels"), {QStringLiteral("A : ")}}.value(0, QStringLiteral("p"), QString())),
              QStringLiteral("p"));
    // A missing label empties its part and every part after it.
    EXPECT_EQ(splitByLabels(QStringLiteral("1 B : 2 D : 3"),
                            {QStringLiteral("B :"), QStringLiteral("C :"), QStringLiteral("D :")}),
              (QStringList{QStringLiteral("1"), QString(), QString(), QString()}));
}

TEST(QrTextEscapes, CardText) {
    EXPECT_EQ(escapeCardText(QStringLiteral("a\\b;c,d:e\nf\r\ng\rh")),
              QStringLiteral("a\\\\b\\;c\\,d:e\\nf\\ng\\nh"));
    EXPECT_EQ(unescapeCardText(QStringLiteral("a\\\\b\\;c\\,d\\:e\\nf\\Ng\\xh\\")),
              QStringLiteral("a\\b;c,d:e\nf\ng\\xh\\"));
    EXPECT_EQ(splitEscaped(QStringLiteral("a\\;b;c\\\\;;d"), QLatin1Char(';')),
              (QStringList{QStringLiteral("a\\;b"), QStringLiteral("c\\\\"), QString(), QStringLiteral("d")}));
}

TEST(QrTextEscapes, WifiText) {
    EXPECT_EQ(escapeWifiText(QStringLiteral("a\\b;c,d:e\"f g")), QStringLiteral("a\\\\b\\;c\\,d\\:e\\\"f g"));
    EXPECT_EQ(unescapeWifiText(QStringLiteral("a\\\\b\\;c\\,d\\:e\\\"f\\")), QStringLiteral("a\\b;c,d:e\"f\\"));
    const QString payload = QStringLiteral("WIFI:S:My\\;Net;T:WPA;P: pa\\;ss\\\\ ;H:false;;");
    EXPECT_EQ(wifiPayloadField(payload, QStringLiteral("S")), QStringLiteral("My;Net"));
    EXPECT_EQ(wifiPayloadField(payload, QStringLiteral("P")), QStringLiteral(" pa;ss\\ "));
    EXPECT_EQ(wifiPayloadField(payload, QStringLiteral("X")), std::nullopt);
    EXPECT_EQ(wifiPayloadField(QStringLiteral("S:a;P:b;;"), QStringLiteral("P")), std::nullopt);
}

// A paste into a one-line field: what it brings besides the value goes, a tab or line break is a
// blank where the value holds one elsewhere and nothing where it holds none.
TEST(QrOneLineValues, ReadAsMeant) {
    using S = OneLineShape;
    const struct {
        const char* typed;
        S shape;
        const char* meant;
    } cases[] = {
        {"example.com/a\tb", S::Link, "example.com/ab"},
        {"example.com/a b\tc", S::Link, "example.com/a b c"},
        {"example.com/a \r\n b", S::Link, "example.com/ab"},
        // The blank after a label makes no blank of a wrapped link's line break.
        {"Web:\nhttps://example.com/a/\nb", S::Link, "Web: https://example.com/a/b"},
        {"+44 20\r\n7946 0000", S::Number, "+44 20 7946 0000"},
        {"\u200f\u00a0 x \u200e\n", S::Code, "x"},
        {"a\u200eb\u202ac\u2066d\ufeffe\u200bf", S::Code, "abcdef"},
        {"https://example.com/very\u00adlong", S::Link, "https://example.com/verylong"},
        {"+44\u00a020\u202f7946\u30000000", S::Number, "+44 20 7946 0000"},
        // A mark inside a number stays for its kind to refuse; digits of any script are ASCII.
        {"+972\u200e50 123", S::Number, "+972\u200e50 123"},
        {"\u0660\u0665\u0660", S::Number, "050"},
        {"Phone:\t+44 20", S::Number, "+44 20"},
        {"E-mail:\tann@example.com", S::EmailAddress, "ann@example.com"},
        // Joiners write emoji and some scripts' words.
        {"example.com/\U0001F468\u200d\U0001F469", S::Link, "example.com/\U0001F468\u200d\U0001F469"},
        {"\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645", S::Code, "\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645"},
        // Words a link carries keep their blanks and marks; a tab or line break is one blank.
        {" C++ tips \r\n", S::Words, " C++ tips "},
        {"Order \t\n #1234", S::Words, "Order #1234"},
        {"\u200f\u05e9\u05dc\u05d5\u05dd\u00a0", S::Words, "\u200f\u05e9\u05dc\u05d5\u05dd\u00a0"},
        // A link alone, out of the words, brackets, quotes and bullet round it; the blanks of its
        // path and query, and a host wrapped at a blank, are its own.
        {"See https://example.com/menu", S::Link, "https://example.com/menu"},
        {"\u2022https://example.com/menu", S::Link, "https://example.com/menu"},
        {"\u00ab https://example.com/menu \u00bb", S::Link, "https://example.com/menu"},
        {"Read (https://en.wikipedia.org/wiki/Mercury_(planet)).", S::Link,
         "https://en.wikipedia.org/wiki/Mercury_(planet)"},
        {"example.com click here.", S::Link, "example.com"},
        {"e.g. https://zoom.us/j/1", S::Link, "https://zoom.us/j/1"},
        {"https://www.google.com/search?q=red shoes", S::Link, "https://www.google.com/search?q=red shoes"},
        {"example.com ?q=a b", S::Link, "example.com ?q=a b"},
        {"Https://a b", S::Link, "Https://a b"},
        {"Song: Daft Punk", S::Link, "Song: Daft Punk"},
        // Numbers: other dashes are "-", the trunk zero after a country code goes.
        {"+44 (0)20 7946\u20110000", S::Number, "+44 20 7946-0000"},
        {"(+44) ( 0 ) 20", S::Number, "(+44) 20"},
        {"(0)20 7946 0000", S::Number, "(0)20 7946 0000"},
        {"Ann Lee <ann@example.com>", S::EmailAddress, "ann@example.com"},
        {"\"john doe\"@example.com", S::EmailAddress, "\"john doe\"@example.com"},
        {"Meeting ID:\t855 1234 5678", S::MeetingCode, "855 1234 5678"},
        // The free text of a record and a password: only what a cell copy brings goes.
        {"\u200eAnn\u00a0Marie \r\n", S::RecordText, "Ann Marie "},
        {"1 Main St\nApt 2", S::RecordText, "1 Main St\nApt 2"},
        // A password's no-break spaces at its ends go, its plain blanks stay; a label before a tab
        // or line break goes; two cells are kept apart, never glued, for the form to refuse.
        {"\u00a0pass\u200b\tword \r\n", S::Password, "pass word "},
        {" pass\u00a0word\u00a0", S::Password, " pass word"},
        {"Password:\t\u00a0Tr0ub4dor&3", S::Password, "Tr0ub4dor&3"},
        {"Network name:\r\nHome Net\r\n", S::NetworkName, "Home Net"},
        {"Home\tNet", S::NetworkName, "Home Net"},
        // A host typed with a blank keeps its letters, for the link rules to join; words after a
        // link go where they are a remark by their form.
        {"my site.com", S::Link, "my site.com"},
        {"\u05dc\u05d7\u05e6\u05d5 example.co.il", S::Link, "example.co.il"},
        {"\u2022 example.com", S::Link, "example.com"},
        {"https://example.com/a, https://example.org", S::Link, "https://example.com/a, https://example.org"},
        {"https://example.com/search?q=red, blue", S::Link, "https://example.com/search?q=red, blue"},
        {"https://example.com/a (1)", S::Link, "https://example.com/a (1)"},
        {"https://example.com/wiki/\u041c\u043e\u0441\u043a\u0432\u0430 \u041a\u0440\u0435\u043c\u043b\u044c", S::Link,
         "https://example.com/wiki/\u041c\u043e\u0441\u043a\u0432\u0430 \u041a\u0440\u0435\u043c\u043b\u044c"},
        {"Web: <https://example.com/menu|our menu>", S::Link, "Web: https://example.com/menu"},
        // A handle, out of what a list or a sentence writes round it; a number and two names stay.
        {"\u2022 @john_doe", S::Handle, "@john_doe"},
        {"Instagram: (@john_doe)", S::Handle, "Instagram: @john_doe"},
        {"@john_doe, thanks", S::Handle, "@john_doe"},
        {"@john_doe (@jane_doe)", S::Handle, "@john_doe (@jane_doe)"},
        {"john doe", S::Handle, "john doe"},
        {"+1 (555) 010-0200", S::Handle, "+1 (555) 010-0200"},
        {"+1 555 - 0100", S::Handle, "+1 555 - 0100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oneLineValue(QString::fromUtf8(c.typed), c.shape), QString::fromUtf8(c.meant)) << c.typed;
}

// Two values, each whole on its own line, are told from one value wrapped over two.
TEST(QrOneLineValues, TwoValuesOnTwoLines) {
    using S = OneLineShape;
    const struct {
        const char* typed;
        S shape;
        bool two;
    } cases[] = {
        {"555 1234\n555 9876", S::Number, true},
        {"555 123\n555 9876", S::Number, false},
        {"+44 20\n7946 0000", S::Number, false},
        {"020 7946\n+44 20", S::Number, true},
        {"Phone:\n+44 20 7946 0000", S::Number, false},
        {"Phone: 020 7946 0000\n020 7946 0001", S::Number, true},
        {"+44 20 7946 0000\n\n", S::Number, false},
        {"example.com\nexample.org", S::Link, true},
        {"https://www.exam\nple.com/menu", S::Link, false},
        {"https://example.com/\nwww.example.org", S::Link, true},
        {"example.com/a\nspotify:track:1", S::Link, true},
        {"spotify:track:\n4uLU6hMC", S::Link, false},
        {"john\n_doe", S::Link, false},
        {"@john\n@jane", S::Link, true},
        // One link wrapped at a "/" before its account or after its scheme.
        {"https://medium.com/\n@john", S::Link, false},
        {"https://\nwww.example.com/menu", S::Link, false},
        {"+44 20 7946 0000\n020 7946 0001", S::Link, true},
        {"Website:\nhttps://example.com/menu", S::Link, false},
        {"ann@example.com\nbob@example.org", S::EmailAddress, true},
        {"ann@exam\nple.com", S::EmailAddress, false},
        // The shortest wallet address has 26 characters.
        {"abcdefghijklmnopqrstuvwxyz\nabcdefghijklmnopqrstuvwxyz", S::PaymentAddress, true},
        {"abcdefghijklmnopqrstuvwxy\nabcdefghijklmnopqrstuvwxyz", S::PaymentAddress, false},
        {"bc1qw508\nbitcoin:bc1q", S::PaymentAddress, true},
        {"shop@\nokbank", S::PaymentAddress, false},
        {"856 123 4567\n856 123 4568", S::Code, true},
        {"856 123\n4567", S::Code, false},
        // Two cells of a table in a network's password or name: a label before the tab is none,
        // nor is the line break a cell copy ends in.
        {"HomeNet\tTr0ub4dor&3", S::Password, true},
        {"Password:\tTr0ub4dor&3\r\n", S::Password, false},
        {"Network name:\tHome Net", S::NetworkName, false},
        {"Home\nNet", S::NetworkName, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holdsTwoValues(QString::fromUtf8(c.typed), c.shape), c.two) << c.typed;
}
