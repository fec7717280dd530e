#pragma once
// The template browsers' picture grid: a list view in icon mode over template previews.
// Plain pictures without titles, one item always chosen once there is one, nothing can be
// reordered or dragged out, and a double click does nothing. Thumbnails are read scaled, so
// a large preview never sits in memory at full size.
#include "imagetools/MyImageObject.h"

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPixmap>
#include <functional>

class TemplateBrowserModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Removal only reloads: the owner's list stays as it is.
    bool removeRows(int, int, const QModelIndex& = {}) override { return false; }

    void setItems(const QList<MyImageObject>& items, int thumbnailSide);
    const QList<MyImageObject>& items() const { return items_; }

  private:
    QList<MyImageObject> items_;
    int side_ = 96;
    mutable QHash<QString, QPixmap> thumbnails_;
};

class TemplateBrowser : public QListView {
  public:
    explicit TemplateBrowser(QWidget* parent = nullptr);

    // The owner's items, shown again from the start (reloadData).
    void reloadData(const QList<MyImageObject>& items);
    void setZoomValue(double zoom);
    // -1 when nothing is chosen.
    int selectedIndex() const;
    void selectIndex(int index);
    void clearChoice();
    int count() const { return model_->rowCount(); }
    const MyImageObject& item(int index) const { return model_->items().at(index); }
    // Called whenever the chosen item changes (imageBrowserSelectionDidChange).
    std::function<void()> selectionDidChange;

  protected:
    // A click beside the pictures keeps the current choice.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

  private:
    TemplateBrowserModel* model_;
    double zoom_ = 0.6;
    bool clearing_ = false;
};

// addImageWithPath of both browser owners: the path trimmed, an empty one ignored, otherwise the
// item appended to `items` and the browser reloaded.
void Add_Template_Item(QList<MyImageObject>& items, TemplateBrowser& browser, const QString& path,
                       const QString& name, const QString& identifier);

// The design file of a template preview: its path with the extension "zqr", matched against
// the folder's real entries ignoring case ("My_Template.ZQR" is found for "My_Template.png").
QString Template_Design_File(const QString& previewPath);
// Preview pictures of a template folder: "png" or "jpg" in any case.
bool Is_Template_Preview(const QString& fileName);
