#pragma once
// The barcode setting mode's value list in the main window: the table `List` over the one list
// model, the editing commands of its menu and buttons, its imports, generator and export, the
// batch sources (the list or the series combos) bound into the barcode fields, the record grid
// that printing and PDF export read, and the mode's record count. The main window builds the
// controls and hands them over; the rest of the window is reached through ExportHost.
#include "export/ExportHost.h"
#include "model/BarcodeValueRow.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class ValueListModel;
namespace tw {
struct FileChooserRequest;
class AccessoryViewController;
} // namespace tw

// The controls the value list reads and fills, by their names in the window.
struct ValueListControls {
    QTableView* List = nullptr;
    QPushButton* add_list_btn = nullptr;
    QPushButton* delete_list_btn = nullptr;
    QPushButton* move_top_list_btn = nullptr;
    QPushButton* move_up_list_btn = nullptr;
    QPushButton* move_down_list_btn = nullptr;
    QPushButton* move_last_list_btn = nullptr;
    QPushButton* import_list_btn = nullptr;
    QPushButton* excel_list_btn = nullptr;
    QPushButton* create_list_btn = nullptr;
    QPushButton* export_list_btn = nullptr;
    QLabel* tot_row_count = nullptr;
    // The batch switch, its two sources and the groups they enable.
    QCheckBox* data_source_chkbox = nullptr;
    QRadioButton* Custom_Sheet_RD = nullptr;
    QRadioButton* Data_Set_Sheet_RD = nullptr;
    QLabel* data_source_txt_box = nullptr;
    QGroupBox* batch_chk_Gp_Bx = nullptr;
    QGroupBox* data_Sheet_Gp_Bx = nullptr;
    // The three parts: their from-data boxes, typed fields and series combos.
    QCheckBox* barcode_value_chk = nullptr;
    QCheckBox* barcode_header_chk = nullptr;
    QCheckBox* barcode_footer_chk = nullptr;
    QLineEdit* dataText = nullptr;
    QPlainTextEdit* dataText_2D = nullptr;
    QLineEdit* HeaderText = nullptr;
    QLineEdit* FooterText = nullptr;
    QLineEdit* val_list_name_txt = nullptr;
    QLineEdit* hdr_list_name_txt = nullptr;
    QLineEdit* ftr_list_name_txt = nullptr;
    QComboBox* val_combo_list = nullptr;
    QComboBox* hdr_combo_list = nullptr;
    QComboBox* ftr_combo_list = nullptr;
    QComboBox* val_combo_value = nullptr;
    QComboBox* hdr_combo_value = nullptr;
    QComboBox* ftr_combo_value = nullptr;
};

class ValueListPanel : public QObject {
  public:
    explicit ValueListPanel(ExportHost& host);
    ~ValueListPanel() override;

    // The one list model the table shows, the design file reads and writes and the output jobs
    // read.
    ValueListModel& model() const { return *model_; }
    const QList<BarcodeValueRow>& ListData_barcode() const;
    void setListData_barcode(const QList<BarcodeValueRow>& rows);
    // The records printing and PDF export of this mode read (`Add_Records_In_List` builds it).
    const BarcodeRecordGrid& List_Barcode_Grid_Value() const { return List_Barcode_Grid_Value_; }
    void setList_Barcode_Grid_Value(const BarcodeRecordGrid& grid) { List_Barcode_Grid_Value_ = grid; }
    // The controls taken, and the table's menu, buttons, selection and double click wired.
    void connectValueList(const ValueListControls& controls);

