/*
 * Trims, cuts, searches and cleans strings, returning the result and leaving the argument as it
 * was. Trimmed_By does the work for trimming at both ends, with the character test passed in, and
 * the file name functions build on it. Positions and lengths count UTF-16 units.
 */
#include "model/StringHelpers.h"

#include "model/TrimLines.h"
#include "platform/OneLineText.h"

#include <algorithm>
#include <functional>

const QString kReservedFileNameCharacters = QStringLiteral("/\\?%*|\"<>");

// The second loop stops at begin, so a string made up wholly of such characters gives an empty
// result.
QString Trimmed_By(const QString& s, const std::function<bool(QChar)>& inSet) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && inSet(s[begin]))
        ++begin;
    while (end > begin && inSet(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

// Two passes, each stopping at the first character outside its own set, so a mixed run of blanks
// and control characters can end differently than in one pass with Is_Trim_Character.
QString Trim_Str(const QString& s) {
    return Trimmed_By(Trimmed_By(s, Is_Trim_Blank), Is_Trim_Control);
}

QString Trim_Str_End(const QString& s) {
    QStringList one{s};
    Trim_Lines_End(one);
    return one.front();
}

bool Is_Trim_Character(QChar c) { return Is_Trim_Blank(c) || Is_Trim_Control(c); }

QString Left_At_Character_Boundary(const QString& s, qsizetype length) {
    if (length >= s.size())
        return s;
    // A cut after a high surrogate would leave half a character, so the cut moves one unit back:
    // "ab" plus an emoji, cut at 3, gives "ab".
    if (length > 0 && s.at(length - 1).isHighSurrogate())
        --length;
    return s.left(std::max<qsizetype>(length, 0));
}

QString Replace_Char_For_Valid(const QString& s) {
    return Trim_Str(s);
}
QString Replace_Char_For_valid(const QString& s) {
    return Trim_Str(s);
}

QString Replace_char_in_string(const QString& s, const QString& find, const QString& repl) {
    // An empty search string would match at every position.
    if (find.isEmpty())
        return s;
    QString out = s;
    return out.replace(find, repl, Qt::CaseSensitive);
}

QString stringByReplaceCharacterSet(const QString& s, const QString& set, const QString& repl) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (set.contains(c))
            out += repl;
        else
            out += c;
    }
    return out;
}

// An empty sub counts as not found, although QString::contains would report it as present.
bool Find_Str(const QString& s, const QString& sub) {
    return !sub.isEmpty() && s.contains(sub, Qt::CaseSensitive);
}

bool Find_Str_Case_Insensitive(const QString& s, const QString& sub) {
    if (s.isNull() || sub.isNull())
        return false;
    return !sub.isEmpty() && s.contains(sub, Qt::CaseInsensitive);
}

QString Left_Str_substringToIndex(const QString& s, int32_t n) {
    const qsizetype count = n < 0 ? 0 : n;
    return count < s.size() ? s.left(count) : s;
}

// Here n is a count from the end: "abcdef" with 2 gives "ef", where Read_Str_FromIndex gives
// "cdef".
QString Right_Str_substringFromIndex(const QString& s, int32_t n) {
    const qsizetype count = n < 0 ? 0 : n;
    return count >= s.size() ? s : s.right(count);
}

QString Read_Str_FromIndex(const QString& s, int32_t i) {
    // A negative index widens to a huge position and so counts as out of range.
    if (i < 0 || i > s.size())
        return QString();
    return s.mid(i);
}

QString Read_Str_Upto_Index(const QString& s, int32_t i) {
    if (i < 0 || i > s.size())
        return QString();
    return s.left(i);
}

// Reserved characters go only from the ends; inside, dots and slashes become underscores:
// "?a.b/c*" gives "a_b_c". A typed extension does not survive, so one has to be added afterwards.
QString Remove_Reserve_Char_In_File_Name(const QString& s) {
    QString out = Trimmed_By(s, [](QChar c) { return kReservedFileNameCharacters.contains(c); });
    out.replace(QLatin1Char('.'), QLatin1Char('_'));
    out.replace(QLatin1Char('/'), QLatin1Char('_'));
    return Trim_Str(out);
}

QString Typed_File_Name(const QString& typed) {
    // Blanks go first, since they would shield reserved characters at the ends from the trimming.
    return Remove_Reserve_Char_In_File_Name(Trim_Str(tw::oneLineText(typed)));
}
