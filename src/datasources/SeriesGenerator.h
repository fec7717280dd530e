#pragma once
// The rules that make a series of values: a sequence of whole numbers with prefix, suffix and
// leading zeros, one text repeated, or random numbers of a fixed count of digits. Widget-free:
// the series generator window and the barcode value generator both produce their values here,
// one at a time, so a long sequence is written as it is made and never held whole.
#include <QString>
#include <cstdint>
#include <functional>

// The integer a counting field's text reads as: optional blanks, an optional sign, digits,
// optional blanks. Out-of-range numbers are clamped to the 32-bit limits (64-bit for the long
// form); any other text reads as 0.
int32_t Integer_Value_Of(const QString& text);
int64_t Long_Value_Of(const QString& text);
// Whether a counting field may hold `text`: empty, or one integer as above. A sign alone is not.
bool isPartialStringValid(const QString& text);

// The text with "0" put in front of its digits until they are at least `length` long; a text
// already that long is unchanged. A sign stays in front: "-9" to 2 is "-09", never "0-9".
QString PadZero(const QString& text, int length);

// The uniform unsigned 32-bit source random values are drawn from: the system's in the program,
// a seeded one in tests. Installing an empty function puts the system's back.
using RandomSource = std::function<uint32_t()>;
void Set_Random_Source(RandomSource source);
uint32_t Next_Random();
// A random integer in [minimum, maximum]: (r mod (maximum - minimum + 1)) + minimum in unsigned
// 32-bit arithmetic, r from the installed source.
int32_t getRandomNumberBetweenMin(int32_t minimum, int32_t maximum);

// The largest sequence the generator makes.
constexpr int64_t kMaxSequentialValues = 1000000;

struct SeriesRule {
    enum class Mode { Sequential, Constant, Random };
    Mode mode = Mode::Sequential;
    QString prefix;
    QString suffix;
    // Sequential: every number from `from` to `to`; padded to `padLength` digits when above 0.
    int64_t from = 0;
    int64_t to = 0;
    int padLength = 0;
    // Constant: `constant` as typed, `count` times. Random: `count` numbers of `digits` digits.
    QString constant;
    int64_t count = 0;
    int digits = 1;
};

// The pad length of a sequence typed as `fromText` to `toText`: the longer text's length, signs
// and leading zeros included.
int Series_Pad_Length(const QString& fromText, const QString& toText);
// How many values the rule makes (0 for none).
int64_t Series_Value_Count(const SeriesRule& rule);
// Value `index` (from 0) of the rule; random values are drawn anew on each call.
QString Series_Value_At(const SeriesRule& rule, int64_t index);
