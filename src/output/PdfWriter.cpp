#include "output/PdfWriter.h"

#include "barcodegen/BarcodeBatch.h"
#include "export/ExportBatchEnd.h"
#include "export/ExportGlobals.h"
#include "export/ExportNames.h"
#include "export/ExportNaming.h"
#include "export/KeepReplace.h"
#include "export/OpenExportLog.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "output/CellPlacement.h"
#include "output/PdfFile.h"
#include "progress/ProgressCounters.h"
#include "progress/StopQuestion.h"
#include "platform/Alerts.h"
#include "platform/FreedMemory.h"
#include "platform/PdfRecording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* kExtension = "PDF";
// One thread draws every label onto the pages, so two making the pictures ahead keep it busy; each
// picture made ahead holds a copy of the design of its own, and more threads only make more copies.
constexpr int kPictureThreads = 2;

QSizeF sizeOf(const tw::Picture& picture) {
    return picture.isValid() ? QSizeF(picture.size().width, picture.size().height) : QSizeF();
}

class PdfRun {
  public:
    PdfRun(const PdfJob& job, ProgressCounters* counters) : job_(job), counters_(counters), layout_(job.sheet.layout) {
        // One label per file or page: one cell, and the middle centre for auto-centre. The job's own
        // copy, so the window keeps its rows, columns and alignment.
        if (job.oneLabelPerPage()) {
            layout_.Print_Row = layout_.Print_Col = 1;
            if (layout_.auto_center_flag) {
                layout_.auto_center_flag = false;
                layout_.label_align_val = 5;
            }
        }
        perUnit_ = std::max(1, layout_.Print_Row) * std::max(1, layout_.Print_Col);
    }

    PdfOutcome run() {
        const ExportFolderListing listing; // the folder is read once for the whole job
        // Pictures made for the PDF paint themselves onto the page here: their texts stay text.
        const tw::RecordingForPdf forPdf;
        const tw::KeepFreedHeapForReuse pageBuffers;
        export_card_counter = 0;
        if (job_.oneFile() && !chooseSingleFile())
            return outcome_;
        const int first = job_.sheet.Print_Start;
        int end = std::min(job_.sheet.Total_Label_Real, job_.list_count());
        // The barcode setting mode's records end with its grid: past it there is no record.
        if (job_.sheet.bound() && job_.sheet.mode == 0 && job_.sheet.Total_Label_Wd_PQ > 0)
            end = std::min(end, job_.sheet.Total_Label_Wd_PQ);
        if (!job_.sheet.bound() || !job_.sheet.recordPicture) {
            for (int i = first; i < end; ++i)
                if (!take(-1, job_.sheet.Barcode_Image))
                    break;
        } else {
            // One cursor over the records: each is made once, ahead of the writer, and taken once;
            // made for a PDF, so it is painted straight onto the page and its barcode texts stay
            // text.
            const auto& picture = job_.sheet.recordPicture;
            Render_Barcode_Records(
                std::max(0, end - first),
                [&](int k) {
                    const tw::RecordingForPdf forPdf;
                    return picture(first + k);
                },
                [&](int k, const tw::Picture& made) { return take(first + k, made); },
                job_.pictureThreads > 0 ? job_.pictureThreads : kPictureThreads);
        }
        complete();
        return outcome_;
    }

  private:
    // The single file's path, asked Keep/Replace once; false when nothing is to be written.
    bool chooseSingleFile() {
        QString path = Create_And_Check_File_Name(job_.folder, job_.fileName, false, -1, QLatin1String(kExtension));
        if (path.isEmpty())
            path = Create_And_Check_File_Name(job_.folder, QStringLiteral("ZelkLabel"), false, -1,
                                              QLatin1String(kExtension));
        singlePath_ = Trim_Str(Check_And_Show_Keep_Replace_File_Msg(path, true));
        if (singlePath_.isEmpty()) {
            outcome_.stopped = Stop_Processing_Now.load() != 0;
            return false;
        }
        return true;
    }

