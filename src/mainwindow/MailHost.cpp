// What the mail window asks of the main window while it is open: counts, the label's picture,
// the record pictures and the design back after a job.
#include "mainwindow/OutputHosts.h"
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/SKTRenderingView.h"
#include "datasources/RecordJob.h"
#include "canvas/SnapshotUndo.h"
#include "export/ExportJob.h"
#include "model/Globals.h"
#include "output/OutputWindows.h"
#include "output/mail/MailMergeHost.h"
#include "platform/Alerts.h"

#include <QMainWindow>
#include <optional>

namespace {

class MainWindowMailHost final : public MailMergeHost {
  public:
    explicit MainWindowMailHost(SKTWindowController& w) : w_(w) {}

    QWidget* hostWindow() override { return w_.window(); }
    void Check_Series_Or_Excel_Use_or_not() override { w_.Check_Series_Or_Excel_Use_or_not(); }
    void Get_total_Card_count() override { w_.binding().Get_total_Card_count(); }
    int Total_Barcode_Label_wd_Batch() override { return Barcode_Label_Count(w_); }

    tw::Picture currentLabelPicture() override { return Current_Label_Picture(w_); }

    std::function<tw::Picture(int)> recordPictures() override {
        // The design is copied now, as for print and PDF: the merge puts its records on the job's
        // own objects, so nothing done in the main window meanwhile reaches a mail.
        if (Barcode_Setting_Or_Designing_Mode.load() == 1)
            return Record_Label_Pictures(w_.binding().Make_Record_Job());
        return Barcode_Record_Pictures(w_);
    }
    std::vector<RecordNotWhole> recordsNotWhole(int first, int end) override {
        if (Barcode_Setting_Or_Designing_Mode.load() != 1)
            return {};
        return Records_Not_Whole(w_.binding().Make_Record_Job(), first, end);
    }
    std::vector<RecordNotWhole> chosenRecordNotWhole() override {
        if (Barcode_Setting_Or_Designing_Mode.load() != 1)
            return {};
        return w_.binding().Chosen_Record_Not_Whole();
    }

    void Create_Card_Design_Again() override { w_.Create_Card_Design_Again(); }
    void Select_First_Value_For_Barcode_Setting_Mode() override {
        w_.valueListPanel().Select_First_Value_For_Barcode_Setting_Mode();
    }

  private:
    SKTWindowController& w_;
};

} // namespace

void SKTWindowController::Open_Mail_Window_With_Host() {
    auto host = std::make_shared<MainWindowMailHost>(*this);
    std::shared_ptr<MailMergeHost> previous = setMailMergeHost(host);
    try {
        outputWindows().Open_Mail_Wnd();
    } catch (...) {
        setMailMergeHost(previous);
        throw;
    }
    setMailMergeHost(previous);
}
