#include "platform/TextFileReading.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <string.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

// How far into the file the zero bytes of UTF-16 without a mark are looked for.
constexpr qsizetype kUtf16ProbeBytes = 4096;

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : mark)
        if (static_cast<unsigned char>(bytes.at(i++)) != c)
            return false;
    return true;
}

std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    // A mark the caller left in is a character, as anywhere else in the text.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // The decoder sizes its string for the most characters the bytes could make; a text of
    // many short lines would keep that room in each.
    text.squeeze();
    // A surrogate without its partner (UTF-16 cut short) is no text either.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return std::nullopt;
    }
    return text;
}

// Tab, line ends, form feed and the old end-of-file mark are the only controls a text holds.
bool looksLikeText(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\v' && u != '\f' && u != '\r' && u != 0x1A)
            return false;
    }
    return true;
}

// UTF-16 without a mark: in text of the Latin scripts every second byte is zero. Answers the
// encoding when the first kilobytes say so with one side nearly all zeros and the other not.
std::optional<QStringConverter::Encoding> unmarkedUtf16(const QByteArray& bytes) {
    const qsizetype probe = std::min(bytes.size(), kUtf16ProbeBytes) & ~qsizetype(1);
    if (probe < 2)
        return std::nullopt;
    qsizetype evenZeros = 0, oddZeros = 0;
    for (qsizetype i = 0; i < probe; i += 2) {
        evenZeros += bytes.at(i) == 0;
        oddZeros += bytes.at(i + 1) == 0;
    }
    const qsizetype pairs = probe / 2;
    const auto mostly = [pairs](qsizetype zeros) { return zeros * 10 >= pairs * 9; };
    const auto few = [pairs](qsizetype zeros) { return zeros * 10 < pairs; };
    if (mostly(oddZeros) && few(evenZeros))
        return QStringConverter::Utf16LE;
    if (mostly(evenZeros) && few(oddZeros))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

std::optional<QString> checked(std::optional<QString> text) {
    if (text && !looksLikeText(*text))
        return std::nullopt;
    return text;
}

// Windows-1252 by table: the five bytes it leaves undefined make the bytes no text.
std::optional<QString> decodeWindows1252(QByteArrayView bytes) {
    static const char16_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // Sized exactly: a string grown by resize() takes the next power of two, which for a
    // million short lines is nearly twice the text.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes) {
        const unsigned char c = static_cast<unsigned char>(b);
        char16_t u = c;
        if (c >= 0x80 && c < 0xA0) {
            u = high[c - 0x80];
            if (u == 0)
                return std::nullopt;
        }
        *out++ = QChar(u);
    }
    return text;
}

// How much of the decoded bytes' tail is given back at a time.
constexpr qsizetype kGiveBackBytes = 8 << 20;

// The text's lines as Decode_Text_Lines makes them.
std::optional<QStringList> splitLines(std::optional<QString> text) {
    if (!text)
        return std::nullopt;
    QStringList lines;
    const QStringView all(*text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines << all.sliced(start, i - start).toString();
        if (c == QLatin1Char('\r') && i + 1 < all.size() && all.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << all.sliced(start).toString();
    return lines;
}

// Line feeds, carriage returns and their pairs, each one break, and commas when asked for, in the
// `units` code units `unitAt` answers; stops past `limit`.
template <typename UnitAt>
qsizetype countBreaks(qsizetype units, bool commas, qsizetype limit, UnitAt unitAt) {
    qsizetype breaks = 0;
    bool afterCr = false;
    for (qsizetype n = 0; n < units && breaks <= limit; ++n) {
        const char32_t u = unitAt(n);
        if (u == '\n')
            breaks += afterCr ? 0 : 1;
        else if (u == '\r' || (commas && u == ','))
            ++breaks;
        afterCr = u == '\r';
    }
    return breaks;
}

} // namespace

TextFileBytes Read_Text_File_Bytes(const QString& path) {
    TextFileBytes result;
    // Non-blocking, so that opening a named pipe does not wait for a writer; the check below
    // refuses it before a byte is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.failure = TextFileFailure::NotReadable;
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        result.failure = TextFileFailure::NotRegular;
        return result;
    }
    if (status.st_size > kMaxTextFileBytes) {
        ::close(fd);
        result.failure = TextFileFailure::TooLarge;
        return result;
    }
    // Read straight into the bytes kept, sized by the look; a file that grew after it is read on
    // through a piece buffer.
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    char piece[65536];
    while (filled <= kMaxTextFileBytes) {
        const bool more = filled == bytes.size();
        char* into = more ? piece : bytes.data() + filled;
        const size_t room = more ? sizeof piece : size_t(bytes.size() - filled);
        const ssize_t got = ::read(fd, into, room);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            result.failure = TextFileFailure::NotReadable;
            return result;
        }
        if (got == 0)
            break;
        if (more)
            bytes.append(piece, got);
        filled += got;
    }
    // A file that grew after the look still stops at the bound.
    if (filled > kMaxTextFileBytes) {
        ::close(fd);
        result.failure = TextFileFailure::TooLarge;
        return result;
    }
    bytes.truncate(filled);
    ::close(fd);
    result.bytes = std::move(bytes);
    return result;
}

