#pragma once
// The crop tool's crops as values: what one crop needs is captured from the window once, so the
// batch worker crops every listed picture from a job that nothing changes under it. Widget-free;
// any thread.
#include "imagetools/CropOperations.h"
#include "imagetools/MSSScaledImage.h"
#include "platform/Geometry.h"

#include <QImage>
#include <QString>
#include <QStringList>

// The cropping options: 0 by the selection, 1 resized to a given size, 2 by the face.
enum CropMode { CropBySelection = 0, CropToSize = 1, CropByFace = 2 };

struct CropSettings {
    int mode = CropBySelection;
    // The selection in canvas points (modes 0 and 2 on the picture on display).
    tw::Rect selection;
    double width = 50;
    double height = 50;
    bool keepAspect = false;
    double faceMargin = 20;
};

// The cropped picture of `picture` by the settings; `ratio` maps the selection to its pixels.
// A null image when nothing can be drawn (a selection without width or height).
QImage Cropped_Picture(const QImage& picture, const CropSettings& settings, MSSScaledImage::Ratio ratio);

// A face of a picture (its pixels, y upwards), grown by `marginPercent` and mapped to the canvas
// lying over the picture as it is drawn: the selection that covers the face.
tw::Rect Face_Selection(const tw::Rect& face, double marginPercent, MSSScaledImage::Ratio ratio);

// Every listed picture cropped alike, as the window stood when Crop All was pressed.
struct CropBatchJob {
    QStringList paths;
    CropSettings settings;
    // The picture view: where it lays a picture out and by which scaling.
    tw::Rect drawingRect;
    int scaling = MSSScaledImage::ScaleProportionallyDown;
    // Output names by the tool's naming; the input path is each picture's own.
    CropNaming naming;
    // The direct series crop: each output is named after its own picture (a free name in the
    // output folder) and written without the Keep/Replace question.
    bool direct = false;
};

// What became of one picture of a batch.
struct CropBatchResult {
    QString written;  // the path written; empty when nothing was
    bool noFace = false;
    bool unreadable = false; // the file yields no picture: nothing cropped, nothing written
    QString failure;          // the crop was due and could not be written: why
};

// Crops picture `index` of the job: reads its preview as the window would show it, maps the
// selection by that picture's own display ratio (searching its face first in face mode), names
// and writes the result. `crop_num` is the running number of output names. Worker thread.
CropBatchResult Crop_Batch_Picture(const CropBatchJob& job, int index, int& crop_num);

// The path of a direct crop's output for `picture` in `folder`: the picture's own name with its
// extension upper-cased, renumbered " (n)" from 1 when taken, cut so that it fits the folder.
QString Direct_Crop_Path(const QString& folder, const QString& picture);

// A name for a new series in `folder` from `name`: the name cleaned for a file name, or, when a
// series of that name exists (ignoring case), "name (n)" for the first free n from 1, the name cut
// so that its file, with the series extension, fits (Fit_File_Name). Empty when nothing is left
// of the name.
QString Free_Series_Name(const QString& folder, const QString& name);
