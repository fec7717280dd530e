/*
 * Holds the state changes shared by the label objects and the access to them by key. The setters
 * of observed properties wrap their write in changeValueForKey; setValueForKey checks the type of
 * a generic value and then calls those same setters. Position and size have no storage of their
 * own: their setters edit a copy of the bounds and pass it to setBounds, which stores it within
 * the layout bounds and then informs the main window. The key-path lists tie derived values, such
 * as the drawing bounds, to the stored keys behind them.
 */
#include "model/SKTGraphic.h"

#include "model/CanvasServices.h"
#include "model/Globals.h"
#include "model/LayoutBounds.h"
#include "model/Log.h"
#include "model/MainWindowServices.h"
#include "platform/MiterLimit.h"

#include <QPainterPathStroker>

SKTGraphic::SKTGraphic() : SKTGraphic(GraphicKind::Graphic) {}

SKTGraphic::SKTGraphic(SKTGraphicZeroValues) : SKTGraphic(GraphicKind::Graphic, SKTGraphicZeroValues{}) {}

// kind_ is initialised before the body runs, which matters because the defaults depend on it.
SKTGraphic::SKTGraphic(GraphicKind kind) : kind_(kind) {
    applyNewGraphicDefaults();
}

// Skips applyNewGraphicDefaults, so the member initialisers in the class (zero, off, null) are
// what an unarchived object starts from.
SKTGraphic::SKTGraphic(GraphicKind kind, SKTGraphicZeroValues) : kind_(kind) {}

SKTGraphic::~SKTGraphic() {
    // The text object makes itself the storage's delegate; it must not hear of edits
    // made while the storage goes away.
    if (_Text_contents)
        _Text_contents->setDelegate(nullptr);
    _Text_contents.reset();
}

void SKTGraphic::applyNewGraphicDefaults() {
    // Comes first so that the values written below win over whatever it leaves in the same fields.
    // The writes are plain assignments: during construction no observer can be attached yet.
    SKTGraphicSettings::applyDefaults();
    _boundsBeingChangedToMatchContents = false;
    _bounds = tw::Rect();
    _isDrawingFill = true;
    _fillColor = tw::Color::white();
    _isDrawingStroke = true;
    _strokeColor = tw::Color::black();
    _strokeWidth = 1.0;
    _isFlippedHorizontally = false;
    _isFlippedVertically = false;

    // Exceptions to the default of both switches on: a text starts with neither, a barcode with
    // the outline only, an image with the fill only. Colours and width stay set even where a
    // switch is off, so turning it on later has values to use.
    switch (kind_) {
    case GraphicKind::Text:
        _isDrawingFill = false;
        _isDrawingStroke = false;
        break;
    case GraphicKind::Barcode:
        _isDrawingFill = false;
        break;
    case GraphicKind::Image:
        _isDrawingStroke = false;
        break;
    default:
        break;
    }

    // Before the main window exists the font stays empty (drawn in the default family).
    if (MainWindowServices* window = Main_Window_On_This_Thread()) {
        text_ctrl_font = window->All_Text_font();
        txt_clr = window->All_Text_clr();
    } else {
        text_ctrl_font = tw::Font{};
        txt_clr = tw::Color::black();
    }
}

// --- Geometry ---------------------------------------------------------------------------

void SKTGraphic::setBoundsWhileMaking(const tw::Rect& bounds) {
    // Every move and resize passes here: a key held down, a drag or a paste offset stops at the
    // edge of the layout bounds instead of carrying the object out of reach.
    changeValueForKey(SKTGraphicBoundsKey, [&] { _bounds = Layout_Bounded_Rect(bounds); });
}

// The window is told last, so the object it receives already holds the limited rectangle and not
// the requested one. Without a main window only the storing and announcing happen.
void SKTGraphic::setBounds(const tw::Rect& bounds) {
    setBoundsWhileMaking(bounds);
    if (MainWindowServices* window = Main_Window_On_This_Thread())
        window->Set_Control_Pos_And_Size(*this);
}

