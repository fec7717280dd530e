#include "output/mail/Send_Mail.h"

#include "canvas/TypedNumber.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "output/mail/Email_Setting.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailJob.h"
#include "output/mail/MailMerge.h"
#include "output/mail/MailMergeHost.h"
#include "output/mail/MailRules.h"
#include "platform/Alerts.h"
#include "platform/ButtonState.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"
#include "progress/ProgressCounters.h"
#include "progress/ProgressOwner.h"

#include "platform/WidgetMaker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <optional>

namespace {
QPointer<Send_Mail> instance;
constexpr int kUnbounded = 999999;

template <typename T> T* named(T* widget, const char* name, const QString& accessible) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessible);
    return widget;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = named(new QPushButton(caption, parent), name, caption);
    b->setAutoDefault(false);
    return b;
}

QPlainTextEdit* textView(QWidget* parent, const char* name, const QString& accessible, int lines) {
    auto* view = named(new QPlainTextEdit(parent), name, accessible);
    view->setTabChangesFocus(true);
    view->setFixedHeight(view->fontMetrics().lineSpacing() * lines + 12);
    // Fixed colours whatever the desktop's theme, as the program's other text views have.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    view->setPalette(palette);
    return view;
}

QLineEdit* numberField(QWidget* parent, const char* name, const QString& accessible) {
    auto* field = named(new QLineEdit(parent), name, accessible);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(80);
    return field;
}

tw::Stepper* stepperFor(QWidget* parent, QLineEdit* field, const char* name, const QString& accessible, int max) {
    auto* stepper = named(new tw::Stepper(parent), name, accessible);
    stepper->setRange(0, max);
    make::arrowsOnly(stepper);
    stepper->pairWith(field);
    return stepper;
}

// A text view of one line: whatever brings a line break or a tab into it (a paste, Enter) leaves
// one line, shown as the message will carry it. Blanks the user types stay until the text is
// taken.
void keepOneLine(QPlainTextEdit* view) {
    QObject::connect(view, &QPlainTextEdit::textChanged, view, [view] {
        const QString text = view->toPlainText();
        if (!Mail_Has_Control_Character(text))
            return;
        QTextCursor cursor(view->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(Mail_One_Line(text)); // one step the user can undo
        view->setTextCursor(cursor);
    });
}

// The one-line text a field holds, shown back as it is taken.
QString takeOneLine(QPlainTextEdit* view) {
    const QString line = Mail_One_Line(view->toPlainText());
    if (line != view->toPlainText())
        view->setPlainText(line);
    return line;
}

QString takeOneLine(QLineEdit* field) {
    const QString line = Mail_One_Line(field->text());
    if (line != field->text())
        field->setText(line);
    return line;
}
} // namespace

