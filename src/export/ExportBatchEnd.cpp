#include "export/ExportBatchEnd.h"

#include "datasources/RecordFit.h"
#include "export/ExportGlobals.h"
#include "export/ExportMessages.h"
#include "export/OpenExportLog.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/Alerts.h"

#include <QFileInfo>
#include <exception>

void Run_Batch_Record(QString& failure, const std::function<void()>& take) {
    try {
        take();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        Stop_Processing_Now = 1;
    } catch (...) {
        failure = QStringLiteral("The export ended with an unknown failure.");
        Stop_Processing_Now = 1;
    }
}

bool Make_Batch_Folder(const QString& folder, const QString& unableMessage) {
    if (QFileInfo(folder).isDir() || (Create_Folder(folder) && QFileInfo(folder).isDir()))
        return true;
    Show_NSLog_Message(QStringLiteral("Cannot make the folder %1").arg(folder));
    Show_MessageBox(unableMessage);
    return false;
}

namespace {
QString unwrittenText(int unwritten) {
    return unwritten == 1 ? QStringLiteral("\n\n1 record could not be made into a picture and has no file.")
                          : QStringLiteral("\n\n%1 records could not be made into a picture and have no file.")
                                .arg(QString::number(unwritten));
}
} // namespace

QString Export_Batch_End_Text(const ExportBatchTally& tally) {
    // The user's stop is no success: what was written before it, and what was missing.
    if (tally.stopped) {
        QString text = tally.written == 1 ? QStringLiteral("The export was stopped: 1 file has been exported.")
                                          : QStringLiteral("The export was stopped: %1 files have been exported.")
                                                .arg(QString::number(tally.written));
        if (tally.unwritten > 0)
            text += unwrittenText(tally.unwritten);
        return text;
    }
    QString text = tally.leftOut > 0 ? Records_Left_Out_Text(QStringLiteral("Labels have been exported"), tally.leftOut,
                                                             tally.leftOutWhy)
                                     : QStringLiteral("Label has been exported successfully.");
    // Barcodes the user chose to skip, or to write as the invalid picture, are no success either.
    if (tally.invalid > 0)
        text = tally.invalidSkipped
                   ? Records_Left_Out_Text(QStringLiteral("Barcodes have been exported"), tally.invalid,
                                           RecordFaults{false, true})
                   : (tally.invalid == 1
                          ? QStringLiteral("Barcodes have been exported; 1 record cannot be encoded in its barcode "
                                           "and has the \u201CInvalid Data\u201D picture.")
                          : QStringLiteral("Barcodes have been exported; %1 records cannot be encoded in their barcode "
                                           "and have the \u201CInvalid Data\u201D picture.")
                                .arg(QString::number(tally.invalid)));
    // Files were written, so the box to open them still comes; it must not call the run whole.
    if (tally.unwritten > 0) {
        if (tally.leftOut == 0 && tally.invalid == 0)
            text = QStringLiteral("%1 of %2 files have been exported.")
                       .arg(QString::number(tally.written), QString::number(tally.written + tally.unwritten));
        text += unwrittenText(tally.unwritten);
    } else if (tally.written > 1) {
        // The folder may hold files of earlier runs: say how many this one wrote.
        text += QStringLiteral("\n\n%1 files have been written.").arg(QString::number(tally.written));
    }
    return text;
}

void Tell_Export_Batch_End(const QString& folder, const ExportBatchTally& tally) {
    Export_File_Path.set(folder);
    Export_File_Message.set(Export_Batch_End_Text(tally));
    Show_NSLog_Message(QStringLiteral("Batch: %1 files written to %2, %3 could not be written")
                           .arg(QString::number(tally.written), folder, QString::number(tally.unwritten)));
    if (!tally.failure.isEmpty())
        Show_MessageBox(tally.failure);
    else if (Export_Any_File.load() == 1 && tally.written > 0)
        tw::runOnGuiThreadAndWait([] { Open_Export_File_Box(); });
    else if (tally.unwritten > 0)
        Show_MessageBox(tally.unableMessage);
}
