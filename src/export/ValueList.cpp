/*
 * Holds the value list as a flat table model of four text columns and builds the record grids from
 * such rows. Entries are trimmed and their quantity normalised on the way in through
 * Create_Item_List and Replace_Item_List, which the moves and column clears also use; setRows
 * stores its rows as given. Every change is announced to the views, by begin and end calls around
 * structural changes and by dataChanged after edits. Quantity rules come in two kinds:
 * Is_Print_Quantity refuses a bad text, while Valid_PQ replaces it.
 */
#include "export/ValueList.h"

#include "model/StringHelpers.h"
#include "platform/TypedNumberText.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
constexpr qint64 kMaxPrintQuantity = ValueListModel::kMaxPrintQuantity;

BarcodeValueRow trimmedRow(const QString& value, const QString& header, const QString& footer, const QString& pq) {
    return {Trim_Str(value), Trim_Str(header), Trim_Str(footer), Trim_Str(pq)};
}
} // namespace

// A line of 76 equals signs. Create_Item_List refuses a row whose trimmed value is exactly this
// line.
const QString& ValueListModel::Separator_Line() {
    static const QString line(76, u'=');
    return line;
}

BarcodeValueRow ValueListModel::Default_Row() {
    return {QStringLiteral("123456789012"), QStringLiteral("Header"), QStringLiteral("Footer"), QStringLiteral("1")};
}

