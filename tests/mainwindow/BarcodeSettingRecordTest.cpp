// The barcode setting record: round trip, hand-made older and shorter files, and the
// checks that refuse a file before any control is filled.
#include "DesignFileTestSupport.h"
#include "mainwindow/formats/BarcodeSettingRecord.h"
#include "platform/NSColorArchive.h"
#include "platform/PlistIO.h"
#include "support/KeyedArchiveBuilders.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace designfile_test;

namespace {

// Writes a filled record as a property list array, reads it back, and feeds fixture arrays through
// the same reader. Items are found by position, so moving one means changing the fixtures, the
// golden file and the literal indexes in these tests together. A read ends as Record, as Failure
// with the index of the offending item and a reason, or as LabelDesign; only the first carries a
// record. The counts below bound the stored chooser indexes, and an index must stay below its
// count: with 31 Data Matrix formats, 30 is accepted and 31 refused.
const BarcodeSettingComboCounts kCounts{3, 3, 41, 4, 31, 5, 6};

// A fixture that can't be loaded is reported by name, and an empty array is read in its place, so
// the test goes on without touching an empty optional. EXPECT is needed because ASSERT can't be
// used in a function that returns a value.
BarcodeSettingRead readFixture(const char* name) {
    const auto items = Load_Design_File_Array(fixture(QString::fromLatin1(name) + QStringLiteral(".plist")));
    EXPECT_TRUE(items.has_value()) << name;
    return Read_Barcode_Setting(items.value_or(tw::PlistArray{}), kCounts);
}

// The returned reference points into the given read, so the read must outlive it; the tests hold
// it in a named local for that reason. Without a record the failure's index and reason are printed
// and a static default record is returned, which stays valid after the call.
const BarcodeSettingRecord& recordOf(const BarcodeSettingRead& read) {
    EXPECT_EQ(read.status, BarcodeSettingStatus::Record) << read.failure.index << " " << read.failure.reason.toStdString();
    static const BarcodeSettingRecord none;
    return read.record ? *read.record : none;
}

// Neighbouring values mostly differ, such as the margins 1.25, 2.5, 0.75, 3 and 4.5, so that two
// swapped items would break the equality check. The golden file is made from this record too, so a
// change here needs a new golden file.
BarcodeSettingRecord richRecord() {
    BarcodeSettingRecord r;
    r.symbologyTitle = QStringLiteral("QR Code");
    // The value, header and footer boxes must be on, because a series pair is written as empty
    // text when its box is off and the round trip would then lose the pairs set below.
    r.data_source_chkbox = r.barcode_value_chk = r.barcode_header_chk = r.barcode_footer_chk = true;
    r.linearValue = QStringLiteral("5901234123457");
    // The line break, the markup characters and the non-ASCII letters must all survive being
    // written to the file and read back.
    r.twoDValue = QStringLiteral("Line 1\nLine 2 &<> \u00e9 \u6f22");
    r.headerText = QStringLiteral("Header");
    r.footerText = QStringLiteral("Footer");
    r.hideHeaderCheckbox = r.hideFooterCheckbox = r.captionCheckbox = r.showinTopCheckbox = true;
    r.headerAlignmentIndex = 2;
    r.footerAlignmentIndex = 1;
    r.liner_or_2D_font = 1;
    // Each such field keeps the typed text beside the number read from its start. The two must
    // agree with what the reader derives, so "1.5cm" goes with 1.5.
    r.height = {QStringLiteral("2.75"), 2.75};
    r.width = {QStringLiteral("1.5cm"), 1.5};
    r.height2D = {QStringLiteral("120"), 120};
    // The last index that a count of 41 allows. The QR level, Data Matrix format and encoding, and
    // resolution indexes are also the last of theirs, so a limit one too low would refuse this
    // record.
    r.qrVersionIndex = 40;
    r.qrLevelIndex = 3;
    r.pdfHeight = {QStringLiteral("30"), 30};
    r.pdfWidth = {QStringLiteral("150"), 150};
    r.pdfLevel = {QStringLiteral("5"), 5};
    r.dmModule = {QStringLiteral("6"), 6};
    r.dmFormatIndex = 30;
    r.dmEncodingIndex = 4;
    r.headerMargin = {QStringLiteral("1.25"), 1.25};
    r.footerMargin = {QStringLiteral("2.50"), 2.5};
    r.valueMargin = {QStringLiteral("0.75"), 0.75};
    r.topBottomMargin = {QStringLiteral("3"), 3};
    r.leftRightMargin = {QStringLiteral("4.5"), 4.5};
    // The record names fonts by PostScript name while the file holds display names, so equality
    // after a round trip needs the lookup to work in both directions.
    r.valueFont = {QStringLiteral("DejaVuSans-Bold"), 11.5};
    r.headerFont = {QStringLiteral("LiberationSerif-Italic"), 9};
    r.footerFont = {QStringLiteral("Arial"), 7.25}; // a family with a configured stand-in
    r.headerColour = tw::Color::rgb(0.1, 0.2, 0.3, 1);
    r.footerColour = tw::Color::rgb(0.25, 0.5, 0.75, 0.5);
    r.valueColour = tw::Color::rgb(1, 0, 0, 1);
    r.backgroundColour = tw::Color::rgb(0.9, 0.9, 0.8, 1);
    r.barColour = tw::Color::rgb(0, 0, 0.5, 1);
    r.resolutionIndex = 5;
    r.resolutionText = QStringLiteral("600");
    r.unit = 2;
    r.ListData_barcode = {{QStringLiteral("111"), QStringLiteral("H1"), QStringLiteral("F1"), QStringLiteral("3")},
                          {QStringLiteral("222"), QStringLiteral(""), QStringLiteral("F2"), QStringLiteral("1")}};
    r.listKind = QStringLiteral("U");
    r.valueSeries = {QStringLiteral("Codes"), QStringLiteral("A-1")};
    r.headerSeries = {QStringLiteral("Heads"), QStringLiteral("B-2")};
    r.footerSeries = {QStringLiteral("Feet"), QStringLiteral("C-3")};
    r.logo = BarcodeSettingLogo{true, QStringLiteral("/logos/qr.png")};
    r.transparentBackground = true;
    return r;
}

TEST(BarcodeSettingRecord, RoundTripThroughAFile) {
    ScopedDesignGlobals globals;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("codes.zbs"));
    const BarcodeSettingRecord record = richRecord();
    ASSERT_EQ(Save_Barcode_Setting_File(path, record).status, DesignWriteStatus::Written);
    const auto items = Load_Design_File_Array(path);
    ASSERT_TRUE(items);
    // Indexes 0 to 58; the last item is the transparent background flag, which shorter files lack.
    EXPECT_EQ(items->size(), 59);
    EXPECT_EQ(Classify_Design_File_Array(*items), DesignFileStatus::BarcodeSetting);
    EXPECT_EQ(items->at(34).toString(), QStringLiteral("DejaVu Sans Bold")); // by display name
    EXPECT_EQ(recordOf(Read_Barcode_Setting(*items, kCounts)), record);
}

