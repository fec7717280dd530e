// The one-line rule of the fields whose text becomes a file name or one line of a series: what a
// paste brings is made blanks where the text goes on, and nothing at its ends; the cursor stays
// where the user put it.
#include "platform/OneLineText.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(OneLineText, BreaksInsideAreOneBlankAndAtTheEndsGo) {
    const struct {
        const char16_t* typed;
        int cursor;
        const char16_t* expected;
        int moved;
    } cases[] = {
        {u"P6-\r\n", 5, u"P6-", 3},
        {u"Unit\nprice", 5, u"Unit price", 5},
        {u"Unit\r\n\tprice", 6, u"Unit price", 5},
        {u"\tQty", 1, u"Qty", 0},
        {u"a\u2028b\u2029c\u0085d\ve\ff", 0, u"a b c d e f", 0},
        {u"Lot 7 ", 6, u"Lot 7 ", 6}, // blanks typed stay: the user may go on typing
        {u"no break", 3, u"no break", 3},
        {u"\r\n", 2, u"", 0},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        int cursor = c.cursor;
        EXPECT_EQ(tw::oneLineText(typed, &cursor), QString::fromUtf16(c.expected));
        EXPECT_EQ(cursor, c.moved);
        EXPECT_EQ(tw::oneLineText(typed), QString::fromUtf16(c.expected));
    }
}

// Typed key by key, a blank at the end stays until the next key; a paste into the middle is one
// line, the cursor after it.
TEST(OneLineText, TheFieldShowsWhatItHolds) {
    QLineEdit field;
    tw::keepOneLine(&field);
    QTest::keyClicks(&field, QStringLiteral("Lot "));
    EXPECT_EQ(field.text(), QStringLiteral("Lot "));
    QTest::keyClicks(&field, QStringLiteral("7"));
    EXPECT_EQ(field.text(), QStringLiteral("Lot 7"));
    field.setCursorPosition(4);
    QGuiApplication::clipboard()->setText(QStringLiteral("A\r\nB\t"));
    field.paste();
    EXPECT_EQ(field.text(), QStringLiteral("Lot A B 7"));
    EXPECT_EQ(field.cursorPosition(), 8);
    field.setText(QStringLiteral("x\ty"));
    EXPECT_EQ(field.text(), QStringLiteral("x y"));
}

} // namespace
