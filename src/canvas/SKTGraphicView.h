#pragma once
// The canvas: the view that shows the current label and through which every edit of its
// objects passes. Its coordinates are the label's, in points, flipped (origin at the top
// left, y downwards), whatever the zoom: the zooming scroll view sets the factor and the
// view paints the label at that many pixels per point.
//
// It is bound to the document's ordered graphics ("graphics"), to the selection
// ("selectionIndexes") and to the grid ("grid"), and turns each change it hears into the
// redisplay of exactly the area concerned.
#include "canvas/CanvasMouseEvent.h"
#include "model/CanvasServices.h"
#include "model/SKTGraphic.h"
#include "platform/Clock.h"
#include "platform/DrawingContext.h"
#include "platform/IndexSet.h"
#include "platform/Observable.h"
#include "platform/TextLayoutCache.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CanvasWindowServices;
class QMimeData;
class QPainter;
struct CanvasMouseEvent;
enum class LayoutPanelField : int;
class SKTDocument;
class SKTGrid;
class SKTZoomingScrollView;
class QAction;
class QMenu;

// The press point of the last selection tracking, in label points; the line test of
// hit-testing reads it.
extern tw::Point mouse_select_point;
// The fixed entries at the top of the context menu, before the first object entry.
extern const int32_t Pre_Menu_Items;

namespace tw {
class RasterCacheGathering;
class UndoManager;
}

inline const QString SKTGraphicViewGraphicsBindingName = QStringLiteral("graphics");
inline const QString SKTGraphicViewSelectionIndexesBindingName = QStringLiteral("selectionIndexes");
inline const QString SKTGraphicViewGridBindingName = QStringLiteral("grid");
constexpr double SKTGraphicViewDefaultPasteCascadeDelta = 10.0;

class SKTGraphicView : public QWidget, public CanvasServices, private tw::KeyValueObserver {
    Q_OBJECT

  public:
    using GraphicList = std::vector<std::shared_ptr<SKTGraphic>>;

    explicit SKTGraphicView(CanvasWindowServices& window, QWidget* parent = nullptr);
    ~SKTGraphicView() override;

    // --- Geometry -------------------------------------------------------------------
    // The label in points, origin at its top-left corner, at any zoom.
    tw::Rect bounds() const override { return {{0, 0}, labelSize_}; }
    bool isFlipped() const override { return true; }
    bool isOpaque() const { return false; }
    // The frame in label points: the label's size (SetDocumentCanvasSize), within the layout bounds.
    void setFrameSize(tw::Size labelSize);
    // Pixels per label point; set by the zooming scroll view.
    void setZoomFactor(double factor);
    double zoomFactor() const { return factor_; }
    // A position in the widget's pixels as a label point, and a label rectangle as the
    // widget pixels it covers.
    tw::Point labelPointFromWidget(const QPointF& widgetPoint) const;
    QRect widgetRectForLabelRect(const tw::Rect& labelRect) const;

    // --- Bindings -------------------------------------------------------------------
    // "graphics": the document (key path "graphics"); "selectionIndexes": an observable
    // publishing a tw::IndexSet under the key path; "grid": an SKTGrid. No options are
    // supported: bindings with options are refused (false, nothing changed).
    bool bind(const QString& name, tw::Observable* container, const QString& keyPath, const QVariantMap& options = {});
    void unbind(const QString& name);

    GraphicList graphics() const;
    SKTDocument* graphicsContainer() const { return _graphicsContainer; }
    // The bound array changed through the document's own insertion and removal, so that its
    // undo records them; false (nothing changed) while unbound or for bad indexes.
    bool insertGraphics(const GraphicList& graphics, const std::vector<int>& indexes);
    bool removeGraphicsAtIndexes(const std::vector<int>& indexes);
    // Removes every object from the bound graphics.
    void delete_all_control();
    // Puts `graphic` behind all others.
    bool appendGraphic(const std::shared_ptr<SKTGraphic>& graphic);
    // Puts `graphics`, in their order, behind all others as one change: its observers hear it
    // once, where one append each would copy the growing list for them every time.
    bool appendGraphics(const GraphicList& graphics);
    // A barcode records its bounds as its picture's bounds; any other kind nothing.
    static void check_barcode_and_set_control_bounds(SKTGraphic* graphic);
    tw::IndexSet selectionIndexes() const;
    // Writes the selection through its binding and enables the same-size buttons exactly
    // when two or more objects are selected; false while unbound.
    bool changeSelectionIndexes(const tw::IndexSet& indexes);
    GraphicList selectedGraphics() const;
    // The same graphics as plain pointers, for the operations on groups of graphics.
    static std::vector<SKTGraphic*> rawGraphics(const GraphicList& graphics);
    void setGrid(SKTGrid* grid);
    SKTGrid* grid() const { return _grid; }
    void startObservingGraphics(const GraphicList& graphics);
    void stopObservingGraphics(const GraphicList& graphics);

