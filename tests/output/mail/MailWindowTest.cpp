// The mail window: its opening state, its form rules and its checks before a job starts.
#include "LocalSmtpServer.h"
#include "MailTestSupport.h"

#include "output/mail/MailGlobals.h"
#include "output/mail/MailMergeHost.h"
#include "output/mail/MailSender.h"
#include "output/mail/Preferences.h"
#include "output/mail/Send_Mail.h"
#include "platform/ControlStandIns.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Stands in for the document behind the window: it supplies a record count and a picture, so the
// tests need no open label and no data sheet.
class CountingHost : public MailMergeHost {
  public:
    // Sets the upper end of the range the window accepts: with 3 here, a To of 99 is refused as
    // not "between 1 and 3".
    int records = 3;
    int Total_Barcode_Label_wd_Batch() override { return records; }
    // Delivers the count through the global instead of returning it, so a call overwrites any
    // number a test has put there.
    void Get_total_Card_count() override { Total_Batch_Excel_Card = records; }
    // A blank picture is enough, as the tests look at the number and names of the attachments and
    // not at what they show.
    tw::Picture currentLabelPicture() override {
        QImage label(120, 60, QImage::Format_RGB32);
        label.fill(Qt::white);
        return tw::Picture::fromImage(label);
    }
};

// Google Test builds a new fixture for each test. The members, the window among them, are
// constructed before SetUp runs and destroyed after TearDown, so the window already exists when
// the host is installed.
class MailWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        keepAwayFromTheUsersKeyring();
        previousHost_ = setMailMergeHost(host);
        // The local server's own certificate becomes the authority, and TearDown takes it away
        // again with an empty path.
        setMailCertificateAuthorityForTests(LocalSmtpServer::certificateFile());
        setMailTimeLimitsForTests(5, 20);
        // The mode is process-wide, so its value is copied out before the test sets 1 and is put
        // back in TearDown.
        savedMode_ = Barcode_Setting_Or_Designing_Mode.load();
        Barcode_Setting_Or_Designing_Mode = 1;
    }
    // The account, the record switch and the start option are globals that outlive the fixture.
    // Without this reset a later test would open its window with this test's sender or options.
    // The password kept for the run is cleared separately, by the folder's destructor.
    void TearDown() override {
        setMailMergeHost(previousHost_);
        setMailCertificateAuthorityForTests(QString());
        setMailTimeLimitsForTests(0, 0);
        Barcode_Setting_Or_Designing_Mode = savedMode_;
        Start_Card_Option.clear();
        Use_Data_Sheet_Values = false;
        sender_email.clear();
        sender_pwd.clear();
        sending_server.clear();
        sending_port.clear();
        send_enable_ssl.clear();
    }
    // Fills the globals directly, without going through the settings file. The sender has capitals
    // on purpose: the last test expects it in lower case on the wire. The server must exist before
    // the call, because its port is read here.
    void account(const LocalSmtpServer& server) {
        sender_email = QStringLiteral("Sender@Example.org");
        sender_pwd = QStringLiteral("s3cret-Pw");
        sending_server = QStringLiteral("127.0.0.1");
        sending_port = server.portText();
        send_enable_ssl = QStringLiteral("N");
    }

    std::shared_ptr<CountingHost> host = std::make_shared<CountingHost>();
    std::shared_ptr<MailMergeHost> previousHost_;
    int savedMode_ = 1;
    // Declaration order matters: members are destroyed in reverse, so the window goes first, while
    // the runner, the alerts and the settings folder are still there.
    MailFolder folder;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    Send_Mail window;
};

