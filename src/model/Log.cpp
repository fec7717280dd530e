/*
 * Drops empty text before it reaches the platform's log writer.
 */
#include "model/Log.h"

#include "platform/Log.h"

void Show_NSLog_Message(const QString& text) {
    if (!text.isEmpty())
        tw::logLine(text);
}
