// EAN-13, EAN-8, UPC-A and UPC-E: check digits, validity, captions, guard bars, and the
// symbols read back by an independent decoder.
#include "LinearTestSupport.h"
#include "symbology/UPCEANBarcode.h"

#include <gtest/gtest.h>

using namespace lineartest;

namespace {

// Selects the concrete class that make() builds, so one table can mix the four symbologies. A new
// enumerator needs its own case there, since the switch has no default and the pointer would stay
// null.
enum class Kind { EAN13, EAN8, UPCA, UPCE };

// Builds the barcode behind its common base class and hands ownership to the caller. A null result
// means initWithContent() refused the value outright; a value that is merely invalid still yields
// an object whose isContentValid() is false.
std::unique_ptr<NKDAbstractUPCEANBarcode> make(Kind kind, const QString& value) {
    std::unique_ptr<NKDAbstractUPCEANBarcode> barcode;
    switch (kind) {
    case Kind::EAN13:
        barcode = std::make_unique<NKDEAN13Barcode>();
        break;
    case Kind::EAN8:
        barcode = std::make_unique<NKDEAN8Barcode>();
        break;
    case Kind::UPCA:
        barcode = std::make_unique<NKDUPCABarcode>();
        break;
    case Kind::UPCE:
        barcode = std::make_unique<NKDUPCEBarcode>();
        break;
    }
    // The pointer is dereferenced without a check, which relies on the switch above covering each
    // Kind.
    if (!barcode->initWithContent(value))
        return nullptr;
    return barcode;
}

// The parity word of the six left-hand (EAN-13) or data (UPC-E) digits, G written as E.
template <class Parity> std::string parityWord(Parity isEven) {
    std::string word;
    // Positions count from 1, as the parity functions under test expect, so the first letter of
    // the word belongs to digit 1.
    for (int i = 1; i <= 6; ++i)
        word += isEven(i) ? 'E' : 'O';
    return word;
}

} // namespace

// Each row is initialised once and then compared on content, check digit, validity and the three
// caption parts.
TEST(UpcEan, ExamplesAndValidity) {
    struct Case {
        Kind kind;
        const char* value;
        // EAN-13, EAN-8 and UPC-E drop a printed check digit here even when it is wrong, while
        // UPC-A keeps all twelve digits.
        const char* content; // after initialisation
        // The character, not a number: 0 skips the comparison, so an expected digit zero has to be
        // written '0'. For a value printed with its check digit this is the digit given, even if
        // it does not match.
        char check;
        bool valid;
        const char* left;
        // A null pointer leaves the caption unchecked, as the refused values do; the tab separates
        // the two halves.
        const char* caption;
        const char* right;
    };
    // Worked check for 590123412345: weights 1 and 3 alternate from the left and sum to 83, so 7
    // completes the next ten. UPC-E is summed in its expanded form: 0123450 becomes 01200000345,
    // whose sum with weights 3 and 1 is 35, giving 5.
    const Case cases[] = {
        {Kind::EAN13, "590123412345", "590123412345", '7', true, "5", "  901234\t123457", ""},
        // Thirteen digits as printed: the last is the check digit, verified.
        {Kind::EAN13, "5901234123457", "590123412345", '7', true, "5", "  901234\t123457", ""},
        {Kind::EAN13, "5901234123458", "590123412345", '8', false, "5", nullptr, ""},
        {Kind::EAN13, "59012341234577", "59012341234577", '7', false, "5", nullptr, ""},
        {Kind::EAN13, "59012341234A", "59012341234A", 0, false, "5", nullptr, ""},
        {Kind::UPCA, "03600029145", "03600029145", '2', true, "0", "36000\t29145", "2"},
        {Kind::UPCA, "036000291452", "036000291452", '2', true, "0", "36000\t29145", "2"},
        // A given check digit that does not match is refused, not printed.
        {Kind::UPCA, "036000291453", "036000291453", '3', false, "0", nullptr, "3"},
        {Kind::UPCA, "0360002914", "0360002914", 0, false, "0", nullptr, ""},
        {Kind::EAN8, "9638507", "9638507", '4', true, "", " 9638\t5074", ""},
        {Kind::EAN8, "96385074", "9638507", '4', true, "", " 9638\t5074", ""},
        {Kind::EAN8, "96385071", "9638507", '1', false, "", nullptr, ""},
        // Letters are refused rather than dropped from the bars.
        {Kind::EAN8, "96385A7", "96385A7", 0, false, "", nullptr, ""},
        {Kind::EAN8, "963850", "963850", 0, false, "", nullptr, ""},
        {Kind::UPCE, "0123450", "0123450", '5', true, "0", "123450", "5"},
        {Kind::UPCE, "1123450", "1123450", '2', true, "1", "123450", "2"},
        {Kind::UPCE, "01234A0", "01234A0", 0, false, "0", nullptr, ""},
        {Kind::UPCE, "2123450", "2123450", '9', false, "2", nullptr, "9"},
        // Eight digits as printed: the last is the check digit, verified.
        {Kind::UPCE, "01234505", "0123450", '5', true, "0", "123450", "5"},
        {Kind::UPCE, "01234504", "0123450", '4', false, "0", nullptr, "4"},
        {Kind::UPCE, "012345050", "012345050", 0, false, "0", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto barcode = make(c.kind, QString::fromLatin1(c.value));
        // Stops the whole test on a null barcode, as the lines below dereference it.
        ASSERT_NE(barcode, nullptr);
        EXPECT_EQ(barcode->content(), QString::fromLatin1(c.content));
        if (c.check) {
            EXPECT_EQ(barcode->checkDigit(), c.check);
        }
        EXPECT_EQ(barcode->isContentValid(), c.valid);
        EXPECT_EQ(barcode->leftCaption(), QString::fromLatin1(c.left));
        if (c.caption) {
            EXPECT_EQ(barcode->caption(), QString::fromLatin1(c.caption));
        }
        EXPECT_EQ(barcode->rightCaption(), QString::fromLatin1(c.right));
    }
}

// Checks the size of each symbol in modules, then the width and first bar position derived from
// it.
TEST(UpcEan, ModuleCountsWidthAndQuietZone) {
    const std::pair<Kind, const char*> cases[] = {{Kind::EAN13, "590123412345"},
                                                  {Kind::UPCA, "03600029145"},
                                                  {Kind::EAN8, "9638507"},
                                                  {Kind::UPCE, "0123450"}};
    // Same order as the cases above. EAN-13 and UPC-A are 3 + 42 + 5 + 42 + 3 modules, EAN-8 is 3
    // + 28 + 5 + 28 + 3, and UPC-E is 3 + 42 + 6.
    const size_t modules[] = {95, 95, 67, 51};
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto barcode = make(cases[i].first, QString::fromLatin1(cases[i].second));
        barcode->setBarWidth(2);
        barcode->calculateWidth();
        const std::string complete = barcode->completeBarcode();
        EXPECT_EQ(complete.size(), modules[i]) << cases[i].second;
        // The width includes the quiet zones as a fifth on top of the bars: 95 modules of 2 make
        // 190, so the width is 228 and the first bar stands at 22.8.
        EXPECT_FLOAT_EQ(barcode->width(), float(modules[i]) * 2 * 1.2f);
        EXPECT_FLOAT_EQ(barcode->firstBar(), barcode->width() / 10);
    }
    // An empty value must still give an object, not null, and one with no width.
    EXPECT_FLOAT_EQ(make(Kind::EAN13, QString())->width(), 0);
}