// Reads an optional sign and the digits that follow, and stops at the first other character:
// "12abc" gives 12, "-3" gives -3, and "abc" or an empty text gives 0.
qint64 ValueListModel::Leading_Integer(const QString& text) {
    const QString t = Trim_Str(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        negative = t.at(i++) == u'-';
    qint64 value = 0;
    for (; i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i) {
        // Anything this long is far past the cap; saturate rather than overflow.
        if (value > std::numeric_limits<qint64>::max() / 10 - 10)
            continue;
        value = value * 10 + (t.at(i).unicode() - u'0');
    }
    return negative ? -value : value;
}

namespace {
// The copies of a quantity of digits alone, from 1 up.
std::optional<qint64> digitsCopies(QStringView digits) {
    // Empty text has to be turned away here, as the loop below would not run and could not refuse
    // it.
    if (digits.isEmpty())
        return std::nullopt;
    qint64 copies = 0;
    for (const QChar c : digits) {
        // One character other than 0 to 9 refuses the whole text, so "+5", "5.0" and "12abc" are
        // no quantities, unlike in Leading_Integer.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Anything this long is far past the cap; saturate rather than overflow.
        if (copies <= std::numeric_limits<qint64>::max() / 10 - 10)
            copies = copies * 10 + (c.unicode() - u'0');
    }
    // Catches "0" and "000", which are digits but no copies.
    if (copies < 1)
        return std::nullopt;
    return copies;
}
} // namespace

std::optional<qint64> ValueListModel::Print_Quantity_Copies(const QString& text) {
    // Most quantities come trimmed: read where they lie, and trimmed only when they are not.
    if (const std::optional<qint64> bare = digitsCopies(text))
        return bare;
    const QString t = Trim_Str(text);
    // An equal length means trimming removed nothing, so a second reading would fail as the first
    // did. " 5 " fails at its space, then reads as 5.
    return t.size() == text.size() ? std::nullopt : digitsCopies(t);
}

// Empty text is accepted, though Print_Quantity_Copies finds no number in it. Zero and anything
// over the cap are refused.
bool ValueListModel::Is_Print_Quantity(const QString& text) {
    if (Trim_Str(text).isEmpty())
        return true;
    const std::optional<qint64> copies = Print_Quantity_Copies(text);
    return copies && *copies <= kMaxPrintQuantity;
}

// True means the text is not a quantity. Valid_PQ relies on this sense.
bool ValueListModel::Check_PQ_Number(const QString& text) {
    return !Print_Quantity_Copies(text);
}

NumberRange ValueListModel::Print_Quantity_Range() {
    return {1, double(kMaxPrintQuantity), QString()};
}

// Never refuses: empty text, "0" and "abc" become "1", a number over the cap becomes the cap, and
// "007" stays as written.
QString ValueListModel::Valid_PQ(const QString& text) {
    const QString t = Trim_Str(text);
    if (Check_PQ_Number(t))
        return QStringLiteral("1");
    if (Leading_Integer(t) > kMaxPrintQuantity)
        return QString::number(kMaxPrintQuantity);
    return t;
}

// A quantity of "1" still counts as blank, because that is what Valid_PQ puts in for a missing
// one.
bool ValueListModel::Is_Blank_Row(const BarcodeValueRow& row) {
    const QString pq = Trim_Str(row.printQuantity);
    return Trim_Str(row.value).isEmpty() && Trim_Str(row.header).isEmpty() && Trim_Str(row.footer).isEmpty() &&
           (pq.isEmpty() || pq == QLatin1String("1"));
}

// Throws before the caller has changed anything, so a bad index leaves the list as it was.
void ValueListModel::checkIndex(int index, const char* operation) const {
    if (index < 0 || index >= size())
        throw std::out_of_range(std::string(operation) + ": row " + std::to_string(index) + " is not in a list of " +
                                std::to_string(size()) + " rows");
}

ValueListModel::Added ValueListModel::Create_Item_List(const QString& value, const QString& header,
                                                       const QString& footer, const QString& pq, int index) {
    BarcodeValueRow row = trimmedRow(value, header, footer, pq);
    if (row.value == Separator_Line())
        return Added::Refused;
    row.printQuantity = Valid_PQ(row.printQuantity);
    // In an empty list the index is ignored and the row becomes row 0, reported as IntoEmptyList.
    if (rows_.isEmpty()) {
        beginInsertRows({}, 0, 0);
        rows_.append(row);
        endInsertRows();
        return Added::IntoEmptyList;
    }
    // An index equal to size() is allowed and appends; Move_To_Bottom depends on it.
    if (index < 0 || index > size())
        throw std::out_of_range("Create_Item_List: index " + std::to_string(index) + " is past the end of a list of " +
                                std::to_string(size()) + " rows");
    beginInsertRows({}, index, index);
    rows_.insert(index, row);
    endInsertRows();
    return Added::Inserted;
}

void ValueListModel::Replace_Item_List(const QString& value, const QString& header, const QString& footer,
                                       const QString& pq, int index) {
    checkIndex(index, "Replace_Item_List");
    BarcodeValueRow row = trimmedRow(value, header, footer, pq);
    // With clear_PQ_Flag set the quantity is stored just trimmed. Otherwise it is normalised, and
    // a row with no value, header or footer loses its quantity too.
    if (!clear_PQ_Flag) {
        row.printQuantity = Valid_PQ(row.printQuantity);
        if (row.value.isEmpty() && row.header.isEmpty() && row.footer.isEmpty())
            row.printQuantity.clear();
    }
    rows_[index] = row;
    // Columns 0 to 3 are all announced, since the whole row was replaced.
    emit dataChanged(this->index(index, 0), this->index(index, 3));
}

// The rows are stored unchecked and untrimmed. A reset makes the views read everything again, as
// the number of rows may differ.
void ValueListModel::setRows(const QList<BarcodeValueRow>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

// An index outside the list gives an empty row instead of throwing, unlike the methods that use
// checkIndex.
BarcodeValueRow ValueListModel::row(int index) const {
    return index >= 0 && index < size() ? rows_.at(index) : BarcodeValueRow{};
}

QString ValueListModel::Column_Key(int column) {
    const QStringList& keys = Barcode_Value_Row_Keys();
    return column >= 0 && column < keys.size() ? keys.at(column) : QString();
}

// A valid parent is a cell, and cells have no children: answering 0 keeps the model a table, not a
// tree.
int ValueListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

int ValueListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

// Editing starts from the same text that is displayed; other roles get nothing.
QVariant ValueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return Barcode_Value_Row_Entry(rows_.at(index.row()), Column_Key(index.column()));
}

QVariant ValueListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 for the user, so section 0 shows 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    static const QStringList titles = {QStringLiteral("Value"), QStringLiteral("Header"), QStringLiteral("Footer"),
                                       QStringLiteral("Quantity")};
    return section >= 0 && section < titles.size() ? QVariant(titles.at(section)) : QVariant();
}

