#pragma once
// The barcode setting mode's value-list row and its record grid. The list, the design file's
// record, the render engine's record pictures and the output jobs all speak this one type.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// One row: "Value", "Header", "Footer" and "PQ" (print quantity).
struct BarcodeValueRow {
    QString value;
    QString header;
    QString footer;
    QString printQuantity;
    friend bool operator==(const BarcodeValueRow&, const BarcodeValueRow&) = default;
};

// The row's four keys, in column order.
const QStringList& Barcode_Value_Row_Keys();
// The entry of a row under a key (one of the four); the empty text for any other key.
QString Barcode_Value_Row_Entry(const BarcodeValueRow& row, const QString& key);
// Stores `text` under `key`; false for a key that is not one of the four.
bool Set_Barcode_Value_Row_Entry(BarcodeValueRow& row, const QString& key, const QString& text);

// The records of a print or PDF job in the barcode setting mode. An entry repeated by a print
// quantity is kept once with the running total of copies, and record k is found by search, so
// a list of 10,000 rows of quantity 1000 costs no more than its rows. Every record's "PQ" is "1".
class BarcodeRecordGrid {
  public:
    // Adds `entry` `copies` times (none when copies is 0 or less).
    void append(const BarcodeValueRow& entry, int64_t copies = 1);
    void clear();
    // The number of records.
    int64_t count() const { return ends_.empty() ? 0 : ends_.back(); }
    bool isEmpty() const { return count() == 0; }
    // Record k (0-based); an empty row for an index outside the grid.
    BarcodeValueRow entry(int64_t k) const;
    // The distinct entries held (for measuring what the grid costs).
    qsizetype storedEntries() const { return entries_.size(); }
    friend bool operator==(const BarcodeRecordGrid&, const BarcodeRecordGrid&) = default;

  private:
    QList<BarcodeValueRow> entries_;
    std::vector<int64_t> ends_; // ends_[i]: records up to and including entries_[i]
};
