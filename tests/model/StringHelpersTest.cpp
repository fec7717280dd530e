#include "model/StringHelpers.h"
#include "model/TrimLines.h"

#include <gtest/gtest.h>

TEST(StringHelpers, Trim) {
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        // The whitespace pass stops at the trailing control character; the control pass
        // does not remove the space it uncovers.
        {QStringLiteral("\t x \x01"), QStringLiteral("x ")},
        {QStringLiteral("  two words \n"), QStringLiteral("two words")},
        {QStringLiteral("\x02 y"), QStringLiteral(" y")},
        {QString(), QString()},
        {QStringLiteral(" \u00a0\u2028"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Trim_Str(c.in), c.out) << c.in.toStdString();
}

TEST(StringHelpers, TrimOfLinesIsTheTrimOfTheirText) {
    // The text the lines make is trimmed as one, across the line feeds that join them.
    const QString texts[] = {
        QStringLiteral("\t x \x01"),         QStringLiteral("\n\n a\nb \n\n"), QStringLiteral(" \x01\n\x01 "),
        QStringLiteral("a \n\x01"),          QStringLiteral("\n \x01\n"),       QStringLiteral("\x02\n y\r\n"),
        QStringLiteral("\u00a0\n\u2028x\n"), QStringLiteral("\n\n"),           QString(),
        QStringLiteral("x\u200b\n\t"),      QStringLiteral("a\r\nb\r\n"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QStringList both = text.split(QLatin1Char('\n'));
        Trim_Lines(both);
        EXPECT_EQ(both.join(QLatin1Char('\n')), Trim_Str(text));
        QString one = text;
        Trim_In_Place(one);
        EXPECT_EQ(one, Trim_Str(text));
        // At the end only: what Trim_Str leaves after a first character it keeps.
        QStringList end = text.split(QLatin1Char('\n'));
        Trim_Lines_End(end);
        EXPECT_EQ(end.join(QLatin1Char('\n')), Trim_Str(QStringLiteral("!") + text).mid(1));
    }
    QStringList lines{QStringLiteral(" a"), QStringLiteral("b "), QStringLiteral(" ")};
    Trim_Lines_End(lines);
    EXPECT_EQ(lines, (QStringList{QStringLiteral(" a"), QStringLiteral("b")}));
    // A trim that takes everything leaves one empty line.
    lines = QStringList{QStringLiteral(" "), QString(), QStringLiteral("\t")};
    Trim_Lines(lines);
    EXPECT_EQ(lines, QStringList{QString()});
}

TEST(StringHelpers, SlicingAtAndPastTheEnds) {
    const QString abc = QStringLiteral("abc");
    struct Case {
        QString (*fn)(const QString&, int32_t);
        int32_t n;
        QString out;
    };
    const Case cases[] = {
        {Left_Str_substringToIndex, 5, abc},
        {Left_Str_substringToIndex, 2, QStringLiteral("ab")},
        {Left_Str_substringToIndex, -1, QString()},
        {Right_Str_substringFromIndex, 3, abc},
        {Right_Str_substringFromIndex, 2, QStringLiteral("bc")},
        {Right_Str_substringFromIndex, 0, QString()},
        {Right_Str_substringFromIndex, -4, QString()},
        {Read_Str_FromIndex, 3, QString()},
        {Read_Str_FromIndex, 4, QString()},
        {Read_Str_FromIndex, 1, QStringLiteral("bc")},
        {Read_Str_FromIndex, -1, QString()},
        {Read_Str_Upto_Index, -1, QString()},
        {Read_Str_Upto_Index, 3, abc},
        {Read_Str_Upto_Index, 1, QStringLiteral("a")},
        {Read_Str_Upto_Index, 4, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(abc, c.n), c.out) << c.n;
}

TEST(StringHelpers, FileNameCleaning) {
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {QStringLiteral("*name?"), QStringLiteral("name")},
        {QStringLiteral("a.b"), QStringLiteral("a_b")},
        {QStringLiteral("a/b"), QStringLiteral("a_b")},
        {QStringLiteral("a?b"), QStringLiteral("a?b")},
        {QStringLiteral("  <label 1.txt>  "), QStringLiteral("<label 1_txt>")},
        {QStringLiteral("\"/x/\""), QStringLiteral("x")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Remove_Reserve_Char_In_File_Name(c.in), c.out) << c.in.toStdString();
}

TEST(StringHelpers, SearchAndReplace) {
    EXPECT_FALSE(Find_Str(QStringLiteral("abc"), QString()));
    EXPECT_TRUE(Find_Str(QStringLiteral("abc"), QStringLiteral("bc")));
    EXPECT_FALSE(Find_Str(QStringLiteral("abc"), QStringLiteral("BC")));
    EXPECT_TRUE(Find_Str_Case_Insensitive(QStringLiteral("abc"), QStringLiteral("BC")));
    EXPECT_FALSE(Find_Str_Case_Insensitive(QString(), QStringLiteral("a")));
    EXPECT_EQ(Replace_char_in_string(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+")),
              QStringLiteral("a+b+c"));
    // A replacement holding a character of the set is written once, not replaced again.
    EXPECT_EQ(
        stringByReplaceCharacterSet(QStringLiteral("a,b;c"), QStringLiteral(",;"), QStringLiteral(";;")),
        QStringLiteral("a;;b;;c"));
}
