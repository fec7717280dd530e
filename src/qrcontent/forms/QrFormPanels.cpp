#include "qrcontent/forms/QrFormPanels.h"

#include "qrcontent/QrKinds.h"
#include "qrcontent/forms/QrFormSets.h"
#include "qrcontent/forms/QrKindPrompts.h"

#include <QLabel>

namespace {

template <class Text, class Sms, class Contact, class Social, class Email, class Zoom, class Wifi, class Location,
          class Event, class Upi, class Coin>
QrFormPanels makeSet(QrFormHost& host, QWidget* parent, const QDateTime& now) {
    QrFormPanels p;
    p.text = new Text(host, parent);
    p.sms = new Sms(host, parent);
    p.contact = new Contact(host, parent);
    p.social = new Social(host, parent);
    p.email = new Email(host, parent);
    p.zoom = new Zoom(host, parent);
    p.wifi = new Wifi(host, parent);
    p.location = new Location(host, parent);
    p.event = new Event(host, parent);
    p.upi = new Upi(host, parent);
    p.coin = new Coin(host, parent);
    p.event->setPickers(now);
    // A form that takes the keyboard focus itself (the message form's keys) is named too.
    static const char* const names[] = {"Text content",    "Message content", "Contact content", "Profile content",
                                        "Email content",   "Meeting content", "Wi-Fi content",   "Location content",
                                        "Event content",   "Payment content", "Coin payment content"};
    int i = 0;
    for (QrForm* form : p.all()) {
        form->setAccessibleName(QLatin1String(names[i++]));
        form->hide();
    }
    return p;
}

} // namespace

QrFormPanels QrFormPanels::plainSet(QrFormHost& host, QWidget* parent, const QDateTime& now) {
    return makeSet<Qr_Text_View_Panel, Qr_Sms_View_Panel, Qr_vCard_View_Panel, Qr_Social_View_Panel,
                   Qr_Email_View_Panel, Qr_Zoom_View_Panel, Qr_Wifi_View_Panel, Qr_Location_View_Panel,
                   Qr_Event_View_Panel, Qr_UPI_View_Panel, Qr_Bitcoin_Crypto_View_Panel>(host, parent, now);
}

QrFormPanels QrFormPanels::editorSet(QrFormHost& host, QWidget* parent, const QDateTime& now) {
    return makeSet<Qr_Text_View_Panel_DES, Qr_Sms_View_Panel_DES, Qr_vCard_View_Panel_DES, Qr_Social_View_Panel_DES,
                   Qr_Email_View_Panel_DES, Qr_Zoom_View_Panel_DES, Qr_Wifi_View_Panel_DES,
                   Qr_Location_View_Panel_DES, Qr_Event_View_Panel_DES, Qr_UPI_View_Panel_DES,
                   Qr_Bitcoin_Crypto_View_Panel_DES>(host, parent, now);
}

QList<QrForm*> QrFormPanels::all() const {
    return {text, sms, contact, social, email, zoom, wifi, location, event, upi, coin};
}

qrcontent::QrFormValues QrFormPanels::values() const {
    qrcontent::QrFormValues v;
    for (const QrForm* form : all())
        form->readInto(v);
    return v;
}

void QrFormPanels::fill(const qrcontent::QrFormValues& values) {
    for (QrForm* form : all())
        form->fill(values);
}

QrForm* QrFormPanels::prepareFor(const QString& kind) {
    using namespace qrcontent;
    if (!qrContentKinds().contains(kind))
        return nullptr;
    if (kind == QLatin1String("Text") || kind == QLatin1String("Call") || isWebLinkKind(kind)) {
        text->heading_label->setText(Qr_Text_Kind_Prompt(kind));
        text->Show_Hide_Open_URL_Button(!isWebLinkKind(kind), kind);
        return text;
    }
    if (isMessageKind(kind)) {
        sms->Set_Label_According_Category(kind);
        return sms;
    }
    if (isProfileKind(kind)) {
        social->Set_Label_According_Category(kind);
        return social;
    }
    if (isEmailKind(kind))
        return email;
    if (isCoinKind(kind)) {
        coin->crypto_type_matrix->setVisible(kind == QLatin1String("Crypto"));
        return coin;
    }
    if (kind == QLatin1String("Contact"))
        return contact;
    if (kind == QLatin1String("Zoom"))
        return zoom;
    if (kind == QLatin1String("WIFI"))
        return wifi;
    if (kind == QLatin1String("Location"))
        return location;
    if (kind == QLatin1String("Event"))
        return event;
    return upi;
}

void QrFormPanels::Reset_All_Fields(const QDateTime& now) {
    // The values' defaults are the forms' empty state.
    fill(qrcontent::QrFormValues{});
    event->setPickers(now);
}
