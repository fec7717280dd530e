// The values an import takes from text, CSV and pasted text and from a picture folder.
#include "datasources/ImportValues.h"
#include "datasources/SeriesBound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Googletest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace beside QString and not in the unnamed one below. A failed comparison then shows the
// text in quotes, which makes blanks at either end visible.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Decodes the literals as UTF-8, so expected values such as "Ørsted x" compare as characters and
// not as bytes.
QStringList list(std::initializer_list<const char*> values) {
    QStringList out;
    for (const char* v : values)
        out << QString::fromUtf8(v);
    return out;
}

// An ASSERT returns from this helper only, so after a failed open the calling test still runs on.
// The QFile destructor flushes and closes, so the bytes are on disk before the import opens the
// file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(ImportValues, TextLinesByTheLineRule) {
    // The cleaning rule behind the cases below: backslash, braces and the blank at the end go. A
    // line such as "{}" is therefore left empty and gives no value.
    EXPECT_EQ(chk_and_insert_validation(QStringLiteral("a\\b{c} ")), QStringLiteral("abc"));
    const struct {
        const char* name;
        const char* text;
        QStringList values;
        // Counts values, not characters: "one\rtwo\rthree" loses two CRs but is one changed value.
        // Dropped braces do not count, as the attribute-like line shows with 0.
        int changed;
    } cases[] = {
        {"line feeds, empty lines give nothing", "one\n\n  \ntwo\n{}\n", list({"one", "two"}), 0},
        {"CRLF gives one value per line", "one\r\ntwo\r\n", list({"one", "two"}), 0},
        {"CRs left inside a line become spaces", "one\rtwo\rthree", list({"one two three"}), 1},
        {"attribute-like lines are values like any other", "a\n{NSFont = \"Helvetica\";}\nb", list({"a", "NSFont = \"Helvetica\";", "b"}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Splitting at LF alone leaves a CR at the end of each CRLF line, and the import has to
        // drop it without counting a change.
        const ImportedValues got = Text_Import_Values(QString::fromUtf8(c.text).split(QLatin1Char('\n')));
        EXPECT_EQ(got.values, c.values);
        EXPECT_EQ(got.changed, c.changed);
    }
}

// Covers record ends, quoting and the change count together, because a line break means something
// else inside a quoted field than outside it.
TEST(ImportValues, CsvAsItsWritersWriteIt) {
    const struct {
        const char* name;
        const char* text;
        QStringList values;
        int changed;
    } cases[] = {
        {"LF", "a,b\nc,d\n", list({"a", "b", "c", "d"}), 0},
        {"CR", "a,b\rc,d", list({"a", "b", "c", "d"}), 0},
        {"CRLF", "a,b\r\nc,d\r\n", list({"a", "b", "c", "d"}), 0},
        {"one column", "x\ny\n", list({"x", "y"}), 0},
        {"a quoted comma", "\"Smith, John\",7", list({"Smith, John", "7"}), 0},
        {"a doubled quote", "\"say \"\"hi\"\"\",b", list({"say \"hi\"", "b"}), 0},
        {"a quoted line break", "\"two\nlines\",z", list({"two lines", "z"}), 1},
        {"empty fields give nothing", "a,,b,\n,", list({"a", "b"}), 0},
        // A quote quotes a field only as its first character; elsewhere it is part of the value.
        {"a quote inside a field", "ab\"c,d\"e,f", list({"ab\"c", "d\"e", "f"}), 0},
        {"quotes inside a field stay", "ab\"c\"d,x\"\"y", list({"ab\"c\"d", "x\"\"y"}), 0},
        {"a field quoted after a break", "a\n\"b,c\"", list({"a", "b,c"}), 0},
        {"a quoted CRLF", "\"x\r\ny\",z\r\nw", list({"x y", "z", "w"}), 1},
        {"a quoted field over three lines", "\"\nb\n\",c", list({"b", "c"}), 0},
        // A quote that opens no whole quoted field is part of the value, as typed.
        {"text after the closing quote", "\"ab\"cd,e", list({"\"ab\"cd", "e"}), 0},
        {"a quote never closed", "\"ab,c\nd", list({"\"ab", "c", "d"}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lines are cut before any quote is looked at, so a quoted break arrives in two
        // pieces, `"two` and `lines",z`, which the import must join again. The CR case arrives as
        // a single piece and must be split there. A break that becomes a space inside the value
        // counts as changed; breaks at the ends of a field, as in the three-line case, fall away
        // uncounted.
        const ImportedValues got = Csv_Import_Values(QString::fromUtf8(c.text).split(QLatin1Char('\n')));
        EXPECT_EQ(got.values, c.values);
        EXPECT_EQ(got.changed, c.changed);
    }
}

// A text saved by a spreadsheet program ("Unicode text", tab-separated) quotes a cell holding a
// quote, a tab or a line break; each record is one value, its cells as the program shows them.
// A quote that opens no whole quoted cell was typed, and stays.
TEST(ImportValues, TextCellsAreReadAsSpreadsheetsQuoteThem) {
    // Tabs between cells stay in the value, so `a`, `"b\tc"` and `"d"` become one text with three
    // tabs. An empty first cell goes together with its tab, leaving just "x".
    const struct {
        const char* name;
        const char* text;
        QStringList values;
        int changed;
    } cases[] = {
        {"a doubled quote", "\"say \"\"hi\"\"\"\nplain", list({"say \"hi\"", "plain"}), 0},
        {"a quoted line break is one value, told", "\"two\nlines\"\nz", list({"two lines", "z"}), 1},
        {"a quoted tab between cells", "a\t\"b\tc\"\t\"d\"", list({"a\tb\tc\td"}), 0},
        {"an empty quoted cell", "\"\"\tx", list({"x"}), 0},
        {"text after the closing quote", "\"12\" long\nnext", list({"\"12\" long", "next"}), 0},
        {"a quote never closed takes no line after it", "\"open\nb\nc", list({"\"open", "b", "c"}), 0},
        {"a quote inside a cell", "ab\"c\td\"", list({"ab\"c\td\""}), 0},
        {"a closing quote on a later line", "\"a\nb\"\tc\nd", list({"a b\tc", "d"}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedValues got = Text_Import_Values(QString::fromUtf8(c.text).split(QLatin1Char('\n')));
        EXPECT_EQ(got.values, c.values);
        EXPECT_EQ(got.changed, c.changed);
    }
    // A document's text is its lines as they stand.
    EXPECT_EQ(Text_Import_Values(QStringList{"\"say \"\"hi\"\"\""}, ImportTextKind::Rtf).values,
              list({"\"say \"\"hi\"\"\""}));
}

TEST(ImportValues, PasteKeepsBlankLinesInFileModeOnly) {
    // Holds one line of spaces and one empty line. File mode keeps the spaces as a value, the
    // other mode drops both, and "b " loses its last blank in either.
    const QString pasted = QStringLiteral("a\n   \n\nb ");
    EXPECT_EQ(Pasted_Import_Values(pasted, true).values, list({"a", "   ", "b"}));
    EXPECT_EQ(Pasted_Import_Values(pasted, false).values, list({"a", "b"}));
    // Blank text as a whole is refused even in file mode, where a line of spaces between other
    // lines would count as a value.
    EXPECT_EQ(Pasted_Import_Values(QStringLiteral(" \n\t"), true).failure, QStringLiteral("Please enter some data."));
}

TEST(ImportValues, FilesByKind) {
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    // UTF-16 little endian with its byte order mark. The length 8 is given because the text holds
    // zero bytes, at the first of which a plain C string would end. The upper-case ending must
    // still select the CSV rules, or "a,b" would come back as one value.
    writeFile(at("values.CSV"), "\xff\xfe" + QByteArray("a\0,\0b\0\n\0", 8));
    // The font name belongs to the font table and must not turn up among the values.
    writeFile(at("values.rtf"), R"({\rtf1\ansi{\fonttbl{\f0 Helvetica;}}{\b Bold} first\par second\par})");
    // Starts with the PNG signature under a .txt name, so it must be refused for its content and
    // not for its ending.
    writeFile(at("binary.txt"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    writeFile(at("empty.txt"), " \n\n");
    // Not blank, but cleaning removes each character, so it ends up refused like the blank file.
    writeFile(at("braces.txt"), "{}\n\\\n");
    EXPECT_EQ(Read_Import_File(at("values.CSV")).values, list({"a", "b"}));
    // Every run of an RTF document, not only its first.
    EXPECT_EQ(Read_Import_File(at("values.rtf")).values, list({"Bold first", "second"}));
    for (const char* refused : {"binary.txt", "empty.txt", "braces.txt"}) {
        SCOPED_TRACE(refused);
        const ImportedValues got = Read_Import_File(at(refused));
        EXPECT_TRUE(got.values.isEmpty());
        EXPECT_EQ(got.failure, kImportCorruptFile);
    }
    EXPECT_EQ(Read_Import_File(at("missing.txt")).failure, QStringLiteral("Please select a valid file."));
}

TEST(ImportValues, EveryEncodingAndLineEndGivesTheSameValues) {
    QTemporaryDir dir;
    const QString text = QStringLiteral("Café\nØrsted {x}\n\nlast");
    // Works on a copy, since replace() edits the string in place and `text` is still needed with
    // plain line feeds.
    const QString crlf = QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // Copies the UTF-16 units as they lie in memory, two bytes each, which matches the FF FE mark
    // on a little-endian machine.
    const auto utf16le = [](const QString& t) {
        return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf8.txt", text.toUtf8()},
        {"utf8-bom-crlf.txt", "\xEF\xBB\xBF" + crlf.toUtf8() + "\r\n"},
        {"utf16-crlf.txt", utf16le(crlf)},
        {"cp1252-blank-ends.txt", "\n \n" + text.toLatin1() + "\n\n"},
    };
    // In the cp1252 file é and Ø are single bytes that are not valid UTF-8 where they stand, so
    // the reader has to fall back to the one-byte encoding. In the BOM file the mark must not
    // stick to "Café".
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        writeFile(dir.filePath(QLatin1String(f.name)), f.bytes);
        const ImportedValues got = Read_Import_File(dir.filePath(QLatin1String(f.name)));
        EXPECT_EQ(got.failure, QString());
        EXPECT_EQ(got.values, list({"Café", "Ørsted x", "last"}));
    }
}

TEST(ImportValues, PictureFolderTakesItsOwnPicturesOnly) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // A folder whose name ends like a picture must not be listed as one.
    ASSERT_TRUE(folder.mkpath(QStringLiteral("pictures.png")));
    // Must exist before the loop below, because QFile creates no folders. Its inner.png shows that
    // the search does not go down into subfolders.
    ASSERT_TRUE(folder.mkpath(QStringLiteral("sub")));
    for (const char* name : {"photo.JPG", "b.png", "notes.txt", "sub/inner.png", "line\nbreak.gif"})
        writeFile(folder.filePath(QString::fromUtf8(name)), "x");
    const ImportedValues got = Picture_Folder_Values(dir.path());
    // A name with a line break cannot be a line of a series: it is skipped and counted.
    EXPECT_EQ(got.values, (QStringList{folder.filePath(QStringLiteral("b.png")), folder.filePath(QStringLiteral("photo.JPG"))}));
    EXPECT_EQ(got.changed, 0);
    // Only the picture with the broken name counts as skipped; notes.txt, the subfolder and the
    // folder named like a picture do not.
    EXPECT_EQ(got.skipped, 1);

    QTemporaryDir empty;
    writeFile(QDir(empty.path()).filePath(QStringLiteral("readme.txt")), "x");
    EXPECT_EQ(Picture_Folder_Values(empty.path()).failure,
              QStringLiteral("The selected folder does not contains any image with supported extension."));
}

TEST(ImportValues, SourcesWithMoreValuesThanASeriesHoldsAreRefused) {
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    QByteArray full;
    // Each line is one value, and the line feed after the last one adds none, so the file holds
    // exactly the limit.
    for (qsizetype i = 0; i < kMaxSeriesValues; ++i)
        full += "a\n";
    // As many values as a series holds are taken; one more is refused, in every encoding and as
    // CSV fields on one line.
    writeFile(at("full.txt"), full);
    EXPECT_EQ(Read_Import_File(at("full.txt")).values.size(), kMaxSeriesValues);
    const QByteArray over = full + "a\n";
    const QString wide = QString::fromLatin1(over);
    writeFile(at("over.txt"), over);
    writeFile(at("over16.txt"), "\xff\xfe" + QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2));
    // Replaces in a copy, as `over` is used again below. The comma at the end leaves an empty
    // field, which gives no value, so the count stays one above the limit.
    writeFile(at("over.csv"), QByteArray(over).replace('\n', ','));
    // The space after each \par ends the control word; without it the next "a" would be read as
    // part of its name.
    writeFile(at("over.rtf"), "{\\rtf1 " + QByteArray(over).replace("\n", "\\par ") + "}");
    for (const char* name : {"over.txt", "over16.txt", "over.csv", "over.rtf"}) {
        SCOPED_TRACE(name);
        const ImportedValues got = Read_Import_File(at(name));
        // Too many values refuse the whole source; it is not cut down to the first ones that fit.
        EXPECT_TRUE(got.values.isEmpty());
        EXPECT_EQ(got.failure, Import_Too_Large_Message());
    }
    EXPECT_FALSE(Pasted_Import_Values(wide, true).failure.isEmpty());
}
