#include "datasources/SpreadsheetNumberFormat.h"

#include <QLocale>
#include <cmath>

namespace {

// Longer codes are not laid out: spreadsheet programs keep codes to 255 characters, and the
// length bounds the text each cell can grow to.
constexpr qsizetype kMaxCodeLength = 255;

// A cell shows at most 15 significant digits.
constexpr int kSignificantDigits = 15;

// A number's magnitude in decimal: 0.digits x 10^point. digits holds no leading zero (and is
// empty for zero); point is where the decimal point falls among them.
struct Decimal {
    QString digits;
    int point = 0;
};

Decimal decimalOf(double magnitude) {
    Decimal d;
    if (!(magnitude > 0) || !std::isfinite(magnitude))
        return d;
    // "d.dddddddddddddde±x": the value rounded to 15 significant digits.
    const QString e = QString::number(magnitude, 'e', kSignificantDigits - 1);
    const qsizetype at = e.indexOf(QLatin1Char('e'));
    d.digits = e.left(at).remove(QLatin1Char('.'));
    d.point = e.mid(at + 1).toInt() + 1;
    while (d.digits.endsWith(QLatin1Char('0')))
        d.digits.chop(1);
    return d;
}

// The whole digits ("" for none) and exactly `decimals` fraction digits of the decimal rounded
// half away from zero.
struct Rounded {
    QString whole;
    QString fraction;
};

Rounded roundTo(const Decimal& d, int decimals) {
    Rounded r;
    const int cut = d.point + decimals; // digits kept
    QString kept;
    int point = d.point;
    if (cut >= 0 && !d.digits.isEmpty()) {
        kept = d.digits.left(cut);
        if (cut < d.digits.size() && d.digits[cut] >= QLatin1Char('5')) {
            // Carry from the last kept digit leftwards; past the first, a new leading 1.
            qsizetype i = kept.size() - 1;
            while (i >= 0 && kept[i] == QLatin1Char('9'))
                kept[i--] = QLatin1Char('0');
            if (i >= 0) {
                kept[i] = QChar(kept[i].unicode() + 1);
            } else {
                kept.prepend(QLatin1Char('1'));
                ++point;
            }
        }
    }
    const int total = point + decimals;
    if (kept.size() < total)
        kept += QString(total - kept.size(), QLatin1Char('0'));
    if (kept.isEmpty() || total <= 0) {
        r.fraction = QString(decimals, QLatin1Char('0'));
        return r;
    }
    if (point <= 0) {
        r.fraction = QString(-point, QLatin1Char('0')) + kept.left(decimals + point);
    } else {
        r.whole = kept.left(point);
        r.fraction = kept.mid(point, decimals);
    }
    while (r.whole.startsWith(QLatin1Char('0')))
        r.whole.remove(0, 1);
    return r;
}

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('?'); }

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The sections of a code split at ";" outside quotes, escapes and brackets.
QStringList splitSections(const QString& code) {
    QStringList sections;
    QString current;
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != QLatin1Char('"');
        } else if (bracket) {
            bracket = c != QLatin1Char(']');
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('[')) {
            bracket = true;
        } else if ((c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) && i + 1 < code.size()) {
            current += c;
            current += code[++i];
            continue;
        } else if (c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    sections.append(current);
    return sections;
}

// True when the section shows text: an "@" outside quotes, escapes and brackets, wherever it
// stands ("@", "\"Code \"@", "@\" pcs\"").
bool holdsTextPlaceholder(const QString& section) {
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (quoted)
            quoted = c != QLatin1Char('"');
        else if (bracket)
            bracket = c != QLatin1Char(']');
        else if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('['))
            bracket = true;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*'))
            ++i;
        else if (c == QLatin1Char('@'))
            return true;
    }
    return false;
}

