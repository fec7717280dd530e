// The crop tool's crops: the picture on display, and every listed picture on a worker through
// the progress panel, with the series of the written pictures.
#include "imagetools/Cropping_Tool.h"

#include "datasources/SeriesStore.h"
#include "export/ExportGlobals.h"
#include "export/OpenExportLog.h"
#include "progress/PleaseWait.h"
#include "imagetools/FaceSearch.h"
#include "imagetools/MSSCanvas.h"
#include "imagetools/MSSCanvasController.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "platform/Alerts.h"
#include "platform/ControlStandIns.h"
#include "platform/PicturePreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <exception>

namespace {
const QString kCropped = QStringLiteral("Image has been cropped successfully.");
const QString kOpenFile = QStringLiteral("Open file.");

// A stopped batch is no success: it says so, with what it wrote before the stop, as every
// stopped export does.
QString stoppedText(int written) {
    return written == 1 ? QStringLiteral("The crop was stopped: 1 file has been written.")
                        : QStringLiteral("The crop was stopped: %1 files have been written.").arg(QString::number(written));
}

// What a running batch shares between its steps.
struct CropBatchRun {
    CropBatchJob job;
    int mode = CropBySelection;
    int crop_num = 0;
    // The series the written pictures go into: none, a new one, the chosen one replaced, or the
    // direct series crop's new one.
    enum class Series { None, New, Replace, Direct } series = Series::None;
    QString seriesName;
    // The paths actually written, in list order: the series' lines.
    QStringList lines;
    // A failure outside a single crop ended the loop.
    bool ended = false;
    // Why a crop could not be written; the batch ends there, as every crop after it on the same
    // disk would fail alike, and the end says so in place of a success.
    QString failure;
    // Held while the batch runs: the output folder is read once, and the crops this batch wrote
    // are known as its own, never asked about nor replaced when a later crop comes to the same
    // name.
    ExportFolderListing listing;
};
} // namespace

bool Cropping_Tool::takeSelectionFrame() {
    if (!canvasController->hasSelectors() || !canvasController->currentSelector())
        return false;
    for (const auto& selector : canvasController->selectors())
        Crop_Rect = selector->frame();
    return true;
}

CropSettings Cropping_Tool::cropSettings() const {
    CropSettings s;
    s.mode = cropping_option_matrix->selectedRow();
    s.selection = Crop_Rect;
    s.width = width_Stepper->value();
    s.height = height_Stepper->value();
    s.keepAspect = aspect_ratio_chk->checkState() == Qt::Checked;
    s.faceMargin = Face_Size_Stepper->value();
    return s;
}

CropNaming Cropping_Tool::cropNaming() const {
    CropNaming n;
    n.outputOption = output_option_matrix->selectedRow();
    n.customName = output_custom_name->text();
    n.inputPath = Crop_Input_Path;
    n.outputFolder = Crop_Output_Path;
    n.formatIndex = output_format_combo->currentIndex();
    return n;
}

QString Cropping_Tool::Crop_Image_Function(const QString& tag) {
    (void)tag;
    const CropSettings settings = cropSettings();
    if (settings.mode == CropByFace && !Find_Face)
        return {};
    const QImage cropped = Cropped_Picture(User_Picture.image(), settings, originalImageRatio());
    if (cropped.isNull())
        return {};
    const bool direct = crop_direct == 1 || crop_direct == 2;
    const QString path = direct ? Crop_Direct_Path : Cropped_File_Name(cropNaming(), crop_num);
    QString failure;
    croped_file = Write_Cropped_Picture(cropped, path, direct, &failure);
    if (!failure.isEmpty())
        Show_MessageBox(failure);
    return croped_file;
}

