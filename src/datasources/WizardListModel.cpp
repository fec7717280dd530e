#include "datasources/WizardListModel.h"

WizardListModel::WizardListModel(const QString& identifier, const QString& heading, QObject* parent)
    : QAbstractTableModel(parent), identifier_(identifier), heading_(heading) {}

void WizardListModel::setRows(const QStringList& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

void WizardListModel::append(const QStringList& rows) {
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size() - 1));
    rows_.append(rows);
    endInsertRows();
}

int WizardListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int WizardListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant WizardListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size() || index.column() != 0)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return rows_.at(index.row());
    return {};
}

QVariant WizardListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return heading_;
    return QAbstractTableModel::headerData(section, orientation, role);
}
