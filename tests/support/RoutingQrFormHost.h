#pragma once
// The advanced QR mode's routing of QR form edits, for tests without a main window: while
// `QR_Val_Edit` is on an edit recomposes the content editor's payload; otherwise it counts as an
// edit reported to the advanced QR mode.
#include "model/Globals.h"
#include "qrcontent/QrFormHost.h"
#include "qrcontent/forms/Edit_ADV_QR_Type.h"

struct RoutingQrFormHost final : QrFormHost {
    int advancedModeEdits = 0;
    void Set_Qr_Type_Value_Main_Or_Barcode_Wnd() override {
        if (QR_Val_Edit.load() && EDIT_QR_var)
            EDIT_QR_var->Assign_QR_Value_Text_Acc_Type();
        else
            ++advancedModeEdits;
    }
    QString Composing_Qr_Payload() const override {
        return EDIT_QR_var ? EDIT_QR_var->Get_Adv_QR_Final_Str_Value() : QString();
    }
};
