#include "export/ValueListImport.h"

#include "datasources/ImportValues.h"
#include "datasources/SeparatedCells.h"
#include "export/PrintQuantityCheck.h"
#include "export/ValueList.h"
#include "model/StringHelpers.h"
#include "model/TrimLines.h"

#include <QStringView>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

bool stopped(const std::atomic<uint8_t>* stop) { return stop && stop->load() != 0; }

// The list being built, and where the next row goes: rows before `existing` are replaced, after
// it added at the end.
class RowWriter {
  public:
    RowWriter(const QList<BarcodeValueRow>& old, bool atStart, qsizetype incoming = 0) : existing_(int(old.size())) {
        list_.setRows(old);
        if (incoming > 0)
            list_.reserve(int(std::min<qsizetype>(old.size() + incoming, std::numeric_limits<int>::max())));
        next_ = atStart ? 0 : existing_;
        before_ = atStart ? 0 : existing_;
    }
    // The row the next write overwrites, or an empty row for a new one.
    BarcodeValueRow old() const { return next_ < existing_ ? list_.row(next_) : BarcodeValueRow{}; }
    void write(const BarcodeValueRow& row) {
        if (next_ < existing_) {
            list_.Replace_Item_List(row.value, row.header, row.footer, row.printQuantity, next_);
            ++next_;
        } else if (list_.Create_Item_List(row.value, row.header, row.footer, row.printQuantity, list_.size()) !=
                   ValueListModel::Added::Refused) {
            ++next_;
        }
    }
    ValueListImport finish() const {
        ValueListImport result;
        result.rows = list_.rows();
        result.success = !list_.isEmpty() && list_.size() != before_;
        if (!result.success)
            result.failure = kImportCorruptFile;
        return result;
    }

  private:
    ValueListModel list_;
    int existing_;
    int next_;
    int before_;
};

ValueListImport stoppedImport() { return {}; }

// The records of a text's lines, tab-separated, quoted cells read unless the text is a
// document's; `letGo` as SeparatedCells takes it.
SeparatedCells tabRecords(QStringList& lines, ImportTextKind kind, bool letGo) {
    return SeparatedCells(
        lines, QLatin1Char('\t'), SeparatedCells::CarriageReturn::InCell,
        kind == ImportTextKind::Rtf ? SeparatedCells::Quotes::Kept : SeparatedCells::Quotes::Read, letGo);
}

// A text is tab-separated when one of its records has a second cell of two or more characters.
bool tabSeparated(QStringList& lines, ImportTextKind kind) {
    if (std::none_of(lines.cbegin(), lines.cend(),
                     [](const QString& line) { return line.contains(QLatin1Char('\t')); }))
        return false;
    SeparatedCells records = tabRecords(lines, kind, false);
    QStringList cells;
    while (records.next(cells))
        if (cells.size() > 1 && Trim_Str(cells.at(1)).size() > 1)
            return true;
    return false;
}

// The import's rows, or, when a quantity it brought is no quantity, its refusal naming them.
ValueListImport settled(ValueListImport result, const PrintQuantityCheck& quantities) {
    if (const QString failure = quantities.failure(); !failure.isEmpty()) {
        result.rows.clear();
        result.success = false;
        result.failure = failure;
    } else if (result.success) {
        result.notice = quantities.notice();
    }
    return result;
}

QString& part(BarcodeValueRow& row, int column) {
    switch (column) {
    case 0: return row.value;
    case 1: return row.header;
    case 2: return row.footer;
    default: return row.printQuantity;
    }
}

const QString& part(const BarcodeValueRow& row, int column) {
    return part(const_cast<BarcodeValueRow&>(row), column);
}

} // namespace

