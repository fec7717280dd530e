// The side panel's data-source section in the design mode: binding the selected text or picture
// to a fixed value, a series or a spreadsheet column, browsing for the design's spreadsheet, the
// viewers, and the record list whose chosen record goes onto the label.
#include "datasources/DesignBinding.h"

#include "canvas/CanvasWindowServices.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "datasources/DataSourceWindows.h"
#include "datasources/DesignBindingHost.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "model/SKTImage.h"
#include "model/StringHelpers.h"
#include "platform/AccessibleNames.h"
#include "platform/DesignHold.h"
#include "platform/FileChooser.h"
#include "platform/WidgetMaker.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

namespace {

// The record list is selected again by its own handler; that selection runs nothing more.
bool reselectingRecord = false;
// The record the list last chose for the canvas.
int markedRecord = -1;

// Accepts null because a panel may come without some of the controls, and the browse and view
// buttons exist only once connectDataSourceSection has made them.
void enable(QWidget* control, bool enabled) {
    if (control)
        control->setEnabled(enabled);
}

// Binds one text or picture by the source type; answers the first value the object is to show,
// or none when its content stays.
std::optional<QString> bindTo(SKTGraphic& graphic, int sourceType, const QString& name, int index,
                              const DesignBinding& binding) {
    // An empty string and no value differ here: the first blanks the object, the second leaves its
    // content alone. The binding itself is stored in both cases, so a caller that gets no value
    // must not take it that nothing changed.
    switch (sourceType) {
    case 0:
        // Manual content drops the series and the column together, so no old name or index is left
        // on the object.
        graphic.Set_Data_source_type(0);
        graphic.Set_Excel_binding(false);
        graphic.Set_Excel_binding_Index(-1);
        graphic.Set_Batch_List_Index(-1);
        graphic.Set_Batch_List_Name(QString());
        // Index 0 or above empties the object for typing; a negative index unbinds it and keeps
        // what it shows.
        return index >= 0 ? std::optional<QString>(QString()) : std::nullopt;
    case 1:
        graphic.Set_Data_source_type(1);
        graphic.Set_Batch_List_Name(name);
        graphic.Set_Batch_List_Index(index);
        // No series chosen yet: the object is already marked as series-bound, but there is no
        // value to fetch.
        if (index < 0)
            return std::nullopt;
        return Get_First_Value_Of_Dataset(Data_Folder_Path, name);
    case 2:
        graphic.Set_Data_source_type(2);
        graphic.Set_Excel_binding_Index(index);
        // Columns count from 1 and 0 means none. Index 2 stores 2 and fetches the first value of
        // column 2; 0 and -1 are stored as they are and fetch nothing.
        if (index <= 0)
            return std::nullopt;
        return binding.Get_First_Value_Of_Excel_Binding(index);
    default:
        return std::nullopt;
    }
}

} // namespace

// The panel's controls are not known yet; connectDataSourceSection hands them over later.
DesignBinding::DesignBinding(DesignBindingHost& host, BoundGraphics& graphicsArrayBatch)
    : host_(host), Graphics_array_Batch(graphicsArrayBatch) {}

// Without an undo object the list is empty, so callers can loop over it without a check of their
// own.
BoundGraphics DesignBinding::frontObjects() const {
    const SnapshotUndo* undo = host_.snapshotUndo();
    return undo ? undo->Get_Front_Controls_Array() : BoundGraphics{};
}

// --- Binding --------------------------------------------------------------------------------