Send_Mail::Send_Mail(QWidget* parent) : QDialog(parent) {
    instance = this;
    setObjectName(QStringLiteral("Send_Mail"));
    setWindowTitle(QStringLiteral("Send E-mail"));
    setAccessibleName(QStringLiteral("Send E-mail"));
    setWindowModality(Qt::ApplicationModal);

    // Addresses, subject and body.
    from_txt = named(new QLineEdit(this), "from_txt", QStringLiteral("From"));
    from_txt->setReadOnly(true);
    QPushButton* settings = button(this, QStringLiteral("Settings…"), "Setting_Button");
    auto* fromRow = new QHBoxLayout;
    fromRow->addWidget(from_txt, 1);
    fromRow->addWidget(settings);
    to_txt = textView(this, "to_txt", QStringLiteral("To"), 2);
    subject_txt = textView(this, "subject_txt", QStringLiteral("Subject"), 1);
    keepOneLine(subject_txt);
    message_txt = textView(this, "message_txt", QStringLiteral("Message"), 6);
    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("From:"), fromRow);
    top->addRow(QStringLiteral("To:"), to_txt);
    top->addRow(QStringLiteral("Subject:"), subject_txt);
    top->addRow(QStringLiteral("Message:"), message_txt);

    // What is attached.
    rd_without_barcode = named(new QRadioButton(QStringLiteral("Send without label"), this), "rd_without_barcode",
                               QStringLiteral("Send without label"));
    rd_mail_curr_barcode = named(new QRadioButton(QStringLiteral("Send label as PDF attachment"), this),
                                 "rd_mail_curr_barcode", QStringLiteral("Send label as PDF attachment"));
    auto* attachGroup = new QButtonGroup(this);
    attachGroup->addButton(rd_without_barcode);
    attachGroup->addButton(rd_mail_curr_barcode);

    attachment = named(new QLineEdit(this), "attachment", QStringLiteral("Attachment"));
    attachment->setReadOnly(true);
    browse_att = button(this, QStringLiteral("Browse…"), "browse_att");
    clear_att = button(this, QStringLiteral("Clear"), "clear_att");
    auto* attachRow = new QHBoxLayout;
    attachRow->addWidget(new QLabel(QStringLiteral("Attachment:"), this));
    attachRow->addWidget(attachment, 1);
    attachRow->addWidget(browse_att);
    attachRow->addWidget(clear_att);

    send_sett_box = named(new QGroupBox(QStringLiteral("Label"), this), "send_sett_box", QStringLiteral("Label"));
    file_name_txt = named(new QLineEdit(send_sett_box), "file_name_txt", QStringLiteral("File Name"));
    send_with_batch_chk = named(new QCheckBox(QStringLiteral("Send with batch"), send_sett_box),
                                "send_with_batch_chk", QStringLiteral("Send with batch"));
    export_range_box = named(new QGroupBox(QStringLiteral("Records"), send_sett_box), "export_range_box",
                             QStringLiteral("Records"));
    rd_all_to_every = named(new QRadioButton(QStringLiteral("Every record to every recipient"), export_range_box),
                            "rd_all_to_every", QStringLiteral("Every record to every recipient"));
    rd_one_per_recp = named(new QRadioButton(QStringLiteral("One record per recipient"), export_range_box),
                            "rd_one_per_recp", QStringLiteral("One record per recipient"));
    Sel_print_rd = named(new QRadioButton(QStringLiteral("Records from"), export_range_box), "Sel_print_rd",
                         QStringLiteral("Records from"));
    auto* rangeGroup = new QButtonGroup(this);
    rangeGroup->addButton(rd_all_to_every);
    rangeGroup->addButton(rd_one_per_recp);
    rangeGroup->addButton(Sel_print_rd);
    tot_label = named(new QLabel(QStringLiteral("Total:"), export_range_box), "tot_label", QStringLiteral("Total"));
    Total_Text = numberField(export_range_box, "Total_Text", QStringLiteral("Total"));
    Total_Stepper = stepperFor(export_range_box, Total_Text, "Total_Stepper", QStringLiteral("Total"), kUnbounded);
    from_label = named(new QLabel(QStringLiteral("From:"), export_range_box), "from_label", QStringLiteral("From"));
    from_Text = numberField(export_range_box, "from_Text", QStringLiteral("From record"));
    from_Stepper = stepperFor(export_range_box, from_Text, "from_Stepper", QStringLiteral("From record"), kUnbounded);
    to_label = named(new QLabel(QStringLiteral("To:"), export_range_box), "to_label", QStringLiteral("To"));
    To_Text = numberField(export_range_box, "To_Text", QStringLiteral("To record"));
    To_Stepper = stepperFor(export_range_box, To_Text, "To_Stepper", QStringLiteral("To record"), kUnbounded);
    // A range counts records from the first: no stepper of it reaches 0.
    for (tw::Stepper* stepper : {Total_Stepper, from_Stepper, To_Stepper})
        stepper->setMinimum(1);
    auto* range = new QGridLayout(export_range_box);
    range->addWidget(rd_all_to_every, 0, 0, 1, 4);
    range->addWidget(tot_label, 0, 4);
    range->addWidget(Total_Text, 0, 5);
    range->addWidget(Total_Stepper, 0, 6);
    range->addWidget(rd_one_per_recp, 1, 0, 1, 7);
    range->addWidget(Sel_print_rd, 2, 0);
    range->addWidget(from_Text, 2, 1);
    range->addWidget(from_Stepper, 2, 2);
    range->addWidget(to_label, 2, 3);
    range->addWidget(To_Text, 2, 4, 1, 2);
    range->addWidget(To_Stepper, 2, 6);
    range->setColumnStretch(7, 1);
    // The range's own caption is its radio's; the From label stays for enabling with its field.
    from_label->hide();
    // The total's own field stays hidden, so its stepper shows the number. Every record goes to
    // every recipient, so the total is shown, not changed.
    Total_Text->hide();
    Total_Stepper->setReadOnly(true);
    Total_Stepper->setButtonSymbols(QAbstractSpinBox::NoButtons);
    Total_Stepper->setFixedWidth(80);
    Total_Stepper->setAlignment(Qt::AlignRight); // as the numbers below it
    auto* labelForm = new QFormLayout(send_sett_box);
    labelForm->addRow(QStringLiteral("File Name:"), file_name_txt);
    labelForm->addRow(send_with_batch_chk);
    labelForm->addRow(export_range_box);

    // The pause.
    delayed_delv_chk = named(new QCheckBox(QStringLiteral("Pause between mails"), this), "delayed_delv_chk",
                             QStringLiteral("Pause between mails"));
    delayed_box = named(new QGroupBox(QStringLiteral("Pause"), this), "delayed_box", QStringLiteral("Pause"));
    mail_count_txt = numberField(delayed_box, "mail_count_txt", QStringLiteral("Mails"));
    mail_count_stepper = stepperFor(delayed_box, mail_count_txt, "mail_count_stepper", QStringLiteral("Mails"), 9999);
    hour_txt = numberField(delayed_box, "hour_txt", QStringLiteral("Hours"));
    hour_stepper = stepperFor(delayed_box, hour_txt, "hour_stepper", QStringLiteral("Hours"), 99);
    min_text = numberField(delayed_box, "min_text", QStringLiteral("Minutes"));
    min_stepper = stepperFor(delayed_box, min_text, "min_stepper", QStringLiteral("Minutes"), 59);
    sec_txt = numberField(delayed_box, "sec_txt", QStringLiteral("Seconds"));
    sec_stepper = stepperFor(delayed_box, sec_txt, "sec_stepper", QStringLiteral("Seconds"), 59);
    auto* pause = new QGridLayout(delayed_box);
    const std::pair<const char*, std::pair<QLineEdit*, tw::Stepper*>> pauseRows[] = {
        {"After every", {mail_count_txt, mail_count_stepper}}, {"Hours:", {hour_txt, hour_stepper}},
        {"Minutes:", {min_text, min_stepper}}, {"Seconds:", {sec_txt, sec_stepper}}};
    int column = 0;
    for (const auto& [caption, pair] : pauseRows) {
        pause->addWidget(new QLabel(QString::fromLatin1(caption), delayed_box), 0, column++);
        pause->addWidget(pair.first, 0, column++);
        pause->addWidget(pair.second, 0, column++);
    }
    pause->setColumnStretch(column, 1);

    QPushButton* close = button(this, QStringLiteral("Close"), "Close_Button");
    QPushButton* send = button(this, QStringLiteral("Send"), "Send_Button");
    send->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(send);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rd_without_barcode);
    layout->addLayout(attachRow);
    layout->addWidget(rd_mail_curr_barcode);
    layout->addWidget(send_sett_box);
    layout->addWidget(delayed_delv_chk);
    layout->addWidget(delayed_box);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(settings, &QPushButton::clicked, this, &Send_Mail::Setting_Button);
    connect(browse_att, &QPushButton::clicked, this, &Send_Mail::browse_att_Button);
    connect(clear_att, &QPushButton::clicked, this, &Send_Mail::clear_att_Button);
    connect(close, &QPushButton::clicked, this, &Send_Mail::Close_Button);
    connect(send, &QPushButton::clicked, this, &Send_Mail::Send_Button);
    tw::onStateChange(rd_without_barcode, this, [this] { Without_barcode_rd_select(); });
    tw::onStateChange(rd_mail_curr_barcode, this, [this] { send_barcode_rd_select(); });
    tw::onStateChange(send_with_batch_chk, this, [this] { send_with_batch_chk_select(); });
    tw::onStateChange(delayed_delv_chk, this, [this] { delayed_delv_chk_select(); });
    tw::onStateChange(rd_all_to_every, this, [this] { all_rd_select(); });
    tw::onStateChange(rd_one_per_recp, this, [this] { obo_rd_select(); });
    tw::onStateChange(Sel_print_rd, this, [this] { Sel_Print_RD_Clicked(); });
    // A typed number moves its stepper (mail_count_changed: and its kin) once the edit ends, when
    // the stepper can hold it as it is; a stepper already writes its field. A keystroke moving
    // the stepper would have the stepper cut the field to its limit while the user types.
    // Enter on a number refused stays in its field; Send takes one whose edit never ended.
    for (tw::Stepper* stepper : {mail_count_stepper, hour_stepper, min_stepper, sec_stepper}) {
        QLineEdit* field = stepper->pairedField();
        Take_When_Edit_Ends(
            field, [field, stepper] { return Keep_Whole_Pair(field, stepper, field); },
            [field, stepper] { return Shows_Whole_Number(field, stepper->value()); });
    }
    connect(file_name_txt, &QLineEdit::editingFinished, this, [this] { takeOneLine(file_name_txt); });
    for (auto [field, stepper] : {std::pair{Total_Text, Total_Stepper}, std::pair{To_Text, To_Stepper},
                                  std::pair{from_Text, from_Stepper}})
        Take_When_Edit_Ends(
            field, [this, field = field] { return controlTextDidEndEditing(field); },
            [field = field, stepper = stepper] { return Shows_Whole_Number(field, stepper->value()); });

    delayed_box->setEnabled(false);
    progress_ = std::make_unique<ProgressOwner>(this, sharedProgressCounters(), progressTextOfDone);
}

