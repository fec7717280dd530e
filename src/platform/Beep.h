#pragma once

namespace tw {

// Sounds the system beep; nothing without a running application.
void systemBeep();

} // namespace tw
