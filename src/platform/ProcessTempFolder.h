#pragma once
// The process's own temporary folder: every scratch file of the program lives below it,
// never under a fixed name in the shared temporary folder.
#include <QString>

namespace tw {

// Made on first use, private to the user (mode 0700), the same folder for every call of this
// process and removed with everything in it when the process ends. Empty when it cannot be made.
QString processTempFolder();

} // namespace tw
