#include "qrcontent/QrPayloadRules.h"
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
                             {"", "https://"}});
}

TEST(QrPayloadRules, AlternativeUrl) {
    expectRule(alternativeUrlRule, {{"ab", "https://www.ab"},
                                    {"abcde", "https://abcde"},
                                    {"Https://a b", "Https://ab"},
                                    {"www.example.com", "https://www.example.com"}});
}

TEST(QrPayloadRules, Phone) {
    expectRule(phoneRule, {{"555 1234", "tel:555 1234"},
                           {"tel:5551234", "tel:5551234"},
                           {"Tel:5551234", "Tel:5551234"},
                           {"tel:", "tel:tel:"},
                           {" 12 ", "tel: 12"}});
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profileLinkRule(QString::fromUtf8(c.value), QString::fromUtf8(c.prefix)),
                  QString::fromUtf8(c.link))
            << c.value;
    }
}

TEST(QrPayloadRules, EscapeAndUnescape) {
    expectRule(escapeRule, {{"Hi\n\"there\"", "Hi%0A%22there%22"},
                            {"Hi\r\nthere", "Hi%0Athere"},
                            {"a\rb", "a\rb"},
                            {"  a b  ", "a%20b"},
                            {"50% & more", "50%%20&%20more"}});
    expectRule(unescapeRule, {{"Hi%0A%22there%22", "Hi\n\"there\""}, {"a%20b%25", "a b%25"}});
}

TEST(QrPayloadRules, ParameterValuesKeepPercentAmpersandAndHash) {
    expectRule(encodeParameterValue, {{"50% & #1", "50%25 %26 %231"}, {"%20", "%2520"}, {"東京", "東京"}});
    expectRule(decodeParameterValue, {{"50%25 %26 %231", "50% & #1"}, {"%2520", "%20"}, {"%2", "%2"}, {"%41", "%41"}});
    for (const char* text : {"%", "%25", "%%26&&##", "a%2", "100%"}) {
        const QString value = QString::fromUtf8(text);
        EXPECT_EQ(decodeParameterValue(unescapeRule(escapeRule(encodeParameterValue(value)))), value) << text;
    }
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