Qt::ItemFlags ValueListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool ValueListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= size())
        return false;
    const QString key = Column_Key(index.column());
    QString text = value.toString();
    if (key == QLatin1String("PQ")) {
        if (!Is_Print_Quantity(text)) {
            // Told once the cell's editor has closed: a message box over an open editor takes its
            // focus, and the editor would hand the refused text in again.
            QMetaObject::invokeMethod(
                this,
                [] {
                    Say_Typed_Number_Refusal(QStringLiteral("Print quantity"), Print_Quantity_Range(), true);
                },
                Qt::QueuedConnection);
            // The cell keeps its old text; the queued message follows when control is back in the
            // event loop.
            return false;
        }
        // The check above has let through only valid or empty quantities, so this trims the text
        // and turns an empty one into "1".
        text = Valid_PQ(text);
    }
    if (!Set_Barcode_Value_Row_Entry(rows_[index.row()], key, text))
        return false;
    emit dataChanged(index, index);
    return true;
}

// Answers the row to select next, or -1 when nothing was deleted or the list is now empty.
// Deleting rows 1 and 2 of five leaves three, and row 2 still exists, so 2 is returned; deleting
// rows 3 and 4 falls back to 0.
int ValueListModel::Delete_Rows(QList<int> selected) {
    std::sort(selected.begin(), selected.end());
    // unique() drops only neighbouring duplicates, hence the sort first. A row listed twice would
    // otherwise take another row with it.
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    selected.removeIf([this](int r) { return r < 0 || r >= size(); });
    if (selected.isEmpty())
        return -1;
    const int largest = selected.last();
    beginResetModel();
    // From the highest index down, so a removal does not shift the rows still to be removed.
    for (auto it = selected.crbegin(); it != selected.crend(); ++it)
        rows_.removeAt(*it);
    endResetModel();
    if (largest < size())
        return largest;
    return isEmpty() ? -1 : 0;
}

bool ValueListModel::Has_Blank_Row() const { return std::any_of(rows_.begin(), rows_.end(), Is_Blank_Row); }

void ValueListModel::Delete_Blank_Rows() {
    beginResetModel();
    rows_.removeIf(Is_Blank_Row);
    endResetModel();
}

void ValueListModel::Remove_All_Rows() { setRows({}); }

// Column 0 is the value, 1 the header and any other the footer. When this empties a row's last
// text, Replace_Item_List empties its quantity as well.
void ValueListModel::Clear_Column(int column) {
    for (int i = 0; i < size(); ++i) {
        BarcodeValueRow r = rows_.at(i);
        (column == 0 ? r.value : column == 1 ? r.header : r.footer).clear();
        Replace_Item_List(r.value, r.header, r.footer, r.printQuantity, i);
    }
}

// The flag lets a row without other text keep the "1"; without it, Replace_Item_List would clear
// the quantity of such a row.
void ValueListModel::Clear_Print_Quantities() {
    clear_PQ_Flag = true;
    for (int i = 0; i < size(); ++i) {
        const BarcodeValueRow r = rows_.at(i);
        Replace_Item_List(r.value, r.header, r.footer, QStringLiteral("1"), i);
    }
    clear_PQ_Flag = false;
}

// The rows stay in the list with all four entries empty; Remove_All_Rows is the one that drops
// them.
void ValueListModel::Clear_All_Records() {
    clear_PQ_Flag = true;
    for (int i = 0; i < size(); ++i)
        Replace_Item_List({}, {}, {}, {}, i);
    clear_PQ_Flag = false;
}