// The text a bracket shows: a currency's symbol, or nothing for a colour or a bare locale.
// False for what this reader does not lay out (conditions, elapsed times, other calendars).
bool bracketText(const QString& inside, QString& shown) {
    shown.clear();
    if (inside.startsWith(QLatin1Char('$'))) {
        const qsizetype dash = inside.indexOf(QLatin1Char('-'));
        shown = inside.mid(1, dash < 0 ? -1 : dash - 1);
        return true;
    }
    static const char* const colours[] = {"black", "blue", "cyan", "green", "magenta", "red", "white", "yellow"};
    const QString lower = inside.toLower();
    for (const char* colour : colours)
        if (lower == QLatin1String(colour))
            return true;
    if (lower.startsWith(QLatin1String("color"))) {
        bool ok = false;
        const int n = lower.mid(5).toInt(&ok);
        return ok && n >= 1 && n <= 56;
    }
    return false;
}

void appendLiteral(QList<SpreadsheetNumberFormat::Token>& tokens, const QString& text) {
    using Kind = SpreadsheetNumberFormat::Kind;
    if (!tokens.isEmpty() && tokens.last().kind == Kind::Literal)
        tokens.last().text += text;
    else
        tokens.append({Kind::Literal, QChar(), text});
}

// A literal of a format code at `i` (a quoted text, an escaped character, a blank as wide as a
// character, a fill, a colour or currency in brackets) appended to `tokens`, and `i` moved past it.
enum class LiteralRead { None, Read, Broken };

LiteralRead readLiteral(const QString& text, qsizetype& i, QList<SpreadsheetNumberFormat::Token>& tokens) {
    const QChar c = text[i];
    if (c == QLatin1Char('"')) {
        const qsizetype end = text.indexOf(QLatin1Char('"'), i + 1);
        if (end < 0)
            return LiteralRead::Broken;
        appendLiteral(tokens, text.mid(i + 1, end - i - 1));
        i = end + 1;
        return LiteralRead::Read;
    }
    if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
        if (i + 1 >= text.size())
            return LiteralRead::Broken;
        if (c == QLatin1Char('\\'))
            appendLiteral(tokens, QString(text[i + 1]));
        else if (c == QLatin1Char('_'))
            appendLiteral(tokens, QStringLiteral(" "));
        i += 2; // a fill shows nothing in a cell's text
        return LiteralRead::Read;
    }
    if (c == QLatin1Char('[')) {
        const qsizetype end = text.indexOf(QLatin1Char(']'), i + 1);
        QString shown;
        if (end < 0 || !bracketText(text.mid(i + 1, end - i - 1), shown))
            return LiteralRead::Broken;
        if (!shown.isEmpty())
            appendLiteral(tokens, shown);
        i = end + 1;
        return LiteralRead::Read;
    }
    return LiteralRead::None;
}

// One section read into its tokens; false when it holds anything not laid out here.
bool parseSection(const QString& text, SpreadsheetNumberFormat::Section& section) {
    using Kind = SpreadsheetNumberFormat::Kind;
    QList<SpreadsheetNumberFormat::Token>& tokens = section.tokens;
    auto literal = [&](const QString& t) { appendLiteral(tokens, t); };
    bool point = false;
    bool general = false;
    int digits = 0;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (const LiteralRead read = readLiteral(text, i, tokens); read != LiteralRead::None) {
            if (read == LiteralRead::Broken)
                return false;
        } else if (text.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            tokens.append({Kind::General, QChar(), {}});
            general = true;
            i += 7;
        } else if (isPlaceholder(c)) {
            if (section.scientific && tokens.last().kind != Kind::Digit && tokens.last().kind != Kind::Exponent)
                return false; // literals inside the exponent
            tokens.append({Kind::Digit, c, {}});
            ++digits;
            ++i;
        } else if (c == QLatin1Char('.') && !point && !section.scientific) {
            tokens.append({Kind::Point, QChar(), {}});
            point = true;
            ++i;
        } else if (c == QLatin1Char(',')) {
            const bool afterDigit = !tokens.isEmpty() && tokens.last().kind == Kind::Digit;
            qsizetype next = i;
            while (next < text.size() && text[next] == QLatin1Char(','))
                ++next;
            const bool beforeDigit = next < text.size() && isPlaceholder(text[next]);
            if (afterDigit && beforeDigit && !point) {
                section.grouped = true;
            } else if (afterDigit && !beforeDigit) {
                section.scaling += int(next - i);
            } else {
                literal(text.mid(i, next - i));
            }
            i = next;
        } else if (c == QLatin1Char('%')) {
            tokens.append({Kind::Percent, QChar(), {}});
            ++section.percents;
            ++i;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < text.size() &&
                   (text[i + 1] == QLatin1Char('+') || text[i + 1] == QLatin1Char('-'))) {
            if (section.scientific || digits == 0 || i + 2 >= text.size() || !isPlaceholder(text[i + 2]))
                return false;
            tokens.append({Kind::Exponent, text[i + 1], {}});
            section.scientific = true;
            i += 2;
        } else if (c == QLatin1Char('/') && digits > 0) {
            return false; // a fraction
        } else if (isAsciiLetter(c) || c == QLatin1Char('@') || c == QLatin1Char('.')) {
            return false; // date and time fields, text placeholders, a second point
        } else {
            literal(QString(c));
            ++i;
        }
    }
    if (general && digits > 0)
        return false;
    if (section.scientific && section.percents > 0)
        return false;
    // Integer digits parted by literals cannot carry thousands separators in their order.
    if (section.grouped) {
        bool seenDigit = false;
        bool literalAfter = false;
        for (const auto& t : tokens) {
            if (t.kind == Kind::Point || t.kind == Kind::Exponent)
                break;
            if (t.kind == Kind::Digit) {
                if (literalAfter)
                    return false;
                seenDigit = true;
            } else if (seenDigit) {
                literalAfter = true;
            }
        }
    }
    return true;
}

