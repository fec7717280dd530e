#pragma once
// The barcode setting mode's value list, held once: its rows, the two primitives every writer
// goes through, the editing commands' effects on rows and selection, the enabling of the list's
// buttons, the record grid that printing and PDF export read and the rule that balances the
// series value lists. No widget here: the main window shows the model in its table `List`
// and owns the selection; tests drive it alone.
#include "model/BarcodeValueRow.h"
#include "platform/TypedNumberText.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

class ValueListModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // A line of 76 equals signs: imports write it between blocks; it is never added as a row.
    static const QString& Separator_Line();
    // "123456789012", "Header", "Footer", "1".
    static BarcodeValueRow Default_Row();
    // The most copies one row prints.
    static constexpr qint64 kMaxPrintQuantity = 1000;
    // Yes when `text` is not a print quantity: after trimming, empty, below 1 or holding
    // anything but the digits 0 to 9.
    static bool Check_PQ_Number(const QString& text);
    // The copies a print quantity asks for, by the one rule every road into the list reads a
    // quantity by (typed, from a file, made by Create List): the digits alone once trimmed, from 1
    // up ("007" is 7); none for any other text, whatever the desktop: "1.000" and "1,000" are a
    // thousand on one desktop and one on another, and "2.5" or "12 copies" are no count of copies.
    static std::optional<qint64> Print_Quantity_Copies(const QString& text);
    // A print quantity the list can hold as it stands: empty (the list's one copy) or copies from
    // 1 to kMaxPrintQuantity.
    static bool Is_Print_Quantity(const QString& text);
    // The range a refused typed quantity is told with.
    static NumberRange Print_Quantity_Range();
    // The quantity the primitives store: an invalid one becomes "1", one above 1000 "1000";
    // a valid one stays as typed ("007"). Every road that writes a quantity has refused or told
    // of such a one before it reaches a primitive; this keeps the list's rule for rows moved
    // again as they stand.
    static QString Valid_PQ(const QString& text);
    // The integer a quantity reads as: its leading sign and digits, 0 when it has none.
    static qint64 Leading_Integer(const QString& text);
    // A blank row: value, header and footer empty once trimmed, quantity empty or "1".
    static bool Is_Blank_Row(const BarcodeValueRow& row);

    // `Create_Item_List`: a trimmed row with a valid quantity inserted at `index` (appended,
    // whatever the index, when the list is empty). The separator line adds nothing. An index
    // outside a non-empty list adds nothing and throws std::out_of_range.
    enum class Added { Refused, Inserted, IntoEmptyList };
    Added Create_Item_List(const QString& value, const QString& header, const QString& footer, const QString& pq,
                           int index);
    // `Replace_Item_List`: the row at `index` replaced by the trimmed texts; unless
    // `clear_PQ_Flag` is set the quantity is made valid and emptied for an otherwise empty row.
    // Throws std::out_of_range for an index outside the list.
    void Replace_Item_List(const QString& value, const QString& header, const QString& footer, const QString& pq,
                           int index);
    // Set only by the clearing commands for the length of their loop.
    bool clear_PQ_Flag = false;

    const QList<BarcodeValueRow>& rows() const { return rows_; }
    // The whole list replaced (a design file read, a new design).
    void setRows(const QList<BarcodeValueRow>& rows);
    int size() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    // Row `index`, or an empty row outside the list.
    BarcodeValueRow row(int index) const;
    // Room for `rows` rows, so an import adding many does not move the list again and again.
    void reserve(int rows) { rows_.reserve(rows); }

    // The table: columns keyed "Value", "Header", "Footer" and "PQ".
    static QString Column_Key(int column);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Editing in place keeps the text as typed. A quantity the list cannot hold ("-5", "99999",
    // "1.000") is refused with its range, told once the edit has closed, and the cell keeps its
    // quantity; an emptied one is the list's one copy.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The commands' effects. Each answers the row to select afterwards (-1: none).
    // The selected rows removed; the largest selected index stays selected when it is still a
    // row, else row 0 while rows remain.
    int Delete_Rows(QList<int> selected);
    bool Has_Blank_Row() const;
    void Delete_Blank_Rows();
    void Remove_All_Rows();
    // Column 0 value, 1 header, 2 footer emptied in every row through the replace primitive.
    void Clear_Column(int column);
    void Clear_Print_Quantities();
    void Clear_All_Records();
    // Rows `from` and `to` swapped, both written again through the replace primitive.
    void Move_And_Replace_List_Item(int from, int to);
    // Row `selected` added again at the top (the end) through the add primitive and its old copy
    // removed; false, and nothing removed, when the add refuses it.
    bool Move_To_Top(int selected);
    bool Move_To_Bottom(int selected);

  private:
    void checkIndex(int index, const char* operation) const;
    QList<BarcodeValueRow> rows_;
};

// The enabling of the list's buttons for `rows` rows and the selected row (-1: none). The add
// button keeps its own.
struct ListButtonStates {
    bool remove = false;
    bool toTop = false;
    bool up = false;
    bool down = false;
    bool toBottom = false;
    friend bool operator==(const ListButtonStates&, const ListButtonStates&) = default;
};
ListButtonStates List_Operation_Button_State(int rows, int selected);

// What the record grid reads of the panel: the three part boxes and the typed header and footer.
struct GridParts {
    bool value = false;
    bool header = false;
    bool footer = false;
    QString typedHeader;
    QString typedFooter;
};
// From the value list: one record per row, or, expanded, as many as the row's quantity.
BarcodeRecordGrid Value_List_Grid(const QList<BarcodeValueRow>& rows, const GridParts& parts, bool expand);
// From the series value lists: one record per item of the longest list.
BarcodeRecordGrid Series_Grid(const QStringList& values, const QStringList& headers, const QStringList& footers,
                              const GridParts& parts);

// The series value lists of the parts in use padded with empty items to the longest; answers
// that length (0 for none).
int Balance_Series_Lists(std::initializer_list<QStringList*> lists);