TEST(UpcEan, ParityTables) {
    // EAN-13: the first digit 5 gives LGGLLG.
    EXPECT_EQ(parityWord([](int i) { return NKDEAN13Barcode::_parityForSystemDigit('5', i); }), "OEEOOE");
    EXPECT_EQ(parityWord([](int i) { return NKDEAN13Barcode::_parityForSystemDigit('0', i); }), "OOOOOO");
    // UPC-E by check digit in number system 0, inverted in number system 1.
    const std::pair<const char*, const char*> cases[] = {
        {"0123450", "EOOEEO"}, // check 5
        {"0100035", "EEOEOO"}, // check 1: the fourth digit takes G
        {"1123450", "OOEEOE"}, // check 2 (EEOOEO), number system 1
    };
    for (const auto& [value, word] : cases) {
        auto barcode = make(Kind::UPCE, QString::fromLatin1(value));
        // The cast holds because make() returns an NKDUPCEBarcode for this Kind. The pointer only
        // borrows, so barcode must outlive it.
        auto* upce = static_cast<NKDUPCEBarcode*>(barcode.get());
        EXPECT_EQ(parityWord([&](int i) { return upce->parityForDigit(i); }), word) << value;
    }
}

TEST(UpcEan, GuardBarsReachIntoTheValueLine) {
    auto ean8 = make(Kind::EAN8, QStringLiteral("9638507"));
    // Given in inches, whereas barBottom() answers in points: 0.2 becomes 14.4, where data bars
    // end, while guard bars run down to 3.6.
    ean8->setCaptionHeight(0.2f);
    const std::string modules = ean8->completeBarcode();
    // The bars of the three guards end at these indices; data bars end elsewhere.
    for (int index : {0, 2, 32, 34, 64, 66})
        EXPECT_FLOAT_EQ(ean8->barBottom(index), 3.6f) << index;
    // Covers the left-hand data, modules 3 to 30; the centre guard starts at 31. Only the last
    // module of each bar is tested, found by the space after it.
    for (int index = 3; index < 31; ++index) {
        if (modules[size_t(index)] == '1' && modules[size_t(index) + 1] == '0') {
            EXPECT_FLOAT_EQ(ean8->barBottom(index), 0.2f * 72) << index;
        }
    }
    auto ean13 = make(Kind::EAN13, QStringLiteral("590123412345"));
    // The centre guard begins at module 3 + 42 = 45 with a space, so its bars are 46 and 48; 94 is
    // the symbol's last bar.
    EXPECT_FLOAT_EQ(ean13->barBottom(46), 3.6f);
    EXPECT_FLOAT_EQ(ean13->barBottom(48), 3.6f);
    EXPECT_FLOAT_EQ(ean13->barBottom(94), 3.6f);
    auto upce = make(Kind::UPCE, QStringLiteral("0123450"));
    // UPC-E has no centre guard and ends in six modules after 3 + 42, with bars at 46, 48 and 50.
    EXPECT_EQ(upce->completeBarcode().substr(45), "010101");
    EXPECT_FLOAT_EQ(upce->barBottom(50), 3.6f);
}

