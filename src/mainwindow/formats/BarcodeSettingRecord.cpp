/*
 * Turns a barcode setting into a flat array of 59 items and reads such an array back. Meaning lies
 * in position alone: the order of the appends in Barcode_Setting_To_Array is the format, and
 * Read_Barcode_Setting fetches the same positions by number, so a change on one side must be made
 * on the other. Reading first sorts out arrays of another kind, then passes each item through a
 * RecordReader. Its first failure turns all later reads into defaults, so one check at the end
 * decides whether the caller gets a record.
 */
#include "mainwindow/formats/BarcodeSettingRecord.h"

#include "mainwindow/formats/DesignFileValues.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphicArchiveCheck.h"
#include "platform/FontNames.h"
#include "platform/NSColorArchive.h"
#include "platform/NumberFormat.h"
#include "platform/TextNumbers.h"

using namespace designfile;

namespace {

// Colour archives are a few hundred bytes; anything much larger is not one.
constexpr qsizetype kMaxColourArchiveBytes = 4096;

// A null string is written as an empty one, so an unset text still takes up its position.
tw::PlistValue str(const QString& s) {
    return tw::PlistValue(s.isNull() ? QStringLiteral("") : s);
}

// Only the "on" letter matters when reading: RecordReader::letter compares with "B", and whatever
// else stands there counts as off.
QString bm(bool on) {
    return on ? QStringLiteral("B") : QStringLiteral("M");
}
// Here "H" is the letter for on. The logo flag uses the same two letters the other way round, so
// this helper must not be used for it.
QString hs(bool on) {
    return on ? QStringLiteral("H") : QStringLiteral("S");
}

// The four keys must match those in RecordReader::rows. A list without rows still gives one empty
// array, which keeps item 48 in place.
tw::PlistValue rowsItem(const QList<BarcodeValueRow>& rows) {
    tw::PlistArray out;
    for (const BarcodeValueRow& r : rows)
        out.append(tw::PlistValue(tw::PlistDict{{QStringLiteral("Value"), str(r.value)},
                                               {QStringLiteral("Header"), str(r.header)},
                                               {QStringLiteral("Footer"), str(r.footer)},
                                               {QStringLiteral("PQ"), str(r.printQuantity)}}));
    return tw::PlistValue(out);
}

} // namespace

tw::PlistArray Barcode_Setting_To_Array(const BarcodeSettingRecord& r) {
    tw::PlistArray a;
    auto add = [&](const QString& s) { a.append(str(s)); };
    // A font takes two items, the display name and then the size. RecordReader::font turns the
    // display name back into a font name.
    auto font = [&](const tw::Font& f) {
        add(tw::fontDisplayName(f.name));
        add(f2Item(f.pointSize));
    };
    // Both items are appended even when the check box is off; leaving them out would shift
    // everything after them.
    auto pair = [&](bool on, const BarcodeSeriesChoice& c) {
        add(on ? c.name : QString());
        add(on ? c.entry : QString());
    };
    add(kDesignFileMagic);
    add(kBarcodeSettingKind);
    add(r.symbologyTitle);
    add(bm(r.data_source_chkbox));
    add(bm(r.barcode_value_chk));
    add(bm(r.barcode_header_chk));
    add(bm(r.barcode_footer_chk));
    add(r.linearValue);
    add(r.twoDValue);
    add(r.headerText);
    add(r.footerText);
    add(hs(r.hideHeaderCheckbox));
    add(hs(r.hideFooterCheckbox));
    add(hs(r.captionCheckbox));
    add(hs(r.showinTopCheckbox));
    add(intItem(r.headerAlignmentIndex));
    add(intItem(r.footerAlignmentIndex));
    add(intItem(r.liner_or_2D_font));
    // Only the typed text is stored. The number beside it is worked out again from the text when
    // the file is read.
    for (const BarcodeFieldText* t : {&r.height, &r.width, &r.height2D})
        add(t->text);
    add(intItem(r.qrVersionIndex));
    add(intItem(r.qrLevelIndex));
    for (const BarcodeFieldText* t : {&r.pdfHeight, &r.pdfWidth, &r.pdfLevel, &r.dmModule})
        add(t->text);
    add(intItem(r.dmFormatIndex));
    add(intItem(r.dmEncodingIndex));
    for (const BarcodeFieldText* t :
         {&r.headerMargin, &r.footerMargin, &r.valueMargin, &r.topBottomMargin, &r.leftRightMargin})
        add(t->text);
    font(r.valueFont);
    font(r.headerFont);
    font(r.footerFont);
    // The colours go header, footer, value, background, bar (items 40 to 44), whereas the fonts
    // above start with the value.
    for (const tw::Color* c : {&r.headerColour, &r.footerColour, &r.valueColour, &r.backgroundColour, &r.barColour})
        a.append(tw::PlistValue(tw::nsColorArchive(*c)));
    add(intItem(r.resolutionIndex));
    add(r.resolutionText);
    add(intItem(r.unit));
    a.append(rowsItem(r.ListData_barcode));
    // The letter is forced to one of the two known ones: anything but "C" is saved as "U".
    add(r.listKind == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral("U"));
    pair(r.barcode_value_chk, r.valueSeries);
    pair(r.barcode_header_chk, r.headerSeries);
    pair(r.barcode_footer_chk, r.footerSeries);
    // A record without a logo is saved as switched off with an empty path, and a missing
    // transparency flag as false. A saved file therefore has items 56 to 58 even if the one it was
    // read from did not.
    const BarcodeSettingLogo logo = r.logo.value_or(BarcodeSettingLogo{});
    // For the logo "S" means on and "H" off, the reverse of hs().
    add(logo.use ? QStringLiteral("S") : QStringLiteral("H"));
    add(logo.path);
    add(flagItem(r.transparentBackground.value_or(false)));
    return a;
}

