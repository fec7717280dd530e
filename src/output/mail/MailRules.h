#pragma once
// The address rule and the texts of the mail windows, free of any window.
#include "canvas/LayoutRange.h"

#include <QString>
#include <QStringList>
#include <optional>

// An address that, trimmed, has at least 6 characters, exactly one "@" and at least one ".".
// One holding a line break, another control character or an angle bracket is not valid (it would
// reach the message's envelope and header).
bool isValidEmail(const QString& address);

// Whether the text holds a line break or another control character, which no value put on the
// wire may hold.
bool Mail_Has_Control_Character(const QString& text);

// A text typed or pasted into a one-line field of the mail windows (the subject, the label's
// file name), as the field shows it and the message carries it: each run of line breaks, tabs and
// other control characters inside is one blank, and blanks, tabs and line breaks at the ends go.
QString Mail_One_Line(const QString& text);

// The ports a mail server can listen on: whole numbers from 1 to 65535.
LayoutRange Mail_Port_Range();
// The port `text` names by the one rule for typed numbers ("587", " 587 ", "587.0"), or none.
std::optional<int> Mail_Port(const QString& text);

// The recipients of a mail merge: the text lower-cased and split at ",", each part trimmed.
// Every part must be a valid address; the first that is not is put in `invalidPart` and the
// whole list is refused (nothing).
std::optional<QStringList> Mail_Recipients(const QString& text, QString* invalidPart);

// Why messages were not sent, for the end message: "Reason: ..." for one reason, "Reasons:" and
// one a line for several.
QString Mail_Failure_Reasons(const QStringList& reasons);

// "Pausing the process for ..." of a pause of `milliseconds`.
QString Calculate_Pause_Time(qint64 milliseconds);
