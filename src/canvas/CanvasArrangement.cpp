// The arrangement commands on the selected objects: alignments, grid, stacking, print flag,
// the layout panel's position and size fields and the sizing commands. Locked objects are
// passed over; only the stacking commands refuse a locked selection.
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/Globals.h"

namespace {

const QString kLockedMessage = QStringLiteral("Selected control is locked.");

// Moves without resizing. The barcode check comes after the new bounds are set, the same order
// that the grid and layout field commands follow.
void moveTo(SKTGraphic& graphic, double x, double y) {
    const tw::Rect b = graphic.bounds();
    graphic.setBounds({x, y, b.width(), b.height()});
    SKTGraphicView::check_barcode_and_set_control_bounds(&graphic);
}

// The layout panel's width or height field (designer unit) in points.
double fieldLengthInPoints(double value) {
    // The typed number goes from the designer's unit to millimetres and from there to points, the
    // unit in which the width and height setters are called here.
    const float millimetres = float(value) * Get_Unit_Convertor(Measument_Unit_Is, Unit_Millimetre);
    return MM_to_Points_Convert(millimetres);
}

} // namespace

// With one object selected the edges of the view are the target; with several, the edges of the
// first selected object. The centre alignments use the middle of the view in both cases, so
// several objects centred together end up on top of each other.
void SKTGraphicView::alignSelection(Alignment alignment) {
    const GraphicList selected = selectedGraphics();
    if (selected.empty())
        return;
    if (selected.size() == 1 && selected.front()->Is_Control_Locked())
        return;
    const double W = bounds().width();
    const double H = bounds().height();
    // Copied before the loop, so the target stays fixed while objects move. A locked first object
    // is not moved but still serves as the reference.
    const tw::Rect first = selected.front()->bounds();
    const bool single = selected.size() == 1;
    for (size_t i = 0; i < selected.size(); ++i) {
        SKTGraphic& g = *selected[i];
        if (g.Is_Control_Locked())
            continue;
        const tw::Rect b = g.bounds();
        const double w = b.width();
        const double h = b.height();
        // The edge alignments never move the reference object.
        const bool follower = single || i > 0;
        switch (alignment) {
        case Alignment::Centre:
            moveTo(g, W / 2 - w / 2, H / 2 - h / 2);
            break;
        case Alignment::Left:
            if (single)
                moveTo(g, 0, b.y());
            else if (follower && b.x() != first.x())
                moveTo(g, first.x(), b.y());
            break;
        // The right edges are made equal, not the x positions: with a first object at x 10 and
        // width 50 the edge is 60, so an object 20 wide goes to x 40.
        case Alignment::Right:
            if (single)
                moveTo(g, W - w, b.y());
            else if (follower && b.x() + w != first.x() + first.width())
                moveTo(g, first.x() + first.width() - w, b.y());
            break;
        case Alignment::Top:
            if (single)
                moveTo(g, b.x(), 0);
            else if (follower && b.y() != first.y())
                moveTo(g, b.x(), first.y());
            break;
        case Alignment::Bottom:
            if (single)
                moveTo(g, b.x(), H - h);
            else if (follower && b.y() + h != first.y() + first.height())
                moveTo(g, b.x(), first.y() + first.height() - h);
            break;
        // The first object takes part here like the others, as the target is the view and not the
        // object. One already centred in a larger selection is left untouched.
        case Alignment::HorizontalCentres:
            if (single || b.x() + w / 2 != W / 2)
                moveTo(g, W / 2 - w / 2, b.y());
            break;
        case Alignment::VerticalCentres:
            if (single || b.y() + h / 2 != H / 2)
                moveTo(g, b.x(), H / 2 - h / 2);
            break;
        }
    }
}

void SKTGraphicView::alignformCenter() { alignSelection(Alignment::Centre); }
void SKTGraphicView::alignLeftEdges() { alignSelection(Alignment::Left); }
void SKTGraphicView::alignRightEdges() { alignSelection(Alignment::Right); }
void SKTGraphicView::alignTopEdges() { alignSelection(Alignment::Top); }
void SKTGraphicView::alignBottomEdges() { alignSelection(Alignment::Bottom); }
void SKTGraphicView::alignHorizontalCenters() { alignSelection(Alignment::HorizontalCentres); }
void SKTGraphicView::alignVerticalCenters() { alignSelection(Alignment::VerticalCentres); }

void SKTGraphicView::alignWithGrid() {
    if (!_grid)
        return;
    for (const auto& graphic : selectedGraphics()) {
        if (graphic->Is_Control_Locked())
            continue;
        // The grid answers a whole rectangle, which replaces the position and the size together.
        graphic->setBounds(_grid->alignedRect(graphic->bounds()));
        check_barcode_and_set_control_bounds(graphic.get());
    }
}

