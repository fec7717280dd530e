#pragma once
// The crop tool's picture operations, free of widgets: the selection cut out of the picture on
// display, the picture resized to a given size, the next output name and the writing of a
// result. Rectangles of the canvas are in its y-up points; (rw, rh) is the display ratio of the
// picture view (originalImageRatio), so a canvas length divided by it is a length in pixels.
#include "platform/Geometry.h"

#include <QImage>
#include <QString>

// The canvas rectangle as a region of the picture's pixels, measured from the picture's
// lower-left corner: (x / rw, y / rh, w / rw, h / rh).
tw::Rect Crop_Region_Of_Selection(const tw::Rect& selection, double rw, double rh);

// The region of `selection` cut out of `picture`, copied pixel for pixel; a null image when the
// region has no width or height.
QImage Crop_Image_By_Manual_Selection(const QImage& picture, const tw::Rect& selection, double rw, double rh);

// `picture` drawn whole into `width` x `height`, or with `keepAspect` into the largest size of its
// own proportions that fits; a null image for a size that is not above 0.
QImage Crop_Image_By_Given_Size(const QImage& picture, double width, double height, bool keepAspect);

// How the crop tool names its outputs.
struct CropNaming {
    int outputOption = 0;   // 0 by the input picture's name, otherwise by customName
    QString customName;     // as typed; made safe for a file name here
    QString inputPath;      // the picture being cropped (Crop_Input_Path)
    QString outputFolder;   // Crop_Output_Path
    int formatIndex = 0;    // 0 JPG, 1 BMP, 2 PNG, 3 TIFF
};

// The upper-cased extension of a format index ("JPG", "BMP", "PNG", "TIFF"); empty for any other.
QString Cropped_File_Extension(int formatIndex);
// The custom name made safe for a file name; empty when nothing is left of it.
QString Cropped_Custom_Name(const QString& typed);
// The next output path: folder/name.EXT, the name followed by "_n" from the second output on,
// and cut so that the whole fits a name of the folder (Fit_File_Name). `crop_num` counts the
// outputs and grows by one.
QString Cropped_File_Name(const CropNaming& naming, int& crop_num);

// Writes a result through the program's one picture writer, without its message and at the
// picture's own resolution. `direct` replaces an existing file without asking (the direct crops
// of a picture object); otherwise the Keep/Replace question applies. Answers the path written,
// or empty when nothing was (nothing is written for a null picture, or when the user skipped).
// A file that was due and could not be written puts its message, with the system's reason, in
// `failure` when given; a skip leaves it empty.
QString Write_Cropped_Picture(const QImage& picture, const QString& path, bool direct, QString* failure = nullptr);