// Two announcements nest here: the component's key outside, "bounds" inside through setBounds.
// With bounds (10, 20, 50, 30), setXPosition(40) passes (40, 20, 50, 30) to setBounds, which may
// still limit it.
void SKTGraphic::replaceBoundsComponent(const QString& key, const std::function<void(tw::Rect&)>& edit) {
    changeValueForKey(key, [&] {
        tw::Rect r = bounds();
        edit(r);
        setBounds(r);
    });
}

void SKTGraphic::setXPosition(double x) {
    replaceBoundsComponent(SKTGraphicXPositionKey, [x](tw::Rect& r) { r.origin.x = x; });
}

void SKTGraphic::setYPosition(double y) {
    replaceBoundsComponent(SKTGraphicYPositionKey, [y](tw::Rect& r) { r.origin.y = y; });
}

void SKTGraphic::setWidth(double width) {
    replaceBoundsComponent(SKTGraphicWidthKey, [width](tw::Rect& r) { r.size.width = width; });
}

void SKTGraphic::setHeight(double height) {
    replaceBoundsComponent(SKTGraphicHeightKey, [height](tw::Rect& r) { r.size.height = height; });
}

// For kinds other than shape and line, bounds (10, 10, 100, 50) with an outline of width 1 keep
// the margin of 4: the result is (6, 6, 109, 59). An outline of width 12 raises the margin to 6
// and gives (4, 4, 113, 63).
tw::Rect SKTGraphic::drawingBounds() const {
    double margin = SKTGraphicHandleHalfWidth;
    if (isDrawingStroke() && strokeWidth() / 2 > margin)
        margin = strokeWidth() / 2;
    tw::Rect r = bounds();
    // A shape turns by text_rotation about its centre, so its upright box changes: (0, 0, 100, 50)
    // at 90 degrees becomes (25, -25, 50, 100).
    if (kind_ == GraphicKind::Shape) {
        QPainterPath outline;
        outline.addRect(tw::toQt(r));
        const tw::Point centre{static_cast<float>(r.midX()), static_cast<float>(r.midY())};
        r = tw::fromQt(rotatedPath(outline, text_rotation, centre).boundingRect());
    }
    // The path's box replaces the bounds; without a path the bounds stay. The margin must come
    // afterwards, since the box of a horizontal line has height 0 and gets its area only from it.
    if (kind_ == GraphicKind::Line) {
        if (const auto path = bezierPathForDrawing())
            r = tw::fromQt(path->boundingRect());
    }
    r = tw::insetRect(r, -margin, -margin);
    // Extends the right and bottom edges only; the origin stays where the margin put it.
    r.size.width += 1.0;
    r.size.height += 1.0;
    // Mitred corners of a shape's outline reach past half the line width (a star's tips by
    // several widths); the canvas clips each object to these bounds, so they take in the
    // whole stroked outline.
    if (kind_ == GraphicKind::Shape && isDrawingStroke() && strokeWidth() > 0) {
        // createStroke turns the path into the area the pen covers, so the box of that area
        // includes the corner tips. The union below keeps the handle margin wherever it reaches
        // further.
        if (const auto path = bezierPathForDrawing()) {
            QPainterPathStroker stroker;
            stroker.setWidth(strokeWidth());
            stroker.setJoinStyle(Qt::MiterJoin);
            stroker.setMiterLimit(tw::kQtMiterLimit);
            stroker.setCapStyle(Qt::FlatCap);
            tw::Rect painted = tw::fromQt(stroker.createStroke(*path).boundingRect());
            painted.size.width += 1.0; // the same one point as above
            painted.size.height += 1.0;
            r = tw::unionRect(r, painted);
        }
    }
    return r;
}

// --- Fill and outline -------------------------------------------------------------------

void SKTGraphic::setDrawingFill(bool on) {
    changeValueForKey(SKTGraphicIsDrawingFillKey, [&] { _isDrawingFill = on; });
}

void SKTGraphic::setFillColor(const tw::Color& color) {
    changeValueForKey(SKTGraphicFillColorKey, [&] { _fillColor = color; });
}

void SKTGraphic::setDrawingStroke(bool on) {
    changeValueForKey(SKTGraphicIsDrawingStrokeKey, [&] { _isDrawingStroke = on; });
}

void SKTGraphic::setStrokeColor(const tw::Color& color) {
    changeValueForKey(SKTGraphicStrokeColorKey, [&] { _strokeColor = color; });
}

