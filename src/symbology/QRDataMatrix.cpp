/*
 * Keeps a square grid of small numbers in one row-major vector. Reads and writes share one bounds
 * check, so a stray position reads as 0 or is dropped.
 */
#include "symbology/QRDataMatrix.h"

DataMatrix::DataMatrix(int64_t dimension) {
    // Checked before the multiplication below, which therefore stays at or under 177 * 177.
    if (dimension < 0 || dimension > kMaxDimension)
        dimension = 0;
    _dimension = dimension;
    _data.assign(size_t(dimension * dimension), 0);
}

void DataMatrix::set(int value, int64_t x, int64_t y) {
    if (contains(x, y))
        _data[size_t(y * _dimension + x)] = int8_t(value);
}

int DataMatrix::valueAt(int64_t x, int64_t y) const {
    return contains(x, y) ? _data[size_t(y * _dimension + x)] : 0;
}

QString DataMatrix::description() const {
    QString text;
    text.reserve(int(_dimension * (_dimension + 1)));
    for (int64_t y = 0; y < _dimension; ++y) {
        for (int64_t x = 0; x < _dimension; ++x)
            text += QString::number(valueAt(x, y));
        text += QLatin1Char('\n');
    }
    return text;
}
