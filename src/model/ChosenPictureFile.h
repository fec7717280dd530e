#pragma once
// The test a picture file passes before a chooser or the picture library sets it for the design
// (a QR logo, a picture object's file, a signature or fingerprint, a label background): a file
// that gives no picture would be kept by its path and drawn as nothing, or as the file's icon.
#include <QString>

// Whether the file at `path` gives a picture the program reads: the one test of a picture file
// that choosers, the source checks at opening and before output and the record jobs make.
bool Picture_File_Readable(const QString& path);

// Whether the file at `path` gives a picture the program reads. When it does not (gone, no
// picture, cut short) the user is told, naming the file, and the caller takes nothing.
bool Chosen_Picture_Readable(const QString& path);