// The checks sit in the script because the runner calls it in the course of Open_Wnd, when the
// window is in its freshly opened state.
TEST_F(MailWindow, OpensWithTheSenderTheLabelAndEveryRecordToEveryRecipient) {
    sender_email = QStringLiteral("me@example.org");
    Use_Data_Sheet_Values = true;
    // Deliberately not the host's 3: the To field opening with 4 shows that it took this global,
    // while the limit quoted later is the host's count.
    Total_Batch_Excel_Card = 4;
    runner->script = [&](QDialog&) {
        EXPECT_EQ(window.from_txt->text(), QStringLiteral("me@example.org"));
        EXPECT_TRUE(window.from_txt->isReadOnly());
        EXPECT_TRUE(window.rd_mail_curr_barcode->isChecked());
        EXPECT_EQ(window.file_name_txt->text(), QStringLiteral("ZelkBarcode"));
        EXPECT_FALSE(window.send_with_batch_chk->isChecked());
        EXPECT_TRUE(window.send_with_batch_chk->isEnabled());
        EXPECT_FALSE(window.export_range_box->isEnabled());
        EXPECT_TRUE(window.rd_all_to_every->isChecked());
        EXPECT_FALSE(window.attachment->isEnabled());
        EXPECT_FALSE(window.delayed_box->isEnabled());
        EXPECT_EQ(window.To_Text->text(), QStringLiteral("4"));
        EXPECT_EQ(window.mail_count_txt->text(), QStringLiteral("1"));

        // click() acts as the user does, toggling the box and emitting clicked. The box opens the
        // range group, but From stays disabled until the selected range is chosen as well.
        window.send_with_batch_chk->click();
        EXPECT_TRUE(window.export_range_box->isEnabled());
        EXPECT_FALSE(window.from_Text->isEnabled());
        window.Sel_print_rd->click();
        EXPECT_TRUE(window.from_Text->isEnabled());
        EXPECT_FALSE(window.Total_Stepper->isEnabled());
        // Beyond the host's record count: refused with the range, the field keeps its number.
        const QString to = window.To_Text->text();
        // The count before typing is the index of the next message. value() gives an empty string
        // if none came, so a missing alert fails the check instead of reading past the end.
        const qsizetype told = alerts->messages().size();
        typeKeysAndTab(window.To_Text, QStringLiteral("99"));
        EXPECT_EQ(window.To_Text->text(), to);
        EXPECT_TRUE(
            alerts->messages().value(told).endsWith(QStringLiteral(" must be a whole number between 1 and 3.")))
            << alerts->messages().value(told).toStdString();
        // Comes after the range checks, since sending without the label disables the group that
        // holds the sending options.
        window.rd_without_barcode->click();
        EXPECT_FALSE(window.send_sett_box->isEnabled());
        EXPECT_TRUE(window.browse_att->isEnabled());
        window.delayed_delv_chk->click();
        EXPECT_TRUE(window.delayed_box->isEnabled());
        window.hour_stepper->setValue(2);
        EXPECT_EQ(window.hour_txt->text(), QStringLiteral("2"));
        return 0;
    };
    window.Open_Wnd();
    EXPECT_EQ(runner->ran, std::vector<QString>{QStringLiteral("Send_Mail")});

    // The same window is opened a second time, with the option set beforehand, to show that
    // opening it again applies the new state.
    Start_Card_Option = QStringLiteral("V");
    runner->script = [&](QDialog&) {
        EXPECT_TRUE(window.send_with_batch_chk->isHidden());
        return 0;
    };
    window.Open_Wnd();
}

