// The print window's life and its jobs: opening for the main window's state, the checks before a
// job, the platform's print preview and the real job on a worker behind the progress panel.
#include "output/Print_Wnd.h"

#include "canvas/TypedNumber.h"
#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "output/JobPrinter.h"
#include "output/PageSetup.h"
#include "output/PdfParts.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/Printing_View.h"
#include "output/Sample_Preview.h"
#include "output/SheetControls.h"
#include "output/SheetJob.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "platform/Alerts.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>

namespace {

bool yes(const QString& question) {
    return Show_YES_NO_MessageBox(question);
}

} // namespace

bool Print_Wnd::Open_Print_Wnd() {
    return Run_Prepared([this](PrintHost& host, int mode) {
        // 2: options back to their defaults; fit to frame off before the sheet is given back.
        for (QWidget* w :
             std::initializer_list<QWidget*>{crop_mark_chk, fit_frame_chk, use_barcode_batch_to_center})
            w->hide();
        crop_mark_chk->setChecked(false);
        fit_frame_chk->setChecked(false);
        Reset_Sheet_Options();
        // 3: the manual layout.
        layout.cus_or_pre = QStringLiteral("C");
        rd_manual->setChecked(true);
        manual_prop_Gp_Bx->show();
        predefine_prop_Gp_Bx->hide();
        {
            // The vendors as the resources hold them now: "Custom", then each catalogue.
            const QSignalBlocker quiet(Label_ComboBox);
            Label_ComboBox->clear();
            Label_ComboBox->addItems(host.stockVendors());
            Label_ComboBox->setCurrentIndex(0);
        }
        prod_list.clear();
        Refresh_And_Reload_Product_Number_Combo(QString());
        // 4 and 5: by mode.
        host.Check_Series_Or_Excel_Use_or_not();
        const bool bound = Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load();
        // 6: the label's size, one cell, no gaps, top left.
        Reset_Sheet_Fields(Set_Counts_For_Mode(host, mode, bound));
        // 7: the installed printers, the first chosen.
        {
            const QSignalBlocker quiet(Printer_ComboBox);
            Printer_ComboBox->clear();
            Printer_ComboBox->addItems(Installed_Printer_Names());
            if (Printer_ComboBox->count() > 0)
                Printer_ComboBox->setCurrentIndex(0);
        }
        setPrintInfoPrinter(Printer_ComboBox->currentText());
        // 8 to 10.
        Set_values_From_Printer();
        Check_Max_Cell_Value();
        Refresh_Preview();
        // The first profile's settings, when there is one.
        Load_Print_Profile();
    });
}

void Print_Wnd::PreviewButtonPressed() {
    Execute_Printing(true);
}

void Print_Wnd::PrintButtonPressed() {
    Execute_Printing(false);
}

