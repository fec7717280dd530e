/*
 * Checks the way from a file on disk to text: Read_Text_File_Bytes yields bytes or the kind of
 * failure, and the decoders turn bytes into one string or a list of lines. The decoders find the
 * encoding from the bytes alone and answer nullopt for what is no text. The reading tests use real
 * files, pipes and links in temporary folders, while most decoding tests pass bytes directly.
 */
#include "platform/TextFileReading.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>

using namespace tw;

namespace {

// A failed read is recorded with its path, yet decoding goes on with whatever bytes came back, so
// the caller's comparison still runs.
std::optional<QString> decodeFile(const QString& path) {
    const TextFileBytes read = Read_Text_File_Bytes(path);
    EXPECT_EQ(read.failure, TextFileFailure::None) << path.toStdString();
    return Decode_Text_Bytes(read.bytes);
}

} // namespace

// A shell script, whose path the build supplies as a macro, writes the sample files into the
// folder; an exit code other than 0 ends the test.
TEST(TextFileReading, EveryEncodingGivesTheSameText) {
    QTemporaryDir dir;
    ASSERT_EQ(QProcess::execute(QStringLiteral("sh"), {QStringLiteral(TEXT_FIXTURE_SCRIPT), dir.path()}), 0);
    // Every letter here exists in Latin-1, so one expected text serves all these files. The euro
    // sign does not, but Windows-1252 has it, hence the extra line in that file alone.
    const QString names = QStringLiteral("Café\nMüller\nØrsted\n");
    for (const char* file : {"utf8.txt", "utf8-bom.txt", "utf16le-bom.txt", "utf16be-bom.txt", "utf16le.txt",
                             "utf32le-bom.txt", "latin1.txt"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(decodeFile(dir.filePath(QLatin1String(file))), names);
    }
    EXPECT_EQ(decodeFile(dir.filePath(QStringLiteral("cp1252.txt"))), names + QStringLiteral("12 €\n"));
}

TEST(TextFileReading, BytesThatAreNoTextAreRefused) {
    // Lengths are given because a zero byte would otherwise end the array early. In the last case
    // FF FE announces little-endian UTF-16 and 00 D8 is the unit D800, a high surrogate with no
    // partner.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"picture header", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)},
        {"control bytes", QByteArray("ab\x01\x02\x03", 5)},
        {"byte Windows-1252 leaves undefined", QByteArray("caf\xe9 \x81", 6)},
        {"broken UTF-16 after its mark", QByteArray("\xff\xfe\x00\xd8", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode_Text_Bytes(c.bytes), std::nullopt);
    }
    // Tab and form feed are control characters that text may hold, and CRLF comes back as a single
    // line feed.
    EXPECT_EQ(Decode_Text_Bytes(QByteArray("a\tb\r\nc\f")), QStringLiteral("a\tb\nc\f"));
}

TEST(TextFileReading, LinesEndAtEveryKindOfLineEndInEveryEncoding) {
    // The code units are copied as they lie in memory, two bytes each, which agrees with the FF FE
    // mark on a little-endian machine.
    const auto utf16le = [](const QString& text) {
        return QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    // A line end always opens another line, so "a\r\nb\r\n" gives three lines, the last empty, and
    // no bytes give one empty line. CRLF is one end but LF followed by CR is two: "b\n\rc" gives
    // b, an empty line and c.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"LF, last line without one", "a\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"CRLF", "a\r\nb\r\n", {QStringLiteral("a"), QStringLiteral("b"), QString()}},
        {"CR alone, as old Mac programs write", "a\rb\r\rc\r",
         {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c"), QString()}},
        {"all three mixed", "\ra\n\r\nb\n\rc", {QString(), QStringLiteral("a"), QString(), QStringLiteral("b"),
                                                   QString(), QStringLiteral("c")}},
        {"empty lines", "\n\nc\n", {QString(), QString(), QStringLiteral("c"), QString()}},
        {"no bytes", "", {QString()}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xC3\xA9\n\xE2\x82\xAC", {QStringLiteral("é"), QStringLiteral("€")}},
        {"Windows-1252", "caf\xe9\r\x80\r\n", {QStringLiteral("café"), QStringLiteral("€"), QString()}},
        {"UTF-8 with CRs", "\xC3\xA9\r\xE2\x82\xAC", {QStringLiteral("é"), QStringLiteral("€")}},
        {"UTF-16 with its mark", utf16le(QStringLiteral("x\r\n\ny\rz")),
         {QStringLiteral("x"), QString(), QStringLiteral("y"), QStringLiteral("z")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode_Text_Lines(c.bytes), c.lines);
    }
    // A line that is no text makes the whole file none.
    EXPECT_EQ(Decode_Text_Lines(QByteArray("ok\nab\x01\n")), std::nullopt);
}

TEST(TextFileReading, LongTextsReadInPiecesGiveTheSameLines) {
    // The encoding is settled in pieces of 64 KiB, and the lines are made from the last one back
    // while the bytes decoded are let go every few megabytes: a character across a piece's end,
    // a Windows-1252 byte after the first piece, and texts of many megabytes in both encodings.
    const qsizetype piece = 65536;
    // Builds the bytes and the expected lines side by side: 12,000 lines of a little over 1,000
    // bytes, about 12 million in all. The number at the front makes each line unique, so a line
    // lost, repeated or out of order shows.
    const auto manyLines = [](const char* accent, const QString& decoded, const char* lineEnd = "\n") {
        QByteArray bytes;
        QStringList lines;
        const QByteArray filler(1000, 'x');
        for (int i = 0; i < 12000; ++i) {
            bytes += QByteArray::number(i) + filler + accent + lineEnd;
            lines << QString::number(i) + QLatin1String(filler) + decoded;
        }
        // The last line also ends in a line end, so an empty one follows it.
        lines << QString();
        return std::pair{bytes, lines};
    };
    const auto [utf8Bytes, utf8Lines] = manyLines("caf\xC3\xA9", QStringLiteral("café"));
    const auto [cp1252Bytes, cp1252Lines] = manyLines("caf\xE9", QStringLiteral("café"));
    const auto [crBytes, crLines] = manyLines("caf\xC3\xA9", QStringLiteral("café"), "\r");
    const auto [crlfBytes, crlfLines] = manyLines("caf\xE9", QStringLiteral("café"), "\r\n");
    // In the first case 65,535 letters put C3 on the last byte of the first piece and A9 on the
    // first byte of the second. In the second, the first piece is plain ASCII and also valid
    // UTF-8; only E9 at offset 65,546, with no continuation byte after it, settles on
    // Windows-1252.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"UTF-8 across a piece's end", QByteArray(piece - 1, 'a') + "\xC3\xA9\n",
         {QString(piece - 1, QLatin1Char('a')) + QStringLiteral("é"), QString()}},
        {"Windows-1252 after the first piece", QByteArray(piece + 10, 'a') + "\xE9",
         {QString(piece + 10, QLatin1Char('a')) + QStringLiteral("é")}},
        {"megabytes of UTF-8", utf8Bytes, utf8Lines},
        {"megabytes of Windows-1252", cp1252Bytes, cp1252Lines},
        {"megabytes of UTF-8 ending lines in CR", crBytes, crLines},
        {"megabytes of Windows-1252 ending lines in CRLF", crlfBytes, crlfLines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode_Text_Lines(c.bytes), c.lines);
    }
}

TEST(TextFileReading, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("values.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A pipe without a writer would block a plain read forever.
    EXPECT_EQ(Read_Text_File_Bytes(pipe).failure, TextFileFailure::NotRegular);
    const QString link = dir.filePath(QStringLiteral("device.txt"));
    // Links are followed, so the target decides. This one is a device that never reaches an end,
    // and reading it whole would not finish.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    EXPECT_EQ(Read_Text_File_Bytes(link).failure, TextFileFailure::NotRegular);
    EXPECT_EQ(Read_Text_File_Bytes(dir.path()).failure, TextFileFailure::NotRegular);
    // A missing file is told apart from one of the wrong kind.
    EXPECT_EQ(Read_Text_File_Bytes(dir.filePath(QStringLiteral("missing.txt"))).failure,
              TextFileFailure::NotReadable);

    const QString real = dir.filePath(QStringLiteral("real.txt"));
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a\nb\n");
    // Closing writes out the buffered bytes, which the read through the link below depends on.
    file.close();
    const QString linked = dir.filePath(QStringLiteral("linked.txt"));
    ASSERT_TRUE(QFile::link(real, linked));
    EXPECT_EQ(Read_Text_File_Bytes(linked).bytes, QByteArray("a\nb\n"));
}

// One byte past the bound is enough for a refusal, and the answer is TooLarge, not a general read
// failure.
TEST(TextFileReading, AFileOverTheBoundIsRefusedBeforeItIsRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sparse: the size is over the bound without the disk being filled.
    ASSERT_TRUE(file.resize(kMaxTextFileBytes + 1));
    file.close();
    EXPECT_EQ(Read_Text_File_Bytes(path).failure, TextFileFailure::TooLarge);
}
