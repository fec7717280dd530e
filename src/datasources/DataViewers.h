#pragma once
// The two read-only viewers of the data behind a batch: every series and spreadsheet column the
// printed objects use, record by record, and the values of one series with their count. One
// window each for the process, run modally; neither changes any data.
#include "datasources/SpreadsheetTable.h"
#include "datasources/UsedData.h"

#include <QPointer>

class QDialog;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

// The number of source columns the used-data viewer shows.
extern int Table_Column;

class View_All_Used_Data {
  public:
    static View_All_Used_Data& defaultInstance();

    QPointer<QDialog> window;
    SpreadsheetTable data; // ColList and ListData of the viewer
    QTableWidget* ColList = nullptr;
    QWidget* ColListsclview = nullptr;
    QLineEdit* rows_count = nullptr;
    QLineEdit* column_count = nullptr;
    QStringList Use_SER_Array, Use_EXL_Array, Use_EXL_INDX_Array;

    // Builds the columns and rows for the design as `request` gives it and runs the window;
    // answers the code that ended it (0 when it could not be built).
    int Open_Wnd(const UsedDataRequest& request);
    void Get_Used_Series_Excel_Column_In_Design(const UsedDataRequest& request);
    void Remove_All_Columns();
    void Insert_Columns(const UsedDataTable& built);
    void Create_ALL_DATA_List_By_Array(const QStringList& values, int count);
    void OK_Click();

  private:
    View_All_Used_Data();
};

class View_Data_Series {
  public:
    static View_Data_Series& defaultInstance();

    QPointer<QDialog> window;
    QString file_name;
    QLineEdit* series_name = nullptr;
    QList<SpreadsheetTableRow> ListData; // "Extension": the value
    QTableWidget* List = nullptr;
    QWidget* Listsclview = nullptr;
    QLabel* list_count = nullptr;

    // Loads the series named by file_name and runs the window; answers the code that ended it.
    int Open_Wnd();
    // Reads the file into the rows on the GUI thread, the caller waiting.
    void Load_Val_Thread(const QString& path);
    void Load_file_Func(const QString& path);
    // Appends the trimmed value as a row unless it is empty.
    void Create_Avail_List(const QString& value);
    void Update_batch_List_Count();
    void Show_Create_Modeless();
    void Hide_Destroy_Modeless();
    void OK_Btn_Clicked();

  private:
    View_Data_Series();
};