// The width is stored as given, without a range check. The drawing bounds depend on this key, so
// they count as changed too.
void SKTGraphic::setStrokeWidth(double width) {
    changeValueForKey(SKTGraphicStrokeWidthKey, [&] { _strokeWidth = width; });
}

void SKTGraphic::setColor(const tw::Color& color) {
    if (!canSetDrawingFill())
        return;
    // An object that is already filled gets no announcement for the switch, only the one for the
    // colour.
    if (!isDrawingFill())
        setValueForKey(SKTGraphicIsDrawingFillKey, true);
    // The variant has to hold exactly a tw::Color: setValueForKey reads it with exactValue and
    // refuses other types.
    setValueForKey(SKTGraphicFillColorKey, QVariant::fromValue(color));
}

void SKTGraphic::setFlippedHorizontally(bool flipped) {
    changeValueForKey(SKTGraphicFlippedHorizontallyKey, [&] { _isFlippedHorizontally = flipped; });
}

void SKTGraphic::setFlippedVertically(bool flipped) {
    changeValueForKey(SKTGraphicFlippedVerticallyKey, [&] { _isFlippedVertically = flipped; });
}

// --- Paths ------------------------------------------------------------------------------

std::optional<QPainterPath> SKTGraphic::bezierPathForDrawing() const {
    // Reached when a kind has no override. Callers must test the result, as drawingBounds does.
    Show_NSLog_Message(
        QStringLiteral("Neither -drawContentsInView: nor -bezierPathForDrawing has been overridden."));
    return std::nullopt;
}

// QTransform applies the last added step first: a point is moved so that the centre lies at the
// origin, rotated, then moved back. At 90 degrees about (50, 25), the point (100, 25) becomes (50,
// 0), then (0, 50), then (50, 75).
QTransform RotationTransform(double degrees, double x, double y) {
    QTransform transform;
    transform.translate(x, y);
    transform.rotate(degrees);
    transform.translate(-x, -y);
    return transform;
}

QPainterPath SKTGraphic::rotatedPath(const QPainterPath& path, double angle, tw::Point centre) {
    if (angle == 0)
        return path;
    return RotationTransform(angle, centre.x, centre.y).map(path);
}

// --- Sizes ------------------------------------------------------------------------------

void SKTGraphic::makeNaturalSize() {
    // Barcodes and locked objects stay as they are; a barcode takes its size from its picture in
    // Set_Barcode_image.
    if (kind_ == GraphicKind::Barcode || ctrl_is_locked)
        return;
    // Only the size is replaced, so the top-left corner is kept unless setBounds has to limit the
    // result.
    tw::Rect r = bounds();
    r.size = {50, 50};
    setBounds(r);
}

void SKTGraphic::makeSameAsLabelSize() {
    if (kind_ == GraphicKind::Barcode || ctrl_is_locked)
        return;
    // Takes over the origin of the canvas bounds as well as their size. Without canvas bounds the
    // object keeps its own.
    if (const auto label = Current_Canvas_Bounds())
        setBounds(*label);
}

// --- Data binding -----------------------------------------------------------------------

void SKTGraphic::Set_Data_source_type(int type) {
    // The type is stored even when no case matches; then no binding is cleared. Going from 2 to 1
    // drops the spreadsheet column but leaves the list name and index for the series to use.
    data_source_type = type;
    switch (type) {
    case 0: // a fixed value: no series, no spreadsheet column
        Set_Batch_List_Index(-1);
        Set_Batch_List_Name(QStringLiteral(""));
        Set_Hdr_Batch_List_Name(QStringLiteral(""));
        Set_Ftr_Batch_List_Name(QStringLiteral(""));
        Set_Excel_binding(false);
        Set_Excel_binding_Index(-1);
        break;
    case 1: // a series
        Set_Excel_binding(false);
        Set_Excel_binding_Index(-1);
        break;
    case 2: // a spreadsheet column
        Set_Batch_List_Index(-1);
        Set_Batch_List_Name(QStringLiteral(""));
        break;
    default:
        break;
    }
}

// --- Text -------------------------------------------------------------------------------