    // Takes the next record's picture (record -1: the job's own picture); false ends the job.
    bool take(int record, const tw::Picture& picture) {
        // Nothing more is drawn into a file while Stop is asked.
        if (Stop_Before_Next_Step()) {
            outcome_.stopped = true;
            return false;
        }
        if (counters_)
            counters_->curr_card_count = counters_->curr_card_count.load() + 1;
        const bool invalid = !picture.isValid();
        if (invalid && job_.leftOut.count(record)) {
            ++outcome_.leftOut;
            return true; // the same cell takes the next record
        }
        if (invalid && record >= 0 && job_.sheet.mode == 0)
            ++outcome_.invalid;
        if (invalid && record >= 0 && job_.sheet.skip_invalid_barcode)
            return true; // left out: the same cell takes the next record
        if (cell_ == 0 && !beginUnit(record, picture))
            return false;
        if (!skippingUnit_)
            drawCell(cell_, picture);
        if (++cell_ == perUnit_)
            return endUnit();
        return true;
    }

    // The page (and for options 1 and 2 the file) that record `record` opens.
    bool beginUnit(int record, const tw::Picture& picture) {
        preparePage(picture);
        if (job_.oneFile()) {
            if (file_.isOpen()) {
                file_.newPage(page_);
                return true;
            }
            return openFile(singlePath_);
        }
        const QString named = unitPath(record);
        const QString path = Trim_Str(Check_And_Show_Keep_Replace_File_Msg(named, true));
        if (Stop_Processing_Now.load()) {
            outcome_.stopped = true;
            return false;
        }
        if (path.isEmpty()) {
            skippingUnit_ = true;
            return true;
        }
        return openFile(path);
    }

    // Options 1 and 2: a unit is one file.
    bool endUnit() {
        cell_ = 0;
        if (job_.oneFile())
            return true;
        const bool skipped = skippingUnit_;
        skippingUnit_ = false;
        export_card_counter = export_card_counter.load() + 1;
        return skipped || finishFile();
    }

    void complete() {
        if (outcome_.stopped || !outcome_.failure.isEmpty()) {
            // A stop keeps the files finished before it; the one under way goes.
            file_.abandon();
            return;
        }
        if (file_.isOpen())
            finishFile();
    }

    QString unitPath(int record) {
        const int k = export_card_counter.load();
        ExportOptions options;
        options.file_export_Path = job_.folder;
        options.file_path_ext = QLatin1String(kExtension);
        options.naming = job_.naming;
        if (job_.customNaming)
            options.naming.file_name_exported = job_.fileName;
        // Files counted from 1 where a scheme numbers them by record.
        QString path;
        if (job_.sheet.mode == 1) {
            const QString value = job_.namingValue && record >= 0 ? job_.namingValue(record) : QString();
            path = Label_Export_Name(options, value, job_.naming.file_series_exported, k + 1);
        } else {
            BarcodeExportRecord texts{job_.value, job_.header, job_.footer};
            if (job_.barcodeRecord && record >= 0)
                texts = job_.barcodeRecord(record);
            path = Barcode_Export_Name(options, QStringLiteral("Barcode"), texts.value, texts.header, texts.footer,
                                       job_.seriesName, k + 1, job_.option == 2 && job_.sheet.mode == 0);
        }
        if (path.isEmpty())
            path = Create_And_Check_File_Name(job_.folder, QStringLiteral("ZelkLabel"), true, k,
                                              QLatin1String(kExtension));
        return path;
    }

    bool openFile(const QString& path) {
        // The folder is made again when it has gone meanwhile.
        if (!QFileInfo(job_.folder).isDir() && !Create_Folder(job_.folder))
            return fail(path, QStringLiteral("The folder could not be created."));
        if (!file_.open(path, page_))
            return fail(path, file_.error());
        openPath_ = path;
        return true;
    }

    bool finishFile() {
        if (!file_.finish())
            return fail(openPath_, file_.error());
        Note_Exported_File(openPath_);
        Export_Any_File = 1;
        ++outcome_.filesWritten;
        return true;
    }

    bool fail(const QString& path, const QString& reason) {
        outcome_.failedFile = path;
        outcome_.failure = reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason;
        file_.abandon();
        return false;
    }

