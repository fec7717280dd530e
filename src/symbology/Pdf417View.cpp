#include "symbology/Pdf417View.h"

#include "platform/Font.h"
#include "platform/Log.h"

#include <QImage>
#include <QPainter>
#include <climits>
#include <cstring>

namespace {

// The encoder's matrix as a picture of `size` points: one pixel per module and per row, a set
// bit white (the matrix comes inverted, so bars are black).
tw::Picture matrixPicture(const pdf417param& p, tw::Size size) {
    QImage image(p.bitColumns, p.codeRows, QImage::Format_Mono);
    if (image.isNull())
        return tw::Picture();
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const size_t bytesPerRow = size_t(p.lenBits / p.codeRows);
    const size_t visible = std::min(bytesPerRow, size_t(image.bytesPerLine()));
    for (int y = 0; y < p.codeRows; ++y)
        std::memcpy(image.scanLine(y), p.outBits.data() + size_t(y) * bytesPerRow, visible);
    return tw::Picture::fromImage(image, size);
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
    tw::Picture picture = matrixPicture(p, size);
    pdf417free(p);
    if (resolution > 0)
        picture = tw::Increase_DPI(picture, resolution);
    // A frame without area (or a refused resolution) gives no picture: not a success.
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
