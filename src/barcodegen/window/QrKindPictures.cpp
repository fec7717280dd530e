// The pictures of the QR content kinds, shown beside a QR Code's kind in the QR-only edition:
// the QR content's own table and files, which the advanced QR mode's kind buttons show too.
#include "barcodegen/window/BarcodeWindow.h"

#include "qrcontent/QrKindPictures.h"

QString Qr_Kind_Picture_Name(const QString& kind) {
    return qrcontent::Qr_Cat_Image_File(kind);
}

tw::Picture Get_Qr_Cat_Image_Acc_to_Category(const QString& kind) {
    return tw::Picture::fromImage(qrcontent::Get_Qr_Cat_Image_Acc_to_Category(kind));
}