// A text section read into its literals and text placeholders; false when it holds something a
// text section cannot (a condition, an unknown bracket, an unclosed quote).
bool parseTextSection(const QString& text, QList<SpreadsheetNumberFormat::Token>& tokens) {
    using Kind = SpreadsheetNumberFormat::Kind;
    auto literal = [&](const QString& t) { appendLiteral(tokens, t); };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (const LiteralRead read = readLiteral(text, i, tokens); read != LiteralRead::None) {
            if (read == LiteralRead::Broken)
                return false;
        } else if (c == QLatin1Char('@')) {
            tokens.append({Kind::Text, QChar(), {}});
            ++i;
        } else if (text.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            tokens.append({Kind::Text, QChar(), {}}); // a text shows as General shows it: as it is
            i += 7;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return true;
}

// Thousands separators among the digits of a whole part, counted from its right.
QString grouped(const QString& whole) {
    QString out;
    int digits = 0;
    for (qsizetype i = whole.size() - 1; i >= 0; --i) {
        const QChar c = whole[i];
        if (c.isDigit()) {
            if (digits > 0 && digits % 3 == 0)
                out.prepend(QLatin1Char(','));
            ++digits;
        }
        out.prepend(c);
    }
    return out;
}

} // namespace

QString Spreadsheet_Builtin_Number_Code(long long formatId) {
    switch (formatId) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 9: return QStringLiteral("0%");
    case 10: return QStringLiteral("0.00%");
    case 11: return QStringLiteral("0.00E+00");
    case 12: return QStringLiteral("# ?/?");
    case 13: return QStringLiteral("# ?\?/??");
    case 37: return QStringLiteral("#,##0 ;(#,##0)");
    case 38: return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39: return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40: return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 48: return QStringLiteral("##0.0E+0");
    case 49: return QStringLiteral("@");
    default: return QString();
    }
}

QString Spreadsheet_General_Number(double value) {
    if (!std::isfinite(value))
        return QLocale::c().toString(value);
    const Decimal d = decimalOf(std::fabs(value));
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const int exponent = d.point - 1;
    if (exponent < -9 || exponent >= kSignificantDigits) {
        QString mantissa = d.digits.left(1);
        if (d.digits.size() > 1)
            mantissa += QLatin1Char('.') + d.digits.mid(1);
        const QString power = QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
        return sign + mantissa + QLatin1Char('E') + QLatin1Char(exponent < 0 ? '-' : '+') + power;
    }
    const Rounded r = roundTo(d, qMax(0, int(d.digits.size()) - d.point));
    QString fraction = r.fraction;
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const QString whole = r.whole.isEmpty() ? QStringLiteral("0") : r.whole;
    return sign + whole + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}

