#pragma once
// The address rule and the texts of the mail windows, free of any window.
#include <QString>
#include <QStringList>
#include <optional>

// An address that, trimmed, has at least 6 characters, exactly one "@" and at least one ".".
// One holding a line break or an angle bracket is not valid (it would reach the message's
// header).
bool isValidEmail(const QString& address);

// The recipients of a mail merge: the text lower-cased and split at ",", each part trimmed.
// Every part must be a valid address; the first that is not is put in `invalidPart` and the
// whole list is refused (nothing).
std::optional<QStringList> Mail_Recipients(const QString& text, QString* invalidPart);

// "Pausing the process for ..." of a pause of `milliseconds`.
QString Calculate_Pause_Time(qint64 milliseconds);