void Cropping_Tool::Crop_Single_Image_Clicked() {
    try {
        Msg_Apply_All_Chk = 0;
        Msg_Apply_All_Chk_for_in_use = 0;
        if (User_Picture.isNull()) {
            Show_MessageBox(QStringLiteral("There is no image to crop."));
            return;
        }
        Stop_Processing_Now = 0;
        replace_keep_file_flag = 0;
        const int mode = cropping_option_matrix->selectedRow();
        if (mode == CropBySelection && !takeSelectionFrame()) {
            Show_MessageBox(QStringLiteral("Please select area to crop."));
            return;
        }
        if (mode == CropByFace) {
            if (!Find_Face) {
                Show_MessageBox(QStringLiteral("No face was found in the picture."));
                return;
            }
            // The face's selection, as the user may have moved or resized it.
            takeSelectionFrame();
        }
        if (!Create_Folder_Or_Say(Crop_Output_Path))
            return;
        Show_Create_Modeless(window);
        QString written;
        try {
            written = Crop_Image_Function(QStringLiteral("S"));
        } catch (...) {
            Hide_Destroy_Modeless();
            throw;
        }
        Hide_Destroy_Modeless();
        // Nothing written (skipped, or no picture drawn): no success to report.
        if (written.isEmpty())
            return;
        Export_File_Path.set(written);
        Export_File_Message.set(kCropped);
        if (!Stop_Processing_Now.load())
            Open_Export_File_Box(window, kOpenFile);
        if (!Stop_Processing_Now.load() && input_option_matrix->selectedRow() == 0)
            Back_Btn_Clicked();
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

void Cropping_Tool::Find_Face_Function_In_Image() {
    const std::vector<tw::Rect> faces = Find_Faces_In_Picture(User_Picture.image());
    if (!faces.empty()) {
        Find_Face = true;
        Find_Face_Rect = faces.front();
        Face_Rect_Draw_Function();
        return;
    }
    Find_Face = false;
    if (MSSSelector* current = canvasController->currentSelector())
        current->Set_selector_show_or_not(false);
    canvas->update();
}

void Cropping_Tool::Face_Rect_Draw_Function() {
    // Mapped by the display ratio, so the selection lies on the face wherever the picture is
    // drawn in the view, at any size.
    Crop_Rect = Face_Selection(Find_Face_Rect, Face_Size_Stepper->value(), originalImageRatio());
    if (!canvasController->hasSelectors() || !canvasController->currentSelector())
        canvasController->addSelectorWithFrame(Crop_Rect);
    MSSSelector* current = canvasController->currentSelector();
    current->Set_selector_show_or_not(false);
    current->Set_Selector_frame(Crop_Rect);
    current->Set_selector_show_or_not(true);
    canvasController->markAllSelected(false);
    canvas->update();
    Modified_image->update();
}

void Cropping_Tool::Crop_All_Clicked() {
    try {
        Stop_Processing_Now = 0;
        replace_keep_file_flag = 0;
        startBatch();
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

void Cropping_Tool::startBatch() {
    if (batchRunning())
        return;
    Msg_Apply_All_Chk = 0;
    Msg_Apply_All_Chk_for_in_use = 0;
    auto run = std::make_shared<CropBatchRun>();
    run->mode = cropping_option_matrix->selectedRow();
    if (run->mode == CropBySelection && !takeSelectionFrame()) {
        Show_MessageBox(QStringLiteral("Please select area to crop."));
        return;
    }
    if (!Create_Folder_Or_Say(Crop_Output_Path))
        return;
    const int input = input_option_matrix->selectedRow();
    if (input != 0 && input != 1) {
        const QString chosen = camera_list->currentIndex() > 0 ? camera_list->currentText() : QString();
        if (crop_direct == 2)
            run->series = CropBatchRun::Series::Direct;
        else
            run->series = batch_matrix->selectedRow() == 0 ? CropBatchRun::Series::New : CropBatchRun::Series::Replace;
        // A new series takes a free name of its own; the file keeps the series extension.
        run->seriesName = run->series == CropBatchRun::Series::Replace ? chosen : Free_Series_Name(Data_Folder_Path, chosen);
        if (run->seriesName.isEmpty() || !Create_Folder_Or_Say(Data_Folder_Path)) {
            Show_MessageBox(QStringLiteral("Error in series file accessing."));
            return;
        }
        if (run->series == CropBatchRun::Series::Direct) {
            Crop_Direct_Series = run->seriesName;
            Crop_Output_Path = Crop_Output_Path + QLatin1Char('/') + run->seriesName;
            if (!Create_Folder_Or_Say(Crop_Output_Path))
                return;
        }
    }

    for (const CropListRow& row : ListData)
        run->job.paths << row.Image_Path;
    run->job.settings = cropSettings();
    run->job.drawingRect = Modified_image->drawingRect();
    run->job.scaling = Modified_image->imageScaling();
    run->job.naming = cropNaming();
    run->job.direct = crop_direct == 2;
    run->crop_num = crop_num;
    if (MSSSelector* current = canvasController->currentSelector())
        current->Set_selector_show_or_not(false);
    canvas->update();

    const int total = int(run->job.paths.size());
    ProgressJob job;
    job.total = total;
    job.startText = QStringLiteral("%1 / %2").arg(0).arg(total);
    job.item = [this, run](int i) {
        if (run->ended)
            return;
        try {
            // The window shows the row and its picture while the worker crops it.
            tw::runOnGuiThreadAndWait([this, run, i] {
                Mark_List_New_Selection(i);
                if (run->mode == CropToSize)
                    if (MSSSelector* current = canvasController->currentSelector())
                        current->Set_selector_show_or_not(false);
            });
            CropBatchResult result;
            try {
                result = Crop_Batch_Picture(run->job, i, run->crop_num);
            } catch (const std::exception& e) {
                // One picture that cannot be cropped does not end the batch.
                Show_MessageBox(QString::fromUtf8(e.what()));
                return;
            }
            if (result.unreadable)
                Show_MessageBox(tw::unreadablePictureMessage(run->job.paths.at(i)));
            if (!result.written.isEmpty())
                run->lines << result.written;
            if (!result.failure.isEmpty()) {
                run->failure = result.failure;
                run->ended = true;
            }
        } catch (const std::exception& e) {
            Show_NSLog_Message(QString::fromUtf8(e.what()));
            run->ended = true;
        }
    };
    job.finished = [this, run](const ProgressOutcome& outcome) {
        const bool stopped = outcome.stopped;
        bool seriesMade = false;
        if (run->series != CropBatchRun::Series::None) {
            // A new series holds what was written even after a Stop; the chosen series is
            // replaced, and a picture object's new series made, only by a batch that went through.
            const bool complete = !stopped && !run->ended;
            const bool write = !run->lines.isEmpty() && (run->series == CropBatchRun::Series::New || complete);
            if (write) {
                QString error;
                seriesMade = Write_Series(Data_Folder_Path, run->seriesName, run->lines, &error);
                if (!seriesMade) {
                    Show_NSLog_Message(error);
                    Show_MessageBox(QStringLiteral("Error in series file accessing."));
                }
            }
        }
        tw::runOnGuiThreadAndWait([this, run] {
            crop_num = run->crop_num;
            if (!run->lines.isEmpty())
                croped_file = run->lines.last();
            if (run->series != CropBatchRun::Series::None) {
                const QString shown = camera_list->currentIndex() > 0 ? camera_list->currentText() : QString();
                refillSeriesCombo();
                camera_list->setCurrentIndex(
                    Series_Index_In(Get_datasheet_File_Name_Array(Data_Folder_Path), shown) + 1);
            }
            MSSSelector* current = canvasController->currentSelector();
            if (current && (run->mode == CropBySelection || (run->mode == CropByFace && Find_Face)))
                current->Set_selector_show_or_not(true);
            canvas->update();
            batchRunning_ = false;
        });
        Export_File_Path.set(run->job.naming.outputFolder);
        Export_File_Message.set(kCropped);
        if (!run->failure.isEmpty())
            Show_MessageBox(QStringLiteral("%1\n\nCropping stopped there: %2 of %3 pictures were written.")
                                .arg(run->failure, QString::number(run->lines.size()),
                                     QString::number(run->job.paths.size())));
        else if (stopped)
            Show_MessageBox(stoppedText(int(run->lines.size())));
        if (run->series == CropBatchRun::Series::Direct) {
            // Only a finished series is handed to the picture object.
            const int code = seriesMade && !stopped && !run->ended ? 1 : 0;
            tw::runOnGuiThreadAndWait([this, code] { endRun(code); });
            return;
        }
        if (stopped || !run->failure.isEmpty())
            return;
        tw::runOnGuiThreadAndWait([this] {
            Open_Export_File_Box(window, kOpenFile);
            if (!Stop_Processing_Now.load())
                Back_Btn_Clicked();
        });
    };
    batchRunning_ = true;
    Start_Progress_Job(*progress, std::move(job));
}
