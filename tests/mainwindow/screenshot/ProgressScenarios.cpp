/*
 * Pictures the main window with the progress panel over a running barcode export. Each scenario
 * fills the value list, generates a barcode so that the panel's settings are current, and starts a
 * real batch into a temporary folder. Two flags then stop it at a known point: the batch sets
 * `held` and sleeps until `release`, while the calling thread serves events until `held`, takes
 * the picture and lets it go. The wait for the jobs before returning keeps the folder and the
 * captured locals alive as long as the batch uses them.
 */
#include "ProgressScenarios.h"

#include "export/BatchPause.h"
#include "export/ExportBarcodeBatch.h"
#include "export/ExportCommands.h"
#include "export/ExportJobs.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstdio>

namespace {

// The main window with the progress panel hanging from its top, as a sheet is drawn.
bool writeWindowWithPanel(SKTWindowController& c, const QString& out) {
    c.progressOwner().update_sending_progress_bar(); // one refresh tick, as the 0.5 s timer gives it
    Send_Modeless* panel = c.progressOwner().send_modls_wnd();
    // Brings the panel to its wanted size before the grab, as its texts have just been refreshed.
    panel->adjustSize();
    QCoreApplication::processEvents();
    QImage picture = c.window()->grab().toImage();
    const QImage sheet = panel->grab().toImage();
    QPainter painter(&picture);
    // Centres the panel: 1000 and 400 wide give x = 300. The shadow, offset by 3, is painted first
    // and shows only at the right and bottom.
    const int x = (picture.width() - sheet.width()) / 2;
    painter.fillRect(x + 3, 3, sheet.width(), sheet.height(), QColor(0, 0, 0, 60));
    painter.drawImage(x, 0, sheet);
    painter.end();
    const bool written = picture.save(out);
    if (!written)
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
    return written;
}

} // namespace

int progressPanelScenario(SKTWindowController& c, const QString& out) {
    c.Barcode_Mode_Select();
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
    QTemporaryDir folder;
    BarcodeExportJob job;
    job.options.file_export_Path = folder.path();
    job.options.file_path_ext = QStringLiteral("png");
    job.options.range = ExportRange{0, 5, 5};
    QList<BarcodeValueRow> rows;
    for (int i = 0; i < 5; ++i) {
        // The zero is fixed, giving SHELF-01 to SHELF-05; from ten records on the numbers would
        // become three digits long. The same value goes to the list and to the job, so window and
        // batch agree.
        const QString value = QStringLiteral("SHELF-0%1").arg(i + 1);
        rows.append({value, QString(), QString(), QStringLiteral("1")});
        job.records.push_back({value, QString(), QString()});
    }
    c.valueListPanel().setListData_barcode(rows);
    c.barcode.dataText->setText(job.records[0].value);
    c.barcodeSetting().goButtonActionPerformed();
    // Read after the barcode has been generated, so that the batch uses the settings seen in the
    // window.
    job.settings = c.barcodeSetting().barcodePanelSettings();

    auto run = std::make_shared<BarcodeBatchRun>();
    // The job is copied here, so it must be complete by now; later changes to `job` would not
    // reach the run.
    run->job = job;
    run->naming = &exportJobs();
    ProgressJob batch = Barcode_Batch_Job(run);
    std::atomic<bool> held{false}, release{false};
    // Kept as a copy, since the wrapper below takes its place and still has to do the real write.
    const auto write = batch.item;
    batch.item = [&](int i) {
        write(i);
        if (i == 2) { // three records written
            held = true;
            while (!release)
                QThread::msleep(5);
        }
    };
    Start_Progress_Job(c.progressOwner(), batch);
    while (!held)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const bool written = writeWindowWithPanel(c, out);
    release = true;
    Wait_For_Progress_Jobs(60000);
    return written ? 0 : 1;
}

int barcodeExportProgressScenario(SKTWindowController& c, const QString& out) {
    c.Barcode_Mode_Select();
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("Code 128"));
    c.settings().data_source_chkbox->click();
    // Must stay above 100, or the batch would end without reaching the rest at which it is held.
    constexpr int records = 120;
    QList<BarcodeValueRow> rows;
    // Values are padded to three digits: the first row is SHELF-001 with Bin 1, the last SHELF-120
    // with Bin 120.
    for (int i = 0; i < records; ++i)
        rows.append({QStringLiteral("SHELF-%1").arg(i + 1, 3, 10, QLatin1Char('0')), QStringLiteral("Aisle 4"),
                     QStringLiteral("Bin %1").arg(i + 1), QStringLiteral("1")});
    c.valueListPanel().setListData_barcode(rows);
    c.valueListPanel().Reload_List();
    c.valueListPanel().Update_List_Count();
    c.valueListPanel().Mark_List_New_Selection_barcode(0);
    c.barcodeSetting().goButtonActionPerformed();

    QTemporaryDir folder;
    BarcodeExportJob job;
    job.options.file_export_Path = folder.path();
    job.options.file_path_ext = QStringLiteral("png");
    job.options.range = ExportRange{0, records, records};
    job.settings = c.barcodeSetting().barcodePanelSettings();
    // Collected through the export commands and not built by hand, so the value list has to be
    // filled before this.
    job.records = c.exportCommands().Barcode_Batch_Records(0, records);
    job.invalidPicture = c.Invalid_Barcode_Data_Image;
    job.selectFirstRecord = [&c] { c.valueListPanel().Select_First_Value_For_Barcode_Setting_Mode(); };

    // Held at the rest before record 100.
    std::atomic<bool> held{false}, release{false};
    // Takes the place of the batch's own pause and returns the earlier one for later. `release`
    // stays true once set, so further pauses return at once. It has to be installed before the
    // export starts.
    const auto pause = setBarcodeBatchPause([&](double) {
        held = true;
        while (!release)
            QThread::msleep(5);
    });
    exportJobs().Export_Batch_File_Barcode(job, c.progressOwner());
    while (!held)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const bool written = writeWindowWithPanel(c, out);
    release = true;
    // The post-export box goes to the tool's runner, which answers it.
    Wait_For_Progress_Jobs(60000);
    // Put back only after the jobs have ended: the replacement refers to locals of this function,
    // and a later batch must not call it.
    setBarcodeBatchPause(pause);
    return written ? 0 : 1;
}
