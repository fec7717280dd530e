/*
 * Checks that property lists written as XML or binary read back as the same values, and that input
 * which breaks the rules is refused with an error text. Most tests build a PlistValue, pass it
 * through tw::plistToData and tw::plistFromData and compare the two values. Others hand the reader
 * bytes made by BinaryPlist or by editing written output, or go through tw::plistFromFile with
 * plain files and a pipe. sample() is also compared with what the plistlib script holds, so a
 * change to it has to be made in the script too.
 */
#include "platform/PlistIO.h"
#include "PlistTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <csignal>
#include <sys/stat.h>
#include <thread>

using tw::PlistArray;
using tw::PlistDict;
using tw::PlistFormat;
using tw::PlistValue;
using namespace plisttest;

namespace {

// The text is decoded as UTF-8 up to its first NUL, so the strings below that hold a NUL are put
// together from QChar instead.
PlistValue str(const char* s) {
    return PlistValue(QString::fromUtf8(s));
}

// The same value as the plistlib script's sample.
PlistValue sample(bool withUid) {
    QByteArray bytes;
    // Gives every byte value twice, 0 and 255 included. At 512 bytes the length is also too big
    // for the low nibble of a binary object header, so the longer length form is used.
    for (int i = 0; i < 512; ++i)
        bytes.append(char(i % 256));
    // 2^40 + 3 does not fit in 32 bits, and 0.1 and 1/3 have no exact binary form, so a writer
    // that prints too few digits would bring back a different double.
    PlistDict d{
        {"string", str("Label ü <&> \"quoted\" \U0001F600")},
        {"empty", str("")},
        {"integer", PlistValue::integer(42)},
        {"negative", PlistValue::integer(-7)},
        {"large", PlistValue::integer((qint64(1) << 40) + 3)},
        {"real", PlistValue::real(0.1)},
        {"third", PlistValue::real(1.0 / 3)},
        {"negativeReal", PlistValue::real(-2.5)},
        {"whole", PlistValue::real(2.0)},
        {"yes", PlistValue::boolean(true)},
        {"no", PlistValue::boolean(false)},
        {"data", PlistValue(bytes)},
        {"emptyData", PlistValue(QByteArray())},
        {"date", PlistValue::date(QDateTime(QDate(2020, 5, 17), QTime(12, 30, 45), QTimeZone::utc()))},
        {"array", PlistValue(PlistArray{str("REDURERARIROREVIDUD"), str("<DES>"),
                                        PlistValue(PlistArray{PlistValue::integer(1), PlistValue::real(2.5),
                                                              PlistValue::boolean(false)}),
                                        PlistValue(PlistDict{})})},
        {"dict", PlistValue(PlistDict{
                     {"nested", PlistValue(PlistDict{{"deep", PlistValue(PlistArray{str("x")})}})}})},
        {"emptyArray", PlistValue(PlistArray{})},
    };
    // The plistlib tests ask for the uid in the binary form only, so the XML sample there goes
    // without it. The round-trip test puts a uid through both forms.
    if (withUid)
        d.insert("uid", PlistValue::uid(5));
    return PlistValue(d);
}

// An empty array is how the writer reports a refusal, so nullopt here means that either the
// writing or the reading failed.
std::optional<PlistValue> roundTrip(const PlistValue& v, PlistFormat format) {
    const QByteArray bytes = tw::plistToData(v, format);
    if (bytes.isEmpty())
        return std::nullopt;
    return tw::plistFromData(bytes);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as failure. The file is closed when `f` goes out of scope, so a caller
    // can open the path again as soon as this returns.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(Plist, EveryValueTypeRoundTripsInBothForms) {
    // double(0.1f) is about 0.10000000149, not 0.1, so it comes back wrong if the writer rounds to
    // few digits. 5e-324 is the smallest double above zero and becomes 0 if subnormals are lost.
    const double reals[] = {0.1,
                            1.0 / 3,
                            double(0.1f),
                            -2.5,
                            1e300,
                            5e-324,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    // The minimum has no positive counterpart in qint64: a reader that collects the digits first
    // and negates afterwards would overflow on it.
    const qint64 integers[] = {0, -1, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    PlistArray edges;
    for (double r : reals)
        edges.append(PlistValue::real(r));
    for (qint64 i : integers)
        edges.append(PlistValue::integer(i));
    // The 250 milliseconds make this a date with a fraction of a second, unlike the one in
    // sample().
    edges.append(PlistValue::date(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 250), QTimeZone::utc())));
    edges.append(str("line one\nline two\ttab\r\ncontrol \x01 end"));
    // An object graph of the kind keyed archives are made of.
    edges.append(PlistValue::uid(0));
    // Above 2^31 - 1 (2147483647) but below 2^32 (4294967296), so it is damaged if it passes
    // through a signed 32-bit integer.
    edges.append(PlistValue::uid(4000000000ULL));

    for (PlistFormat format : {PlistFormat::Xml, PlistFormat::Binary}) {
        // Names the format in the message of any failure inside this pass of the loop, since both
        // passes run the same lines.
        SCOPED_TRACE(format == PlistFormat::Xml ? "xml" : "binary");
        const PlistValue whole(PlistArray{sample(true), PlistValue(edges)});
        const auto back = roundTrip(whole, format);
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == whole);
        // A scalar or an empty container is a list of its own.
        for (const PlistValue& root : {str("only"), PlistValue::integer(-3), PlistValue(PlistDict{})}) {
            const auto single = roundTrip(root, format);
            ASSERT_TRUE(single);
            EXPECT_TRUE(*single == root);
        }
    }
}