    // --- Drawing --------------------------------------------------------------------
    // The drawing pass for the dirty rectangle (label points) into `context`, which draws in
    // label points.
    void drawRect(tw::DrawingContext& context, const tw::Rect& dirty);
    // Marks an area of the label, or the whole view, for redisplay.
    void setNeedsDisplayInRect(const tw::Rect& labelRect);
    void setNeedsDisplay();
    // A redraw asked for by the window (Refresh_Canvas): ignored while the view paints, since
    // every object's drawing asks for one and would otherwise start the next pass.
    void refreshCanvas();
    bool isPainting() const { return painting_; }
    // A design being opened: what the next paint will show of `graphics` is drawn into the
    // pixels they keep, on every core, while the window goes on with the opening; the paint
    // waits for what is left of it. The graphics may go before that: theirs is then dropped.
    void drawAheadOfNextPaint(const std::vector<SKTGraphic*>& graphics);

    // --- In-place editing (no kind supplies an editor, so this stays inert) ---------------
    void startEditingGraphic(SKTGraphic* graphic);
    void stopEditing();
    void setNeedsDisplayForEditingViewFrameChange();

    // --- Creating objects (GraphicCreation.cpp) ------------------------------------------
    // Makes one object and puts it in front of all others, selected: the kind by the main
    // window's tool code (the class given for lines, texts and shapes), its starting rectangle
    // from the press `event`, from `bound_rect` when `use_rect`, or at the automatic point of
    // `card_side`; framed by two snapshots and one undo group. An identifier that a text or
    // picture already carries makes nothing. A barcode ("", "PASS_BAR" or "PASS_QR" as value)
    // is named "BAR_%d" and takes its first picture's size. With a press the object is sized
    // by the drag that follows, and the creation ends at its release.
    void createGraphicOfClass(std::optional<GraphicKind> graphicClass, const CanvasMouseEvent* event, bool use_rect,
                              const tw::Rect& bound_rect, const QString& card_side, QString ctrl_value,
                              const QString& ctrl_ID);
    // The text or picture object, front first, whose identifier is exactly `identifier`;
    // none for the empty identifier.
    SKTGraphic* Selcect_Ctrl_With_ID(const QString& identifier) const;
    // With the arguments of createGraphicOfClass: the text or picture object carrying
    // `identifier` takes `value` as its text (class text) or picture file (class picture) and
    // is shown, or hidden when the picture file does not exist; without such an object the
    // call creates one. One snapshot after the change (ReplaceGraphicText.cpp).
    void ReplaceGraphicText(std::optional<GraphicKind> graphicClass, const CanvasMouseEvent* event, bool use_rect,
                            const tw::Rect& bound_rect, const QString& card_side, const QString& value,
                            const QString& identifier);

    // --- Pasteboard (CanvasPasteboard.cpp) ------------------------------------------------
    // The selection to the clipboard as our objects, a PDF and a TIFF picture; nothing at all
    // with nothing selected.
    void copy();
    // Copy, then delete; a locked object in the selection refuses the whole cut.
    void cut();
    // Our objects from the clipboard in front, placed at the automatic points unless they came
    // from elsewhere and are pasted the first time; a picture of another program as a picture
    // object; a list of file names not at all. A snapshot is taken first.
    void paste();
    // A picture object of the clipboard's picture centred on (x, y - its height), in front and
    // selected alone; false, nothing changed, when the clipboard holds no readable picture.
    bool makeNewImageFromPasteboard(const QMimeData& pasteboard, tw::Point point);
    // The same from a picture file, centred on `point`.
    bool makeNewImageFromContentsOfFile(const QString& path, tw::Point point);

    // --- Arrangement (CanvasArrangement.cpp) ----------------------------------------------
    void alignformCenter();
    void alignLeftEdges();
    void alignRightEdges();
    void alignTopEdges();
    void alignBottomEdges();
    void alignHorizontalCenters();
    void alignVerticalCenters();
    void alignWithGrid();
    void bringToFront();
    void sendToBack();
    void print_contol_or_not(int flag);
    // Each applies one field of the layout panel, read through the window, to the selection.
    void Frame_main_Pic_X_Pos_Changed();
    void Frame_main_Pic_Y_Pos_Changed();
    void Frame_main_Pic_Wdith_Changed();
    void Frame_main_Pic_Height_Changed();
    void makeSameWidth();
    void makeSameHeight();
    void makeSameAsLabelSize();
    void makeNaturalSize();

