#pragma once
// The design mode's data binding as the main window offers it: the side panel's data-source
// section (a text or picture bound to a fixed value, a series or a spreadsheet column, the
// design's spreadsheet, the viewers), the recompute of the sources in use and the record count,
// the record list whose chosen record goes onto the label, record N on the design's own objects,
// and the choosers that offer series, series values and spreadsheet columns. The rules
// themselves are RecordBinding's; this object applies them to the window's design and controls.
#include "datasources/RecordBinding.h"
#include "datasources/RecordFit.h"
#include "platform/Picture.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

class DesignBindingHost;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;
struct RecordJob;

// The window's controls the binding works on, handed over once the window has built them.
struct DataSourceSection {
    QWidget* window = nullptr;
    // The side panel's data-source section: the source type, the series or column chooser and
    // its View button, the design's spreadsheet path.
    QGroupBox* box = nullptr;
    QComboBox* Data_source_type = nullptr;
    QComboBox* Batch_Series = nullptr;
    QPushButton* view_series_btn = nullptr;
    QLineEdit* excel_path_field = nullptr;
    // The text panel's value and the picture panel's path, which show a bound object's content.
    QPlainTextEdit* Text_value_Edit = nullptr;
    QPlainTextEdit* Manual_image_path = nullptr;
    // The record list, and what is laid out again when it is shown or hidden.
    QGroupBox* Fill_List_box = nullptr;
    QTableWidget* Fill_List_RHS = nullptr;
    QWidget* verticalSplitView = nullptr;
    QWidget* drawing_canvas_box = nullptr;
    // The barcode setting mode's series-name and series-value combos (value, header, footer).
    QComboBox* val_combo_list = nullptr;
    QComboBox* hdr_combo_list = nullptr;
    QComboBox* ftr_combo_list = nullptr;
    QComboBox* val_combo_value = nullptr;
    QComboBox* hdr_combo_value = nullptr;
    QComboBox* ftr_combo_value = nullptr;
};

class DesignBinding : public QObject {
  public:
    // `Graphics_array_Batch` is the window's list of the objects an output fills, which record
    // N is put on.
    DesignBinding(DesignBindingHost& host, BoundGraphics& Graphics_array_Batch);

    // Takes the section's controls, makes its browse, view and help buttons, wires the section
    // and the record list, and names them by their captions.
    void connectDataSourceSection(const DataSourceSection& controls);

    // --- Binding (binding command file) ---
    // `sourceType` 0 manual, 1 series, 2 spreadsheet column; `index` the series' or column's
    // item, -1 for none (only the binding fields change then).
    void Change_Data_Source_To_selected_Control(int sourceType, const QString& name, int index);
    void View_batch_Series_Button();
    void Open_Series_Value_Box(const QString& name);
    void Open_Excel_Data_Box();
    void Open_All_Used_Data_Box();
    void Data_Source_Help_Button();
    void Browse_excel_Btn_Clicked();
    void View_Excel_Btn_Clicked();
    void doubleClick_Fil_List_RHS();
    // The record list's row selected, scrolled to and focused; nothing without rows.
    void Mark_Fill_List_New_Selection_Design(int row);
    // The record list's selection: the chosen record on the label.
    void Fill_List_Selection_Did_Change();

