#pragma once
// DataMatrix ECC200 pictures: the iec16022 library's module grid for a value, turned into a
// palette PNG of one pixel per module (with a light border of one pixel) and read back as a
// picture. The PNG is made in memory; no file of a fixed name is ever written.
#include "platform/Color.h"
#include "platform/Picture.h"

#include <QString>

// Module rows and columns asked of the encoder; 0 and 0 let it choose.
struct DataMatrixSize {
    int rows = 0;
    int columns = 0;
    friend bool operator==(const DataMatrixSize&, const DataMatrixSize&) = default;
};

// The size of an item of the format list: "Auto" gives 0 x 0; otherwise the first character is
// dropped and the rest split at the first "X" into rows and columns ("C8X18": 8 rows, 18
// columns); a text without "X" gives 0 x 0.
DataMatrixSize DataMatrix_Size_From_Format(const QString& formatItem);

struct DataMatrixPictureRequest {
    QString value;                             // encoded as its whole UTF-8 form
    QString format = QStringLiteral("Auto");   // an item of the format list
    QString encoding = QStringLiteral("Auto"); // "Auto", "Ascii", "C40", "Text" or "Base256"
    tw::Color barColour = tw::Color::black();  // the bars, always opaque
    tw::Color backgroundColour = tw::Color::white();
    int moduleSize = 1; // points per module (Barcode_module_size)
    // The resolution in dots per inch (USED_DPI_VALUE) the picture is made at, every module the
    // same whole number of pixels, centred in the size; 0 keeps one pixel per module, as the live
    // preview wants it.
    double resolution = 0;
};

// The symbol's picture, columns x moduleSize + 2 by rows x moduleSize + 2 points (at a resolution,
// rounded up to whole pixels), with the bars
// opaque in the bar colour and the background transparent (the barcode drawing paints the
// background colour behind it). Null, with the encoder's diagnostics in the log, when the value
// cannot be encoded (empty, too long for the size, an invalid size or encodation), or when the
// resolution gives a module less than a pixel.
tw::Picture Make_DataMatrix_Picture(const DataMatrixPictureRequest& request);
