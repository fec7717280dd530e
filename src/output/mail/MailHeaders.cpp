#include "output/mail/MailHeaders.h"

#include <QList>

#include <algorithm>

namespace {

// RFC 5322: a line should stay within 78 characters and must stay within 998.
constexpr qsizetype kLineLength = 78;
constexpr qsizetype kLineLimit = 998;
// RFC 2047: an encoded-word is at most 75 characters.
constexpr qsizetype kEncodedWordLength = 75;
const QByteArray kFold = "\r\n";

bool isPlainAscii(QChar c) {
    return c.unicode() >= 32 && c.unicode() < 127;
}

// The text's characters (whole code points, never half of a surrogate pair) as UTF-8.
QList<QByteArray> utf8Characters(const QString& text) {
    QList<QByteArray> characters;
    for (const char32_t codePoint : text.toUcs4())
        characters << QString::fromUcs4(&codePoint, 1).toUtf8();
    return characters;
}

// Header lines longest first, as the reader unfolds them.
qsizetype longestLine(const QByteArray& header) {
    qsizetype longest = 0;
    for (const QByteArray& line : header.split('\n'))
        longest = std::max(longest, line.size() - (line.endsWith('\r') ? 1 : 0));
    return longest;
}

// The text after "Name:" folded before its blanks: each run of blanks and the word after it go
// on the line as a whole, onto a new line when the current one would pass 78 characters. Empty
// when a word alone passes 998, which only encoding can fold.
QByteArray foldedPlainText(const QByteArray& head, const QString& text) {
    QList<QByteArray> pieces; // a run of blanks and the word after it
    const QByteArray value = " " + text.toLatin1();
    for (qsizetype i = 0; i < value.size();) {
        qsizetype end = i;
        while (end < value.size() && value[end] == ' ')
            ++end;
        while (end < value.size() && value[end] != ' ')
            ++end;
        pieces << value.mid(i, end - i);
        i = end;
    }
    QByteArray header = head;
    qsizetype line = head.size();
    bool lineHasWord = false;
    for (const QByteArray& piece : pieces) {
        // A line of blanks alone is no line a reader unfolds: trailing blanks stay where they are.
        const bool blanksOnly = piece.count(' ') == piece.size();
        if (lineHasWord && !blanksOnly && line + piece.size() > kLineLength) {
            header += kFold;
            line = 0;
        }
        header += piece;
        line += piece.size();
        lineHasWord = true;
    }
    return longestLine(header) > kLineLimit ? QByteArray() : header;
}

QByteArray encodedWord(const QByteArray& utf8) {
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// The most UTF-8 bytes an encoded-word starting `room` characters before the line's end holds.
qsizetype bytesFitting(qsizetype room) {
    const qsizetype base64 = std::min(room, kEncodedWordLength) - encodedWord(QByteArray()).size();
    return std::max<qsizetype>(4, base64 / 4 * 3);
}

// The text after "Name:" as encoded-words, each of whole characters, one a line: a reader drops
// the folds between two encoded-words, so the text reads back as it was.
QByteArray encodedText(const QByteArray& head, const QString& text) {
    QByteArray header = head;
    QByteArray word;
    qsizetype fits = bytesFitting(kLineLength - head.size() - 1);
    const auto flush = [&] {
        header += (header.size() == head.size() ? QByteArray(" ") : kFold + " ") + encodedWord(word);
        word.clear();
        fits = bytesFitting(kLineLength - 1);
    };
    for (const QByteArray& character : utf8Characters(text)) {
        if (!word.isEmpty() && word.size() + character.size() > fits)
            flush();
        word += character;
    }
    if (!word.isEmpty() || header.size() == head.size())
        flush();
    return header;
}

// RFC 2231's attribute characters, which a parameter's value keeps as they are.
bool isAttributeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArray("!#$&+-.^_`|~").contains(c);
}

QByteArray percentEncoded(const QByteArray& utf8) {
    QByteArray out;
    for (const char c : utf8) {
        if (isAttributeCharacter(c))
            out += c;
        else
            out +=
                '%' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0').toUpper();
    }
    return out;
}

} // namespace

QByteArray Mail_Text_Header(const QByteArray& name, const QString& text) {
    const QByteArray head = name + ":";
    // A plain text that looks like an encoded-word would be decoded by the reader: it is encoded.
    const bool plain =
        std::all_of(text.cbegin(), text.cend(), isPlainAscii) && !text.contains(QLatin1String("=?"));
    if (plain) {
        if (const QByteArray folded = foldedPlainText(head, text); !folded.isEmpty())
            return folded;
    }
    return encodedText(head, text);
}

QByteArray Mail_Attachment_Disposition(const QString& fileName) {
    const QByteArray head = "Content-Disposition: attachment;";
    const bool quotable = std::all_of(fileName.cbegin(), fileName.cend(), [](QChar c) {
        return isPlainAscii(c) && c != QLatin1Char('"') && c != QLatin1Char('\\');
    });
    if (quotable) {
        const QByteArray parameter = " filename=\"" + fileName.toLatin1() + "\"";
        if (head.size() + parameter.size() <= kLineLength)
            return head + parameter;
        if (parameter.size() <= kLineLength)
            return head + kFold + parameter;
    }
    // Percent-encoded UTF-8, cut between characters into continuations that each fit a line.
    QList<QByteArray> segments{"UTF-8''"};
    const auto lineOf = [&](qsizetype index, const QByteArray& segment) {
        return " filename*" + QByteArray::number(index) + "*=" + segment + ";";
    };
    for (const QByteArray& character : utf8Characters(fileName)) {
        const QByteArray encoded = percentEncoded(character);
        if (lineOf(segments.size() - 1, segments.last() + encoded).size() > kLineLength)
            segments << QByteArray();
        segments.last() += encoded;
    }
    if (segments.size() == 1)
        return head + kFold + " filename*=" + segments.first();
    QByteArray header = head;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        QByteArray line = lineOf(i, segments[i]);
        if (i + 1 == segments.size())
            line.chop(1);
        header += kFold + line;
    }
    return header;
}
