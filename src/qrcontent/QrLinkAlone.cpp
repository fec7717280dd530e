#include "qrcontent/QrLinkAlone.h"

#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrUriSchemes.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>

namespace qrcontent {

namespace {

// What a list or a sentence writes before a link: bullets, opening brackets and quotes. No link
// begins with one of them.
bool isOpener(QChar c) {
    static const QString openers = QStringLiteral("(<[{\"'\u201c\u2018\u201e\u201a\u00ab\u00bb\u2039\u300c\u300e\u201d"
                                                  "\u2022\u25e6\u25aa\u2023\u25cf\u25b8\u25ba\u27a4\u2192\u00b7*-\u2013\u2014");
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

} // namespace

QString linkAlone(const QString& value) {
    const QList<Word> words = wordsOf(value);
    qsizetype first = 0;
    while (first < words.size() && !beginsLink(withoutOpeners(words[first].text)))
        ++first;
    if (first == words.size())
        return value;
    for (qsizetype i = 0; i < first; ++i) {
        if (!isWordBefore(words[i].text))
            return value;
    }
    QString link = value.mid(words[first].begin);
    bool taken = first > 0;
    if (first + 1 < words.size() && isHostAlone(withoutSentenceEnd(withoutOpeners(words[first].text))) &&
        std::all_of(words.begin() + first + 1, words.end(), [](const Word& w) { return isWordAfterHost(w.text); })) {
        link = words[first].text;
        taken = true;
    }
    const QString bare = withoutOpeners(link);
    if (!taken && bare.size() == link.size())
        return value;
    link = withoutSentenceEnd(bare);
    // A label the label rule leaves out stays for it: the form names such a label where no link
    // follows it.
    if (first > 0 && words[first - 1].text.endsWith(QLatin1Char(':'))) {
        const QString labelled = value.left(words[first].begin) + link;
        if (withoutLinkLabel(labelled) == link)
            return labelled;
    }
    return link;
}

QString addressAlone(const QString& value) {
    static const QRegularExpression mailbox(QStringLiteral("^[^<>]*<([^<>@ ]+@[^<> ]+)>$"));
    const QRegularExpressionMatch found = mailbox.match(value);
    return found.hasMatch() ? found.captured(1) : value;
}

} // namespace qrcontent
