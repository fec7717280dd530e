#pragma once
// Reading a text file whose encoding nobody wrote down. The order decides, and it is fixed: a
// byte-order mark (UTF-8, UTF-16, UTF-32); else strict UTF-8; else UTF-16 without a mark when its
// zero bytes say so; else Windows-1252, which reads Latin-1 text right. No character-set guesser:
// on short 8-bit text they pick Central European code pages and turn "Ørsted" into "Řrsted".
// Widget-free; any thread.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

namespace tw {

// The largest text or RTF file the program reads. Its text takes up to twice its size beside its
// bytes, and its lines or values as much again: at this size the worst read stays within half a
// gigabyte.
constexpr qint64 kMaxTextFileBytes = 128LL * 1024 * 1024;
// The bound as a message says it.
QString Text_File_Bound_Text();

enum class TextFileFailure {
    None,
    NotReadable, // missing, or the system refused to open it
    NotRegular,  // a folder, pipe, device or socket, after following links
    TooLarge,    // over kMaxTextFileBytes
};

struct TextFileBytes {
    QByteArray bytes;
    TextFileFailure failure = TextFileFailure::None;
};

// The bytes of a regular file of at most kMaxTextFileBytes. The file is opened first and the
// opened file is checked, so a name switched to a pipe between a look and the open cannot block.
TextFileBytes Read_Text_File_Bytes(const QString& path);

// The message for a file over the bound.
QString Text_File_Too_Large_Message();

// The text of the bytes by the rule above, split into lines: a line feed, a carriage return or
// the pair of both ends a line and is no part of it, as each kind of program writes its lines
// (the old Mac ones a carriage return alone); none for bytes that are no text (a NUL or another control character a
// text does not hold, or a byte Windows-1252 leaves undefined). The 8-bit encodings are decoded
// line by line (Decode_Lines_Taking), so the text is never held whole beside its lines, nor its
// bytes beside its lines.
std::optional<QStringList> Decode_Text_Lines(QByteArray bytes);
// The same text whole, its lines joined by line feeds.
std::optional<QString> Decode_Text_Bytes(const QByteArray& bytes);
// Bytes decoded as strict UTF-8 (no mark is dropped); none when they are not UTF-8. ASCII takes a
// fast road: it is most of what is read, and the strict decoder checks it byte by byte.
std::optional<QString> Decode_Utf8_Strictly(QByteArrayView bytes);

// The bytes from `begin` to `end` split at every line feed (`LineFeed`: a carriage return stays
// in its line, as a series file keeps what it holds) or at every line end of Decode_Text_Lines
// (`AnyLineEnd`), each line made by `decodeLine`; none when it makes none of a line. The bytes
// are taken and decoded from the last line to the first, and what has been decoded is given back
// to the system as it goes: a million short lines are never held as bytes and as strings at once.
using Line_Decoder = std::function<std::optional<QString>(QByteArrayView)>;
enum class LineEnds { LineFeed, AnyLineEnd };
std::optional<QStringList> Decode_Lines_Taking(QByteArray bytes, qsizetype begin, qsizetype end,
                                               const Line_Decoder& decodeLine,
                                               LineEnds ends = LineEnds::LineFeed);

// The breaks of the text those bytes decode to, counted without decoding them: a line feed, a
// carriage return or the pair of both is one break, and with `commas` each comma is one too.
// Counting stops at the first break past `limit`, so a caller can refuse a file before it pays
// for its text.
qsizetype Count_Text_Breaks(const QByteArray& bytes, bool commas, qsizetype limit);
// The same for a text already made.
qsizetype Count_Text_Breaks(QStringView text, bool commas, qsizetype limit);

} // namespace tw
