/*
 * Shows the mail account in a modal window, checks it, saves it, resets it and sends a test mail
 * with it. Each opening fills the fields from the saved settings, and the buttons then work on the
 * fields alone until Save writes them back. The password takes its own path: the keyring first,
 * then, by the user's choice, the settings file or the memory of this run. Reset acts at once on
 * all of these places, without waiting for Save.
 */
#include "output/mail/Email_Setting.h"

#include "canvas/TypedNumber.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Log.h"
#include "model/MainWindowServices.h"
#include "output/SheetControls.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailKeyring.h"
#include "output/mail/MailRules.h"
#include "output/mail/MailSender.h"
#include "output/mail/Preferences.h"
#include "output/mail/ServedWait.h"
#include "platform/Alerts.h"
#include "platform/ButtonState.h"
#include "platform/ModalRunner.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Becomes null by itself when the window is destroyed, so the next defaultInstance makes a new one
// instead of using a dead pointer.
QPointer<Email_Setting> instance;

QLineEdit* field(QFormLayout* form, QWidget* parent, const QString& caption, const char* name,
                 const QString& accessible) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessible);
    edit->setMinimumWidth(260);
    form->addRow(caption, edit);
    return edit;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    // Push buttons in a dialog are auto-default, so Enter would press whichever has the focus.
    // Switched off here, Enter stays with Save, the one set as default.
    b->setAutoDefault(false);
    return b;
}
} // namespace

Email_Setting::Email_Setting(QWidget* parent) : QDialog(parent) {
    // A window made directly registers here too and becomes the one defaultInstance answers.
    instance = this;
    setObjectName(QStringLiteral("Email_Setting"));
    setWindowTitle(QStringLiteral("E-mail Settings"));
    setAccessibleName(QStringLiteral("E-mail Settings"));
    setWindowModality(Qt::ApplicationModal);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    _send_mail_to = field(form, this, QStringLiteral("Recipient:"), "_send_mail_to", QStringLiteral("Recipient"));
    _send_mail_sender_mail =
        field(form, this, QStringLiteral("Sender E-mail:"), "_send_mail_sender_mail", QStringLiteral("Sender E-mail"));
    _send_mail_smtp = field(form, this, QStringLiteral("SMTP Server:"), "_send_mail_smtp", QStringLiteral("SMTP Server"));
    _send_mail_port = field(form, this, QStringLiteral("Port:"), "_send_mail_port", QStringLiteral("Port"));
    // A port is a whole number a mail server can listen on; an empty one is asked for on saving.
    sheetcontrols::keepNumber(_send_mail_port, Mail_Port_Range(), true, true);
    _send_mail_password = field(form, this, QStringLiteral("Password:"), "_send_mail_password", QStringLiteral("Password"));
    _send_mail_password->setEchoMode(QLineEdit::Password);

    _send_mail_ssl = new QRadioButton(QStringLiteral("SSL"), this);
    _send_mail_ssl->setObjectName(QStringLiteral("_send_mail_ssl"));
    _send_mail_ssl->setAccessibleName(QStringLiteral("SSL"));
    _send_mail_tls = new QRadioButton(QStringLiteral("TLS"), this);
    _send_mail_tls->setObjectName(QStringLiteral("_send_mail_tls"));
    _send_mail_tls->setAccessibleName(QStringLiteral("TLS"));
    // The two act as one pair through their own actions.
    _send_mail_ssl->setAutoExclusive(false);
    _send_mail_tls->setAutoExclusive(false);
    auto* security = new QHBoxLayout;
    security->addWidget(_send_mail_ssl);
    security->addWidget(_send_mail_tls);
    security->addStretch();
    form->addRow(QStringLiteral("Security:"), security);

    // Hidden and in no layout: the test mail goes to the address in the recipient field.
    _send_mail_test_mail = new QLineEdit(this);
    _send_mail_test_mail->setObjectName(QStringLiteral("_send_mail_test_mail"));
    _send_mail_test_mail->hide();

    _send_mail_result_status = new QLabel(this);
    _send_mail_result_status->setObjectName(QStringLiteral("_send_mail_result_status"));
    _send_mail_result_status->setWordWrap(true);
    // The label shows failure reasons that come back from sending; as plain text, any markup in
    // them is shown and not interpreted.
    _send_mail_result_status->setTextFormat(Qt::PlainText);
    _send_mail_result_status->setMinimumWidth(360);

    QPushButton* test = button(this, QStringLiteral("Send Test Mail"), "Send_Test_Email");
    QPushButton* reset = button(this, QStringLiteral("Reset"), "Reset_Button");
    QPushButton* close = button(this, QStringLiteral("Close"), "Close_Button");
    QPushButton* save = button(this, QStringLiteral("Save"), "Save_Button");
    save->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(test);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(_send_mail_result_status);
    layout->addStretch();
    layout->addLayout(buttons);

    // An address or server pasted from elsewhere brings the line break or tab at its end: they
    // go when the edit ends, so the field shows what is saved and sent. One inside stays, for the
    // address check to refuse.
    for (QLineEdit* edit : {_send_mail_to, _send_mail_sender_mail, _send_mail_smtp})
        connect(edit, &QLineEdit::editingFinished, edit, [edit] {
            // Set only when something changes, because setText moves the cursor and drops the undo
            // history.
            if (edit->text() != edit->text().trimmed())
                edit->setText(edit->text().trimmed());
        });
    tw::onStateChange(_send_mail_ssl, this, [this] { SSL_Selected(); });
    tw::onStateChange(_send_mail_tls, this, [this] { TLS_Selected(); });
    connect(save, &QPushButton::clicked, this, &Email_Setting::Save_Button);
    connect(close, &QPushButton::clicked, this, &Email_Setting::Close_Button);
    connect(reset, &QPushButton::clicked, this, &Email_Setting::Reset_Button);
    connect(test, &QPushButton::clicked, this, &Email_Setting::Send_Test_Email);

    // A child of this window and modal to it, so the settings cannot be edited while a test mail
    // is on its way.
    plz_wait_Window = new QDialog(this);
    plz_wait_Window->setObjectName(QStringLiteral("plz_wait_Window"));
    plz_wait_Window->setAccessibleName(QStringLiteral("Please wait"));
    plz_wait_Window->setWindowModality(Qt::WindowModal);
    auto* waitLayout = new QVBoxLayout(plz_wait_Window);
    waitLayout->addWidget(new QLabel(QStringLiteral("Sending the test mail, please wait..."), plz_wait_Window));

    // One of the pair is on from the start, so sslFlag answers "N" before any settings are loaded.
    _send_mail_tls->setChecked(true);
}

