#pragma once
// The base of every object placed on a label. It owns the geometry (a bounds rectangle
// in label points, origin top-left, y downwards), the fill and outline switches, the
// text storage and the settings of all kinds (SKTGraphicSettings); it answers hit-tests,
// places and hit-tests the eight selection handles, resizes itself when a handle is
// dragged, publishes its observable keys and the keys the document watches for undo.
// It draws nothing itself: each kind brings its own drawing.
//
// Behaviour chosen by kind tests kind(), the exact kind the object was made as, so it
// never extends to further subclasses of a kind.
#include "model/GraphicScripting.h"
#include "model/SKTGraphicKeys.h"
#include "model/SKTGraphicSettings.h"
#include "model/TextStorage.h"
#include "platform/DrawingContext.h"
#include "platform/KeyedArchive.h"
#include "platform/Observable.h"
#include "platform/PlistValue.h"

#include <QPainterPath>
#include <QSet>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SKTError;

enum class GraphicKind {
    Graphic, // the base itself, or a subclass that is none of the six kinds
    Line,
    Text,
    Shape,
    Image,
    Signature,
    Barcode,
};

// Marks the constructor that leaves every setting zero, empty or off (unarchiving).
struct SKTGraphicZeroValues {};

inline constexpr double SKTGraphicHandleWidth = 8.0;
inline constexpr double SKTGraphicHandleHalfWidth = 4.0;

// Handle codes; "top" is the smallest y.
enum SKTGraphicHandle : int {
    SKTGraphicNoHandle = 0,
    SKTGraphicTopLeftHandle = 1,
    SKTGraphicTopMiddleHandle = 2,
    SKTGraphicTopRightHandle = 3,
    SKTGraphicMiddleLeftHandle = 4,
    SKTGraphicMiddleRightHandle = 5,
    SKTGraphicBottomLeftHandle = 6,
    SKTGraphicBottomMiddleHandle = 7,
    SKTGraphicBottomRightHandle = 8,
};

// A rotation by `degrees` about (x, y).
QTransform RotationTransform(double degrees, double x, double y);

class SKTGraphic : public tw::Observable, public SKTGraphicSettings {
  public:
    // A new graphic with the defaults of a new object.
    SKTGraphic();
    // A graphic whose every setting is zero, empty or off.
    explicit SKTGraphic(SKTGraphicZeroValues);
    ~SKTGraphic() override;

    GraphicKind kind() const { return kind_; }

    // --- Geometry -------------------------------------------------------------------
    tw::Rect bounds() const { return _bounds; }
    // Stores the rectangle as given (no normalising, no minimum size; each component brought
    // inside the layout bounds, model/LayoutBounds.h), announces "bounds"
    // and the keys derived from it, then shows the new position in the main window.
    virtual void setBounds(const tw::Rect& bounds);
    // The same for a graphic still being made (read from a design file): it is on no canvas
    // yet, so the main window's position fields, which show the selection, are left alone.
    void setBoundsWhileMaking(const tw::Rect& bounds);
    double xPosition() const { return _bounds.x(); }
    double yPosition() const { return _bounds.y(); }
    double width() const { return _bounds.width(); }
    double height() const { return _bounds.height(); }
    // Each replaces one component through setBounds, so kinds see every change.
    void setXPosition(double x);
    void setYPosition(double y);
    void setWidth(double width);
    void setHeight(double height);
    // The area to redraw: the bounds (rotated for a shape, the path's box for a line)
    // grown by the handle half width or half the outline, whichever is larger, plus one.
    tw::Rect drawingBounds() const;

