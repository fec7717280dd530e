// The side panel's data-source section in the design mode: binding the selected text or picture
// to a fixed value, a series or a spreadsheet column, browsing for the design's spreadsheet, the
// viewers, and the record list whose chosen record goes onto the label.
#include "mainwindow/SKTWindowController.h"

#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "datasources/DataSourceWindows.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "mainwindow/HelpBox.h"
#include "mainwindow/RoutingControls.h"
#include "mainwindow/SettingControls.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "model/SKTImage.h"
#include "model/StringHelpers.h"
#include "panels/ObjectPanels.h"
#include "platform/FileChooser.h"
#include "platform/WidgetMaker.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

using routing::control;

namespace {

// The record list is selected again by its own handler; that selection runs nothing more.
bool reselectingRecord = false;

// Binds one text or picture by the source type; answers the first value the object is to show,
// or none when its content stays.
std::optional<QString> bindTo(SKTGraphic& graphic, int sourceType, const QString& name, int index,
                              const SKTWindowController& controller) {
    // An empty string and no value mean different things to the caller: the first empties the
    // object's content, the second leaves it alone. The binding itself is written in either case,
    // before the index is tested.
    switch (sourceType) {
    case 0:
        graphic.Set_Data_source_type(0);
        graphic.Set_Excel_binding(false);
        graphic.Set_Excel_binding_Index(-1);
        graphic.Set_Batch_List_Index(-1);
        graphic.Set_Batch_List_Name(QString());
        // Index 0 or above answers an empty string, so the content is cleared for typing; a
        // negative index drops the binding and keeps what the object shows.
        return index >= 0 ? std::optional<QString>(QString()) : std::nullopt;
    case 1:
        graphic.Set_Data_source_type(1);
        graphic.Set_Batch_List_Name(name);
        graphic.Set_Batch_List_Index(index);
        // With no series chosen the name and the negative index are still stored, but there is no
        // first value to fetch.
        if (index < 0)
            return std::nullopt;
        return Get_First_Value_Of_Dataset(Data_Folder_Path, name);
    case 2:
        graphic.Set_Data_source_type(2);
        graphic.Set_Excel_binding_Index(index);
        // Column 0 stands for no column, so only indexes from 1 up fetch a value. Index 3 is
        // stored and answers the first value of column 3; index 0 is stored and the content stays.
        if (index <= 0)
            return std::nullopt;
        return controller.Get_First_Value_Of_Excel_Binding(index);
    // An unknown source type changes nothing on the object.
    default:
        return std::nullopt;
    }
}

} // namespace

// --- Binding --------------------------------------------------------------------------------

