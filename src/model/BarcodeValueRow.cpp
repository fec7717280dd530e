#include "model/BarcodeValueRow.h"

#include <algorithm>

const QStringList& Barcode_Value_Row_Keys() {
    static const QStringList keys = {QStringLiteral("Value"), QStringLiteral("Header"), QStringLiteral("Footer"),
                                     QStringLiteral("PQ")};
    return keys;
}

namespace {
QString* entryOf(BarcodeValueRow& row, const QString& key) {
    switch (Barcode_Value_Row_Keys().indexOf(key)) {
    case 0:
        return &row.value;
    case 1:
        return &row.header;
    case 2:
        return &row.footer;
    case 3:
        return &row.printQuantity;
    default:
        return nullptr;
    }
}
} // namespace

QString Barcode_Value_Row_Entry(const BarcodeValueRow& row, const QString& key) {
    const QString* entry = entryOf(const_cast<BarcodeValueRow&>(row), key);
    return entry ? *entry : QString();
}

bool Set_Barcode_Value_Row_Entry(BarcodeValueRow& row, const QString& key, const QString& text) {
    QString* entry = entryOf(row, key);
    if (!entry)
        return false;
    *entry = text;
    return true;
}

void BarcodeRecordGrid::append(const BarcodeValueRow& entry, int64_t copies) {
    if (copies <= 0)
        return;
    BarcodeValueRow stored = entry;
    stored.printQuantity = QStringLiteral("1");
    entries_.append(stored);
    ends_.push_back(count() + copies);
}

void BarcodeRecordGrid::clear() {
    entries_.clear();
    ends_.clear();
}

BarcodeValueRow BarcodeRecordGrid::entry(int64_t k) const {
    if (k < 0 || k >= count())
        return {};
    const auto at = std::upper_bound(ends_.begin(), ends_.end(), k);
    return entries_.at(qsizetype(at - ends_.begin()));
}
