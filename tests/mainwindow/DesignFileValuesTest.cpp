// The value codes of design files, the window title and the start-option rule.
#include "DesignFileTestSupport.h"
#include "mainwindow/formats/DesignFileValues.h"
#include "mainwindow/formats/DesignWindowTitle.h"
#include "model/SKTGraphicArchiveCheck.h"

#include <functional>

#include <gtest/gtest.h>

using namespace designfile;
using namespace designfile_test;

namespace {

// Wraps a UTF-8 literal as a string item. Numbers go in as text too, since the readers under test
// parse strings.
tw::PlistValue item(const char* s) {
    return tw::PlistValue(QString::fromUtf8(s));
}

// Both readers take the longest number at the start of the text and give 0 when there is none.
// They differ in what counts as a number: "1e3" is 1000 as a float but 1 as an integer, which
// stops at the "e", and ".5" is 0.5 against 0.
TEST(DesignFileValues, NumbersAreTheLeadingNumberOfTheString) {
    struct Case {
        const char* text;
        double asFloat;
        int asInt;
    };
    const Case cases[] = {
        {"12.5mm", 12.5, 12}, {"abc", 0, 0},      {"", 0, 0},        {"3.9", 3.9, 3},
        {"  -7.25x", -7.25, -7}, {"+4", 4, 4},  {".5", 0.5, 0},     {"1e3", 1000, 1},
        {"2.", 2, 2},           {"- 3", 0, 0},  {"\t\n 42", 42, 42}, {"1.5e", 1.5, 1},
    };
    for (const Case& c : cases) {
        QString why;
        // Text without a number is a successful read of 0, not a refusal. The fallback of -999
        // keeps the two apart: if "abc" were refused, the comparison with 0 would fail.
        EXPECT_DOUBLE_EQ(readFloat(item(c.text), why).value_or(-999), c.asFloat) << c.text;
        EXPECT_EQ(readInt(item(c.text), why).value_or(-999), c.asInt) << c.text;
    }
}

// A refused item has two parts, an empty result and a reason written to the string passed in, and
// each row must give both.
TEST(DesignFileValues, UntrustedItemsFailTheirItem) {
    const QString longString(kMaxArchivedStringLength + 1, QLatin1Char('x'));
    // The size after the separator is an ordinary 12, so it gives no cause for refusal; the name
    // is one character over its own limit.
    const QString longFontName = QString(kMaxArchivedFontNameLength + 1, QLatin1Char('F')) + QStringLiteral("::::12");
    struct Case {
        const char* name;
        // Reduces each reader's result to whether it holds a value, so that readers of floats,
        // rectangles, colours and fonts fit in one table.
        std::function<bool(QString&)> reads;
    };
    // The rows reach the limits in different ways. 1e999 overflows a double to infinity, while
    // 1e300 is finite and is refused for its size alone. 99999999999 does not fit a 32-bit
    // integer. The height of -20000 shows that a negative sign does not get a large extent past
    // the bounds.
    const Case cases[] = {
        {"infinite float", [](QString& why) { return bool(readFloat(item("1e999"), why)); }},
        {"huge float", [](QString& why) { return bool(readFloat(item("2000000"), why)); }},
        {"huge int", [](QString& why) { return bool(readInt(item("99999999999"), why)); }},
        {"huge rect", [](QString& why) { return bool(readRect(item("{{0, 0}, {1e300, 5}}"), why)); }},
        // Where an object or the label stands keeps the layout bounds, tighter than other numbers.
        {"object far off the label", [](QString& why) { return bool(readRect(item("{{14401, 0}, {10, 5}}"), why)); }},
        {"object too large", [](QString& why) { return bool(readRect(item("{{0, 0}, {10, -20000}}"), why)); }},
        {"label too large", [](QString& why) { return bool(readSize(item("{100, 14400.5}"), why)); }},
        {"label far off", [](QString& why) { return bool(readPoint(item("{-1e39, 0}"), why)); }},
        {"huge colour", [](QString& why) { return bool(readColor(item("1e7:0:0:1"), why)); }},
        {"long string", [&](QString& why) { return bool(readString(tw::PlistValue(longString), why)); }},
        {"long font name", [&](QString& why) { return bool(readFont(tw::PlistValue(longFontName), why)); }},
        {"font size", [](QString& why) { return bool(readFont(item("Arial::::1e9"), why)); }},
        {"font without separator", [](QString& why) { return bool(readFont(item("Arial 12"), why)); }},
        {"not a string", [](QString& why) { return bool(readString(tw::PlistValue::integer(3), why)); }},
        {"missing", [](QString& why) { return bool(readFlag(tw::PlistValue(), why)); }},
    };
    for (const Case& c : cases) {
        QString why;
        // The read has to come before the check of the reason, because it is what fills the
        // string.
        EXPECT_FALSE(c.reads(why)) << c.name;
        EXPECT_FALSE(why.isEmpty()) << c.name;
    }
}

// Components are split at colons and each is read by its leading number, so " 0.3x" gives 0.3.
// Components left out are 0, alpha included: "0.2:0.4:0.6" is a fully transparent colour. A fifth
// component is ignored, and text with no number gives zeros instead of a refusal.
TEST(DesignFileValues, ColourStrings) {
    struct Case {
        const char* text;
        tw::Color colour;
    };
    const Case cases[] = {
        {"0.5", tw::Color::rgb(0.5, 0, 0, 0)},      {"", tw::Color::rgb(0, 0, 0, 0)},
        {"1:0:0:1:9", tw::Color::rgb(1, 0, 0, 1)},  {"a:b", tw::Color::rgb(0, 0, 0, 0)},
        {"0.2:0.4:0.6", tw::Color::rgb(0.2, 0.4, 0.6, 0)}, {"1.0:0.5:0.0:1.0", tw::Color::rgb(1, 0.5, 0, 1)},
        {" 0.3x:0.1", tw::Color::rgb(0.3, 0.1, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Convert_String_to_Color(QString::fromUtf8(c.text)).value(), c.colour) << c.text;
    // The written form has all four components, alpha last, and whole numbers keep one decimal: 1
    // becomes "1.0".
    EXPECT_EQ(Convert_Color_to_String(tw::Color::rgb(1, 0.5, 0, 1)), QStringLiteral("1.0:0.5:0.0:1.0"));
}

// The size is the leading number of the field right after the first separator, so "9pt" gives 9.
// With "Arial::::::::7" that field is empty and the 7 is never reached. An empty, unreadable or
// zero size becomes 12 and the name is kept.
TEST(DesignFileValues, FontStrings) {
    struct Case {
        const char* text;
        tw::Font font; // empty name: DEFAULT_FONT's face at the size read
    };
    // A name nothing here resolves is kept for saving; its text is drawn with a stand-in.
    const Case cases[] = {
        {"DejaVuSans-Bold::::14.50", {QStringLiteral("DejaVuSans-Bold"), 14.5}},
        {"Arial::::junk", {QStringLiteral("Arial"), 12}},
        {"Arial::::0", {QStringLiteral("Arial"), 12}},
        {"Arial::::9pt", {QStringLiteral("Arial"), 9}},
        {"Arial::::::::7", {QStringLiteral("Arial"), 12}},
        {"No Such Typeface Xyz-Bold::::14.00", {QStringLiteral("No Such Typeface Xyz-Bold"), 14}},
        {"::::10", {QString(), 10}},
        {"No Such Typeface::::junk", {QStringLiteral("No Such Typeface"), 12}},
    };
    for (const Case& c : cases) {
        const auto font = Convert_String_to_Font(QString::fromUtf8(c.text));
        // The comparison below dereferences the result, so a refusal has to end the test here.
        ASSERT_TRUE(font.has_value()) << c.text;
        // The default face depends on the system the test runs on, so the expected font of the
        // "::::10" row is put together at run time from that face and the row's size of 10.
        const tw::Font expected = c.font.isNull() ? tw::Font{DEFAULT_FONT().name, c.font.pointSize} : c.font;
        EXPECT_EQ(*font, expected) << c.text;
    }
    // The system's own face, by the name written into designs, reads back as itself, at its
    // size: the round trip of every new text.
    const tw::Font system = DEFAULT_FONT();
    // The round trip below cannot show this by itself: a name that does not resolve is kept as
    // well, as the "No Such Typeface" rows show, and would compare equal.
    EXPECT_TRUE(tw::fontNameResolves(system.name)) << system.name.toStdString();
    EXPECT_EQ(Convert_String_to_Font(Convert_Font_to_String(tw::Font{system.name, 12})),
              (tw::Font{system.name, 12}));
    // The size is written with two decimals, so 12 becomes "12.00".
    EXPECT_EQ(Convert_Font_to_String(tw::Font{QStringLiteral("LiberationSans-Bold"), 12}),
              QStringLiteral("LiberationSans-Bold::::12.00"));
    EXPECT_FALSE(DEFAULT_FONT().isNull());
    EXPECT_GT(DEFAULT_FONT().pointSize, 0);
}

// The mode picks which file the title may name. Mode 0 shows the barcode file if it exists, mode 1
// the label name and the design file, mode 2 the application name alone. In mode 1 the dash
// appears only when there is both a label name and a file; with neither, the brackets stay around
// two spaces.
TEST(DesignFileValues, WindowTitle) {
    struct Case {
        int mode;
        bool designExists;
        bool barcodeExists;
        const char* cardName;
        const char* title;
    };
    const Case cases[] = {
        {0, true, true, "Shelf", "Tagwright ( codes.zbs )"},
        {0, true, false, "Shelf", "Tagwright"},
        {2, true, true, "Shelf", "Tagwright"},
        {1, true, false, "Shelf", "Tagwright ( Shelf - shelf.zbs )"},
        {1, true, false, "", "Tagwright ( shelf.zbs )"},
        {1, false, true, "Shelf", "Tagwright ( Shelf )"},
        {1, false, true, "", "Tagwright (  )"},
    };
    for (const Case& c : cases) {
        // Both paths are filled in for every row, so the two exists flags alone decide whether a
        // file is named. Only the last part of a path reaches the title.
        DesignTitleState s;
        s.mode = c.mode;
        s.appName = QStringLiteral("Tagwright");
        s.designPath = QStringLiteral("/home/me/labels/shelf.zbs");
        s.designFileExists = c.designExists;
        s.barcodePath = QStringLiteral("/home/me/codes.zbs");
        s.barcodeFileExists = c.barcodeExists;
        s.cardName = QString::fromUtf8(c.cardName);
        EXPECT_EQ(Design_Window_Title(s), QString::fromUtf8(c.title)) << c.mode << " " << c.cardName;
    }
}

// The stored option normally replaces the current one, with "G" as the exception on both sides. A
// current "G" stays whatever is stored, and a stored "G" is not taken over by a current "W" but
// turns it into "L".
TEST(DesignFileValues, StartOptionAfterRead) {
    struct Case {
        const char* current;
        const char* stored;
        const char* after;
    };
    const Case cases[] = {
        {"W", "L", "L"}, {"L", "T", "T"}, {"W", "G", "L"}, {"G", "T", "G"}, {"G", "G", "G"}, {"", "W", "W"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Start_Card_Option_After_Read(QString::fromLatin1(c.current), QString::fromLatin1(c.stored)),
                  QString::fromLatin1(c.after))
            << c.current << " " << c.stored;
}

} // namespace
