#pragma once
// The one entry for writing an exported picture.
#include "platform/Picture.h"

#include <QString>

// Asks Keep/Replace for an existing file unless `skip_keep_replace_msg` (the caller has asked),
// re-renders the picture at 600 dpi when `increase_dpi` (not for EPS), and writes it. Only when
// a file was written: Export_File_Path is the path written and Export_Any_File 1, and with
// `show_msg` the post-export box is shown ("Label has been exported successfully."), on the GUI
// thread while the caller waits. Answers whether a file was written. Any thread.
bool Export_File_Function(const QString& path, const tw::Picture& original, bool show_msg,
                          bool skip_keep_replace_msg, bool increase_dpi);
