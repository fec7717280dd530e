#include "symbology/RoyalMailBarcode.h"

#include <cstring>

namespace {

constexpr char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Which two of the four bars carry an ascender (by row) or a descender (by column), as four
// bits with the first bar in the highest bit. The characters run row by row, six to a row.
constexpr int kPairs[6] = {0b0011, 0b0101, 0b0110, 0b1001, 0b1010, 0b1100};

constexpr int kAscender = 2;
constexpr int kDescender = 1;
constexpr float kPointsPerMillimetre = 72.0f / 25.4f;

// Four nibbles, the first bar's in the highest; 0 (four trackers) for a character outside the set.
int descriptorOf(char c) {
    const char* found = c ? std::strchr(kCharacters, c) : nullptr;
    if (!found)
        return 0;
    const int index = int(found - kCharacters);
    const int ascenders = kPairs[index / 6];
    const int descenders = kPairs[index % 6];
    int descriptor = 0;
    for (int bar = 0; bar < 4; ++bar) {
        const int bit = 3 - bar;
        const int nibble = ((ascenders >> bit) & 1) * kAscender + ((descenders >> bit) & 1) * kDescender;
        descriptor |= nibble << (4 * bit);
    }
    return descriptor;
}

} // namespace

// The value line is always printed (see printsCaption), whatever the flag given.
bool NKDRoyalMailBarcode::initWithContent(const QString& value, bool) {
    setContent(value.toUpper());
    setBarWidth(1.4173229f); // 0.5 mm
    setPrintsCaption(false);
    generateChecksum();
    setHeight(14.3149605f); // 5.05 mm
    calculateWidth();
    return true;
}

bool NKDRoyalMailBarcode::isContentValid() const {
    std::string bytes;
    if (!contentBytes(bytes))
        return false;
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return descriptorOf(c) != 0; });
}

void NKDRoyalMailBarcode::generateChecksum() {
    std::string bytes;
    contentBytes(bytes);
    int top = 0, bottom = 0;
    for (const char c : bytes) {
        const int descriptor = descriptorOf(c);
        const int weights[3] = {4, 2, 1};
        for (int bar = 0; bar < 3; ++bar) {
            const int nibble = (descriptor >> (4 * (3 - bar))) & 0xF;
            top += nibble & kAscender ? weights[bar] : 0;
            bottom += nibble & kDescender ? weights[bar] : 0;
        }
        top %= 6;
        bottom %= 6;
    }
    const int row = top == 0 ? 5 : top - 1;
    const int column = bottom == 0 ? 5 : bottom - 1;
    setCheckDigit(kCharacters[6 * row + column]);
}

int NKDRoyalMailBarcode::_barDescriptor(int index) const {
    const int characters = int(content().size());
    if (index <= 0)
        return kAscender;
    if (index >= 8 * (characters + 1) + 2)
        return kAscender | kDescender;
    const int c = (index - 2) / 8;
    const int j = (index - 2) % 8;
    char character = checkDigit();
    if (c < characters)
        character = char(content().at(c).unicode() & 0x7F);
    return (descriptorOf(character) >> (4 * (3 - j / 2))) & 0xF;
}

float NKDRoyalMailBarcode::barTop(int index) const {
    return (_barDescriptor(index) & kAscender ? 5.05f : 3.15f) * kPointsPerMillimetre;
}

float NKDRoyalMailBarcode::barBottom(int index) const {
    return (_barDescriptor(index) & kDescender ? 0.0f : 1.9f) * kPointsPerMillimetre;
}
