#include "qrcontent/QrOneLineValues.h"

#include "qrcontent/QrLinkAlone.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrPhoneNumbers.h"
#include "qrcontent/QrUriSchemes.h"

#include "model/StringHelpers.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace qrcontent {

namespace {

// Marks that steer the direction of text or join nothing visible, and the soft hyphen a word
// processor or a hyphenated PDF leaves inside a word: a user neither sees nor means them in a
// link, number or address. The zero-width joiner and non-joiner are left alone: emoji and the
// words of some scripts are written with them.
bool isInvisibleMark(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x00AD || u == 0x061C || u == 0x200B || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           u == 0x2060 || (u >= 0x2066 && u <= 0x2069) || u == 0xFEFF;
}

// A tab, line break or page break: white space that a one-line field never gets from its keyboard.
bool isBreak(QChar c) {
    return c.isSpace() && c != QLatin1Char(' ') && c.category() != QChar::Separator_Space;
}

// Every blank a web page or a word processor writes (no-break, thin, ideographic) as a plain one.
QString withPlainBlanks(const QString& text) {
    QString plain = text;
    for (QChar& c : plain) {
        if (c.category() == QChar::Separator_Space)
            c = QLatin1Char(' ');
    }
    return plain;
}

QString withoutMarks(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isInvisibleMark(c))
            kept += c;
    }
    return kept;
}

QString withoutEnds(const QString& text) {
    return Trimmed_By(text, [](QChar c) { return c.isSpace() || isInvisibleMark(c); });
}

// A label (one to five words, perhaps shortened with a dot) or a scheme, and its colon, at the
// start of a value.
const QRegularExpression& labelStart() {
    static const QRegularExpression start(
        QStringLiteral("^\\p{L}[\\p{L}\\p{M}\\p{N}+.-]*(?: \\p{L}[\\p{L}\\p{M}\\p{N}-]*){0,4} *:"),
        QRegularExpression::UseUnicodePropertiesOption);
    return start;
}

