#pragma once
// How the program reads a number typed into any of its fields, and the words that refuse one.
// Every window and panel reads typed numbers this way, so "12.5" is twelve and a half wherever
// it is typed and "1,000" is never a thousand; a count never takes "1.000" either, which one desktop
// reads as a thousand and another as one.
#include <QString>
#include <optional>

// What a field can hold, and the words that tell a user so.
struct NumberRange {
    double low = 0;
    double high = 0;
    QString unit; // "pt", "in", "cm", "mm", "mils", "%", or empty for a plain count

    bool holds(double value) const { return value >= low && value <= high; }
    // "between -14400 and 14400 pt"
    QString text() const;
    // "14400 pt"
    QString highText() const;
};

// The number `text` holds in the C locale, blanks around it allowed; none when it holds no
// number, a non-finite one or a group separator.
std::optional<double> Number_From_Text(const QString& text);

// The same, or else the number as the desktop writes it, for the fields that also take the
// desktop's decimal comma ("12,5" on a German desktop). A group separator is still never read.
std::optional<double> Number_From_Desktop_Text(const QString& text);

// The whole number `text` holds by the same rule; none for a fraction, or for digits grouped in
// threes by a dot or a comma ("1.000", "10,000"): a thousand on one desktop and one on another,
// such a text is no count on any.
std::optional<double> Whole_Number_From_Text(const QString& text);

// "<name> must be <range>." (or "... a whole number <range>."), shown in a message box over the
// field that was refused. `name` empty: "The value". A count refused for its grouped digits
// (`typed`) is told to be typed as digits alone.
void Say_Typed_Number_Refusal(const QString& name, const NumberRange& range, bool whole,
                              const QString& typed = {});
