#pragma once
// Trim_Str's rule (StringHelpers.h) on a text held as lines, done in place, for texts too long to
// copy: a file's lines are trimmed where they lie instead of being joined, trimmed and split
// again. Widget-free; any thread.
#include <QString>
#include <QStringList>

// The two classes of character Trim_Str removes, in its two steps: white space and line ends
// first, then control and format characters.
bool Is_Trim_Blank(QChar c);
bool Is_Trim_Control(QChar c);

// Trim_Str's rule on the text the lines make when joined by line feeds: lines the trim takes
// whole are removed and the lines it ends in are cut. A text trimmed to nothing is one empty line.
void Trim_Lines(QStringList& lines);
// The same at the end of the text only. `blanksDone`: the rule's first step has already ended at
// a character it keeps, so only its second is left.
void Trim_Lines_End(QStringList& lines, bool blanksDone = false);
// Trim_Str in place.
void Trim_In_Place(QString& s);
