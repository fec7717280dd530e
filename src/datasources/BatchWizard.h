#pragma once
// The series wizard: one window for the process holding two lists, the series of the series
// folder and the values of the series being edited. The generator and the import windows reach
// it through `BatchWizard_Window` to hand values over or to have the series list rebuilt; the
// screens and commands around the lists build on this.
#include "model/FileStamp.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
class Update_Ex_Num;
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

    // The two screens around the tables: the list screen's commands, and the value screen's name
    // field, commands and the hidden name of the series as it was opened (empty for a new one).
    QWidget* btn_box1 = nullptr;
    QWidget* btn_box2 = nullptr;
    QLineEdit* batch_list_name = nullptr;
    QLineEdit* update_list_name = nullptr;
    QPushButton* new_btn = nullptr;
    QPushButton* open_btn = nullptr;
    QPushButton* create_btn = nullptr;
    QPushButton* import_btn = nullptr;
    QPushButton* delete_list_btn = nullptr;
    QPushButton* help_btn = nullptr;
    QPushButton* close_btn = nullptr;
    QPushButton* import_value_btn = nullptr;
    QPushButton* series_value_btn = nullptr;
    QPushButton* delete_rows_btn = nullptr;
    QPushButton* export_btn = nullptr;
    QPushButton* save_btn = nullptr;
    QPushButton* back_btn = nullptr;
    QPushButton* help_2_btn = nullptr;
    QPushButton* close_2_btn = nullptr;

    // Runs the wizard on its list screen; answers 0 when it is closed.
    int Open_Wnd();

    // The list screen.
    void AddNew_Btn_Clicked();
    void Update_Btn_Clicked();
    void On_Update();
    void CreateSeries_Btn_Clicked();
    void Import_Btn_Clicked();
    void Delete_List_Btn_Clicked();
    void Help_Btn_Clicked();
    void Close_Btn_Clicked();
    // True when a series is chosen; otherwise says why not.
    bool Batch_List_Selection_Validation();

    // The value screen.
    void Import_Value_Btn_Clicked();
    void Series_Value_Btn_Clicked();
    void Delete_Rows_Btn_Clicked();
    void Export_Value_Btn_Clicked();
    void Save_Btn_Clicked();
    void Back_Btn_Clicked();
    void Help_2_Btn_Clicked();
    void Close_2_Btn_Clicked();

    // The edit gesture of both tables.
    void doubleClickInTable(QTableView* table);
    // Opens the value editor on the selected value.
    void OnGetSelected();
    Update_Ex_Num& Update_Value_Wnd();
    // The replace-or-add question before values are added to a list that holds some:
    // 1 replace, 0 add, anything else cancel.
    int Load_Number_Window();
    // The export's file: a save panel for "xlsx" and "txt" with the format accessory; empty when
    // cancelled.
    QString Export_list_method_2();

    // Whether the value screen is the one shown.
    bool valueScreenShown() const;


  private:
    BatchWizard();
    void Build_Screens();
    void showListScreen();
    void showValueScreen();
    bool openImportWizard(int file_name_required, int file_name_Insert);
    bool askBeforeAddingValues();
    bool writeExport(const QString& path, bool workbook, QString* reason);
    void Update_List_Count();
    void Update_Value_Count();

    WizardListModel* listModel_ = nullptr;
    WizardListModel* valueModel_ = nullptr;
    Update_Ex_Num* valueEditor_ = nullptr;
    // The opened series' file as read, so that Save sees what another instance wrote since.
    FileStamp openedSeries_;
    // Reads the opened series again and adds the list's values it lacks after its own.
    void reloadChangedSeries(const QString& name);
};

// The wizard once its window is loaded; null before.
extern BatchWizard* BatchWizard_Window;
