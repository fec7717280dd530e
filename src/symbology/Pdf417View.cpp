#include "symbology/Pdf417View.h"

#include "platform/Font.h"
#include "platform/Log.h"
#include "symbology/WholePixelSymbol.h"

#include <QImage>
#include <QPainter>
#include <climits>
#include <cstring>

namespace {

// The encoder's matrix, one pixel per module and per row, a set bit white (the matrix comes
// inverted, so bars are black).
QImage matrixImage(const pdf417param& p) {
    QImage image(p.bitColumns, p.codeRows, QImage::Format_Mono);
    if (image.isNull())
        return QImage();
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const size_t bytesPerRow = size_t(p.lenBits / p.codeRows);
    const size_t visible = std::min(bytesPerRow, size_t(image.bytesPerLine()));
    for (int y = 0; y < p.codeRows; ++y)
        std::memcpy(image.scanLine(y), p.outBits.data() + size_t(y) * bytesPerRow, visible);
    return image;
}

// The matrix as a picture of `size` points: at its own pixels without a resolution; at one, every
// module and row the same whole number of pixels, a row at least as high as a module is wide,
// centred on white pixels that fill the size rounded up to whole pixels (null when a module or a
// row would get less than a pixel).
tw::Picture matrixPicture(const QImage& matrix, tw::Size size, double resolution) {
    if (matrix.isNull())
        return tw::Picture();
    if (!(resolution > 0))
        return tw::Picture::fromImage(matrix, size);
    const QImage drawn = Symbol_On_Whole_Pixels(matrix, Pixels_At_Resolution(size.width, resolution),
                                                Pixels_At_Resolution(size.height, resolution),
                                                ModuleShape::NoWiderThanHigh, qRgb(255, 255, 255));
    // Black and white at one bit a pixel, as the matrix is.
    const QImage bits = drawn.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither);
    return tw::Picture::fromImage(bits, Size_Of_Pixels(bits, resolution));
}

} // namespace

pdf417View::pdf417View(const tw::Rect& frame) : frame_(frame) {
    pdf417init(p);
    _drawEmptyString();
}

void pdf417View::setFrame(const tw::Rect& frame) {
    frame_ = frame;
    setNeedsDisplay();
}

void pdf417View::setFrameSize(tw::Size size) {
    setFrame(tw::Rect(frame_.origin, size));
}

void pdf417View::setErrorLevel(int level) {
    errorLevel = level;
    tw::logLine(QStringLiteral("ErrorLevel set to %1").arg(level));
}

void pdf417View::_drawEmptyString() {
    imageState = NothingToShow;
    setNeedsDisplay();
}

void pdf417View::setNeedsDisplay() const {
    if (redrawRequest_)
        redrawRequest_();
}

int pdf417View::fail() {
    imageState = DrawingFailed;
    setNeedsDisplay();
    return imageState;
}

int pdf417View::drawWithText(const QString& text, double resolution) {
    symbolColumns_ = symbolRows_ = 0;
    if (text.isEmpty()) {
        _drawEmptyString();
        return NothingToShow;
    }
    // The symbol carries single bytes read as ISO 8859-1 by scanners; anything beyond that
    // character set cannot be drawn, which is a failure of this value, not of the program.
    for (const QChar ch : text) {
        if (ch.unicode() > 0xFF) {
            tw::logLine(QStringLiteral(
                "The value cannot be drawn as PDF417: it holds characters outside ISO 8859-1."));
            return fail();
        }
    }
    const QByteArray bytes = text.toLatin1();

    pdf417init(p);
    p.text = bytes.constData();
    // Anything longer than the encoder takes is reported by it as too big.
    p.lenText = int(std::min<qsizetype>(bytes.size(), INT_MAX));
    p.options = pdf417option::UseErrorLevel | pdf417option::InvertBitmap;
    p.errorLevel = errorLevel;
    p.aspectRatio = 1.0f;
    paintCode(p);
    p.text = "";
    if (p.error != pdf417error::None) {
        tw::logLine(QStringLiteral("Error encountered while drawing barcode, error %1.").arg(p.error));
        pdf417free(p);
        return fail();
    }

    const tw::Size size{double(float(frame_.width())), double(float(frame_.height()))};
    symbolColumns_ = p.bitColumns;
    symbolRows_ = p.codeRows;
    const tw::Picture picture = matrixPicture(matrixImage(p), size, resolution);
    pdf417free(p);
    // A frame without area, or too small for a pixel a module at the resolution, gives no
    // picture: not a success.
    if (!picture.isValid()) {
        tw::logLine(QStringLiteral("The PDF417 picture of %1 x %2 points could not be made.")
                               .arg(size.width)
                               .arg(size.height));
        return fail();
    }
    pdf417Image = picture;
    imageState = ImageReady;
    setNeedsDisplay();
    return ImageReady;
}

void pdf417View::drawRect(QPainter& painter, const tw::Rect& /*dirtyRect*/) const {
    const QRectF area = tw::toQt(bounds());
    painter.save();
    switch (imageState) {
    case ImageReady:
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        pdf417Image.draw(painter, area, 1.0, false);
        break;
    case NothingToShow:
        painter.fillRect(area, QColor(170, 170, 170));
        break;
    default:
        painter.fillRect(area, Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(tw::Font{QString(), 12}.toQFont());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("There was a problem drawing the barcode."));
        break;
    }
    painter.restore();
}
