// The print window's life and its jobs: opening for the main window's state, the checks before a
// job, the platform's print preview and the real job on a worker behind the progress panel.
#include "output/Print_Wnd.h"

#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "output/JobPrinter.h"
#include "output/PageSetup.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/Printing_View.h"
#include "output/Sample_Preview.h"
#include "output/SheetControls.h"
#include "output/SheetJob.h"
#include "output/progress/ProgressOwner.h"
#include "output/progress/ProgressRunner.h"
#include "platform/Alerts.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <exception>
#include <mutex>
#include <stdexcept>

namespace {

constexpr int kUnbounded = 999999;

bool yes(const QString& question) {
    return Show_YES_NO_MessageBox(question);
}

} // namespace

bool Print_Wnd::isPrinting() const {
    return *printing_;
}

bool Print_Wnd::Open_Print_Wnd() {
    PrintHost& host = printHost();
    try {
        const int mode = Barcode_Setting_Or_Designing_Mode.load();
        if (ONLY_QR_MODE) {
            print_with_batch_chk->hide();
            export_range_box->hide();
        }
        // 2: options back to their defaults.
        for (QWidget* w : std::initializer_list<QWidget*>{barcode_font_name_label, barcode_font_name, crop_mark_chk,
                                                          fit_frame_chk, use_barcode_batch_to_center})
            w->hide();
        crop_mark_chk->setChecked(false);
        layout.Enable_Crop_Marks = false;
        fit_frame_chk->setChecked(false);
        layout.Fit_Picture_To_Frame = false;
        Normal_Printing_Is_Selected();
        layout.auto_center_flag = false;
        layout.Show_margin_rect = true;
        skip_invalid_barcode = false;
        print_wd_pq_opt = false;
        Auto_Center_chk_bx->setChecked(false);
        Show_Margins->setChecked(true);
        // 3: one label, the manual layout.
        layout.Print_Row = layout.Print_Col = 1;
        Total_Label = Total_Label_Wd_PQ = 1;
        layout.barcode_counter = 0;
        layout.cus_or_pre = QStringLiteral("C");
        layout.Manual_or_Pre = 0;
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
        // 4: every record.
        All_print_rd->setChecked(true);
        sheetcontrols::setWhole(from_Text, from_Stepper, 1);
        All_print_RD_Clicked();
        // 5: by mode.
        host.Check_Series_Or_Excel_Use_or_not();
        const bool bound = Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load();
        QSizeF labelSize;
        if (mode == 0 || mode == 2) {
            width_Stepper->setEnabled(true);
            height_Stepper->setEnabled(true);
            if (mode == 2) {
                skip_inavlid_chk->hide();
                print_qty_chk->hide();
            }
            if (bound) {
                print_with_batch_chk->setEnabled(true);
                print_with_batch_chk->setChecked(true);
                skip_inavlid_chk->show();
                skip_inavlid_chk->setChecked(true);
                skip_invalid_barcode = true;
                const bool series = host.seriesSource();
                print_qty_chk->setVisible(!series);
                print_qty_chk->setEnabled(!series);
                print_qty_chk->setChecked(!series);
                print_wd_pq_opt = true;
                Total_Label_Wd_PQ = host.Total_Label_Wd_PQ();
                host.Add_Records_In_List(true);
                Total_Label = series ? host.Total_Barcode_Label_wd_Batch() : Total_Label_Wd_PQ;
                Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
                sheetcontrols::setWhole(To_Text, To_Stepper, Total_Stepper->value());
            } else {
                print_with_batch_chk->setEnabled(false);
                print_with_batch_chk->setChecked(false);
                skip_inavlid_chk->hide();
                skip_inavlid_chk->setChecked(false);
                print_qty_chk->hide();
                print_qty_chk->setChecked(false);
                Set_Tot_Value(Total_Label, kUnbounded, QStringLiteral("A"));
            }
            Set_Enable_Diable_Range_Box();
            print_with_batch_chk->setVisible(!ONLY_QR_MODE);
            Barcode_Image = host.currentLabelPicture();
            labelSize = Barcode_Image.isValid() ? QSizeF(Barcode_Image.size().width, Barcode_Image.size().height)
                                                : QSizeF();
        } else {
            width_Stepper->setEnabled(false);
            height_Stepper->setEnabled(false);
            print_with_batch_chk->setChecked(false);
            print_with_batch_chk->setEnabled(false);
            print_with_batch_chk->setVisible(!ONLY_QR_MODE);
            Barcode_Image = host.currentLabelPicture();
            skip_inavlid_chk->hide();
            print_qty_chk->hide();
            if (!bound) {
                sheetcontrols::setWhole(Total_Text, Total_Stepper, 1);
                Total_Stepper->setMaximum(kUnbounded);
                Set_Tot_Value(Total_Label, kUnbounded, QStringLiteral("A"));
            } else {
                print_with_batch_chk->setEnabled(true);
                print_with_batch_chk->setChecked(true);
                Total_Label = Total_Batch_Excel_Card.load();
                Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
                sheetcontrols::setWhole(To_Text, To_Stepper, Total_Stepper->value());
            }
            Set_Enable_Diable_Range_Box();
            labelSize = host.labelSize();
        }
        // 6: the label's size, one cell, no gaps, top left.
        layout.label_width = float(labelSize.width());
        layout.label_hight = float(labelSize.height());
        layout.Real_label_width = layout.label_width;
        layout.Real_label_hight = layout.label_hight;
        sheetcontrols::setDecimal(width_Text, width_Stepper, Points_to_MM_Convert(layout.label_width), true);
        sheetcontrols::setDecimal(height_Text, height_Stepper, Points_to_MM_Convert(layout.label_hight), true);
        sheetcontrols::setWhole(Row_Text, Row_Stepper, 1);
        sheetcontrols::setWhole(Col_Text, Col_Stepper, 1);
        sheetcontrols::setDecimal(horz_mar_Text, horz_mar_Stepper, 0, true);
        sheetcontrols::setDecimal(vert_mar_Text, vert_mar_Stepper, 0, true);
        layout.horz_mar = layout.vert_mar = 0;
        for (QLabel* l : {l_mar_id, r_mar_id, t_mar_id, b_mar_id})
            l->setText(QStringLiteral("0"));
        horz_mar_Stepper->setEnabled(true);
        vert_mar_Stepper->setEnabled(true);
        align_Gp_Bx->setEnabled(true);
        layout.label_align_val = 1;
        showAlignment();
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
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        Show_MessageBox(QString::fromUtf8(failure.what()));
        return false;
    }
    const int code = tw::runModal(*this);
    hide();
    return code == 0 || code == 1;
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
        const QString differentPaper =
            QStringLiteral("The Printer Paper is different than your selected printing template. Do you want to continue?");
        if (layout.Manual_or_Pre == 1) {
            const bool paperDiffers = paper_used_pre->text() != Paper_id->text();
            const bool turnDiffers = !paperDiffers && orientation_pre->text() != Orient_ComboBox->currentText();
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
            if (!yes(QStringLiteral("'Label Size' is bigger than selected 'Paper Size' or Margin area.\n\nDo you want to "
                                    "continue?")))
                return;
        }
        layout.barcode_counter = 0;
        if (All_print_rd->isChecked()) {
            Print_Start = 0;
            Total_Label = Total_Text->text().trimmed().toInt();
        } else {
            const int from = from_Text->text().trimmed().toInt();
            Print_End = To_Text->text().trimmed().toInt();
            if (from > Print_End) {
                Show_MessageBox(QStringLiteral("Please select valid range."));
                return;
            }
            Total_Label = Print_End - from + 1;
            Print_Start = from - 1;
        }
        if (!batchOn()) {
            Use_Data_Sheet_Values = false;
            Use_Excel_Binding_Values = false;
        } else {
            Use_Data_Sheet_Values = true;
        }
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
        auto job = std::make_shared<SheetJob>(makeJob(preview));
        if (preview)
            runPreview(job);
        else
            startRealJob(job, std::max(1, Copies_Text->text().trimmed().toInt()));
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

SheetJob Print_Wnd::makeJob(bool preview) const {
    SheetJob job;
    job.layout = layout;
    job.paper = Page_Setup_From_Layout(printInfo().value_or(sharedPrintInfo()));
    job.Total_Label = Total_Label;
    job.Total_Label_Real = Total_Label_Real;
    job.Print_Start = Print_Start;
    job.skip_invalid_barcode = skip_invalid_barcode;
    job.Use_Barocde_In_Center = Use_Barocde_In_Center;
    job.its_print_not_preview = !preview;
    Take_Host_State(job, sharedPrintHost());
    // The window's own picture of the label, taken when it opened.
    job.Barcode_Image = Barcode_Image;
    if (job.mode == 0)
        job.Total_Label_Wd_PQ = print_wd_pq_opt ? Total_Label_Wd_PQ : printHost().Total_Barcode_Label_wd_Batch();
    return job;
}

void Print_Wnd::runPreview(const std::shared_ptr<const SheetJob>& job) {
    std::unique_ptr<QPrinter> printer = Make_Job_Printer(QString(), job->paper);
    printer->setOutputFileName(QString());
    QPrintPreviewDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("print_preview"));
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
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
    if (run->printer->outputFormat() == QPrinter::PdfFormat && !run->printer->outputFileName().isEmpty()) {
        run->finalFile = run->printer->outputFileName();
        run->printer->setOutputFileName(run->finalFile + QStringLiteral(".part"));
    }
    // The copies are the job's own, collated: every sheet of one copy before the next copy.
    const int total = run->sheets * copies;
    *printing_ = true;
    std::shared_ptr<bool> printing = printing_;
    QPointer<Print_Wnd> self(this);
    ProgressJob work;
    work.total = total;
    work.item = [run](int index) {
        if (!run->painter.isActive()) {
            // One device unit per point, as Print_Sheets sets it.
            run->printer->setResolution(72);
            if (!run->painter.begin(run->printer.get()))
                throw std::runtime_error(
                    "The printer did not accept the job. Check that it is installed and ready, then print again.");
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
                QFile::remove(run->finalFile);
                run->done = QFile::rename(run->finalFile + QStringLiteral(".part"), run->finalFile);
            }
            if (!run->done)
                Show_MessageBox(QStringLiteral("The printer did not accept the job."));
        }
        *printing = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self] { if (self) emit self->jobFinished(); }, Qt::QueuedConnection);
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
    connect(print_btn, &QPushButton::clicked, this, &Print_Wnd::PrintButtonPressed);
    connect(preview_btn, &QPushButton::clicked, this, &Print_Wnd::PreviewButtonPressed);
    connect(cancel_btn, &QPushButton::clicked, this, &Print_Wnd::CancelButtonPressed);
    connect(page_setup_btn, &QPushButton::clicked, this, &Print_Wnd::pagesetup);
    connect(Printer_ComboBox, &QComboBox::currentIndexChanged, this, [this] { printerChosen(); });
    connect(Orient_ComboBox, &QComboBox::currentIndexChanged, this, [this] { orientationChosen(); });
    connect(Label_ComboBox, &QComboBox::currentIndexChanged, this, [this] { vendorChosen(); });
    connect(Product_num_ComboBox, &QComboBox::currentIndexChanged, this, [this] { productChosen(); });
    connect(save_label_btn, &QPushButton::clicked, this, &Print_Wnd::Save_Label_Pressed);
    connect(delete_label_btn, &QPushButton::clicked, this, &Print_Wnd::Delete_Label_Pressed);
    connect(rd_manual, &QRadioButton::clicked, this, &Print_Wnd::Manual_Label_Changed);
    connect(rd_predefined, &QRadioButton::clicked, this, &Print_Wnd::Predefined_Label_Changed);
    connect(Auto_Center_chk_bx, &QCheckBox::clicked, this, &Print_Wnd::Auto_Center_Checked);
    connect(fit_frame_chk, &QCheckBox::clicked, this, &Print_Wnd::Fit_To_Frame_clicked);
    connect(skip_inavlid_chk, &QCheckBox::clicked, this, &Print_Wnd::Skip_Inavlid_Checked);
    connect(crop_mark_chk, &QCheckBox::clicked, this, &Print_Wnd::Enable_Crop_Mark_clicked);
    connect(Show_Margins, &QCheckBox::clicked, this, &Print_Wnd::Show_Margin_Checked);
    connect(print_qty_chk, &QCheckBox::clicked, this, &Print_Wnd::Print_Qty_Checked);
    connect(print_with_batch_chk, &QCheckBox::clicked, this, &Print_Wnd::Print_With_Batch_Changed);
    connect(All_print_rd, &QRadioButton::clicked, this, &Print_Wnd::All_print_RD_Clicked);
    connect(Sel_print_rd, &QRadioButton::clicked, this, &Print_Wnd::Sel_Print_RD_Clicked);
    for (int i = 0; i < 9; ++i)
        connect(alignButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { alignmentClicked(i + 1); });
    // A field and its arrows.
    const auto pairWhole = [this](QLineEdit* field, QSpinBox* stepper, void (Print_Wnd::*handler)(QObject*)) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, handler] { (this->*handler)(field); });
        connect(stepper, &QSpinBox::valueChanged, this, [this, stepper, handler] { (this->*handler)(stepper); });
    };
    const auto pairDecimal = [this](QLineEdit* field, QDoubleSpinBox* stepper, void (Print_Wnd::*handler)(QObject*)) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, handler] { (this->*handler)(field); });
        connect(stepper, &QDoubleSpinBox::valueChanged, this, [this, stepper, handler] { (this->*handler)(stepper); });
    };
    pairWhole(Row_Text, Row_Stepper, &Print_Wnd::Row_Changed);
    pairWhole(Col_Text, Col_Stepper, &Print_Wnd::Col_Changed);
    pairWhole(Row_Text_pre, Row_Stepper_pre, &Print_Wnd::Row_Changed);
    pairWhole(Col_Text_pre, Col_Stepper_pre, &Print_Wnd::Col_Changed);
    pairWhole(Total_Text, Total_Stepper, &Print_Wnd::Total_Val_Changed);
    pairWhole(Copies_Text, Copies_Stepper, &Print_Wnd::Copies_Val_Changed);
    pairWhole(from_Text, from_Stepper, &Print_Wnd::From_Stepper_Changed);
    pairWhole(To_Text, To_Stepper, &Print_Wnd::To_Stepper_Changed);
    pairDecimal(horz_mar_Text, horz_mar_Stepper, &Print_Wnd::Horz_Margin_Changed);
    pairDecimal(vert_mar_Text, vert_mar_Stepper, &Print_Wnd::Vert_Margin_Changed);
    pairDecimal(width_Text, width_Stepper, &Print_Wnd::Width_Changed);
    pairDecimal(height_Text, height_Stepper, &Print_Wnd::Height_Changed);
    pairDecimal(horz_mar_Text_pre, horz_mar_Stepper_pre, &Print_Wnd::Horz_Margin_Changed);
    pairDecimal(vert_mar_Text_pre, vert_mar_Stepper_pre, &Print_Wnd::Vert_Margin_Changed);
    pairDecimal(width_Text_pre, width_Stepper_pre, &Print_Wnd::Width_Changed);
    pairDecimal(height_Text_pre, height_Stepper_pre, &Print_Wnd::Height_Changed);
    for (QLineEdit* field : {Total_Text, To_Text, from_Text})
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
    for (QLineEdit* field : {width_Text_pre, height_Text_pre}) {
        connect(field, &QLineEdit::textEdited, this, [this, field] { stockSizeTyped(field); });
        connect(field, &QLineEdit::editingFinished, this, [this, field] { stockSizeEnded(field); });
    }
}

void Open_Print_Window() {
    Print_Wnd::defaultInstance(printHost().hostWindow())->Open_Print_Wnd();
}