    // The page the next label starts: the paper, or with label-size pages the label's (in the
    // barcode setting mode with records, each picture's own) size and no margins.
    void preparePage(const tw::Picture& picture) {
        pageLayout_ = layout_;
        page_ = QSizeF(job_.sheet.paper.paperWidth, job_.sheet.paper.paperHeight);
        if (!job_.labelSizePages())
            return;
        if (job_.sheet.mode != 1 && job_.sheet.Use_Data_Sheet_Values) {
            const QSizeF own = sizeOf(picture.isValid() ? picture : job_.invalid_image);
            if (!own.isEmpty()) {
                pageLayout_.label_width = float(own.width());
                pageLayout_.label_hight = float(own.height());
            }
        }
        page_ = QSizeF(pageLayout_.label_width, pageLayout_.label_hight);
        pageLayout_.Left_Mar = pageLayout_.Rite_Mar = pageLayout_.Top_Mar = pageLayout_.Bot_Mar = 0;
    }

    void drawCell(int index, const tw::Picture& picture) {
        const SheetCellPlacer placer(pageLayout_, float(page_.width()), float(page_.height()));
        const QRectF cell = placer.cell(index / placer.columns() + 1, index % placer.columns() + 1);
        const float ph = float(page_.height());
        if (!picture.isValid()) {
            if (job_.invalid_image.isValid())
                file_.place(job_.invalid_image, Page_To_Device_Rect(cell, ph));
            return;
        }
        // The design's labels fill their cell; pictures keep their own size.
        QSizeF size = job_.sheet.mode == 1 ? cell.size() : sizeOf(picture);
        double x = cell.x();
        if (job_.sheet.Use_Barocde_In_Center && !job_.oneLabelPerPage())
            x += cell.width() / 2 - size.width() / 2;
        file_.place(picture, Page_To_Device_Rect(QRectF(QPointF(x, cell.y()), size), ph));
    }

    const PdfJob& job_;
    ProgressCounters* counters_;
    SheetLayout layout_;
    int perUnit_ = 1;
    int cell_ = 0;
    bool skippingUnit_ = false;
    QString singlePath_;
    QString openPath_;
    SheetLayout pageLayout_;
    QSizeF page_;
    PdfFile file_;
    PdfOutcome outcome_;
};

} // namespace

PdfOutcome Write_Pdf_Files(const PdfJob& job, ProgressCounters* counters) {
    PdfRun run(job, counters);
    return run.run();
}

ProgressJob Export_PDF_File(std::shared_ptr<const PdfJob> job, ProgressCounters& counters, std::function<void()> ended) {
    ProgressJob work;
    work.total = job->show_count();
    work.firstItem = 0;
    work.loopEnd = 1; // the writer walks the records itself
    auto outcome = std::make_shared<PdfOutcome>();
    work.item = [job, &counters, outcome](int) {
        Export_File_Path.set(job->folder);
        file_path_ext.set(QLatin1String(kExtension));
        Export_Any_File = 0;
        counters.curr_card_count = 0;
        *outcome = Write_Pdf_Files(*job, &counters);
    };
    work.finished = [job, outcome, ended](const ProgressOutcome&) {
        if (job->sheet.bound() && job->sheet.restoreOwner)
            job->sheet.restoreOwner();
        const bool failed = !outcome->failure.isEmpty();
        if (failed)
            Show_MessageBox(QStringLiteral("The PDF file could not be written:\n\n%1\n\n%2")
                                .arg(QDir::toNativeSeparators(outcome->failedFile), outcome->failure));
        Export_File_Path.set(job->folder);
        ExportBatchTally tally;
        tally.written = outcome->filesWritten;
        tally.leftOut = outcome->leftOut;
        tally.stopped = outcome->stopped;
        tally.leftOutWhy = job->leftOut.faults;
        tally.invalid = outcome->invalid;
        tally.invalidSkipped = job->sheet.skip_invalid_barcode;
        Export_File_Message.set(Export_Batch_End_Text(tally));
        // A job cut short by a failure has said so; no success box follows it.
        tw::runOnGuiThreadAndWait([outcome, ended, failed] {
            if (outcome->filesWritten > 0 && !failed)
                Open_Export_File_Box();
            if (ended)
                ended();
        });
    };
    return work;
}
