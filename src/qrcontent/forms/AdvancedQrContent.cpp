// The advanced QR mode's content: the kind buttons, the form of the chosen kind, its memory, the
// payload composed from the forms and the redraw that follows every edit.
#include "qrcontent/forms/AdvancedQrMode.h"

#include "model/Globals.h"
#include "platform/Clock.h"
#include "platform/ColorWell.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/QrMemory.h"
#include "qrcontent/QrValidation.h"
#include "qrcontent/forms/AdvancedQrControls.h"
#include "qrcontent/forms/AdvancedQrHost.h"
#include "qrcontent/forms/Edit_ADV_QR_Type.h"
#include "qrcontent/forms/QrFormPanels.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QThread>
#include <QToolButton>

AdvancedQrMode::AdvancedQrMode(AdvancedQrHost& host, AdvancedQrControls& controls, AdvancedQrLook look)
    : advancedQrForm(qrcontent::Qr_Memory_Start()), host_(host), advQr(controls), look_(look) {}

AdvancedQrMode::~AdvancedQrMode() = default;

void AdvancedQrMode::makeContentForms(const QDateTime& now) {
    qrForms_ = std::make_unique<QrFormPanels>(QrFormPanels::plainSet(*this, advQr.QR_Forms_shelf, now));
    advQr.QR_Input_sclview->setWidget(qrForms_->prepareFor(Selected_Qr_Category));
    connectQrKindButtons();
}

void AdvancedQrMode::connectQrKindButtons() {
    for (QToolButton* button : advQr.QR_Kind_Buttons) {
        button->setChecked(button->text() == Selected_Qr_Category);
        connect(button, &QToolButton::clicked, this, [this, button] { QR_Text_Clicked(button->text()); });
    }
}

void AdvancedQrMode::QR_Text_Clicked(const QString& kind) {
    Selected_Qr_Category = kind;
    advQr.Sel_Qr_Type_Label->setText(QStringLiteral("Generate QR Code for %1").arg(kind));
    for (QToolButton* button : advQr.QR_Kind_Buttons)
        if (button->text() == qrcontent::canonicalKind(kind))
            button->setChecked(true);
    Show_Hide_QR_Type_Panel();
}

void AdvancedQrMode::Show_Hide_QR_Type_Panel() {
    ADV_QR_Var_loading = 1;
    Load_Last_AQR_Values();
    // A name outside the kinds leaves the form shown as it is. The form let go goes back to the
    // shelf: the scroll view would delete it otherwise, and its global would then point nowhere.
    if (QrForm* form = qrForms_->prepareFor(Selected_Qr_Category); form && advQr.QR_Input_sclview->widget() != form) {
        if (QWidget* shown = advQr.QR_Input_sclview->takeWidget()) {
            shown->hide();
            shown->setParent(advQr.QR_Forms_shelf);
        }
        advQr.QR_Input_sclview->setWidget(form);
        form->show();
    }
    Assign_QR_Value_Text_Acc_Type();
    ADV_QR_Var_loading = 0;
}

void AdvancedQrMode::Load_Last_AQR_Values() {
    qrcontent::QrFormValues values = qrForms_->values();
    qrcontent::Load_Last_AQR_Values(Selected_Qr_Category, advancedQrForm, values);
    qrForms_->fill(values);
}

void AdvancedQrMode::Save_Last_AQR_Values() {
    if (ADV_QR_Var_loading.load())
        return;
    qrcontent::Save_Last_AQR_Values(Selected_Qr_Category, qrForms_->values(), advancedQrForm);
}

void AdvancedQrMode::Assign_QR_Value_Text_Acc_Type() {
    SEL_QR_DISPLAY_VALUE.clear();
    const qrcontent::QrComposition made =
        qrcontent::Assign_QR_Value_Text_Acc_Type(Selected_Qr_Category, qrForms_->values(), Get_Adv_QR_Final_Str_Value(),
                                                 qrcontent::QrPayloadHost::AdvancedMode);
    SEL_QR_DISPLAY_VALUE = made.display;
    Set_Adv_Qr_Final_value(made.payload);
}

void AdvancedQrMode::Set_Adv_Qr_Final_value(const QString& payload) {
    showAdvancedQrPayload(qrcontent::Set_Adv_Qr_Final_value(payload, qrcontent::QrPayloadHost::AdvancedMode));
    Save_Last_AQR_Values();
    DRAW_ADV_QR_With_All_Init();
}

void AdvancedQrMode::DRAW_ADV_QR_With_All_Init() {
    if (Barcode_Setting_Or_Designing_Mode.load() != 2 || form_is_loading)
        return;
    if (QThread::currentThread() == thread())
        host_.Generate_Adv_QR_Thread_Function();
    else
        QMetaObject::invokeMethod(this, [this] { host_.Generate_Adv_QR_Thread_Function(); },
                                  Qt::BlockingQueuedConnection);
}

void AdvancedQrMode::Set_Qr_Type_Value_Main_Or_Barcode_Wnd() {
    // The content editor, while it runs, composes from its own forms.
    if (QR_Val_Edit.load()) {
        if (EDIT_QR_var)
            EDIT_QR_var->Assign_QR_Value_Text_Acc_Type();
        return;
    }
    Assign_QR_Value_Text_Acc_Type();
}

QString AdvancedQrMode::Composing_Qr_Payload() const {
    if (QR_Val_Edit.load() && EDIT_QR_var)
        return EDIT_QR_var->Get_Adv_QR_Final_Str_Value();
    return Get_Adv_QR_Final_Str_Value();
}

std::optional<QString> AdvancedQrMode::unwritableFormValue() const {
    return qrcontent::unwritableValue(Selected_Qr_Category, qrForms_->values());
}

void AdvancedQrMode::showAdvancedQrPayload(const QString& payload) {
    advancedQrPayload_.show(*advQr.adv_qr_final_value, payload);
}

QString AdvancedQrMode::Get_Adv_QR_Final_Str_Value() const {
    return advancedQrPayload_.of(*advQr.adv_qr_final_value);
}

void AdvancedQrMode::Reset_All_ADV_QR_Fields() {
    advQr.ADV_QR_back_bg_clr->setEnabled(true);
    qrForms_->Reset_All_Fields(tw::currentClock().currentMoment());
}
