/*
 * Converts a label design to one flat array and back, each value being known only by its position.
 * Items 0 to 2 are the head, 3 to 36 the label page, 37 to 40 the spreadsheet binding, 41 the
 * object count, and the object records start at 42. One table drives the label page in both
 * directions, so writer and reader agree on its codes. Both directions stop at the first bad item
 * and give back a reason instead of a partial result. The reader works on local values and moves
 * the global BAR_CTRL on only after the last record is read.
 */
#include "mainwindow/formats/DesignFileLabel.h"

#include "mainwindow/formats/DesignFileObjectLayout.h"
#include "mainwindow/formats/DesignFileObjects.h"
#include "mainwindow/formats/DesignFileValues.h"
#include "model/Globals.h"
#include "model/SKTImage.h"
#include "platform/NumberFormat.h"
#include "platform/TextNumbers.h"

#include <functional>

using namespace designfile;

namespace {

// One item of the label page (items 3 to 36): its index, field and code.
struct CardItem {
    // Only the reader looks items up by this index; the writer appends in table order. The table
    // must therefore stay sorted and without gaps from 3.
    int index;
    const char* field;
    std::function<tw::PlistValue(const Card_Property&)> write;
    std::function<bool(Card_Property&, const tw::PlistValue&, QString&)> read;
};

// The getter's result gives `value` its type, and so picks the decode overload, as well as its
// starting content. The setter runs only after a successful decode, so a rejected item leaves its
// field unchanged. The field name also ends up in the reader's error message.
#define CARD_ITEM(Index, Name, Code)                                                                    \
    CardItem {                                                                                          \
        Index, #Name, [](const Card_Property& c) { return encode(ItemCode::Code, c.Name()); },          \
            [](Card_Property& c, const tw::PlistValue& item, QString& why) {                            \
                auto value = c.Name();                                                                  \
                if (!decode(ItemCode::Code, item, value, why))                                          \
                    return false;                                                                       \
                c.set##Name(value);                                                                     \
                return true;                                                                            \
            }                                                                                           \
    }

// Built on the first call and kept for the life of the program. Its 34 entries fill items 3 to 36
// exactly: one more would push the spreadsheet flag to item 38 while the reader still takes it
// from 37.
const std::vector<CardItem>& cardLayout() {
    static const std::vector<CardItem> items = {
        CARD_ITEM(3, Card_border_chk, Flag),
        CARD_ITEM(4, Card_bordr_clr, Colour),
        CARD_ITEM(5, Card_bor_Stepper, Int),
        CARD_ITEM(6, Card_border_style, Text),
        CARD_ITEM(7, Card_fill_chk, Flag),
        CARD_ITEM(8, Card_fill_style, Text),
        CARD_ITEM(9, Card_fill_clr, Colour),
        CARD_ITEM(10, Card_fill_Grd_1_clr, Colour),
        CARD_ITEM(11, Card_fill_Grd_2_clr, Colour),
        CARD_ITEM(12, Card_grad_Stepper, Int),
        CARD_ITEM(13, Card_hatch_style, Text),
        CARD_ITEM(14, Card_hatch_bk_clr, Colour),
        CARD_ITEM(15, Card_alpha_Stepper, Float),
        CARD_ITEM(16, Card_Side, Text),
        CARD_ITEM(17, Card_Side_Name, Text),
        CARD_ITEM(18, Card_Shape, Text),
        CARD_ITEM(19, Card_Name, Text),
        CARD_ITEM(20, Card_Location, Point),
        CARD_ITEM(21, Card_Size, Size),
        CARD_ITEM(22, Card_Preset, Text),
        CARD_ITEM(23, Card_Category, Text),
        CARD_ITEM(24, Card_Sub_Category, Text),
        CARD_ITEM(25, Card_Cat_index, Int),
        CARD_ITEM(26, Card_Create_Mode, Text),
        CARD_ITEM(27, Card_BG_Image_Path, Path),
        CARD_ITEM(28, Card_BG_Image_Layout, Text),
        CARD_ITEM(29, Card_Content_clr, Colour),
        CARD_ITEM(30, Card_Content_font, Font),
        CARD_ITEM(31, Watermark_Used, Flag),
        CARD_ITEM(32, Watermark_Alignment, Int),
        CARD_ITEM(33, Watermark_Transp, Float),
        CARD_ITEM(34, Watermark_Text, Text),
        CARD_ITEM(35, Watermark_Color, Colour),
        CARD_ITEM(36, Watermark_Font, Font),
    };
    return items;
}

#undef CARD_ITEM

// XML has no way to write U+0000, not even as a character reference. The search goes down through
// nested arrays and dictionaries, keys included, so a NUL deep inside an object record is found
// too.
bool holdsNul(const tw::PlistValue& v) {
    if (v.isString())
        return v.toString().contains(QChar(0));
    if (v.isArray()) {
        for (const tw::PlistValue& item : v.toArray())
            if (holdsNul(item))
                return true;
    } else if (v.isDict()) {
        const tw::PlistDict& d = v.toDict();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it)
            if (it.key().contains(QChar(0)) || holdsNul(it.value()))
                return true;
    }
    return false;
}

