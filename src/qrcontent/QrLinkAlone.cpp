#include "qrcontent/QrLinkAlone.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrUriSchemes.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>

namespace qrcontent {

namespace {

// What a list or a sentence writes before a link: bullets, arrows, dashes, opening brackets and
// quotes. No link or handle begins with one of them.
bool isOpener(QChar c) {
    static const QString openers = QStringLiteral("(<[{\"'\u201c\u2018\u201e\u201a\u00ab\u00bb\u2039\u300c\u300e\u201d"
                                                  "\u2022\u25e6\u25aa\u2023\u25cf\u25b8\u25ba\u27a4\u2192\u2190\u21d2"
                                                  "\u21d0\u00b7*-\u2013\u2014");
    return openers.contains(c);
}

// Each bracket and its closer: a link ends in a closer only where it opened the bracket too.
struct Pair {
    QChar open;
    QChar close;
};

const QList<Pair>& closers() {
    static const QList<Pair> pairs = {{u'(', u')'},       {u'<', u'>'},       {u'[', u']'},
                                      {u'{', u'}'},       {u'\u00ab', u'\u00bb'}, {u'\u2039', u'\u203a'},
                                      {u'\u300c', u'\u300d'}, {u'\u300e', u'\u300f'}};
    return pairs;
}

bool isQuote(QChar c) {
    return QStringLiteral("\"'\u201c\u201d\u2018\u2019\u201e\u201a\u00ab\u00bb").contains(c);
}

// Whether the link's last character closes what nothing inside the link opened: a quote, or a
// bracket with more closers than openers in the link. A link to "…/Foo_(bar)" keeps its bracket.
bool endsInOpenCloser(const QString& link) {
    const QChar last = link.back();
    if (isQuote(last))
        return true;
    return std::any_of(closers().begin(), closers().end(), [&](const Pair& pair) {
        return last == pair.close && link.count(pair.close) > link.count(pair.open);
    });
}

// The link taken out of a sentence without what the sentence writes after it: blanks, the
// closers and quotes it stood between, the sentence's own mark ("See https://example.com/menu.").
QString withoutSentenceEnd(QString link) {
    while (!link.isEmpty() &&
           (link.back() == QLatin1Char(' ') || QStringLiteral(".,;!").contains(link.back()) || endsInOpenCloser(link)))
        link.chop(1);
    return link;
}

QString withoutOpeners(const QString& text) {
    qsizetype begin = 0;
    while (begin < text.size() && isOpener(text[begin]))
        ++begin;
    return text.mid(begin);
}

// Whether the word begins a link: a scheme and "//", a scheme phones know and what it opens
// ("mailto:ann@…", "spotify:track:…"), "www.", or a host name before its path.
bool beginsLink(const QString& word) {
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(//)?\\S"));
    const QRegularExpressionMatch found = scheme.match(word);
    if (found.hasMatch())
        return !found.captured(2).isEmpty() || isUriScheme(found.captured(1));
    if (word.size() > 4 && word.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return true;
    // A name ends in a top-level label of two letters or more: "e.g." and "i.e." are words.
    static const QRegularExpression topLabel(QStringLiteral("\\.[^.]{2,}\\.?(?::[0-9]*)?$"));
    static const QRegularExpression pathStart(QStringLiteral("[/?#]"));
    const QString host = word.left(word.indexOf(pathStart));
    return isHostName(host) && topLabel.match(host).hasMatch();
}

// A word of a sentence or a label before a link: it holds no "/" or "@", and a colon only at its
// end. "://" typed apart from its scheme is none: the blanks are then slips inside the link.
bool isWordBefore(const QString& word) {
    const qsizetype colon = word.indexOf(QLatin1Char(':'));
    return !word.contains(QLatin1Char('/')) && !word.contains(QLatin1Char('@')) &&
           (colon < 0 || colon == word.size() - 1) && !beginsLink(withoutOpeners(word));
}

// A word after a link's host that goes on no host, path or query: no "/", "@", ":", "?", "#"
// and no dot before a letter or digit (the rest of a host wrapped at a blank, "ple.com/menu").
bool isWordAfterHost(const QString& word) {
    static const QRegularExpression linkPart(QStringLiteral("[/@:?#]|\\.[\\p{L}\\p{N}]"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    return !linkPart.match(word).hasMatch();
}

// Whether the link is a host alone, perhaps after a scheme and before a port: what follows it
// after a blank is no part of its host.
bool isHostAlone(const QString& link) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString rest = link.mid(scheme.match(link).capturedLength());
    return isHostName(rest);
}

struct Word {
    qsizetype begin;
    QString text;
};

QList<Word> wordsOf(const QString& text) {
    static const QRegularExpression nonBlank(QStringLiteral("[^ ]+"));
    QList<Word> words;
    for (const QRegularExpressionMatch& m : nonBlank.globalMatch(text))
        words.append(Word{m.capturedStart(), m.captured()});
    return words;
}

bool holdsLetterOrDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The script of the text's first letter; none when it holds no letter.
QChar::Script scriptOf(const QString& text) {
    for (const QChar c : text) {
        if (c.isLetter())
            return c.script();
    }
    return QChar::Script_Unknown;
}

bool isRightToLeft(QChar c) {
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// Whether the words begin with letters written right to left after a word that ends in letters
// written left to right: a link pasted out of a right-to-left sentence ("… לחצו כאן").
bool turnsRightToLeft(const QString& word, const QString& next) {
    const auto lastLetter = std::find_if(word.rbegin(), word.rend(), [](QChar c) { return c.isLetter(); });
    const auto firstLetter = std::find_if(next.begin(), next.end(), [](QChar c) { return c.isLetter(); });
    return lastLetter != word.rend() && firstLetter != next.end() && !isRightToLeft(*lastLetter) &&
           isRightToLeft(*firstLetter);
}

// Words after a link or handle that a sentence, a list or a chat writes, none of them part of it:
// after a comma that ends it (unless it has a query, whose values hold ", "), after a bullet,
// arrow or dash, a remark in brackets to the end ("(our menu)", "(Hall 2)"), or words of a
// right-to-left script after a link of a left-to-right one. A path's own blanks ("…/Price
// list.pdf") are none of these, and a second link or handle after the first is no remark: the two
// are refused.
bool isRemarkAfter(const QString& word, const QList<Word>& after) {
    if (after.isEmpty() || std::any_of(after.begin(), after.end(), [](const Word& w) {
            const QString bare = withoutOpeners(w.text);
            return beginsLink(bare) || bare.startsWith(QLatin1Char('@'));
        }))
        return false;
    if (word.endsWith(QLatin1Char(',')) && !word.contains(QLatin1Char('?')))
        return true;
    const QString& next = after.first().text;
    if (!holdsLetterOrDigit(next) && isOpener(next.front()))
        return true;
    QString last = after.last().text;
    while (!last.isEmpty() && QStringLiteral(".,;!").contains(last.back()))
        last.chop(1);
    const bool bracketed = std::any_of(closers().begin(), closers().end(), [&](const Pair& pair) {
        return next.startsWith(pair.open) && last.endsWith(pair.close);
    });
    const bool words = std::any_of(after.begin(), after.end(), [](const Word& w) {
        return std::any_of(w.text.begin(), w.text.end(), [](QChar c) { return c.isLetter(); });
    });
    return (bracketed && words) || turnsRightToLeft(word, next);
}

// Whether a word before a host typed without its scheme or "www." may be a piece of that host
// typed with a blank in it ("my site.com"): it holds a letter or digit, and its letters are of the
// host's script. Words of another script, and bullets, are no part of it.
bool mayBeHostPiece(const QString& word, const QString& host) {
    if (!holdsLetterOrDigit(word))
        return false;
    const QChar::Script script = scriptOf(word);
    return script == QChar::Script_Unknown || script == scriptOf(host);
}

bool beginsWithSchemeOrWww(const QString& word) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(word).hasMatch() || word.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

// The link chat programs copy, "<https://example.com/menu|example.com/menu>": the link, a bar and
// the text shown, written as the link in angle brackets.
QString withoutChatText(const QString& value) {
    static const QRegularExpression markup(QStringLiteral("<([^<>|\\s]+)\\|[^<>]*>"));
    QString plain = value;
    qsizetype from = 0;
    for (QRegularExpressionMatch m = markup.match(plain, from); m.hasMatch(); m = markup.match(plain, from)) {
        const QString link = m.captured(1);
        if (!beginsLink(link) && !link.contains(QLatin1Char('@'))) {
            from = m.capturedEnd();
            continue;
        }
        const QString bracketed = QLatin1Char('<') + link + QLatin1Char('>');
        plain.replace(m.capturedStart(), m.capturedLength(), bracketed);
        from = m.capturedStart() + bracketed.size();
    }
    return plain;
}

// A handle as a word: an "@" or a letter, digit or "_" to begin it, a letter in it, and none of
// the marks a link or a number holds.
bool isHandle(const QString& word) {
    static const QRegularExpression handle(QStringLiteral("^@?[\\p{L}\\p{N}_][\\p{L}\\p{M}\\p{N}_.-]*$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return handle.match(word).hasMatch() && std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

// A label and its blank before the value ("Instagram: "), as the label rules read one.
qsizetype labelLength(const QString& value) {
    static const QRegularExpression label(
        QStringLiteral("^\\p{L}[\\p{L}\\p{M}\\p{N}-]*(?: \\p{L}[\\p{L}\\p{M}\\p{N}-]*){0,4}\\.? *: +"),
        QRegularExpression::UseUnicodePropertiesOption);
    return label.match(value).capturedLength();
}

// The index of the first word that begins a link; the number of words when none does.
qsizetype firstLinkWord(const QList<Word>& words) {
    qsizetype first = 0;
    while (first < words.size() && !beginsLink(withoutOpeners(words[first].text)))
        ++first;
    return first;
}

// Whether the words before the link may be pieces of its host typed with blanks: the link begins
// with neither a scheme nor "www.", no label's colon ends the words, and one of them holds
// letters of the host's script or digits.
bool mayBeHostPieces(const QList<Word>& words, qsizetype first) {
    if (first == 0 || first >= words.size())
        return false;
    const QString host = withoutOpeners(words[first].text);
    return !words[first - 1].text.endsWith(QLatin1Char(':')) && !beginsWithSchemeOrWww(host) &&
           std::all_of(words.begin(), words.begin() + first, [](const Word& w) { return isWordBefore(w.text); }) &&
           std::any_of(words.begin(), words.begin() + first,
                       [&](const Word& w) { return mayBeHostPiece(w.text, host); });
}

} // namespace

std::optional<QString> wordsBeforeHost(const QString& value) {
    const QList<Word> words = wordsOf(value);
    const qsizetype first = firstLinkWord(words);
    if (first < 2 || !mayBeHostPieces(words, first))
        return std::nullopt;
    return Trim_Str(value.left(words[first].begin));
}

QString linkAlone(const QString& typed) {
    const QString value = withoutChatText(typed);
    const QList<Word> words = wordsOf(value);
    const qsizetype first = firstLinkWord(words);
    if (first == words.size())
        return value;
    for (qsizetype i = 0; i < first; ++i) {
        if (!isWordBefore(words[i].text))
            return value;
    }
    const bool labelBefore = first > 0 && words[first - 1].text.endsWith(QLatin1Char(':'));
    // A host typed without its scheme may hold a blank: the word before is then a piece of it,
    // whose letters are never left out ("my site.com"), and the link rules join them (or the form
    // refuses more than one such word; wordsBeforeHost).
    if (mayBeHostPieces(words, first))
        return value;
    const QString bareFirst = withoutOpeners(words[first].text);
    QString link = value.mid(words[first].begin);
    bool taken = first > 0;
    const QList<Word> after = words.mid(first + 1);
    const bool sentenceBefore = taken && !labelBefore &&
                                std::any_of(words.begin(), words.begin() + first,
                                            [](const Word& w) { return holdsLetterOrDigit(w.text); });
    const bool hostBeforeWords = isHostAlone(withoutSentenceEnd(bareFirst)) &&
                                 std::all_of(after.begin(), after.end(), [](const Word& w) { return isWordAfterHost(w.text); });
    // Words after the link go where the words before went as a sentence's, or where they are no
    // part of a link by their form.
    if (!after.isEmpty() && (hostBeforeWords || sentenceBefore || isRemarkAfter(words[first].text, after))) {
        link = words[first].text;
        taken = true;
    }
    const QString bare = withoutOpeners(link);
    if (!taken && bare.size() == link.size())
        return value;
    link = withoutSentenceEnd(bare);
    // A label the label rule leaves out stays for it: the form names such a label where no link
    // follows it.
    if (labelBefore) {
        const QString labelled = value.left(words[first].begin) + link;
        if (withoutLinkLabel(labelled) == link)
            return labelled;
    }
    return link;
}

QString handleAlone(const QString& typed) {
    const QString value = linkAlone(typed);
    if (value != typed)
        return value;
    const qsizetype label = labelLength(value);
    const QList<Word> words = wordsOf(value.mid(label));
    qsizetype first = 0;
    while (first < words.size() && !holdsLetterOrDigit(words[first].text) &&
           std::all_of(words[first].text.begin(), words[first].text.end(), isOpener))
        ++first;
    if (first == words.size())
        return value;
    const QString& word = words[first].text;
    const QString handle = withoutSentenceEnd(withoutOpeners(word));
    const QList<Word> after = words.mid(first + 1);
    if (!isHandle(handle) || (!after.isEmpty() && !isRemarkAfter(word, after)))
        return value;
    return value.left(label) + handle;
}

QString addressAlone(const QString& typed) {
    static const QRegularExpression mailbox(QStringLiteral("^[^<>]*<([^<>@ ]+@[^<> ]+)>$"));
    const QString value = withoutChatText(typed);
    const QRegularExpressionMatch found = mailbox.match(value);
    return found.hasMatch() ? found.captured(1) : value;
}

} // namespace qrcontent
