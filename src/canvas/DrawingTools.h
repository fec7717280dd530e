#pragma once
// The main window's side of the drawing tools: the current tool code, the tool buttons'
// actions, the announcement of a tool change and the immediate creation that follows it
// (choosing a tool puts its object on the label at once), and the few window operations
// around the tools. The main-window controller owns one, hands it the canvas and its
// widgets, and answers the canvas's questions through the canvas's window interface.
#include "model/SKTGraphic.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CanvasWindowServices;
class QTabWidget;
class QWidget;
class SKTGraphicView;

inline const QString SKTSelectedToolDidChangeNotification = QStringLiteral("SKTSelectedToolDidChange");

// The tool codes.
enum SKTToolCode : int {
    SKTArrowTool = 0,
    SKTLineTool = 1,
    SKTTextTool = 2,
    SKTRectTool = 3,
    SKTCircleTool = 4,
    SKTRoundRectTool = 5,
    SKTTriangleTool = 6,
    SKTDiamondTool = 7,
    SKTImageTool = 8,
    SKTImageLibraryTool = 9,
    SKTBarcodeTool = 10,
    SKTSignatureTool = 11,
    SKTFingerprintTool = 12,
    SKTStarTool = 13,
    SKTDoubleStarTool = 14,
    SKTPolygonTool = 15,
};

// The kind a tool makes; none for the arrow tool and unknown codes.
std::optional<GraphicKind> Graphic_Class_For_Tool(int tool);
// The shape code a shape tool gives ("R", "C", "RR", "T", "D", "S", "DS", "P"); empty otherwise.
QString Shape_Code_For_Tool(int tool);

class DrawingTools {
  public:
    // Told of every tool change, with the tools.
    using Listener = std::function<void(DrawingTools&)>;

    DrawingTools(CanvasWindowServices& window, SKTGraphicView* canvas);
    void setCanvas(SKTGraphicView* canvas) { canvas_ = canvas; }
    SKTGraphicView* canvas() const { return canvas_; }

    int Selected_Control_Tool = SKTArrowTool;

    // Listeners of "SKTSelectedToolDidChange"; answers an identifier for removal.
    int addToolChangeListener(Listener listener);
    void removeToolChangeListener(int id);
    // Registers selectedToolDidChange as a listener, as the window does once it is built.
    void observeToolChanges();

    // --- Tool actions: the tool's code, then Select_tool_action ------------------------
    void Arrow_Tool_Clicked();
    void Line_Tool_Clicked();
    void Text_Tool_Clicked();
    void Rect_Tool_Clicked();
    void Circle_Tool_Clicked();
    void Round_Rect_Tool_Clicked();
    void Triangle_Tool_Clicked();
    void Diamond_Tool_Clicked();
    void Image_Tool_Clicked();
    void Image_Library_Tool_Clicked();
    void Barcode_Tool_Clicked();
    void Signature_Tool_Clicked();
    void Fingure_Print_Tool_Clicked();
    void Star_Tool_Clicked();
    void Double_Star_Tool_Clicked();
    void Polygon_Tool_Clicked();
    // Any tool by code (the actions above in one).
    void chooseTool(int tool);

    // Announces the tool change, redraws the canvas and shows the panels of the canvas's
    // current object.
    void Select_tool_action();
    // The arrow tool, announced.
    void selectArrowTool();
    std::optional<GraphicKind> currentGraphicClass() const;
    // The immediate creation of the current tool's object.
    void selectedToolDidChange();

    // The label's panels with the border tab of `sett_tab`; the tool stays.
    void Watermark_Tool_Clicked(QTabWidget* sett_tab, QWidget* card_brdr_tab);
    // The label size fields editable and enabled, the steppers and the printer-page button
    // enabled, exactly as `enabled` says.
    void Enable_Disable_Size_Param_Acc_To_Label_Selection(bool enabled, QWidget* width_Text, QWidget* height_Text,
                                                          QWidget* width_Stepper, QWidget* height_Stepper,
                                                          QWidget* page_frm_printer_btn);
    // The side list shown: the list box, its scroll view unless in the QR-only edition, the
    // second pane of the split view; then everything redisplayed and `screenResize` run.
    void Hide_Fill_List_Box(bool unused, QWidget* Fill_List_box, QWidget* Fill_List_sclview_RHS,
                            QWidget* verticalSplitView, QWidget* drawing_canvas_box, QWidget* window,
                            const std::function<void()>& screenResize);
    // Nothing: the canvas box keeps its size.
    void Set_Canvas_Box_Size(bool) {}

  private:
    CanvasWindowServices& window_;
    SKTGraphicView* canvas_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
};
