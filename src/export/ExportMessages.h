#pragma once
// Messages the image exports share.
#include <QString>

// A batch that cannot make its folder, or cannot write its files.
inline const QString unable_saving_Msg = QStringLiteral(
    "Unable to continue saving barcode image.\n\nEither Destination Drive is inaccessible or there is no free space "
    "available in drive to save barcode image.");

// A single exported file that could not be written, and the reason (the system's, where it gave
// one), said as a failed save is.
inline QString Export_Write_Failure_Msg(const QString& path, const QString& reason) {
    return QStringLiteral("The file \"%1\" could not be written.\n%2")
        .arg(path, reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason);
}

// The design mode's batch that cannot make its folder, or cannot write its files.
inline const QString unable_saving_label_Msg = QStringLiteral(
    "Unable to continue saving label image.\n\nEither Destination Drive is inaccessible or there is no free space "
    "available in drive to save label image.");