TEST(Plist, EmptyStringsAndDataStayApartFromAbsentOnes) {
    const auto back =
        roundTrip(PlistValue(PlistArray{str(""), PlistValue(QByteArray(""))}), PlistFormat::Binary);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->at(0).isString());
    // Qt compares a null string or byte array equal to an empty one, so comparing whole values
    // would not show the difference. isNull() asks directly.
    EXPECT_FALSE(back->at(0).toString().isNull());
    EXPECT_FALSE(back->at(1).toData().isNull());
}

TEST(Plist, XmlWithAByteOrderMarkReads) {
    // The first three bytes are the UTF-8 byte-order mark. They stand before the XML declaration,
    // which otherwise has to be the very first thing in a document.
    const auto v = tw::plistFromData("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<plist version=\"1.0\"><array><string>x</string></array></plist>\n");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->at(0).toString(), "x");
}

TEST(Plist, XmlHasTheStandardLayout) {
    // The keys are given as b, a, c and expected as a, b, c, so the output must be sorted by key
    // and not follow the order of insertion.
    const PlistValue v(PlistDict{
        {"b", PlistValue(PlistArray{str("x<y"), PlistValue::boolean(true), PlistValue(PlistArray{})})},
        {"a", PlistValue::integer(-1)},
        {"c", PlistValue(QByteArray("hello"))},
    });
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                "<plist version=\"1.0\">\n"
                                "<dict>\n"
                                "\t<key>a</key>\n"
                                "\t<integer>-1</integer>\n"
                                "\t<key>b</key>\n"
                                "\t<array>\n"
                                "\t\t<string>x&lt;y</string>\n"
                                "\t\t<true/>\n"
                                "\t\t<array/>\n"
                                "\t</array>\n"
                                "\t<key>c</key>\n"
                                "\t<data>\n"
                                "\taGVsbG8=\n"
                                "\t</data>\n"
                                "</dict>\n"
                                "</plist>\n";
    // Compared byte by byte: any change to the indentation, the header or the form of empty
    // containers in the writer fails here and needs the expected text changed with it.
    EXPECT_EQ(tw::plistToData(v, PlistFormat::Xml), expected);
}

