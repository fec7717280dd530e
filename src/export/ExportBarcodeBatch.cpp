#include "export/ExportBarcodeBatch.h"

#include "barcodegen/BarcodeBatch.h"
#include "export/ExportBarcodePicture.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/ExportNames.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/PictureEncoding.h"

#include <QFile>
#include <exception>
#include <map>
#include <mutex>

int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming) {
    ExportOptions options = job.options;
    // Every file of a batch carries its extension in capitals.
    options.file_path_ext = options.file_path_ext.toUpper();
    const tw::PictureFormat format = tw::pictureFormatForExtension(options.file_path_ext);
    // Bitmap files are painted, encoded and written on every core, each under a hidden name in
    // the destination; this thread names them in record order (the names depend on the files
    // already there) and puts each in place with one rename.
    const bool staging = Export_Barcode_Picture_In_Pixels(options.file_path_ext) && format != tw::PictureFormat::PDF &&
                         !options.file_export_Path.isEmpty();
    std::mutex stagedLock;
    std::map<int, QString> staged;
    const auto render = [&](int k) {
        if (Stop_Processing_Now.load())
            return tw::Picture();
        const BarcodeExportRecord& record = job.records[size_t(k)];
        const tw::Picture picture = Export_Barcode_Picture(job.settings, record.value, record.header, record.footer,
                                                           options.file_path_ext, job.whiteBackground);
        if (staging && picture.isValid()) {
            const QByteArray data = tw::encodePicture(picture, format);
            const QString file = data.isEmpty() ? QString() : Stage_File_In(options.file_export_Path, data);
            if (!file.isEmpty()) {
                const std::lock_guard<std::mutex> lock(stagedLock);
                staged.emplace(k, file);
            }
        }
        return picture;
    };
    int written = 0;
    const auto deliver = [&](int k, const tw::Picture& picture) {
        if (Stop_Processing_Now.load())
            return false;
        QString stagedFile;
        {
            const std::lock_guard<std::mutex> lock(stagedLock);
            const auto it = staged.find(k);
            if (it != staged.end()) {
                stagedFile = it->second;
                staged.erase(it);
            }
        }
        const BarcodeExportRecord& record = job.records[size_t(k)];
        const int counter = options.range.Print_Start + k + 1;
        bool placed = false;
        try {
            if (!picture.isValid()) {
                Show_NSLog_Message(
                    QStringLiteral("Record %1 (\"%2\") not exported: no barcode for its value").arg(counter).arg(record.value));
                return true;
            }
            const QString named = naming.Export_Barcode_Name_With_Options(
                options, QStringLiteral("Barcode"), record.value, record.header, record.footer, job.series, counter);
            // The worker asks nothing: a name already taken gets the next free number.
            const QString path = named.isEmpty() ? QString() : Check_Exist_Path_and_Create_New(named, 1);
            placed = !path.isEmpty() && !stagedFile.isEmpty() && Export_Staged_File(path, stagedFile);
            if (placed || (!path.isEmpty() && Export_File_Function(path, picture, false, true, false)))
                ++written;
            else
                Show_NSLog_Message(QStringLiteral("Record %1 not exported to %2").arg(counter).arg(named));
            ++export_card_counter;
        } catch (const std::exception& e) {
            Show_NSLog_Message(QStringLiteral("Record %1 not exported: %2").arg(counter).arg(QString::fromUtf8(e.what())));
        }
        if (!placed && !stagedFile.isEmpty())
            QFile::remove(stagedFile);
        return true;
    };
    Render_Barcode_Records(int(job.records.size()), render, deliver);
    // Records made ahead of a stop leave nothing behind.
    for (const auto& [k, file] : staged)
        QFile::remove(file);
    return written;
}
