/*
 * Encodes EAN-13, EAN-8, UPC-A and UPC-E values as module strings and manages their check digits.
 * Initialisation runs the inherited one first, takes or computes the check digit, may cut a
 * printed check digit off the value, and sets the width last, because the width depends on the
 * finished module string. Validation recomputes the digit by mod 10 and compares it with the
 * stored one. The bar patterns come from one table of odd-parity patterns, which is inverted for
 * right-hand digits and also reversed for even parity.
 */
#include "symbology/UPCEANBarcode.h"

#include <array>

namespace {

// Left-hand odd-parity patterns of the digits 0..9.
constexpr std::array<const char*, 10> kLeftOddPatterns = {"0001101", "0011001", "0010011", "0111101",
                                                          "0100011", "0110001", "0101111", "0111011",
                                                          "0110111", "0001011"};

// Parity of the six left-hand digits of EAN-13 by first digit ('G' even, 'L' odd).
constexpr std::array<const char*, 10> kEAN13Parity = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                                      "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

// Parity of the six UPC-E data digits in number system 0, by check digit ('E' even, 'O' odd).
constexpr std::array<const char*, 10> kUPCEParity = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
                                                     "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};

constexpr const char* kCentreGuard = "01010";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

} // namespace

// The pattern of 0, "0001101", becomes "1110010". An empty pattern stays empty, so a character
// without a pattern adds no modules on the right-hand side either.
std::string swapHandedness(const std::string& modules) {
    std::string swapped(modules.size(), '0');
    for (size_t i = 0; i < modules.size(); ++i)
        swapped[i] = modules[i] == '0' ? '1' : '0';
    return swapped;
}

// Inverting and then reversing turns the 0 pattern "0001101" into "1110010" and then "0100111",
// which is why no table of even-parity patterns is needed.
std::string swapParity(const std::string& modules) {
    std::string swapped = swapHandedness(modules);
    std::reverse(swapped.begin(), swapped.end());
    return swapped;
}

// ---- shared ------------------------------------------------------------------------------

std::string NKDAbstractUPCEANBarcode::_encodeChar(char c) const {
    if (!isDigit(c))
        return {};
    return kLeftOddPatterns[size_t(c - '0')];
}

QString NKDAbstractUPCEANBarcode::rightCaption() const {
    return checkDigitText();
}

void NKDAbstractUPCEANBarcode::calculateWidth() {
    if (content().isEmpty()) {
        setWidth(0);
        return;
    }
    // With a bar width of 1, a symbol of 95 modules gets a width of 114. firstBar() takes 11.4 of
    // it before the bars, and 7.6 remain after them.
    setWidth(float(completeBarcode().size()) * barWidth() * 1.2f);
}

int NKDAbstractUPCEANBarcode::moduleCount() const {
    // The check digit is part of the key because it can change the length: in the EAN and UPC-A
    // layouts NUL encodes to nothing and a digit to seven modules. A count of -1 marks a symbol
    // not counted yet.
    if (countedModules_ < 0 || countedContent_ != content() || countedCheck_ != checkDigit()) {
        countedContent_ = content();
        countedCheck_ = checkDigit();
        countedModules_ = int(completeBarcode().size());
    }
    return countedModules_;
}

float NKDAbstractUPCEANBarcode::barBottom(int index) const {
    if (isGuardBar(index, moduleCount()))
        return 3.6f;
    return captionHeight() * 72;
}

bool NKDAbstractUPCEANBarcode::isGuardBar(int index, int length) const {
    // In the 95-module layout, three initiator modules and 6 x 7 left-hand modules come before the
    // centre guard, so its five modules are 45 to 49 counted from 0. Layouts of another length
    // override this method.
    return index < 7 || index > length - 7 || (index >= 45 && index <= 49);
}

void NKDAbstractUPCEANBarcode::generateChecksum() {
    // The default serves UPC-A, whose check digit covers eleven digits. The other three
    // symbologies override it.
    computeCheckDigitOf(11);
}

// A value of another length leaves the stored check digit as it was. A value of the right length
// that holds something other than digits sets it to NUL.
void NKDAbstractUPCEANBarcode::computeCheckDigitOf(int length) {
    std::string bytes;
    if (contentBytes(bytes) && int(bytes.size()) == length)
        setCheckDigit(mod10CheckDigit(bytes));
}

// generateChecksum() is virtual, so a short value is handled by the rule of the actual symbology
// even when this runs inside an inherited initWithContent. For EAN-13, twelve digits are computed
// from and a thirteenth is taken as given.
void NKDAbstractUPCEANBarcode::takeOrComputeCheckDigit(int position) {
    if (content().size() < position)
        generateChecksum();
    else
        setCheckDigit(charAt(position));
}

char NKDAbstractUPCEANBarcode::charAt(int position) const {
    const QString value = content();
    if (position < 1 || position > value.size())
        return 0;
    return char(value.at(position - 1).unicode() & 0x7F);
}

