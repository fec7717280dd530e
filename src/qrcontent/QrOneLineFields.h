#pragma once
// The one-line fields of each kind's form whose values a link carries, read as the user meant them
// (oneLineValue) before any rule of the kind sees them.
#include "qrcontent/QrFormValues.h"
#include "qrcontent/QrOneLineValues.h"

#include <QString>
#include <optional>
#include <vector>

namespace qrcontent {

struct OneLineField {
    QString caption; // the field as the form names it
    OneLineShape shape;
    QString* value;
};

// The fields the kind's form takes its values from, in the form's order: those behind the radio
// that is chosen, where the form has two. A contact card's numbers, e-mail addresses and website
// are among them, as a contacts app dials and opens them, and so are the card's names, company,
// position and address and a Wi-Fi network's name and password, which lose only what a cell
// copy brings (RecordText); the network's name and password refuse two cells pasted into one
// (NetworkName, Password). A note and a message keep their line breaks, and so does an event's
// name, place and description, kept as typed and escaped as iCalendar asks.
std::vector<OneLineField> oneLineFields(const QString& kind, QrFormValues& form);

// The form with every one of those fields read as the user meant it.
QrFormValues withOneLineValues(const QString& kind, const QrFormValues& form);

// The message of the first of those fields that holds two values on two lines, naming the field:
// one link, number or address is written, never two run together.
std::optional<QString> twoValuesMessage(const QString& kind, const QrFormValues& form);

} // namespace qrcontent