// Checks the written file byte for byte against a stored one, then lets Python's own property list
// reader open it, so that a mistake shared by this program's writer and reader would still show.
TEST(BarcodeSettingRecord, GoldenFileAndPythonPlistlib) {
    ScopedDesignGlobals globals;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("codes.zbs"));
    ASSERT_EQ(Save_Barcode_Setting_File(path, richRecord()).status, DesignWriteStatus::Written);
    // After a deliberate change of the layout, TAGWRIGHT_UPDATE_GOLDEN=1 writes the new golden file.
    if (qEnvironmentVariableIsSet("TAGWRIGHT_UPDATE_GOLDEN")) {
        // QFile::copy does not overwrite an existing file, so the old golden file has to go first.
        QFile::remove(fixture(QStringLiteral("golden_setting.plist")));
        QFile::copy(path, fixture(QStringLiteral("golden_setting.plist")));
    }
    QFile written(path), golden(fixture(QStringLiteral("golden_setting.plist")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), golden.readAll());

    // Items 40 to 44 are the five colours, each a binary keyed archive nested as data. Item 48
    // holds the list rows as dictionaries, where an empty header stays as an empty string. A
    // failed assert gives a non-zero exit code and its text on standard error.
    const char* script = R"(
import plistlib, sys
items = plistlib.load(open(sys.argv[1], 'rb'))
assert len(items) == 59 and items[1] == '<BAR>', len(items)
for i in range(40, 45):
    archive = plistlib.loads(items[i], fmt=plistlib.FMT_BINARY)
    assert archive['$archiver'] == 'NSKeyedArchiver', i
assert items[48][1] == {'Value': '222', 'Header': '', 'Footer': 'F2', 'PQ': '1'}
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // False when Python could not be started or ran past 30 seconds; the exit code would mean
    // nothing then.
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