QString Text_File_Bound_Text() { return QStringLiteral("%1 MB").arg(kMaxTextFileBytes / (1024 * 1024)); }

QString Text_File_Too_Large_Message() {
    return QStringLiteral("The file is larger than %1 and cannot be imported.").arg(Text_File_Bound_Text());
}

std::optional<QStringList> Decode_Lines_Taking(QByteArray bytes, qsizetype begin, qsizetype end,
                                               const Line_Decoder& decodeLine, LineEnds ends) {
    const bool anyEnd = ends == LineEnds::AnyLineEnd;
    const char* const first = bytes.constData() + begin;
    const char* const last = bytes.constData() + end;
    qsizetype breaks = qsizetype(std::count(first, last, '\n'));
    // A carriage return ends a line of its own unless a line feed follows it.
    if (anyEnd)
        for (const char* at = first; at != last; ++at)
            breaks += *at == '\r' && (at + 1 == last || at[1] != '\n');
    QStringList lines(breaks + 1);
    // Neither line end is ever part of a longer sequence in the encodings read by line, so each
    // line decodes as it would in the whole. Decoded from the end, the bytes left are a prefix,
    // and cutting it shrinks their block in place.
    qsizetype kept = end;
    qsizetype lineEnd = end;
    for (qsizetype n = lines.size() - 1; n >= 0; --n) {
        const char* const data = bytes.constData();
        const char* lineBreak = nullptr;
        if (n > 0 && !anyEnd)
            lineBreak = static_cast<const char*>(::memrchr(data + begin, '\n', size_t(lineEnd - begin)));
        for (const char* at = data + lineEnd; n > 0 && anyEnd && at != data + begin && !lineBreak;)
            if (*--at == '\n' || *at == '\r')
                lineBreak = at;
        const qsizetype start = lineBreak ? lineBreak - data + 1 : begin;
        std::optional<QString> line = decodeLine(QByteArrayView(data + start, lineEnd - start));
        if (!line)
            return std::nullopt;
        lines[n] = std::move(*line);
        // A line feed after a carriage return ends the line with it.
        lineEnd = start - 1;
        if (anyEnd && lineBreak && *lineBreak == '\n' && lineEnd > begin && data[lineEnd - 1] == '\r')
            --lineEnd;
        if (kept - start >= kGiveBackBytes) {
            bytes.truncate(start);
            bytes.squeeze();
            kept = start;
        }
    }
    return lines;
}

namespace {

bool isAscii(QByteArrayView bytes);

// Whether the bytes are UTF-8 as the strict decoder reads them, decoded in pieces and let go: a
// piece ends before a byte that starts a character (a character has at most three bytes after
// its first), so none is cut.
bool isUtf8(QByteArrayView bytes) {
    if (isAscii(bytes))
        return true;
    constexpr qsizetype kPiece = 1 << 16;
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded(kPiece + 4, Qt::Uninitialized);
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = std::min(at + kPiece, bytes.size());
        for (int extra = 0; end < bytes.size() && continuation(bytes[end]); ++extra, ++end)
            if (extra == 3)
                return false;
        decoder.appendToBuffer(decoded.data(), bytes.sliced(at, end - at));
        if (decoder.hasError())
            return false;
        at = end;
    }
    return true;
}

} // namespace

