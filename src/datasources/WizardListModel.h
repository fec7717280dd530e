#pragma once
// A one-column list of texts shown by a table view: the column carries an identifier (the key
// the rows are read under) and a heading. Rows are added at the end in one step each call, so a
// large import does not rebuild the view row by row.
#include <QAbstractTableModel>
#include <QStringList>

class WizardListModel final : public QAbstractTableModel {
  public:
    WizardListModel(const QString& identifier, const QString& heading, QObject* parent);

    const QString& identifier() const { return identifier_; }
    const QStringList& rows() const { return rows_; }
    void setRows(const QStringList& rows);
    void append(const QStringList& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString identifier_;
    QString heading_;
    QStringList rows_;
};
