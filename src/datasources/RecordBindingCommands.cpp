// The window's side of record binding: which sources the design uses and how many records that
// makes (recomputed after every change of bindings or data), the record list, and record N put on
// the design's own objects. The rules themselves are RecordBinding's.
#include "datasources/DesignBinding.h"

#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/ValueFault.h"
#include "canvas/CanvasWindowServices.h"
#include "canvas/DrawingTools.h"
#include "canvas/SKTRenderingView.h"
#include "canvas/SnapshotUndo.h"
#include "datasources/DesignBindingHost.h"
#include "datasources/RecordFit.h"
#include "datasources/RecordJob.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "labelpage/BackgroundPicture.h"
#include "model/Alerts.h"
#include "model/CanvasServices.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "model/SKTImage.h"
#include "platform/Alerts.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QTableWidget>
#include <QThread>
#include <algorithm>
#include <exception>

namespace {

// Also true when no application object exists, so Set_data_table_value_to_card then runs in place
// instead of handing the work to a GUI thread that is not there.
bool onGuiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

} // namespace

// --- The recompute --------------------------------------------------------------------------

void DesignBinding::Check_Series_Or_Excel_Use_or_not() {
    // The order matters: the two checks set the use flags that Get_total_Card_count reads, and the
    // total it leaves is what Fill_List_Function sizes the list by.
    try {
        Check_Data_Sheet_Value_Use_or_Not();
        Check_Excel_Binding_Value_Use_or_Not();
        Get_total_Card_count();
        if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load()) {
            if (!ONLY_QR_MODE) {
                // No source in use means one label and so one list row. This branch rebuilds the
                // list even when it already has one row, so the selection is lost here, unlike in
                // Fill_List_Function.
                Fill_List_Data_RHS.clear();
                Create_Fill_List(QStringLiteral("Label 1"));
                Reload_Fill_List();
            }
        } else {
            Fill_List_Thread_Call();
        }
        if (DrawingTools* tools = host_.canvasWindow().drawingTools())
            tools->Hide_Fill_List_Box(true, c_.Fill_List_box, c_.Fill_List_RHS, c_.verticalSplitView,
                                      c_.drawing_canvas_box, c_.window, [this] { host_.screenResize(); });
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

void DesignBinding::Check_Data_Sheet_Value_Use_or_Not() {
    // Emptied before the check, so a design that has just lost its last series binding does not
    // keep the old values. The table is filled again only when a series is in use.
    data_table_content_ = SeriesValueTable{};
    Use_Data_Sheet_Values = Check_Front_Side_Dataset_Is_Used();
    if (Use_Data_Sheet_Values.load()) {
        Create_Dataset_binding_table();
        Calculate_data_table_rows();
    }
}

void DesignBinding::Check_Excel_Binding_Value_Use_or_Not() {
    // The flag first says that a column is bound, then falls back to false when the table has no
    // rows. A design bound to a column of an empty table, with no series in use, therefore ends up
    // with the single "Label 1".
    Use_Excel_Binding_Values = Check_Front_Side_Excel_Binding_Is_Used();
    // A table without rows has no records to give.
    if (Use_Excel_Binding_Values.load() && Calculate_Excel_table_rows() == 0)
        Use_Excel_Binding_Values = false;
}

bool DesignBinding::Check_Front_Side_Dataset_Is_Used() const {
    return ::Check_Front_Side_Dataset_Is_Used(frontObjects());
}

bool DesignBinding::Check_Front_Side_Excel_Binding_Is_Used() const {
    return ::Check_Front_Side_Excel_Binding_Is_Used(frontObjects());
}

void DesignBinding::Create_Dataset_binding_table() {
    data_table_content_ = ::Create_Dataset_binding_table(Data_Folder_Path, frontObjects());
}

// The index is found again from the name: series may have come and gone since it was chosen.
void DesignBinding::Add_dataset_col_in_binding_table(const QString& name, int) {
    ::Add_dataset_col_in_binding_table(data_table_content_, Data_Folder_Path, name);
}

// The result is the length of the longest loaded series, so shorter series run out of values
// before the last record.
void DesignBinding::Calculate_data_table_rows() { Data_table_rows = ::Calculate_data_table_rows(data_table_content_); }

void DesignBinding::Get_total_Card_count() {
    try {
        // A source that is not in use counts as zero rows, so a count left over from an earlier
        // binding cannot raise the total.
        if (Use_Data_Sheet_Values.load())
            Calculate_data_table_rows();
        else
            Data_table_rows = 0;
        if (Use_Excel_Binding_Values.load())
            Calculate_Excel_table_rows();
        else
            Excel_table_rows = 0;
        // Series of 3 and 5 values beside a sheet of 4 rows give Record_Count(5, 4), which is 5
        // records. With neither source in use it is Record_Count(0, 0), which is 1.
        Total_Batch_Excel_Card = Record_Count(Data_table_rows, Excel_table_rows);
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

QString DesignBinding::Get_sel_row_col_value_of_dataset(int row, int index) const {
    return ::Get_sel_row_col_value_of_dataset(data_table_content_, row, index);
}

// --- The record list ------------------------------------------------------------------------

void DesignBinding::Create_Fill_List(const QString& title) {
    // Adds to the list's data, not to the widget: Reload_Fill_List must follow before the row is
    // seen. It reads the title back under the same "Value" key.
    Fill_List_Data_RHS.append(QVariantMap{{QStringLiteral("Value"), title}});
}

void DesignBinding::Reload_Fill_List() {
    QTableWidget* list = c_.Fill_List_RHS;
    if (!list)
        return;
    list->setUpdatesEnabled(false);
    // Going through zero rows drops the old items, and with them the selection. Updates are off
    // meanwhile, so the empty table is not painted and a long list is not repainted row by row.
    // The widget owns the new items.
    list->setRowCount(0);
    list->setRowCount(int(Fill_List_Data_RHS.size()));
    for (int i = 0; i < Fill_List_Data_RHS.size(); ++i)
        list->setItem(i, 0, new QTableWidgetItem(Fill_List_Data_RHS.at(i).toMap().value(QStringLiteral("Value")).toString()));
    list->setUpdatesEnabled(true);
}

void DesignBinding::Fill_List_Function() {
    if (ONLY_QR_MODE)
        return;
    // Read once, so that the length test and the loop below work with the same number.
    const int records = Total_Batch_Excel_Card.load();
    // A list of the right length keeps its selection.
    if (Fill_List_Data_RHS.size() == records)
        return;
    Fill_List_Data_RHS.clear();
    Fill_List_Data_RHS.reserve(records);
    // Titles count from 1 while records count from 0: "Label 3" is list row 2 and record 2.
    for (int i = 1; i <= records; ++i)
        Create_Fill_List(QStringLiteral("Label %1").arg(i));
    Reload_Fill_List();
}

void DesignBinding::Fill_List_Thread_Call() {
    // The list is a widget and may be touched on the GUI thread alone. The call waits, so the list
    // is up to date when it returns, whichever thread asked.
    tw::runOnGuiThreadAndWait([this] { Fill_List_Function(); });
}

// --- Record N -------------------------------------------------------------------------------

std::vector<SymbolNotWhole> DesignBinding::Assign_Batch_Values_To_Control(int row) {
    // The table and the sheet rows go in as pointers, not copies. They are read during the call
    // below, so nothing may change or replace them before it returns.
    RecordSources sources;
    sources.useSeries = Use_Data_Sheet_Values.load();
    sources.useSpreadsheet = Use_Excel_Binding_Values.load();
    sources.table = &data_table_content_;
    sources.rows = &Data_From_Excel_Window().ListData;
    sources.excelTableRows = Excel_table_rows.load();
    sources.spreadsheetColumns = spreadsheetColumns();
    sources.seriesExists = [](const QString& name) { return Series_File_Exists(Data_Folder_Path, name); };
    sources.renderBarcode = [](SKTGraphic& barcode, const QString& value, const QString& header,
                               const QString& footer) {
        // The design's barcodes share one generator, so the object's settings are loaded before
        // each picture. Without this a barcode would be drawn with the settings of whichever
        // object came before it.
        Barcode_Gen_Var->Set_Barcode_Prop_To_Control(barcode, false);
        const tw::Picture picture = Barcode_Gen_Var->Get_Image_From_Val(value, header, footer);
        Barcode_output_image = picture;
        return picture;
    };
    sources.valueFault = [](SKTGraphic& barcode, const QString& value) {
        // Loaded again rather than taken from the last rendering, so the reason is judged by this
        // object's own settings even if another barcode used the generator in between.
        Barcode_Gen_Var->Set_Barcode_Prop_To_Control(barcode, false);
        return Barcode_Value_Fault(Barcode_Gen_Var->loadedSettings(), value);
    };
    // The frame the label is rendered in is also what barcodes are kept inside and measured
    // against, so "wider than the label" means wider than this rectangle.
    sources.label = SKTRenderingView::renderFrame();
    // Works on Graphics_array_Batch, which the caller must have filled first. `row` counts from 0.
    return ::Assign_Batch_Values_To_Control(row, Graphics_array_Batch, sources);
}

// Puts the record on the design's objects, then draws them. The answer is empty when the
// assignment reports anything that cannot be drawn whole, or when the drawing itself fails.
std::optional<tw::Picture> DesignBinding::Set_data_table_value_to_card(int row, const QString& side,
                                                                       int printFlag) {
    if (!onGuiThread()) {
        // The design's own objects belong to the GUI thread; a batch worker uses a job of its own.
        std::optional<tw::Picture> made;
        // The captures by reference hold because this call waits for the GUI thread to finish. The
        // inner call finds itself on that thread and goes on to the work below.
        tw::runOnGuiThreadAndWait([&] { made = Set_data_table_value_to_card(row, side, printFlag); });
        return made;
    }
    // Cleared before anything can return early, so the picture of the previous record is never
    // handed out as this one's.
    batch_value_image.reset();
    // A negative row, such as -1 for no selection, stands for the first record.
    const int record = row < 0 ? 0 : row;
    try {
        // These are the design's own objects, shared and not copied, so what the record puts on
        // them stays after the call, even for a record that is then left out.
        Graphics_array_Batch = frontObjects();
        if (!Assign_Batch_Values_To_Control(record).empty()) {
            Show_NSLog_Message(QStringLiteral("Record %1 left out: it cannot be drawn whole on the label").arg(record + 1));
            return std::nullopt;
        }
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
    Generate_Batch_Image_For_Differ_Value(Graphics_array_Batch);
    return batch_value_image;
}

void DesignBinding::Generate_Batch_Image_For_Differ_Value(const std::vector<std::shared_ptr<SKTGraphic>>& graphics) {
    try {
        // A failure here is logged without a message box, and the picture is left empty, which
        // Set_data_table_value_to_card passes on as no picture.
        batch_value_image = SKTRenderingView::image_From_Card_Graphics(graphics, false);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        batch_value_image.reset();
    }
}

std::optional<int> DesignBinding::chosenRecord() const {
    const QTableWidget* list = c_.Fill_List_RHS;
    if (!list || !list->selectionModel())
        return std::nullopt;
    // Exactly one selected row counts as a choice. None or several give no record, and the callers
    // decide what that means. The row index serves as the record number, as the list is filled in
    // record order.
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return std::nullopt;
    return rows.front().row();
}

std::shared_ptr<RecordJob> DesignBinding::Record_Job_From_Objects() {
    const BoundGraphics front = frontObjects();
    const int spreadsheetRows = Data_From_Excel_Window().Row_Count();
    // Make_Record_Job hands out a job that cannot be changed and whose use flags and table date
    // from the last recompute. The copy lets the lines below replace them with what the objects'
    // bindings say now, without touching the members the window works with.
    auto job = std::make_shared<RecordJob>(*Make_Record_Job());
    job->useSeries = ::Check_Front_Side_Dataset_Is_Used(front);
    job->useSpreadsheet = ::Check_Front_Side_Excel_Binding_Is_Used(front) && spreadsheetRows > 0;
    job->excelTableRows = spreadsheetRows;
    job->table = job->useSeries ? ::Create_Dataset_binding_table(Data_Folder_Path, front) : SeriesValueTable{};
    return job;
}

std::vector<RecordNotWhole> DesignBinding::Chosen_Record_Not_Whole() {
    const std::optional<int> row = chosenRecord();
    // The range is one record long, its end not included: chosen row 4 gives 4 to 5, and no choice
    // gives 0 to 1, so the first record stands in.
    std::vector<RecordNotWhole> found = Records_Not_Whole(Record_Job_From_Objects(), row.value_or(0), row.value_or(0) + 1);
    // Without a chosen record the label shows no record: only what is gone for every record
    // counts.
    if (!row && !found.empty() && found.front().gone.empty())
        found.clear();
    return found;
}

std::vector<SymbolNotWhole> DesignBinding::Design_Sources_Gone() {
    // Asked of the objects themselves: a design of a thousand objects opens without being copied
    // and its barcodes drawn for a record first.
    const BoundGraphics front = frontObjects();
    RecordSources sources;
    sources.useSeries = ::Check_Front_Side_Dataset_Is_Used(front);
    sources.useSpreadsheet = ::Check_Front_Side_Excel_Binding_Is_Used(front) && Data_From_Excel_Window().Row_Count() > 0;
    // Declared before `sources.table` and the lambda take its address, and it must live until
    // Sources_Gone returns, as both refer to it.
    const SeriesValueTable table =
        sources.useSeries ? ::Create_Dataset_binding_table(Data_Folder_Path, front) : SeriesValueTable{};
    sources.table = &table;
    // Looks the name up in the list just read, so the folder is not asked again for each bound
    // object.
    sources.seriesExists = [&table](const QString& name) { return Series_Index_In(table.names, name) >= 0; };
    sources.spreadsheetColumns = spreadsheetColumns();
    return Sources_Gone(front, sources);
}

void DesignBinding::Tell_Design_Sources_Gone() {
    const std::vector<SymbolNotWhole> gone = Design_Sources_Gone();
    if (gone.empty())
        return;
    const QString told = Sources_Gone_Text(gone, true);
    Show_NSLog_Message(told);
    Show_MessageBox(told);
}

int DesignBinding::spreadsheetColumns() const {
    // The column list counts the row-number column too, which is taken off here. The floor of 0
    // matters for an empty list: -1 would tell the assignment that the columns are not known, and
    // a missing column would pass unnoticed.
    return std::max(0, int(Data_From_Excel_Window().colList().size()) - 1);
}

std::shared_ptr<const RecordJob> DesignBinding::Make_Record_Job() {
    // Gathers a job that can be worked through away from the window: the objects go in as
    // archives, so a worker builds its own from them and leaves the design's alone.
    auto job = std::make_shared<RecordJob>();
    for (const auto& graphic : frontObjects()) {
        if (!graphic)
            continue;
        // A picture whose file was gone or held no picture when the design opened takes it now
        // that the file is back, as the labels would otherwise show its icon or nothing.
        if (auto* picture = dynamic_cast<SKTImage*>(graphic.get()))
            picture->reloadLackingPicture();
        QByteArray archive;
        try {
            archive = graphic->archivedData();
        } catch (const std::exception& failure) {
            Show_NSLog_Message(QString::fromUtf8(failure.what()));
        }
        // An object without an archive is skipped for both lists below. They are filled together
        // so that entry i of one belongs to entry i of the other, with an empty setting for
        // anything but a barcode.
        if (archive.isEmpty())
            continue;
        job->design.push_back(archive);
        job->barcodeSettings.push_back(graphic->kind() == GraphicKind::Barcode
                                           ? std::optional(Barcode_Settings_From_Graphic(*graphic, false, Barcode_Logo_List()))
                                           : std::nullopt);
    }
    // Comes before the card is taken into the job, so that the job gets the background as it was
    // just reloaded.
    Reload_Background_Picture(host_.frontCard());
    job->page = host_.frontCard();
    job->cardShape = Card_Shape.load();
    job->frame = SKTRenderingView::renderFrame();
    // These flags, the table and the row count are those of the last recompute, so they must be
    // current before a job is made. Record_Job_From_Objects replaces them when that cannot be
    // relied on.
    job->useSeries = Use_Data_Sheet_Values.load();
    job->useSpreadsheet = Use_Excel_Binding_Values.load();
    job->table = data_table_content_;
    job->existingSeries = Get_datasheet_File_Name_Array(Data_Folder_Path);
    job->rows = Data_From_Excel_Window().ListData;
    job->excelTableRows = Excel_table_rows.load();
    job->spreadsheetColumns = spreadsheetColumns();
    return job;
}
