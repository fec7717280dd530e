/*
 * Turns a canvas selection or a wanted size into a new picture, names the output and hands it to
 * the export writer. A selection is first divided by the display ratio into a pixel region, then
 * flipped to QImage's downward rows; both kinds of crop end in the same drawing helper. Unusable
 * input gives a null image, which the writer answers with an empty path. The only state carried
 * between outputs is the caller's running number.
 */
#include "imagetools/CropOperations.h"

#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "model/FileHelpers.h"
#include "model/StringHelpers.h"
#include "platform/Picture.h"

#include <QFileInfo>
#include <QPainter>
#include <cmath>

tw::Rect Crop_Region_Of_Selection(const tw::Rect& selection, double rw, double rh) {
    // The negated comparisons refuse NaN as well as zero, so nothing is divided by them. At a
    // ratio of 0.5, a selection at (10, 10) of 100 x 100 points becomes a region at (20, 20) of
    // 200 x 200 pixels.
    if (!(rw > 0) || !(rh > 0))
        return tw::Rect();
    return tw::Rect(selection.x() / rw, selection.y() / rh, selection.width() / rw, selection.height() / rh);
}

namespace {
QImage drawnInto(const QImage& picture, const QRectF& source, int width, int height) {
    QImage result(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; cleared first, whatever the drawing does not cover
    // stays transparent.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, width, height), picture, source);
    painter.end();
    return result;
}
} // namespace

QImage Crop_Image_By_Manual_Selection(const QImage& picture, const tw::Rect& selection, double rw, double rh) {
    const tw::Rect region = Crop_Region_Of_Selection(selection, rw, rh);
    const int width = static_cast<int>(std::lround(region.width()));
    const int height = static_cast<int>(std::lround(region.height()));
    // The rounded size is tested too: a region 0.4 pixels wide is above 0 but rounds to no pixel
    // at all.
    if (picture.isNull() || !(region.width() > 0) || !(region.height() > 0) || width <= 0 || height <= 0)
        return {};
    // The region is measured up from the picture's lower-left corner; QImage rows run down.
    const QRectF source(region.x(), picture.height() - (region.y() + region.height()), region.width(),
                        region.height());
    return drawnInto(picture, source, width, height);
}

QImage Crop_Image_By_Given_Size(const QImage& picture, double width, double height, bool keepAspect) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    double w = width, h = height;
    if (keepAspect) {
        const double sx = width / picture.width();
        const double sy = height / picture.height();
        // The smaller scale makes both sides fit: 400 x 200 into 50 x 50 gives 0.125 and 0.25, so
        // the result is 50 x 25.
        const double s = sx <= sy ? sx : sy;
        w = picture.width() * s;
        h = picture.height() * s;
    }
    const int pixelsWide = static_cast<int>(std::lround(w));
    const int pixelsHigh = static_cast<int>(std::lround(h));
    if (!(w > 0) || !(h > 0) || pixelsWide <= 0 || pixelsHigh <= 0)
        return {};
    return drawnInto(picture, QRectF(picture.rect()), pixelsWide, pixelsHigh);
}

QString Cropped_File_Extension(int formatIndex) {
    switch (formatIndex) {
    case 0: return QStringLiteral("JPG");
    case 1: return QStringLiteral("BMP");
    case 2: return QStringLiteral("PNG");
    case 3: return QStringLiteral("TIFF");
    default: return {};
    }
}

QString Cropped_Custom_Name(const QString& typed) {
    // Typed as it is, "../x" or "a/b" would write outside the output folder.
    return Typed_File_Name(typed);
}

QString Cropped_File_Name(const CropNaming& naming, int& crop_num) {
    const QString name = naming.outputOption == 0 ? QFileInfo(naming.inputPath).completeBaseName()
                                                  : Cropped_Custom_Name(naming.customName);
    QString tail = QLatin1Char('.') + Cropped_File_Extension(naming.formatIndex);
    // With "a.png" as input and PNG as format, a count of 0 gives "a.PNG" and a count of 1 gives
    // "a_1.PNG". The number is used up here, even if the picture is then skipped or cannot be
    // written.
    if (crop_num > 0)
        tail.prepend(QLatin1Char('_') + QString::number(crop_num));
    ++crop_num;
    // A picture named as long as its file system allows still gets its number and extension.
    return naming.outputFolder + QLatin1Char('/') + Fit_File_Name(naming.outputFolder, name, tail);
}

QString Write_Cropped_Picture(const QImage& picture, const QString& path, bool direct, QString* failure) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    // One point per pixel, so the file keeps the cropped pixels.
    const tw::Picture result = tw::Picture::fromImage(
        picture, tw::Size{double(picture.width()), double(picture.height())});
    if (!Export_File_Function(path, result, false, direct, false, failure))
        return {};
    return Export_File_Path.get();
}
