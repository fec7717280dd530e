// Creation of label objects on the canvas: the one operation every new object passes.
#include "canvas/CanvasWindowServices.h"
#include "canvas/DrawingTools.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTDocument.h"
#include "model/SKTGraphicKinds.h"
#include "model/SKTImage.h"
#include "model/SKTSignature.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Text starts at this size even when the caller passes a rectangle: of that rectangle, text uses
// at most the origin.
constexpr tw::Size kTextCreationSize{70, 20};
constexpr tw::Size kCommandCreationSize{50, 50};

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The object the tool makes at `origin`, before its rectangle is imposed. `value` may change
// (a picture's value becomes the path it was made from).
std::shared_ptr<SKTGraphic> newGraphicForTool(int tool, std::optional<GraphicKind> graphicClass, tw::Point origin,
                                              QString& value, const QString& identifier,
                                              CanvasWindowServices& window) {
    // The tool decides before the class does: codes 8 to 12 return from their own cases, and
    // `graphicClass` counts only for the tools that reach the default.
    switch (tool) {
    case SKTImageTool: {
        std::shared_ptr<SKTGraphic> picture;
        // The library picture goes first, then a file named by `value`, then the placeholder. A
        // `value` that names no file still becomes the placeholder's text value below.
        if (fileExists(Library_Selected_Image)) {
            picture = SKTImage::initWithPath(origin, Library_Selected_Image, Use_Org_image_Or_Shred_it != 0);
            value = Library_Selected_Image;
        } else if (fileExists(value)) {
            picture = SKTImage::initWithPath_With_ID(origin, value, identifier);
        } else {
            picture = SKTImage::initWithPosition(origin, window.no_image());
        }
        if (!value.isEmpty())
            picture->Set_text_value(value);
        return picture;
    }
    case SKTImageLibraryTool: {
        value = Library_Selected_Image;
        std::shared_ptr<SKTGraphic> picture = SKTImage::initWithPath(origin, value, false);
        if (!value.isEmpty())
            picture->Set_text_value(value);
        return picture;
    }
    case SKTBarcodeTool:
        return SKTBarcode::initWithPosition(origin, window.barcode_sample_img());
    case SKTSignatureTool:
        Library_Selected_Image = QDir(Resource_Path).filePath(QStringLiteral("sign_sample.png"));
        return SKTSignature::initWithPosition(origin, window.sign_sample_img(), QStringLiteral("S"));
    case SKTFingerprintTool:
        return SKTSignature::initWithPosition(origin, window.fp_sample_img(), QStringLiteral("F"));
    default:
        break;
    }
    // The fallback kind is not reached from createGraphicOfClass, which lets a missing class
    // through only for the tool codes handled above.
    std::shared_ptr<SKTGraphic> graphic = New_Graphic_Of_Kind(graphicClass.value_or(GraphicKind::Graphic));
    if (graphicClass == GraphicKind::Text) {
        if (!value.isEmpty()) {
            graphic->Set_text_value(value);
            graphic->setDrawingStroke(false);
            graphic->setDrawingFill(false);
        }
    } else {
        const QString shapeCode = Shape_Code_For_Tool(tool);
        if (!shapeCode.isEmpty())
            graphic->Set_Shape_Type(shapeCode);
    }
    return graphic;
}

// Compares addresses, not contents, and gives -1 when the object is not in the list.
int indexOfGraphic(const SKTGraphicView::GraphicList& graphics, const SKTGraphic* graphic) {
    for (int i = 0; i < int(graphics.size()); ++i)
        if (graphics[i].get() == graphic)
            return i;
    return -1;
}

} // namespace

// An empty identifier matches nothing, so objects without one can be created repeatedly. Only text
// and pictures are searched; another kind with the same identifier does not count as a duplicate.
SKTGraphic* SKTGraphicView::Selcect_Ctrl_With_ID(const QString& identifier) const {
    if (identifier.isEmpty())
        return nullptr;
    for (const auto& graphic : graphics()) {
        if (!graphic)
            continue;
        const GraphicKind kind = graphic->kind();
        if ((kind == GraphicKind::Text || kind == GraphicKind::Image) && graphic->control_ID == identifier)
            return graphic.get();
    }
    return nullptr;
}

