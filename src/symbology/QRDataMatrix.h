#pragma once
// The square module grid of a QR Code symbol as the QR front end hands it on: 1 dark, 0 light.
// (A holder of QR modules only; it has nothing to do with the DataMatrix symbology.)
#include <QString>
#include <cstdint>
#include <vector>

class DataMatrix {
  public:
    // A grid of `dimension` modules per side, all light. Sides outside 0 to 177 (the largest QR
    // symbol) give an empty grid, which renders as nothing.
    explicit DataMatrix(int64_t dimension);

    static constexpr int64_t kMaxDimension = 177;

    int64_t dimension() const { return _dimension; }
    // Stores the value at row y, column x; positions outside the grid are ignored.
    void set(int value, int64_t x, int64_t y);
    // The value at row y, column x; 0 outside the grid.
    int valueAt(int64_t x, int64_t y) const;

    // The rows from the top, each module as a number and each row ended by "\n".
    QString description() const;

  private:
    bool contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < _dimension && y < _dimension; }

    int64_t _dimension = 0;
    std::vector<int8_t> _data; // row-major
};
