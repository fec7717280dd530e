#pragma once
// The two sets of the eleven forms: the plain set shown by the advanced QR mode and the `_DES`
// set shown by the QR content editor. A pair has the same fields and behaviour; each class keeps
// its one live instance and publishes it in its set's global, which is empty while no form of
// the class exists (a host skips a form whose global is empty).
#include "qrcontent/forms/QrForms.h"

template <class Form, class Self, Self** Global> class QrPublishedForm : public Form {
  public:
    using Form::Form;
    // The instance kept by the class; none before the first is made and after it is gone.
    static Self* defaultInstance() { return instance(); }

  protected:
    // Called by the final class once it is whole, and as it goes.
    static void publish(Self* self) { instance() = *Global = self; }
    static void withdraw(Self* self) {
        if (instance() == self)
            instance() = nullptr;
        if (*Global == self)
            *Global = nullptr;
    }

  private:
    static Self*& instance() {
        static Self* kept = nullptr;
        return kept;
    }
};

#define TW_QR_FORM_CLASS(Form, Name, Global)                                                                \
    class Name;                                                                                             \
    extern Name* Global;                                                                                    \
    class Name final : public QrPublishedForm<Form, Name, &Global> {                                         \
      public:                                                                                               \
        explicit Name(QrFormHost& host, QWidget* parent = nullptr) : QrPublishedForm(host, parent) {         \
            publish(this);                                                                                  \
        }                                                                                                   \
        ~Name() override { withdraw(this); }                                                                \
    };

TW_QR_FORM_CLASS(QrTextForm, Qr_Text_View_Panel, Qr_Text_OBJ)
TW_QR_FORM_CLASS(QrSmsForm, Qr_Sms_View_Panel, Qr_Sms_OBJ)
TW_QR_FORM_CLASS(QrContactForm, Qr_vCard_View_Panel, Qr_vcard_OBJ)
TW_QR_FORM_CLASS(QrSocialForm, Qr_Social_View_Panel, Qr_Social_OBJ)
TW_QR_FORM_CLASS(QrEmailForm, Qr_Email_View_Panel, Qr_email_OBJ)
TW_QR_FORM_CLASS(QrMeetingForm, Qr_Zoom_View_Panel, Qr_Zoom_OBJ)
TW_QR_FORM_CLASS(QrWifiForm, Qr_Wifi_View_Panel, Qr_wifi_OBJ)
TW_QR_FORM_CLASS(QrLocationForm, Qr_Location_View_Panel, Qr_Location_OBJ)
TW_QR_FORM_CLASS(QrEventForm, Qr_Event_View_Panel, Qr_event_OBJ)
TW_QR_FORM_CLASS(QrUpiForm, Qr_UPI_View_Panel, Qr_upi_OBJ)
TW_QR_FORM_CLASS(QrCoinForm, Qr_Bitcoin_Crypto_View_Panel, Qr_bitcoin_OBJ)

TW_QR_FORM_CLASS(QrTextForm, Qr_Text_View_Panel_DES, Qr_Text_OBJ_DES)
TW_QR_FORM_CLASS(QrSmsForm, Qr_Sms_View_Panel_DES, Qr_Sms_OBJ_DES)
TW_QR_FORM_CLASS(QrContactForm, Qr_vCard_View_Panel_DES, Qr_vcard_OBJ_DES)
TW_QR_FORM_CLASS(QrSocialForm, Qr_Social_View_Panel_DES, Qr_Social_OBJ_DES)
TW_QR_FORM_CLASS(QrEmailForm, Qr_Email_View_Panel_DES, Qr_email_OBJ_DES)
TW_QR_FORM_CLASS(QrMeetingForm, Qr_Zoom_View_Panel_DES, Qr_Zoom_OBJ_DES)
TW_QR_FORM_CLASS(QrWifiForm, Qr_Wifi_View_Panel_DES, Qr_wifi_OBJ_DES)
TW_QR_FORM_CLASS(QrLocationForm, Qr_Location_View_Panel_DES, Qr_Location_OBJ_DES)
TW_QR_FORM_CLASS(QrEventForm, Qr_Event_View_Panel_DES, Qr_event_OBJ_DES)
TW_QR_FORM_CLASS(QrUpiForm, Qr_UPI_View_Panel_DES, Qr_upi_OBJ_DES)
TW_QR_FORM_CLASS(QrCoinForm, Qr_Bitcoin_Crypto_View_Panel_DES, Qr_bitcoin_OBJ_DES)

#undef TW_QR_FORM_CLASS
