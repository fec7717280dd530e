#pragma once
// Messages the image exports share.
#include <QString>

// A batch that cannot make its folder, or cannot write its files.
inline const QString unable_saving_Msg = QStringLiteral(
    "Unable to continue saving barcode image.\n\nEither Destination Drive is inaccessible or there is no free space "
    "available in drive to save barcode image.");
