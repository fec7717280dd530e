// What the mail window asks of the main window while it is open: counts, the label's picture,
// the record pictures and the design back after a job.
#include "mainwindow/OutputHosts.h"
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/SKTRenderingView.h"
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
        if (Barcode_Setting_Or_Designing_Mode.load() == 1) {
            // Record i's label through the record binding, which sets the design's own objects:
            // that work belongs to the GUI thread, and the job puts the design back afterwards.
            SKTWindowController* w = &w_;
            return [w](int index) {
                std::optional<tw::Picture> picture;
                tw::runOnGuiThreadAndWait(
                    [&] { picture = w->binding().Set_data_table_value_to_card(index, QStringLiteral("F"), 0); });
                return picture.value_or(tw::Picture());
            };
        }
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
