/*
 * Turns a stored code into a case change and applies it, leaving whole-text changes to Qt and
 * walking the text only to capitalize words.
 */
#include "platform/TextCase.h"

namespace tw {

TextCase textCaseFromCode(int code) {
    switch (code) {
    case 1:
        return TextCase::Upper;
    case 2:
        return TextCase::Lower;
    case 3:
        return TextCase::CapitalizedWords;
    default:
        return TextCase::Unchanged;
    }
}

namespace {

QString capitalizeWords(const QString& text) {
    QString out;
    out.reserve(text.size());
    // True at the start so that the first word is capitalized too. Any character that is not white
    // space clears it, so "(abc" stays "(abc".
    bool wordStart = true;
    qsizetype i = 0;
    while (i < text.size()) {
        // One code point at a time, so that letters outside the basic plane change case too.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // A surrogate pair never counts as white space.
        const bool space = length == 1 && text.at(i).isSpace();
        if (space)
            out += character;
        else
            out += wordStart ? character.toUpper() : character.toLower();
        wordStart = space;
        i += length;
    }
    return out;
}

} // namespace

QString applyTextCase(const QString& text, TextCase textCase) {
    switch (textCase) {
    case TextCase::Upper:
        return text.toUpper();
    case TextCase::Lower:
        return text.toLower();
    case TextCase::CapitalizedWords:
        return capitalizeWords(text);
    case TextCase::Unchanged:
        break;
    }
    return text;
}

} // namespace tw