    // --- Fill and outline -----------------------------------------------------------
    virtual bool isDrawingFill() const { return _isDrawingFill; }
    // The stored switches, whatever the kind answers above (for a barcode the fill
    // switch means a clear background to the render engine).
    bool drawingFillSetting() const { return _isDrawingFill; }
    bool drawingStrokeSetting() const { return _isDrawingStroke; }
    void setDrawingFill(bool on);
    tw::Color fillColor() const { return _fillColor; }
    void setFillColor(const tw::Color& color);
    virtual bool isDrawingStroke() const { return _isDrawingStroke; }
    void setDrawingStroke(bool on);
    tw::Color strokeColor() const { return _strokeColor; }
    void setStrokeColor(const tw::Color& color);
    double strokeWidth() const { return _strokeWidth; }
    void setStrokeWidth(double width);
    // The property panels write the outline and the fill as plain fields: no observer hears
    // them, so the document records no undo step of its own; the panel takes one snapshot of
    // the whole design after its change.
    void writeDrawingStroke(bool on) { _isDrawingStroke = on; }
    void writeStrokeColor(const tw::Color& color) { _strokeColor = color; }
    void writeStrokeWidth(double width) { _strokeWidth = width; }
    void writeDrawingFill(bool on) { _isDrawingFill = on; }
    void writeFillColor(const tw::Color& color) { _fillColor = color; }
    void writeFlips(bool horizontally, bool vertically) {
        _isFlippedHorizontally = horizontally;
        _isFlippedVertically = vertically;
    }
    virtual bool canSetDrawingFill() const { return true; }
    virtual bool canSetDrawingStroke() const { return true; }
    // The colour panel's colour: turns the fill on and takes the colour, by key, so that
    // observers (and so undo) see both changes. Kinds that cannot fill ignore it.
    virtual void setColor(const tw::Color& color);

    // --- Flips (a picture mirrors itself; other kinds only keep the flags) ----------
    bool isFlippedHorizontally() const { return _isFlippedHorizontally; }
    bool isFlippedVertically() const { return _isFlippedVertically; }
    virtual void setFlippedHorizontally(bool flipped);
    virtual void setFlippedVertically(bool flipped);
    virtual void flipHorizontally() {}
    virtual void flipVertically() {}

    // --- Paths ----------------------------------------------------------------------
    // The outline a kind draws; none (and a log line) for a kind that did not provide one.
    virtual std::optional<QPainterPath> bezierPathForDrawing() const;
    // `path` rotated by `angle` degrees about `centre`; the path itself for an angle of 0.
    static QPainterPath rotatedPath(const QPainterPath& path, double angle, tw::Point centre);