// Collects the items, refusing at the first that cannot stand in a file.
class Collector {
  public:
    // After the first refusal every later add does nothing, so callers can ignore the result and
    // test `refusal` once at the end. The size at that moment is the index of the refused item: a
    // NUL in Card_Side, item 16, gives a count of 16 and the text "item 16".
    bool add(const tw::PlistValue& item) {
        if (refusal)
            return false;
        if (holdsNul(item)) {
            refusal = DesignRecordRefusal{int(items.size()),
                                          QStringLiteral("item %1 holds a NUL character, which a design file "
                                                         "cannot store")
                                              .arg(items.size())};
            return false;
        }
        items.append(item);
        return true;
    }
    // A null string goes in as an empty one, so an unset text still takes its place and the items
    // after it keep their positions.
    bool add(const QString& s) { return add(tw::PlistValue(s.isNull() ? QStringLiteral("") : s)); }

    tw::PlistArray items;
    std::optional<DesignRecordRefusal> refusal;
};

tw::PlistValue titlesItem(const QStringList& titles) {
    tw::PlistArray out;
    for (const QString& t : titles)
        out.append(tw::PlistValue(t.isNull() ? QStringLiteral("") : t));
    return tw::PlistValue(out);
}

tw::PlistValue rowsItem(const QList<SpreadsheetRow>& rows) {
    tw::PlistArray out;
    for (const SpreadsheetRow& row : rows) {
        tw::PlistDict d;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            d.insert(it.key(), tw::PlistValue(it.value().isNull() ? QStringLiteral("") : it.value()));
        out.append(tw::PlistValue(d));
    }
    return tw::PlistValue(out);
}

// A copy of the object without its data binding, as a template stores it.
std::unique_ptr<SKTGraphic> unboundCopy(const SKTGraphic& g) {
    // The resets below must not reach the caller's object, which is still in use with its binding,
    // so they are made on a copy that the returned pointer owns.
    std::unique_ptr<SKTGraphic> copy = g.copyWithZone();
    copy->Set_Data_source_type(0);
    copy->Set_Excel_binding(false);
    copy->Set_Excel_binding_Index(-1);
    copy->Set_Batch_List_Index(-1);
    copy->Set_Batch_List_Name(QStringLiteral(""));
    copy->Set_Hdr_Batch_List_Index(-1);
    copy->Set_Hdr_Batch_List_Name(QStringLiteral(""));
    copy->Set_Ftr_Batch_List_Index(-1);
    copy->Set_Ftr_Batch_List_Name(QStringLiteral(""));
    return copy;
}

} // namespace

LabelDesignArray Label_Design_To_Array(const QString& startOption, const Card_Property& card,
                                       const SpreadsheetBinding& spreadsheet,
                                       std::span<const SKTGraphic* const> graphics, bool asTemplate) {
    Collector c;
    c.add(kDesignFileMagic);
    c.add(kLabelDesignKind);
    c.add(asTemplate ? QStringLiteral("T") : startOption);

    // The two overrides go into a copy, so the caller's card keeps its own side and picture path.
    Card_Property written = card;
    written.setCard_Side(QStringLiteral("1"));
    if (written.Card_fill_style() != QLatin1String("I"))
        written.setCard_BG_Image_Path(QStringLiteral(""));
    for (const CardItem& item : cardLayout())
        c.add(item.write(written));

    // The flag and the source path are written as given even for a template; only the titles and
    // rows are emptied.
    c.add(flagItem(spreadsheet.used));
    c.add(spreadsheet.sourcePath);
    c.add(titlesItem(asTemplate ? QStringList() : spreadsheet.titles));
    c.add(rowsItem(asTemplate ? QList<SpreadsheetRow>() : spreadsheet.rows));

    // The count is stored as decimal text, not as a number: three objects give "3". The reader
    // parses it back from a string.
    c.add(tw::cFormat("%lu", static_cast<unsigned long>(graphics.size())));
    for (const SKTGraphic* g : graphics) {
        if (!g)
            continue;
        if (asTemplate)
            c.add(tw::PlistValue(Get_Control_Prop_To_Array(*unboundCopy(*g))));
        else
            c.add(tw::PlistValue(Get_Control_Prop_To_Array(*g)));
    }
    // A refusal drops the items already collected, so a cut-off array cannot be written by
    // mistake.
    return LabelDesignArray{c.refusal ? tw::PlistArray() : c.items, c.refusal};
}