ValueListImport Text_Into_Value_List(const QList<BarcodeValueRow>& old, QStringList lines,
                                     ImportTextKind kind, const ValueListParts& parts, bool atStart,
                                     const std::atomic<uint8_t>* stop) {
    const bool ticked[4] = {parts.value, parts.header, parts.footer, parts.pq};
    PrintQuantityCheck quantities(File_Quantities());
    if (kind == ImportTextKind::Csv) {
        QStringList fields = Csv_Fields(std::move(lines));
        RowWriter writer(old, atStart, fields.size());
        for (QString& field : fields) {
            if (stopped(stop))
                return stoppedImport();
            Trim_In_Place(field);
            if (field.isEmpty())
                continue;
            BarcodeValueRow row = writer.old();
            for (int c = 0; c < 4; ++c)
                if (ticked[c])
                    part(row, c) = field;
            if (parts.pq)
                row.printQuantity = quantities.take(field, QString());
            writer.write(row);
        }
        return settled(writer.finish(), quantities);
    }
    const bool separated = tabSeparated(lines, kind);
    RowWriter writer(old, atStart, lines.size());
    // The slot each ticked part takes: 1, 2, ... in the order Value, Header, Footer, PQ.
    int slot[4] = {0, 0, 0, 0};
    int nextSlot = 1;
    for (int c = 0; c < 4; ++c)
        if (ticked[c])
            slot[c] = nextSlot++;
    // Each line is let go once its record is read: its cells are all that stays of it, and a cell
    // that fills several parts is shared by them.
    SeparatedCells records = tabRecords(lines, kind, true);
    QStringList cells;
    while (records.next(cells)) {
        if (stopped(stop))
            return stoppedImport();
        const qsizetype m = cells.size();
        // A line of no characters.
        if (m == 1 && cells.front().isEmpty())
            continue;
        for (QString& cell : cells)
            Trim_In_Place(cell);
        const BarcodeValueRow before = writer.old();
        BarcodeValueRow row = before;
        bool quantityRead = false;
        for (int c = 0; c < 4; ++c) {
            const int k = slot[c];
            if (k == 0)
                continue;
            // The cell that fills the slot; an empty cell of a tab-separated text, or none there,
            // keeps the text of the part it would have filled.
            const QString* cell = k == 1 || m >= k ? &cells.at(k - 1)
                                  : separated      ? nullptr
                                                   : &cells.at(m - 1);
            if (cell && cell->isEmpty() && separated && k > 1)
                cell = nullptr;
            part(row, c) = cell ? *cell : part(before, c);
            quantityRead = quantityRead || (c == 3 && cell);
        }
        row.value = Left_At_Character_Boundary(row.value, kMaxTextListValue);
        if (quantityRead)
            row.printQuantity = quantities.take(
                row.printQuantity, parts.value && row.value != row.printQuantity ? row.value : QString());
        writer.write(row);
    }
    return settled(writer.finish(), quantities);
}

ValueListImport Text_Into_Value_List(const QList<BarcodeValueRow>& old, const QString& text,
                                     ImportTextKind kind, const ValueListParts& parts, bool atStart,
                                     const std::atomic<uint8_t>* stop) {
    return Text_Into_Value_List(old, text.split(QLatin1Char('\n')), kind, parts, atStart, stop);
}

ValueListImport File_Into_Value_List(const QList<BarcodeValueRow>& old, const QString& path,
                                     const ValueListParts& parts, bool atStart, const std::atomic<uint8_t>* stop) {
    ValueListImport result;
    ImportFileLines read = Read_Import_Lines(path);
    if (!read.lines) {
        result.failure = read.unreadable ? kImportCorruptFile : read.failure;
        return result;
    }
    QStringList& lines = *read.lines;
    Trim_Lines(lines);
    if (lines.size() == 1 && lines.front().isEmpty()) {
        result.failure = kImportCorruptFile;
        return result;
    }
    return Text_Into_Value_List(old, std::move(lines), read.kind, parts, atStart, stop);
}

namespace {

// The whole number a cell shows as the workbook reader lays numbers out, whatever the desktop's
// locale: "," between groups of three digits and "." before decimals, which must all be zeros
// ("1,200", "3.00", "007"); none for anything else.
std::optional<qint64> shownWholeNumber(QStringView shown) {
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? shown : shown.left(point);
    const QStringView decimals = point < 0 ? QStringView() : shown.sliced(point + 1);
    if (point >= 0 && (decimals.isEmpty() || !std::all_of(decimals.begin(), decimals.end(),
                                                          [](QChar c) { return c == QLatin1Char('0'); })))
        return std::nullopt;
    const QList<QStringView> groups = whole.split(QLatin1Char(','));
    qint64 number = 0;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QStringView group = groups.at(g);
        if (group.isEmpty() || (g > 0 && group.size() != 3) || (groups.size() > 1 && g == 0 && group.size() > 3))
            return std::nullopt;
        for (const QChar c : group) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            // Far past any quantity a row prints: held there rather than overflowing.
            number = std::min<qint64>(number * 10 + (c.unicode() - u'0'), std::numeric_limits<qint64>::max() / 20);
        }
    }
    return number;
}

} // namespace

ValueListImport Sheet_Into_Value_List(const QList<BarcodeValueRow>& old, const QList<QStringList>& sheet,
                                      bool headingRow, const ValueListSheetColumns& columns, bool atStart,
                                      const std::atomic<uint8_t>* stop) {
    RowWriter writer(old, atStart, sheet.size());
    PrintQuantityCheck quantities(Sheet_Quantities());
    const int chosen[4] = {columns.value, columns.header, columns.footer, columns.pq};
    for (qsizetype r = headingRow ? 1 : 0; r < sheet.size(); ++r) {
        if (stopped(stop))
            return stoppedImport();
        const QStringList& cells = sheet.at(r);
        if (cells.isEmpty())
            continue;
        BarcodeValueRow row = writer.old();
        for (int c = 0; c < 4; ++c)
            if (chosen[c] >= 0 && chosen[c] < cells.size())
                part(row, c) = cells.at(chosen[c]);
        if (columns.pq >= 0 && columns.pq < cells.size())
            row.printQuantity =
                quantities.take(row.printQuantity, columns.value >= 0 ? Trim_Str(row.value) : QString(),
                                shownWholeNumber(Trim_Str(row.printQuantity)));
        writer.write(row);
    }
    return settled(writer.finish(), quantities);
}
