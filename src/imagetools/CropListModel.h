#pragma once
// The crop tool's picture list as the table shows it: a view onto the tool's rows, so a series
// of a million pictures costs the table nothing per row; the table asks only for the rows it
// draws.
#include <QAbstractTableModel>
#include <QList>

struct CropListRow;

class CropListModel : public QAbstractTableModel {
  public:
    CropListModel(const QList<CropListRow>& rows, QObject* parent);
    // Called after the rows were changed: the table forgets what it showed and asks anew.
    void Reload();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    const QList<CropListRow>& rows_;
};
