/*
 * Makes a node's child list on first request; later calls return the same list.
 */
#include "mainwindow/TreeItems.h"

QList<std::shared_ptr<TreeNodeModel>>& TreeNodeModel::children() {
    if (!children_)
        children_.emplace();
    return *children_;
}
