#include "qrcontent/forms/QrFormSets.h"

Qr_Text_View_Panel* Qr_Text_OBJ = nullptr;
Qr_Sms_View_Panel* Qr_Sms_OBJ = nullptr;
Qr_vCard_View_Panel* Qr_vcard_OBJ = nullptr;
Qr_Social_View_Panel* Qr_Social_OBJ = nullptr;
Qr_Email_View_Panel* Qr_email_OBJ = nullptr;
Qr_Zoom_View_Panel* Qr_Zoom_OBJ = nullptr;
Qr_Wifi_View_Panel* Qr_wifi_OBJ = nullptr;
Qr_Location_View_Panel* Qr_Location_OBJ = nullptr;
Qr_Event_View_Panel* Qr_event_OBJ = nullptr;
Qr_UPI_View_Panel* Qr_upi_OBJ = nullptr;
Qr_Bitcoin_Crypto_View_Panel* Qr_bitcoin_OBJ = nullptr;

Qr_Text_View_Panel_DES* Qr_Text_OBJ_DES = nullptr;
Qr_Sms_View_Panel_DES* Qr_Sms_OBJ_DES = nullptr;
Qr_vCard_View_Panel_DES* Qr_vcard_OBJ_DES = nullptr;
Qr_Social_View_Panel_DES* Qr_Social_OBJ_DES = nullptr;
Qr_Email_View_Panel_DES* Qr_email_OBJ_DES = nullptr;
Qr_Zoom_View_Panel_DES* Qr_Zoom_OBJ_DES = nullptr;
Qr_Wifi_View_Panel_DES* Qr_wifi_OBJ_DES = nullptr;
Qr_Location_View_Panel_DES* Qr_Location_OBJ_DES = nullptr;
Qr_Event_View_Panel_DES* Qr_event_OBJ_DES = nullptr;
Qr_UPI_View_Panel_DES* Qr_upi_OBJ_DES = nullptr;
Qr_Bitcoin_Crypto_View_Panel_DES* Qr_bitcoin_OBJ_DES = nullptr;