// The runs of white space that hold a tab or line break: a blank where the value holds one
// elsewhere, nothing where it holds none.
QString withBreaksRead(const QString& value) {
    static const QRegularExpression breakRun(QStringLiteral("\\s*[^\\S ]\\s*"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    const bool holdsBlank = QString(value).remove(breakRun).contains(QLatin1Char(' '));
    return QString(value).replace(breakRun, holdsBlank ? QStringLiteral(" ") : QString());
}

// The words with the tabs and line breaks at their ends removed, and each run of them inside, with
// the blanks around it, written as one blank.
QString wordsOnOneLine(const QString& typed) {
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && isBreak(typed[begin]))
        ++begin;
    while (end > begin && isBreak(typed[end - 1]))
        --end;
    QString words;
    for (qsizetype i = begin; i < end; ++i) {
        if (!isBreak(typed[i])) {
            words += typed[i];
            continue;
        }
        while (words.endsWith(QLatin1Char(' ')))
            words.chop(1);
        while (i + 1 < end && (isBreak(typed[i + 1]) || typed[i + 1] == QLatin1Char(' ')))
            ++i;
        words += QLatin1Char(' ');
    }
    return words;
}

QStringList linesOf(const QString& text) {
    QStringList lines;
    QString line;
    for (const QChar c : text + QLatin1Char('\n')) {
        if (isBreak(c) && c != QLatin1Char('\t')) {
            if (!withoutEnds(line).isEmpty())
                lines += withoutEnds(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

int digitCount(const QString& text) {
    int digits = 0;
    for (const QChar c : withAsciiDigits(text))
        digits += c >= QLatin1Char('0') && c <= QLatin1Char('9');
    return digits;
}

// Seven digits make a number of its own: a local number, or a meeting's ID.
bool isWholeNumber(const QString& line) {
    return digitCount(line) >= 7 && isPhoneNumber(withAsciiDigits(line));
}

bool beginsWithKnownScheme(const QString& line) {
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    const QRegularExpressionMatch found = scheme.match(line);
    return found.hasMatch() && hasTypedScheme(line) && isUriScheme(found.captured(1));
}

bool beginsLink(const QString& line) {
    return beginsWithKnownScheme(line) || line.startsWith(QStringLiteral("www."), Qt::CaseInsensitive) ||
           line.startsWith(QLatin1Char('@'));
}

// A line that begins a link of its own, unless it goes on the one before, wrapped at a "/" before
// its account ("https://medium.com/" and "@john") or after its scheme ("https://" and "www.…").
bool beginsLinkOfItsOwn(const QString& before, const QString& line) {
    if (line.startsWith(QLatin1Char('@')) && before.endsWith(QLatin1Char('/')))
        return false;
    if (line.startsWith(QStringLiteral("www."), Qt::CaseInsensitive) && before.endsWith(QStringLiteral("://")))
        return false;
    return beginsLink(line);
}

template <typename Test> bool every(const QStringList& lines, Test test) {
    return std::all_of(lines.begin(), lines.end(), test);
}

template <typename Test> bool anyLater(const QStringList& lines, Test test) {
    return std::any_of(lines.begin() + 1, lines.end(), test);
}

// The free text of a record without what a cell copy brings at its ends.
QString recordText(const QString& typed) {
    return Trimmed_By(withPlainBlanks(typed), [](QChar c) { return isBreak(c) || c.category() == QChar::Other_Format; });
}

// A value copied as one cell of a table: without what `atEnd` takes at its ends (the line break a
// cell copy ends in), and without a label before its first tab or line break. Two cells still
// parted by one are kept apart by a blank, never glued, for the form to refuse.
struct Cells {
    QString value;
    bool two = false;
};

qsizetype firstBreak(const QString& text) {
    const auto found = std::find_if(text.begin(), text.end(), isBreak);
    return found == text.end() ? -1 : found - text.begin();
}

template <typename AtEnd> Cells oneCell(const QString& typed, AtEnd atEnd) {
    QString value = Trimmed_By(typed, atEnd);
    if (const qsizetype at = firstBreak(value); at >= 0) {
        const QString before = Trim_Str(value.left(at));
        if (!before.isEmpty() && labelStart().match(before).capturedLength() == before.size())
            value = Trimmed_By(value.mid(at), atEnd);
    }
    Cells cells;
    cells.two = firstBreak(value) >= 0;
    QString apart;
    for (const QChar c : value) {
        if (!isBreak(c))
            apart += c;
        else if (!apart.endsWith(QLatin1Char(' ')))
            apart += QLatin1Char(' ');
    }
    cells.value = withPlainBlanks(apart);
    return cells;
}

// A network's name: one cell, without the invisible marks at its ends.
Cells networkName(const QString& typed) {
    return oneCell(typed, [](QChar c) { return isBreak(c) || c.category() == QChar::Other_Format; });
}

// A password: one cell without an invisible mark anywhere, as no network's password holds one,
// nor a no-break space at its ends.
Cells password(const QString& typed) {
    return oneCell(withoutMarks(typed), [](QChar c) {
        return isBreak(c) || (c.category() == QChar::Separator_Space && c != QLatin1Char(' '));
    });
}

} // namespace

QString oneLineValue(const QString& typed, OneLineShape shape) {
    if (shape == OneLineShape::Words)
        return wordsOnOneLine(typed);
    if (shape == OneLineShape::RecordText)
        return recordText(typed);
    if (shape == OneLineShape::NetworkName)
        return networkName(typed).value;
    if (shape == OneLineShape::Password)
        return password(typed).value;
    QString value = withoutEnds(withPlainBlanks(typed));
    if (shape != OneLineShape::Number)
        value = withoutMarks(value);
    // What follows a label's colon is read apart, so that the blank after the label does not make
    // a wrapped link's line break a blank inside it.
    const QRegularExpressionMatch label = labelStart().match(value);
    qsizetype bodyStart = 0;
    if (label.hasMatch()) {
        qsizetype gapEnd = label.capturedEnd();
        while (gapEnd < value.size() && (value[gapEnd].isSpace() || isInvisibleMark(value[gapEnd])))
            ++gapEnd;
        if (gapEnd > label.capturedEnd()) {
            value.replace(label.capturedEnd(), gapEnd - label.capturedEnd(), QStringLiteral(" "));
            bodyStart = label.capturedEnd() + 1;
        }
    }
    value = value.left(bodyStart) + withBreaksRead(value.mid(bodyStart));
    if (shape == OneLineShape::Number)
        return withoutTrunkZero(withAsciiDigits(withoutFieldLabel(value)));
    if (shape == OneLineShape::EmailAddress)
        return addressAlone(withoutFieldLabel(value));
    if (shape == OneLineShape::MeetingCode)
        return withoutFieldLabel(value);
    if (shape == OneLineShape::Link)
        return linkAlone(value);
    if (shape == OneLineShape::Handle)
        return handleAlone(value);
    return value;
}

bool holdsTwoValues(const QString& typed, OneLineShape shape) {
    if (shape == OneLineShape::NetworkName)
        return networkName(typed).two;
    if (shape == OneLineShape::Password)
        return password(typed).two;
    QStringList lines = linesOf(withoutMarks(withPlainBlanks(typed)));
    // A label stands before the value, on its line or on a line of its own.
    if (!lines.isEmpty()) {
        const qsizetype labelEnd = labelStart().match(lines.first()).capturedLength();
        if (labelEnd > 0 && (labelEnd == lines.first().size() || lines.first()[labelEnd] == QLatin1Char(' ')))
            lines.first() = withoutEnds(lines.first().mid(labelEnd));
        if (lines.first().isEmpty())
            lines.removeFirst();
    }
    if (lines.size() < 2)
        return false;
    const auto holdsAt = [](const QString& line) { return line.contains(QLatin1Char('@')); };
    switch (shape) {
    case OneLineShape::Number:
        return anyLater(lines, startsWithPlus) || every(lines, isWholeNumber);
    case OneLineShape::Link:
    case OneLineShape::Handle:
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (beginsLinkOfItsOwn(lines[i - 1], lines[i]))
                return true;
        return every(lines, isHostName) || every(lines, isWholeNumber);
    case OneLineShape::EmailAddress:
        return std::count_if(lines.begin(), lines.end(), holdsAt) > 1;
    case OneLineShape::PaymentAddress:
        // The shortest wallet address has 26 characters; a longer one wraps into a shorter line.
        return std::count_if(lines.begin(), lines.end(), holdsAt) > 1 ||
               anyLater(lines, beginsWithKnownScheme) ||
               every(lines, [](const QString& line) { return line.size() >= 26; });
    case OneLineShape::Code:
    case OneLineShape::MeetingCode:
        return every(lines, isWholeNumber);
    case OneLineShape::Words:
    case OneLineShape::RecordText:
    case OneLineShape::NetworkName:
    case OneLineShape::Password:
        return false;
    }
    return false;
}

} // namespace qrcontent
