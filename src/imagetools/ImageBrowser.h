#pragma once
// The program's one thumbnail grid: a list view in icon mode over picture files. The template
// browsers show plain pictures; the picture library shows titles under them and lets the user
// reorder them by dragging. Nothing ever leaves the grid: no item is draggable to other
// programs and a double click does nothing. Thumbnails are read scaled and upright, so a large
// picture never sits in memory at full size.
#include "imagetools/MyImageObject.h"

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPixmap>
#include <functional>

// How a grid looks and behaves. The thumbnail side is minimumSide + (fullSide - minimumSide) × zoom.
struct ImageBrowserLook {
    bool titles = false;
    bool reorderable = false;
    int minimumSide = 0;
    int fullSide = 160;
};

class ImageBrowserModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Removal only reloads: the owner's list stays as it is.
    bool removeRows(int, int, const QModelIndex& = {}) override { return false; }
    // Dragged items carry only their rows, in a type of our own that no other program reads.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }

    void setItems(const QList<MyImageObject>& items, int thumbnailSide);
    const QList<MyImageObject>& items() const { return items_; }
    void setTitlesShown(bool shown) { titles_ = shown; }
    void setDraggable(bool draggable) { draggable_ = draggable; }

  private:
    QList<MyImageObject> items_;
    int side_ = 96;
    bool titles_ = false;
    bool draggable_ = false;
    mutable QHash<QString, QPixmap> thumbnails_;
};

class ImageBrowser : public QListView {
  public:
    explicit ImageBrowser(const ImageBrowserLook& look, QWidget* parent = nullptr);

    // The owner's items, shown again from the start (reloadData).
    void reloadData(const QList<MyImageObject>& items);
    void setZoomValue(double zoom);
    double zoomValue() const { return zoom_; }
    // -1 when nothing is chosen.
    int selectedIndex() const;
    void selectIndex(int index);
    void clearChoice();
    int count() const { return model_->rowCount(); }
    const MyImageObject& item(int index) const { return model_->items().at(index); }
    // Called whenever the chosen item changes (imageBrowserSelectionDidChange).
    std::function<void()> selectionDidChange;
    // Items dragged inside the grid onto `toIndex` (imageBrowser:moveItemsAtIndexes:toIndex:);
    // the owner reorders its list and reloads.
    std::function<void(const QList<int>& indexes, int toIndex)> moveItemsAtIndexes;

    // Dragged rows let go at `position` of the viewport: the owner is told where they go.
    void dropRowsAt(const QList<int>& rows, const QPoint& position);

  protected:
    // A click beside the pictures keeps the current choice.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The index the items dropped at `position` go before.
    int dropIndexAt(const QPoint& position) const;

    ImageBrowserModel* model_;
    ImageBrowserLook look_;
    double zoom_ = 0.6;
    bool clearing_ = false;
};

// addImageWithPath of every browser owner: the path trimmed, an empty one ignored, otherwise the
// item appended to `items` and the browser reloaded.
void Add_Browser_Item(QList<MyImageObject>& items, ImageBrowser& browser, const QString& path, const QString& name,
                      const QString& identifier);
