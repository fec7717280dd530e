/*
 * Turns a value into 20 symbol characters and a check character, and answers for each module how
 * high and how low its bar reaches. Setting the content derives the symbol text, the printable
 * text and the check character together. The module string is the same for every value; the data
 * lies in the bar descriptors, which the top and bottom of a bar are computed from. Nominal size
 * and bar width are tied by a factor of six, and changing either recalculates the width.
 */
#include "symbology/JapanPostBarcode.h"

#include <array>

namespace {

constexpr int kSymbolCharacters = 20;
constexpr char kPadding = '=';
constexpr float kMillimetresPerPoint = 0.3527777777777777f;

// Bit 0 says that a bar reaches down and bit 1 that it reaches up, so kFull is both; barTop and
// barBottom test these bits.
constexpr int kTracker = 0, kDescender = 1, kAscender = 2, kFull = 3;

// Three bars per character, packed first bar highest, indexed by the code minus that of "-".
constexpr int bars(int a, int b, int c) {
    // The bars of "2" (full, descender, ascender) pack to 0x312.
    return a << 8 | b << 4 | c;
}
constexpr std::array<int, 19> kDescriptors = {
    bars(kTracker, kFull, kTracker),       // -
    bars(kTracker, kTracker, kFull),       // .
    bars(kFull, kFull, kFull),             // /
    bars(kFull, kTracker, kTracker),       // 0
    bars(kFull, kFull, kTracker),          // 1
    bars(kFull, kDescender, kAscender),    // 2
    bars(kDescender, kFull, kAscender),    // 3
    bars(kFull, kAscender, kDescender),    // 4
    bars(kFull, kTracker, kFull),          // 5
    bars(kDescender, kAscender, kFull),    // 6
    bars(kAscender, kFull, kDescender),    // 7
    bars(kAscender, kDescender, kFull),    // 8
    bars(kTracker, kFull, kFull),          // 9
    bars(kDescender, kAscender, kTracker), // :
    bars(kDescender, kTracker, kAscender), // ;
    bars(kAscender, kDescender, kTracker), // <
    bars(kTracker, kDescender, kAscender), // =
    bars(kAscender, kTracker, kDescender), // >
    bars(kTracker, kAscender, kDescender), // ?
};
constexpr int kStart = kFull << 4 | kDescender;
constexpr int kStop = kDescender << 4 | kFull;

int descriptorOf(char c) {
    if (c < '-' || c > '?')
        return 0;
    return kDescriptors[size_t(c - '-')];
}

// The value a symbol character adds to the check sum.
int checkValueOf(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    switch (c) {
    case '-':
        return 10;
    case ':':
        return 11;
    case ';':
        return 12;
    case '<':
        return 13;
    case '=':
        return 14;
    default:
        return 0;
    }
}

} // namespace

// Bar width, font size, check digit and caption flag are ignored. The nominal size must be set
// before the height, which is computed from it: at 10, a full bar is 3.6 mm or about 10.2 points.
// The result is true even for a value that isContentValid refuses.
bool JapanPostBarcode::initWithContent(const QString& value, bool, float, float height, float, int) {
    setContent(value);
    setNominalSize(height >= 8 && height <= 11.5f ? height : 10);
    setHeight(barTop(0) - barBottom(0)); // the start's full bar
    return true;
}

void JapanPostBarcode::setContent(const QString& value) {
    const QString upper = value.toUpper();
    QString symbol;
    QString display;
    for (const QChar ch : upper) {
        const char16_t c = ch.unicode();
        if (c >= u'A' && c <= u'J') {
            symbol += QLatin1Char(':') + QChar(u'0' + (c - u'A'));
        } else if (c >= u'K' && c <= u'T') {
            // "M" is the third letter of its group and becomes ";2".
            symbol += QLatin1Char(';') + QChar(u'0' + (c - u'K'));
        } else if (c >= u'U' && c <= u'Z') {
            symbol += QLatin1Char('<') + QChar(u'0' + (c - u'U'));
        } else if (c == u'-' || (c >= u'0' && c <= u'9')) {
            symbol += ch;
        } else {
            continue;
        }
        display += ch;
    }
    if (symbol.size() > kSymbolCharacters) {
        // Nineteen digits and an "A" make 21 characters. The cut leaves ":" last, which turns into
        // padding, and the display keeps the 19 digits.
        symbol.truncate(kSymbolCharacters);
        // A letter is a shift character and a digit; a shift character whose digit was cut off
        // would make the symbol carry a letter the value never held.
        const QChar last = symbol.back();
        if (last == u':' || last == u';' || last == u'<')
            symbol.back() = QLatin1Char(kPadding);
        // Every display character ends in exactly one digit or hyphen of the symbol text.
        const int kept = int(std::count_if(symbol.begin(), symbol.end(),
                                           [](QChar c) { return c == u'-' || (c >= u'0' && c <= u'9'); }));
        display.truncate(kept);
    } else {
        symbol = symbol.leftJustified(kSymbolCharacters, QLatin1Char(kPadding));
    }
    // Must be stored before generateChecksum, which sums these characters, padding included.
    japanpostContents_ = symbol;
    NKDBarcode::setContent(display);
    generateChecksum();
}

