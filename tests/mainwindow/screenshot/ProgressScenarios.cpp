#include "ProgressScenarios.h"

#include "export/ExportBarcodeBatch.h"
#include "export/ExportJobs.h"
#include "mainwindow/SKTWindowController.h"
#include "output/progress/ProgressOwner.h"
#include "output/progress/ProgressRunner.h"
#include "output/progress/Send_Modeless.h"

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
        const QString value = QStringLiteral("SHELF-0%1").arg(i + 1);
        rows.append({value, QString(), QString(), QStringLiteral("1")});
        job.records.push_back({value, QString(), QString()});
    }
    c.setListData_barcode(rows);
    c.barcode.dataText->setText(job.records[0].value);
    c.goButtonActionPerformed();
    job.settings = c.barcodePanelSettings();

    auto run = std::make_shared<BarcodeBatchRun>();
    run->job = job;
    run->naming = &exportJobs();
    ProgressJob batch = Barcode_Batch_Job(run);
    std::atomic<bool> held{false}, release{false};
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
    // One refresh tick, as the 0.5 s timer gives it.
    c.progressOwner().update_sending_progress_bar();
    Send_Modeless* panel = c.progressOwner().send_modls_wnd();
    panel->adjustSize();
    QCoreApplication::processEvents();

    // The panel is a window of its own: drawn where its sheet hangs, from the top of the window.
    QImage picture = c.window()->grab().toImage();
    const QImage sheet = panel->grab().toImage();
    QPainter painter(&picture);
    const int x = (picture.width() - sheet.width()) / 2;
    painter.fillRect(x + 3, 3, sheet.width(), sheet.height(), QColor(0, 0, 0, 60));
    painter.drawImage(x, 0, sheet);
    painter.end();
    const bool written = picture.save(out);
    release = true;
    Wait_For_Progress_Jobs(60000);
    if (!written)
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
    return written ? 0 : 1;
}
