#pragma once
// The value list's text import options: the file, which parts of a row the file fills, and
// whether its rows are written from the top of the list (At Start) or after its last row
// (At End). One window for the process; it runs through the modal runner.
#include "export/ValueListImport.h"

#include <QPointer>

class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 1 when the last OK of an import window chose At Start, 0 for At End.
extern bool overwrite_text_load_row;

class Import_From_Txt_File {
  public:
    static Import_From_Txt_File* defaultInstance();

    QPointer<QDialog> window;
    QLineEdit* file_path_txt = nullptr;
    QCheckBox* chk_value = nullptr;
    QCheckBox* chk_header = nullptr;
    QCheckBox* chk_footer = nullptr;
    QCheckBox* chk_pq = nullptr;
    QRadioButton* radioButton_At_Start = nullptr;
    QRadioButton* radioButton_At_End = nullptr;
    QPushButton* browse_btn = nullptr;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;

    // Readies the window for `path` (boxes cleared, At Start on), runs it and answers the code:
    // 1 OK, 0 Cancel.
    int Open_Wnd(const QString& path);
    ValueListParts parts() const;

    void OKPressed();
    void CancelPressed();
    void Start_Radio_Pressed();
    void End_Radio_Pressed();
    void BrowsePressed();

  private:
    Import_From_Txt_File();
};

// The file kinds the value list's text import offers.
const QStringList& Value_List_Text_File_Types();