TEST(BarcodeSettingRecord, SeriesPairsFollowTheirCheckBoxes) {
    BarcodeSettingRecord r = richRecord();
    r.barcode_value_chk = false;
    r.barcode_footer_chk = false;
    const tw::PlistArray items = Barcode_Setting_To_Array(r);
    // Items 50 and 51 are the value pair, 52 and 53 the header pair, 54 and 55 the footer pair.
    // Only the header box is still on, so only its pair is written although the record holds all
    // three.
    const QStringList pairs = {items[50].toString(), items[51].toString(), items[52].toString(),
                               items[53].toString(), items[54].toString(), items[55].toString()};
    EXPECT_EQ(pairs, (QStringList{QString(), QString(), QStringLiteral("Heads"), QStringLiteral("B-2"), QString(),
                                  QString()}));
    // A missing logo still fills its place with empty text, so the background flag after it keeps
    // index 58.
    r.logo.reset();
    EXPECT_EQ(Barcode_Setting_To_Array(r)[57].toString(), QString());
}

TEST(BarcodeSettingRecord, OlderAndShorterFiles) {
    ScopedDesignGlobals globals;
    {
        const BarcodeSettingRead read = readFixture("setting_older");
        const BarcodeSettingRecord& r = recordOf(read);
        EXPECT_EQ(r.symbologyTitle, QStringLiteral("Code 128"));
        EXPECT_EQ(r.ListData_barcode.size(), 2);
        EXPECT_EQ(r.ListData_barcode[0].printQuantity, QStringLiteral("2"));
        EXPECT_EQ(r.listKind, QStringLiteral("C"));
        EXPECT_FALSE(r.logo.has_value());
        EXPECT_FALSE(r.transparentBackground.has_value());
    }
    {
        const BarcodeSettingRead read = readFixture("setting_56");
        EXPECT_FALSE(recordOf(read).logo.has_value());
        EXPECT_FALSE(recordOf(read).transparentBackground.has_value());
    }
    {
        // The logo takes items 56 and 57. Ending between them is a failure at the first absent
        // index, whereas ending before both simply means no logo.
        const BarcodeSettingRead read = readFixture("setting_57");
        EXPECT_EQ(read.status, BarcodeSettingStatus::Failure);
        EXPECT_EQ(read.failure.index, 57);
        EXPECT_FALSE(read.record.has_value());
    }
    {
        // The logo is complete here but item 58 is absent, which leaves the flag unset rather than
        // false.
        const BarcodeSettingRead read = readFixture("setting_58");
        ASSERT_TRUE(recordOf(read).logo.has_value());
        EXPECT_EQ(*recordOf(read).logo, (BarcodeSettingLogo{true, QStringLiteral("/logos/qr.png")}));
        EXPECT_FALSE(recordOf(read).transparentBackground.has_value());
    }
}

TEST(BarcodeSettingRecord, Fixtures) {
    ScopedDesignGlobals globals;
    {
        const BarcodeSettingRead read = readFixture("setting_zero_background_58N");
        const BarcodeSettingRecord& r = recordOf(read);
        EXPECT_EQ(r.backgroundColour, tw::Color::clear());
        // A stored flag of false outranks the colour, so even a clear background counts as opaque.
        EXPECT_FALSE(Barcode_Background_Is_Transparent(r.backgroundColour, r.transparentBackground));
    }
    {
        const BarcodeSettingRead read = readFixture("setting_named_clear_background");
        const BarcodeSettingRecord& r = recordOf(read);
        EXPECT_TRUE(Barcode_Background_Is_Transparent(r.backgroundColour, r.transparentBackground));
    }
    {
        // A name no installed face carries is kept for saving, at the size the setting was made with.
        const BarcodeSettingRead read = readFixture("setting_font_not_installed");
        EXPECT_EQ(recordOf(read).valueFont, (tw::Font{QStringLiteral("No Such Typeface Display Name"), 12}));
        EXPECT_EQ(recordOf(read).headerFont, (tw::Font{QStringLiteral("DejaVuSans"), 10}));
    }
    {
        const BarcodeSettingRead read = readFixture("setting_lowercase_flags");
        // Flags are case-sensitive: a lowercase letter reads as false and does not refuse the
        // file. For item 58 that gives a present false, not an unset value.
        EXPECT_FALSE(recordOf(read).data_source_chkbox);
        EXPECT_FALSE(recordOf(read).hideHeaderCheckbox);
        EXPECT_EQ(recordOf(read).transparentBackground, std::optional<bool>(false)); // "y"
    }
    {
        const BarcodeSettingRead read = readFixture("setting_label_design");
        EXPECT_EQ(read.status, BarcodeSettingStatus::LabelDesign);
        EXPECT_FALSE(read.record.has_value());
    }
    {
        const BarcodeSettingRead read = readFixture("setting_colour_random");
        // A colour that can't be decoded falls back to black and the file is still accepted; an
        // item of the wrong type is refused instead.
        EXPECT_EQ(recordOf(read).footerColour, tw::Color::black());
    }
    {
        const BarcodeSettingRead read = readFixture("setting_row_without_pq");
        ASSERT_EQ(recordOf(read).ListData_barcode.size(), 1);
        EXPECT_EQ(recordOf(read).ListData_barcode[0].printQuantity, QString());
    }
    {
        const BarcodeSettingRead read = readFixture("setting_numbers");
        // The number comes from the leading part and the text is kept whole. The 2D height is a
        // whole number, so "3.9" is cut to 3, not rounded to 4.
        EXPECT_EQ(recordOf(read).height, (BarcodeFieldText{QStringLiteral("12.5abc"), 12.5}));
        EXPECT_EQ(recordOf(read).height2D, (BarcodeFieldText{QStringLiteral("3.9"), 3}));
    }
}

