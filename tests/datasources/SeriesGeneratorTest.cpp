// The rules that make series values: counting-field texts, padding, sequences and random draws.
#include "datasources/SeriesGenerator.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <random>

namespace {

// Only the form of the text is judged, not its size: "99999999999" passes here though it is too
// large for 32 bits. An empty field also passes, while a sign needs a digit after it.
TEST(CountingFields, AcceptOnlyTextsThatReadAsOneInteger) {
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {{"", true},     {"12", true},   {" 12 ", true}, {"-3", true},  {"+7", true},
                 {"-", false},   {"+", false},   {"1a", false},  {"1 2", false}, {"1.5", false},
                 {"--1", false}, {"99999999999", true}};
    for (const Case& c : cases)
        EXPECT_EQ(isPartialStringValid(QString::fromLatin1(c.text)), c.accepted) << c.text;
}

// A number beyond 32 bits stops at the nearest limit instead of wrapping, and a text that is no
// number gives 0. Long_Value_Of keeps 99999999999 whole.
TEST(CountingFields, ValuesAreClampedToTheirRange) {
    EXPECT_EQ(Integer_Value_Of(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(Integer_Value_Of(QStringLiteral("-3")), -3);
    EXPECT_EQ(Integer_Value_Of(QStringLiteral("99999999999")), 2147483647);
    EXPECT_EQ(Integer_Value_Of(QStringLiteral("-99999999999")), -2147483647 - 1);
    EXPECT_EQ(Integer_Value_Of(QStringLiteral("abc")), 0);
    EXPECT_EQ(Long_Value_Of(QStringLiteral("99999999999")), 99999999999LL);
}

// The length counts digits and leaves the sign out: "-9" at length 2 becomes "-09", three
// characters. Longer texts are never cut, and an empty text is filled up with zeros alone.
TEST(PadZero, PadsTheDigitsAfterTheSign) {
    struct Case {
        const char* text;
        int length;
        const char* padded;
    } cases[] = {{"1", 3, "001"},   {"200", 3, "200"}, {"1234", 3, "1234"},
                 {"-9", 2, "-09"},  {"-9", 3, "-009"}, {"0", 2, "00"}, {"", 2, "00"}};
    for (const Case& c : cases)
        EXPECT_EQ(PadZero(QString::fromLatin1(c.text), c.length), QString::fromLatin1(c.padded)) << c.text;
}

// Builds the whole series in memory by index, so it suits only rules with a small count.
QStringList all(const SeriesRule& rule) {
    QStringList values;
    for (int64_t i = 0; i < Series_Value_Count(rule); ++i)
        values << Series_Value_At(rule, i);
    return values;
}

SeriesRule sequence(const char* from, const char* to, bool zeros, const char* prefix = "", const char* suffix = "") {
    SeriesRule rule;
    rule.from = Integer_Value_Of(QString::fromLatin1(from));
    rule.to = Integer_Value_Of(QString::fromLatin1(to));
    rule.prefix = QString::fromLatin1(prefix);
    rule.suffix = QString::fromLatin1(suffix);
    // The width comes from the typed texts, because the parsed numbers have lost their leading
    // zeros: "001" and "00200" give width 5, but 1 and 200 would give 3.
    if (zeros)
        rule.padLength = Series_Pad_Length(QString::fromLatin1(from), QString::fromLatin1(to));
    return rule;
}

// Both ends belong to the series, so 0 to 200 makes 201 values. The wider text sets the width
// whichever end it is: "1" to "0010" starts at "0001".
TEST(Sequences, FollowTheTypedTexts) {
    struct Case {
        SeriesRule rule;
        int count;
        const char* first;
        const char* second;
        const char* last;
    } cases[] = {
        {sequence("1", "10", false, "A", "B"), 10, "A1B", "A2B", "A10B"},
        {sequence("0", "200", true), 201, "000", "001", "200"},
        {sequence("001", "00200", true), 200, "00001", "00002", "00200"},
        {sequence("1", "0010", true), 10, "0001", "0002", "0010"},
        {sequence("-9", "0", true), 10, "-09", "-08", "00"},
        {sequence("1", "3", false, " p ", " s "), 3, " p 1 s ", " p 2 s ", " p 3 s "},
    };
    for (const Case& c : cases) {
        const QStringList values = all(c.rule);
        // This check has to stop the test, since at(0) and at(1) need a list of at least two
        // values.
        ASSERT_EQ(values.size(), c.count) << c.first;
        EXPECT_EQ(values.at(0), QString::fromLatin1(c.first));
        EXPECT_EQ(values.at(1), QString::fromLatin1(c.second));
        EXPECT_EQ(values.last(), QString::fromLatin1(c.last));
    }
}

// The span is 4000000000, which overflows 32 bits, so both the count and the index need 64. Single
// values are asked for because listing them all would take four billion strings.
TEST(Sequences, CountInSixtyFourBits) {
    SeriesRule rule;
    rule.from = -2000000000;
    rule.to = 2000000000;
    EXPECT_EQ(Series_Value_Count(rule), 4000000001LL);
    EXPECT_EQ(Series_Value_At(rule, 4000000000LL), QStringLiteral("2000000000"));
}

// The installed function holds this object's address, so the object must stay where it was built
// and must remove the function before its engine goes.
struct SeededSource {
    explicit SeededSource(uint32_t seed) : engine(seed) {
        Set_Random_Source([this] { return uint32_t(engine()); });
    }
    ~SeededSource() { Set_Random_Source({}); }
    std::mt19937 engine;
};

TEST(RandomValues, StayWithinTheirDigitCount) {
    // A fixed seed gives the same draws on every run, so a failure can be repeated.
    SeededSource seeded(7);
    struct Case {
        int digits;
        qlonglong low;
        qlonglong high;
    } cases[] = {{1, 1, 9}, {3, 100, 999}, {9, 100000000, 999999999}};
    for (const Case& c : cases) {
        SeriesRule rule;
        rule.mode = SeriesRule::Mode::Random;
        rule.digits = c.digits;
        rule.count = 200;
        rule.prefix = QStringLiteral("<");
        rule.suffix = QStringLiteral(">");
        const QStringList values = all(rule);
        ASSERT_EQ(values.size(), 200);
        for (const QString& value : values) {
            ASSERT_TRUE(value.startsWith(QLatin1Char('<')) && value.endsWith(QLatin1Char('>'))) << value.toStdString();
            const qlonglong number = value.mid(1, value.size() - 2).toLongLong();
            EXPECT_GE(number, c.low);
            EXPECT_LE(number, c.high);
        }
    }
}

// The range 100 to 999 has 900 values, so a draw of 905 leaves 5 and gives 105.
TEST(RandomValues, DrawByRemainderOfTheSource) {
    uint32_t next = 0;
    Set_Random_Source([&] { return next; });
    next = 905;
    EXPECT_EQ(getRandomNumberBetweenMin(100, 999), 105);
    // The largest draw checks that the remainder is taken unsigned: 4294967295 % 9 is 3, which
    // gives 4. Read as a signed number it would be -1.
    next = 0xFFFFFFFFu;
    EXPECT_EQ(getRandomNumberBetweenMin(1, 9), int32_t(0xFFFFFFFFu % 9u + 1u));
    // The source refers to the local variable above, so it is taken out before that variable ends.
    Set_Random_Source({});
}

TEST(Constants, RepeatTheValueAsTyped) {
    SeriesRule rule;
    rule.mode = SeriesRule::Mode::Constant;
    rule.constant = QStringLiteral("  X ");
    rule.count = 3;
    EXPECT_EQ(all(rule), (QStringList{"  X ", "  X ", "  X "}));
    // A count below zero means an empty series, so a loop up to it runs no times.
    rule.count = -3;
    EXPECT_EQ(Series_Value_Count(rule), 0);
}

} // namespace
