#pragma once
// An error reported as a value: where it comes from, its code and the two texts a message
// about it shows.
#include <QString>

struct ErrorRecord {
    QString domain;
    long code = 0;
    QString localizedDescription;
    QString localizedFailureReason;

    friend bool operator==(const ErrorRecord&, const ErrorRecord&) = default;
};