// Takes the selected objects out of the list and puts them back as one block at its start or end,
// keeping their order among themselves. Index 0 is the front.
void SKTGraphicView::restackSelection(bool toFront) {
    if (There_Is_Any_Lock_Contrl()) {
        Show_MessageBox(kLockedMessage);
        return;
    }
    // Indexes and objects are both read before the removal, since afterwards the old indexes no
    // longer stand for these objects.
    const tw::IndexSet selection = selectionIndexes();
    const GraphicList moving = selectedGraphics();
    if (moving.empty())
        return;
    std::vector<int> from;
    for (int index : selection)
        if (index < int(graphics().size()))
            from.push_back(index);
    // The objects leave the label for a moment: the current one stays current.
    SKTGraphic* current = _Selected_Graphic;
    // If the removal is refused, nothing is inserted, as that would list the objects twice.
    if (!removeGraphicsAtIndexes(from))
        return;
    // The size is read after the removal: with five objects and two of them moving, three remain,
    // so sending to back inserts at 3 and 4.
    const int start = toFront ? 0 : int(graphics().size());
    std::vector<int> to;
    for (int i = 0; i < int(moving.size()); ++i)
        to.push_back(start + i);
    insertGraphics(moving, to);
    // The selection is set to the new places, so the same objects stay selected and the command
    // can be repeated.
    changeSelectionIndexes(tw::IndexSet(to));
    // The current object is put back only if the removal cleared it and nothing else has become
    // current, and only if it is among the moved objects.
    if (current && !_Selected_Graphic)
        for (const auto& graphic : moving)
            if (graphic.get() == current)
                _Selected_Graphic = current;
}

void SKTGraphicView::bringToFront() { restackSelection(true); }
void SKTGraphicView::sendToBack() { restackSelection(false); }

// Stores the flag as it is given in the unlocked selected objects; no redraw is asked for here.
void SKTGraphicView::print_contol_or_not(int flag) {
    for (const auto& graphic : selectedGraphics())
        if (!graphic->Is_Control_Locked())
            graphic->print_object = flag;
}

void SKTGraphicView::applyLayoutField(LayoutPanelField field) {
    // The field is read once, before the loop, so every object gets the same value even if moving
    // one changes what the panel shows. Without a value nothing is changed.
    const std::optional<double> value = window_.Layout_Panel_Value(field);
    if (!value)
        return;
    for (const auto& graphic : selectedGraphics()) {
        if (graphic->Is_Control_Locked())
            continue;
        const bool isBarcode = graphic->kind() == GraphicKind::Barcode;
        switch (field) {
        case LayoutPanelField::X:
            // Positions are handed over as the panel gives them, whereas width and height are
            // converted to points first.
            graphic->setXPosition(*value);
            break;
        case LayoutPanelField::Y:
            graphic->setYPosition(*value);
            break;
        case LayoutPanelField::Width:
            // A barcode keeps its size whatever is typed, but the check after the switch still
            // runs for it.
            if (!isBarcode)
                graphic->setWidth(fieldLengthInPoints(*value));
            break;
        case LayoutPanelField::Height:
            if (!isBarcode)
                graphic->setHeight(fieldLengthInPoints(*value));
            break;
        }
        // A barcode's batch pictures are centred where it was laid out last.
        check_barcode_and_set_control_bounds(graphic.get());
    }
}

void SKTGraphicView::Frame_main_Pic_X_Pos_Changed() { applyLayoutField(LayoutPanelField::X); }
void SKTGraphicView::Frame_main_Pic_Y_Pos_Changed() { applyLayoutField(LayoutPanelField::Y); }
void SKTGraphicView::Frame_main_Pic_Wdith_Changed() { applyLayoutField(LayoutPanelField::Width); }
void SKTGraphicView::Frame_main_Pic_Height_Changed() { applyLayoutField(LayoutPanelField::Height); }

// True matches widths, false heights. The first selected object gives the measure even if it is
// locked or a barcode, and is never changed itself; with fewer than two objects there is nothing
// to match.
void SKTGraphicView::makeSameSize(bool width) {
    const GraphicList selected = selectedGraphics();
    if (selected.size() < 2)
        return;
    const tw::Rect first = selected.front()->bounds();
    for (size_t i = 1; i < selected.size(); ++i) {
        SKTGraphic& g = *selected[i];
        if (g.Is_Control_Locked() || g.kind() == GraphicKind::Barcode)
            continue;
        // Objects that already have the measure are skipped, so their setter is not called for no
        // change.
        if (width && g.width() != first.width())
            g.setWidth(first.width());
        else if (!width && g.height() != first.height())
            g.setHeight(first.height());
    }
}

void SKTGraphicView::makeSameWidth() { makeSameSize(true); }
void SKTGraphicView::makeSameHeight() { makeSameSize(false); }

// Each object works out its own new size; no lock test is made at this level, and the same holds
// for the natural size below.
void SKTGraphicView::makeSameAsLabelSize() {
    for (const auto& graphic : selectedGraphics())
        graphic->makeSameAsLabelSize();
}

void SKTGraphicView::makeNaturalSize() {
    for (const auto& graphic : selectedGraphics())
        graphic->makeNaturalSize();
}