    // --- Record binding (record binding file) ---
    // The design mode's recompute of the sources in use and the record count, and the record
    // list refilled for it (the window's call of the same name chooses by mode).
    void Check_Series_Or_Excel_Use_or_not();
    void Get_total_Card_count();
    void Check_Data_Sheet_Value_Use_or_Not();
    void Check_Excel_Binding_Value_Use_or_Not();
    bool Check_Front_Side_Dataset_Is_Used() const;
    bool Check_Front_Side_Excel_Binding_Is_Used() const;
    void Create_Dataset_binding_table();
    void Add_dataset_col_in_binding_table(const QString& name, int index);
    void Calculate_data_table_rows();
    QString Get_sel_row_col_value_of_dataset(int row, int index) const;
    const SeriesValueTable& data_table_content() const { return data_table_content_; }
    void setData_table_content(const SeriesValueTable& table) { data_table_content_ = table; }
    // Record `row` on the objects of Graphics_array_Batch (GUI thread); answers its barcodes that
    // cannot be drawn whole on the label.
    std::vector<SymbolNotWhole> Assign_Batch_Values_To_Control(int row);
    // Record `row` (-1: 0) on the front objects, and its label picture; the design keeps the
    // record's content. None when a barcode of the record cannot be drawn whole on the label: an
    // output leaves such a record out rather than cut its symbol. On the GUI thread; a call from
    // elsewhere is handed over there.
    std::optional<tw::Picture> Set_data_table_value_to_card(int row, const QString& side, int printFlag);
    void Generate_Batch_Image_For_Differ_Value(const BoundGraphics& graphics);
    std::optional<tw::Picture> batch_value_image;
    // The batch workers' view of the design as it stands now (GUI thread).
    std::shared_ptr<const RecordJob> Make_Record_Job();
    // The record chosen in the record list, whose content the label shows; none without one
    // selected row.
    std::optional<int> chosenRecord() const;
    // The chosen record, when a barcode of it cannot be drawn whole on the label, or what is gone
    // that no record can be made without (then also with no record chosen): what an output of
    // that one label checks before it writes, as a batch checks each of its records. The binding
    // is read from the objects, since such an output clears the binding switches. GUI thread.
    std::vector<RecordNotWhole> Chosen_Record_Not_Whole();
    // The series, workbook columns and picture files the design's printed objects use that are
    // gone or cannot be read, each once; and the one message naming them, when there are any,
    // as a design is opened. GUI thread.
    std::vector<SymbolNotWhole> Design_Sources_Gone();
    void Tell_Design_Sources_Gone();
    // The record list: its rows' titles, shown again by Reload_Fill_List.
    QVariantList Fill_List_Data_RHS;
    void Fill_List_Function();
    void Create_Fill_List(const QString& title);
    void Reload_Fill_List();
    void Fill_List_Thread_Call();

    // --- The design's spreadsheet table (spreadsheet table file) ---
    int Calculate_Excel_table_rows();
    // Empties the rows of the design's spreadsheet table.
    void Clear_Delete_Excel_table_rows();
    QString Get_sel_row_col_value_of_Excel(int row, int column) const;
    QString Get_First_Value_Of_Excel_Binding(int column) const;
    void Fill_Excel_Col_Name_In_Combo(QComboBox* combo);
    void Add_Excel_Col_Name_In_Combo(QComboBox* combo);
    void Remove_Excel_Col_Name_In_Combo(QComboBox* combo);

    // --- The series choosers (series combo file) ---
    void Fille_Data_Set_Values_In_Combo(QComboBox* combo, const QString& name);
    void Fill_Data_Set_File_Name_In_Combo(QComboBox* combo);
    void Refresh_Data_Set_File_Name_In_Combo(QComboBox* combo, const QString& newName);
    void Refresh_All_Series_Combobox();

  private:
    // The design's front objects (none before the canvas is made).
    BoundGraphics frontObjects() const;
    // The batch workers' view of the design with its sources in use read from its objects and
    // its series read now, whatever the binding switches say.
    std::shared_ptr<RecordJob> Record_Job_From_Objects();
    // The spreadsheet table's columns, the row-number column not counted.
    int spreadsheetColumns() const;

    DesignBindingHost& host_;
    BoundGraphics& Graphics_array_Batch;
    DataSourceSection c_;
    // The buttons the section makes for itself.
    QPushButton* excel_browse_btn_ = nullptr;
    QPushButton* view_excel_btn_ = nullptr;
    SeriesValueTable data_table_content_;
};