Send_Mail::~Send_Mail() {
    // A job still under way is stopped and waited for, its hand-overs to this thread served
    // meanwhile; a worker that has ended (and may have been joined by waitForJob) is joined once.
    if (isSending()) {
        Stop_Processing_Now = 1;
        while (!waitForJob(1000)) {
        }
    }
    if (worker_.joinable())
        worker_.join();
}

Send_Mail* Send_Mail::defaultInstance(QWidget* parent) {
    if (!instance)
        new Send_Mail(parent);
    return instance;
}

bool Send_Mail::batchOn() const {
    return send_with_batch_chk->isChecked();
}

int Send_Mail::Open_Wnd() {
    // Asked for again while it is open (a job may be sending): the open one comes to the front,
    // its fields and its job as they were.
    if (tw::raiseIfRunningModal(*this))
        return 0;
    int code = 0;
    try {
        // Opening sets the boxes' states and what follows from them itself, in its own order.
        std::optional<QSignalBlocker> quietEvery(rd_all_to_every), quietBarcode(rd_mail_curr_barcode),
            quietBatch(send_with_batch_chk), quietDelayed(delayed_delv_chk);
        from_txt->setText(sender_email);
        to_txt->clear();
        rd_all_to_every->setChecked(true);
        Total_Text->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{tot_label, Total_Stepper, Total_Text})
            w->setEnabled(true);
        from_Stepper->setValue(1);
        from_Text->setText(QStringLiteral("1"));
        for (QWidget* w : std::initializer_list<QWidget*>{from_Stepper, from_Text, from_label, To_Stepper, To_Text,
                                                          to_label})
            w->setEnabled(false);
        Set_Tot_Value(Total_Label, kUnbounded, QStringLiteral("A"));
        rd_mail_curr_barcode->setChecked(true);
        SetObjEnabled(send_sett_box, true);
        file_name_txt->setText(QStringLiteral("ZelkBarcode"));
        if (Start_Card_Option == QLatin1String("V")) {
            send_with_batch_chk->setChecked(false);
            send_with_batch_chk->hide();
        } else {
            send_with_batch_chk->show();
            send_with_batch_chk->setChecked(false);
            send_with_batch_chk->setEnabled(Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load());
            Total_Label = Total_Batch_Excel_Card.load();
            if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load()) {
                Set_Tot_Value(Total_Label, kUnbounded, QStringLiteral("A"));
            } else {
                Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
                To_Stepper->setValue(Total_Stepper->value());
            }
            Set_Enable_Diable_Range_Box();
        }
        rd_all_to_every->setChecked(true);
        subject_txt->clear();
        message_txt->clear();
        attachment->clear();
        browse_att->setEnabled(false);
        clear_att->setEnabled(false);
        attachment->setEnabled(false);
        delayed_delv_chk->setChecked(false);
        delayed_box->setEnabled(false);
        mail_count_stepper->setValue(1);
        for (tw::Stepper* s : {hour_stepper, min_stepper, sec_stepper}) {
            s->setValue(0);
            s->pairedField()->setText(QStringLiteral("0"));
        }
        mail_count_txt->setText(QStringLiteral("1"));
        for (auto* quiet : {&quietEvery, &quietBarcode, &quietBatch, &quietDelayed})
            quiet->reset(); // the user's changes act from here on
        code = tw::runModal(*this);
        // A job still running when the window goes is stopped and waited for: no worker
        // outlives its window.
        if (isSending()) {
            Stop_Processing_Now = 1;
            waitForJob(60000);
        }
        hide();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
    return code;
}