void JapanPostBarcode::generateChecksum() {
    int sum = 0;
    for (const QChar c : japanpostContents_)
        sum += checkValueOf(char(c.unicode()));
    // Lies in 1..19, and 19 stands for a sum already divisible by 19, hence the second "0" at the
    // end of the table. "1234567" sums to 28, its 13 paddings add 182, and 210 % 19 is 1, so the
    // check character is entry 18, "/".
    const int v = 19 - sum % 19;
    static constexpr char kCheckCharacters[] = "0123456789-:;<=>?./0";
    setCheckDigit(kCheckCharacters[v]);
}

bool JapanPostBarcode::isContentValid() const {
    const QString value = content();
    // Guards the `begin() + 7` below. A hyphen among the first seven fails, so "123-4567" is not
    // valid.
    if (value.size() < 7)
        return false;
    return std::all_of(value.begin(), value.begin() + 7, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::string JapanPostBarcode::barcode() const {
    std::string modules;
    // One round more than the symbol characters, for the check character.
    for (int i = 0; i <= kSymbolCharacters; ++i)
        modules += _encodeChar(0);
    return modules;
}

void JapanPostBarcode::setNominalSize(float size) {
    nominalSize_ = std::clamp(size, 8.5f, 11.5f);
    // The base setter is called because the override would derive the nominal size again from the
    // bar width.
    NKDBarcode::setBarWidth(nominalSize_ / 6);
    calculateWidth();
}

void JapanPostBarcode::setBarWidth(float barWidth) {
    // The limits are 8 / 6 and 11.5 / 6, so the nominal size can go down to 8 here but only to 8.5
    // through setNominalSize.
    NKDBarcode::setBarWidth(std::clamp(barWidth, 1.3333334f, 1.9166666f));
    nominalSize_ = 6 * this->barWidth();
    calculateWidth();
}

void JapanPostBarcode::calculateWidth() {
    setWidth(float(completeBarcode().size()) * barWidth());
}

// Maps a module index to its bar's descriptor. Each bar but the last takes two modules, a one and
// a zero, so positions are halved to find the bar. Index 12 is 8 modules into the data: character
// 1, offset 2, hence its second bar.
int JapanPostBarcode::_barDescriptor(int index) const {
    if (index < 4)
        return (kStart >> (4 * (1 - (index % 4) / 2))) & 0xF;
    const int dataEnd = 4 + 6 * (kSymbolCharacters + 1);
    if (index < dataEnd) {
        const int c = (index - 4) / 6;
        const int k = (index - 4) % 6;
        // Stays in use for position 20, the one after the symbol characters.
        char character = checkDigit();
        if (c < kSymbolCharacters)
            character = c < japanpostContents_.size() ? char(japanpostContents_.at(c).unicode()) : kPadding;
        return (descriptorOf(character) >> (4 * (2 - k / 2))) & 0xF;
    }
    const int k = (index - dataEnd) % 3;
    return (kStop >> (4 * (1 - k / 2))) & 0xF;
}

float JapanPostBarcode::barTop(int index) const {
    // At nominal size 10 a tracker spans 1.2 to 2.4 mm and a full bar 0 to 3.6 mm.
    const float millimetres = (_barDescriptor(index) & kAscender ? 3.6f : 2.4f) * nominalSize_ / 10;
    return millimetres / kMillimetresPerPoint;
}

float JapanPostBarcode::barBottom(int index) const {
    const float millimetres = (_barDescriptor(index) & kDescender ? 0.0f : 1.2f) * nominalSize_ / 10;
    return millimetres / kMillimetresPerPoint;
}
