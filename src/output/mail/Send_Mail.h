#pragma once
// The mail window: recipients, subject, body and an attachment (a file of the user's, or the
// label as a one-page PDF, one per record with the batch option), an optional pause every N
// mails, and the worker that sends them behind the progress panel.
#include <QDialog>
#include <QPointer>

#include <atomic>
#include <memory>
#include <thread>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ProgressOwner;
struct MailJob;
namespace tw {
class Stepper;
}

class Send_Mail : public QDialog {
    Q_OBJECT
  public:
    explicit Send_Mail(QWidget* parent = nullptr);
    ~Send_Mail() override;

    // The window made last, made over `parent` when there is none.
    static Send_Mail* defaultInstance(QWidget* parent = nullptr);

    // Resets the window and runs it modally; answers the run's code.
    int Open_Wnd();
    void Close_Button();
    void Setting_Button();
    void browse_att_Button();
    void clear_att_Button();
    void Send_Button();

    void Without_barcode_rd_select();
    void send_barcode_rd_select();
    void send_with_batch_chk_select();
    void delayed_delv_chk_select();
    void all_rd_select();
    void obo_rd_select();
    void Sel_Print_RD_Clicked();
    void Set_Tot_Value(int value, int max, const QString& set_for);
    void Verify_Card_Count();
    void Set_Enable_Diable_Range_Box();
    // The end of an edit of the Total, To or From field: a whole number from 1 to the records
    // (any count up to 999999 for the Total without the batch) is taken, any other text refused
    // with the range while the field shows the number in use. Whether the text was taken.
    bool controlTextDidEndEditing(QLineEdit* field);

    // True while a job's worker runs.
    bool isSending() const { return sending_.load(); }
    // Lets the GUI thread's events run until the job under way ends, or `milliseconds` pass;
    // whether it ended. For tests and for closing the window.
    bool waitForJob(int milliseconds);
    // The progress panel's owner over this window.
    ProgressOwner& progressOwner() { return *progress_; }

    int Total_Label = 1;

    QLineEdit* from_txt = nullptr;
    QPlainTextEdit* to_txt = nullptr;
    QRadioButton* rd_without_barcode = nullptr;
    QRadioButton* rd_mail_curr_barcode = nullptr;
    QGroupBox* send_sett_box = nullptr;
    QGroupBox* delayed_box = nullptr;
    QLineEdit* file_name_txt = nullptr;
    QCheckBox* send_with_batch_chk = nullptr;
    QRadioButton* rd_all_to_every = nullptr;
    QRadioButton* rd_one_per_recp = nullptr;
    QCheckBox* delayed_delv_chk = nullptr;
    QLineEdit* mail_count_txt = nullptr;
    tw::Stepper* mail_count_stepper = nullptr;
    QLineEdit* hour_txt = nullptr;
    tw::Stepper* hour_stepper = nullptr;
    QLineEdit* min_text = nullptr;
    tw::Stepper* min_stepper = nullptr;
    QLineEdit* sec_txt = nullptr;
    tw::Stepper* sec_stepper = nullptr;
    QPlainTextEdit* subject_txt = nullptr;
    QPlainTextEdit* message_txt = nullptr;
    QLineEdit* attachment = nullptr;
    QPushButton* browse_att = nullptr;
    QPushButton* clear_att = nullptr;
    QRadioButton* Sel_print_rd = nullptr;
    tw::Stepper* from_Stepper = nullptr;
    QLineEdit* from_Text = nullptr;
    tw::Stepper* To_Stepper = nullptr;
    QLineEdit* To_Text = nullptr;
    tw::Stepper* Total_Stepper = nullptr;
    QLineEdit* Total_Text = nullptr;
    QLabel* tot_label = nullptr;
    QLabel* from_label = nullptr;
    QLabel* to_label = nullptr;
    QGroupBox* export_range_box = nullptr;

  signals:
    // A job's worker ended (on the GUI thread).
    void jobFinished();

  private:
    // The job as the window holds it, or nothing after a message saying why.
    bool prepareJob(MailJob& job);
    void startWorker(std::shared_ptr<const MailJob> job);
    bool batchOn() const;

    std::unique_ptr<ProgressOwner> progress_;
    std::thread worker_;
    std::atomic<bool> sending_{false};
};

// The mail command: the window over the main window, run modally.
void Open_Mail_Window();