// Carriage returns are content (a coupon payload is "COUPON\r\n..."): written raw, any XML
// reader but libplist's would fold them into line feeds.
TEST(Plist, CarriageReturnsSurviveAnyXmlReader) {
    // Holds the pair \r\n, a lone \r and a lone \n. Folding would turn the first two into \n, so
    // the three could no longer be told apart.
    const QString text = QStringLiteral("COUPON\r\nSAVE10\r\nlone\rend\n");
    const QByteArray bytes =
        tw::plistToData(PlistValue(PlistDict{{QStringLiteral("k\r"), PlistValue(PlistArray{PlistValue(text)})}}),
                        PlistFormat::Xml);
    // No raw return may be left in the output, neither in the key nor in the string. They have to
    // be written as character references, which line-end folding leaves alone.
    EXPECT_FALSE(bytes.contains('\r')) << bytes.toStdString();

    const auto ours = tw::plistFromData(bytes);
    ASSERT_TRUE(ours);
    EXPECT_EQ(ours->toDict().value(QStringLiteral("k\r")).at(0).toString(), text);

    // Qt's reader applies the standard's line-end folding, as any other would.
    QXmlStreamReader xml(bytes);
    QStringList strings;
    // readElementText() moves on to the end tag, so the loop goes on behind each text it has
    // taken. The key comes before the array in the document, which gives the order expected below.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && (xml.name() == u"string" || xml.name() == u"key"))
            strings << xml.readElementText();
    // atEnd() is also true after a parse error, so the loop ending does not show by itself that
    // the whole document was read.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(strings, (QStringList{QStringLiteral("k\r"), text}));

    // Files written before, with the returns raw, still read as they did.
    const auto raw = tw::plistFromData("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<plist version=\"1.0\"><array><string>a\r\nb\rc</string></array></plist>\n");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->at(0).toString(), QStringLiteral("a\r\nb\rc"));
}

TEST(Plist, PlistlibReadsWhatWeWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& [format, name] : {std::pair{PlistFormat::Xml, QStringLiteral("xml")},
                                       std::pair{PlistFormat::Binary, QStringLiteral("binary")}}) {
        const QString path = dir.filePath("ours." + name);
        // Only the binary file gets the uid. The script is told the format by name as its last
        // argument, and exit status 0 counts as agreement.
        ASSERT_TRUE(writeFile(path, tw::plistToData(sample(format == PlistFormat::Binary), format)));
        QString output;
        EXPECT_EQ(runPlistlibScript({"check", path, name}, &output), 0) << name.toStdString() << "\n"
                                                                        << output.toStdString();
    }
}

TEST(Plist, WeReadWhatPlistlibWrites) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString output;
    // One run of the script has to leave both files in the folder. The loop below then opens them
    // by the fixed names sample.xml and sample.bin.
    ASSERT_EQ(runPlistlibScript({"write", dir.path()}, &output), 0) << output.toStdString();
    for (const auto& [file, binary] : {std::pair{"sample.xml", false}, std::pair{"sample.bin", true}}) {
        QString error;
        const auto parsed = tw::plistFromFile(dir.filePath(file), &error);
        ASSERT_TRUE(parsed) << file << ": " << error.toStdString();
        // The flag doubles as withUid: the value read from the binary file must hold the uid, the
        // one from XML must not.
        EXPECT_TRUE(*parsed == sample(binary)) << file;
    }
}