TEST(UpcEan, RandomValuesDecodeAsValuePlusCheck) {
    // The fixed seed repeats the same sequence on each run. The families share the generator, so
    // adding or reordering them changes the values later ones draw.
    std::mt19937 rng(9);
    struct Family {
        Kind kind;
        const char* format;
        int length;
        // The number system digit for UPC-E, set apart from the random digits because only 0 and 1
        // are valid there.
        const char* prefix;
    };
    const Family families[] = {
        {Kind::EAN13, "EAN-13", 12, ""}, {Kind::EAN8, "EAN-8", 7, ""},  {Kind::UPCA, "UPC-A", 11, ""},
        {Kind::UPCE, "UPC-E", 6, "0"},   {Kind::UPCE, "UPC-E", 6, "1"},
    };
    for (const Family& family : families) {
        for (int n = 0; n < 150; ++n) {
            const std::string value = family.prefix + randomText(rng, digits(), family.length, family.length);
            auto barcode = make(family.kind, qs(value));
            ASSERT_TRUE(barcode->isContentValid()) << value;
            const testdecode::Decoded read = decodeSymbol(*barcode, {family.format});
            ASSERT_TRUE(read.ok) << family.format << " " << value;
            // Holds because these values carry no check digit, so content() lacks it for UPC-A
            // too.
            EXPECT_EQ(read.text, barcode->content() + QChar(barcode->checkDigit())) << family.format;
        }
    }
    // A twelve-digit UPC-A value with its own correct check digit reads back unchanged.
    auto upca = make(Kind::UPCA, QStringLiteral("036000291452"));
    EXPECT_EQ(decodeSymbol(*upca, {"UPC-A"}).text, QStringLiteral("036000291452"));
}

TEST(UpcEan, ValuesWithTheirCheckDigitAsPrinted) {
    struct Case {
        Kind kind;
        const char* format;
        QString data; // without the check digit
    };
    // UPC-A is left out because its content keeps the printed check digit, so the content
    // comparison below would not hold.
    std::vector<Case> cases = {{Kind::EAN13, "EAN-13", QStringLiteral("590123412345")},
                               {Kind::EAN13, "EAN-13", QStringLiteral("400638133393")},
                               {Kind::EAN13, "EAN-13", QStringLiteral("000000000000")}};
    // UPC-E: every last data digit (each a zero-suppression rule), in both number systems.
    for (const char* system : {"0", "1"})
        for (int last = 0; last <= 9; ++last)
            cases.push_back({Kind::UPCE, "UPC-E", QStringLiteral("%1%2%3").arg(system).arg(12345).arg(last)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        const auto plain = make(c.kind, c.data);
        ASSERT_TRUE(plain->isContentValid());
        // Taken from the plain barcode, it serves both to build the printed value and to pick the
        // nine wrong digits.
        const char check = plain->checkDigit();
        const auto printed = make(c.kind, c.data + QLatin1Char(check));
        ASSERT_TRUE(printed->isContentValid());
        // The same symbol and caption as the value without its check digit.
        EXPECT_EQ(printed->completeBarcode(), plain->completeBarcode());
        EXPECT_EQ(printed->content(), plain->content());
        EXPECT_EQ(printed->caption(), plain->caption());
        EXPECT_EQ(printed->rightCaption(), plain->rightCaption());
        // The decoder gives a verdict independent of the barcode class, which supplied the check
        // digit itself.
        const testdecode::Decoded read = decodeSymbol(*printed, {c.format});
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text, c.data + QLatin1Char(check));
        // Every other last digit is a wrong check digit.
        for (char wrong = '0'; wrong <= '9'; ++wrong)
            if (wrong != check)
                EXPECT_FALSE(make(c.kind, c.data + QLatin1Char(wrong))->isContentValid()) << wrong;
    }
}