// The pause fields, typed into key by key: a text that is no whole number in the stepper's range
// is refused with the range, and the field shows the stepper's number, the pause the job takes.
TEST_F(MailWindow, PauseFieldsRefuseWhatTheirSteppersCannotHold) {
    runner->script = [&](QDialog&) {
        // The pause group opens disabled, so it is switched on before keys are sent to its fields.
        window.delayed_delv_chk->click();
        const std::pair<QLineEdit*, tw::Stepper*> pairs[] = {
            {window.mail_count_txt, window.mail_count_stepper},
            {window.hour_txt, window.hour_stepper},
            {window.min_text, window.min_stepper},
            {window.sec_txt, window.sec_stepper}};
        for (const auto& [field, stepper] : pairs) {
            // A valid 7 goes in first, giving each refused text a known number to fall back to in
            // both the stepper and the field.
            typeKeysAndTab(field, QStringLiteral("7"));
            EXPECT_EQ(stepper->value(), 7);
            for (const QString& bad : numberFieldBadTexts()) {
                SCOPED_TRACE(
                    qPrintable(field->objectName() + QStringLiteral(" <- '") + bad + QLatin1Char('\'')));
                const qsizetype told = alerts->messages().size();
                typeKeysAndTab(field, bad);
                EXPECT_EQ(stepper->value(), 7);
                EXPECT_EQ(field->text(), QStringLiteral("7"));
                // Exactly one alert for each bad text: neither silence nor a repeat when the field
                // is left.
                EXPECT_EQ(alerts->messages().size(), told + 1);
                // The upper end is left out of the match, so one check serves steppers with
                // different maximums.
                EXPECT_TRUE(alerts->messages().value(told).contains(
                    QStringLiteral(" must be a whole number between 0 and ")))
                    << qPrintable(alerts->messages().value(told));
            }
            // The number typed in another form is the number used, shown as its digits, on an
            // English and on a German desktop alike.
            const QLocale previous;
            // In German the point groups thousands and the comma marks decimals, so "7.0" read by
            // the desktop's rules would not simply be 7.
            for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
                QLocale::setDefault(desktop);
                // Each text has the value 7; "0.7e1", for instance, is 0.7 times 10. None may
                // raise an alert, and the field must end up showing the plain digit.
                for (const char* typed : {"7.0", "+7", " 7 ", "0.7e1"}) {
                    SCOPED_TRACE(qPrintable(desktop.name() + QLatin1Char(' ') + field->objectName() +
                                            QStringLiteral(" <- '") + QString::fromLatin1(typed) + "'"));
                    const qsizetype told = alerts->messages().size();
                    typeKeysAndTab(field, QString::fromLatin1(typed));
                    EXPECT_EQ(stepper->value(), 7);
                    EXPECT_EQ(field->text(), QStringLiteral("7"));
                    EXPECT_EQ(alerts->messages().size(), told);
                }
            }
            // The default locale belongs to the whole process, so it is put back before the next
            // field and before later tests.
            QLocale::setDefault(previous);
        }
        return 0;
    };
    window.Open_Wnd();
}