SpreadsheetNumberFormat SpreadsheetNumberFormat::parse(const QString& code) {
    SpreadsheetNumberFormat format;
    if (code.isEmpty())
        return format; // no code: General
    if (code.size() > kMaxCodeLength) {
        format.understood_ = false;
        return format;
    }
    QStringList texts = splitSections(code);
    if (texts.size() > 4) {
        format.understood_ = false;
        return format;
    }
    // The text section shows text cells, which are not numbers: the fourth, or the one holding
    // "@" wherever it stands, so that "0000000000000;@" keeps its padding. What is left shows
    // the numbers as if the text section had never been written (one section left shows every
    // number, negatives with a minus). A code with two text sections is not one a spreadsheet
    // program writes.
    qsizetype textSections = 0;
    QString textSection;
    bool textSectionLast = false;
    for (qsizetype i = texts.size() - 1; i >= 0; --i) {
        if (holdsTextPlaceholder(texts[i]) || (i == 3 && texts.size() == 4)) {
            textSectionLast = i == texts.size() - 1;
            textSection = texts.takeAt(i);
            ++textSections;
        }
    }
    // Text cells show through the text section whatever the number sections hold: a code of a
    // text section alone ("SKU-"@) too, and a date code with one. A text section has to come
    // last; one before a number section is no code spreadsheet programs write, and the text
    // then shows as it is.
    if (textSections == 1 && textSectionLast && !parseTextSection(textSection, format.textTokens_))
        format.textTokens_.clear();
    else if (textSections == 1 && textSectionLast && format.textTokens_.isEmpty())
        format.textTokens_.append({Kind::Literal, QChar(), QString()}); // an empty one hides the text (;;;)
    if (textSections > 1 || texts.isEmpty()) {
        if (textSections > 1)
            format.textTokens_.clear();
        format.understood_ = false;
        return format;
    }
    for (const QString& text : texts) {
        Section section;
        if (!parseSection(text, section)) {
            format.sections_.clear();
            format.understood_ = false;
            return format;
        }
        format.sections_.append(section);
    }
    return format;
}

QString SpreadsheetNumberFormat::format(double value) const {
    if (!understood_ || sections_.isEmpty() || !std::isfinite(value))
        return Spreadsheet_General_Number(value);
    // Positive; negative without its own minus; zero. One section shows them all, a negative with
    // its minus before everything it shows.
    const qsizetype n = sections_.size();
    if (value > 0 || (value == 0 && n < 3))
        return formatSection(sections_[0], std::fabs(value));
    if (value == 0)
        return formatSection(sections_[2], 0);
    if (n >= 2)
        return formatSection(sections_[1], std::fabs(value));
    return QLatin1Char('-') + formatSection(sections_[0], std::fabs(value));
}

bool SpreadsheetNumberFormat::showsTextAsIs() const {
    return textTokens_.isEmpty() || (textTokens_.size() == 1 && textTokens_.front().kind == Kind::Text);
}

QString SpreadsheetNumberFormat::formatText(const QString& text) const {
    if (showsTextAsIs())
        return text;
    QString out;
    for (const Token& t : textTokens_)
        out += t.kind == Kind::Text ? text : t.text;
    return out;
}