    // --- State the canvas Parts share -----------------------------------------------------
    tw::Rect _rulerEchoedBounds;
    SKTGraphic* _creatingGraphic = nullptr;
    std::shared_ptr<SKTGraphic> _editingGraphic;
    SKTGraphic* _Selected_Graphic = nullptr;
    QWidget* _editingView = nullptr;
    tw::Rect _editingViewFrame;
    double _oldReservedThicknessForRulerAccessoryView = 0;
    tw::Rect _marqueeSelectionBounds;
    bool _isHidingHandles = false;
    int64_t _pasteboardChangeCount = -1;
    int64_t _pasteCascadeNumber = 0;
    tw::Point _pasteCascadeDelta{SKTGraphicViewDefaultPasteCascadeDelta, SKTGraphicViewDefaultPasteCascadeDelta};

    CanvasWindowServices& window() const { return window_; }

    // --- Hit-testing (CanvasHitTesting.cpp) -------------------------------------------
    // Distance in single precision, widened.
    static double distanceBetweenPointA(tw::Point a, tw::Point b);
    // Whether `p` lies near the segment AB: inside the ellipse with foci A and B where
    // |AB| - |PA| - |PB| stays within `margin`.
    static bool isPoint(tw::Point p, tw::Point a, tw::Point b, double margin);
    // The front-most visible graphic under `point`; the out-parameters are written on a hit only.
    std::shared_ptr<SKTGraphic> graphicUnderPoint(tw::Point point, int* index = nullptr, bool* isSelected = nullptr,
                                                  int* handle = nullptr) const;
    tw::IndexSet indexesOfGraphicsIntersectingRect(const tw::Rect& rect);

    // --- Drags (CanvasDrags.cpp) --------------------------------------------------------
    // Each starts a drag at the press `event`; the view feeds it the moves and the release.
    // `after` runs once the release has been processed (at once when no drag starts).
    void moveSelectedGraphicsWithEvent(const CanvasMouseEvent& event, AfterRelease after = {});
    void resizeGraphic(const std::shared_ptr<SKTGraphic>& graphic, int handle, const CanvasMouseEvent& event,
                       AfterRelease after = {});
    void marqueeSelectWithEvent(const CanvasMouseEvent& event, AfterRelease after = {});
    // Swallows the moves and the release of the press.
    void consumeMouseUntilRelease(AfterRelease after = {});
    bool isTrackingMouse() const { return tracker_ != nullptr; }
    // Scrolls the canvas so that a point beyond the visible area comes into view.
    void autoscroll(tw::Point labelPoint);
    SKTZoomingScrollView* enclosingScrollView() const;
    bool rulersAreShown() const;
    void beginEchoingMoveToRulers(const tw::Rect& rect);
    void continueEchoingMoveToRulers(const tw::Rect& rect);
    void stopEchoingMoveToRulers();

    // --- Mouse (CanvasMouse.cpp) ------------------------------------------------------
    void mouseDown(const CanvasMouseEvent& event);
    void selectAndTrackMouseWithEvent(const CanvasMouseEvent& event);
    void mouseUp(const CanvasMouseEvent& event) { (void)event; }
    bool acceptsFirstMouse() const;
    // A press with a drawing tool set creates its object; false when no tool gives a class.
    bool createGraphicWithMouse(const CanvasMouseEvent& event);

    // --- Context menu (CanvasContextMenu.cpp) -------------------------------------------
    void rightMouseDown(const CanvasMouseEvent& event);
    // Builds the menu (replacing the previous one) without showing it.
    QMenu* makeContextMenu();
    QMenu* contextMenu() const;
    void select_Control_from_R_MENU(QAction* sender);

    // --- Keyboard and handles (CanvasKeyboard.cpp) ----------------------------------------
    void moveLeft() { moveSelectedGraphicsByX(-1, 0); }
    void moveRight() { moveSelectedGraphicsByX(1, 0); }
    void moveUp() { moveSelectedGraphicsByX(0, -1); }
    void moveDown() { moveSelectedGraphicsByX(0, 1); }
    void moveSelectedGraphicsByX(double dx, double dy);
    void hideHandlesMomentarily();
    void unhideHandlesForTimer();