    // The add primitive every writer of rows goes through; a failure is logged, nothing added.
    bool Create_Item_List(const QString& value, const QString& header, const QString& footer, const QString& pq,
                          int index);
    void Reload_List();
    void Update_List_Count();
    void Mark_List_New_Selection_barcode(int index);
    // The selected row (the current one when several are selected; -1 none) and all of them.
    int selectedListRow() const;
    QList<int> selectedListRows() const;
    void set_list_value_to_text_box();
    // Record 0 (k) of the batch source shown in the fields; any thread (a worker hands it over).
    void Select_First_Value_For_Barcode_Setting_Mode();
    void Select_Valid_Value_For_Barcode_Setting_Mode(int index);
    void Check_Data_Sheet_Value_Use_or_Not_Barcode();
    void tableViewSelectionDidChange();
    void doubleClickInTable();
    void clickTable() {}

    // The editing commands, in the table's menu and on its buttons.
    void Del_Sel_Row_Menu();
    void Del_Empty_Row_Menu();
    void Del_All_Row_Menu();
    void Add_Row_Top_Menu();
    void Add_Row_Bottom_Menu();
    void Add_Row_Selection_Menu();
    void Clear_Bar_Value_Menu();
    void Clear_Bar_Hdr_Menu();
    void Clear_Bar_Ftr_Menu();
    void Clear_Print_Qnt_Menu();
    void Clear_All_Record_Menu();
    void Move_Top_List_Button();
    void Move_Up_List_Button();
    void Move_Down_List_Button();
    void Move_Last_List_Button();
    void Delete_List_Button() { Del_Sel_Row_Menu(); }
    void Add_List_Button() { Add_Row_Selection_Menu(); }
    void Move_And_Replace_List_Item(int from, int to);
    void List_Operation_Button_State();
    void Change_List_Value_With_New_Selection();
    // The row editor on the selected row.
    void OnGetSelected();

    // The imports and the generator.
    void Import_List_Button();
    void Excel_List_Button();
    void Create_List_Button();
    void Load_text_file_Thread(const QString& path);
    void Load_text_file_Func(const QString& path);
    void Open_Import_Num_Window();
    int Import_Error_Rerult = 0;
    int prev_list_item_barcode = 0;
    // The export: the chosen path, "" on cancel.
    QString Export_list_method_2();
    void Export_List_Button();
    // The save panel of the last export (a new one each time) and the format accessory in it.
    std::shared_ptr<tw::FileChooserRequest> savePanel;
    tw::AccessoryViewController* accessoryVC = nullptr;

    // The batch sources.
    void Show_Hide_Datasheet_Control();
    void Custom_Sheet_Check();
    void Data_Set_Sheet_Check();
    void Show_Barcode_Val_Hdr_Ftr_Txt_Box();
    void Fill_Combo_List_Reading_Data_List_File(int mode = 0, const QString& name = QString());
    int Balance_Datasheet_Combo_Max_Count();
    void Combo_Selection_Change(int which);
    bool combo_sel = false;
    void bind_all();
    // The part boxes' binding: 0 value, 1 header, 2 footer.
    void Bind_Data_with_Barcode(int part);
    void Bind_Data_with_Barcode_VALUE();
    void Bind_Data_with_Barcode_HEADER();
    void Bind_Data_with_Barcode_FOOTER();
    void Bind_Data_with_Barcode_VALUE_For_Series();
    void Bind_Data_with_Barcode_HEADER_For_Series();
    void Bind_Data_with_Barcode_FOOTER_For_Series();
    void Add_Records_In_List(bool expand);
    // The record count of this mode: list rows or series values while a source is in use, else
    // 1; into Total_Batch_Excel_Card and the window's totals.
    int Get_Barcode_Batch_Count();

  private:
    void showRowsAfterAdding(const QList<BarcodeValueRow>& before);
    // One part bound to its series combos or to the selected row.
    void bindPartToSeries(int part);
    void bindPartToRow(int part);
    // The empty-list answer every command shares: the message, and the table focused.
    bool listIsEmpty();
    void addDefaultRow(int index, bool selectLast);
    void clearColumn(int column, const QString& question);

    ExportHost& host_;
    ValueListControls c_;
    std::unique_ptr<ValueListModel> model_;
    BarcodeRecordGrid List_Barcode_Grid_Value_;
};