// The server is there to prove a negative: after the refusals it must have received no message.
TEST_F(MailWindow, ChecksBeforeAJobStarts) {
    LocalSmtpServer server;
    if (!server.unavailable().isEmpty())
        GTEST_SKIP() << server.unavailable().toStdString();
    // With a complete account in place, only the fault of the case at hand can stop the job.
    account(server);
    // The invalid address is tried last and first in the list, and is named alone either way. The
    // file name cases need the label switched on; the others carry a plain "x" so that the name
    // cannot be what is refused.
    const struct {
        const char* to;
        bool withLabel;
        const char* fileName;
        const char* message;
    } cases[] = {
        {"", false, "x", "Please specify the Recipient E-mail address."},
        {"a@x.org, bad", false, "x", "Recipient E-mail address is invalid or incomplete.\nbad"},
        {"bad, a@x.org", false, "x", "Recipient E-mail address is invalid or incomplete.\nbad"},
        {"a@x.org", true, "/?*", "Please enter valid file name."},
        {"a@x.org", true, "\r\n\t", "Please enter valid file name."}, // a pasted empty cell
    };
    runner->script = [&](QDialog&) {
        for (const auto& c : cases) {
            window.to_txt->setPlainText(QString::fromLatin1(c.to));
            (c.withLabel ? window.rd_mail_curr_barcode : window.rd_without_barcode)->click();
            window.file_name_txt->setText(QString::fromLatin1(c.fileName));
            window.Send_Button();
            EXPECT_FALSE(window.isSending()) << c.message;
            EXPECT_EQ(alerts->messages().last(), QString::fromLatin1(c.message));
        }
        // The range's From above its To starts nothing.
        Use_Data_Sheet_Values = true;
        window.rd_mail_curr_barcode->click();
        window.file_name_txt->setText(QStringLiteral("L"));
        // setChecked does not emit clicked, so the handler is called by hand on the next line.
        window.send_with_batch_chk->setChecked(true);
        window.send_with_batch_chk_select();
        window.Sel_print_rd->click();
        // setText bypasses the check made on leaving a field. Both 3 and 2 lie within the host's 1
        // to 3, so only their order can be refused.
        window.from_Text->setText(QStringLiteral("3"));
        window.To_Text->setText(QStringLiteral("2"));
        window.Send_Button();
        EXPECT_EQ(alerts->messages().last(), QStringLiteral("Please select valid range."));
        EXPECT_FALSE(window.isSending());

        // An empty sender: the connection advice alone.
        window.from_Text->setText(QStringLiteral("1"));
        // From is back at 1, which makes the range valid again, and the recipient is valid too;
        // the missing sender is the one thing left to report.
        sender_email.clear();
        window.rd_without_barcode->click();
        window.to_txt->setPlainText(QStringLiteral("a@x.org"));
        window.Send_Button();
        EXPECT_EQ(alerts->messages().last(), mail_send_err_msg);
        return 0;
    };
    window.Open_Wnd();
    EXPECT_TRUE(server.messages().isEmpty());
}

// The sender comes from the settings file, which may have been written by hand (a binary file
// keeps a CR LF): a sender the settings window would refuse sends nothing, and the user is told.
TEST_F(MailWindow, AHostileSenderInTheSettingsFileSendsNothingAndSaysWhy) {
    LocalSmtpServer server;
    if (!server.unavailable().isEmpty())
        GTEST_SKIP() << server.unavailable().toStdString();
    // The first text closes the angle bracket early and adds header lines; the second adds a line
    // that reads as an SMTP command.
    for (const char* sender :
         {"s@x.org>\nBcc: evil@x.org\nX-Injected: <1", "s@x.org>\r\nRCPT TO:<evil@x.org>"}) {
        Preferences settings = Preferences::sharedInstance();
        settings.setsend_email_SenderEmail(QString::fromLatin1(sender));
        settings.setsend_email_Password(QStringLiteral("s3cret-Pw"));
        settings.setsend_email_SMTP_server(QStringLiteral("127.0.0.1"));
        settings.setsend_email_PORT_num(server.portText());
        settings.setsend_email_enable_ssl(QStringLiteral("N"));
        // The values must have been written before they are read back, so a failed write ends the
        // test here.
        ASSERT_TRUE(settings.flush());
        // This test never assigns the sender global itself; the window depends on this call to
        // bring in what was just stored.
        Get_Email_Details();
        runner->script = [&](QDialog&) {
            window.rd_without_barcode->click();
            window.to_txt->setPlainText(QStringLiteral("a@x.org"));
            window.Send_Button();
            EXPECT_FALSE(window.isSending()) << sender;
            EXPECT_TRUE(alerts->messages().last().startsWith(
                QStringLiteral("Please enter valid sender E-mail address.")))
                << sender;
            return 0;
        };
        window.Open_Wnd();
    }
    // Waits a while instead of looking at once, so that a message arriving late would still be
    // caught. The empty login record shows that no sign-in was tried either.
    EXPECT_FALSE(server.waitForMessages(1, 500));
    EXPECT_TRUE(server.authLog().isEmpty());
}