void Send_Mail::Close_Button() {
    done(0);
}

void Send_Mail::Setting_Button() {
    Email_Setting::defaultInstance(this)->Open_Wnd();
    Get_Email_Details();
    from_txt->setText(sender_email);
}

void Send_Mail::browse_att_Button() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    const QString chosen = tw::runFileChooser(request);
    if (!chosen.isEmpty())
        attachment->setText(Convert_Path_From_URL(chosen));
}

void Send_Mail::clear_att_Button() {
    attachment->clear();
}

void Send_Mail::Without_barcode_rd_select() {
    rd_without_barcode->setChecked(true);
    SetObjEnabled(send_sett_box, false);
    for (QWidget* w : std::initializer_list<QWidget*>{attachment, browse_att, clear_att})
        w->setEnabled(true);
}

void Send_Mail::send_barcode_rd_select() {
    mailMergeHost().Check_Series_Or_Excel_Use_or_not();
    rd_mail_curr_barcode->setChecked(true);
    SetObjEnabled(send_sett_box, true);
    const bool bound = Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load();
    send_with_batch_chk->setEnabled(bound);
    if (!bound) {
        const QSignalBlocker quiet(send_with_batch_chk); // followed below as it now stands
        send_with_batch_chk->setChecked(false);
    }
    if (!batchOn()) {
        rd_all_to_every->setEnabled(false);
        rd_one_per_recp->setEnabled(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{attachment, browse_att, clear_att})
        w->setEnabled(false);
    Set_Enable_Diable_Range_Box();
}

void Send_Mail::send_with_batch_chk_select() {
    const int mode = Barcode_Setting_Or_Designing_Mode.load();
    if (mode == 0) {
        if (batchOn()) {
            Use_Data_Sheet_Values = true;
            Total_Label = mailMergeHost().Total_Barcode_Label_wd_Batch();
        } else {
            Use_Data_Sheet_Values = false;
            Total_Label = 1;
        }
    } else if (mode == 1) {
        Verify_Card_Count();
        if (batchOn()) {
            Total_Label = Total_Batch_Excel_Card.load();
        } else {
            Use_Data_Sheet_Values = false;
            Use_Excel_Binding_Values = false;
            Total_Label = 1;
        }
    }
    Set_Tot_Value(Total_Label, Total_Label, QStringLiteral("A"));
    Set_Enable_Diable_Range_Box();
}

void Send_Mail::Verify_Card_Count() {
    mailMergeHost().Check_Series_Or_Excel_Use_or_not();
    if ((Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load()) && !batchOn()) {
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }
    mailMergeHost().Get_total_Card_count();
}

void Send_Mail::Set_Enable_Diable_Range_Box() {
    if (batchOn()) {
        SetObjEnabled(export_range_box, true);
        if (rd_all_to_every->isChecked())
            all_rd_select();
        else if (rd_one_per_recp->isChecked())
            obo_rd_select();
        else
            Sel_Print_RD_Clicked();
    } else {
        SetObjEnabled(export_range_box, false);
    }
}

void Send_Mail::all_rd_select() {
    rd_all_to_every->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{tot_label, Total_Stepper, Total_Text})
        w->setEnabled(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{from_Stepper, from_Text, from_label, To_Stepper, To_Text, to_label})
        w->setEnabled(false);
}

