/*
 * Keeps a barcode's drawn picture and its place on the label in step. The last rendered picture
 * waits in _barcode_image until barcode_image_var_assign makes it _contents; drawing and gathering
 * both do this through shownInView. They also share drawingInView, so both use the same drawing
 * options and the same pixel cache. A batch record swaps the picture and moves the bounds to keep
 * the laid-out centre.
 */
#include "model/SKTBarcode.h"

#include "model/MainWindowServices.h"

std::unique_ptr<SKTBarcode> SKTBarcode::initWithPosition(tw::Point centre, const tw::Picture& contents) {
    (void)contents;
    auto barcode = std::make_unique<SKTBarcode>();
    barcode->barcode_image_var_assign();
    const tw::Size size = barcode->_contents.size();
    barcode->setBounds(
        tw::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height));
    return barcode;
}

void SKTBarcode::drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) {
    (void)isBeingCreateOrEdited;
    // shownInView must run first, because it refreshes the _contents whose size is read next.
    if (shownInView())
        context.drawPicture(_contents, tw::Rect(bounds().origin, _contents.size()), drawingInView());
}

void SKTBarcode::gatherContentsInView(tw::DrawingContext& context, const tw::Rect& dirty,
                                      tw::RasterCacheGathering& gathering) {
    // The area test comes first, so a barcode outside the dirty rectangle does not refresh its
    // picture.
    if (tw::intersectsRect(drawingBounds(), dirty) && shownInView())
        context.gatherPicture(_contents, tw::Rect(bounds().origin, _contents.size()), drawingInView(), gathering);
}

bool SKTBarcode::shownInView() {
    if (!ctrl_is_visible)
        return false;
    barcode_image_var_assign();
    // Unscaled: the bounds give only the corner; a picture without size is skipped.
    return _contents.isValid();
}

tw::PictureDrawing SKTBarcode::drawingInView() {
    tw::PictureDrawing how;
    how.interpolate = false;
    how.cache = &canvasPixels_;
    return how;
}

void SKTBarcode::Set_Batch_Record_Image(const tw::Picture& picture) {
    // A barcode whose layout was never recorded (made by the tool and not moved since) keeps
    // its own centre rather than jumping to the label's corner.
    const tw::Rect laidOut = bar_image_ctrl_bounds == tw::Rect() ? bounds() : bar_image_ctrl_bounds;
    Set_Barcode_image(picture);
    if (picture.isNull())
        return;
    const tw::Size size = picture.size();
    // Only the origin is worked out here; width and height are what bounds() holds after
    // Set_Barcode_image. Laid out at x 100 and 60 wide, the centre is 130, so a picture 40 wide
    // starts at 110.
    tw::Rect r = bounds();
    r.origin.x = float(laidOut.x() + laidOut.width() / 2 - size.width / 2);
    r.origin.y = float(laidOut.y() + laidOut.height() / 2 - size.height / 2);
    setBounds(r);
}

QVariant SKTBarcode::valueForKey(const QString& key) const {
    if (key == SKTBarcodeImageControlBoundsKey)
        return QVariant::fromValue(bar_image_ctrl_bounds);
    return SKTGraphic::valueForKey(key);
}

bool SKTBarcode::setValueForKey(const QString& key, const QVariant& value) {
    if (key == SKTBarcodeImageControlBoundsKey) {
        // A value that yields no tw::Rect leaves the field alone and answers false, without trying
        // the base class.
        const auto r = tw::exactValue<tw::Rect>(value);
        if (r)
            changeValueForKey(key, [&] { bar_image_ctrl_bounds = *r; });
        return r.has_value();
    }
    return SKTGraphic::setValueForKey(key, value);
}
