#include "mainwindow/TemplateBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>

namespace {
// Thumbnail side at zoom 1.
constexpr int kFullSide = 160;
} // namespace

int TemplateBrowserModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant TemplateBrowserModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size())
        return {};
    const MyImageObject& item = items_.at(index.row());
    if (role == Qt::ToolTipRole)
        return item.imageTitle();
    if (role != Qt::DecorationRole)
        return {};
    const QString path = item.imagePath();
    auto cached = thumbnails_.constFind(path);
    if (cached != thumbnails_.constEnd())
        return *cached;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(side_, side_, Qt::KeepAspectRatio));
    QPixmap thumbnail = QPixmap::fromImage(reader.read());
    thumbnails_.insert(path, thumbnail);
    return thumbnail;
}

Qt::ItemFlags TemplateBrowserModel::flags(const QModelIndex& index) const {
    // Neither draggable nor editable: nothing leaves the browser.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TemplateBrowserModel::setItems(const QList<MyImageObject>& items, int thumbnailSide) {
    beginResetModel();
    items_ = items;
    if (thumbnailSide != side_)
        thumbnails_.clear();
    side_ = thumbnailSide;
    endResetModel();
}

TemplateBrowser::TemplateBrowser(QWidget* parent) : QListView(parent), model_(new TemplateBrowserModel(this)) {
    setModel(model_);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setAcceptDrops(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setSpacing(6);
    setZoomValue(0.6);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!clearing_ && selectionDidChange)
            selectionDidChange();
    });
}

void TemplateBrowser::setZoomValue(double zoom) {
    zoom_ = zoom;
    const int side = static_cast<int>(kFullSide * zoom_);
    setIconSize(QSize(side, side));
}

void TemplateBrowser::reloadData(const QList<MyImageObject>& items) {
    clearing_ = true;
    model_->setItems(items, iconSize().width());
    clearing_ = false;
}

int TemplateBrowser::selectedIndex() const {
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

void TemplateBrowser::selectIndex(int index) {
    if (index < 0 || index >= count())
        return;
    selectionModel()->select(model_->index(index), QItemSelectionModel::ClearAndSelect);
    scrollTo(model_->index(index));
}

void TemplateBrowser::clearChoice() {
    clearing_ = true;
    selectionModel()->clearSelection();
    clearing_ = false;
}

QItemSelectionModel::SelectionFlags TemplateBrowser::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const {
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

void Add_Template_Item(QList<MyImageObject>& items, TemplateBrowser& browser, const QString& path,
                       const QString& name, const QString& identifier) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return;
    items << MyImageObject::initWithImage_Path(trimmed, name, identifier);
    browser.reloadData(items);
}

QString Template_Design_File(const QString& previewPath) {
    const QFileInfo preview(previewPath);
    const QString wanted = preview.completeBaseName() + QStringLiteral(".zqr");
    const QDir folder = preview.dir();
    const QString exact = folder.filePath(wanted);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return exact;
}

bool Is_Template_Preview(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    return extension == QLatin1String("png") || extension == QLatin1String("jpg");
}
