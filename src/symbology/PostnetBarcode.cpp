/*
 * Gives every digit the same module pattern and carries the data in bar heights alone.
 * Initialisation stores the content, derives the check digit and then computes the width. For
 * drawing, barTop maps a module index to a digit and a bar, and the virtual _heightForDigit turns
 * that pair into a height, which is where PLANET differs.
 */
#include "symbology/PostnetBarcode.h"

#include <array>

namespace {

constexpr float kTallBar = 0.125f; // inches
constexpr float kShortBar = 0.05f; // inches
// Equal to the tall bar, since 0.125 inch is 9 points; a short bar comes to 3.6 points.
constexpr float kFrameBar = 9.0f;  // points

// The two tall bars (1..5) of each digit.
constexpr std::array<std::array<int, 2>, 10> kTallBars = {
    {{1, 2}, {4, 5}, {3, 5}, {3, 4}, {2, 5}, {2, 4}, {2, 3}, {1, 5}, {1, 4}, {1, 3}}};

} // namespace

// Returns true for whatever value it is given; isContentValid has to be asked separately.
bool NKDPostnetBarcode::initWithContent(const QString& value, bool printsCaption) {
    setContent(value);
    setBarWidth(1.08f);
    setPrintsCaption(printsCaption);
    generateChecksum();
    setHeight(9);
    calculateWidth();
    return true;
}

void NKDPostnetBarcode::generateChecksum() {
    const QString value = content();
    int sum = 0;
    for (const QChar c : value)
        sum += c.unicode() - '0';
    // Characters below '0' can make the sum negative, and adding 10 brings the remainder back to
    // 0..9. For 12345 the sum is 15 and the check digit 5.
    const int remainder = ((sum % 10) + 10) % 10;
    setCheckDigit(remainder == 0 ? '0' : char('0' + 10 - remainder));
}

bool NKDPostnetBarcode::isContentValid() const {
    return hasDigitsOfLength({5, 9, 11});
}

bool NKDPlanetBarcode::isContentValid() const {
    // The published PLANET codes have 11 or 13 digits before the check digit.
    return hasDigitsOfLength({5, 9, 11, 13});
}

bool NKDPostnetBarcode::hasDigitsOfLength(std::initializer_list<size_t> lengths) const {
    std::string bytes;
    if (!contentBytes(bytes))
        return false;
    if (std::find(lengths.begin(), lengths.end(), bytes.size()) == lengths.end())
        return false;
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<bool> NKDPostnetBarcode::isTallBar(int digit, int bar) const {
    const QString value = content();
    char c = 0;
    if (digit >= 0 && digit < value.size())
        c = char(value.at(digit).unicode() & 0x7F);
    else if (digit == value.size())
        c = checkDigit();
    if (c < '0' || c > '9' || bar < 1 || bar > 5)
        return std::nullopt;
    const auto& tall = kTallBars[size_t(c - '0')];
    return bar == tall[0] || bar == tall[1];
}

float NKDPostnetBarcode::_heightForDigit(int digit, int bar) const {
    const std::optional<bool> tall = isTallBar(digit, bar);
    if (!tall)
        return 0;
    return *tall ? kTallBar : kShortBar;
}

float NKDPlanetBarcode::_heightForDigit(int digit, int bar) const {
    // The exact float comparison works because the base returns the constant itself, not a
    // computed height.
    return NKDPostnetBarcode::_heightForDigit(digit, bar) == kTallBar ? kShortBar : kTallBar;
}

float NKDPostnetBarcode::barTop(int index) const {
    const int last = int(completeBarcode().size()) - 1;
    if (index <= 0 || index >= last)
        return kFrameBar;
    // Three initiator modules precede the digits, and each digit takes 15. Index 21 gives digit 1
    // and bar (21 - 15) / 3 = 2; the two spaces after a bar share its number.
    const int digit = (index - 3) / 15;
    const int bar = (index - 15 * digit) / 3;
    return _heightForDigit(digit, bar) * 72;
}
