#pragma once
// The file a save panel's answer is written to. The panel asks before replacing only the name
// as typed; a name given without the expected extension gets it afterwards, so the file of the
// final name is asked about here, with the panel's own question.
#include "platform/FileChooser.h"

#include <QString>
#include <QStringList>
#include <functional>

// `chosen` itself when it ends in one of `extensions` (ignoring case), else `chosen` + "." +
// `added`. A dot inside the name ("Label v1.2") is no extension of the list.
QString Save_Path_With_Extension(const QString& chosen, const QStringList& extensions, const QString& added);

// The panel's question before replacing a file: "<name> already exists.\nDo you want to replace
// it?", Yes or No; true for Yes.
bool Ask_To_Replace_File(const QString& path);

// Runs the save panel `request` (through `runPanel`, the file chooser when none is given) until
// it answers a file to write: its answer with `added` when it ends in none of the request's
// extensions. When that final name is not what the panel confirmed and a file of it exists, the
// replace question is asked; No opens the panel again on the name typed. Empty when cancelled.
QString Choose_File_To_Write(tw::FileChooserRequest request, const QString& added,
                             const std::function<QString(tw::FileChooserRequest&)>& runPanel = {});