namespace {

// A fault in item 39 is reported as index 40. The partly filled design is not passed on.
LabelDesignRead failed(int itemIndex, const QString& reason) {
    // The reader's running index has passed the item it failed on.
    return LabelDesignRead{std::nullopt, DesignReadFailure{itemIndex + 1, reason}};
}

std::optional<QStringList> readTitles(const tw::PlistValue& item, QString& why) {
    if (!item.isArray()) {
        why = item.isNone() ? QStringLiteral("the file ends before the spreadsheet column titles")
                            : QStringLiteral("the spreadsheet column titles are not a list");
        return std::nullopt;
    }
    QStringList titles;
    for (const tw::PlistValue& t : item.toArray()) {
        const auto s = readString(t, why);
        if (!s) {
            // readString has left its own reason in `why`, which is wrapped here with the place it
            // came from. One bad title rejects the whole list.
            why = QStringLiteral("a spreadsheet column title: %1").arg(why);
            return std::nullopt;
        }
        titles.append(*s);
    }
    return titles;
}

std::optional<QList<SpreadsheetRow>> readRows(const tw::PlistValue& item, QString& why) {
    if (!item.isArray()) {
        why = item.isNone() ? QStringLiteral("the file ends before the spreadsheet rows")
                            : QStringLiteral("the spreadsheet rows are not a list");
        return std::nullopt;
    }
    QList<SpreadsheetRow> rows;
    for (const tw::PlistValue& r : item.toArray()) {
        if (!r.isDict()) {
            // Rows are counted from 1 in messages: with two rows accepted, the bad one is called
            // row 3.
            why = QStringLiteral("spreadsheet row %1 is not a dictionary").arg(rows.size() + 1);
            return std::nullopt;
        }
        SpreadsheetRow row;
        const tw::PlistDict& d = r.toDict();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it) {
            const auto s = readString(it.value(), why);
            if (!s) {
                // The key is cut to 40 characters to keep the message short. Key and reason go in
                // through a single arg() call, so a key that happens to contain "%3" is not itself
                // replaced by the reason.
                why = QStringLiteral("spreadsheet row %1, \"%2\": %3").arg(rows.size() + 1).arg(it.key().left(40), why);
                return std::nullopt;
            }
            row.insert(it.key(), *s);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

LabelDesignRead Read_Label_Design(const tw::PlistArray& items, DesignFileServices& services,
                                  const LabelDesignReadOptions& options) {
    LabelDesign design;
    QString why;

    const auto start = readString(items.value(2), why);
    if (!start)
        return failed(2, QStringLiteral("how the label began: %1").arg(why));
    design.startOption = *start;

    // The fields go straight into the local design. If item 20 fails, the 17 fields already set
    // are discarded with it.
    for (const CardItem& item : cardLayout())
        if (!item.read(design.card, items.value(item.index), why))
            return failed(item.index, QStringLiteral("%1: %2").arg(QLatin1String(item.field), why));

    const auto used = readFlag(items.value(37), why);
    if (!used)
        return failed(37, QStringLiteral("Excel_Binding_Use: %1").arg(why));
    const auto source = readString(items.value(38), why);
    if (!source)
        return failed(38, QStringLiteral("Excel_Source_Path: %1").arg(why));
    const auto titles = readTitles(items.value(39), why);
    if (!titles)
        return failed(39, why);
    const auto rows = readRows(items.value(40), why);
    if (!rows)
        return failed(40, why);
    design.spreadsheet = SpreadsheetBinding{*used, *source, *titles, *rows};

    const auto countText = readString(items.value(41), why);
    if (!countText)
        return failed(41, QStringLiteral("the number of objects: %1").arg(why));
    // A negative count is taken as zero, which gives a design without objects.
    const qint64 count = std::max<qint64>(0, tw::textIntValue(*countText));
    const qint64 available = items.size() - 42;
    // An array of 45 items has room for 3 records, so an announced 5 is refused, with item 45 as
    // the first one missing. An announced 2 passes and the last item is ignored. The test has to
    // come before the loop, because at() needs a valid index.
    if (count > available)
        return failed(int(42 + std::max<qint64>(available, 0)),
                      QStringLiteral("the file holds %1 object records where it announces %2")
                          .arg(std::max<qint64>(available, 0))
                          .arg(count));

    // The counter starts from BAR_CTRL but advances in the context. The context also points into
    // `design`, so it must not be used once the design has been moved into the result.
    ObjectReadContext context{services, options.readSpreadsheet ? &design.spreadsheet : nullptr, BAR_CTRL};
    // Covers the same records as the loop below. Being a named local, it stays alive until the
    // function returns.
    const BarcodePicturesDecodedAhead barcodePictures(items, 42, count);
    // A record that yields no object is skipped without failing the file, so there may be fewer
    // graphics than `count`. The others keep their order.
    for (qint64 i = 0; i < count; ++i)
        if (auto g = Create_Control_From_Array(items.at(42 + i), context))
            design.graphics.push_back(std::move(g));
    // Every refusal has returned before this point, which is why a refused file leaves the global
    // counter alone.
    BAR_CTRL = context.barcodeCounter;
    // Each picture loads its file again from its own (re-rooted) path.
    for (auto& g : design.graphics)
        if (auto* image = dynamic_cast<SKTImage*>(g.get()))
            image->setFilePath(image->FilePath());
    return LabelDesignRead{std::move(design), {}};
}

// The current value is tested first, so it wins when both are "G". Current "G" with stored "T"
// gives "G", current "W" with stored "G" gives "L", and current "W" with stored "T" gives "T".
QString Start_Card_Option_After_Read(const QString& current, const QString& stored) {
    if (current == QLatin1String("G"))
        return current;
    if (stored == QLatin1String("G"))
        return QStringLiteral("L");
    return stored;
}
