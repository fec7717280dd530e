// Our writer's bytes against golden files written by hand from the layout with Python's
// plistlib, and the golden files read back.
#include "DesignFileTestSupport.h"
#include "mainwindow/formats/DesignFileObjects.h"
#include "platform/PlistIO.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace designfile_test;

namespace {

// A file that cannot be opened gives empty bytes instead of an error, which is why the golden test
// first asserts that its file is not empty.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Turns the items into XML in memory. A refusal by the writer is reported here, so that it is not
// mistaken for a mere difference in the bytes.
QByteArray written(const LabelDesignArray& array) {
    EXPECT_FALSE(array.refusal.has_value());
    return tw::plistToData(tw::PlistValue(array.items), tw::PlistFormat::Xml);
}

// The design read back, written again (barcodes given back the identifier the reader replaced).
QByteArray rewritten(const LabelDesign& design, bool asTemplate, const QString& barcodeID) {
    // The design is const, but its unique_ptrs still point to changeable objects, so this alters
    // the caller's design in place.
    for (const auto& g : design.graphics)
        if (g->kind() == GraphicKind::Barcode)
            g->control_ID = barcodeID;
    return written(Label_Design_To_Array(design.startOption, design.card, design.spreadsheet, pointers(design.graphics),
                                         asTemplate));
}

struct GoldenCase {
    const char* file;
    bool asTemplate;
};

class DesignFileGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(DesignFileGolden, WriterMatchesTheHandMadeFileAndReadsItBack) {
    ScopedDesignGlobals globals;
    const GoldenCase c = GetParam();
    const QByteArray golden = readAll(fixture(QString::fromLatin1(c.file)));
    ASSERT_FALSE(golden.isEmpty());

    const auto graphics = goldenGraphics();
    const QByteArray ours = written(Label_Design_To_Array(QStringLiteral("L"), goldenCard(), goldenSpreadsheet(),
                                                          pointers(graphics), c.asTemplate));
    // Compared twice on purpose: as text, so that a mismatch prints legibly, and then as bytes,
    // which is the strict check, since decoding can turn different invalid bytes into the same
    // replacement character.
    EXPECT_EQ(QString::fromUtf8(ours), QString::fromUtf8(golden));
    EXPECT_EQ(ours, golden);

    RecordingServices services;
    const DesignFileRead read = Read_Design_File(fixture(QString::fromLatin1(c.file)), services);
    ASSERT_EQ(read.status, DesignFileStatus::LabelDesign) << read.failure.reason.toStdString();
    ASSERT_EQ(read.design->graphics.size(), 6u);
    // The barcode holds no picture, so the reader asked for one for its stored value.
    EXPECT_EQ(services.renderedValues, QStringList{QStringLiteral("https://example.com/a?b=1&c=2")});
    // BAR_7 is the identifier goldenGraphics gives its barcode. The reader has issued a fresh one
    // from the counter, and that alone would make the bytes differ.
    EXPECT_EQ(rewritten(*read.design, c.asTemplate, QStringLiteral("BAR_7")), golden);
}

INSTANTIATE_TEST_SUITE_P(Files, DesignFileGolden,
                         ::testing::Values(GoldenCase{"golden.plist", false}, GoldenCase{"golden_template.plist", true}));

TEST(DesignFileGolden, DataItemsAreLaidOutAsTheStandardWriterDoes) {
    // Goes through all 256 byte values twice, and is long enough for its base64 text to need
    // several lines, so the line width and indentation are compared too. The nested array below
    // adds data at a deeper indentation and an empty data item.
    QByteArray bytes;
    for (int i = 0; i < 512; ++i)
        bytes.append(char(i % 256));
    const tw::PlistArray items = {tw::PlistValue(kDesignFileMagic), tw::PlistValue(kLabelDesignKind),
                                  tw::PlistValue(bytes),
                                  tw::PlistValue(tw::PlistArray{tw::PlistValue(QByteArray("\x89PNG")),
                                                                tw::PlistValue(QByteArray())})};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.zbs"));
    ASSERT_EQ(Write_Design_File(path, items).status, DesignWriteStatus::Written);
    EXPECT_EQ(QString::fromUtf8(readAll(path)), QString::fromUtf8(readAll(fixture(QStringLiteral("golden_data.plist")))));
}

// Writing as a template must not reach back into the caller's objects. The design stays open after
// such an export, so its series and column bindings have to be the ones it had before.
TEST(DesignFileGolden, TemplateLeavesTheDesignBound) {
    ScopedDesignGlobals globals;
    const auto graphics = goldenGraphics();
    (void)Label_Design_To_Array(QStringLiteral("L"), goldenCard(), goldenSpreadsheet(), pointers(graphics), true);
    EXPECT_EQ(graphics[0]->data_source_type, 1);
    EXPECT_EQ(graphics[0]->batch_list_name, QStringLiteral("Prices"));
    EXPECT_EQ(graphics[1]->excel_col_indx, 2);
}

TEST(DesignFileGolden, PythonPlistlibReadsWhatWeWrite) {
    ScopedDesignGlobals globals;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.zbs"));
    const auto graphics = goldenGraphics();
    // A real picture this time, so that the data item holds PNG bytes in its archive.
    QImage pixels(30, 10, QImage::Format_RGB32);
    pixels.fill(Qt::white);
    graphics[2]->Set_Barcode_image(tw::Picture::fromImage(pixels));
    const DesignFileWrite result = Save_Label_Design_File(path, QStringLiteral("L"), goldenCard(),
                                                          goldenSpreadsheet(), pointers(graphics), false);
    ASSERT_EQ(result.status, DesignWriteStatus::Written) << result.reason.toStdString();

    // Raw string, so the backslash escapes reach Python undecoded. Item 41 is the object count as
    // text and the records follow from 42, which makes items[44] the barcode; its item 29 holds a
    // property list of its own, loaded in a second step. A failed assert ends Python with a
    // non-zero exit code and a traceback on standard error, which the last check prints.
    const char* script = R"(
import plistlib, sys
items = plistlib.load(open(sys.argv[1], 'rb'))
assert items[0] == 'REDURERARIROREVIDUD' and items[1] == '<DES>' and items[41] == '6', items[:2]
assert [r[0] for r in items[42:]] == ['T', 'I', 'B', 'L', 'D', 'S']
assert [len(r) for r in items[42:]] == [43, 45, 74, 24, 25, 22]
assert items[42][35] == 'Line one\nLine two\tTabbed &<>"\' \u00e9t\u00e9 \u6f22\u5b57 \U0001F600'
archive = plistlib.loads(items[44][29])
assert archive['$archiver'] == 'NSKeyedArchiver'
assert any(isinstance(o, bytes) and o.startswith(b'\x89PNG') for o in archive['$objects'])
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // Also false when python3 cannot be started at all, so a machine without it fails this test
    // instead of skipping it.
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

} // namespace
