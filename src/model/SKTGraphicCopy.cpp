// The copy of a graphic.
//
// Copies are what the user sees and prints: the barcode window edits a copy, and an
// off-screen renderer may draw copies on another thread. A copy that kept only some
// settings and gave the rest a new object's defaults would silently lose fonts, shadow,
// alignment, barcode and picture settings, so every setting is carried.
#include "model/SKTGraphicKinds.h"
#include "model/SKTLine.h"

std::unique_ptr<SKTGraphic> SKTGraphic::copyWithZone() const {
    std::unique_ptr<SKTGraphic> copy = New_Graphic_Of_Kind(kind());
    static_cast<SKTGraphicSettings&>(*copy) = *this;
    copy->_bounds = _bounds;
    copy->_isDrawingFill = _isDrawingFill;
    copy->_fillColor = _fillColor;
    copy->_isDrawingStroke = _isDrawingStroke;
    copy->_strokeColor = _strokeColor;
    copy->_strokeWidth = _strokeWidth;
    copy->_isFlippedHorizontally = _isFlippedHorizontally;
    copy->_isFlippedVertically = _isFlippedVertically;
    // A storage of its own, with the same text and attributes (never the delegate).
    if (_Text_contents)
        copy->_Text_contents = std::make_unique<TextStorage>(*_Text_contents);
    return copy;
}

std::unique_ptr<SKTGraphic> SKTLine::copyWithZone() const {
    std::unique_ptr<SKTGraphic> copy = SKTGraphic::copyWithZone();
    if (auto* line = dynamic_cast<SKTLine*>(copy.get())) {
        line->_pointsRight = _pointsRight;
        line->_pointsDown = _pointsDown;
    }
    return copy;
}