QString SpreadsheetNumberFormat::formatSection(const Section& section, double magnitude) const {
    Decimal d = decimalOf(magnitude);
    if (!d.digits.isEmpty())
        d.point += 2 * section.percents - 3 * section.scaling;

    // The placeholders of the whole part, of the fraction and of the exponent, in order.
    QString wholeMarks, fractionMarks, exponentMarks;
    QChar exponentSign;
    {
        int part = 0; // 0 whole, 1 fraction, 2 exponent
        for (const Token& t : section.tokens) {
            if (t.kind == Kind::Point)
                part = 1;
            else if (t.kind == Kind::Exponent) {
                part = 2;
                exponentSign = t.symbol;
            } else if (t.kind == Kind::Digit)
                (part == 0 ? wholeMarks : part == 1 ? fractionMarks : exponentMarks) += t.symbol;
        }
    }
    const int decimals = int(fractionMarks.size());

    int exponent = 0;
    if (section.scientific && !d.digits.isEmpty()) {
        const int places = int(wholeMarks.size());
        const int magnitudeExponent = d.point - 1;
        // Engineering notation ("##0.0E+0"): exponents in steps of the whole part's width.
        const bool engineering = places > 1 && wholeMarks.contains(QLatin1Char('#'));
        const int step = engineering ? places : 1;
        auto exponentFor = [&](int e) {
            if (engineering)
                return int(std::floor(double(e) / places)) * places;
            return places == 0 ? e + 1 : e - (places - 1);
        };
        exponent = exponentFor(magnitudeExponent);
        Decimal m = d;
        m.point = d.point - exponent;
        // Rounding may carry into one more whole digit than the placeholders allow.
        const Rounded r = roundTo(m, decimals);
        if (int(r.whole.size()) > qMax(places, 1) || (places == 0 && !r.whole.isEmpty()))
            exponent += step;
        d.point -= exponent;
    }

    const Rounded r = roundTo(d, decimals);

    // The whole part: digits from the right, one per placeholder; the leftmost takes the rest.
    QStringList wholeTexts;
    const qsizetype places = wholeMarks.size();
    const qsizetype count = r.whole.size();
    for (qsizetype i = 0; i < places; ++i) {
        const qsizetype fromRight = places - 1 - i;
        const qsizetype at = count - 1 - fromRight;
        QString text;
        if (i == 0 && count > places)
            text = r.whole.left(count - places + 1);
        else if (at >= 0)
            text = r.whole[at];
        else if (wholeMarks[i] == QLatin1Char('0'))
            text = QStringLiteral("0");
        else if (wholeMarks[i] == QLatin1Char('?'))
            text = QStringLiteral(" ");
        wholeTexts.append(text);
    }
    if (section.grouped && !wholeTexts.isEmpty()) {
        const QString whole = grouped(wholeTexts.join(QString()));
        wholeTexts.fill(QString());
        wholeTexts[0] = whole;
    }

    // The fraction: trailing zeros under "#" are dropped, under "?" become spaces.
    QStringList fractionTexts;
    for (qsizetype i = 0; i < decimals; ++i)
        fractionTexts.append(QString(r.fraction[i]));
    for (qsizetype i = decimals - 1; i >= 0 && fractionTexts[i] == QLatin1String("0"); --i) {
        if (fractionMarks[i] == QLatin1Char('#'))
            fractionTexts[i].clear();
        else if (fractionMarks[i] == QLatin1Char('?'))
            fractionTexts[i] = QStringLiteral(" ");
        else
            break;
    }

    QString exponentText;
    if (section.scientific) {
        const int minimum = int(exponentMarks.count(QLatin1Char('0')));
        exponentText = QString::number(std::abs(exponent)).rightJustified(minimum, QLatin1Char('0'));
        if (exponent < 0)
            exponentText.prepend(QLatin1Char('-'));
        else if (exponentSign == QLatin1Char('+'))
            exponentText.prepend(QLatin1Char('+'));
    }

    QString out;
    int part = 0;
    qsizetype wholeAt = 0, fractionAt = 0;
    bool exponentShown = false;
    for (const Token& t : section.tokens) {
        switch (t.kind) {
        case Kind::Literal:
            out += t.text;
            break;
        case Kind::General:
            out += Spreadsheet_General_Number(magnitude);
            break;
        case Kind::Percent:
            out += QLatin1Char('%');
            break;
        case Kind::Point:
            out += QLatin1Char('.');
            part = 1;
            break;
        case Kind::Exponent:
            out += QLatin1Char('E');
            part = 2;
            break;
        case Kind::Text:
            break; // number sections hold no text placeholder
        case Kind::Digit:
            if (part == 0)
                out += wholeTexts.value(wholeAt++);
            else if (part == 1)
                out += fractionTexts.value(fractionAt++);
            else if (!exponentShown) {
                out += exponentText;
                exponentShown = true;
            }
            break;
        }
    }
    return out;
}