void Send_Mail::obo_rd_select() {
    rd_one_per_recp->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{tot_label, Total_Stepper, Total_Text, from_Stepper, from_Text,
                                                      from_label, To_Stepper, To_Text, to_label})
        w->setEnabled(false);
}

void Send_Mail::Sel_Print_RD_Clicked() {
    Sel_print_rd->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{tot_label, Total_Stepper, Total_Text})
        w->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{from_Stepper, from_Text, from_label, To_Stepper, To_Text, to_label})
        w->setEnabled(true);
}

void Send_Mail::delayed_delv_chk_select() {
    SetObjEnabled(delayed_box, delayed_delv_chk->isChecked());
}

void Send_Mail::Set_Tot_Value(int value, int max, const QString& set_for) {
    if (value == 0)
        value = 1;
    if (!batchOn()) {
        max = kUnbounded;
        value = std::min(value, kUnbounded);
    }
    const auto set = [value](tw::Stepper* stepper) {
        stepper->setValue(value);
        stepper->pairedField()->setText(QString::number(value));
    };
    if (set_for == QLatin1String("TOT")) {
        set(Total_Stepper);
    } else if (set_for == QLatin1String("TO")) {
        set(To_Stepper);
    } else {
        set(Total_Stepper);
        set(To_Stepper);
        if (!batchOn()) {
            from_Stepper->setValue(1);
            from_Text->setText(QStringLiteral("1"));
        }
    }
    for (tw::Stepper* stepper : {Total_Stepper, To_Stepper, from_Stepper})
        stepper->setMaximum(std::max(1, max));
}