TEST(Plist, BadInputIsRefusedCleanly) {
    BinaryPlist p;
    // Arrays nested far deeper than any list we write.
    BinaryPlist deep;
    deep.refSize = 4;
    // Object i is an array whose one element is object i + 1, and the last object is a plain true.
    // Following the references from object 0 therefore goes 20000 arrays down, which could exhaust
    // the stack of a recursive reader.
    for (quint64 i = 0; i < 20000; ++i)
        deep.objects.append(deep.array({i + 1}));
    deep.objects.append(BinaryPlist::trueValue());
    // Sixty levels of arrays holding the next level twice: 2^60 objects once expanded.
    BinaryPlist shared;
    // The data holds just 61 objects, and each reference points forward, so a check for cycles
    // finds nothing wrong here.
    for (quint64 i = 0; i < 60; ++i)
        shared.objects.append(shared.array({i + 1, i + 1}));
    shared.objects.append(BinaryPlist::trueValue());
    BinaryPlist cycle;
    // Object 0 refers to object 1 and object 1 back to object 0, so following the references
    // without a check would never end.
    cycle.objects = {cycle.array({1}), cycle.array({0})};
    BinaryPlist badRef;
    // The list has one object, number 0, so reference 7 points past the offset table.
    badRef.objects = {badRef.array({7})};
    BinaryPlist nonStringKey;
    // Key and value both refer to object 1, the integer 3. As a value it is fine, so the refusal
    // has to come from its use as a key.
    nonStringKey.objects = {nonStringKey.dict({1}, {1}), BinaryPlist::integer(3)};
    // The parser cannot take a key holding NUL, in either string form.
    BinaryPlist nulKey;
    // The explicit length 3 keeps the NUL and the b behind it. Without it the QByteArray would end
    // after the a.
    nulKey.objects = {nulKey.dict({1}, {2}), BinaryPlist::ascii(QByteArray("a\0b", 3)),
                      BinaryPlist::trueValue()};
    BinaryPlist nulUtf16Key;
    // 0x62 heads a UTF-16 string of two units, here 00 61 for the a and 00 00 for the NUL. The
    // length 5 is again needed to keep the zero bytes.
    nulUtf16Key.objects = {nulUtf16Key.dict({1}, {2}), QByteArray("\x62\x00\x61\x00\x00", 5),
                           BinaryPlist::trueValue()};
    // An array that claims 2^62 elements.
    QByteArray hugeArray = QByteArray(1, char(0xAF)) + char(0x13) + bigEndian(quint64(1) << 62, 8);
    BinaryPlist absurdCount;
    // At two bytes a reference, 2^62 elements would take 2^63 bytes, one more than a qint64 can
    // hold. A size check that multiplies before it compares would overflow.
    absurdCount.objects = {hugeArray};
    BinaryPlist absurdData;
    // The header claims 2^40 bytes of data and none follow it, so the length must be held against
    // the bytes present before memory is reserved for it.
    absurdData.objects = {QByteArray(1, char(0x4F)) + char(0x13) + bigEndian(quint64(1) << 40, 8)};
    QByteArray absurdObjects = BinaryPlist{{BinaryPlist::trueValue()}}.bytes();
    // The trailer ends with three 8-byte numbers: object count, top object and table offset. The
    // count thus starts 24 bytes from the end, and is changed here from 1 to 2^40.
    absurdObjects.replace(absurdObjects.size() - 24, 8, bigEndian(quint64(1) << 40, 8));
    // The members are set in order: offsetSize 4, refSize 2, top 9. With a single object, only 0
    // would be a valid top.
    QByteArray topOutOfRange = BinaryPlist{{BinaryPlist::trueValue()}, 4, 2, 9}.bytes();

    QByteArray deepXml = "<plist version=\"1.0\">";
    for (int i = 0; i < 100000; ++i)
        deepXml += "<array>";
    for (int i = 0; i < 100000; ++i)
        deepXml += "</array>";
    deepXml += "</plist>";

    // The binary data with the unknown version is 8 + 40 = 48 bytes long, enough to hold a 32-byte
    // trailer, so it is not refused for its length alone.
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", "hello world"},
        {"random bytes", QByteArray::fromHex("8f3a00ff13d2c4e1aa0b7c")},
        {"binary header only", "bplist00"},
        {"unknown binary version", "bplist99" + QByteArray(40, '\0')},
        {"unclosed XML", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>x"},
        {"XML comment never closed", "<plist version=\"1.0\"><!-- <array>"},
        {"deep XML", deepXml},
        // Tags the parser might see where the depth count sees a quoted value or a comment.
        {"'<' inside a quoted value", "<plist version=\"1.0><array>\"><string>a</string></array></plist>"},
        {"'<' inside a comment", "<plist version=\"1.0\"><array><!-- </array> --></array></plist>"},
        {"deep binary", deep.bytes()},
        {"shared binary", shared.bytes()},
        {"cyclic binary", cycle.bytes()},
        {"reference out of range", badRef.bytes()},
        {"key that is not a string", nonStringKey.bytes()},
        {"key holding NUL", nulKey.bytes()},
        {"UTF-16 key holding NUL", nulUtf16Key.bytes()},
        {"absurd element count", absurdCount.bytes()},
        {"absurd data length", absurdData.bytes()},
        {"absurd object count", absurdObjects},
        {"top object out of range", topOutOfRange},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(tw::plistFromData(c.data, &error)) << c.name;
        // A refusal without a text also fails the test, since callers rely on the error to tell
        // the user what went wrong.
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }

    // Every truncation of a sound binary list fails; none crashes.
    const QByteArray sound = tw::plistToData(sample(true), PlistFormat::Binary);
    // Starts at the empty array and stops one byte short of the whole. The trailer is found by
    // counting back from the end, so even a cut of one byte shifts every field read from it.
    for (qsizetype n = 0; n < sound.size(); ++n)
        EXPECT_FALSE(tw::plistFromData(sound.left(n))) << n;
    // Truncations of the XML form may or may not parse (the reader is lenient), but never crash.
    const QByteArray xml = tw::plistToData(sample(false), PlistFormat::Xml);
    // The result is dropped on purpose: the test only needs each call to return. Steps of seven
    // bytes keep the number of parses down.
    for (qsizetype n = 0; n < xml.size(); n += 7)
        (void)tw::plistFromData(xml.left(n));
}

