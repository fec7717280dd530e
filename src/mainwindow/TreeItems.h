#pragma once
// Two small tree models for outline views: a node with lazily made children, and a named item
// with a list of sub-items.
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class TreeNodeModel {
  public:
    QString name;
    // The children, an empty list made on first request.
    QList<std::shared_ptr<TreeNodeModel>>& children();

  private:
    std::optional<QList<std::shared_ptr<TreeNodeModel>>> children_;
};

class TreeItem {
  public:
    TreeItem() : TreeItem(QStringLiteral("name")) {}
    explicit TreeItem(const QString& name) : name_(name) {}
    static std::shared_ptr<TreeItem> itemWithName(const QString& name) { return std::make_shared<TreeItem>(name); }

    void addSubItem(std::shared_ptr<TreeItem> item) { subItems_.append(std::move(item)); }
    void removeAllSubItems() { subItems_.clear(); }
    int subItemCount() const { return int(subItems_.size()); }
    // A copy: changing it leaves the item's own list alone.
    QList<std::shared_ptr<TreeItem>> subItems() const { return subItems_; }
    QString name() const { return name_; }
    QString description() const { return name_; }
    // Whether the item has sub-items.
    bool isBoss() const { return !subItems_.isEmpty(); }

  private:
    QString name_;
    QList<std::shared_ptr<TreeItem>> subItems_;
};
