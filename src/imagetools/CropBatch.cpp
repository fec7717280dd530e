/*
 * Crops the pictures of a batch one at a time and finds free names for results. For each picture a
 * preview is loaded, a selection is settled (for face mode, from the face found), the crop is cut,
 * and the file is written under a direct or a numbered name. The caller drives the loop, passing
 * the index and keeping the running number between calls.
 */
#include "imagetools/CropBatch.h"

#include "datasources/SeriesStore.h"
#include "model/FileHelpers.h"
#include "imagetools/FaceSearch.h"
#include "model/Globals.h"
#include "platform/PicturePreview.h"
#include "model/StringHelpers.h"

#include <QFileInfo>
#include <QUrl>

// Every mode except CropToSize cuts by the selection, so face mode must have put its rectangle
// there first.
QImage Cropped_Picture(const QImage& picture, const CropSettings& settings, MSSScaledImage::Ratio ratio) {
    if (settings.mode == CropToSize)
        return Crop_Image_By_Given_Size(picture, settings.width, settings.height, settings.keepAspect);
    return Crop_Image_By_Manual_Selection(picture, settings.selection, ratio.width, ratio.height);
}

// The face is found in picture pixels; multiplying by the ratio brings it to the units of a
// hand-drawn selection. With a ratio of 0.5, x 10 and width 40 become 5 and 20.
tw::Rect Face_Selection(const tw::Rect& face, double marginPercent, MSSScaledImage::Ratio ratio) {
    const tw::Rect grown = Face_Rect_With_Margin(face, marginPercent);
    return tw::Rect(grown.x() * ratio.width, grown.y() * ratio.height, grown.width() * ratio.width,
                    grown.height() * ratio.height);
}

// An index out of range or an empty crop returns the result with neither `unreadable` nor `noFace`
// set here.
CropBatchResult Crop_Batch_Picture(const CropBatchJob& job, int index, int& crop_num) {
    CropBatchResult result;
    if (index < 0 || index >= job.paths.size())
        return result;
    const QString path = job.paths.at(index);
    // The preview the window shows, so a batch crops what a single crop of the row would; a
    // file without a picture is refused, never cropped as the file icon.
    const tw::Picture preview = tw::previewOfPictureFile(path, Crop_Image_Size);
    if (preview.isNull()) {
        result.unreadable = true;
        return result;
    }
    const QImage image = preview.image();
    const MSSScaledImage::Ratio ratio = MSSScaledImage::ratioOf(
        MSSScaledImage::originalSizeOf(preview, QUrl::fromLocalFile(path)), job.drawingRect, job.scaling);
    CropSettings settings = job.settings;
    if (settings.mode == CropByFace) {
        const std::vector<tw::Rect> faces = Find_Faces_In_Picture(image);
        if (faces.empty()) {
            result.noFace = true;
            return result;
        }
        // Only the first face counts. It goes into the local copy of the settings, so the next
        // picture starts from the job's own.
        settings.selection = Face_Selection(faces.front(), settings.faceMargin, ratio);
    }
    const QImage cropped = Cropped_Picture(image, settings, ratio);
    if (cropped.isNull())
        return result;
    QString target;
    if (job.direct) {
        target = Direct_Crop_Path(job.naming.outputFolder, path);
    } else {
        // Copied because the input path differs for each picture while the job stays constant.
        CropNaming naming = job.naming;
        naming.inputPath = path;
        target = Cropped_File_Name(naming, crop_num);
    }
    result.written = Write_Cropped_Picture(cropped, target, job.direct, &result.failure);
    return result;
}

QString Direct_Crop_Path(const QString& folder, const QString& picture) {
    return Check_Exist_Path_and_Create_New(folder + QLatin1Char('/') + QFileInfo(picture).fileName(), 1);
}

// Returns an empty name if nothing is left after cleaning. Otherwise the plain name is tried
// first, then numbers from 1 upwards: with "Bars" and "Bars (1)" taken, the answer is "Bars (2)",
// provided fitting leaves the name unchanged.
QString Free_Series_Name(const QString& folder, const QString& name) {
    const QString cleaned = Typed_File_Name(name);
    if (cleaned.isEmpty())
        return {};
    // A taken name takes its number: the name gives way so that the file can be written.
    const auto named = [&](const QString& tail) { return Fit_Series_Name(folder, cleaned, tail); };
    const QString first = named(QString());
    if (!Series_File_Exists(folder, first))
        return first;
    for (int n = 1;; ++n) {
        const QString candidate = named(QStringLiteral(" (%1)").arg(QString::number(n)));
        if (!Series_File_Exists(folder, candidate))
            return candidate;
    }
}