    // --- Commands and queries (CanvasCommands.cpp) ----------------------------------------
    // The delete command (the name `delete` is taken by the language).
    void deleteSelection();
    void deleteBackward() { deleteSelection(); }
    void deleteForward() { deleteSelection(); }
    void selectAll();
    void deselectAll();
    void Clear_Control_Selection() { deselectAll(); }
    void undo();
    void redo();
    void showOrHideRulers();
    void Refresh_ScrollView();
    void show_hide_grid_lines();
    void card_properties();
    void select_card();
    void lock_ctrl();
    void unlock_ctrl();
    void export_id_card();
    void mail_id_card();
    void print_id_card();
    bool There_Is_Any_Lock_Contrl() const;
    bool There_Is_Frame_Pic_Or_Frame_Photo() const;
    void Display_Control_Position_and_Size();
    void invalidateHandlesOfGraphics(const GraphicList& graphics);
    void Set_Selection_Index_According_ID(const QString& identifier);
    void delete_all_Text_control();

    // --- Menu enabling (CanvasMenuValidation.cpp) -------------------------------------------
    // `command` is the item's action name ("cut:", "showOrHideRulers:", ...); the item, when
    // given, gets the ruler command's title.
    bool validateMenuItem(const QString& command, QAction* item = nullptr);
    bool Get_Menu_Status(const QString& command) const;

    tw::TimerHandle _handleShowingTimer = 0;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Every redisplay goes through here, in widget pixels.
    virtual void markForRedisplay(const QRect& widgetRect);

  private:
    // The painter as the canvas paints: antialiased, pictures smoothed, in label points at the zoom.
    void setUpPainter(QPainter& painter) const;
    // The label points a rectangle of widget pixels covers.
    tw::Rect labelRectOfWidgetRect(const QRect& area) const;
    // Before a paint: the pixels the objects in `dirty` keep and lack, made all at once.
    void makeKeptPixelsAtOnce(tw::DrawingContext& context, const GraphicList& all, const tw::Rect& dirty);
    // The mouse half of creation (GraphicCreationMouse.cpp): the press point snapped to the
    // grid, and the sizing of the new object by the drag that follows, running `finish` once
    // the release has been processed.
    tw::Point creationPressPoint(const CanvasMouseEvent& event) const;
    void sizeCreatedGraphicWithMouse(const std::shared_ptr<SKTGraphic>& graphic, const CanvasMouseEvent& event,
                                     std::function<void()> finish);
    // The end of a creation: an object without any size taken away again, else selected and
    // current; a barcode's first picture; the arrow tool and the snapshot after.
    void finishCreation(const std::shared_ptr<SKTGraphic>& graphic, tw::UndoManager* undo, bool groupUndoable,
                        int tool, const QString& ctrl_value);
    void completeBarcode(SKTGraphic& barcode, const QString& ctrl_value);
    bool addPictureGraphic(const tw::Picture& picture, tw::Point centre);
    enum class Alignment { Centre, Left, Right, Top, Bottom, HorizontalCentres, VerticalCentres };
    void alignSelection(Alignment alignment);
    void restackSelection(bool toFront);
    void applyLayoutField(LayoutPanelField field);
    void makeSameSize(bool width);

    void observeValueForKey(const QString& key, tw::Observable& object, const tw::KeyValueChange& change,
                            const void* context) override;
    void graphicsChanged(const tw::KeyValueChange& change);
    void selectionChanged(const tw::KeyValueChange& change);
    void updateWidgetSize();

    CanvasWindowServices& window_;
    SKTDocument* _graphicsContainer = nullptr;
    QString _graphicsKeyPath;
    tw::Observable* _selectionIndexesContainer = nullptr;
    QString _selectionIndexesKeyPath;
    SKTGrid* _grid = nullptr;
    // The graphics observed one by one: the bound array as last heard.
    GraphicList observed_;

    tw::Size labelSize_;
    double factor_ = 1.0;
    bool painting_ = false;
    std::unique_ptr<tw::RasterCacheGathering> drawingAhead_;
    // The texts of the label as last laid out, drawn again from their layouts until they change.
    tw::TextLayoutCache textLayouts_;

    CanvasMouseEvent mouseEventOf(const QMouseEvent* event, int clickCount) const;
    void startTracking(std::unique_ptr<CanvasMouseTracker> tracker);
    std::unique_ptr<CanvasMouseTracker> tracker_;
    // The guide lines the drag has put on the horizontal and the vertical ruler (-1: none).
    void echoOnRulers(const tw::Rect* rect);
    std::array<std::array<double, 3>, 2> echoedLines_{{{-1, -1, -1}, {-1, -1, -1}}};
    QPointer<QWidget> contextMenu_; // a QMenu
};