    // --- Drawing ----------------------------------------------------------------------
    // Draws the object inside its bounds into `context` (the flipped label space of the
    // canvas or the off-screen renderer). The flag is set while the canvas creates or edits
    // the object. The base draws nothing; each kind brings its own drawing.
    virtual void drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited);
    // What drawContentsInView would draw afresh into pixels the object keeps between repaints,
    // when the object shows in `dirty`, added to `gathering` so that a window showing many
    // objects anew makes them all at once. Draws nothing. The base keeps no pixels.
    virtual void gatherContentsInView(tw::DrawingContext& context, const tw::Rect& dirty,
                                      tw::RasterCacheGathering& gathering) {
        (void)context;
        (void)dirty;
        (void)gathering;
    }
    // Draws the handles of a selected object, red when `lock_hai` (the object is locked).
    virtual void drawHandlesInView(tw::DrawingContext& context, bool lock_hai) const;
    static void drawHandleInView(tw::DrawingContext& context, tw::Point point, bool lock_hai);

    // --- Handles and hit-testing ----------------------------------------------------
    // Where a handle sits on `bounds`; the origin for SKTGraphicNoHandle or an unknown code.
    static tw::Point handlePosition(const tw::Rect& bounds, int handle);
    // The square a handle covers, centred on its position.
    static tw::Rect handleRect(tw::Point handlePoint);
    static bool isHandleAtPoint(tw::Point handlePoint, tw::Point point);
    // The handles to draw, in drawing order. The drawing layer draws a square at each
    // (red when the graphic is locked); a line has its own two.
    virtual std::vector<tw::Point> handlePositionsForDrawing() const;
    // The first handle hit in code order, else SKTGraphicNoHandle.
    virtual int handleUnderPoint(tw::Point point) const;
    virtual bool isContentsUnderPoint(tw::Point point) const;
    // One drag step of `handle` to `point`; returns the handle for the next step (it
    // changes when the drag crosses the opposite edge and the graphic mirrors itself).
    // A step that would leave the label wholly keeps the bounds. Barcodes answer 0.
    virtual int resizeByMovingHandle(int handle, tw::Point point);
    // The handle a new graphic is sized with while it is being created.
    virtual int creationSizingHandle() const { return SKTGraphicBottomRightHandle; }

    // --- Sizes ----------------------------------------------------------------------
    virtual bool canMakeNaturalSize() const { return width() != height(); }
    virtual void makeNaturalSize();
    void makeSameAsLabelSize();

    // --- Data binding ---------------------------------------------------------------
    // Stores the type and clears the bindings the new type does not use.
    void Set_Data_source_type(int type);
    int data_source_type_val() const { return data_source_type; }
    void Set_Batch_List_Name(const QString& name) { batch_list_name = name; }
    QString batch_list_name_val() const { return batch_list_name; }
    void Set_Batch_List_Index(int index) { batch_list_index = index; }
    int batch_list_index_val() const { return batch_list_index; }
    void Set_Hdr_Batch_List_Name(const QString& name) { batch_hdr_list_name = name; }
    QString batch_Hdr_list_name_val() const { return batch_hdr_list_name; }
    void Set_Hdr_Batch_List_Index(int index) { batch_hdr_list_index = index < 0 ? -1 : index; }
    int batch_Hdr_list_index_val() const { return batch_hdr_list_index; }
    void Set_Ftr_Batch_List_Name(const QString& name) { batch_ftr_list_name = name; }
    QString batch_Ftr_list_name_val() const { return batch_ftr_list_name; }
    void Set_Ftr_Batch_List_Index(int index) { batch_ftr_list_index = index < 0 ? -1 : index; }
    int batch_Ftr_list_index_val() const { return batch_ftr_list_index; }
    void Set_Excel_binding(bool bound) { excel_binding = bound; }
    void Set_Excel_binding_Index(int column) { excel_col_indx = column < 0 ? -1 : column; }

    // --- Text -----------------------------------------------------------------------
    // The text storage, made on first use from Text_Value in the default text font.
    TextStorage& Text_contents();
    // The storage if it was made already.
    TextStorage* textStorageIfMade() const { return _Text_contents.get(); }
    // Stores the text (a null string counts as empty) and replaces the storage's text.
    void Set_text_value(const QString& text);

    // --- Barcode picture ------------------------------------------------------------
    // Stores the picture; a present picture also gives the graphic its size.
    void Set_Barcode_image(const tw::Picture& picture);
    // Stores the value of the symbology kind in use (two-dimensional or linear).
    void Set_Barcode_value(const QString& value);
    void Set_Barcode_image_control_bounds() { bar_image_ctrl_bounds = _bounds; }
    void Set_Barcode_Header(const QString& text) { header_val = text; }
    void Set_Barcode_Footer(const QString& text) { footer_val = text; }
    void Set_QR_Logo_VAR(bool useLogo, const QString& logoPath) {
        USE_QR_LOGO = useLogo;
        USE_QR_LOGO_PATH = logoPath;
    }

    // --- Plain accessors ------------------------------------------------------------
    QString strokeBorderType() const { return _stroke_border_type; }
    QString fill_type() const { return _fill_type; }
    QString fill_hatch_type() const { return _fill_hatch_type; }
    tw::Color fill_hatch_bk_clr() const { return _fill_htch_clr; }
    tw::Color fill_Grad_clr1() const { return _fill_Grad_clr1; }
    tw::Color fill_Grad_clr2() const { return _fill_Grad_clr2; }
    double fill_grad_angle() const { return _fill_grad_angle; }
    double Get_Image_Trnsp_val() const { return img_trnsp_val; }
    double Get_Hue_val() const { return hue_val; }
    int Get_Line_Ori() const { return _line_ori; }
    int Get_Line_Cap_Style() const { return _line_cap_style; }
    QString Get_shape_type() const { return _shape_type; }
    void Set_Shape_Type(const QString& type) { _shape_type = type; }
    QString Sign_Or_FP_Val() const { return sign_or_fingureprint; }
    void Set_Sign_Or_FP(const QString& code) { sign_or_fingureprint = code; }
    QString FilePath() const { return _file_path; }
    void Set_Control_File_path(const QString& path) { _file_path = path; }
    tw::Font Text_Font_value() const { return text_ctrl_font; }
    tw::Color Text_Color_Value() const { return txt_clr; }
    void Set_Ctrl_Is_Visible(bool visible) { ctrl_is_visible = visible; }
    bool Is_Control_Locked() const { return ctrl_is_locked; }

    // --- Observation and undo -------------------------------------------------------
    QVariant valueForKey(const QString& key) const override;
    bool setValueForKey(const QString& key, const QVariant& value) override;
    // The four keys derived from the bounds never announce changes by themselves.
    bool automaticallyNotifiesObserversForKey(const QString& key) const override;
    QStringList keyPathsForValuesAffectingValueForKey(const QString& key) const override;
    virtual QStringList keyPathsForValuesAffectingXPosition() const { return {SKTGraphicBoundsKey}; }
    virtual QStringList keyPathsForValuesAffectingYPosition() const { return {SKTGraphicBoundsKey}; }
    virtual QStringList keyPathsForValuesAffectingWidth() const { return {SKTGraphicBoundsKey}; }
    virtual QStringList keyPathsForValuesAffectingHeight() const { return {SKTGraphicBoundsKey}; }
    virtual QStringList keyPathsForValuesAffectingDrawingBounds() const;
    virtual QStringList keyPathsForValuesAffectingDrawingContents() const;
    // The keys whose changes the document records for undo; kinds add their own.
    virtual QSet<QString> keysForValuesToObserveForUndo() const;
    // The name an undo action shows for a key: empty for the base keys; none (a fault
    // the document reports) for a key a kind observes without naming it.
    virtual std::optional<QString> presentablePropertyNameForKey(const QString& key) const;

    // --- Groups of graphics ---------------------------------------------------------
    // Union of the bounds; the zero rectangle for no graphics. Graphics without area add nothing.
    static tw::Rect boundsOfGraphics(std::span<SKTGraphic* const> graphics);
    // Union of the drawing bounds; the whole label for no graphics.
    static tw::Rect drawingBoundsOfGraphics(std::span<SKTGraphic* const> graphics);
    // Moves every unlocked graphic by (dx, dy), except one that would leave the label wholly.
    static void translateGraphics(std::span<SKTGraphic* const> graphics, double dx, double dy);
    // Places the first graphic at (x, y) and each further one at the next automatic placing point.
    static void Paste_Location_Of_Graphics(std::span<SKTGraphic* const> graphics, double x, double y,
                                           const QString& cardSide);
    // A random point inside `rect` (whole-point steps from its origin).
    static tw::Point randomPoint(const tw::Rect& rect);

    // --- Scripting ------------------------------------------------------------------
    GraphicScriptingContainer* scriptingContainer() const { return _scriptingContainer; }
    void setScriptingContainer(GraphicScriptingContainer* container) { _scriptingContainer = container; }
    ScriptSpecifierResult objectSpecifier() const;
    std::optional<tw::Color> scriptingFillColor() const;
    std::optional<tw::Color> scriptingStrokeColor() const;
    std::optional<double> scriptingStrokeWidth() const;
    // Each answers the error a script command would report, or none on success.
    std::optional<ScriptError> setScriptingFillColor(const std::optional<tw::Color>& color);
    std::optional<ScriptError> setScriptingStrokeColor(const std::optional<tw::Color>& color);
    std::optional<ScriptError> setScriptingStrokeWidth(const std::optional<double>& width);

    // --- Keyed archive (SKTGraphicArchive.cpp) ---------------------------------------
    // The kind as archives record it: "SKTLine", "SKTText", "Shape_Control", "SKTImage",
    // "SKTSignature", "SKTBarcode", or "SKTGraphic" for anything else.
    QString className() const;
    // Writes the common group, the binding group (text, picture and barcode only) and the
    // group of the exact kind, each under the field's own name.
    void encodeWithCoder(tw::KeyedArchiver& coder) const;
    // A graphic of the recorded kind, started from zero values and filled from the keys it
    // finds: a missing key, or one of another type, leaves zero, no or empty. Null when the
    // recorded class is no graphic. A picture's filtered picture is made again.
    static std::unique_ptr<SKTGraphic> initWithCoder(const tw::KeyedUnarchiver& coder);
    // The keyed archive with this graphic at its root; empty, with a log line, when it cannot
    // be written.
    QByteArray archivedData() const;
    // The graphic of archivedData(); null when the data is no graphic archive.
    static std::unique_ptr<SKTGraphic> graphicWithArchivedData(const QByteArray& data);

    // --- Copy (SKTGraphicCopy.cpp) ---------------------------------------------------
    // A new graphic of the same kind carrying every setting of this one: geometry, fill and
    // outline, text and its attributes, fonts, shadow, barcode and picture settings and
    // pictures. Observers, the scripting container and what a kind loads for itself are
    // not carried.
    virtual std::unique_ptr<SKTGraphic> copyWithZone() const;

    // --- Property dictionary (SKTGraphicProperties.cpp) ------------------------------
    // "bounds" (rectangle string), "drawingFill" and "drawingStroke" (yes/no),
    // "fillColor" and "strokeColor" (sequential archive data), "strokeWidth" (number). Not
    // const: a text's dictionary carries its storage, which is made on first use.
    virtual tw::PlistDict properties();
    // For a new graphic: takes each of those keys whose value has the expected type.
    virtual void initWithProperties(const tw::PlistDict& properties);
    // The property dictionary as text.
    QString description();

    // --- Archives of graphics and the pasteboard form (SKTGraphicPasteboard.cpp) -----
    // One keyed archive per graphic, in order (a graphic that cannot be written is left out).
    static QList<QByteArray> propertiesWithGraphics(std::span<SKTGraphic* const> graphics);
    // A binary property list whose root is the array of propertiesWithGraphics.
    static QByteArray pasteboardDataWithGraphics(std::span<SKTGraphic* const> graphics);
    // The graphics of pasteboard data, made ready to paste; nothing, with error 2, when the
    // data is no property list whose root is an array of a bounded size.
    static std::optional<std::vector<std::unique_ptr<SKTGraphic>>>
    graphicsWithPasteboardData(const QByteArray& data, SKTError* error = nullptr);
    // The graphics of an array of archives that may come from another program: an element
    // that is no archive of one of the six kinds with the value types and bounds they write
    // is skipped. Each graphic read gets an empty identifier (a barcode the next "BAR_%d")
    // and is unlocked; a picture whose file exists is loaded again from it.
    static std::vector<std::unique_ptr<SKTGraphic>> graphicsWithProperties(const tw::PlistArray& archives);

  protected:
    // Kinds pass their own kind, so that exact-kind rules apply from the first moment.
    explicit SKTGraphic(GraphicKind kind);
    SKTGraphic(GraphicKind kind, SKTGraphicZeroValues);

    bool _boundsBeingChangedToMatchContents = false;
    tw::Rect _bounds;
    bool _isDrawingFill = false;
    tw::Color _fillColor;
    bool _isDrawingStroke = false;
    tw::Color _strokeColor;
    double _strokeWidth = 0;
    bool _isFlippedHorizontally = false;
    bool _isFlippedVertically = false;
    GraphicScriptingContainer* _scriptingContainer = nullptr; // not owned
    std::unique_ptr<TextStorage> _Text_contents;

  private:
    // The one list of archive keys, read by the writer, the reader and the check.
    friend struct SKTGraphicCoding;

    void applyNewGraphicDefaults();
    // Reads the bounds, edits one component and sets them, announced under `key`.
    void replaceBoundsComponent(const QString& key, const std::function<void(tw::Rect&)>& edit);

    GraphicKind kind_ = GraphicKind::Graphic;
};
