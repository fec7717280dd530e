/*
 * Writes a value as a list of Code 128 symbol values and turns each into bars and spaces.
 * dataSymbols() is the single source of that list: generateChecksum() weighs it and barcode()
 * draws it, so the check symbol matches the bars only while content and code set stay as they were
 * when it was computed. The set must therefore be settled before the checksum. Start and stop
 * symbols come separately, from initiator() and terminator().
 */
#include "symbology/Code128Barcode.h"

#include <array>

namespace {

// Bar and space widths of the symbol values 0..105 and of the stop symbol (106).
constexpr std::array<const char*, 107> kWidths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int kShift = 98;
constexpr int kCodeB = 100; // in set A: the rest of the symbol in set B
constexpr int kCodeA = 101; // in set B: the rest of the symbol in set A
constexpr int kStartA = 103;
constexpr int kStop = 106;

// Widths alternate bar and space, starting with a bar: value 0, "212222", becomes 11011001100.
// Symbols 0 to 105 take 11 modules and end in a space; the stop symbol takes 13 and ends in a bar.
// The value indexes the table unchecked, so callers must keep it within 0..106.
std::string modulesOf(int value) {
    std::string modules;
    bool bar = true;
    for (const char* w = kWidths[size_t(value)]; *w; ++w) {
        modules.append(size_t(*w - '0'), bar ? '1' : '0');
        bar = !bar;
    }
    return modules;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool NKDCode128Barcode::initWithContent(const QString& value, bool printsCaption) {
    if (!NKDBarcode::initWithContent(value, printsCaption))
        return false;
    // automatic_ remembers that the set was chosen here, because codeSet_ now holds a real set and
    // no longer tells. The choice reads the content, so it has to follow the base initialisation,
    // and the checksum needs the chosen set for its start value.
    if (codeSet_ == kAutomatic) {
        automatic_ = true;
        codeSet_ = _bestCodeSetForContent();
    }
    generateChecksum();
    calculateWidth();
    return true;
}

int NKDCode128Barcode::_bestCodeSetForContent() const {
    std::string bytes;
    contentBytes(bytes);
    int digits = 0, controls = 0, lowerCase = 0;
    for (const char c : bytes) {
        if (isDigit(c))
            ++digits;
        else if (c < 32 || c == 127)
            ++controls;
        else if (c >= 'a' && c <= 'z')
            ++lowerCase;
    }
    // Set C writes digit pairs: an odd count would need a digit the value does not have.
    if (digits == int(bytes.size()) && bytes.size() % 2 == 0)
        return kSetC;
    // Ties go to set B: one tab and one lower-case letter give B, two tabs and one lower-case
    // letter give A. An odd run of digits such as "123" also ends in B.
    if (controls > lowerCase)
        return kSetA;
    return kSetB;
}

bool NKDCode128Barcode::isContentValid() const {
    std::string bytes;
    if (!contentBytes(bytes))
        return false;
    // Sets A and B together carry every ASCII character, and the automatic symbol changes between them.
    if (automatic_)
        return codeSet_ >= kSetA && codeSet_ <= kSetC;
    switch (codeSet_) {
    case kSetA:
        return std::none_of(bytes.begin(), bytes.end(), [](char c) { return c >= 'a' && c <= '{'; });
    case kSetB:
        return true;
    // An odd count is accepted too, since setCDigits() pads it.
    case kSetC:
        return std::all_of(bytes.begin(), bytes.end(), isDigit);
    default:
        return false;
    }
}

std::string NKDCode128Barcode::initiator() const {
    if (codeSet_ < kSetA || codeSet_ > kSetC)
        return {};
    // The set constants 0, 1 and 2 are offsets from the first start symbol: set B gives 103 + 1 =
    // 104.
    return modulesOf(kStartA + codeSet_);
}

std::string NKDCode128Barcode::terminator() const {
    return modulesOf(kStop);
}

int NKDCode128Barcode::_valueForChar(char c, int set) {
    // Unsigned, so that a byte from 128 up is not negative and taken for a control character; it
    // falls through to -1.
    const int code = static_cast<unsigned char>(c);
    if (set == kSetA) {
        if (code >= 32 && code <= 95)
            return code - 32;
        // Control characters follow the 64 printable ones in set A: a tab, code 9, has the value
        // 73. In set B the same values 64 to 95 stand for codes 96 to 127.
        if (code < 32)
            return code + 64;
    } else if (set == kSetB) {
        if (code >= 32 && code <= 127)
            return code - 32;
    }
    return -1;
}

std::string NKDCode128Barcode::_encodeChar(char c, int set) const {
    const int value = _valueForChar(c, set);
    return value < 0 ? std::string() : modulesOf(value);
}

std::string NKDCode128Barcode::_encodeChar(char c) const {
    std::string pattern = _encodeChar(c, codeSet_);
    if (!pattern.empty() || (codeSet_ != kSetA && codeSet_ != kSetB))
        return pattern;
    // In set A an "a" becomes SHIFT and then 65, its value in set B, so the pattern is two symbols
    // long.
    const std::string other = _encodeChar(c, codeSet_ == kSetA ? kSetB : kSetA);
    return other.empty() ? std::string() : modulesOf(kShift) + other;
}

std::string NKDCode128Barcode::_encodeNumberPair(int value) {
    // The limit is the range of a remainder by 103, so that each possible check symbol has a
    // pattern, while start and stop symbols are refused.
    if (value < 0 || value > 102)
        return {};
    return modulesOf(value);
}

QString NKDCode128Barcode::setCDigits() const {
    const QString value = content();
    return value.size() % 2 ? QStringLiteral("0") + value : value;
}

std::vector<int> NKDCode128Barcode::dataSymbols() const {
    std::vector<int> symbols;
    std::string bytes;
    if (!contentBytes(bytes))
        return symbols;
    if (codeSet_ == kSetC) {
        std::string digits;
        Barcode_ASCII_Bytes(setCDigits(), digits);
        // "123" arrives here as "0123" and gives the symbols 1 and 23.
        for (size_t i = 0; i + 1 < digits.size(); i += 2) {
            if (isDigit(digits[i]) && isDigit(digits[i + 1]))
                symbols.push_back((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
        }
        return symbols;
    }
    if (codeSet_ != kSetA && codeSet_ != kSetB)
        return symbols;
    // Tested after set C, so an automatic value of paired digits has already been written as pairs
    // and only sets A and B reach the changing form.
    if (automatic_)
        return changingSymbols(bytes);
    const int otherSet = codeSet_ == kSetA ? kSetB : kSetA;
    for (const char c : bytes) {
        const int value = _valueForChar(c, codeSet_);
        if (value >= 0) {
            symbols.push_back(value);
            continue;
        }
        const int shifted = _valueForChar(c, otherSet);
        if (shifted >= 0) {
            symbols.push_back(kShift);
            symbols.push_back(shifted);
        }
    }
    return symbols;
}

// Starts in the set announced by the start symbol and follows the changes in `set`. From set B,
// "a", tab, "b" gives 65, 98, 73, 66: SHIFT holds for the tab alone. With two tabs it gives 65,
// 101, 73, 73, and the "b" then needs a SHIFT or a change back.
std::vector<int> NKDCode128Barcode::changingSymbols(const std::string& bytes) const {
    std::vector<int> symbols;
    int set = codeSet_;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int value = _valueForChar(bytes[i], set);
        if (value >= 0) {
            symbols.push_back(value);
            continue;
        }
        // Every character below 128 is in set A or in set B.
        const int other = set == kSetA ? kSetB : kSetA;
        const int shifted = _valueForChar(bytes[i], other);
        if (shifted < 0)
            continue;
        // One character the set lacks goes by SHIFT; a run of them changes the set.
        const bool run = i + 1 < bytes.size() && _valueForChar(bytes[i + 1], set) < 0 &&
                         _valueForChar(bytes[i + 1], other) >= 0;
        // For two characters a change costs one extra symbol where two SHIFTs would cost two.
        // `set` must follow the change, because the reader takes all later symbols in the new set.
        if (run) {
            symbols.push_back(other == kSetA ? kCodeA : kCodeB);
            set = other;
        } else {
            symbols.push_back(kShift);
        }
        symbols.push_back(shifted);
    }
    return symbols;
}

void NKDCode128Barcode::generateChecksum() {
    if (codeSet_ < kSetA || codeSet_ > kSetC)
        return;
    // Reduced at every step: the weighted sum of a long value would overflow.
    int64_t total = kStartA + codeSet_;
    int64_t weight = 1;
    // The start symbol counts once, then the data symbols weigh 1, 2, 3 and so on, with SHIFT and
    // set changes counted like any other. "AB" in set B: 104 + 1 * 33 leaves 34, and 34 + 2 * 34
    // gives 102.
    for (const int value : dataSymbols())
        total = (total + weight++ % 103 * value) % 103;
    // This last reduction matters when there are no data symbols: a bare start value of 104
    // becomes 1.
    setCheckDigit(int(total % 103));
}

std::string NKDCode128Barcode::barcode() const {
    std::string modules;
    for (const int value : dataSymbols())
        modules += modulesOf(value);
    return modules + _encodeNumberPair(checkDigit());
}

QString NKDCode128Barcode::caption() const {
    return codeSet_ == kSetC ? setCDigits() : content();
}

// The cast relies on `copy` coming from newOfSameKind(). Both fields must go together: with the
// resolved set alone, the copy would act as a fixed set and write a run with SHIFTs, which gives
// other bars than the check symbol was computed for.
void NKDCode128Barcode::prepareCopy(NKDBarcode& copy) const {
    auto& other = static_cast<NKDCode128Barcode&>(copy);
    other.codeSet_ = codeSet_;
    other.automatic_ = automatic_;
}
