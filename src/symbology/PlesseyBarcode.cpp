/*
 * Encodes each character as a run of module bits and derives a mod 10 check digit from the
 * content. Initialisation upper-cases the value, then computes the check digit before the width.
 * Validation and barcode building both go through the virtual _encodeChar, so the hexadecimal
 * class changes the accepted characters by overriding that method alone.
 */
#include "symbology/PlesseyBarcode.h"

namespace {

// Sum of the decimal digits of a non-negative number.
int digitSum(int n) {
    int sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

} // namespace

bool NKDModifiedPlesseyBarcode::initWithContent(const QString& value, bool printsCaption) {
    if (!NKDBarcode::initWithContent(value.toUpper(), printsCaption))
        return false;
    generateChecksum();
    calculateWidth();
    return true;
}

// An empty result means the character has no pattern, which isContentValid relies on. Both '5' and
// the number 5 are 0101 and give 100 110 100 110.
std::string NKDModifiedPlesseyBarcode::_encodeChar(char c) const {
    int digit = -1;
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (c >= 0 && c <= 9)
        digit = c;
    if (digit < 0)
        return {};
    std::string modules;
    for (int bit = 3; bit >= 0; --bit)
        modules += (digit >> bit) & 1 ? "110" : "100";
    return modules;
}

bool NKDModifiedPlesseyBarcode::isContentValid() const {
    std::string bytes;
    if (!contentBytes(bytes))
        return false;
    return std::all_of(bytes.begin(), bytes.end(),
                       [this](char c) { return c >= ' ' && !_encodeChar(c).empty(); });
}

// For 1234 the sum from the right is 8 + 3 + 4 + 1 = 16, so the check digit is 4. A doubled 8
// gives 16 and counts as 7. Content that has no byte form leaves the previous check digit in
// place.
void NKDModifiedPlesseyBarcode::generateChecksum() {
    std::string bytes;
    if (!contentBytes(bytes))
        return;
    int total = 0;
    bool doubled = true; // the last character is doubled, then every second one going left
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        const int value = *it - '0';
        if (doubled)
            total += value * 2 > 9 ? digitSum(value * 2) : value * 2;
        else
            total += value;
        doubled = !doubled;
    }
    setCheckDigit(((10 - total % 10) % 10 + 10) % 10);
}

std::string NKDModifiedPlesseyBarcode::barcode() const {
    std::string modules = NKDBarcode::barcode();
    // The base writes no check character for NUL, which here is the check digit 0.
    std::string bytes;
    if (checkDigit() == 0 && contentBytes(bytes))
        modules += _encodeChar(char(0));
    return modules;
}

std::string NKDModifiedPlesseyHexBarcode::_encodeChar(char c) const {
    std::string modules = NKDModifiedPlesseyBarcode::_encodeChar(c);
    if (!modules.empty() || c < 'A' || c > 'F')
        return modules;
    // B is 11, binary 1011, and gives 1110 1110 1000 1110: sixteen modules, against twelve for a
    // decimal digit.
    const int value = c - 'A' + 10;
    for (int bit = 0; bit < 4; ++bit)
        modules += (value >> bit) & 1 ? "1110" : "1000";
    return modules;
}
