#pragma once
// The one entry for writing an exported picture.
#include "model/FileHelpers.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <QString>

// The resolution of exported pictures, in dots per inch.
constexpr double kExportDpi = 600.0;

// Asks Keep/Replace for an existing file unless `skip_keep_replace_msg` (the caller has asked),
// re-renders the picture at 600 dpi when `increase_dpi` (not for EPS), and writes it. Only when
// a file was written: Export_File_Path is the path written and Export_Any_File 1, and with
// `show_msg` the post-export box is shown ("Label has been exported successfully."), on the GUI
// thread while the caller waits. A file that was due and could not be written (not one skipped by
// the answer) is told with `show_msg` (Export_Write_Failure_Msg), and its message is put in
// `failure` when given, for a caller that tells it its own way. Answers whether a file was
// written. Any thread.
bool Export_File_Function(const QString& path, const tw::Picture& original, bool show_msg,
                          bool skip_keep_replace_msg, bool increase_dpi, QString* failure = nullptr);

// The bytes Export_File_Function writes for `picture` in the type `extension` names: re-rendered
// at 600 dpi first when `increase_dpi` (not for EPS). Empty (logged) when there is no picture or
// it cannot be encoded. Any thread: batches make these on several workers.
QByteArray Export_File_Bytes(const tw::Picture& picture, const QString& extension, bool increase_dpi);

// Why Export_File_Bytes makes nothing of a picture too large for 600 dpi (a label of half a metre):
// its pixels there and the most a picture may have, and what to do instead; empty when it is not.
QString Export_Picture_Too_Large_Text(const tw::Picture& picture, bool increase_dpi);

// Writes bytes from Export_File_Bytes at `path` (already settled with Keep/Replace) as
// Export_File_Function writes its file: beside the target first, then renamed over it; once in
// place, Export_File_Path is the path and Export_Any_File 1. Whether the file was written; when
// not, `error` (when given) receives the reason.
bool Export_File_Write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A file a batch worker staged (Stage_File_In) put in place at `path`, as
// Export_File_Function would have written it (no Keep/Replace: the batch chose a free name):
// Export_File_Path and Export_Any_File as above. False, with nothing at `path`, when the rename
// fails.
bool Export_Staged_File(const QString& path, StagedFile& staged);
// The same only when nothing is at `path`, checked and placed in one step, as
// Put_Staged_File_If_Free answers: Taken for the caller to settle the name anew, Gone for it to
// make the folder again.
StagedPlacement Export_Staged_File_If_Free(const QString& path, StagedFile& staged);
// What every writer above does once its file is in place at `path`, for a file put there
// another way (Put_Staged_File_If_Free on a thread of its own).
void Export_File_Placed(const QString& path);