// A list of many items (a design's objects) is read item by item, on every core: whatever the
// layout of its text, it reads as the values it holds, and an item the parser refuses fails the
// whole list as it would fail read as one.
TEST(Plist, AListOfManyItemsReadsAsTheValuesItHolds) {
    PlistArray items;
    // Items 0, 3, 6 and so on are full samples, the others short arrays that differ by their
    // number, so items put back in the wrong order do not compare equal. Item 299 is a short one
    // (299 % 3 is 2), which the broken list below depends on.
    for (int i = 0; i < 300; ++i)
        items.append(i % 3 == 0 ? sample(true)
                                : PlistValue(PlistArray{PlistValue::integer(i), str("<&> \"x\""),
                                                        PlistValue::uid(quint64(i)), PlistValue(PlistArray{}),
                                                        PlistValue(PlistDict{}), PlistValue::boolean(i % 2)}));
    const PlistValue whole(items);
    const QByteArray written = tw::plistToData(whole, PlistFormat::Xml);
    const qsizetype second = written.indexOf("\n\t<", written.indexOf("<array>") + 8);
    // QByteArray(written) makes a copy, because replace() and insert() change the array they are
    // called on. No string in the items holds a line end, so replacing ">\n" only touches white
    // space outside string content.
    const struct {
        const char* name;
        QByteArray text;
    } layouts[] = {
        {"as written", written},
        {"without line ends between tags", QByteArray(written).replace(">\n", ">")},
        {"with carriage returns and tabs between tags", QByteArray(written).replace(">\n", ">\r\n\t ")},
        {"with comments inside items", QByteArray(written).replace("<integer>", "<!-- a number --><integer>")},
        {"with a string in a section", QByteArray(written).replace("<string>REDURERARIROREVIDUD</string>",
                                                                   "<string><![CDATA[REDURERARIROREVIDUD]]></string>")},
        {"with a comment between items", QByteArray(written).insert(second, "<!-- between -->")},
        {"with a byte-order mark", "\xEF\xBB\xBF" + written},
        {"without a declaration", written.mid(written.indexOf("<plist"))},
    };
    for (const auto& layout : layouts) {
        QString error;
        const auto back = tw::plistFromData(layout.text, &error);
        ASSERT_TRUE(back) << layout.name << ": " << error.toStdString();
        EXPECT_TRUE(*back == whole) << layout.name;
    }

    QByteArray broken = written;
    // The tags stay balanced, so the XML is still well formed and only the unknown element is
    // wrong. It sits in the last item, so a reader that looks at the first items alone would miss
    // it.
    broken.replace("<integer>299</integer>", "<number>299</number>");
    QString error;
    EXPECT_FALSE(tw::plistFromData(broken, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Plist, NestingUpToTheLimitReads) {
    PlistValue v = str("core");
    // The string itself counts as a level, so the loop adds one array fewer than the limit. With a
    // limit of 4, it would wrap "core" in three arrays.
    for (int i = 1; i < tw::kMaxPlistDepth; ++i)
        v = PlistValue(PlistArray{v});
    for (PlistFormat format : {PlistFormat::Xml, PlistFormat::Binary}) {
        const auto back = roundTrip(v, format);
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == v);
    }
    // One more array goes past the limit, and the writer must refuse it rather than write a list
    // that the reader would turn down.
    EXPECT_TRUE(tw::plistToData(PlistValue(PlistArray{v}), PlistFormat::Binary).isEmpty());
}

// A file of several megabytes (read into its own large buffer) and a pipe, which tells no size and
// is read on as it comes, both read back whole, in both forms.
TEST(Plist, LargeFilesAndPipesAreReadWhole) {
    PlistArray pieces;
    // Each piece has its own length and its own fill byte, from 'a' for the first to '~' for the
    // thirtieth, so pieces that are mixed up or cut do not compare equal. Together they hold
    // 3000525 bytes, above the 2 MiB asserted below.
    for (int i = 0; i < 30; ++i)
        pieces.append(PlistValue(QByteArray(100'003 + i, char('a' + i))));
    const PlistValue large(PlistDict{{QStringLiteral("pieces"), PlistValue(pieces)},
                                     {QStringLiteral("last"), PlistValue(QStringLiteral("end"))}});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::signal(SIGPIPE, SIG_IGN); // a reader that stops early fails the test, not the process
    for (PlistFormat format : {PlistFormat::Xml, PlistFormat::Binary}) {
        const QByteArray bytes = tw::plistToData(large, format);
        ASSERT_GT(bytes.size(), 2 * 1024 * 1024);

        const QString file = dir.filePath(QStringLiteral("large-%1").arg(int(format)));
        ASSERT_TRUE(writeFile(file, bytes));
        QString error;
        const auto fromFile = tw::plistFromFile(file, &error);
        ASSERT_TRUE(fromFile) << error.toStdString();
        EXPECT_TRUE(*fromFile == large);

        // The format number is part of the name because mkfifo() fails on a path that exists
        // already, and the loop runs twice in the same folder.
        const QString pipe = dir.filePath(QStringLiteral("pipe-%1").arg(int(format)));
        ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Opening a pipe for writing waits until someone opens it for reading, and a write larger
        // than the pipe's buffer waits for the reader to empty it. Done on one thread, writing and
        // reading would wait for each other forever.
        std::thread writer([&] {
            QFile out(pipe);
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes);
        });
        const auto fromPipe = tw::plistFromFile(pipe, &error);
        // Must come before the assertion: a failed ASSERT returns from the test, and destroying a
        // thread that has not been joined ends the whole process.
        writer.join();
        ASSERT_TRUE(fromPipe) << error.toStdString();
        EXPECT_TRUE(*fromPipe == large);
    }
}

TEST(Plist, OversizedFileIsRefusedBeforeReading) {
    QTemporaryDir dir;
    QFile f(dir.filePath("huge.plist"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that has to be refused.
    ASSERT_TRUE(f.resize(tw::kMaxPlistBytes + 1)); // sparse: costs no disk
    f.close();
    QString error;
    EXPECT_FALSE(tw::plistFromFile(f.fileName(), &error));
    // A missing file gives no value as well, rather than an empty list.
    EXPECT_FALSE(tw::plistFromFile(dir.filePath("missing.plist"), &error));
}

TEST(Plist, WriterRefusesWhatCouldNotBeReadBack) {
    const struct {
        const char* name;
        PlistValue value;
    } cases[] = {
        {"empty root", PlistValue()},
        {"empty element", PlistValue(PlistArray{str("a"), PlistValue()})},
        {"NUL in a string", PlistValue(QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")))},
        {"NUL in a key", PlistValue(PlistDict{{QString(QChar(0)), str("x")}})},
        {"date too far away", PlistValue::date(QDateTime(QDate(2200, 1, 1), QTime(0, 0), QTimeZone::utc()))},
    };
    for (const auto& c : cases) {
        // Both forms must refuse the same values, although a binary string carries its length and
        // could hold a NUL that XML cannot express.
        for (PlistFormat format : {PlistFormat::Xml, PlistFormat::Binary}) {
            QString error;
            EXPECT_TRUE(tw::plistToData(c.value, format, &error).isEmpty()) << c.name;
            EXPECT_FALSE(error.isEmpty()) << c.name;
        }
    }
}
