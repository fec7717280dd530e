#pragma once
// The one bound of a series, shared by every path that reads, imports or restores one: a file of
// at most kMaxTextFileBytes holding at most 1,048,576 values (the rows a worksheet can hold, so a
// full sheet still makes a series). A larger file is refused whole with a message naming it; it
// is never read part-way, and never taken for a series that is not there. Widget-free; any thread.
#include "platform/TextFileReading.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

constexpr qint64 kMaxSeriesFileBytes = tw::kMaxTextFileBytes;
constexpr qsizetype kMaxSeriesValues = 1048576;

// Where the text of a series file's bytes ends as far as the read rule's end trim can tell on the
// bytes: blanks, line ends and controls are ASCII, one byte each, so a long blank tail is cut
// before anything is decoded. `blanksDone`: the trim's first step (blanks and line ends) ended
// at a control, so the decoded text is left only its second (controls).
struct SeriesTextEnd {
    qsizetype end = 0;
    bool blanksDone = false;
};
SeriesTextEnd Series_Text_End(QByteArrayView bytes);
// The most values the read rule makes of those bytes (line feeds before that end, plus one),
// counted without decoding.
qsizetype Series_Value_Count_Bound(QByteArrayView bytes);

// Whether `bytes`, as a series file, are within the bound a read holds it to: at most
// kMaxSeriesFileBytes, making at most kMaxSeriesValues values. Every writer of a series checks
// what it is about to write, so no series is written that every later read refuses.
bool Series_Bytes_Within_Bound(QByteArrayView bytes);

// The message for a series file over the bound, and for one that is there but cannot be read.
QString Series_Too_Large_Message(const QString& path);
// The message for a series that would be over the bound once written (made by the generator,
// saved from the series wizard); an import's is Import_Too_Large_Message.
QString Series_Too_Large_To_Save_Message(const QString& name);
QString Series_Unreadable_Message(const QString& path);
// Empty when the regular file at `path` is within the bound; otherwise the message naming it
// (also for a file that cannot be read). The file is read in pieces, never held whole, so a
// restore can check a backup's file before it copies it.
QString Series_File_Bound_Failure(const QString& path);

// The message of an import whose file is over the bound, by size or by the values it holds.
QString Import_Too_Large_Message();
// True when the text of an import's file holds more line breaks (and, for CSV, commas) than a
// series may hold values, counted on the bytes before any text is made of them. The import
// still counts the values it makes against kMaxSeriesValues.
bool Import_Over_Value_Bound(const QByteArray& bytes, bool csv);
// The same for a text already made (an RTF document's plain text).
bool Import_Over_Value_Bound(const QString& text, bool csv);
