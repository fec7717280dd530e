#pragma once
// The picture of each QR content kind, shown on the kind buttons of the advanced QR mode and
// beside the kind name in the barcode window. The pictures are files of the resource folder.
#include <QImage>
#include <QString>
#include <QStringList>

namespace qrcontent {

// The resource file of a kind's picture; a name outside the kinds gives the text kind's file.
QString Qr_Cat_Image_File(const QString& kind);
// Every file named above, once each.
QStringList Qr_Cat_Image_Files();
// The kind's picture read from the resource folder; a null image when the file is missing.
QImage Get_Qr_Cat_Image_Acc_to_Category(const QString& kind);

} // namespace qrcontent
