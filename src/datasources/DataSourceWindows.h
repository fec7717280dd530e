#pragma once
// What the main window asks of the data sources beyond the series folder: the recount of
// the records a design uses, and the modal windows (series wizard, import wizard, series
// generator, backup and restore). Their real forms are later work; the present ones do the
// least: no per-record values and one record, and windows that do not open. Tests install
// a recording double.
#include <QString>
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

    // Binding of the selected objects and of the barcode setting's value lists (present forms:
    // nothing bound, no columns). `sourceType` 0 manual, 1 series, 2 spreadsheet; `name` the
    // series or column, `column` its index or -1.
    virtual void Change_Data_Source_To_selected_Control(int sourceType, const QString& name, int column) {
        (void)sourceType, (void)name, (void)column;
    }
    // The design's spreadsheet column names.
    virtual QStringList Fill_Excel_Col_Name_In_Combo() { return {}; }
    // The value lists: `part` 0 value, 1 header, 2 footer.
    virtual void Balance_Datasheet_Combo_Max_Count(int part) { (void)part; }
    virtual void Combo_Selection_Change(int part) { (void)part; }
    virtual void Bind_Data_with_Barcode_VALUE_For_Series() {}
    virtual void Bind_Data_with_Barcode_HEADER_For_Series() {}
    virtual void Bind_Data_with_Barcode_FOOTER_For_Series() {}
    virtual void set_list_value_to_text_box(int part) { (void)part; }
    // The range's new value for "TOT" or "TO".
    virtual void Set_Tot_Value(int value, int bound, const QString& setFor) { (void)value, (void)bound, (void)setFor; }
    // The import wizard's and the series generator's `file_name_required` and `file_name_Insert`
    // (`window` "import" or "generate"), set before the window runs.
    virtual void Set_File_Name_Flags(const QString&, int, int) {}
    // Refills the series-name choices after series were created or changed.
    virtual void Refresh_All_Series_Combobox() {}
};

DataSourceWindows& dataSourceWindows();
std::shared_ptr<DataSourceWindows> setDataSourceWindows(std::shared_ptr<DataSourceWindows> windows);
