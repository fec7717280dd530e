#include "export/ValueListImport.h"

#include "datasources/ImportValues.h"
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

// A line is tab-separated when one of its lines has a second field of two or more characters.
bool tabSeparated(const QStringList& lines) {
    for (const QStringView line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const qsizetype end = line.indexOf(QLatin1Char('\t'), tab + 1);
        if (Trim_Str(line.mid(tab + 1, end < 0 ? -1 : end - tab - 1).toString()).size() > 1)
            return true;
    }
    return false;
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

ValueListImport Text_Into_Value_List(const QList<BarcodeValueRow>& old, QStringList lines, bool csv,
                                     const ValueListParts& parts, bool atStart, const std::atomic<uint8_t>* stop) {
    const bool ticked[4] = {parts.value, parts.header, parts.footer, parts.pq};
    if (csv) {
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
            writer.write(row);
        }
        return writer.finish();
    }
    RowWriter writer(old, atStart, lines.size());
    const bool separated = tabSeparated(lines);
    // The slot each ticked part takes: 1, 2, ... in the order Value, Header, Footer, PQ.
    int slot[4] = {0, 0, 0, 0};
    int nextSlot = 1;
    for (int c = 0; c < 4; ++c)
        if (ticked[c])
            slot[c] = nextSlot++;
    for (QString& line : lines) {
        if (stopped(stop))
            return stoppedImport();
        if (line.isEmpty())
            continue;
        // The line is let go once its row is written: its fields are all that stays of it.
        QString whole = std::exchange(line, QString());
        // Views into the line: a long line is not copied field by field, and a field that fills
        // several parts is made once and shared by them.
        const QList<QStringView> fields = QStringView(whole).split(QLatin1Char('\t'));
        // Fields 0 to 3 by their number, and the last one.
        QString made[5];
        bool madeYet[5] = {false, false, false, false, false};
        const auto field = [&](qsizetype k) -> const QString& {
            const qsizetype at = k + 1 == fields.size() && k >= 4 ? 4 : k;
            if (!madeYet[at]) {
                // A line of one field becomes that field, trimmed where it lies.
                made[at] = fields.size() == 1 ? std::move(whole) : fields.at(k).toString();
                Trim_In_Place(made[at]);
                madeYet[at] = true;
            }
            return made[at];
        };
        const BarcodeValueRow before = writer.old();
        BarcodeValueRow row = before;
        for (int c = 0; c < 4; ++c) {
            const int k = slot[c];
            if (k == 0)
                continue;
            QString text;
            if (k == 1) {
                text = field(0);
            } else if (fields.size() >= k) {
                text = field(k - 1);
                // An empty field keeps the text of the part it would have filled.
                if (text.isEmpty() && separated)
                    text = part(before, c);
            } else {
                text = separated ? part(before, c) : field(fields.size() - 1);
            }
            part(row, c) = text;
        }
        row.value = Left_At_Character_Boundary(row.value, kMaxTextListValue);
        writer.write(row);
    }
    return writer.finish();
}

ValueListImport Text_Into_Value_List(const QList<BarcodeValueRow>& old, const QString& text, bool csv,
                                     const ValueListParts& parts, bool atStart, const std::atomic<uint8_t>* stop) {
    return Text_Into_Value_List(old, text.split(QLatin1Char('\n')), csv, parts, atStart, stop);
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
    return Text_Into_Value_List(old, std::move(lines), read.csv, parts, atStart, stop);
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

// Workbook quantities the list cannot take as they stand, each named by what it shows and by
// its row's value.
class SheetQuantities {
  public:
    // The list's quantity text of the cell's `shown` text; `value` names its row.
    QString take(const QString& shown, const QString& value) {
        const QString text = Trim_Str(shown);
        // An empty cell is the list's own default, one copy.
        if (text.isEmpty())
            return text;
        const std::optional<qint64> copies = shownWholeNumber(text);
        if (!copies || *copies < 1) {
            unread_ << (value.isEmpty() ? QStringLiteral("\"%1\"").arg(text)
                                        : QStringLiteral("\"%1\" (value \"%2\")").arg(text, value));
            return text;
        }
        capped_ += *copies > ValueListModel::kMaxPrintQuantity;
        return QString::number(*copies);
    }
    // The failure naming the cells that hold no quantity; empty when all do.
    QString failure() const {
        if (unread_.isEmpty())
            return {};
        constexpr qsizetype kNamed = 10;
        QStringList named = unread_.mid(0, kNamed);
        if (unread_.size() > kNamed)
            named << QStringLiteral("and %1 more").arg(unread_.size() - kNamed);
        const QString heading =
            unread_.size() == 1
                ? QStringLiteral("A print quantity of the sheet is not a whole number of copies from 1 up:")
                : QStringLiteral("%1 print quantities of the sheet are not whole numbers of copies from 1 up:")
                      .arg(unread_.size());
        return QStringLiteral("%1\n%2\nCorrect the sheet and import it again; the list is unchanged.")
            .arg(heading, named.join(QLatin1Char('\n')));
    }
    // What the user is told of quantities over the most a row prints.
    QString notice() const {
        if (capped_ == 0)
            return {};
        return capped_ == 1 ? QStringLiteral("A print quantity of the sheet is over 1,000, the most one row prints: "
                                             "it is 1,000 in the list.")
                            : QStringLiteral("%1 print quantities of the sheet are over 1,000, the most one row "
                                             "prints: they are 1,000 in the list.")
                                  .arg(capped_);
    }

  private:
    QStringList unread_;
    int capped_ = 0;
};

} // namespace

ValueListImport Sheet_Into_Value_List(const QList<BarcodeValueRow>& old, const QList<QStringList>& sheet,
                                      bool headingRow, const ValueListSheetColumns& columns, bool atStart,
                                      const std::atomic<uint8_t>* stop) {
    RowWriter writer(old, atStart, sheet.size());
    SheetQuantities quantities;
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
            row.printQuantity = quantities.take(row.printQuantity, columns.value >= 0 ? Trim_Str(row.value) : QString());
        writer.write(row);
    }
    ValueListImport result = writer.finish();
    if (const QString failure = quantities.failure(); !failure.isEmpty()) {
        result.rows.clear();
        result.success = false;
        result.failure = failure;
    } else if (result.success) {
        result.notice = quantities.notice();
    }
    return result;
}
