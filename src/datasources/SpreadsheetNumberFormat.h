#pragma once
// Number cells of a workbook shown as the workbook shows them: through the cell's number format
// code, or by the General rule. Widget-free; any thread.
//
// Codes are read by the format language of workbooks: up to four sections split at ";"
// (positive; negative; zero; text, the text section being the fourth or the one holding "@"
// and left out for numbers), "0", "#" and "?" digit placeholders, one decimal point,
// thousands separators and scaling commas, "%", "E+"/"E-" scientific notation, quoted and
// backslash-escaped literals, "_x" padding (a space) and "*x" fill (dropped: a value has no
// column width here), colours such as [Red] (dropped) and currency brackets such as [$€-407]
// (their symbol). Numbers are laid out as the codes are written: "." for the decimal point and
// "," between thousands, whatever the desktop's locale. Any code holding something else
// (conditions, fractions, dates and times), or only a text section ("@"), is not laid out
// here: such a number shows by the General rule, so no digit is ever shown wrong.
//
// Text cells show through the code's text section, whatever its other sections hold: "@" is the
// text, quoted and escaped literals stand around it ("SKU-"@ shows ab12 as SKU-ab12). A code
// without a text section shows the text as it is.
#include <QList>
#include <QString>

// The code a built-in number format id stands for when the workbook does not list it (ids 0 to
// 4, 9 to 13, 37 to 40, 48 and 49); empty for any other id, the date and time ids included.
QString Spreadsheet_Builtin_Number_Code(long long formatId);

// A number as a General cell shows it: at most 15 significant digits, no trailing zeros, "."
// for the point; scientific ("1.5E+20", "1E-10") only below 1E-9 and from 1E+15 up.
QString Spreadsheet_General_Number(double value);

class SpreadsheetNumberFormat {
public:
    // The General format.
    SpreadsheetNumberFormat() = default;
    // The code read; understood() tells whether it was laid out or falls back to General.
    static SpreadsheetNumberFormat parse(const QString& code);

    // True when the code is a number format this reader lays out (General included).
    bool understood() const { return understood_; }
    // The number as the code shows it; General when the code is not understood.
    QString format(double value) const;
    // A text cell's text as the code's text section shows it.
    QString formatText(const QString& text) const;
    // True when text cells show their text as it is (no text section, or "@" alone).
    bool showsTextAsIs() const;

    // Text: the text placeholder "@" of a text section.
    enum class Kind { Literal, Digit, Point, Percent, Exponent, General, Text };
    struct Token {
        Kind kind = Kind::Literal;
        QChar symbol;  // the placeholder ('0', '#', '?') or the exponent's sign ('+', '-')
        QString text;  // a literal's text
    };
    struct Section {
        QList<Token> tokens;
        bool grouped = false;   // thousands separators between the integer digits
        int scaling = 0;        // commas after the last digit: each divides by 1000
        int percents = 0;       // each multiplies by 100
        bool scientific = false;
    };

private:
    QString formatSection(const Section& section, double magnitude) const;
    QList<Section> sections_;
    bool understood_ = true;
    // The text section's literals and placeholders; none when text shows as it is.
    QList<Token> textTokens_;
};
