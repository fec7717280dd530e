#pragma once
// The series wizard: one window for the process holding two lists, the series of the series
// folder and the values of the series being edited. The generator and the import windows reach
// it through `BatchWizard_Window` to hand values over or to have the series list rebuilt; the
// screens and commands around the lists build on this.
#include <QPointer>
#include <QString>
#include <QStringList>

class QDialog;
class QLabel;
class QTableView;
class QWidget;
class WizardListModel;

class BatchWizard {
  public:
    static BatchWizard& defaultInstance();

    QPointer<QDialog> window;
    // The series table ("Extension") and its box, and the value table ("Header") and its box.
    QWidget* avl_list_box = nullptr;
    QTableView* List = nullptr;
    QLabel* batch_list_count = nullptr;
    QWidget* list_value_box = nullptr;
    QTableView* List_value = nullptr;
    QLabel* batch_value_count = nullptr;

    // The rows of each table, one value per row, trimmed and never empty.
    const QStringList& ListData() const;
    void setListData(const QStringList& names);
    const QStringList& ListData_value() const;
    void setListData_value(const QStringList& values);

    // Appends the trimmed value as a value row unless it is empty.
    void Create_Value_List(const QString& value);
    // The same for many values in one step: a large import shows up at once, not row by row.
    void Create_Value_List(const QStringList& values);
    // Rebuilds the series rows from the series folder.
    void Fill_List();
    // Appends the trimmed name as a series row unless it is empty.
    void Create_Avail_List(const QString& name);

  private:
    BatchWizard();
    void Update_List_Count();
    void Update_Value_Count();

    WizardListModel* listModel_ = nullptr;
    WizardListModel* valueModel_ = nullptr;
};

// The wizard once its window is loaded; null before.
extern BatchWizard* BatchWizard_Window;
