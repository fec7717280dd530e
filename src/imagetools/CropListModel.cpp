/*
 * Serves the crop tool's rows to a table view without copying them: the model holds a reference to
 * the tool's list, which must outlive it. After changing the list the tool calls Reload, and the
 * view then asks for counts and cells again.
 */
#include "imagetools/CropListModel.h"

#include "imagetools/Cropping_Tool.h"

#include <limits>

CropListModel::CropListModel(const QList<CropListRow>& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {}

void CropListModel::Reload() {
    beginResetModel();
    endResetModel();
}

int CropListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children. Qt counts rows in int,
    // so a longer list is capped instead of overflowing.
    return parent.isValid() ? 0 : int(std::min<qsizetype>(rows_.size(), std::numeric_limits<int>::max()));
}

int CropListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant CropListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const CropListRow& row = rows_.at(index.row());
    if (role == Qt::ToolTipRole)
        return row.Image_Path;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0: return row.SNO;
    case 1: return row.Image_Path;
    case 2: return row.IMG_NAME;
    default: return {};
    }
}

QVariant CropListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0: return QStringLiteral("No.");
    case 1: return QStringLiteral("Path");
    case 2: return QStringLiteral("Picture");
    default: return {};
    }
}