QString NKDAbstractUPCEANBarcode::charsFrom(int position, int count) const {
    return content().mid(position - 1, count);
}

QString NKDAbstractUPCEANBarcode::checkDigitText() const {
    return checkDigit() == 0 ? QString() : QString(QChar(checkDigit()));
}

// For "590123412345" the weighted sum is 83, so the check digit is 7. The outer modulo turns 10
// into 0 when the sum is a multiple of ten. An empty string counts as digits and gives '0', so
// callers have to check the length themselves.
char NKDAbstractUPCEANBarcode::mod10CheckDigit(const std::string& digits) {
    if (!allDigits(digits))
        return 0;
    int sum = 0;
    int weight = 3;
    // Weighting from the right puts the 3 next to the check digit for 7, 11 and 12 digits alike.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = weight == 3 ? 1 : 3;
    }
    return char('0' + (10 - sum % 10) % 10);
}

bool NKDAbstractUPCEANBarcode::contentIsDigits(int length) const {
    std::string bytes;
    return contentBytes(bytes) && int(bytes.size()) == length && allDigits(bytes);
}

// The length and digit test runs first, so the computed character is a real digit and a stored NUL
// or letter cannot match it.
bool NKDAbstractUPCEANBarcode::isDigitsWithCheck(int length) const {
    std::string bytes;
    return contentIsDigits(length) && contentBytes(bytes) && mod10CheckDigit(bytes) == checkDigit();
}

// The initiator and terminator are not included: UPC-A gets 42 + 5 + 42 = 89 modules here and
// EAN-8 gets 28 + 5 + 28 = 61. Reading stops before a check digit still held in the value, so it
// is not encoded twice.
std::string NKDAbstractUPCEANBarcode::leftAndRightHalves(int leftDigits, int rightDigits) const {
    std::string modules;
    for (int position = 1; position <= leftDigits; ++position)
        modules += _encodeChar(charAt(position));
    modules += kCentreGuard;
    for (int position = leftDigits + 1; position <= leftDigits + rightDigits; ++position)
        modules += swapHandedness(_encodeChar(charAt(position)));
    return modules + swapHandedness(_encodeChar(checkDigit()));
}

// ---- EAN-13 ------------------------------------------------------------------------------

bool NKDEAN13Barcode::initWithContent(const QString& value, bool printsCaption) {
    if (!NKDBarcode::initWithContent(value, printsCaption))
        return false;
    // This has to read the thirteenth character before setContent cuts it off. A longer value is
    // not cut and later fails validation on its length.
    takeOrComputeCheckDigit(13);
    // The thirteen digits printed under every product's bars: the last is the check digit, which
    // validation then verifies, and the value is the twelve before it.
    if (value.size() == 13)
        setContent(value.left(12));
    calculateWidth();
    return true;
}

void NKDEAN13Barcode::generateChecksum() {
    computeCheckDigitOf(12);
}

bool NKDEAN13Barcode::isContentValid() const {
    return isDigitsWithCheck(12);
}

bool NKDEAN13Barcode::_parityForSystemDigit(char systemDigit, int index) {
    if (!isDigit(systemDigit) || index < 1 || index > 6)
        return false;
    return kEAN13Parity[size_t(systemDigit - '0')][index - 1] == 'G';
}

std::string NKDEAN13Barcode::barcode() const {
    const char system = charAt(1);
    std::string modules;
    // The first digit gets no bars of its own and is carried by the parity of the next six. For a
    // first digit of 5 the row is "LGGLLG", so positions 3, 4 and 7 take the even pattern.
    for (int position = 2; position <= 7; ++position) {
        const std::string pattern = _encodeChar(charAt(position));
        modules += _parityForSystemDigit(system, position - 1) ? swapParity(pattern) : pattern;
    }
    modules += kCentreGuard;
    for (int position = 8; position <= 12; ++position)
        modules += swapHandedness(_encodeChar(charAt(position)));
    modules += swapHandedness(_encodeChar(checkDigit()));
    return modules;
}

QString NKDEAN13Barcode::caption() const {
    // The tab separates the digits of the two halves, and the first digit is left out:
    // "590123412345" gives "901234" and "123457".
    return QStringLiteral("  ") + charsFrom(2, 6) + QLatin1Char('\t') + charsFrom(8, 5) + checkDigitText();
}

// ---- EAN-8 -------------------------------------------------------------------------------

bool NKDEAN8Barcode::initWithContent(const QString& value, bool printsCaption) {
    // The inherited call looks for a check digit at position 13, which an EAN-8 value does not
    // reach, and its generateChecksum() acts on seven characters alone. An eighth digit is
    // therefore taken below, before the value is cut, and the width is set again.
    if (!NKDEAN13Barcode::initWithContent(value, printsCaption))
        return false;
    if (value.size() == 7) {
        generateChecksum();
    } else if (value.size() == 8) {
        setCheckDigit(charAt(8));
        setContent(value.left(7));
    }
    calculateWidth();
    return true;
}

