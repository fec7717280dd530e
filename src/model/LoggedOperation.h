#pragma once
// An operation's failure caught at its edge: the reason goes to the log under the operation's
// name, and what was done before the failure stays done.
#include "model/Log.h"

#include <QString>
#include <exception>
#include <functional>

inline void Run_Logged(const char* operation, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QLatin1String(operation) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}