bool Send_Mail::controlTextDidEndEditing(QLineEdit* field) {
    const int records = std::max(1, int(Total_Batch_Excel_Card.load()));
    // The Total follows the records only with the batch; From and To always count records.
    const bool bounded = field != Total_Text || batchOn();
    const LayoutRange range{1, double(bounded ? records : kUnbounded)};
    auto* stepper = field == Total_Text ? Total_Stepper : field == To_Text ? To_Stepper : from_Stepper;
    const std::optional<double> typed =
        Take_Typed_Number(field, range, true, QString::number(stepper->value()));
    if (!typed)
        return false;
    const int value = int(*typed);
    if (field == Total_Text) {
        Set_Tot_Value(value, records, QStringLiteral("TOT"));
    } else if (field == To_Text) {
        Set_Tot_Value(value, records, QStringLiteral("TO"));
    } else {
        from_Stepper->setValue(value);
        from_Text->setText(QString::number(value));
    }
    return true;
}

bool Send_Mail::prepareJob(MailJob& job) {
    const int mode = Barcode_Setting_Or_Designing_Mode.load();
    MailMergeHost& host = mailMergeHost();
    // The record count and range (the Send button's steps 1 and 2).
    if (mode == 1) {
        host.Check_Series_Or_Excel_Use_or_not();
        if ((Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load()) && !batchOn()) {
            Use_Data_Sheet_Values = false;
            Use_Excel_Binding_Values = false;
        }
        host.Get_total_Card_count();
        job.recordCount = Total_Batch_Excel_Card.load();
    } else {
        job.recordCount = host.Total_Barcode_Label_wd_Batch();
        Total_Batch_Excel_Card = job.recordCount;
        if (!batchOn())
            Use_Data_Sheet_Values = false;
    }
    if (rd_all_to_every->isChecked()) {
        job.range = MailRange::AllToEvery;
        Total_Label = job.recordCount;
    } else if (Sel_print_rd->isChecked()) {
        // A field whose edit never ended (an assistive tool's set, Send pressed with the focus
        // still in it) is read by the rule of an edit's end against the records counted now.
        for (QLineEdit* field : {from_Text, To_Text})
            if (!controlTextDidEndEditing(field))
                return false;
        const int from = from_Stepper->value();
        const int to = To_Stepper->value();
        if (from > to) {
            Show_MessageBox(QStringLiteral("Please select valid range."));
            return false;
        }
        job.range = MailRange::Range;
        job.Print_Start = std::max(0, from - 1);
        job.Print_End = to;
        Total_Label = to;
    } else {
        job.range = MailRange::OnePerRecipient;
        Total_Label = job.recordCount;
    }

    // The worker's checks (its steps 2 to 7), made here so that a job starts whole or not at all.
    job.designWorker = mode == 1;
    job.account.sender = Trim_Str(sender_email.toLower());
    if (job.account.sender.isEmpty()) {
        Show_MessageBox(mail_send_err_msg);
        return false;
    }
    // The sender comes from the settings file, which may have been written by hand: it is held to
    // the settings window's own rule before it reaches the server.
    if (!isValidEmail(job.account.sender)) {
        Show_MessageBox(
            QStringLiteral("Please enter valid sender E-mail address.\n\nThe sender in the E-mail "
                           "settings is not a valid address; nothing was sent."));
        return false;
    }
    const QString to = Trim_Str(to_txt->toPlainText());
    if (to.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please specify the Recipient E-mail address."));
        return false;
    }
    QString invalid;
    const std::optional<QStringList> recipients = Mail_Recipients(to, &invalid);
    if (!recipients) {
        Show_MessageBox(QStringLiteral("Recipient E-mail address is invalid or incomplete.\n") + invalid);
        return false;
    }
    job.recipients = *recipients;
    job.subject = takeOneLine(subject_txt);
    job.body = message_txt->toPlainText();
    job.account.password = Mail_Password_For_Job();
    job.account.server = sending_server;
    job.account.port = sending_port;
    job.account.enableSsl = send_enable_ssl;
    job.withLabel = rd_mail_curr_barcode->isChecked();
    job.batch = job.withLabel && batchOn();
    job.attachment = attachment->text();
    job.attachmentName = QStringLiteral("ZelkBarcode");
    if (job.withLabel) {
        job.attachmentName = Trim_Str(Remove_Reserve_Char_In_File_Name(takeOneLine(file_name_txt)));
        if (job.attachmentName.isEmpty() || Mail_Has_Control_Character(job.attachmentName)) {
            Show_MessageBox(QStringLiteral("Please enter valid file name."));
            return false;
        }
    }
    if (delayed_delv_chk->isChecked()) {
        job.mailsBetweenPauses = mail_count_stepper->value();
        job.pauseMilliseconds = qint64(hour_stepper->value()) * 3600000 + qint64(min_stepper->value()) * 60000 +
                                qint64(sec_stepper->value()) * 1000;
    }
    // The pictures are taken before the start, on this thread.
    if (job.withLabel && !job.batch) {
        // The label as it stands is the chosen record's: sent whole or not at all.
        if (mode == 1 && !Go_On_Without_Records_Not_Whole(host.chosenRecordNotWhole(), 1))
            return false;
        job.label = host.currentLabelPicture();
    }
    if (job.batch && mode == 1) {
        const MailCounts counts = Mail_Counts(job);
        const int end = std::min(counts.end, job.recordCount);
        const std::vector<RecordNotWhole> notWhole = host.recordsNotWhole(counts.start, end);
        if (!Go_On_Without_Records_Not_Whole(notWhole, end - counts.start))
            return false;
        job.leftOut = Records_Left_Out(notWhole);
    }
    if (job.batch)
        job.recordPicture = host.recordPictures();
    const bool batch = job.batch;
    const bool design = job.designWorker;
    job.restoreAfterJob = [batch, design, mode] {
        MailMergeHost& h = mailMergeHost();
        if (design && batch)
            h.Create_Card_Design_Again();
        if (Use_Data_Sheet_Values.load() || Use_Excel_Binding_Values.load()) {
            if (mode == 0)
                h.Select_First_Value_For_Barcode_Setting_Mode();
            else if (mode == 1 && Start_Card_Option != QLatin1String("G"))
                h.Create_Card_Design_Again();
        }
    };
    return true;
}

void Send_Mail::Send_Button() {
    if (isSending())
        return;
    // Every number as the window shows it, or refused before anything is sent.
    if (!Take_Unended_Edits(this))
        return;
    auto job = std::make_shared<MailJob>();
    if (!prepareJob(*job))
        return;
    startWorker(job);
}

void Send_Mail::startWorker(std::shared_ptr<const MailJob> job) {
    if (worker_.joinable())
        worker_.join();
    sending_ = true;
    worker_ = std::thread([this, job] {
        Run_Mail_Merge(*job, *progress_);
        QMetaObject::invokeMethod(
            this,
            [this] {
                sending_ = false;
                emit jobFinished();
            },
            Qt::QueuedConnection);
    });
}

bool Send_Mail::waitForJob(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (isSending() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!isSending() && worker_.joinable())
        worker_.join();
    return !isSending();
}

void Open_Mail_Window() {
    Send_Mail::defaultInstance(mailMergeHost().hostWindow())->Open_Wnd();
}