DesignFileWrite Save_Barcode_Setting_File(const QString& path, const BarcodeSettingRecord& record) {
    return Write_Design_File(path, Barcode_Setting_To_Array(record));
}

namespace {

// Reads items by their index in the record's table; the file's index is `base` lower for
// the older magic. The first failure stops every later read.
class RecordReader {
  public:
    // The array is kept by reference and must outlive the reader. `shift` is 1 for the older magic
    // and 0 otherwise.
    RecordReader(const tw::PlistArray& items, int shift) : items_(items), shift_(shift) {}

    // Once this is set, the values returned by the reading methods are mere placeholders, so the
    // caller must test it before using any of them.
    std::optional<DesignReadFailure> failure;

    // With a shift of 1, record index 2 is item 1 of the file and index 48 is item 47. Failures
    // and log lines give this file position.
    int fileIndex(int index) const { return index - shift_; }

    std::optional<QString> string(int index) {
        if (failure)
            return std::nullopt;
        QString why;
        auto s = readString(items_.value(fileIndex(index)), why);
        if (!s)
            fail(index, why);
        return s;
    }
    // The match is exact, including case. A different letter means off and is no failure; only an
    // item that cannot be read as a string is.
    bool letter(int index, const char* on) {
        const auto s = string(index);
        return s && *s == QLatin1String(on);
    }
    int integer(int index) {
        const auto s = string(index);
        return s ? int(tw::textIntValue(*s)) : 0;
    }
    // Accepts 0 to count - 1: with a count of 3, "2" passes and "3" fails the file. The test of
    // `failure` keeps an earlier reason from being overwritten, because a failed read arrives here
    // as 0, which would itself be out of range for a count of 0.
    int comboIndex(int index, int count, const char* combo) {
        const int i = integer(index);
        if (!failure && (i < 0 || i >= count))
            fail(index, QStringLiteral("%1 has no item %2").arg(QLatin1String(combo)).arg(i));
        return i;
    }
    // Keeps the text as it was read next to its number, so a control can show what was typed.
    // `asFloat` chooses how the text is parsed; the number is held as a double either way.
    BarcodeFieldText fieldText(int index, bool asFloat) {
        const auto s = string(index);
        if (!s)
            return {};
        return BarcodeFieldText{*s, asFloat ? tw::textDoubleValue(*s) : double(tw::textIntValue(*s))};
    }
    tw::Font font(int nameIndex) {
        const auto name = string(nameIndex);
        const auto size = string(nameIndex + 1);
        if (!name || !size)
            return {};
        // An overlong name fails the whole file, whereas a bad size further down is just replaced.
        if (name->size() > kMaxArchivedFontNameLength) {
            fail(nameIndex, QStringLiteral("the font name is too long"));
            return {};
        }
        // An empty name gives the default font at 10, and the stored size is not used.
        if (name->isEmpty())
            return tw::Font{Text_Ctrl_Font, 10};
        // A name no installed face carries is kept, so that saving gives it back to the machine
        // the setting was made on; its texts are drawn with a stand-in meanwhile.
        const QString held = tw::fontNameForDisplayName(*name).value_or(*name);
        // A size that is zero, negative or out of bounds becomes 12 while the name is kept, so "0"
        // gives the named font at 12.
        const double points = tw::textDoubleValue(*size);
        return tw::Font{held, points > 0 && boundedNumber(points) ? points : 12.0};
    }
    // Treats two kinds of trouble differently. An item that is missing or is not data means that
    // the array has the wrong shape and fails the file; data that does not yield a usable colour
    // is logged and replaced by `fallback`, and reading goes on.
    tw::Color colour(int index, const tw::Color& fallback, const char* well) {
        if (failure)
            return fallback;
        const tw::PlistValue item = items_.value(fileIndex(index));
        if (!item.isData()) {
            fail(index, item.isNone() ? QStringLiteral("the item is missing")
                                      : QStringLiteral("%1 is not colour data").arg(QLatin1String(well)));
            return fallback;
        }
        std::optional<tw::Color> c;
        // The size is tested before decoding, so 4097 bytes never reach the decoder. `c` then
        // stays empty and the fallback below applies.
        if (item.toData().size() <= kMaxColourArchiveBytes)
            c = tw::colorFromNSColorArchive(item.toData());
        if (c && boundedNumber(c->red) && boundedNumber(c->green) && boundedNumber(c->blue) && boundedNumber(c->alpha))
            return *c;
        Show_NSLog_Message(QStringLiteral("Barcode setting file: item %1 (%2) is no colour; the default colour is used")
                               .arg(fileIndex(index))
                               .arg(QLatin1String(well)));
        return fallback;
    }
    // Gives the complete list or none of it: a row that fails empties the result and sets
    // `failure`.
    QList<BarcodeValueRow> rows(int index) {
        QList<BarcodeValueRow> out;
        if (failure)
            return out;
        const tw::PlistValue item = items_.value(fileIndex(index));
        if (!item.isArray()) {
            fail(index, item.isNone() ? QStringLiteral("the item is missing")
                                      : QStringLiteral("the value list is not a list"));
            return out;
        }
        for (const tw::PlistValue& row : item.toArray()) {
            if (!row.isDict()) {
                // Rows are appended only when complete, so size() + 1 is the number of the current
                // row counted from 1: after two good rows the message says row 3.
                fail(index, QStringLiteral("row %1 of the value list is not a dictionary").arg(out.size() + 1));
                return {};
            }
            BarcodeValueRow r;
            // Pairs each key with the field of `r` it fills, so one loop treats all four alike.
            // The pointers refer to this pass's row and must not be kept.
            const std::pair<const char*, QString*> keys[] = {
                {"Value", &r.value}, {"Header", &r.header}, {"Footer", &r.footer}, {"PQ", &r.printQuantity}};
            for (const auto& [key, field] : keys) {
                const tw::PlistValue v = row.value(QLatin1String(key));
                if (v.isNone())
                    continue; // a missing key reads as ""
                QString why;
                const auto s = readString(v, why);
                if (!s) {
                    fail(index, QStringLiteral("row %1 of the value list, \"%2\": %3")
                                    .arg(out.size() + 1)
                                    .arg(QLatin1String(key), why));
                    return {};
                }
                *field = *s;
            }
            out.append(r);
        }
        return out;
    }