// Swaps two rows. Both indexes are checked before the first write, and both rows are copied, since
// the first replacement overwrites what the second has to store.
void ValueListModel::Move_And_Replace_List_Item(int from, int to) {
    checkIndex(from, "Move_And_Replace_List_Item");
    checkIndex(to, "Move_And_Replace_List_Item");
    const BarcodeValueRow f = rows_.at(from);
    const BarcodeValueRow t = rows_.at(to);
    Replace_Item_List(f.value, f.header, f.footer, f.printQuantity, to);
    Replace_Item_List(t.value, t.header, t.footer, t.printQuantity, from);
}

bool ValueListModel::Move_To_Top(int selected) {
    checkIndex(selected, "Move_To_Top");
    const BarcodeValueRow r = rows_.at(selected);
    // The copy goes in before the original is removed, so a refused row stays where it was.
    if (Create_Item_List(r.value, r.header, r.footer, r.printQuantity, 0) == Added::Refused)
        return false;
    // The copy at row 0 pushed the original down by one: row 3 is now row 4.
    beginRemoveRows({}, selected + 1, selected + 1);
    rows_.removeAt(selected + 1);
    endRemoveRows();
    return true;
}

bool ValueListModel::Move_To_Bottom(int selected) {
    checkIndex(selected, "Move_To_Bottom");
    const BarcodeValueRow r = rows_.at(selected);
    if (Create_Item_List(r.value, r.header, r.footer, r.printQuantity, size()) == Added::Refused)
        return false;
    // The copy was added behind the original, whose index has therefore not changed.
    beginRemoveRows({}, selected, selected);
    rows_.removeAt(selected);
    endRemoveRows();
    return true;
}

// An empty list enables nothing. With four rows, row 0 can only go down or be removed, and row 3
// only up or be removed; a single row can only be removed.
ListButtonStates List_Operation_Button_State(int rows, int selected) {
    if (rows < 1)
        return {};
    ListButtonStates s;
    s.remove = true;
    s.toTop = s.up = selected != 0;
    s.down = s.toBottom = selected != rows - 1;
    return s;
}

// A header or footer not taken from the rows comes from the typed text, while an untaken value is
// empty. With expand, a row of quantity "3" is appended with a count of 3; each entry itself
// carries "1", so the copies are not counted twice.
BarcodeRecordGrid Value_List_Grid(const QList<BarcodeValueRow>& rows, const GridParts& parts, bool expand) {
    BarcodeRecordGrid grid;
    for (const BarcodeValueRow& row : rows) {
        const BarcodeValueRow entry{parts.value ? row.value : QString(), parts.header ? row.header : parts.typedHeader,
                                    parts.footer ? row.footer : parts.typedFooter, QStringLiteral("1")};
        grid.append(entry, expand ? ValueListModel::Leading_Integer(row.printQuantity) : 1);
    }
    return grid;
}

BarcodeRecordGrid Series_Grid(const QStringList& values, const QStringList& headers, const QStringList& footers,
                              const GridParts& parts) {
    BarcodeRecordGrid grid;
    // The longest list sets the number of records. value(k) past a list's end gives an empty text,
    // so with three values and one header the last two records have no header text.
    const qsizetype n = std::max({values.size(), headers.size(), footers.size()});
    for (qsizetype k = 0; k < n; ++k) {
        const BarcodeValueRow entry{parts.value ? values.value(k) : QString(),
                                    parts.header ? headers.value(k) : parts.typedHeader,
                                    parts.footer ? footers.value(k) : parts.typedFooter, QStringLiteral("1")};
        grid.append(entry);
    }
    return grid;
}

// Pads the shorter lists in place with empty texts and returns the common length: sizes 3, 1 and 0
// all become 3.
int Balance_Series_Lists(std::initializer_list<QStringList*> lists) {
    qsizetype longest = 0;
    for (const QStringList* list : lists)
        longest = std::max(longest, list->size());
    for (QStringList* list : lists)
        while (list->size() < longest)
            list->append(QString());
    return int(longest);
}
