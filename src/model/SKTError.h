#pragma once
// The error record of the label objects: a domain, a code and the two texts an alert shows.
#include <QString>

inline const QString SKTErrorDomain = QStringLiteral("SketchErrorDomain");

// Codes in use.
enum SKTErrorCode : int {
    // Pasteboard data that is not an array of graphic archives.
    SKTErrorPasteboardNotGraphics = 2,
    // The label renderer made no image data because there was nothing to draw.
    SKTErrorNothingToRender = 3,
};

struct SKTError {
    QString domain;
    int code = 0;
    QString localizedDescription;
    QString localizedFailureReason;
};

// The record of `code`. No table of texts per code ships with the program, so every code
// carries the general texts.
SKTError SKTErrorWithCode(int code);
