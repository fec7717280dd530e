/*
 * Shows picture files as a grid of thumbnails and tells its owner about choices and drops through
 * two callbacks. The model keeps its own list of the items and makes a thumbnail when the view
 * first asks for it. A drag carries row numbers in a private format; a drop turns the pointer's
 * position into an insertion index and hands both to the owner. The grid never reorders anything
 * itself, so the owner has to change its list and call reloadData. A flag mutes the selection
 * callback while the grid reloads or clears its choice.
 */
#include "imagetools/ImageBrowser.h"

#include "platform/PicturePreview.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>

namespace {
// Rows of the items dragged inside a grid.
const QString kRowsType = QStringLiteral("application/x-tagwright-browser-rows");

// Missing data, a foreign format and a damaged stream all give an empty list, so the drag handlers
// need only one test.
QList<int> rowsOf(const QMimeData* data) {
    QList<int> rows;
    if (!data || !data->hasFormat(kRowsType))
        return rows;
    QByteArray bytes = data->data(kRowsType);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in >> rows;
    return in.status() == QDataStream::Ok ? rows : QList<int>{};
}
} // namespace

int ImageBrowserModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ImageBrowserModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size())
        return {};
    const MyImageObject& item = items_.at(index.row());
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole || (role == Qt::DisplayRole && titles_))
        return item.imageTitle();
    if (role != Qt::DecorationRole)
        return {};
    const QString path = item.imagePath();
    // Thumbnails are kept by path alone, so items that show the same file share one.
    auto cached = thumbnails_.constFind(path);
    if (cached != thumbnails_.constEnd())
        return *cached;
    // The side can be 0, with a minimum side of 0 and a zoom of 0, hence the lower limit of 1.
    QPixmap thumbnail = QPixmap::fromImage(tw::pictureWithPreviewOfFile(path, std::max(1, side_), false).image());
    thumbnails_.insert(path, thumbnail);
    return thumbnail;
}

Qt::ItemFlags ImageBrowserModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Never editable; draggable only where the grid reorders its items.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (draggable_)
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList ImageBrowserModel::mimeTypes() const {
    return {kRowsType};
}

QMimeData* ImageBrowserModel::mimeData(const QModelIndexList& indexes) const {
    QList<int> rows;
    // Repeated rows are dropped and the rest sorted, so a drag of rows 5, 2 and 5 travels as 2, 5.
    for (const QModelIndex& index : indexes)
        if (index.isValid() && !rows.contains(index.row()))
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << rows;
    auto* data = new QMimeData;
    data->setData(kRowsType, bytes);
    return data;
}

void ImageBrowserModel::setItems(const QList<MyImageObject>& items, int thumbnailSide) {
    beginResetModel();
    items_ = items;
    // Must compare before side_ is overwritten. With an unchanged side the thumbnails survive, so
    // a reload after a reorder does not read the files again.
    if (thumbnailSide != side_)
        thumbnails_.clear();
    side_ = thumbnailSide;
    endResetModel();
}

ImageBrowser::ImageBrowser(const ImageBrowserLook& look, QWidget* parent)
    : QListView(parent), model_(new ImageBrowserModel(this)), look_(look) {
    model_->setTitlesShown(look.titles);
    model_->setDraggable(look.reorderable);
    setModel(model_);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Has to follow setMovement, which turns dragging and the viewport's drops off for a static
    // layout.
    setDragEnabled(look.reorderable);
    setAcceptDrops(look.reorderable);
    viewport()->setAcceptDrops(look.reorderable);
    setDropIndicatorShown(look.reorderable);
    setDefaultDropAction(Qt::CopyAction);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setSpacing(6);
    setZoomValue(0.6);
    // Connected after setModel, because that call gives the view the selection model used here.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!clearing_ && selectionDidChange)
            selectionDidChange();
    });
}