void SKTWindowController::Change_Data_Source_To_selected_Control(int sourceType, const QString& name, int index) {
    // While Not_Draw_Only_Prop_Change is set, a change of the chooser must not be written back
    // into the selected objects. The selection is also reached through the canvas and its
    // commands, so both must exist.
    if (Not_Draw_Only_Prop_Change || !graphicView_ || !commands_)
        return;
    SKTGraphic* current = commands_->Get_Selected_Graphic();
    if (!current)
        return;
    try {
        if (current->kind() == GraphicKind::Image) {
            if (Check_Multiple_Image_Selection(QStringLiteral("Select")))
                return;
            // A picture always names a column: none is column 0.
            const int column = sourceType == 2 && index < 0 ? 0 : index;
            // With source type 2 and index -1 the column becomes 0: bindTo stores 0 and answers
            // none, so the picture keeps its file. For the other source types a negative index is
            // passed on as it is.
            const std::optional<QString> first = bindTo(*current, sourceType, name, column, *this);
            if (!first)
                return;
            // For a picture the first value is a file path, so it is written both as the path to
            // load and as the text value. The cast holds because the kind was tested above.
            static_cast<SKTImage*>(current)->setFilePath(*first);
            current->Set_text_value(*first);
            if (label.Manual_image_path) {
                // The field only has to show the new path. With its signals on, the change would
                // look like typing and could run the field's own handlers in the middle of this
                // update.
                const QSignalBlocker quiet(label.Manual_image_path);
                label.Manual_image_path->setPlainText(*first);
            }
            objectPanels().Update_Graphics(ObjectPanels::Panel::Image);
            return;
        }
        // Unlike a picture, a text binding goes to every selected text that isn't locked; other
        // kinds in the selection are passed over. The flag gathers whether any of them got a
        // value, so the panel update runs once after the loop.
        bool valueGiven = false;
        for (const auto& graphic : graphicView_->selectedGraphics()) {
            if (!graphic || graphic->kind() != GraphicKind::Text || graphic->Is_Control_Locked())
                continue;
            if (const std::optional<QString> first = bindTo(*graphic, sourceType, name, index, *this)) {
                graphic->Set_text_value(*first);
                valueGiven = true;
            }
        }
        if (valueGiven && current->kind() == GraphicKind::Text && label.Text_value_Edit) {
            {
                const QSignalBlocker quiet(label.Text_value_Edit);
                // The text is read back from the current object and not taken from the value just
                // bound, because that object may be locked and passed over while others in the
                // selection took the value.
                label.Text_value_Edit->setPlainText(current->Text_contents().string());
            }
            objectPanels().Update_Graphics(ObjectPanels::Panel::Text);
        }
    } catch (const std::exception& failure) {
        // Objects bound before the failure keep their new binding; nothing is rolled back.
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

// --- Viewing and help -----------------------------------------------------------------------

void SKTWindowController::View_batch_Series_Button() {
    // The side panel's own choosers: the barcode window has controls of the same names.
    QComboBox* type = settings().Data_source_type;
    QComboBox* series = settings().Batch_Series;
    if (!type || !series)
        return;
    // Index 0 is manual entry and has nothing to view, 1 is a series, and the entries after it
    // come from the spreadsheet, so they share one box.
    switch (type->currentIndex()) {
    case 0:
        return;
    case 1: {
        // The name is trimmed before the test, so a blank entry and the combo's placeholder both
        // lead to the message and never open a series box.
        const QString name = Trim_Str(series->currentText());
        if (name.isEmpty() || name == combo_first_Select)
            return Show_MessageBox(QStringLiteral("Please select the series."));
        return Open_Series_Value_Box(name);
    }
    default:
        return Open_Excel_Data_Box();
    }
}

void SKTWindowController::Open_Series_Value_Box(const QString& name) {
    dataSourceWindows().Open_Series_Value_Box(name);
}

void SKTWindowController::Open_Excel_Data_Box() { dataSourceWindows().Open_Excel_Data_Box(); }

// Gathers the state of the label into one request, so the window works from values read at the
// moment of the call. With no undo_ there is no list of front objects and the request carries an
// empty one.
void SKTWindowController::Open_All_Used_Data_Box() {
    UsedDataRequest request;
    request.graphics = undo_ ? undo_->Get_Front_Controls_Array() : BoundGraphics{};
    request.useSeries = Use_Data_Sheet_Values.load();
    request.useSpreadsheet = Use_Excel_Binding_Values.load();
    request.seriesValues = data_table_content_;
    request.excelTableRows = Excel_table_rows.load();
    request.records = Total_Batch_Excel_Card.load();
    dataSourceWindows().Open_All_Used_Data_Box(request);
}

void SKTWindowController::Data_Source_Help_Button() {
    Open_Help_Box(QStringLiteral("Batch Processing Settings Help :"),
                  QStringLiteral("Select Data Source as 'Manual' to enter value manually.\nSelect 'Series' to fetch the "
                                 "value from the list of existing Batch Processing Series."));
}

// --- The design's spreadsheet ---------------------------------------------------------------

void SKTWindowController::Browse_excel_Btn_Clicked() {
    try {
        // Runs before the chooser opens, and so also when the user then cancels.
        Delete_Excel_File_Temp_Folder();
        tw::FileChooserRequest request;
        request.kind = tw::FileChooserKind::Open;
        request.title = QStringLiteral("Choose a Spreadsheet");
        request.extensions = {QStringLiteral("xlsx")};
        const QString path = tw::runFileChooser(request);
        // The path check answers true when the file is refused, which is why true ends the command
        // here.
        if (path.isEmpty() || Check_And_Validate_File_Path(path))
            return;
        SpreadsheetTable& table = Data_From_Excel_Window();
        // The question is asked only when a table is already loaded; the first spreadsheet of a
        // design goes straight to the import.
        if (!table.ListData.isEmpty() &&
            !Show_YES_NO_MessageBox(QStringLiteral(
                "You have already selected the spreadsheet file data for your Label.\nBrowsing a new spreadsheet will "
                "discard the selections of fields from the previous spreadsheet.\n\nDo you want to continue with the new "
                "spreadsheet file?")))
            return;
        // Anything but a finished import leaves the design, its bindings and its table as they were.
        if (dataSourceWindows().Open_Import_Excel(QStringLiteral("E"), path) != 1)
            return;
        SettingControls& s = settings();
        const QWidget* w = window_.get();
        // An import can finish with no rows. The column names then leave the source chooser,
        // viewing is switched off and browsing stays on, and the command ends before the path is
        // recorded as the source.
        if (table.ListData.isEmpty()) {
            Remove_Excel_Col_Name_In_Combo(s.Data_source_type);
            routing::setEnabled(w, {"view_excel_btn"}, false);
            routing::setEnabled(w, {"excel_path_field", "excel_browse_btn"}, true);
            Show_RHS_Properties(nullptr);
            return;
        }
        // Bindings to the previous table's columns name columns that are gone.
        for (const auto& graphic : undo_ ? undo_->Get_Front_Controls_Array() : BoundGraphics{}) {
            // Only objects bound to a column are reset; manual and series objects keep their
            // source, and those with "Fup_" in their id are passed over.
            if (!graphic || graphic->data_source_type != 2 || graphic->control_ID.contains(QLatin1String("Fup_")))
                continue;
            const GraphicKind kind = graphic->kind();
            if (kind != GraphicKind::Text && kind != GraphicKind::Image && kind != GraphicKind::Barcode)
                continue;
            // The same five resets as for manual entry in bindTo, but the content isn't touched. A
            // text bound to column 3 and showing "Blue" ends with source type 0 and index -1 and
            // still shows "Blue", now as a fixed value.
            graphic->Set_Data_source_type(0);
            graphic->Set_Excel_binding(false);
            graphic->Set_Excel_binding_Index(-1);
            graphic->Set_Batch_List_Index(-1);
            graphic->Set_Batch_List_Name(QString());
        }
        if (s.excel_path_field)
            s.excel_path_field->setText(path);
        Add_Excel_Col_Name_In_Combo(s.Data_source_type);
        routing::setEnabled(w, {"view_excel_btn"}, true);
        // The barcode window's host answers from this flag whether a spreadsheet is in use, so it
        // is set only once the import has succeeded and the old bindings are gone.
        table.Excel_Binding_Use = true;
        table.Excel_Source_Path = path;
        // Comes last, so that the side panel is filled from the new columns and the objects' reset
        // sources.
        Show_RHS_Properties(nullptr);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

void SKTWindowController::View_Excel_Btn_Clicked() {
    // The rows are counted at the click, so the answer doesn't depend on whether the button was
    // enabled at the right time.
    if (Calculate_Excel_table_rows() > 0)
        Open_Excel_Data_Box();
    else
        Show_MessageBox(QStringLiteral("There is no spreadsheet data to view."));
}

// --- The record list ------------------------------------------------------------------------

void SKTWindowController::doubleClick_Fil_List_RHS() {
    QTableWidget* list = design.Fill_List_RHS;
    if (!list)
        return;
    // The double click acts on the selected rows, not on the cell that was hit. None selected ends
    // quietly, while several bring a message, since only one record can be opened.
    const int selected = int(list->selectionModel()->selectedRows().size());
    if (selected == 0)
        return;
    if (selected > 1)
        return Show_MessageBox(QStringLiteral("Please select only one record."));
    if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load())
        return Show_MessageBox(QStringLiteral("No series or spreadsheet data used."));
    Open_All_Used_Data_Box();
}

// Selects one record without putting it on the label again. An empty list or a row outside it is
// ignored, so callers may pass 0 without knowing whether there are records.
void SKTWindowController::Mark_Fill_List_New_Selection_Design(int row) {
    QTableWidget* list = design.Fill_List_RHS;
    if (!list || list->rowCount() == 0 || row < 0 || row >= list->rowCount())
        return;
    // The earlier value is kept and put back, rather than plain false, so that a call made inside
    // another reselection doesn't switch the handler on too early.
    const bool was = reselectingRecord;
    reselectingRecord = true;
    // Clearing and selecting both raise the list's selection signal. Without the flag set above,
    // Fill_List_Selection_Did_Change would load the record again and call back into this method.
    list->clearSelection();
    list->selectRow(row);
    list->scrollToItem(list->item(row, 0));
    list->setFocus();
    reselectingRecord = was;
}

void SKTWindowController::Fill_List_Selection_Did_Change() {
    QTableWidget* list = design.Fill_List_RHS;
    if (reselectingRecord || !list)
        return;
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    // Only a single selected row names a record to show; an emptied selection or a range leaves
    // the label as it is.
    if (rows.size() != 1)
        return;
    // The row is taken before the calls below, so the same record is selected again at the end
    // even if they disturb the list's selection or take the focus.
    const int row = rows.front().row();
    try {
        if (call_rhs_prop_on_fill_list)
            Show_RHS_Properties(commands_ ? commands_->Get_Selected_Graphic() : nullptr);
        // The row counts from 0, so the first record is row 0. The values go into the objects
        // before the canvas is refreshed, or the label would still show the previous record.
        Set_data_table_value_to_card(row, QStringLiteral("F"), 0);
        Refresh_Canvas();
        Mark_Fill_List_New_Selection_Design(row);
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

// --- Wiring ---------------------------------------------------------------------------------

void SKTWindowController::connectDataSourceSection() {
    QMainWindow* w = window_.get();
    QLineEdit* path = settings().excel_path_field;
    // The browse button doubles as the mark that this part is already built, so the path field
    // isn't wrapped in a second row when the button exists.
    if (path && !control<QPushButton>(w, "excel_browse_btn")) {
        // The browse and view buttons stand under the path they set and show, which keeps the
        // panel's width for the path.
        auto* row = new QWidget;
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        // The row must take the field's place before the field is added to the column, because
        // that changes the field's parent and its old layout could no longer be reached through
        // it. replaceWidget hands back the old layout item, which the caller has to delete; the
        // field itself lives on.
        if (QLayout* holder = path->parentWidget() ? path->parentWidget()->layout() : nullptr)
            delete holder->replaceWidget(path, row);
        // The path is set by a finished import only; typing one here would name a file whose data
        // was never read.
        path->setReadOnly(true);
        column->addWidget(path);
        auto* layout = new QHBoxLayout;
        column->addLayout(layout);
        layout->addStretch();
        for (auto [name, title, accessible] :
             {std::tuple{"excel_browse_btn", "Browse…", "Browse for a spreadsheet"},
              std::tuple{"view_excel_btn", "View…", "View the spreadsheet data"}}) {
            auto* button = new QPushButton(QString::fromUtf8(title));
            // The object name is how connectClick and the enabling calls find the button, so it
            // must match the names used there.
            button->setObjectName(QLatin1String(name));
            button->setAccessibleName(QString::fromUtf8(accessible));
            layout->addWidget(button);
        }
    }
    if (auto* type = control<QComboBox>(w, "Data_source_type"); type && !control<QPushButton>(w, "Data_Source_Help_Button"))
        make::helpBeside(type, "Data_Source_Help_Button", QStringLiteral("Data source help"));
    // Viewing starts enabled only if the table already holds rows; later Browse_excel_Btn_Clicked
    // switches it after each import.
    routing::setEnabled(w, {"view_excel_btn"}, Data_From_Excel_Window().Row_Count() > 0);
    // Looks the button up by name and skips one that isn't there. The inner lambda copies the
    // command pointer, because it runs long after this method and its locals are gone.
    auto connectClick = [&](const char* name, void (SKTWindowController::*command)()) {
        if (auto* button = control<QPushButton>(w, name))
            QObject::connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    };
    connectClick("excel_browse_btn", &SKTWindowController::Browse_excel_Btn_Clicked);
    connectClick("view_excel_btn", &SKTWindowController::View_Excel_Btn_Clicked);
    connectClick("view_series_btn", &SKTWindowController::View_batch_Series_Button);
    connectClick("Data_Source_Help_Button", &SKTWindowController::Data_Source_Help_Button);
    if (QTableWidget* list = design.Fill_List_RHS) {
        QObject::connect(list, &QTableWidget::cellDoubleClicked, this, [this](int, int) { doubleClick_Fil_List_RHS(); });
        // This signal also comes from selections made in code, which is why
        // Mark_Fill_List_New_Selection_Design raises reselectingRecord around its own.
        QObject::connect(list, &QTableWidget::itemSelectionChanged, this, [this] { Fill_List_Selection_Did_Change(); });
    }
}