void NKDEAN8Barcode::generateChecksum() {
    computeCheckDigitOf(7);
}

bool NKDEAN8Barcode::isContentValid() const {
    return isDigitsWithCheck(7);
}

std::string NKDEAN8Barcode::barcode() const {
    return leftAndRightHalves(4, 3);
}

QString NKDEAN8Barcode::caption() const {
    return QStringLiteral(" ") + charsFrom(1, 4) + QLatin1Char('\t') + charsFrom(5, 3) + checkDigitText();
}

bool NKDEAN8Barcode::isGuardBar(int index, int length) const {
    // Of the 67 modules, 3 + 4 x 7 = 31 come before the centre guard, so it lies at 31 to 35.
    return index < 4 || index > length - 4 || (index >= 31 && index <= 35);
}

// ---- UPC-A -------------------------------------------------------------------------------

bool NKDUPCABarcode::initWithContent(const QString& value, bool printsCaption) {
    if (!NKDBarcode::initWithContent(value, printsCaption))
        return false;
    // Unlike the EAN forms, a twelfth digit stays in the value, which is why validation accepts
    // two lengths and sums the first eleven digits.
    takeOrComputeCheckDigit(12);
    calculateWidth();
    return true;
}

bool NKDUPCABarcode::isContentValid() const {
    if (!contentIsDigits(11) && !contentIsDigits(12))
        return false;
    std::string bytes;
    contentBytes(bytes);
    // The check digit is verified whether it was computed or given as the twelfth digit.
    return mod10CheckDigit(bytes.substr(0, 11)) == checkDigit();
}

std::string NKDUPCABarcode::barcode() const {
    return leftAndRightHalves(6, 5);
}

QString NKDUPCABarcode::caption() const {
    return charsFrom(2, 5) + QLatin1Char('\t') + charsFrom(7, 5);
}

// ---- UPC-E -------------------------------------------------------------------------------

bool NKDUPCEBarcode::initWithContent(const QString& value, bool printsCaption) {
    if (!NKDUPCABarcode::initWithContent(value, printsCaption))
        return false;
    if (value.size() == 7) {
        generateChecksum();
    } else if (value.size() == 8) {
        // The eight digits as printed: the last is the check digit, which validation verifies.
        setCheckDigit(charAt(8));
        setContent(value.left(7));
    }
    calculateWidth();
    return true;
}

std::string NKDUPCEBarcode::expandedToUPCA() const {
    std::string v;
    if (!contentBytes(v) || v.size() != 7)
        return {};
    const char n = v[0];
    const char d1 = v[1], d2 = v[2], d3 = v[3], d4 = v[4], d5 = v[5], d6 = v[6];
    // The last digit tells where the zeros were dropped, and each branch restores eleven digits.
    // "0123451" becomes "01210000345", "0123453" becomes "01230000045" and "0123456" becomes
    // "01234500006", whose check digit is 5.
    switch (d6) {
    case '0':
    case '1':
    case '2':
        return {n, d1, d2, d6, '0', '0', '0', '0', d3, d4, d5};
    case '3':
        return {n, d1, d2, d3, '0', '0', '0', '0', '0', d4, d5};
    case '4':
        return {n, d1, d2, d3, d4, '0', '0', '0', '0', '0', d5};
    default:
        return {n, d1, d2, d3, d4, d5, '0', '0', '0', '0', d6};
    }
}

void NKDUPCEBarcode::generateChecksum() {
    const std::string expanded = expandedToUPCA();
    if (!expanded.empty())
        setCheckDigit(mod10CheckDigit(expanded));
}

bool NKDUPCEBarcode::isContentValid() const {
    if (!contentIsDigits(7))
        return false;
    const char system = charAt(1);
    if (system != '0' && system != '1')
        return false;
    // The seven-digit test above guarantees an expansion here; an empty one would yield '0' and
    // could match a stored '0'.
    return mod10CheckDigit(expandedToUPCA()) == checkDigit();
}

bool NKDUPCEBarcode::parityForDigit(int index) const {
    const char check = checkDigit();
    if (!isDigit(check) || index < 1 || index > 6)
        return false;
    // With check digit 5 the row is "EOOEEO", so data digits 1, 4 and 5 are even in number system
    // 0, and 2, 3 and 6 in number system 1.
    const bool even = kUPCEParity[size_t(check - '0')][index - 1] == 'E';
    return charAt(1) == '1' ? !even : even;
}

std::string NKDUPCEBarcode::barcode() const {
    std::string modules;
    // The number system and the check digit get no bars; the parity of these six digits carries
    // both.
    for (int position = 2; position <= 7; ++position) {
        const std::string pattern = _encodeChar(charAt(position));
        modules += parityForDigit(position - 1) ? swapParity(pattern) : pattern;
    }
    return modules;
}

QString NKDUPCEBarcode::caption() const {
    return charsFrom(2, 6);
}

bool NKDUPCEBarcode::isGuardBar(int index, int length) const {
    return index < 7 || index > length - 7;
}
