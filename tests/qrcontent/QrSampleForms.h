#pragma once
// Filled forms of every content kind, with the characters that payload formats must escape,
// accents, CJK, emoji and empty optional fields. The round-trip, symbol and published-format
// checks all run over these.
#include "qrcontent/QrFormValues.h"

#include <QString>
#include <vector>

struct QrSample {
    QString name; // unique, for messages
    QString kind;
    qrcontent::QrFormValues form;
    // False where a field holds a value as a user may type it (blanks at its ends, blanks inside a
    // number or a link, a scheme typed) and the read-back gives it as the payload holds it: the
    // payload comes back the same, the display text shows the value as read back.
    bool typedAsReadBack = true;
    // The message the form refuses the values with; empty for a form that is confirmed.
    QString refusal;
    // What a scanner reads from the field the sample is about where that is not what was typed:
    // the link a profile or link kind opens, the address an e-mail goes to, the number a chat link
    // or a text message holds, the amount a wallet takes, or the whole payment link a wallet opens when the
    // sample is about its address (a value holding ":"), the one field of a contact card that is set
    // besides its first name (or the first name, when none is), or the whole Wi-Fi login a phone
    // joins. Empty where the scanner reads the value as typed.
    QString reads;
};

// English (United States) and a fixed zone five and a half hours east of UTC, so that
// event dates depend on neither the machine's locale nor its zone.
qrcontent::QrDateContext sampleDateContext();

// A moment given as wall-clock time of the sample zone.
QDateTime sampleMoment(int year, int month, int day, int hour, int minute);

// Forms that are confirmed.
std::vector<QrSample> qrSampleForms();
// Forms whose values a scanner would read as other values: the form refuses them.
std::vector<QrSample> qrRefusedForms();