void Print_Wnd::Execute_Printing(bool preview) {
    try {
        if (isPrinting())
            return;
        // Every number as the window shows it, or refused before anything is asked or printed.
        if (!Take_Unended_Edits(this))
            return;
        const QString differentPaper = QStringLiteral(
            "The Printer Paper is different than your selected printing template. Do you want to continue?");
        if (layout.Manual_or_Pre == 1) {
            const bool paperDiffers = paper_used_pre->text() != Paper_id->text();
            const bool turnDiffers =
                !paperDiffers && orientation_pre->text() != Orient_ComboBox->currentText();
            if (paperDiffers || turnDiffers) {
                if (!yes(differentPaper))
                    return;
                Set_values_From_Printer();
                Check_Max_Cell_Value();
            }
        }
        const PageSetup paper = Page_Setup_From_Layout(printInfo().value_or(sharedPrintInfo()));
        const float across = layout.label_width + layout.Left_Mar + layout.Rite_Mar + layout.horz_mar;
        const float down = layout.label_hight + layout.Top_Mar + layout.Bot_Mar + layout.vert_mar;
        if (double(across) > paper.paperWidth || double(down) > paper.paperHeight) {
            if (!yes(QStringLiteral(
                    "'Label Size' is bigger than selected 'Paper Size' or Margin area.\n\nDo you want to "
                    "continue?")))
                return;
        }
        layout.barcode_counter = 0;
        const std::optional<RangeChoice> range = Read_Range();
        if (!range)
            return;
        if (range->all) {
            Print_Start = 0;
            Total_Label = range->total;
        } else {
            Print_End = range->to;
            Total_Label = range->to - range->from + 1;
            Print_Start = range->from - 1;
        }
        Apply_Batch_Choice();
        Total_Label_Real = Total_Label;
        Use_Barocde_In_Center = Barcode_Setting_Or_Designing_Mode.load() == 0;
        if (Total_Label == 0) {
            Show_MessageBox(QStringLiteral("There is no barcode to print."));
            return;
        }
        if (!preview && printInfoPrinter().isEmpty()) {
            Show_MessageBox(QStringLiteral("No printer is installed."));
            return;
        }
        // Left out of the sheets as the plan leaves out any record without a picture.
        RecordsLeftOut leftOut;
        if (!Go_On_Past_Records_Not_Whole(Print_Start, Print_Start + Total_Label_Real, leftOut))
            return;
        auto job = std::make_shared<SheetJob>(makeJob(preview));
        // The sheets of the labels that print: a record left out takes no cell.
        job->Total_Label -= int(leftOut.size());
        if (preview)
            runPreview(job);
        else
            startRealJob(job, Copies_Stepper->value());
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

SheetJob Print_Wnd::makeJob(bool preview) const {
    SheetJob job = sheetJob();
    job.its_print_not_preview = !preview;
    return job;
}

namespace {

// Qt's preview leaves its zoom list, its page field, its page view and its toolbar's overflow
// button without names; a screen reader would announce them only by their kind.
void nameThePreviewsControls(QPrintPreviewDialog& dialog) {
    for (auto* zoom : dialog.findChildren<QComboBox*>()) {
        zoom->setAccessibleName(QStringLiteral("Zoom"));
        if (QLineEdit* field = zoom->lineEdit())
            field->setAccessibleName(QStringLiteral("Zoom"));
    }
    for (auto* field : dialog.findChildren<QLineEdit*>())
        if (field->accessibleName().isEmpty())
            field->setAccessibleName(QStringLiteral("Page"));
    // The toolbar's overflow button, shown when the window is narrower than the toolbar.
    for (auto* more : dialog.findChildren<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More tools"));
    if (auto* pages = dialog.findChild<QPrintPreviewWidget*>())
        for (QWidget* view : pages->findChildren<QWidget*>())
            if (view->focusPolicy() != Qt::NoFocus && view->accessibleName().isEmpty())
                view->setAccessibleName(QStringLiteral("Pages"));
}

} // namespace

void Print_Wnd::runPreview(const std::shared_ptr<const SheetJob>& job) {
    std::unique_ptr<QPrinter> printer = Make_Job_Printer(QString(), job->paper);
    printer->setOutputFileName(QString());
    QPrintPreviewDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("print_preview"));
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    nameThePreviewsControls(dialog);
    Printing_View view(*job);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&view](QPrinter* target) { Print_Sheets(view, *target); });
    tw::runModal(dialog);
}

namespace {

// One real job's printer and painter, on the job's worker.
struct PrintRun {
    std::shared_ptr<const SheetJob> job;
    std::unique_ptr<Printing_View> view;
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    QString finalFile; // the file the tests asked for; printed beside it and moved at the end
    int sheets = 0;
    int pagesDone = 0;
    bool done = false;

    ~PrintRun() {
        // Stopped or failed: nothing reaches the queue, and no part-written file stays.
        if (done)
            return;
        if (painter.isActive()) {
            printer->abort();
            painter.end();
        }
        if (!finalFile.isEmpty())
            QFile::remove(finalFile + QStringLiteral(".part"));
    }
};

} // namespace

