#pragma once
// The post-export box of the exports that keep their path and message in the export globals.
#include "platform/ExportedFileBox.h"

// GUI thread: shows the box for Export_File_Path and Export_File_Message and empties both when it
// closes; answers 1 after OK, 0 after Cancel.
int Open_Export_File_Box(QWidget* parent = nullptr, const QString& fileCaption = QStringLiteral("Open exported file."));
