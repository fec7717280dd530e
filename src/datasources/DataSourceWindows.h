#pragma once
// What the main window asks of the data sources' windows (series wizard, import wizard, series
// generator, backup and restore) and of the binding commands. Their real forms are later work;
// the present ones do the least: windows that do not open, nothing bound. Tests install a
// recording double. The series store, the spreadsheet table and the record binding are not
// behind this seam: the controller calls them directly.
#include <QString>
#include <QStringList>
#include <memory>

class DataSourceWindows {
  public:
    virtual ~DataSourceWindows() = default;
    virtual void Open_Batch_Wizard() = 0;
    virtual void Open_Import_Wizard() = 0;
    virtual void Open_Generate_List() = 0;
    virtual void Open_Backup_Restore_Wnd() = 0;
    // The table of the data the design uses (the record list's double click).
    virtual void doubleClick_Fil_List_RHS(int row) = 0;

    // Binding of the selected objects (present form: nothing bound). `sourceType` 0 manual,
    // 1 series, 2 spreadsheet; `name` the series or column, `column` its index or -1.
    virtual void Change_Data_Source_To_selected_Control(int sourceType, const QString& name, int column) {
        (void)sourceType, (void)name, (void)column;
    }
    // The range's new value for "TOT" or "TO".
    virtual void Set_Tot_Value(int value, int bound, const QString& setFor) { (void)value, (void)bound, (void)setFor; }
    // The import wizard's and the series generator's `file_name_required` and `file_name_Insert`
    // (`window` "import" or "generate"), set before the window runs.
    virtual void Set_File_Name_Flags(const QString&, int, int) {}
};

DataSourceWindows& dataSourceWindows();
std::shared_ptr<DataSourceWindows> setDataSourceWindows(std::shared_ptr<DataSourceWindows> windows);
