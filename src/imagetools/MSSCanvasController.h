#pragma once
// Owns the crop selectors of one canvas and turns clicks, drags and keys into creating,
// picking, moving, resizing, selecting and deleting them; shows the cursor of the area under
// the pointer; and keeps the canvas over the drawn picture whenever the picture view or its
// picture changes. The canvas holds at most one selector.
#include "imagetools/MSSCanvas.h"
#include "imagetools/MSSSelector.h"

#include <QObject>
#include <QPointer>

class MSSScaledImage;
class QKeyEvent;

class MSSCanvasController : public QObject, public MSSCanvasDelegate {
  public:
    static std::unique_ptr<MSSCanvasController> canvasControllerForCanvas(MSSCanvas* canvas, QWidget* contentView);
    MSSCanvasController(MSSCanvas* canvas, QWidget* contentView);
    ~MSSCanvasController() override;

    void prepareController();
    void arrangeCanvas();
    void resetCanvas() { arrangeCanvas(); }
    void contentViewDidChange() { resetCanvas(); }
    // The picture view's drawn picture, or the content view's bounds, in its y-up points.
    tw::Rect canvasFrame() const;

    // MSSCanvasDelegate
    tw::Rect defaultRectForFrame(const tw::Rect& frame) const override { return MSSStandardizedRect(frame); }
    const std::vector<std::shared_ptr<MSSSelector>>& selectors() const override { return _selectors; }
    MSSSelector* currentSelector() const override { return currentSelector_.get(); }
    std::shared_ptr<MSSSelectorStyle> selectorStyle() const override { return selectorStyle_; }
    std::shared_ptr<MSSHandleStyle> handleStyle() const override { return handleStyle_; }

    void mouseDown(const MSSMouseEvent& event);
    void mouseDragged(const MSSMouseEvent& event);
    void mouseUp(const MSSMouseEvent& event);
    // True when the key was one of the canvas's.
    bool keyDown(const QKeyEvent& event);
    void mouseEntered(const QString& cursor);
    void mouseExited();

    void addSelectorWithFrame(const tw::Rect& frame);
    void setPickerWithFrame(const tw::Rect& frame);
    void markAllSelected(bool redraw);
    void markAllUnselected(bool redraw);
    void removeMarkedSelectorsFromCanvas();
    void removeAllSelectorsFromCanvas();
    bool hasSelectors() const { return !_selectors.empty(); }
    bool hasSelector() const { return currentSelector_ != nullptr; }
    // After a drop and after removals; nothing listens yet.
    void canvasHasChanged() {}

    MSSCanvas* view() const { return view_; }
    QWidget* contentView() const { return contentView_; }
    void setSelectorStyle(std::shared_ptr<MSSSelectorStyle> style) { selectorStyle_ = std::move(style); }
    void setHandleStyle(std::shared_ptr<MSSHandleStyle> style) { handleStyle_ = std::move(style); }
    bool singleSelectionMode() const { return singleSelectionMode_; }
    void setSingleSelectionMode(bool single) { singleSelectionMode_ = single; }
    // The extractor is only held.
    void* contentExtractor() const { return contentExtractor_; }
    void setContentExtractor(void* extractor) { contentExtractor_ = extractor; }
    bool cursorCanBeChanged() const { return cursorCanBeChanged_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void redraw();

    std::vector<std::shared_ptr<MSSSelector>> _selectors;
    std::shared_ptr<MSSSelector> currentSelector_;
    bool cursorCanBeChanged_ = true;
    QPointer<MSSCanvas> view_;
    QPointer<QWidget> contentView_;
    std::shared_ptr<MSSSelectorStyle> selectorStyle_;
    std::shared_ptr<MSSHandleStyle> handleStyle_;
    bool singleSelectionMode_ = false;
    void* contentExtractor_ = nullptr;
};