// Builds the object, inserts it and leaves the rest to finishCreation, at once or when the sizing
// drag ends. The undo group opened here is closed only there, so a new path through this method
// must still run `finish` exactly once.
void SKTGraphicView::createGraphicOfClass(std::optional<GraphicKind> graphicClass, const CanvasMouseEvent* event,
                                          bool use_rect, const tw::Rect& bound_rect, const QString& card_side,
                                          QString ctrl_value, const QString& ctrl_ID) {
    if (Selcect_Ctrl_With_ID(ctrl_ID))
        return;
    DrawingTools* tools = window_.drawingTools();
    const bool isText = graphicClass == GraphicKind::Text;
    // A text class forces the text tool whatever button was chosen last. With no tools object the
    // code falls back to the arrow, which makes nothing without a class.
    const int tool = isText ? int(SKTTextTool) : (tools ? tools->Selected_Control_Tool : int(SKTArrowTool));
    // Pictures, signatures and barcodes are chosen by the tool; everything else needs a class.
    if (!graphicClass && !(tool >= SKTImageTool && tool <= SKTFingerprintTool))
        return;

    // This call and the one ending finishCreation bracket the creation. The refusals above come
    // first, so that a refused creation records no step.
    window_.Insert_In_Undo_Redo();
    if (isText && tools)
        tools->Selected_Control_Tool = SKTTextTool;

    // One undo group holds the insertion, so that a creation left without any size can be
    // undone alone (at the top level or inside a group open around it), leaving no redo.
    tw::UndoManager* undo = _graphicsContainer ? &_graphicsContainer->undoManager() : nullptr;
    bool groupUndoable = false;
    if (undo) {
        undo->endEventGroup();
        // Kept for finishCreation: with registration off, the group would hold no insertion to
        // undo, and the object has to be removed by hand.
        groupUndoable = undo->isUndoRegistrationEnabled();
        undo->beginUndoGrouping();
    }
    changeSelectionIndexes(tw::IndexSet());

    tw::Point origin;
    tw::Size size;
    if (event) {
        origin = creationPressPoint(*event);
    } else {
        if (use_rect) {
            // The rectangle's origin holds only for an object with an identifier. Without one the
            // window picks the place for `card_side`, while the size chosen here stays.
            origin = bound_rect.origin;
            size = isText ? kTextCreationSize : bound_rect.size;
            if (ctrl_ID.isEmpty())
                origin = window_.Control_New_Point(card_side);
        } else {
            size = isText ? kTextCreationSize : kCommandCreationSize;
            origin = window_.Control_New_Point(card_side);
        }
        if (_grid) {
            // The far corner lies on the grid as well as the origin.
            const tw::Point snapped = _grid->constrainedPoint(origin);
            // Snapping the far corner can change the size. If a 70 x 20 text has its origin
            // snapped to (18, 18), its far corner is (88, 38); should the grid move that to (90,
            // 36), the size becomes 72 x 18.
            const tw::Point far = _grid->constrainedPoint({snapped.x + size.width, snapped.y + size.height});
            origin = snapped;
            size = {far.x - snapped.x, far.y - snapped.y};
        }
    }

    // `ctrl_ value` goes in by reference and may come back as the picture's path, so `finish` must
    // be made after this call to capture the final value.
    std::shared_ptr<SKTGraphic> graphic = newGraphicForTool(tool, graphicClass, origin, ctrl_value, ctrl_ID, window_);
    // A plain pointer that owns nothing, set before the insertion and cleared at the end of
    // finishCreation.
    _creatingGraphic = graphic.get();
    graphic->control_ID = ctrl_ID;
    graphic->setBounds({origin, size});
    insertGraphics({graphic}, {0});

    // Everything is captured by value because the drag receives `finish` as a stored function: the
    // shared pointer keeps the object alive, and the copied value does not depend on this method's
    // parameter.
    auto finish = [this, graphic, undo, groupUndoable, tool, ctrl_value] {
        finishCreation(graphic, undo, groupUndoable, tool, ctrl_value);
    };
    // Barcodes and locked objects are not sized by the drag, even when a press created them.
    const bool isBarcode = graphic->kind() == GraphicKind::Barcode;
    if (event && !isBarcode && !graphic->Is_Control_Locked())
        sizeCreatedGraphicWithMouse(graphic, *event, finish);
    else
        finish();
}

