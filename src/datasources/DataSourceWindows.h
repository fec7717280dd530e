#pragma once
// What the main window asks of the data sources' windows: the spreadsheet import window, the
// import wizard, the series wizard and generator, backup and restore, the spreadsheet table window
// and the data viewers. Each opens the real window; tests install a recording double. The series
// store, the spreadsheet table and the record binding are not behind this seam: the main window
// and its design binding call them directly.
#include "datasources/UsedData.h"

#include <QString>
#include <QStringList>
#include <memory>

// What the backup window carried out, so the main window can do its part afterwards.
enum class SeriesFolderAction { None, Backup, Restore, Reset };

class DataSourceWindows {
  public:
    virtual ~DataSourceWindows() = default;
    virtual void Open_Batch_Wizard() = 0;
    virtual void Open_Import_Wizard() = 0;
    virtual void Open_Generate_List() = 0;
    virtual SeriesFolderAction Open_Backup_Restore_Wnd() = 0;
    // The spreadsheet import window in `mode` ("E": into the design's spreadsheet table) for the
    // workbook at `path`; answers the code its run ended with (1 imported).
    virtual int Open_Import_Excel(const QString& mode, const QString& path) = 0;
    // The design's spreadsheet table, read-only.
    virtual void Open_Excel_Data_Box() = 0;
    // The values of the named series.
    virtual void Open_Series_Value_Box(const QString& name) = 0;
    // Every series and column the design's printed objects use, record by record.
    virtual void Open_All_Used_Data_Box(const UsedDataRequest& request) = 0;

    // The import wizard's and the series generator's `file_name_required` and `file_name_Insert`
    // (`window` "import" or "generate"), set before the window runs.
    virtual void Set_File_Name_Flags(const QString&, int, int) {}
};

DataSourceWindows& dataSourceWindows();
std::shared_ptr<DataSourceWindows> setDataSourceWindows(std::shared_ptr<DataSourceWindows> windows);
