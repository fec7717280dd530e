/*
 * Turns the choice of a tool into a new object on the canvas. A click stores the tool code in the
 * global Selected_Control_Tool and tells the listeners; once observeToolChanges has been called,
 * selectedToolDidChange is among them, asks for a picture where the tool needs one and has the
 * canvas create the object. The window is refreshed after that. Since the code is global,
 * currentGraphicClass gives the same answer to a listener and to a mouse press on the canvas.
 */
#include "canvas/DrawingTools.h"

#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "model/Globals.h"
#include "model/Log.h"

#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QWidget>

// The shape tools share one class, and Shape_Code_For_Tool tells them apart. A tool without a
// class, such as the arrow, gives none, which callers take as nothing to create.
std::optional<GraphicKind> Graphic_Class_For_Tool(int tool) {
    switch (tool) {
    case SKTLineTool:
        return GraphicKind::Line;
    case SKTTextTool:
        return GraphicKind::Text;
    case SKTRectTool:
    case SKTCircleTool:
    case SKTRoundRectTool:
    case SKTTriangleTool:
    case SKTDiamondTool:
    case SKTStarTool:
    case SKTDoubleStarTool:
    case SKTPolygonTool:
        return GraphicKind::Shape;
    case SKTImageTool:
    case SKTImageLibraryTool:
        return GraphicKind::Image;
    case SKTBarcodeTool:
        return GraphicKind::Barcode;
    case SKTSignatureTool:
    case SKTFingerprintTool:
        return GraphicKind::Signature;
    default:
        return std::nullopt;
    }
}

// Gives an empty string for a tool that draws no shape.
QString Shape_Code_For_Tool(int tool) {
    switch (tool) {
    case SKTRectTool:
        return QStringLiteral("R");
    case SKTCircleTool:
        return QStringLiteral("C");
    case SKTRoundRectTool:
        return QStringLiteral("RR");
    case SKTTriangleTool:
        return QStringLiteral("T");
    case SKTDiamondTool:
        return QStringLiteral("D");
    case SKTStarTool:
        return QStringLiteral("S");
    case SKTDoubleStarTool:
        return QStringLiteral("DS");
    case SKTPolygonTool:
        return QStringLiteral("P");
    default:
        return {};
    }
}

DrawingTools::DrawingTools(CanvasWindowServices& window, SKTGraphicView* canvas) : window_(window), canvas_(canvas) {}

