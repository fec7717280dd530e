/*
 * Trims a text held as lines by moving two places, begin and end, towards each other over the text
 * as if it were joined by line feeds. The skip functions only move the places; keepBetween then
 * cuts the list once, so the lines must not change in between. Blanks go first and control
 * characters second, with no return to blanks: a blank that the second step uncovers stays, as the
 * space between a zero width space and a letter does.
 */
#include "model/TrimLines.h"

#include <utility>

// The tests by number are needed because tab, the line ends and U+0085 have the control category,
// not a separator one. The separator categories add such characters as the no-break space.
bool Is_Trim_Blank(QChar c) {
    const ushort u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x85 || c.category() == QChar::Separator_Space ||
           c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
}

// Tab and line feed are control characters too, so the second step also passes over those it
// meets. A character outside the 16-bit range is seen as two surrogates, which belong to neither
// category, and is kept.
bool Is_Trim_Control(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

namespace {

// A place in the text lines joined by line feeds make: before character `at` of line `line`;
// `at` equal to the line's size is before the line feed that follows it.
struct TextPlace {
    // Both numbers count from 0, and `at` runs from 0 up to and including the line's size.
    qsizetype line;
    qsizetype at;
};

// Equal places are not before one another, which ends both skip loops when begin and end meet.
bool before(TextPlace a, TextPlace b) { return a.line < b.line || (a.line == b.line && a.at < b.at); }

// Stops at the first character outside the set or at `end`. At a line's end it tests the line feed
// that the join would put there. Since `begin` is still before `end`, a next line exists to step
// to.
void skipForward(const QStringList& lines, TextPlace& begin, TextPlace end, bool (*inSet)(QChar)) {
    while (before(begin, end)) {
        const QString& line = lines.at(begin.line);
        if (begin.at < line.size()) {
            if (!inSet(line.at(begin.at)))
                return;
            ++begin.at;
        } else {
            if (!inSet(QLatin1Char('\n')))
                return;
            begin = TextPlace{begin.line + 1, 0};
        }
    }
}

// `end` is exclusive, so the character looked at is the one before it. At the start of a line that
// is the previous line's feed, and `begin` being earlier guarantees that a previous line exists.
void skipBackward(const QStringList& lines, TextPlace begin, TextPlace& end, bool (*inSet)(QChar)) {
    while (before(begin, end)) {
        if (end.at > 0) {
            if (!inSet(lines.at(end.line).at(end.at - 1)))
                return;
            --end.at;
        } else {
            if (!inSet(QLatin1Char('\n')))
                return;
            end = TextPlace{end.line - 1, lines.at(end.line - 1).size()};
        }
    }
}

// The cuts run from the back to the front so that the places stay valid. On a single line, "  ab
// " with places 2 and 4 is first cut to "  ab" and then to "ab"; removing the front first would
// leave "ab  ".
void keepBetween(QStringList& lines, TextPlace begin, TextPlace end) {
    if (!before(begin, end)) {
        lines = QStringList{QString()};
        return;
    }
    lines.erase(lines.begin() + end.line + 1, lines.end());
    lines[end.line].truncate(end.at);
    if (begin.at > 0)
        lines[begin.line].remove(0, begin.at);
    lines.erase(lines.begin(), lines.begin() + begin.line);
}

// Needs at least one line, which is why the callers add an empty one to an empty list first.
TextPlace textEnd(const QStringList& lines) { return TextPlace{lines.size() - 1, lines.back().size()}; }

} // namespace

void Trim_Lines(QStringList& lines) {
    if (lines.isEmpty())
        lines << QString();
    TextPlace begin{0, 0};
    TextPlace end = textEnd(lines);
    skipForward(lines, begin, end, Is_Trim_Blank);
    skipBackward(lines, begin, end, Is_Trim_Blank);
    skipForward(lines, begin, end, Is_Trim_Control);
    skipBackward(lines, begin, end, Is_Trim_Control);
    keepBetween(lines, begin, end);
}

void Trim_Lines_End(QStringList& lines, bool blanksDone) {
    if (lines.isEmpty())
        lines << QString();
    // Begin stays at the very start, so keepBetween removes nothing from the front.
    const TextPlace begin{0, 0};
    TextPlace end = textEnd(lines);
    if (!blanksDone)
        skipBackward(lines, begin, end, Is_Trim_Blank);
    skipBackward(lines, begin, end, Is_Trim_Control);
    keepBetween(lines, begin, end);
}

// The string is treated as a single line even if it holds line feeds, which are then tested as
// ordinary characters. Trim_Lines leaves a list of one line at one line, so front() is there to
// move back.
void Trim_In_Place(QString& s) {
    QStringList one{std::move(s)};
    Trim_Lines(one);
    s = std::move(one.front());
}