  private:
    // Overwrites without looking; the methods above call it only while no failure is set, which is
    // what preserves the first reason.
    void fail(int index, const QString& why) {
        failure = DesignReadFailure{fileIndex(index), why};
    }

    const tw::PlistArray& items_;
    int shift_;
};

} // namespace

// `out.status` starts as Failure, so each return before the last lines reports a failure unless it
// sets another status.
BarcodeSettingRead Read_Barcode_Setting(const tw::PlistArray& items, const BarcodeSettingComboCounts& counts) {
    BarcodeSettingRead out;
    // Only a wrong magic is turned away here. Other faults of the array show up when the single
    // items are read, and then carry their position.
    if (Classify_Design_File_Array(items) == DesignFileStatus::WrongMagic) {
        out.failure = DesignReadFailure{0, QStringLiteral("the file is no design file (wrong magic)")};
        return out;
    }
    // Arrays with the older magic have no kind item, so their title stands at item 1. That is why
    // the label design test is skipped for them and the reader gets a shift of 1.
    const bool older = items.value(0).toString() == kOldDesignFileMagic;
    if (!older && items.value(1).isString() && items.value(1).toString() == kLabelDesignKind) {
        out.status = BarcodeSettingStatus::LabelDesign;
        return out;
    }
    RecordReader in(items, older ? 1 : 0);
    BarcodeSettingRecord r;
    r.symbologyTitle = in.string(2).value_or(QString());
    r.data_source_chkbox = in.letter(3, "B");
    r.barcode_value_chk = in.letter(4, "B");
    r.barcode_header_chk = in.letter(5, "B");
    r.barcode_footer_chk = in.letter(6, "B");
    r.linearValue = in.string(7).value_or(QString());
    r.twoDValue = in.string(8).value_or(QString());
    r.headerText = in.string(9).value_or(QString());
    r.footerText = in.string(10).value_or(QString());
    r.hideHeaderCheckbox = in.letter(11, "H");
    r.hideFooterCheckbox = in.letter(12, "H");
    r.captionCheckbox = in.letter(13, "H");
    r.showinTopCheckbox = in.letter(14, "H");
    r.headerAlignmentIndex = in.comboIndex(15, counts.headerAlignment, "align_hdr_combo");
    r.footerAlignmentIndex = in.comboIndex(16, counts.footerAlignment, "align_ftr_combo");
    r.liner_or_2D_font = in.integer(17);
    r.height = in.fieldText(18, true);
    r.width = in.fieldText(19, true);
    r.height2D = in.fieldText(20, false);
    r.qrVersionIndex = in.comboIndex(21, counts.qrVersion, "qr_version_ComboBox");
    r.qrLevelIndex = in.comboIndex(22, counts.qrLevel, "qr_ec_lvl_ComboBox");
    r.pdfHeight = in.fieldText(23, false);
    r.pdfWidth = in.fieldText(24, false);
    r.pdfLevel = in.fieldText(25, false);
    r.dmModule = in.fieldText(26, false);
    r.dmFormatIndex = in.comboIndex(27, counts.dmFormat, "dm_format_ComboBox");
    r.dmEncodingIndex = in.comboIndex(28, counts.dmEncoding, "dm_encoding_ComboBox");
    r.headerMargin = in.fieldText(29, true);
    r.footerMargin = in.fieldText(30, true);
    r.valueMargin = in.fieldText(31, true);
    r.topBottomMargin = in.fieldText(32, true);
    r.leftRightMargin = in.fieldText(33, true);
    // The indices go up by two because each call reads a name and the size after it.
    r.valueFont = in.font(34);
    r.headerFont = in.font(36);
    r.footerFont = in.font(38);
    r.headerColour = in.colour(40, tw::Color::black(), "bar_hdr_clr");
    r.footerColour = in.colour(41, tw::Color::black(), "bar_ftr_clr");
    r.valueColour = in.colour(42, tw::Color::black(), "bar_val_clr");
    r.backgroundColour = in.colour(43, tw::Color::white(), "bar_back_clr");
    r.barColour = in.colour(44, tw::Color::black(), "barcode_clr");
    r.resolutionIndex = in.comboIndex(45, counts.resolution, "DPI_ComboBox");
    r.resolutionText = in.string(46).value_or(QString());
    r.unit = in.integer(47);
    r.ListData_barcode = in.rows(48);
    // The older form ends with the value list. Its record keeps the defaults: listKind "C", empty
    // series, and neither a logo nor a transparency flag.
    if (!older) {
        r.listKind = in.letter(49, "C") ? QStringLiteral("C") : QStringLiteral("U");
        // Braces make C++ evaluate the two reads from left to right, so if both items are bad, the
        // name is the one reported.
        r.valueSeries = BarcodeSeriesChoice{in.string(50).value_or(QString()), in.string(51).value_or(QString())};
        r.headerSeries = BarcodeSeriesChoice{in.string(52).value_or(QString()), in.string(53).value_or(QString())};
        r.footerSeries = BarcodeSeriesChoice{in.string(54).value_or(QString()), in.string(55).value_or(QString())};
        // The size can be compared with record indices directly because this branch runs only with
        // a shift of 0. A shorter array leaves the logo unset, which differs from a logo that is
        // switched off.
        if (items.size() > 56) {
            const bool use = in.letter(56, "S");
            r.logo = BarcodeSettingLogo{use, in.string(57).value_or(QString())};
        }
        if (items.size() > 58)
            r.transparentBackground = in.letter(58, "Y");
    }
    // The one place where failures are checked. `out.record` is filled only after it, so a
    // half-read record never reaches the caller.
    if (in.failure) {
        Show_NSLog_Message(QStringLiteral("Barcode setting file: item %1: %2").arg(in.failure->index).arg(in.failure->reason));
        out.failure = *in.failure;
        return out;
    }
    out.status = BarcodeSettingStatus::Record;
    out.record = r;
    return out;
}

// A stored flag wins even against the colour: false with a clear background gives false. The
// colour is looked at only when the flag is absent.
bool Barcode_Background_Is_Transparent(const tw::Color& background, const std::optional<bool>& item58) {
    if (item58)
        return *item58;
    return Convert_Color_to_String(background) == QLatin1String("0.0:0.0:0.0:0.0");
}
