/*
 * Builds the laid-out line of a text with digits from the layout of the same text with every digit
 * a zero, by swapping glyph numbers and leaving places alone. A glyph set exists only once the
 * factory has compared swapped lines with really shaped ones, using the same swap that callers use
 * later. A caller makes the form, lays it out and then passes form and text to the swap; for mixed
 * text, each neighbour of a digit has to pass its own check first.
 */
#include "symbology/DigitGlyphs.h"

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Whether two layouts put the same glyphs (but for the digits) at the same places.
bool samePlaces(const LaidOutText& a, const LaidOutText& b) {
    // Line, run and glyph counts are compared before anything is indexed, and sameGlyphs relies on
    // that.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].width != b[i].width || a[i].height != b[i].height || a[i].runs.size() != b[i].runs.size())
            return false;
        for (size_t r = 0; r < a[i].runs.size(); ++r) {
            const LaidOutRun& x = a[i].runs[r];
            const LaidOutRun& y = b[i].runs[r];
            if (x.family != y.family || x.styleName != y.styleName || x.weight != y.weight || x.italic != y.italic ||
                x.pointSize != y.pointSize || x.baselines != y.baselines || x.glyphs.size() != y.glyphs.size())
                return false;
        }
    }
    return true;
}

// Indexes `b` by the counts of `a`, so samePlaces must have held for the two layouts first.
bool sameGlyphs(const LaidOutText& a, const LaidOutText& b) {
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t r = 0; r < a[i].runs.size(); ++r)
            if (a[i].runs[r].glyphs != b[i].runs[r].glyphs)
                return false;
    return true;
}

} // namespace

QString DigitGlyphs::formOf(const QString& text) {
    // Starts as all zeros, so only blanks are written back: "12\t7" becomes "00\t0".
    QString form(text.size(), QLatin1Char('0'));
    bool digit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c))
            digit = true;
        else if (isBlank(c))
            form[i] = c;
        else
            return QString();
    }
    // Empty or wholly blank text has no digit to swap and gives null too.
    return digit ? form : QString();
}

QString DigitGlyphs::mixedFormOf(const QString& text) {
    QString form = text;
    bool digit = false;
    bool other = false;
    for (QChar& c : form) {
        if (isDigit(c)) {
            digit = true;
            c = QLatin1Char('0');
        } else if (c.unicode() > 0x20 && c.unicode() < 0x7f) {
            // Other characters stay as they are, so "AB-12" becomes "AB-00". Text of digits and
            // blanks alone is refused at the end, which leaves it to formOf.
            other = true;
        } else if (!isBlank(c)) {
            return QString();
        }
    }
    return digit && other ? form : QString();
}

QString DigitGlyphs::neighboursOfDigits(const QString& text) {
    QString neighbours;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c) || isBlank(c) || neighbours.contains(c))
            continue;
        // In "A-12B3" this collects "-B": the "A" touches no digit and needs no check.
        if ((i > 0 && isDigit(text[i - 1])) || (i + 1 < text.size() && isDigit(text[i + 1])))
            neighbours.append(c);
    }
    return neighbours;
}

bool DigitGlyphs::fitsBeside(QChar c, const LayOut& layOut) const {
    // "c0c1c2...c9c": every digit with `c` on both sides.
    QString text(c);
    for (int d = 0; d < 10; ++d)
        text.append(QChar(u'0' + d)).append(c);
    const LaidOutText shaped = layOut(text);
    const LaidOutText form = layOut(mixedFormOf(text));
    if (!samePlaces(shaped, form))
        return false;
    // Equal places don't rule out a different glyph, so the glyphs are compared as well. Were the
    // glyph of `c` that of the zero, the form would hold more zeros than the text has digits and
    // the swap would fail.
    const std::optional<LaidOutText> swapped = withDigits(form, text);
    return swapped && sameGlyphs(*swapped, shaped);
}

std::optional<DigitGlyphs> DigitGlyphs::of(const LayOut& layOut) {
    DigitGlyphs out;
    const LaidOutText all = layOut(QStringLiteral("0123456789"));
    // Anything but one run of ten glyphs means that glyphs and digits don't pair one to one.
    if (all.size() != 1 || all.front().runs.size() != 1 || all.front().runs.front().glyphs.size() != 10)
        return std::nullopt;
    for (size_t d = 0; d < 10; ++d) {
        out.glyph_[d] = all.front().runs.front().glyphs[qsizetype(d)];
        // Glyph 0 is the font's missing-character glyph.
        if (out.glyph_[d] == 0)
            return std::nullopt;
    }
    // Every digit beside every digit ("00" "01" ... "99" in one line), and every digit between
    // spaces and between tabs: each must sit exactly where a zero would.
    QString pairs;
    QString spaced = QStringLiteral(" ");
    QString tabbed = QStringLiteral("\t");
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 10; ++b)
            pairs.append(QChar(u'0' + a)).append(QChar(u'0' + b));
        spaced.append(QChar(u'0' + a)).append(QLatin1Char(' '));
        tabbed.append(QChar(u'0' + a)).append(QLatin1Char('\t'));
    }
    // The added "0" keeps the line from ending in a blank. The swap reads `glyph_`, which is
    // complete by now.
    for (const QString& text : {pairs, spaced + QStringLiteral("0"), tabbed + QStringLiteral("0")}) {
        const LaidOutText shaped = layOut(text);
        const LaidOutText form = layOut(formOf(text));
        if (!samePlaces(shaped, form))
            return std::nullopt;
        const std::optional<LaidOutText> swapped = out.withDigits(form, text);
        if (!swapped || !sameGlyphs(*swapped, shaped))
            return std::nullopt;
    }
    return out;
}

std::optional<LaidOutText> DigitGlyphs::withDigits(const LaidOutText& form, const QString& text) const {
    if (form.size() != 1)
        return std::nullopt;
    LaidOutText lines = form;
    // The form's zeros, in order, are the text's digits (a tab has no glyph of its own).
    qsizetype i = 0;
    for (LaidOutRun& run : lines.front().runs) {
        for (quint32& glyph : run.glyphs) {
            // Letters, hyphens and spaces keep the form's glyph.
            if (glyph != glyph_[0])
                continue;
            while (i < text.size() && !isDigit(text[i]))
                ++i;
            if (i == text.size())
                return std::nullopt;
            // For "A7-20" the three zeros of "A0-00" become 7, 2 and 0 in turn.
            glyph = glyph_[size_t(text[i++].unicode() - u'0')];
        }
    }
    // A digit left over means that the form had too few zeros.
    while (i < text.size())
        if (isDigit(text[i++]))
            return std::nullopt;
    return lines;
}