// A spreadsheet cell copied into the one-line fields (its text and a CR LF, a tab between two
// cells): the subject and the label's file name show one line, trimmed, and the message carries
// them as shown; a "Bcc:" pasted into the subject stays words of the subject and adds no
// recipient.
TEST_F(MailWindow, APastedCellIsOneLineInTheSubjectAndTheFileName) {
    LocalSmtpServer server;
    if (!server.unavailable().isEmpty())
        GTEST_SKIP() << server.unavailable().toStdString();
    account(server);
    // Generic because the subject is a multi-line editor and the file name a line edit. Selecting
    // everything first makes the paste replace the old text, such as the default file name.
    const auto paste = [](auto* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        field->selectAll();
        field->paste();
    };
    runner->script = [&](QDialog&) {
        window.rd_mail_curr_barcode->click();
        window.to_txt->setPlainText(QStringLiteral("a@x.org"));
        // The tab and the inner CR LF each become one space, and the CR LF at the end is dropped.
        paste(window.subject_txt, QStringLiteral("Preisliste\tMärz\r\nBcc: evil@x.org\r\n"));
        EXPECT_EQ(window.subject_txt->toPlainText(), QStringLiteral("Preisliste März Bcc: evil@x.org"));
        paste(window.file_name_txt, QStringLiteral("Etikett\t2\r\n"));
        // A line edit emits this on Return or on losing focus, not on a paste, so the script emits
        // it itself.
        emit window.file_name_txt->editingFinished(); // Tab to the next field
        EXPECT_EQ(window.file_name_txt->text(), QStringLiteral("Etikett 2"));
        window.Send_Button();
        // The job goes on after Send_Button returns; the script waits for its end before letting
        // the window go.
        EXPECT_TRUE(window.waitForJob(30000));
        return 0;
    };
    window.Open_Wnd();
    // Must stop the test on failure, since first() below needs a list that is not empty.
    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject got = server.messages().first();
    EXPECT_EQ(got["subject"].toString(), QStringLiteral("Preisliste März Bcc: evil@x.org"));
    // The whole array is compared, so an extra recipient taken from the pasted "Bcc:" would fail
    // here.
    EXPECT_EQ(got["rcpt_tos"].toArray(), QJsonArray{QStringLiteral("a@x.org")});
    ASSERT_EQ(got["attachments"].toArray().size(), 1);
    // The extension is added in sending; the field itself holds only "Etikett 2".
    EXPECT_EQ(got["attachments"][0]["filename"].toString(), QStringLiteral("Etikett 2.pdf"));
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("E-mail has been sent successfully."));
}

TEST_F(MailWindow, AddressesAreTrimmedAndSentLowerCased) {
    LocalSmtpServer server;
    if (!server.unavailable().isEmpty())
        GTEST_SKIP() << server.unavailable().toStdString();
    account(server);
    runner->script = [&](QDialog&) {
        window.rd_without_barcode->click();
        // One address has a capital in its name, the other in its domain and a space in front, so
        // both parts and the trimming are covered.
        window.to_txt->setPlainText(QStringLiteral("A@x.org, b@Y.org"));
        window.subject_txt->setPlainText(QStringLiteral("Two\nlines"));
        window.message_txt->setPlainText(QStringLiteral("Hello"));
        window.Send_Button();
        EXPECT_TRUE(window.waitForJob(30000));
        return 0;
    };
    window.Open_Wnd();
    // Two recipients make two messages, one each and in the order typed, which is why they are
    // read by index below.
    ASSERT_TRUE(server.waitForMessages(2));
    const QList<QJsonObject> got = server.messages();
    EXPECT_EQ(got[0]["rcpt_tos"][0].toString(), QStringLiteral("a@x.org"));
    EXPECT_EQ(got[1]["rcpt_tos"][0].toString(), QStringLiteral("b@y.org"));
    EXPECT_EQ(got[1]["mail_from"].toString(), QStringLiteral("sender@example.org"));
    EXPECT_EQ(got[0]["subject"].toString(), QStringLiteral("Two lines"));
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("E-mail has been sent successfully."));
}

} // namespace