std::optional<QStringList> Decode_Text_Lines(QByteArray bytes) {
    const QByteArrayView all(bytes);
    const qsizetype size = bytes.size();
    const auto utf8 = [](QByteArrayView line) { return checked(Decode_Utf8_Strictly(line)); };
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return Decode_Lines_Taking(std::move(bytes), 3, size, utf8, LineEnds::AnyLineEnd);
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
        return splitLines(checked(decodeStrictly(QStringConverter::Utf32LE, all.sliced(4))));
    if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return splitLines(checked(decodeStrictly(QStringConverter::Utf32BE, all.sliced(4))));
    if (startsWith(bytes, {0xFF, 0xFE}))
        return splitLines(checked(decodeStrictly(QStringConverter::Utf16LE, all.sliced(2))));
    if (startsWith(bytes, {0xFE, 0xFF}))
        return splitLines(checked(decodeStrictly(QStringConverter::Utf16BE, all.sliced(2))));
    // UTF-8 with a NUL in it is far likelier UTF-16 without a mark than text. Strict UTF-8 is
    // checked before the lines are made, as the bytes go while they are.
    if (!bytes.contains('\0') && isUtf8(all))
        return Decode_Lines_Taking(std::move(bytes), 0, size, utf8, LineEnds::AnyLineEnd);
    if (const std::optional<QStringConverter::Encoding> utf16 = unmarkedUtf16(bytes))
        if (bytes.size() % 2 == 0)
            return splitLines(checked(decodeStrictly(*utf16, all)));
    return Decode_Lines_Taking(
        std::move(bytes), 0, size, [](QByteArrayView line) { return checked(decodeWindows1252(line)); },
        LineEnds::AnyLineEnd);
}

namespace {

bool isAscii(QByteArrayView bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    quint64 high = 0;
    for (; end - at >= 8; at += 8) {
        quint64 word;
        std::memcpy(&word, at, 8);
        high |= word;
    }
    for (; at < end; ++at)
        high |= static_cast<unsigned char>(*at);
    return (high & 0x8080808080808080ULL) == 0;
}

} // namespace

std::optional<QString> Decode_Utf8_Strictly(QByteArrayView bytes) {
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    return decodeStrictly(QStringConverter::Utf8, bytes);
}

std::optional<QString> Decode_Text_Bytes(const QByteArray& bytes) {
    const std::optional<QStringList> lines = Decode_Text_Lines(bytes);
    if (!lines)
        return std::nullopt;
    return lines->join(QLatin1Char('\n'));
}

qsizetype Count_Text_Breaks(const QByteArray& bytes, bool commas, qsizetype limit) {
    // The code units of the encoding Decode_Text_Bytes picks: ASCII bytes stand for themselves
    // in UTF-8 and Windows-1252, so only the wide encodings need their unit width.
    qsizetype start = 0;
    int width = 1;
    bool bigEndian = false;
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}) || startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) {
        width = 4;
        bigEndian = bytes.at(0) == 0;
        start = 4;
    } else if (startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF})) {
        width = 2;
        bigEndian = static_cast<unsigned char>(bytes.at(0)) == 0xFE;
        start = 2;
    } else if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        start = 3;
    } else if (bytes.contains('\0') && bytes.size() % 2 == 0) {
        if (const std::optional<QStringConverter::Encoding> utf16 = unmarkedUtf16(bytes)) {
            width = 2;
            bigEndian = *utf16 == QStringConverter::Utf16BE;
        }
    }
    const qsizetype units = (bytes.size() - start) / width;
    return countBreaks(units, commas, limit, [&](qsizetype n) {
        const qsizetype i = start + n * width;
        char32_t u = 0;
        for (int b = 0; b < width; ++b)
            u = (u << 8) | static_cast<unsigned char>(bytes.at(i + (bigEndian ? b : width - 1 - b)));
        return u;
    });
}

qsizetype Count_Text_Breaks(QStringView text, bool commas, qsizetype limit) {
    return countBreaks(text.size(), commas, limit, [&](qsizetype n) { return char32_t(text.at(n).unicode()); });
}

} // namespace tw