void DesignBinding::Change_Data_Source_To_selected_Control(int sourceType, const QString& name, int index) {
    // A picture and texts are handled differently. If the current object is a picture, only that
    // one is bound. Otherwise each unlocked text in the selection is bound, even when the current
    // object is of another kind.
    SKTGraphicView* view = host_.canvas();
    MainWindowCanvasCommands* commands = host_.canvasCommands();
    if (Not_Draw_Only_Prop_Change || !view || !commands)
        return;
    // The current object decides which branch runs and which panel is refreshed; the texts to bind
    // come from the whole selection.
    SKTGraphic* current = commands->Get_Selected_Graphic();
    if (!current)
        return;
    try {
        if (current->kind() == GraphicKind::Image) {
            // A true answer ends the command before any picture is touched.
            if (host_.Check_Multiple_Image_Selection(QStringLiteral("Select")))
                return;
            // A picture always names a column: none is column 0.
            const int column = sourceType == 2 && index < 0 ? 0 : index;
            // With source type 2 and index -1 the column becomes 0, which bindTo stores and
            // answers with no value, so the picture keeps its file. For the other source types the
            // index passes through unchanged.
            const std::optional<QString> first = bindTo(*current, sourceType, name, column, *this);
            if (!first)
                return;
            // A picture's value is the path of its file, so the same string serves as its file
            // path and as its text value. The cast relies on the kind check above.
            static_cast<SKTImage*>(current)->setFilePath(*first);
            current->Set_text_value(*first);
            if (c_.Manual_image_path) {
                // Signals are held back so that filling the field does not come in as an edit by
                // the user.
                const QSignalBlocker quiet(c_.Manual_image_path);
                c_.Manual_image_path->setPlainText(*first);
            }
            host_.Update_Object_Panel_Graphics(GraphicKind::Image);
            return;
        }
        bool valueGiven = false;
        // Locked texts and objects of other kinds stay in the selection but are passed over. Each
        // text that is bound gets the same source and the same first value.
        for (const auto& graphic : view->selectedGraphics()) {
            if (!graphic || graphic->kind() != GraphicKind::Text || graphic->Is_Control_Locked())
                continue;
            if (const std::optional<QString> first = bindTo(*graphic, sourceType, name, index, *this)) {
                graphic->Set_text_value(*first);
                valueGiven = true;
            }
        }
        // The panel shows one object, the current one, so it is refreshed only if that is a text
        // and at least one text got a value. A new binding without a value leaves the field as it
        // is.
        if (valueGiven && current->kind() == GraphicKind::Text && c_.Text_value_Edit) {
            {
                // The inner block ends the blocking before the panel update below, so the field
                // sends its signals again by then.
                const QSignalBlocker quiet(c_.Text_value_Edit);
                c_.Text_value_Edit->setPlainText(current->Text_contents().string());
            }
            host_.Update_Object_Panel_Graphics(GraphicKind::Text);
        }
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

// --- Viewing and help -----------------------------------------------------------------------

void DesignBinding::View_batch_Series_Button() {
    // The side panel's own choosers: the barcode window has controls of the same names.
    QComboBox* type = c_.Data_source_type;
    QComboBox* series = c_.Batch_Series;
    if (!type || !series)
        return;
    // The position in the chooser is the source type: 0 manual, with nothing to view, and 1 a
    // series. Everything else goes to the spreadsheet, including -1 when no entry is current.
    switch (type->currentIndex()) {
    case 0:
        return;
    case 1: {
        // The chooser's first entry is a prompt and not a series, so it is refused just like an
        // empty text.
        const QString name = Trim_Str(series->currentText());
        if (name.isEmpty() || name == combo_first_Select)
            return Show_MessageBox(QStringLiteral("Please select the series."));
        return Open_Series_Value_Box(name);
    }
    default:
        return Open_Excel_Data_Box();
    }
}

void DesignBinding::Open_Series_Value_Box(const QString& name) {
    dataSourceWindows().Open_Series_Value_Box(name);
}

void DesignBinding::Open_Excel_Data_Box() { dataSourceWindows().Open_Excel_Data_Box(); }

void DesignBinding::Open_All_Used_Data_Box() {
    // The shared settings are read once into the request, which carries them to the window
    // together with the objects and the series values.
    UsedDataRequest request;
    request.graphics = frontObjects();
    request.useSeries = Use_Data_Sheet_Values.load();
    request.useSpreadsheet = Use_Excel_Binding_Values.load();
    request.seriesValues = data_table_content_;
    request.excelTableRows = Excel_table_rows.load();
    request.records = Total_Batch_Excel_Card.load();
    dataSourceWindows().Open_All_Used_Data_Box(request);
}

void DesignBinding::Data_Source_Help_Button() {
    host_.openHelp(QStringLiteral("Batch Processing Settings Help :"),
                   QStringLiteral("Select Data Source as 'Manual' to enter value manually.\nSelect 'Series' to "
                                  "fetch the value from the list of existing Batch Processing Series."));
}

// --- The design's spreadsheet ---------------------------------------------------------------

void DesignBinding::Browse_excel_Btn_Clicked() {
    // Up to the finished import, each way out leaves the bindings and the panel alone: a cancelled
    // chooser, a refused path, a "no" to the question or an import that did not finish. Only after
    // that are old bindings cleared and the new table announced.
    try {
        Delete_Excel_File_Temp_Folder();
        tw::FileChooserRequest request;
        request.kind = tw::FileChooserKind::Open;
        request.title = QStringLiteral("Choose a Spreadsheet");
        request.extensions = {QStringLiteral("xlsx")};
        const QString path = tw::runFileChooser(request);
        // A true answer from the check means the file is refused, so it ends the command just as
        // an empty path does.
        if (path.isEmpty() || Check_And_Validate_File_Path(path))
            return;
        // Held by reference, so the tests after the import see what it brought in and not the
        // previous table.
        SpreadsheetTable& table = Data_From_Excel_Window();
        if (!table.ListData.isEmpty() &&
            !Show_YES_NO_MessageBox(QStringLiteral(
                "You have already selected the spreadsheet file data for your Label.\nBrowsing a new spreadsheet will "
                "discard the selections of fields from the previous spreadsheet.\n\nDo you want to continue with the new "
                "spreadsheet file?")))
            return;
        // Anything but a finished import leaves the design, its bindings and its table as they were.
        if (dataSourceWindows().Open_Import_Excel(QStringLiteral("E"), path) != 1)
            return;
        CanvasWindowServices& window = host_.canvasWindow();
        // The import finished but brought no rows: the column names leave the source chooser and
        // viewing is switched off, while browsing stays possible for another try.
        if (table.ListData.isEmpty()) {
            Remove_Excel_Col_Name_In_Combo(c_.Data_source_type);
            enable(view_excel_btn_, false);
            enable(c_.excel_path_field, true);
            enable(excel_browse_btn_, true);
            window.Show_RHS_Properties(nullptr);
            return;
        }
        // Bindings to the previous table's columns name columns that are gone.
        for (const auto& graphic : frontObjects()) {
            // Only objects bound to a column are reset; manual and series objects keep their
            // source. Those with "Fup_" in their control_ID are left out even when bound to a
            // column.
            if (!graphic || graphic->data_source_type != 2 || graphic->control_ID.contains(QLatin1String("Fup_")))
                continue;
            const GraphicKind kind = graphic->kind();
            if (kind != GraphicKind::Text && kind != GraphicKind::Image && kind != GraphicKind::Barcode)
                continue;
            // Sets the same five fields as bindTo does for source type 0, but leaves the content
            // alone: the object goes on showing its last value from the old table, now as manual
            // content.
            graphic->Set_Data_source_type(0);
            graphic->Set_Excel_binding(false);
            graphic->Set_Excel_binding_Index(-1);
            graphic->Set_Batch_List_Index(-1);
            graphic->Set_Batch_List_Name(QString());
        }
        if (c_.excel_path_field)
            c_.excel_path_field->setText(path);
        // Comes after the loop, so the new column names are offered only when no object handled
        // there still points at a column of the old table.
        Add_Excel_Col_Name_In_Combo(c_.Data_source_type);
        enable(view_excel_btn_, true);
        table.Excel_Binding_Use = true;
        table.Excel_Source_Path = path;
        // The bindings were changed directly on the objects, without an undo step, so the host has
        // to be told that the design was edited.
        host_.designEditedOutsideUndo();
        window.Show_RHS_Properties(nullptr);
    } catch (const std::exception& failure) {
        // Failures here go to the log only, unlike those of the binding commands, which are shown
        // to the user.
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

void DesignBinding::View_Excel_Btn_Clicked() {
    // Counts the rows at the click and does not rely on the button's state, which is set only when
    // the section is connected and after an import.
    if (Calculate_Excel_table_rows() > 0)
        Open_Excel_Data_Box();
    else
        Show_MessageBox(QStringLiteral("There is no spreadsheet data to view."));
}

// --- The record list ------------------------------------------------------------------------

void DesignBinding::doubleClick_Fil_List_RHS() {
    QTableWidget* list = c_.Fill_List_RHS;
    if (!list)
        return;
    // Counts whole selected rows, not cells, so one record across many columns is still one.
    const int selected = int(list->selectionModel()->selectedRows().size());
    if (selected == 0)
        return;
    if (selected > 1)
        return Show_MessageBox(QStringLiteral("Please select only one record."));
    // One source in use is enough; only when both flags are off is there nothing to show for the
    // record.
    if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load())
        return Show_MessageBox(QStringLiteral("No series or spreadsheet data used."));
    Open_All_Used_Data_Box();
}

// Makes row the record the list shows as chosen. A row outside the list is ignored and leaves the
// earlier mark standing.
void DesignBinding::Mark_Fill_List_New_Selection_Design(int row) {
    QTableWidget* list = c_.Fill_List_RHS;
    if (!list || list->rowCount() == 0 || row < 0 || row >= list->rowCount())
        return;
    // The earlier value is put back at the end instead of plain false, so a call made while the
    // flag is already set does not clear it too soon.
    const bool was = reselectingRecord;
    reselectingRecord = true;
    // Kept for Fill_List_Selection_Did_Change, which goes back to this row when it refuses a new
    // choice.
    markedRecord = row;
    // Clearing and selecting each change the selection and so call the handler. Without the flag
    // the handler would put the record on the canvas and call this method again, without end.
    list->clearSelection();
    list->selectRow(row);
    list->scrollToItem(list->item(row, 0));
    list->setFocus();
    reselectingRecord = was;
}

void DesignBinding::Fill_List_Selection_Did_Change() {
    QTableWidget* list = c_.Fill_List_RHS;
    if (reselectingRecord || !list)
        return;
    // A list's selection is set even on a disabled list: a record chosen while a modal window or a
    // job holds the design is refused, and the list shows the record the canvas shows.
    if (tw::refuseWhileDesignHeld()) {
        // Blocking the table's signals keeps the handler from running again while the old row is
        // restored. With no record marked yet, or a mark of 7 in a list that now has 5 rows, the
        // selection just stays empty.
        const QSignalBlocker quiet(list);
        list->clearSelection();
        if (markedRecord >= 0 && markedRecord < list->rowCount())
            list->selectRow(markedRecord);
        return;
    }
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    // An empty selection or several rows name no single record, so the canvas keeps the one it
    // shows.
    if (rows.size() != 1)
        return;
    const int row = rows.front().row();
    try {
        CanvasWindowServices& window = host_.canvasWindow();
        // Without canvas commands the panel is asked to show no object; the record still goes onto
        // the label below.
        if (call_rhs_prop_on_fill_list) {
            MainWindowCanvasCommands* commands = host_.canvasCommands();
            window.Show_RHS_Properties(commands ? commands->Get_Selected_Graphic() : nullptr);
        }
        // The values go into the objects before the canvas is redrawn, and the row is marked last.
        // If one of these steps throws, markedRecord still names the previous record.
        Set_data_table_value_to_card(row, QStringLiteral("F"), 0);
        window.Refresh_Canvas();
        Mark_Fill_List_New_Selection_Design(row);
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

// --- Wiring ---------------------------------------------------------------------------------

void DesignBinding::connectDataSourceSection(const DataSourceSection& controls) {
    // The commands read the controls from this copy, so it must be set before anything below can
    // call them.
    c_ = controls;
    QLineEdit* path = c_.excel_path_field;
    // The browse button doubles as the sign that the path already has its row, so the field is not
    // wrapped a second time.
    if (path && !excel_browse_btn_) {
        // The browse and view buttons stand under the path they set and show, which keeps the
        // panel's width for the path.
        auto* row = new QWidget;
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        // Must come before the path is added to the new column: that step gives the path a new
        // parent, and its place in the old layout could no longer be found. replaceWidget hands
        // the old layout item to the caller, which has to delete it.
        if (QLayout* holder = path->parentWidget() ? path->parentWidget()->layout() : nullptr)
            delete holder->replaceWidget(path, row);
        // The path is for reading only; Browse_excel_Btn_Clicked sets it after a finished import.
        path->setReadOnly(true);
        column->addWidget(path);
        auto* layout = new QHBoxLayout;
        column->addLayout(layout);
        layout->addStretch();
        // Each entry holds the address of a member, so the loop can store the new button there.
        // The captions are read as UTF-8 because their ellipsis is not an ASCII character.
        for (auto [button, name, title, accessible] :
             {std::tuple{&excel_browse_btn_, "excel_browse_btn", "Browse…", "Browse for a spreadsheet"},
              std::tuple{&view_excel_btn_, "view_excel_btn", "View…", "View the spreadsheet data"}}) {
            *button = new QPushButton(QString::fromUtf8(title));
            (*button)->setObjectName(QLatin1String(name));
            (*button)->setAccessibleName(QString::fromUtf8(accessible));
            layout->addWidget(*button);
        }
    }
    // Stays null without a source chooser, and connectClick then skips it like any other absent
    // button.
    QPushButton* help = nullptr;
    if (c_.Data_source_type)
        help = make::helpBeside(c_.Data_source_type, "Data_Source_Help_Button", QStringLiteral("Data source help"));
    // A table may already be loaded when the section is connected, so viewing does not always
    // start out disabled.
    enable(view_excel_btn_, Data_From_Excel_Window().Row_Count() > 0);
    auto connectClick = [this](QPushButton* button, void (DesignBinding::*command)()) {
        if (button)
            QObject::connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    };
    connectClick(excel_browse_btn_, &DesignBinding::Browse_excel_Btn_Clicked);
    connectClick(view_excel_btn_, &DesignBinding::View_Excel_Btn_Clicked);
    connectClick(c_.view_series_btn, &DesignBinding::View_batch_Series_Button);
    connectClick(help, &DesignBinding::Data_Source_Help_Button);
    // A double click on an unselected row changes the selection with its first press, so the
    // record is already on the canvas when the second one opens the data window.
    if (QTableWidget* list = c_.Fill_List_RHS) {
        QObject::connect(list, &QTableWidget::cellDoubleClicked, this, [this](int, int) { doubleClick_Fil_List_RHS(); });
        QObject::connect(list, &QTableWidget::itemSelectionChanged, this, [this] { Fill_List_Selection_Did_Change(); });
    }
    // Each control is named by its caption, so screen readers (and tests driving the window
    // through them) find it; the record list is captioned by its box.
    tw::nameControlsByTheirCaptions(c_.box);
    if (QGroupBox* box = c_.Fill_List_box) {
        box->setAccessibleName(box->title());
        if (c_.Fill_List_RHS)
            c_.Fill_List_RHS->setAccessibleName(box->title());
    }
}