TextStorage& SKTGraphic::Text_contents() {
    // Text_Value and the font fields are read only when the storage is made. Later calls return
    // the same object, which the graphic owns, so the reference must not outlive it.
    if (!_Text_contents) {
        TextAttributes attributes;
        attributes.font = tw::Font{Text_Ctrl_Font, static_cast<double>(Text_Ctrl_Font_Size)};
        attributes.foregroundColor = tw::Color::black();
        _Text_contents = std::make_unique<TextStorage>(Text_Value, attributes);
    }
    return *_Text_contents;
}

void SKTGraphic::Set_text_value(const QString& text) {
    const QString value = text.isNull() ? QStringLiteral("") : text;
    // The canvas redraws on this announcement: a drawing never asks for the next one.
    willChangeValueForKey(SKTGraphicDrawingContentsKey);
    // Both copies of the text change between the two announcements, so an observer reacting to the
    // second finds them in agreement. A storage not made yet is not created here; Text_contents
    // will start it from Text_Value.
    Text_Value = value;
    if (_Text_contents)
        _Text_contents->replaceString(value);
    didChangeValueForKey(SKTGraphicDrawingContentsKey);
}

// --- Barcode picture --------------------------------------------------------------------

void SKTGraphic::Set_Barcode_image(const tw::Picture& picture) {
    // Stored before the null check: a null picture replaces the old one, while the object keeps
    // its last size.
    _barcode_image = picture;
    if (picture.isNull())
        return;
    const tw::Size size = picture.size();
    // Width and height are two separate bounds changes. A 100 by 40 picture on a 50 by 50 object
    // passes through 100 by 50 first, if the layout bounds allow it.
    setWidth(size.width);
    setHeight(size.height);
}

void SKTGraphic::Set_Barcode_value(const QString& value) {
    // The field of the other symbology keeps its earlier value, so linear_or_2d has to be right
    // before this call.
    if (linear_or_2d != 0)
        two_d_font_val = value;
    else
        linear_font_val = value;
}

// --- Observation and undo ---------------------------------------------------------------

QVariant SKTGraphic::valueForKey(const QString& key) const {
    // Booleans and numbers convert to QVariant directly, while rectangles, colours and the key set
    // need fromValue. The fill and outline switches come from virtual getters, so a kind may
    // answer something other than its stored setting.
    if (key == SKTGraphicBoundsKey)
        return QVariant::fromValue(bounds());
    if (key == SKTGraphicIsDrawingFillKey)
        return isDrawingFill();
    if (key == SKTGraphicFillColorKey)
        return QVariant::fromValue(fillColor());
    if (key == SKTGraphicIsDrawingStrokeKey)
        return isDrawingStroke();
    if (key == SKTGraphicStrokeColorKey)
        return QVariant::fromValue(strokeColor());
    if (key == SKTGraphicStrokeWidthKey)
        return strokeWidth();
    if (key == SKTGraphicXPositionKey)
        return xPosition();
    if (key == SKTGraphicYPositionKey)
        return yPosition();
    if (key == SKTGraphicWidthKey)
        return width();
    if (key == SKTGraphicHeightKey)
        return height();
    if (key == SKTGraphicDrawingBoundsKey)
        return QVariant::fromValue(drawingBounds());
    if (key == SKTGraphicKeysForValuesToObserveForUndoKey)
        return QVariant::fromValue(keysForValuesToObserveForUndo());
    if (key == SKTGraphicFlippedHorizontallyKey)
        return isFlippedHorizontally();
    if (key == SKTGraphicFlippedVerticallyKey)
        return isFlippedVertically();
    return tw::Observable::valueForKey(key);
}

