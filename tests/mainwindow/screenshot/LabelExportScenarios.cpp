/*
 * Binds label graphics to list data and pictures their image export twice: the export sheet over a
 * spreadsheet column, and a batch caught while its progress panel is up. Both scenarios fill the
 * shared data source first, then add graphics that refer to it, then let the controller check
 * which source is in use, and only then open the sheet or collect records. The batch is parked
 * inside one of its items while the picture is taken, so the panel stands at a fixed count. It is
 * then let go and waited for, because it still uses locals of the scenario.
 */
#include "LabelExportScenarios.h"

#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetTable.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportCommands.h"
#include "export/ExportLabelBatch.h"
#include "export/ExportMessages.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTDocument.h"
#include "model/SKTText.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstdio>

namespace {

std::shared_ptr<SKTText> boundText(const tw::Rect& bounds, const QString& value) {
    auto text = std::make_shared<SKTText>();
    text->setBounds(bounds);
    text->text_ctrl_font = tw::Font{QStringLiteral("DejaVu Sans"), 18};
    text->Set_text_value(value);
    return text;
}

void designMode(SKTWindowController& c) {
    c.Designing_Mode_Select();
}

} // namespace

void exportSheetSpreadsheetScenario(SKTWindowController& c) {
    designMode(c);
    SpreadsheetTable& table = Data_From_Excel_Window();
    // The reference reaches a shared table, so a fresh one is assigned first; rows and titles of
    // an earlier use must not mix with these.
    table = SpreadsheetTable{};
    table.Excel_Binding_Use = true;
    table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Ticket"), QStringLiteral("Seat")});
    for (int i = 1; i <= 5; ++i)
        table.Create_List_By_Array({QStringLiteral("T-%1").arg(1000 + i), QStringLiteral("A%1").arg(i)}, 2);
    auto ticket = boundText({16, 14, 250, 34}, QStringLiteral("Ticket"));
    ticket->data_source_type = 2;
    // Columns count from 0 with "No." included, so 1 is "Ticket" and 2, used for the seat below,
    // is "Seat".
    ticket->excel_col_indx = 1;
    c.document()->addInGraphics(ticket);
    auto seat = boundText({16, 60, 250, 34}, QStringLiteral("Seat"));
    seat->data_source_type = 2;
    seat->excel_col_indx = 2;
    c.document()->addInGraphics(seat);
    c.Check_Series_Or_Excel_Use_or_not();
    c.exportCommands().Open_Export_Sheet();
}

int labelExportProgressScenario(SKTWindowController& c, const QString& out) {
    designMode(c);
    // Static because Data_Folder_Path still points into this folder after the function returns.
    static QTemporaryDir data;
    Data_Folder_Path = data.path();
    QStringList values;
    for (int i = 1; i <= 8; ++i)
        values << QStringLiteral("LEMON-%1").arg(i, 3, 10, QLatin1Char('0'));
    Write_Series(Data_Folder_Path, QStringLiteral("Lemons"), values);
    auto text = boundText({16, 14, 250, 34}, QStringLiteral("Lemon"));
    text->data_source_type = 1;
    text->batch_list_name = QStringLiteral("Lemons");
    c.document()->addInGraphics(text);
    auto code = std::make_shared<SKTBarcode>();
    code->setBounds({16, 60, 200, 80});
    code->Set_Barcode_image_control_bounds();
    code->data_source_type = 1;
    code->batch_list_name = QStringLiteral("Lemons");
    code->batch_hdr_list_index = -1;
    code->batch_ftr_list_index = -1;
    c.document()->addInGraphics(code);
    c.Check_Series_Or_Excel_Use_or_not();

    QTemporaryDir folder;
    auto run = std::make_shared<LabelBatchRun>();
    run->job.options.file_export_Path = Label_Batch_Folder(folder.path());
    run->job.options.file_path_ext = QStringLiteral("png");
    // The range has to agree with the eight values written to the series above; change both
    // together.
    run->job.options.range = ExportRange{0, 8, 8};
    run->job.records = c.binding().Make_Record_Job();
    Make_Batch_Folder(run->job.options.file_export_Path, unable_saving_label_Msg);
    ProgressJob batch = Label_Batch_Job(run);
    std::atomic<bool> held{false}, release{false};
    // Copied before the item is replaced; the wrapper would otherwise end up calling itself.
    const auto write = batch.item;
    batch.item = [&](int i) {
        write(i);
        // Items count from 0, so index 2 is the third. The check follows the write, so that record
        // is finished when the batch parks.
        if (i == 2) { // three records written
            held = true;
            while (!release)
                QThread::msleep(5);
        }
    };
    Start_Progress_Job(c.progressOwner(), batch);
    // The item blocks on another thread, so this one keeps serving events until the flag shows
    // that the batch has parked.
    while (!held)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    c.progressOwner().update_sending_progress_bar();
    Send_Modeless* panel = c.progressOwner().send_modls_wnd();
    panel->adjustSize();
    QCoreApplication::processEvents();

    // The panel is a window of its own: drawn where its sheet hangs, from the top of the window.
    QImage picture = c.window()->grab().toImage();
    const QImage sheet = panel->grab().toImage();
    QPainter painter(&picture);
    // Centres the sheet: a window 1000 wide and a sheet 400 wide give x = 300. The shadow goes
    // down first, shifted by 3, so only its right and lower edges stay visible.
    const int x = (picture.width() - sheet.width()) / 2;
    painter.fillRect(x + 3, 3, sheet.width(), sheet.height(), QColor(0, 0, 0, 60));
    painter.drawImage(x, 0, sheet);
    painter.end();
    const bool written = picture.save(out);
    // Only now may the batch go on, as the picture is saved. The wait must come before the return:
    // the item holds references to the flags and to `write`, and the temporary folder is deleted
    // with the locals.
    release = true;
    Wait_For_Progress_Jobs(60000);
    if (!written)
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
    return written ? 0 : 1;
}