Email_Setting::~Email_Setting() = default;

Email_Setting* Email_Setting::defaultInstance(QWidget* parent) {
    // The result of new is not needed here: the constructor has already put the window into
    // `instance`.
    if (!instance)
        new Email_Setting(parent);
    return instance;
}

int Email_Setting::Open_Wnd() {
    // Asked for again while it is open: the open one comes to the front, as it was.
    if (tw::raiseIfRunningModal(*this))
        return 0;
    // Stays 0, the same answer as Close, when loading or running throws; the exception is only
    // logged.
    int code = 0;
    try {
        // Loaded on every opening, so edits dropped with Close do not come back in a window that
        // is kept and reused.
        loadPreferences();
        code = tw::runModal(*this);
        hide();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
    return code;
}

void Email_Setting::loadPreferences() {
    const Preferences prefs = Preferences::sharedInstance();
    _send_mail_to->setText(prefs.send_email_Recipient());
    _send_mail_sender_mail->setText(prefs.send_email_SenderEmail());
    _send_mail_smtp->setText(prefs.send_email_SMTP_server());
    // A port saved in another form ("587.0" by an older version) is shown as the digits sent.
    const QString saved = prefs.send_email_PORT_num();
    const std::optional<int> port = Mail_Port(saved);
    // A saved port that cannot be read as one is shown unchanged, so the user sees what has to be
    // corrected.
    sheetcontrols::showNumber(_send_mail_port, port ? QString::number(*port) : saved);
    // A saved sender whose file holds no password keeps it in the keyring (or for this run).
    QString password = prefs.send_email_Password();
    // Without a saved sender there is no account to look up, and only what the file holds is
    // shown.
    if (!prefs.send_email_SenderEmail().isEmpty())
        password = Mail_Saved_Password(password);
    _send_mail_password->setText(password);
    // Anything but "Y", including a missing value, selects TLS.
    const bool ssl = prefs.send_email_enable_ssl() == QLatin1String("Y");
    _send_mail_ssl->setChecked(ssl);
    _send_mail_tls->setChecked(!ssl);
    // The result of an earlier test does not belong to the settings just loaded.
    _send_mail_result_status->clear();
}

// Saving passes false, so the default recipient may be left empty; the test mail passes true,
// since it needs an address to go to.
bool Email_Setting::Check_Validation(bool withRecipient) {
    const QString sender = _send_mail_sender_mail->text().toLower();
    const QString recipient = _send_mail_to->text().toLower();
    // A check without a message of its own is the port's, refused as a typed number is.
    struct Check {
        bool failed;
        const char* message;
        QLineEdit* field;
    };
    // Every condition is worked out before the loop starts, and the order of the rows decides
    // which message appears. The row for an empty field stands before the one for its format, so
    // an empty sender is asked for and not called invalid.
    const Check checks[] = {
        {sender.isEmpty(), "Please enter sender E-mail.", _send_mail_sender_mail},
        {!isValidEmail(sender), "Please enter valid sender E-mail address.", _send_mail_sender_mail},
        {_send_mail_password->text().isEmpty(), "Please enter password.", _send_mail_password},
        {_send_mail_smtp->text().isEmpty(), "Please enter SMTP server.", _send_mail_smtp},
        {_send_mail_port->text().isEmpty(), "Please enter port number.", _send_mail_port},
        {!Mail_Port(_send_mail_port->text()), nullptr, _send_mail_port},
        {withRecipient && recipient.isEmpty(), "Please enter recipient E-mail address.", _send_mail_to},
        {withRecipient && !isValidEmail(recipient), "Please enter valid recipient E-mail address.",
         _send_mail_to},
    };
    for (const Check& check : checks) {
        if (check.failed) {
            if (check.message)
                Show_MessageBox(QString::fromLatin1(check.message));
            else
                Say_Typed_Number_Refused(check.field, Mail_Port_Range(), true);
            // The focus moves after the message, so the user can type the correction straight
            // away.
            check.field->setFocus();
            return false;
        }
    }
    return true;
}

QString Email_Setting::sslFlag() const {
    return _send_mail_ssl->isChecked() && !_send_mail_tls->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}

// Writes the fields to the settings file and finds a place for the password. Call it only after
// Check_Validation has passed; false means the file was not written.
bool Email_Setting::flushPreferences() {
    Preferences prefs = Preferences::sharedInstance();
    prefs.setsend_email_Recipient(_send_mail_to->text().trimmed());
    prefs.setsend_email_SenderEmail(_send_mail_sender_mail->text().trimmed());
    prefs.setsend_email_SMTP_server(_send_mail_smtp->text().trimmed());
    // Saved only after the checks: the port is a port, kept as its digits.
    prefs.setsend_email_PORT_num(QString::number(Mail_Port(_send_mail_port->text()).value_or(0)));
    const QString password = _send_mail_password->text();
    QString reason;
    QString filePassword;
    // Mail_Saved_Password takes the password kept for this run ahead of the keyring, so an old one
    // left here would hide the one stored next.
    Keep_Mail_Password_For_This_Run(QString());
    if (!Mail_Keyring_Store(password, &reason)) {
        // No keyring took it: the file is the only place left, and only the user may choose it.
        tw::AlertRequest question;
        question.message = QStringLiteral("The password cannot be kept in a keyring.");
        question.informativeText =
            (reason.isEmpty() ? QString() : reason + QStringLiteral("\n\n")) +
            QStringLiteral(
                "Store it in the E-mail settings file, in plain text readable by you alone, or do not "
                "store it: it is then kept until the program quits and typed again next time.");
        question.buttons = {QStringLiteral("Do Not Store"), QStringLiteral("Store in Settings File")};
        question.style = tw::AlertStyle::Warning;
        // Backing out of the question never writes a secret into a file.
        question.escapeButton = 0;
        // The second button is "Store in Settings File". Any other answer, Escape included, keeps
        // the password in memory only.
        if (tw::runAlert(question) == tw::kAlertSecondButton)
            filePassword = password;
        else
            Keep_Mail_Password_For_This_Run(password);
    }
    // Empty unless the user chose the file. Writing the empty value matters, because
    // Mail_Saved_Password prefers the file's password and an older one there would win over the
    // keyring's.
    prefs.setsend_email_Password(filePassword);
    prefs.setsend_email_enable_ssl(sslFlag());
    return prefs.flush();
}

// A failed check or a failed write leaves the window open with the typed values in it. Only a
// completed save ends the run, with 1 where Close gives 0.
void Email_Setting::Save_Button() {
    if (!Check_Validation(false))
        return;
    if (!flushPreferences()) {
        Show_MessageBox(QStringLiteral("The E-mail settings could not be saved."));
        return;
    }
    done(1);
}

void Email_Setting::Close_Button() {
    done(0);
}

// Cannot be undone with Close: the stored settings are gone as soon as the question is answered
// with yes.
void Email_Setting::Reset_Button() {
    if (!Show_YES_NO_MessageBox(QStringLiteral("Are you sure you want to reset current email settings?")))
        return;
    // The file, the keyring and the password of this run are the three places Mail_Saved_Password
    // looks in. Leaving out one of them could bring the old password back.
    Delete_File(Preferences::settingsPath());
    Mail_Keyring_Clear();
    Keep_Mail_Password_For_This_Run(QString());
    for (QLineEdit* edit : {_send_mail_to, _send_mail_sender_mail, _send_mail_smtp, _send_mail_port,
                            _send_mail_password, _send_mail_test_mail})
        edit->clear();
    _send_mail_ssl->setChecked(false);
    _send_mail_tls->setChecked(true);
    // The mail globals are copies of the settings; read again here, they no longer hold the
    // account just removed.
    Get_Email_Details();
}

// Checks its own button again on purpose. Auto-exclusion is off, so a click on the button already
// on would switch it off and leave neither selected.
void Email_Setting::SSL_Selected() {
    _send_mail_ssl->setChecked(true);
    _send_mail_tls->setChecked(false);
}

void Email_Setting::TLS_Selected() {
    _send_mail_tls->setChecked(true);
    _send_mail_ssl->setChecked(false);
}

// Sends with what the fields hold now, so an account can be tried before it is saved.
void Email_Setting::Send_Test_Email() {
    if (!Check_Validation(true))
        return;
    const QString name = Main_Window_Or_Defaults().App_Name();
    MailMessage message;
    // Lower-cased as in Check_Validation, so the address sent to has the form that was checked.
    message.recipient = _send_mail_to->text().toLower().trimmed();
    message.sender = _send_mail_sender_mail->text().toLower().trimmed();
    message.password = _send_mail_password->text();
    message.server = _send_mail_smtp->text();
    message.port = _send_mail_port->text();
    message.enableSsl = sslFlag();
    message.subject = name + QStringLiteral(" Test Mail");
    message.body = QStringLiteral("This is test mail sent by ") + name + QStringLiteral(".");

    _send_mail_result_status->setText(QStringLiteral("It may take a while, Please wait..."));
    // Shown with show(), which returns at once; exec() would hold this method here and the send
    // would not start.
    plz_wait_Window->show();
    // The window keeps being drawn until the send's own time limits end it.
    bool sent = false;
    QString reason;
    // The lambda writes to `sent` and `reason` by reference, and both are read right after this
    // call. It therefore has to return only when the send is over.
    Run_Serving_Events([&] { sent = Send_Mail_Message(message, &reason); });
    plz_wait_Window->hide();

    // On failure the text runs from the particular to the general: the reason, if one came back,
    // then the advice in mail_send_err_msg, then "Could not send email."
    QString text = QStringLiteral("E-mail has been sent successfully.");
    if (!sent) {
        text = mail_send_err_msg + QStringLiteral("\n\nCould not send email.");
        if (!reason.isEmpty())
            text = Mail_Failure_Reasons({reason}) + QStringLiteral("\n\n") + text;
    }
    _send_mail_result_status->setText(text);
    Show_MessageBox(text);
    // Emitted for success and failure alike, after the label has its text. A test refused by the
    // checks emits nothing.
    emit testMailFinished(sent);
}
