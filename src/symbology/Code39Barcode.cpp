/*
 * Encodes Code 39 characters from a table of wide and narrow elements, and the full ASCII range by
 * writing some characters as a pair of plain ones. Both classes draw through code39Pattern(); the
 * plain one turns its value to upper case first, while the extended one puts the original value
 * back afterwards.
 */
#include "symbology/Code39Barcode.h"

#include <cstring>

namespace {

// The characters in table order and their wide elements as nine bits, first element
// (a bar) in the highest bit; bars and spaces alternate.
constexpr const char kCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
// Indexed by position in kCharacters, so the two tables must keep the same order and length.
constexpr unsigned kWideElements[] = {
    0x034, 0x121, 0x061, 0x160, 0x031, 0x130, 0x070, 0x025, 0x124, 0x064, // 0-9
    0x109, 0x049, 0x148, 0x019, 0x118, 0x058, 0x00D, 0x10C, 0x04C, 0x01C, // A-J
    0x103, 0x043, 0x142, 0x013, 0x112, 0x052, 0x007, 0x106, 0x046, 0x016, // K-T
    0x181, 0x0C1, 0x1C0, 0x091, 0x190, 0x0D0,                             // U-Z
    0x085, 0x184, 0x0C4, 0x0A8, 0x0A2, 0x08A, 0x02A, 0x094};              // - . space $ / + % *

constexpr char kStartStop = '*';

// The full-ASCII pairs (shift and letter) of the printable characters outside the plain set.
struct FullASCIIPair {
    char character;
    char pair[3];
};
constexpr FullASCIIPair kFullASCIIPairs[] = {
    {'!', "/A"}, {'"', "/B"}, {'#', "/C"}, {'$', "/D"}, {'%', "/E"}, {'&', "/F"},  {'\'', "/G"}, {'(', "/H"},
    {')', "/I"}, {'*', "/J"}, {'+', "/K"}, {',', "/L"}, {'/', "/O"}, {':', "/Z"},  {';', "%F"},  {'<', "%G"},
    {'=', "%H"}, {'>', "%I"}, {'?', "%J"}, {'@', "%V"}, {'[', "%K"}, {'\\', "%L"}, {']', "%M"},  {'^', "%N"},
    {'_', "%O"}, {'`', "%W"}, {'{', "%P"}, {'|', "%Q"}, {'}', "%R"}, {'~', "%S"}};

const char* fullASCIIPair(char c) {
    for (const FullASCIIPair& entry : kFullASCIIPairs) {
        if (entry.character == c)
            return entry.pair;
    }
    return nullptr;
}

} // namespace

std::string NKDCode39Barcode::code39Pattern(char c) {
    // strchr also finds the closing zero of the string, which would index one past the last
    // element.
    if (c == 0)
        return {};
    const char* found = std::strchr(kCharacters, c);
    if (!found)
        return {};
    // Three of the nine elements are wide, so each character takes 13 modules with its gap. For
    // "0", 0x034 is 000110100 and gives 101001101101, then the gap.
    const unsigned wide = kWideElements[found - kCharacters];
    std::string modules;
    for (int element = 0; element < 9; ++element) {
        const bool isWide = (wide >> (8 - element)) & 1u;
        modules.append(isWide ? 2 : 1, element % 2 == 0 ? '1' : '0');
    }
    return modules + '0'; // the narrow gap between characters
}

bool NKDCode39Barcode::initWithContent(const QString& value, bool printsCaption) {
    return NKDBarcode::initWithContent(value.toUpper(), printsCaption);
}

std::string NKDCode39Barcode::_encodeChar(char c) const {
    return code39Pattern(c);
}

std::string NKDCode39Barcode::initiator() const {
    return code39Pattern(kStartStop);
}

std::string NKDCode39Barcode::terminator() const {
    return code39Pattern(kStartStop);
}

bool NKDCode39Barcode::isContentValid() const {
    return NKDBarcode::isContentValid() && !content().contains(QLatin1Char(kStartStop));
}

bool NKDExtendedCode39Barcode::initWithContent(const QString& value, bool printsCaption) {
    if (!NKDCode39Barcode::initWithContent(value, printsCaption))
        return false;
    // The plain initialisation stored the value in upper case; without this step "a" would be
    // drawn as "A".
    setContent(value);
    calculateWidth(); // lower-case letters take two characters each
    return true;
}

std::string NKDExtendedCode39Barcode::_encodeChar(char c) const {
    // "$", "/", "+" and "%" have plain patterns too, but are left out here: they open the pairs,
    // so a reader would join one to the character after it. They go as pairs themselves, "+" as
    // "/K".
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '.')
        return code39Pattern(c);
    if (c >= 'a' && c <= 'z')
        return code39Pattern('+') + code39Pattern(char(c - 'a' + 'A'));
    const char* pair = fullASCIIPair(c);
    if (!pair)
        return {}; // control characters and DEL
    return code39Pattern(pair[0]) + code39Pattern(pair[1]);
}
