#include "export/ExportBarcodeBatch.h"

#include "barcodegen/Barcode_Gen.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportJobs.h"
#include "export/ExportNames.h"
#include "export/WhiteBackground.h"
#include "model/Globals.h"
#include "model/Log.h"

#include <exception>

int Write_Barcode_Batch(const BarcodeExportJob& job, ExportJobs& naming) {
    ExportOptions options = job.options;
    // Every file of a batch carries its extension in capitals.
    options.file_path_ext = options.file_path_ext.toUpper();
    int written = 0;
    for (size_t k = 0; k < job.records.size(); ++k) {
        if (Stop_Processing_Now.load())
            break;
        const BarcodeExportRecord& record = job.records[k];
        const int counter = options.range.Print_Start + int(k) + 1;
        try {
            tw::Picture picture = Get_Image_From_Val(job.settings, record.value, record.header, record.footer);
            if (!picture.isValid()) {
                Show_NSLog_Message(
                    QStringLiteral("Record %1 (\"%2\") not exported: no barcode for its value").arg(counter).arg(record.value));
                continue;
            }
            if (job.whiteBackground)
                picture = imageWithWhiteBackgroundAndContent(picture);
            const QString named = naming.Export_Barcode_Name_With_Options(
                options, QStringLiteral("Barcode"), record.value, record.header, record.footer, job.series, counter);
            // The worker asks nothing: a name already taken gets the next free number.
            const QString path = named.isEmpty() ? QString() : Check_Exist_Path_and_Create_New(named, 1);
            if (!path.isEmpty() && Export_File_Function(path, picture, false, true, true))
                ++written;
            else
                Show_NSLog_Message(QStringLiteral("Record %1 not exported to %2").arg(counter).arg(named));
            ++export_card_counter;
        } catch (const std::exception& e) {
            Show_NSLog_Message(QStringLiteral("Record %1 not exported: %2").arg(counter).arg(QString::fromUtf8(e.what())));
        }
    }
    return written;
}
