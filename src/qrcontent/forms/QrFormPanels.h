#pragma once
// One set of the eleven forms as its host uses them: all values at once for the composer and the
// memory, the form of a kind made ready to show, and the reset of every form.
#include "qrcontent/forms/QrForms.h"

#include <QDateTime>
#include <QList>

struct QrFormPanels {
    QrTextForm* text = nullptr;
    QrSmsForm* sms = nullptr;
    QrContactForm* contact = nullptr;
    QrSocialForm* social = nullptr;
    QrEmailForm* email = nullptr;
    QrMeetingForm* zoom = nullptr;
    QrWifiForm* wifi = nullptr;
    QrLocationForm* location = nullptr;
    QrEventForm* event = nullptr;
    QrUpiForm* upi = nullptr;
    QrCoinForm* coin = nullptr;

    // The advanced QR mode's set and the content editor's set, made under `parent` with their
    // event pickers at `now`.
    static QrFormPanels plainSet(QrFormHost& host, QWidget* parent, const QDateTime& now);
    static QrFormPanels editorSet(QrFormHost& host, QWidget* parent, const QDateTime& now);

    QList<QrForm*> all() const;
    qrcontent::QrFormValues values() const;
    void fill(const qrcontent::QrFormValues& values);
    // The form of `kind` with its prompt, captions, visible fields and coin choice set for the
    // kind; none for a name outside the kinds.
    QrForm* prepareFor(const QString& kind);
    // Every form emptied (the text form back to its sample), the event pickers at `now`.
    void Reset_All_Fields(const QDateTime& now);
};