void ImageBrowser::setZoomValue(double zoom) {
    zoom_ = zoom;
    // With a minimum of 40 and a full side of 160, zoom 0.5 gives 100. Only the layout changes
    // here; the model learns the new side at the next reloadData.
    const int side = static_cast<int>(look_.minimumSide + (look_.fullSide - look_.minimumSide) * zoom_);
    setIconSize(QSize(side, side));
    if (look_.titles) {
        // Room for a readable title under each thumbnail, however small the thumbnails get.
        const int lineHeight = QFontMetrics(font()).height();
        // A side of 48 still gets a cell 122 wide (110 + 12), while a side of 160 gets 172.
        setGridSize(QSize(std::max(side, 110) + 12, side + lineHeight + 16));
    }
}

void ImageBrowser::reloadData(const QList<MyImageObject>& items) {
    // The model's reset drops the current choice, and the flag keeps that from reaching the owner
    // as a change. An owner that wants the choice back calls selectIndex afterwards.
    clearing_ = true;
    model_->setItems(items, iconSize().width());
    clearing_ = false;
}

int ImageBrowser::selectedIndex() const {
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

void ImageBrowser::selectIndex(int index) {
    // An index out of range leaves the choice as it is, so the -1 of selectedIndex can be passed
    // in. Unlike clearChoice, a change made here does reach selectionDidChange.
    if (index < 0 || index >= count())
        return;
    selectionModel()->select(model_->index(index), QItemSelectionModel::ClearAndSelect);
    scrollTo(model_->index(index));
}

void ImageBrowser::clearChoice() {
    clearing_ = true;
    selectionModel()->clearSelection();
    clearing_ = false;
}

QItemSelectionModel::SelectionFlags ImageBrowser::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

void ImageBrowser::dragEnterEvent(QDragEnterEvent* event) {
    if (look_.reorderable && !rowsOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageBrowser::dragMoveEvent(QDragMoveEvent* event) {
    if (look_.reorderable && !rowsOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageBrowser::dropEvent(QDropEvent* event) {
    const QList<int> rows = rowsOf(event->mimeData());
    if (!look_.reorderable || rows.isEmpty()) {
        event->ignore();
        return;
    }
    // A copy, not a move: the drag's source must not remove anything once the owner has reordered.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    dropRowsAt(rows, event->position().toPoint());
}

// The index passed on counts places in the list as it stands before the move. Row 0 dropped at
// index 3 goes before the present row 3, so an owner that takes the row out first inserts it at 2.
void ImageBrowser::dropRowsAt(const QList<int>& rows, const QPoint& position) {
    if (look_.reorderable && moveItemsAtIndexes)
        moveItemsAtIndexes(rows, dropIndexAt(position));
}

int ImageBrowser::dropIndexAt(const QPoint& position) const {
    const QModelIndex over = indexAt(position);
    if (!over.isValid()) {
        // Beside the items: before the first item that starts after the point, else at the end.
        for (int row = 0; row < count(); ++row) {
            const QRect r = visualRect(model_->index(row));
            // With three items to a line, a point right of row 2 passes rows 0 to 2, which start
            // left of it, and stops at row 3, whose top lies below: the answer is 3.
            if (r.top() > position.y() || (r.bottom() >= position.y() && r.left() > position.x()))
                return row;
        }
        return count();
    }
    const QRect r = visualRect(over);
    // The left half of an item means before it, the rest after it: over row 4 spanning x 100 to
    // 199, x 120 gives 4 and x 180 gives 5.
    return position.x() < r.center().x() ? over.row() : over.row() + 1;
}

void Add_Browser_Item(QList<MyImageObject>& items, ImageBrowser& browser, const QString& path, const QString& name,
                      const QString& identifier) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return;
    // The owner's list grows first because the browser is refilled from it; the reload also drops
    // the current choice.
    items << MyImageObject::initWithImage_Path(trimmed, name, identifier);
    browser.reloadData(items);
}