TEST(BarcodeSettingRecord, RefusedFiles) {
    ScopedDesignGlobals globals;
    struct Case {
        const char* file;
        int index;
    };
    // The indexes are those of the background colour, the list rows and the Data Matrix format.
    const Case cases[] = {{"setting_colour_not_data", 43}, {"setting_row_not_dictionary", 48},
                          {"setting_datamatrix_format_31", 27}};
    for (const Case& c : cases) {
        const BarcodeSettingRead read = readFixture(c.file);
        EXPECT_EQ(read.status, BarcodeSettingStatus::Failure) << c.file;
        EXPECT_EQ(read.failure.index, c.index) << c.file;
        EXPECT_FALSE(read.failure.reason.isEmpty()) << c.file;
        EXPECT_FALSE(read.record.has_value()) << c.file;
    }
}

TEST(BarcodeSettingRecord, ColourArchivesOfEverySpaceAndTheNamedClearColour) {
    ScopedDesignGlobals globals;
    const auto items = Load_Design_File_Array(fixture(QStringLiteral("setting_56.plist")));
    ASSERT_TRUE(items);
    using namespace tw::test::archives;
    auto archive = [](qint64 space, const char* key, const char* text) {
        return tw::PlistValue(colorArchive(space, {{QString::fromLatin1(key), components(text)}}));
    };
    // Items 40 to 44 are the header, footer, value, background and bar colours, in that order.
    // Where an archive gives no alpha, as in "1 0.5 0.25", the colour is read as opaque.
    tw::PlistArray a = *items;
    a[40] = archive(1, "NSRGB", "1 0.5 0.25");
    a[41] = archive(2, "NSRGB", "0 0 1 0.5");
    a[42] = archive(3, "NSWhite", "0.5");
    a[43] = archive(4, "NSWhite", "0 0");
    // Read before item 43 is replaced below, since two kinds of clear background are tried in the
    // same place.
    const BarcodeSettingRead white = Read_Barcode_Setting(a, kCounts);
    EXPECT_EQ(recordOf(white).backgroundColour, tw::Color::clear()); // device white, clear
    a[44] = archive(5, "NSCMYK", "0 1 1 0");
    a[43] = tw::PlistValue(colorArchive(6, {{"NSColorName", str("clearColor")}}));
    const BarcodeSettingRead read = Read_Barcode_Setting(a, kCounts);
    const BarcodeSettingRecord& r = recordOf(read);
    EXPECT_EQ(r.headerColour, tw::Color::rgb(1, 0.5, 0.25, 1));
    EXPECT_EQ(r.footerColour, tw::Color::rgb(0, 0, 1, 0.5));
    EXPECT_EQ(r.valueColour, tw::Color::rgb(0.5, 0.5, 0.5, 1));
    EXPECT_EQ(r.backgroundColour, tw::Color::clear());
    // Cyan 0, magenta 1, yellow 1 and black 0 become pure red.
    EXPECT_EQ(r.barColour, tw::Color::rgb(1, 0, 0, 1));
}

TEST(BarcodeSettingRecord, BackgroundRule) {
    struct Case {
        tw::Color background;
        std::optional<bool> item58;
        bool transparent;
    };
    // A present flag decides alone, in both directions. Without one the colour decides, and a
    // nearly clear colour with alpha 0.01 and red 0.04 still counts as transparent.
    const Case cases[] = {
        {tw::Color::clear(), std::nullopt, true},  {tw::Color::rgb(0.04, 0, 0, 0.01), std::nullopt, true},
        {tw::Color::white(), std::nullopt, false}, {tw::Color::clear(), false, false},
        {tw::Color::white(), true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Barcode_Background_Is_Transparent(c.background, c.item58), c.transparent);
}

} // namespace