void Print_Wnd::startRealJob(const std::shared_ptr<const SheetJob>& job, int copies) {
    auto run = std::make_shared<PrintRun>();
    run->job = job;
    run->view = std::make_unique<Printing_View>(*job);
    run->sheets = run->view->numberOfPages();
    run->printer = Make_Job_Printer(printInfoPrinter(), job->paper);
    // The printing service lists the job under this name; an empty one shows as nameless.
    run->printer->setDocName(job->jobName.isEmpty() ? QCoreApplication::applicationName() : job->jobName);
    if (run->printer->outputFormat() == QPrinter::PdfFormat && !run->printer->outputFileName().isEmpty()) {
        run->finalFile = run->printer->outputFileName();
        run->printer->setOutputFileName(run->finalFile + QStringLiteral(".part"));
    }
    // The copies are the job's own, collated: every sheet of one copy before the next copy.
    const int total = run->sheets * copies;
    *running_ = true;
    std::shared_ptr<bool> printing = running_;
    QPointer<Print_Wnd> self(this);
    ProgressJob work;
    work.total = total;
    work.item = [run](int index) {
        if (!run->painter.isActive()) {
            // One device unit per point, as Print_Sheets sets it.
            run->printer->setResolution(72);
            if (!run->painter.begin(run->printer.get()))
                throw std::runtime_error("The printer did not accept the job. Check that it is installed and "
                                         "ready, then print again.");
        }
        if (run->pagesDone > 0)
            run->printer->newPage();
        const double scale = run->printer->logicalDpiX() / 72.0;
        run->painter.save();
        run->painter.scale(scale, scale);
        run->view->drawRect(run->painter, index % std::max(1, run->sheets));
        run->painter.restore();
        ++run->pagesDone;
    };
    work.finished = [run, printing, self](const ProgressOutcome& outcome) {
        if (!outcome.stopped && !outcome.failed && run->painter.isActive()) {
            run->done = run->painter.end();
            if (run->done && !run->finalFile.isEmpty()) {
                // The file the panel named stays as it was until a whole new one, forced to disk,
                // takes its place in one step.
                const QString part = run->finalFile + QStringLiteral(".part");
                if (!Pdf_File_Is_Whole(part)) {
                    Show_NSLog_Message(QStringLiteral("Cannot write %1: the file was cut short").arg(run->finalFile));
                    run->done = false;
                } else {
                    run->done = Sync_File_To_Disk(part) && std::rename(QFile::encodeName(part).constData(),
                                                                       QFile::encodeName(run->finalFile).constData()) == 0;
                }
            }
            if (!run->done)
                Show_MessageBox(QStringLiteral("The printer did not accept the job."));
        }
        *printing = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self)
                    emit self->jobFinished();
            },
            Qt::QueuedConnection);
    };
    Start_Progress_Job(*progress_, std::move(work));
}

void Print_Wnd::CancelButtonPressed() {
    layout.Fit_Picture_To_Frame = false;
    layout.Enable_Crop_Marks = false;
    hide();
    printHost().restoreAfterJob();
    done(0);
}

void Print_Wnd::reject() {
    CancelButtonPressed();
}

void Print_Wnd::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    done(0);
}

void Print_Wnd::connectControls() {
    connectSheetControls();
    connect(print_btn, &QPushButton::clicked, this, &Print_Wnd::PrintButtonPressed);
    connect(preview_btn, &QPushButton::clicked, this, &Print_Wnd::PreviewButtonPressed);
    connect(cancel_btn, &QPushButton::clicked, this, &Print_Wnd::CancelButtonPressed);
    connect(Printer_ComboBox, &QComboBox::currentIndexChanged, this, [this] { printerChosen(); });
    connect(Orient_ComboBox, &QComboBox::currentIndexChanged, this, [this] { orientationChosen(); });
    connect(Label_ComboBox, &QComboBox::currentIndexChanged, this, [this] { vendorChosen(); });
    connect(Product_num_ComboBox, &QComboBox::currentIndexChanged, this, [this] { productChosen(); });
    connect(save_label_btn, &QPushButton::clicked, this, &Print_Wnd::Save_Label_Pressed);
    connect(delete_label_btn, &QPushButton::clicked, this, &Print_Wnd::Delete_Label_Pressed);
    onState(rd_manual, [this] { Manual_Label_Changed(); });
    onState(rd_predefined, [this] { Predefined_Label_Changed(); });
    onState(fit_frame_chk, [this] { Fit_To_Frame_clicked(); });
    onState(crop_mark_chk, [this] { Enable_Crop_Mark_clicked(); });
    // The stock panel's fields and their arrows go to the same handlers as the manual ones.
    connectPair(Row_Text_pre, Row_Stepper_pre, [this](QObject* sender) { return Row_Changed(sender); });
    connectPair(Col_Text_pre, Col_Stepper_pre, [this](QObject* sender) { return Col_Changed(sender); });
    connectPair(horz_mar_Text_pre, horz_mar_Stepper_pre,
                [this](QObject* sender) { return Horz_Margin_Changed(sender); });
    connectPair(vert_mar_Text_pre, vert_mar_Stepper_pre,
                [this](QObject* sender) { return Vert_Margin_Changed(sender); });
    connectPair(width_Text_pre, width_Stepper_pre, [this](QObject* sender) { return Width_Changed(sender); });
    connectPair(height_Text_pre, height_Stepper_pre,
                [this](QObject* sender) { return Height_Changed(sender); });
    connectPair(Copies_Text, Copies_Stepper, [this](QObject* sender) { return Copies_Val_Changed(sender); });
    for (QLineEdit* field : {width_Text_pre, height_Text_pre}) {
        connect(field, &QLineEdit::textEdited, this, [this, field] { stockSizeTyped(field); });
        connect(field, &QLineEdit::editingFinished, this, [this, field] { stockSizeEnded(field); });
    }
}

void Open_Print_Window() {
    Print_Wnd::defaultInstance(printHost().hostWindow())->Open_Print_Wnd();
}
