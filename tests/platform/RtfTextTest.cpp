// Our RTF text against LibreOffice Writer's text conversion of the same documents. A common
// command-line RTF converter cuts characters to 8 bits and turns tabs into line breaks, so it
// is no reference.
#include "platform/RtfText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tw;

namespace {

// The name also becomes the file name in the converter test, name.rtf going in and name.txt coming
// out, so each must be unique and valid as a file name.
struct RtfCase {
    const char* name;
    const char* rtf;
    const char* text; // our text, whitespace normalised
};

const RtfCase kCases[] = {
    {"bold_first_word",
     R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fswiss Helvetica;}}{\colortbl;\red255\green0\blue0;})"
     R"(\f0\fs24 {\b Bold} plain words\par second line\par})",
     "Bold plain words\nsecond line"},
    {"hex_escape", R"({\rtf1\ansi\ansicpg1252 Caf\'e9\par M\'fcller\par})", "Café\nMüller"},
    {"unicode_with_skip", R"({\rtf1\ansi\uc1 Price \u8364? 12\par\uc2 Sign \u8364\'80\'80!\par})",
     "Price € 12\nSign €!"},
    {"par_and_line", R"({\rtf1\ansi one\line two\par three\tab four\par})", "one\ntwo\nthree four"},
    {"tables_and_info",
     R"({\rtf1\ansi{\fonttbl{\f0 Times;}{\f1 Arial;}}{\colortbl;\red0\green0\blue255;})"
     R"({\stylesheet{\s0 Normal;}}{\info{\title Secret}{\author Me}})"
     R"({\*\generator Writer;}{\header head\par}\cf1 Body\par{\*\unknown x}end\par})",
     "Body\nend"},
    {"escaped_symbols", R"({\rtf1\ansi a\\b\{c\}\par})", "a\\b{c}"},
};

// Evens out what two converters may do differently without the text being different: line ends,
// byte order mark, runs of white space and blank lines at the end. For example
// "three\tfour\r\n\r\n" becomes "three four". Empty lines between others stay and must match.
QString normalised(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // simplified() does not count U+FEFF as white space, so a mark left in place would make the
    // first line differ.
    text.replace(QChar(0xFEFF), QString());
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    // A closing \par leaves an empty piece after the last line break, which the expected texts do
    // not have.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TEST(RtfText, GivesThePlainTextOfEveryRun) {
    for (const RtfCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> text = Rtf_Plain_Text(QByteArray(c.rtf));
        // Ends the test here, since the next line dereferences the result.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(normalised(*text), QString::fromUtf8(c.text));
    }
}

// Writes every case to a file, converts them all in a single run, then compares each output with
// our text. The expected texts in the table play no part, so this also checks cases whose
// expectation might be mistaken.
TEST(RtfText, EqualsWordProcessorTextConversion) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // A machine without LibreOffice fails this test; it is not skipped.
    ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice Writer is needed as the reference";
    QTemporaryDir dir;
    // A profile of its own inside the temporary folder keeps the run apart from the user's
    // settings and from an office already open. The folder's path starts with a slash, which
    // completes the file URL.
    QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                          QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                          dir.filePath(QStringLiteral("out"))};
    for (const RtfCase& c : kCases) {
        const QString path = dir.filePath(QLatin1String(c.name) + QStringLiteral(".rtf"));
        // The file object goes at the end of each round, which flushes and closes it, so every
        // document is complete before the converter starts.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.rtf);
        arguments << path;
    }
    QProcess process;
    process.start(soffice, arguments);
    // Waits up to three minutes, and is false also when the program could not be started.
    ASSERT_TRUE(process.waitForFinished(180000));
    for (const RtfCase& c : kCases) {
        SCOPED_TRACE(c.name);
        QFile converted(dir.filePath(QStringLiteral("out/") + QLatin1String(c.name) + QStringLiteral(".txt")));
        ASSERT_TRUE(converted.open(QIODevice::ReadOnly)) << process.readAllStandardError().toStdString();
        EXPECT_EQ(normalised(*Rtf_Plain_Text(QByteArray(c.rtf))), normalised(QString::fromUtf8(converted.readAll())));
    }
}

// A refusal is nullopt, not an empty string. The third input opens 100,000 groups and closes none,
// so nesting that deep must end in a refusal, not in an exhausted stack.
TEST(RtfText, RefusesWhatIsNoRtfDocument) {
    EXPECT_EQ(Rtf_Plain_Text(QByteArray("plain text")), std::nullopt);
    EXPECT_EQ(Rtf_Plain_Text(QByteArray()), std::nullopt);
    EXPECT_EQ(Rtf_Plain_Text(QByteArray("{\\rtf1 ") + QByteArray(100000, '{')), std::nullopt);
    // Cut short: what was read is kept.
    EXPECT_EQ(Rtf_Plain_Text(QByteArray("{\\rtf1\\ansi abc\\'")), QStringLiteral("abc"));
}

// A bulleted or numbered list as word processors write it: each item's bullet or number comes
// first in a group of its own for readers that draw no lists.
TEST(RtfText, ListItemsGiveTheirTextWithoutBulletOrNumber) {
    const struct {
        const char* name;
        const char* rtf;
    } cases[] = {
        {"bullets of a Windows word processor",
         R"({\rtf1\ansi{\fonttbl{\f0 Times;}{\f3\fbidi \froman\fcharset2 Symbol;}})"
         R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}{\levelnumbers;}}\listid1}})"
         "\n"
         R"(\pard\ls1 {\listtext\pard\plain\f3\fs20 \'b7\tab}4012345678901\par)"
         "\n"
         R"({\listtext\pard\plain\f3\fs20 \'b7\tab}036000291452\par})"},
        {"bullets of a Mac text editor",
         "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\n{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;}\n"
         "\\pard\\tx220\\tx720\\ls1\\ilvl0\\cf0 {\\listtext\t\\uc0\\u8226 \t}4012345678901\\\n"
         "{\\listtext\t\\uc0\\u8226 \t}036000291452\\\n}"},
        {"numbers", R"({\rtf1\ansi\pard\ls2 {\listtext 1.\tab}4012345678901\par{\listtext 2.\tab}036000291452\par})"},
        {"numbers of older writers",
         R"({\rtf1\ansi{\pntext\f1 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta .}}4012345678901\par)"
         R"({\pntext\f1 2.\tab}036000291452\par})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared without normalising, so a tab or space left over from a bullet would show, and
        // the final line break counts.
        EXPECT_EQ(Rtf_Plain_Text(QByteArray(c.rtf)), QStringLiteral("4012345678901\n036000291452\n"));
    }
}