void SKTGraphicView::finishCreation(const std::shared_ptr<SKTGraphic>& graphic, tw::UndoManager* undo,
                                    bool groupUndoable, int tool, const QString& ctrl_value) {
    const bool isBarcode = graphic->kind() == GraphicKind::Barcode;
    const tw::Rect bounds = graphic->bounds();
    // Both sides must be zero to count as no size: a horizontal line of 40 x 0 stays. A barcode is
    // exempt, as completeBarcode settles its bounds later.
    if (bounds.width() == 0 && bounds.height() == 0 && !isBarcode) {
        // A press without a drag: nothing stays, on the label or on the redo side.
        if (undo)
            undo->endUndoGrouping();
        // The group must be closed before it is undone. Registration is off only around the undo,
        // and the two calls must stay paired or later edits would go unrecorded.
        if (groupUndoable) {
            undo->disableUndoRegistration();
            undo->undoNestedGroup();
            undo->enableUndoRegistration();
        } else {
            // The position is looked up afresh instead of assuming the 0 used at insertion; -1
            // means the object has already left the list.
            const int index = indexOfGraphic(graphics(), graphic.get());
            if (index >= 0)
                removeGraphicsAtIndexes({index});
        }
        _Selected_Graphic = nullptr;
    } else {
        const int index = indexOfGraphic(graphics(), graphic.get());
        // Selecting and starting the edit come before the group closes, so whatever they register
        // belongs to the creation.
        changeSelectionIndexes(index >= 0 ? tw::IndexSet{index} : tw::IndexSet());
        startEditingGraphic(graphic.get());
        if (undo)
            undo->endUndoGrouping();
        _Selected_Graphic = graphic.get();
        if (tool == SKTBarcodeTool && isBarcode)
            completeBarcode(*graphic, ctrl_value);
    }

    // The arrow is set directly, without Select_tool_action, so no listener hears of it and no
    // further creation starts. The closing record comes last, after a barcode has its picture.
    _creatingGraphic = nullptr;
    if (DrawingTools* tools = window_.drawingTools())
        tools->Selected_Control_Tool = SKTArrowTool;
    window_.Insert_In_Undo_Redo();
}

// `ctrl_value` is a mode here, not the encoded text: empty draws the sample "0123", while the two
// markers take the value from their panel. The counter rises first, so a BAR_CTRL of 4 gives
// "BAR_5", replacing the identifier the caller passed.
void SKTGraphicView::completeBarcode(SKTGraphic& barcode, const QString& ctrl_value) {
    ++BAR_CTRL;
    barcode.control_ID = QStringLiteral("BAR_%1").arg(BAR_CTRL);
    tw::Picture picture;
    if (ctrl_value.isEmpty()) {
        window_.Set_Barcode_Prop_To_Control(barcode, true);
        picture = window_.Get_Image_From_Val(QStringLiteral("0123"), barcode.header_val, barcode.footer_val);
    } else if (ctrl_value == QLatin1String("PASS_BAR")) {
        // The panel's settings go into the barcode before it is rendered, because the header and
        // footer passed to the rendering are read back from it.
        const QString value = Take_Barcode_Panel_Settings(barcode, window_.Barcode_Panel_Values());
        window_.Set_Barcode_Prop_To_Control(barcode, true);
        picture = window_.Get_Image_From_Val(value, barcode.header_val, barcode.footer_val);
    } else if (ctrl_value == QLatin1String("PASS_QR")) {
        const QString value = Take_Advanced_Qr_Panel_Settings(barcode, window_.Advanced_Qr_Panel_Values());
        window_.Set_Barcode_Prop_To_Control(barcode, true);
        picture = window_.Get_Image_From_Val(value, barcode.header_val, barcode.footer_val);
    }
    // Any other value renders nothing: the object must not show the previous barcode's picture.
    Barcode_output_image = picture;
    barcode.Set_Barcode_image(picture);
    check_barcode_and_set_control_bounds(&barcode);
}