// The result tells whether the value was accepted; in the branches here, one of the wrong type
// changes nothing. An accepted rectangle may still be stored differently, because setBounds limits
// it.
bool SKTGraphic::setValueForKey(const QString& key, const QVariant& value) {
    if (key == SKTGraphicBoundsKey) {
        const auto r = tw::exactValue<tw::Rect>(value);
        if (r)
            setBounds(*r);
        return r.has_value();
    }
    // The final else stands for the one key left over, so a key added to this condition needs its
    // own branch, or it would set the vertical flip.
    if (key == SKTGraphicIsDrawingFillKey || key == SKTGraphicIsDrawingStrokeKey ||
        key == SKTGraphicFlippedHorizontallyKey || key == SKTGraphicFlippedVerticallyKey) {
        const auto on = tw::boolValue(value);
        if (!on)
            return false;
        if (key == SKTGraphicIsDrawingFillKey)
            setDrawingFill(*on);
        else if (key == SKTGraphicIsDrawingStrokeKey)
            setDrawingStroke(*on);
        else if (key == SKTGraphicFlippedHorizontallyKey)
            setFlippedHorizontally(*on);
        else
            setFlippedVertically(*on);
        return true;
    }
    if (key == SKTGraphicFillColorKey || key == SKTGraphicStrokeColorKey) {
        const auto color = tw::exactValue<tw::Color>(value);
        if (!color)
            return false;
        if (key == SKTGraphicFillColorKey)
            setFillColor(*color);
        else
            setStrokeColor(*color);
        return true;
    }
    // The same pattern: the final else means the height. The four geometry keys end in setBounds,
    // the stroke width does not.
    if (key == SKTGraphicStrokeWidthKey || key == SKTGraphicXPositionKey || key == SKTGraphicYPositionKey ||
        key == SKTGraphicWidthKey || key == SKTGraphicHeightKey) {
        const auto number = tw::numberValue(value);
        if (!number)
            return false;
        if (key == SKTGraphicStrokeWidthKey)
            setStrokeWidth(*number);
        else if (key == SKTGraphicXPositionKey)
            setXPosition(*number);
        else if (key == SKTGraphicYPositionKey)
            setYPosition(*number);
        else if (key == SKTGraphicWidthKey)
            setWidth(*number);
        else
            setHeight(*number);
        return true;
    }
    return tw::Observable::setValueForKey(key, value);
}

bool SKTGraphic::automaticallyNotifiesObserversForKey(const QString& key) const {
    // They are announced through "bounds", which they depend on.
    if (key == SKTGraphicXPositionKey || key == SKTGraphicYPositionKey || key == SKTGraphicWidthKey ||
        key == SKTGraphicHeightKey)
        return false;
    return tw::Observable::automaticallyNotifiesObserversForKey(key);
}

// Each list comes from a virtual method, so a kind can change the dependencies of one property
// without overriding this lookup. One change of the bounds counts as a change of x, y, width,
// height and the drawing bounds.
QStringList SKTGraphic::keyPathsForValuesAffectingValueForKey(const QString& key) const {
    if (key == SKTGraphicXPositionKey)
        return keyPathsForValuesAffectingXPosition();
    if (key == SKTGraphicYPositionKey)
        return keyPathsForValuesAffectingYPosition();
    if (key == SKTGraphicWidthKey)
        return keyPathsForValuesAffectingWidth();
    if (key == SKTGraphicHeightKey)
        return keyPathsForValuesAffectingHeight();
    if (key == SKTGraphicDrawingBoundsKey)
        return keyPathsForValuesAffectingDrawingBounds();
    if (key == SKTGraphicDrawingContentsKey)
        return keyPathsForValuesAffectingDrawingContents();
    return tw::Observable::keyPathsForValuesAffectingValueForKey(key);
}

QStringList SKTGraphic::keyPathsForValuesAffectingDrawingBounds() const {
    return {SKTGraphicBoundsKey, SKTGraphicStrokeWidthKey};
}

// Bounds and stroke width are not listed here; they reach observers through the drawing bounds.
QStringList SKTGraphic::keyPathsForValuesAffectingDrawingContents() const {
    return {SKTGraphicIsDrawingFillKey, SKTGraphicFillColorKey, SKTGraphicIsDrawingStrokeKey,
            SKTGraphicStrokeColorKey};
}

// The position and size keys are left out because restoring the bounds restores all four at once.
QSet<QString> SKTGraphic::keysForValuesToObserveForUndo() const {
    return {SKTGraphicIsDrawingFillKey, SKTGraphicFillColorKey,   SKTGraphicIsDrawingStrokeKey,
            SKTGraphicStrokeColorKey,   SKTGraphicStrokeWidthKey, SKTGraphicBoundsKey};
}

// The key is ignored: the answer is a present but empty name, which is not the same as nullopt.
std::optional<QString> SKTGraphic::presentablePropertyNameForKey(const QString&) const {
    return QStringLiteral("");
}
