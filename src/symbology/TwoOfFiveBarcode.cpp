/*
 * Turns digit strings into 2 of 5 module strings, in which "1" is a module of bar and "0" a module
 * of space. Both encoders take their digits from digits(), which appends the check digit when one
 * is set, and ask _getBarForDigit for the width of each element. The interleaved form weaves two
 * digits together, while the industrial form draws one digit at a time in the bars.
 */
#include "symbology/TwoOfFiveBarcode.h"

#include <array>

namespace {

// The five elements of each digit, narrow (N) or wide (W).
constexpr std::array<const char*, 10> kElements = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                                   "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

int NKDInterleavedTwoOfFiveBarcode::_getBarForDigit(char digit, int barNumber) {
    if (barNumber < 0 || barNumber > 4 || !isDigit(digit))
        return 1; // any other character is all narrow
    return kElements[size_t(digit - '0')][barNumber] == 'N' ? 1 : 0;
}

bool NKDInterleavedTwoOfFiveBarcode::isContentValid() const {
    std::string bytes;
    return contentBytes(bytes) && std::all_of(bytes.begin(), bytes.end(), isDigit);
}

std::string NKDInterleavedTwoOfFiveBarcode::digits() const {
    std::string bytes;
    if (!contentBytes(bytes))
        return {};
    if (checkDigit() != 0)
        bytes.push_back(checkDigit());
    return bytes;
}

std::string NKDInterleavedTwoOfFiveBarcode::barcode() const {
    std::string value = digits();
    // Digits are encoded two at a time, so "123" becomes "0123" with the pairs 01 and 23. Without
    // the zero the loop would drop the last digit.
    if (value.size() % 2)
        value.insert(value.begin(), '0');
    std::string modules;
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        for (int element = 0; element < 5; ++element) {
            // The pair "01" gives 1000 10 1110 1110 1000: the bars follow 0 (NNWWN) and the spaces
            // follow 1 (WNNNW).
            modules += _getBarForDigit(value[i], element) ? "1" : "111";
            modules += _getBarForDigit(value[i + 1], element) ? "0" : "000";
        }
    }
    return modules;
}

QString NKDInterleavedTwoOfFiveBarcode::caption() const {
    const QString value = content();
    return digits().size() % 2 ? QStringLiteral("0") + value : value;
}

std::string NKDIndustrialTwoOfFiveBarcode::barcode() const {
    std::string modules;
    for (const char digit : digits()) {
        for (int element = 0; element < 5; ++element)
            modules += _getBarForDigit(digit, element) ? "10" : "1110";
    }
    return modules;
}
