/*
 * Turns a Codabar character into its string of modules, 1 for a bar and 0 for a space, by a search
 * of one table, and refuses values that hold a start or stop letter.
 */
#include "symbology/CodabarBarcode.h"

namespace {

// Each pattern starts with a one-module gap and ends with a narrow space.
struct CodabarCharacter {
    char character;
    const char* modules;
};

constexpr CodabarCharacter kCharacters[] = {
    {'0', "01010100110"},  {'1', "01010110010"},  {'2', "01010010110"},  {'3', "01100101010"},
    {'4', "01011010010"},  {'5', "01101010010"},  {'6', "01001010110"},  {'7', "01001011010"},
    {'8', "01001101010"},  {'9', "01101001010"},  {'-', "01010011010"},  {'$', "01011001010"},
    {':', "011010110110"}, {'/', "011011010110"}, {'.', "011011011010"}, {'+', "010110110110"},
    {'A', "010110010010"}, {'B', "010010010110"}, {'C', "010100100110"}, {'D', "010100110010"}};

} // namespace

std::string NKDCodabarBarcode::_encodeChar(char c) const {
    for (const CodabarCharacter& entry : kCharacters) {
        if (entry.character == c)
            return entry.modules;
    }
    return {};
}

// The table does hold A to D, so _encodeChar would draw them inside a value: "12A4" is stopped
// only here. Lower-case letters pass this test, but have no pattern.
bool NKDCodabarBarcode::isContentValid() const {
    if (!NKDBarcode::isContentValid())
        return false;
    const QString value = content();
    return std::none_of(value.begin(), value.end(), [](QChar c) { return c >= u'A' && c <= u'D'; });
}