// Ids count up and are not reused, so a stale id cannot remove a later listener.
int DrawingTools::addToolChangeListener(Listener listener) {
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void DrawingTools::removeToolChangeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// Call this once per object: each call adds another listener, its id is dropped, and two of them
// would create two objects for one click.
void DrawingTools::observeToolChanges() {
    addToolChangeListener([](DrawingTools& tools) { tools.selectedToolDidChange(); });
}

// The code is stored first because the listeners read it from the global. Choosing the current
// tool again still notifies, so a second click on a tool creates a second object.
void DrawingTools::chooseTool(int tool) {
    Selected_Control_Tool = tool;
    Select_tool_action();
}

void DrawingTools::Arrow_Tool_Clicked() { chooseTool(SKTArrowTool); }
void DrawingTools::Line_Tool_Clicked() { chooseTool(SKTLineTool); }
void DrawingTools::Text_Tool_Clicked() { chooseTool(SKTTextTool); }
void DrawingTools::Rect_Tool_Clicked() { chooseTool(SKTRectTool); }
void DrawingTools::Circle_Tool_Clicked() { chooseTool(SKTCircleTool); }
void DrawingTools::Round_Rect_Tool_Clicked() { chooseTool(SKTRoundRectTool); }
void DrawingTools::Triangle_Tool_Clicked() { chooseTool(SKTTriangleTool); }
void DrawingTools::Diamond_Tool_Clicked() { chooseTool(SKTDiamondTool); }
void DrawingTools::Image_Tool_Clicked() { chooseTool(SKTImageTool); }
void DrawingTools::Image_Library_Tool_Clicked() { chooseTool(SKTImageLibraryTool); }
void DrawingTools::Barcode_Tool_Clicked() { chooseTool(SKTBarcodeTool); }
void DrawingTools::Signature_Tool_Clicked() { chooseTool(SKTSignatureTool); }
void DrawingTools::Fingure_Print_Tool_Clicked() { chooseTool(SKTFingerprintTool); }
void DrawingTools::Star_Tool_Clicked() { chooseTool(SKTStarTool); }
void DrawingTools::Double_Star_Tool_Clicked() { chooseTool(SKTDoubleStarTool); }
void DrawingTools::Polygon_Tool_Clicked() { chooseTool(SKTPolygonTool); }

void DrawingTools::Select_tool_action() {
    // A listener may add or remove listeners while it is told.
    const auto listeners = listeners_;
    // Walking the copy means that a listener removed during the round is still called in it, and
    // one added waits for the next change.
    for (const auto& entry : listeners)
        entry.second(*this);
    window_.Refresh_Canvas();
    // Read after the listeners have run, so the panels follow whatever selection they left.
    window_.Show_RHS_Properties(canvas_ ? canvas_->_Selected_Graphic : nullptr);
}

// Notifies like chooseTool but leaves out the canvas refresh and the panel refill.
// selectedToolDidChange finds no class for the arrow and creates nothing.
void DrawingTools::selectArrowTool() {
    Selected_Control_Tool = SKTArrowTool;
    const auto listeners = listeners_;
    for (const auto& entry : listeners)
        entry.second(*this);
}

std::optional<GraphicKind> DrawingTools::currentGraphicClass() const {
    return Graphic_Class_For_Tool(Selected_Control_Tool);
}

// Creates the chosen tool's object at once, without waiting for a drag. The choosers run first, so
// a cancelled choice leaves the canvas unchanged.
void DrawingTools::selectedToolDidChange() {
    tw::Size size{50, 50};
    std::optional<GraphicKind> graphicClass = currentGraphicClass();
    // Class and tool are both taken before a chooser opens, so the tests below agree with each
    // other even if the global changes meanwhile.
    const int tool = Selected_Control_Tool;
    if (graphicClass == GraphicKind::Image && tool == SKTImageTool) {
        if (!window_.Browse_User_Image_Manually())
            return;
    }
    if (graphicClass == GraphicKind::Image && tool == SKTImageLibraryTool) {
        if (window_.Open_Image_Library_Window(QStringLiteral("C")) == 1) {
            // Stored before the object is created below, so the new path is already in the global
            // by then.
            Library_Selected_Image = window_.lib_window_sel_file();
            Show_NSLog_Message(Library_Selected_Image);
        } else {
            // Without a class the check below returns, just as a cancelled file chooser returns
            // above.
            graphicClass.reset();
        }
    }
    // Barcodes start at 120 x 60 and signatures at 100 x 50. The fingerprint tool shares the
    // signature class, so the tool is tested too and a fingerprint keeps 50 x 50.
    if (graphicClass == GraphicKind::Barcode && tool == SKTBarcodeTool)
        size = {120, 60};
    else if (graphicClass == GraphicKind::Signature && tool == SKTSignatureTool)
        size = {100, 50};
    if (!graphicClass || !canvas_)
        return;
    // No event is passed, so the fixed rectangle at the origin is given instead; a mouse press
    // passes its event and an empty rectangle.
    canvas_->createGraphicOfClass(graphicClass, nullptr, true, {{0, 0}, size}, QStringLiteral("F"), QString(),
                                  QString());
}

// A null graphic fills the panels for the label itself, then the border tab is brought forward. If
// the tab is not in this tab view, indexOf gives -1 and the current tab stays.
void DrawingTools::Watermark_Tool_Clicked(QTabWidget* sett_tab, QWidget* card_brdr_tab) {
    window_.Show_RHS_Properties(nullptr);
    if (sett_tab && card_brdr_tab) {
        const int index = sett_tab->indexOf(card_brdr_tab);
        if (index >= 0)
            sett_tab->setCurrentIndex(index);
    }
}

void DrawingTools::Enable_Disable_Size_Param_Acc_To_Label_Selection(bool enabled, QWidget* width_Text,
                                                                     QWidget* height_Text, QWidget* width_Stepper,
                                                                     QWidget* height_Stepper,
                                                                     QWidget* page_frm_printer_btn) {
    for (QWidget* field : {width_Text, height_Text}) {
        if (!field)
            continue;
        // Line edits are made read-only as well as disabled; other kinds of widget fail the cast
        // and are only disabled.
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setReadOnly(!enabled);
        field->setEnabled(enabled);
    }
    for (QWidget* control : {width_Stepper, height_Stepper, page_frm_printer_btn})
        if (control)
            control->setEnabled(enabled);
}

// Shows the list boxes and the second pane whatever the flag says; in ONLY_QR_MODE the side list
// is left as it is. Null widgets are skipped.
void DrawingTools::Hide_Fill_List_Box(bool, QWidget* Fill_List_box, QWidget* Fill_List_sclview_RHS,
                                      QWidget* verticalSplitView, QWidget* drawing_canvas_box, QWidget* window,
                                      const std::function<void()>& screenResize) {
    if (Fill_List_box)
        Fill_List_box->show();
    if (!ONLY_QR_MODE && Fill_List_sclview_RHS)
        Fill_List_sclview_RHS->show();
    // Index 1 is the second pane, so the splitter must hold at least two.
    if (auto* split = qobject_cast<QSplitter*>(verticalSplitView); split && split->count() > 1)
        split->widget(1)->show();
    for (QWidget* widget : {verticalSplitView, drawing_canvas_box, window})
        if (widget)
            widget->update();
    // Runs last, once the panes are shown. An empty function would throw if called, hence the
    // test.
    if (screenResize)
        screenResize();
}
