/*
 * Carries a panel's control values into the selected objects: filter the selection by kind, write,
 * hand each object to the canvas, then redraw and snapshot once for the whole batch. A global
 * flag, raised by the guard for its lifetime, turns that write-back into a no-op while controls
 * are being filled. The border functions convert between combo index and stored code, so the code
 * table and the title list must keep one order.
 */
#include "panels/ChangeRoad.h"

#include "canvas/SKTGraphicView.h"
#include "model/Globals.h"
#include "panels/PanelHost.h"

#include <QColor>
#include <QStringList>
#include <cmath>

namespace panels {

namespace {
const char* const kBorderCodes[] = {"S", "DA", "DO", "DD", "DDD"};
} // namespace

void writeSelected(PanelHost& host, GraphicKind kind, const std::function<void(SKTGraphic&, int)>& write) {
    if (Not_Draw_Only_Prop_Change)
        return;
    SKTGraphicView* canvas = host.canvas();
    const SKTGraphicView::GraphicList selected = canvas ? canvas->selectedGraphics() : SKTGraphicView::GraphicList{};
    if (selected.empty())
        return;
    for (const auto& graphic : selected) {
        if (!graphic || graphic->kind() != kind)
            continue;
        // The count covers the whole selection, not the matches: two pictures and a line give 3
        // for each picture.
        write(*graphic, int(selected.size()));
        canvas->startEditingGraphic(graphic.get());
    }
    host.canvasWindow().Refresh_Canvas();
    host.canvasWindow().Insert_In_Undo_Redo();
}

void Fill_And_Set_Color_Event_Generator(PanelHost& host, const QColor& color) {
    SKTGraphicView* canvas = host.canvas();
    if (!canvas)
        return;
    const tw::Color chosen = tw::Color::fromQColor(color);
    for (const auto& graphic : canvas->selectedGraphics())
        if (graphic)
            graphic->setColor(chosen);
}

void Print_object_chk_changed(PanelHost& host, int state) {
    SKTGraphicView* canvas = host.canvas();
    if (!canvas)
        return;
    canvas->print_contol_or_not(state);
    host.canvasWindow().Insert_In_Undo_Redo();
}

QString Return_Border_Style_Str_On_index(int index) {
    if (index < 0 || index > 4)
        return QStringLiteral("S");
    return QLatin1String(kBorderCodes[index]);
}

int borderStyleIndex(const QString& code) {
    for (int i = 0; i < 5; ++i)
        if (code == QLatin1String(kBorderCodes[i]))
            return i;
    return -1;
}

QStringList borderStyleTitles() {
    return {QStringLiteral("Solid"), QStringLiteral("Dashed"), QStringLiteral("Dotted"), QStringLiteral("Dash dot"),
            QStringLiteral("Dash dot dot")};
}

int percentOf(double fraction) {
    return int(std::lround(fraction * 100.0));
}

PanelFillingGuard::PanelFillingGuard() { Not_Draw_Only_Prop_Change = true; }
// Clears the flag rather than restoring it, so guards must not nest: an inner one ending would let
// write-backs through during the outer fill.
PanelFillingGuard::~PanelFillingGuard() { Not_Draw_Only_Prop_Change = false; }

} // namespace panels
