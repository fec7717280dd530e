#pragma once
// What the main window asks of the data sources beyond the series folder: the recount of
// the records a design uses, and the modal windows (series wizard, import wizard, series
// generator, backup and restore). Their real forms are later work; the present ones do the
// least: no per-record values and one record, and windows that do not open. Tests install
// a recording double.
#include <QStringList>
#include <memory>

struct RecordRecount {
    bool useSeriesValues = false;      // Use_Data_Sheet_Values
    bool useSpreadsheetValues = false; // Use_Excel_Binding_Values
    QStringList rows;                  // the record list's rows
};

class DataSourceWindows {
  public:
    virtual ~DataSourceWindows() = default;
    // Which series and spreadsheet columns the design or value list of `mode` uses.
    virtual RecordRecount recount(int mode) = 0;
    virtual void Open_Batch_Wizard() = 0;
    virtual void Open_Import_Wizard() = 0;
    virtual void Open_Generate_List() = 0;
    virtual void Open_Backup_Restore_Wnd() = 0;
    // The table of the data the design uses (the record list's double click).
    virtual void doubleClick_Fil_List_RHS(int row) = 0;
    // The import wizard's and the series generator's `file_name_required` and `file_name_Insert`
    // (`window` "import" or "generate"), set before the window runs.
    virtual void Set_File_Name_Flags(const QString&, int, int) {}
    // Refills the series-name choices after series were created or changed.
    virtual void Refresh_All_Series_Combobox() {}
};

DataSourceWindows& dataSourceWindows();
std::shared_ptr<DataSourceWindows> setDataSourceWindows(std::shared_ptr<DataSourceWindows> windows);
