/*
 * Builds an error record whose domain and texts are fixed, so only the code tells two errors
 * apart.
 */
#include "model/SKTError.h"

SKTError SKTErrorWithCode(int code) {
    SKTError error;
    error.domain = SKTErrorDomain;
    error.code = code;
    error.localizedDescription =
        QStringLiteral("Sketch could not complete the operation because an unknown error occurred.");
    error.localizedFailureReason = QStringLiteral("An unknown error occurred.");
    return error;
}
