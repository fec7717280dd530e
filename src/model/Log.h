#pragma once
#include <QString>

// Writes a non-empty text to the log; null or empty texts are ignored.
void Show_NSLog_Message(const QString& text);
