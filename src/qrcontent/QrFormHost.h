#pragma once
// Where the QR content forms report their edits. Both form sets (the advanced QR mode's and the
// QR content editor's) report to the advanced QR mode, which hands the rebuild to the editor
// while it runs and keeps it otherwise.
#include "model/Globals.h"

#include <QString>
#include <atomic>
#include <cstdint>

class QrFormHost {
  public:
    virtual ~QrFormHost() = default;
    // A field of a form changed: rebuild the payload of whichever host is composing.
    virtual void Set_Qr_Type_Value_Main_Or_Barcode_Wnd() = 0;
    // The payload of whichever host is composing (the open-link buttons open it).
    virtual QString Composing_Qr_Payload() const = 0;
};

// On while the advanced QR mode fills a form from its memory: the memory is then read but never
// written.
extern std::atomic<uint8_t> ADV_QR_Var_loading;
// The display text of the advanced QR mode's content, read when its symbol is placed on the label.
// Main thread only.
extern QString SEL_QR_DISPLAY_VALUE;
