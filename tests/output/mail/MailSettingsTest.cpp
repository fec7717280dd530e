// The mail settings: the address rule, the pause texts, the settings file and its window.
#include "MailTestSupport.h"

#include "output/mail/Email_Setting.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailRules.h"
#include "output/mail/Preferences.h"
#include "platform/MessageText.h"
#include "support/TypedKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(MailRules, AddressRule) {
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"a@b.c.", true},     // six characters, one "@", a "." anywhere
        {"a@b.c", false},     // five characters
        {"a@@b.cc", false},   // two "@"
        {"ab@cdef", false},   // no "."
        {" a@b.cd ", true},   // trimmed first
        {"a@b.cd\nx", false}, // a line break would reach the header
        {"<a@b.cd>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidEmail(QString::fromLatin1(c.address)), c.valid) << c.address;
}

TEST(MailRules, RecipientsAreTrimmedAndAnyInvalidPartRefusesTheList) {
    QString invalid;
    EXPECT_EQ(Mail_Recipients(QStringLiteral("A@x.org, b@y.org"), &invalid),
              QStringList({QStringLiteral("a@x.org"), QStringLiteral("b@y.org")}));
    for (const char* text : {"a@x.org, bad", "bad, a@x.org", "a@x.org,"}) {
        invalid = QStringLiteral("?");
        EXPECT_FALSE(Mail_Recipients(QString::fromLatin1(text), &invalid)) << text;
        EXPECT_NE(invalid, QStringLiteral("?")) << text;
    }
    Mail_Recipients(QStringLiteral("bad, a@x.org"), &invalid);
    EXPECT_EQ(invalid, QStringLiteral("bad"));
}

TEST(MailRules, PauseTexts) {
    const struct {
        qint64 ms;
        const char* text;
    } cases[] = {
        {(3600 + 120 + 5) * 1000, "Pausing the process for 1 Hour 2 Minutes 5 Seconds."},
        {60 * 1000, "Pausing the process for 1 Minute 0 Second."},
        {10 * 1000, "Pausing the process for 10 Seconds."},
        {1000, "Pausing the process for 1 Second."},
        {2 * 3600 * 1000, "Pausing the process for 2 Hours 0 Minute 0 Second."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Calculate_Pause_Time(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

class MailSettings : public ::testing::Test {
  protected:
    MailFolder folder;
    ScopedScriptedAlerts alerts;
    Email_Setting window;

    void fill(const QString& to, const QString& sender, const QString& pwd, const QString& smtp, const QString& port) {
        window._send_mail_to->setText(to);
        window._send_mail_sender_mail->setText(sender);
        window._send_mail_password->setText(pwd);
        window._send_mail_smtp->setText(smtp);
        window._send_mail_port->setText(port);
    }
    QByteArray fileBytes() const {
        QFile file(folder.settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(MailSettings, FirstStartShowsEmptyFieldsAndTlsAndCreatesNoFile) {
    Get_Email_Details();
    window.loadPreferences();
    for (QLineEdit* f : {window._send_mail_to, window._send_mail_sender_mail, window._send_mail_password,
                         window._send_mail_smtp, window._send_mail_port})
        EXPECT_TRUE(f->text().isEmpty());
    EXPECT_TRUE(window._send_mail_tls->isChecked());
    EXPECT_FALSE(window._send_mail_ssl->isChecked());
    EXPECT_EQ(window._send_mail_password->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(QFileInfo::exists(folder.settingsFile()));
}

TEST_F(MailSettings, ValidationInOrderPutsTheFocusInTheField) {
    window.show();
    QApplication::setActiveWindow(&window);
    const struct {
        const char* to;
        const char* sender;
        const char* pwd;
        const char* smtp;
        const char* port;
        const char* message;
        QLineEdit* Email_Setting::*field;
    } cases[] = {
        {"r@x.org", "", "p", "s", "1", "Please enter sender E-mail.", &Email_Setting::_send_mail_sender_mail},
        {"r@x.org", "ab@cdef", "p", "s", "1", "Please enter valid sender E-mail address.",
         &Email_Setting::_send_mail_sender_mail},
        {"r@x.org", "Me@x.org", "", "s", "1", "Please enter password.", &Email_Setting::_send_mail_password},
        {"r@x.org", "me@x.org", "p", "", "1", "Please enter SMTP server.", &Email_Setting::_send_mail_smtp},
        {"r@x.org", "me@x.org", "p", "s", "", "Please enter port number.", &Email_Setting::_send_mail_port},
        {"", "me@x.org", "p", "s", "1", "Please enter recipient E-mail address.", &Email_Setting::_send_mail_to},
        {"r@xorg", "me@x.org", "p", "s", "1", "Please enter valid recipient E-mail address.",
         &Email_Setting::_send_mail_to},
    };
    for (const auto& c : cases) {
        fill(QString::fromLatin1(c.to), QString::fromLatin1(c.sender), QString::fromLatin1(c.pwd),
             QString::fromLatin1(c.smtp), QString::fromLatin1(c.port));
        window._send_mail_result_status->setFocus();
        const int before = static_cast<int>(alerts->messages().size());
        EXPECT_FALSE(window.Check_Validation(true)) << c.message;
        ASSERT_EQ(alerts->messages().size(), before + 1);
        EXPECT_EQ(alerts->messages().last(), QString::fromLatin1(c.message));
        EXPECT_EQ(QApplication::focusWidget(), window.*c.field) << c.message;
    }
    fill(QString(), QStringLiteral("me@x.org"), QStringLiteral("p"), QStringLiteral("s"), QStringLiteral("1"));
    EXPECT_TRUE(window.Check_Validation(false)); // the recipient is not asked for when saving
    window.hide();
}

// The port, typed into key by key: a whole number a server can listen on is kept; any other
// number or text is refused with the range and the field shows the port in use again. An emptied
// field is left for saving to ask for.
TEST_F(MailSettings, ThePortRefusesWhatIsNoPort) {
    typeKeysAndTab(window._send_mail_port, QStringLiteral("587"));
    EXPECT_TRUE(alerts->messages().isEmpty());
    QStringList bad = numberFieldBadTexts();
    bad.removeAll(QString());
    bad << QStringLiteral("0") << QStringLiteral("65536") << QStringLiteral("25.5");
    for (const QString& typed : bad) {
        SCOPED_TRACE(qPrintable(typed));
        const qsizetype told = alerts->messages().size();
        typeKeysAndTab(window._send_mail_port, typed);
        EXPECT_EQ(window._send_mail_port->text(), QStringLiteral("587"));
        ASSERT_EQ(alerts->messages().size(), told + 1);
        EXPECT_EQ(alerts->messages().value(told),
                  QStringLiteral("Port must be a whole number between 1 and 65535."));
    }
    typeKeysAndTab(window._send_mail_port, QString());
    EXPECT_TRUE(window._send_mail_port->text().isEmpty());
}

// The port typed key by key is the number typed, shown, saved and sent as its digits, on an
// English and on a German desktop alike; a port saved in another form by an older version opens
// as its digits.
TEST_F(MailSettings, ThePortIsKeptAsItsDigits) {
    ScopedMemoryKeyring keyring;
    const QLocale previous;
    const struct {
        const char* typed;
        const char* port;
    } cases[] = {{"2599.0", "2599"}, {"+2525", "2525"}, {"2.525e3", "2525"}, {" 0587 ", "587"}};
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(desktop);
        for (const auto& c : cases) {
            SCOPED_TRACE(
                qPrintable(desktop.name() + QStringLiteral(" <- '") + QString::fromLatin1(c.typed) + "'"));
            fill(QString(), QStringLiteral("me@x.org"), QStringLiteral("pw"), QStringLiteral("s"), QString());
            typeKeysAndTab(window._send_mail_port, QString::fromLatin1(c.typed));
            EXPECT_EQ(window._send_mail_port->text(), QString::fromLatin1(c.port));
            window.Save_Button();
            EXPECT_EQ(Preferences::sharedInstance().send_email_PORT_num(), QString::fromLatin1(c.port));
        }
    }
    QLocale::setDefault(previous);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();

    Preferences old = Preferences::sharedInstance();
    old.setsend_email_PORT_num(QStringLiteral("2599.0"));
    ASSERT_TRUE(old.flush());
    window.loadPreferences();
    EXPECT_EQ(window._send_mail_port->text(), QStringLiteral("2599"));

    // One that is no port (saved before the field refused it, or written by hand) is refused on
    // saving, and the file keeps it until the user gives a port.
    old.setsend_email_PORT_num(QStringLiteral("abc"));
    ASSERT_TRUE(old.flush());
    window.loadPreferences();
    window.Save_Button();
    EXPECT_EQ(alerts->messages(),
              QStringList{QStringLiteral("Port must be a whole number between 1 and 65535.")});
    EXPECT_EQ(Preferences::sharedInstance().send_email_PORT_num(), QStringLiteral("abc"));
}

// Addresses and the server copied from a spreadsheet's cells bring a CR LF or a tab at their
// end: the fields show them trimmed once the edit ends, and the file keeps what they show.
TEST_F(MailSettings, PastedAddressesAndServerAreSavedAsShownWithoutTheirLineBreaks) {
    ScopedMemoryKeyring keyring;
    const auto pasteAndTab = [](QLineEdit* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        field->clear();
        field->paste();
        emit field->editingFinished();
    };
    pasteAndTab(window._send_mail_to, QStringLiteral("To@x.org\r\n"));
    pasteAndTab(window._send_mail_sender_mail, QStringLiteral("Me@x.org\r\n"));
    pasteAndTab(window._send_mail_smtp, QStringLiteral("smtp.x.org\t"));
    window._send_mail_password->setText(QStringLiteral("pw"));
    typeKeysAndTab(window._send_mail_port, QStringLiteral("587"));
    EXPECT_EQ(window._send_mail_to->text(), QStringLiteral("To@x.org"));
    EXPECT_EQ(window._send_mail_sender_mail->text(), QStringLiteral("Me@x.org"));
    EXPECT_EQ(window._send_mail_smtp->text(), QStringLiteral("smtp.x.org"));
    window.Save_Button();
    const Preferences saved = Preferences::sharedInstance();
    EXPECT_EQ(saved.send_email_Recipient(), QStringLiteral("To@x.org"));
    EXPECT_EQ(saved.send_email_SenderEmail(), QStringLiteral("Me@x.org"));
    EXPECT_EQ(saved.send_email_SMTP_server(), QStringLiteral("smtp.x.org"));

    // A line break inside an address is no address: refused, nothing saved.
    pasteAndTab(window._send_mail_sender_mail, QStringLiteral("Me@x.org\r\nBcc: e@y.org"));
    window.Save_Button();
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Please enter valid sender E-mail address."));
    EXPECT_EQ(Preferences::sharedInstance().send_email_SenderEmail(), QStringLiteral("Me@x.org"));
}

TEST_F(MailSettings, SaveStoresAsTypedReadableByTheUserAloneAndByPlistlib) {
    fill(QString(), QStringLiteral("Me@Example.ORG"), QStringLiteral("pässword"),
         QStringLiteral("smtp.example.org"), QStringLiteral("465"));
    window.SSL_Selected();
    alerts->answer(1); // no keyring answers here: store the password in the file
    window.Save_Button();
    EXPECT_EQ(window.result(), 1);
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("The password cannot be kept in a keyring.")});
    const Preferences saved = Preferences::sharedInstance();
    EXPECT_EQ(saved.send_email_SenderEmail(), QStringLiteral("Me@Example.ORG"));
    EXPECT_EQ(saved.send_email_PORT_num(), QStringLiteral("465"));
    EXPECT_EQ(saved.send_email_Recipient(), QString());
    EXPECT_EQ(saved.send_email_enable_ssl(), QStringLiteral("Y"));
    EXPECT_EQ(saved.send_email_Password(), QStringLiteral("pässword"));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folder.settingsFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import plistlib,sys;d=plistlib.load(open(sys.argv[1],'rb'));"
                                 "print(d['SendEmailSender'],d['SendEmailPORT'],d['SendEnableSSL'])"),
                  folder.settingsFile()});
    ASSERT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("Me@Example.ORG 465 Y"));

    window.TLS_Selected();
    window.Save_Button();
    EXPECT_EQ(Preferences::sharedInstance().send_email_enable_ssl(), QStringLiteral("N"));

    Get_Email_Details();
    EXPECT_EQ(sender_email, QStringLiteral("Me@Example.ORG"));
    EXPECT_EQ(sending_port, QStringLiteral("465"));
    EXPECT_EQ(send_enable_ssl, QStringLiteral("N"));
}

// Where no keyring takes the password, the user chooses whether it goes into the file; one
// not stored is kept for this run only.
TEST_F(MailSettings, WithoutAKeyringTheUserChoosesWhereThePasswordGoes) {
    const struct {
        const char* name;
        int answer;
        const char* inTheFile;
    } cases[] = {
        {"Do Not Store", 0, ""},
        {"Store in Settings File", 1, "pw-1"},
    };
    for (const auto& c : cases) {
        fill(QString(), QStringLiteral("me@x.org"), QStringLiteral("pw-1"), QStringLiteral("s"),
             QStringLiteral("25"));
        alerts->answer(c.answer);
        window.Save_Button();
        EXPECT_EQ(window.result(), 1) << c.name;
        const tw::AlertRequest asked = alerts->shown().back().request;
        EXPECT_EQ(asked.buttons.value(c.answer), QString::fromLatin1(c.name));
        EXPECT_FALSE(asked.informativeText.isEmpty()) << c.name; // the keyring's reason and the choice
        EXPECT_EQ(Preferences::sharedInstance().send_email_Password(), QString::fromLatin1(c.inTheFile))
            << c.name;
        // Either way this run sends with it and the window shows it.
        Get_Email_Details();
        EXPECT_EQ(Mail_Password_For_Job(), QStringLiteral("pw-1")) << c.name;
        window._send_mail_password->clear();
        window.loadPreferences();
        EXPECT_EQ(window._send_mail_password->text(), QStringLiteral("pw-1")) << c.name;
    }
    EXPECT_EQ(alerts->messages().size(), 2);
}

// Backing out of the keyring question, by Escape or by closing the box, is not a choice to store
// the password: it stays out of the file and is kept for this run only.
TEST_F(MailSettings, BackingOutOfTheKeyringQuestionStoresNoPassword) {
    const auto scripted = tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    const struct {
        const char* name;
        std::function<void(QWidget*)> end;
    } endings[] = {
        {"Escape",
         [](QWidget* box) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(box, &press);
         }},
        {"closed", [](QWidget* box) { box->close(); }},
    };
    for (const auto& ending : endings) {
        fill(QString(), QStringLiteral("me@x.org"), QStringLiteral("pw-secret"), QStringLiteral("s"),
             QStringLiteral("25"));
        QString asked;
        // The keyring is asked first, while the window's events run: the box is acted on once up.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || box->objectName() != QLatin1String("alert_box"))
                return;
            poll.stop();
            asked = box->findChild<tw::MessageText*>(QStringLiteral("alert_message"))->text();
            ending.end(box);
        });
        poll.start(10);
        window.Save_Button();
        poll.stop();
        EXPECT_EQ(asked, QStringLiteral("The password cannot be kept in a keyring.")) << ending.name;
        EXPECT_EQ(window.result(), 1) << ending.name;
        EXPECT_FALSE(fileBytes().isEmpty()) << ending.name;
        EXPECT_FALSE(fileBytes().contains("pw-secret")) << ending.name;
        Get_Email_Details();
        EXPECT_EQ(Mail_Password_For_Job(), QStringLiteral("pw-secret")) << ending.name;
    }
    tw::setAlertPresenter(scripted);
}

// A keyring that waits for the user (a new keyring asks for its password) is waited for as long
// as it takes, and the window keeps being served meanwhile.
TEST_F(MailSettings, ASlowKeyringIsWaitedForWithoutFreezingTheWindow) {
    ScopedMemoryKeyring keyring(5500);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(100);
    fill(QString(), QStringLiteral("me@x.org"), QStringLiteral("pw-2"), QStringLiteral("s"),
         QStringLiteral("25"));
    window.Save_Button();
    timer.stop();
    EXPECT_EQ(window.result(), 1);
    EXPECT_EQ(keyring->stored(), QStringLiteral("pw-2"));
    EXPECT_TRUE(alerts->messages().isEmpty());
    EXPECT_EQ(Preferences::sharedInstance().send_email_Password(), QString());
    EXPECT_GE(ticks, 20); // the window's timers ran while the keyring took its time
}

TEST_F(MailSettings, SaveWithoutPasswordWritesNothing) {
    fill(QString(), QStringLiteral("me@x.org"), QString(), QStringLiteral("s"), QStringLiteral("25"));
    window.Save_Button();
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Please enter password.")});
    EXPECT_FALSE(QFileInfo::exists(folder.settingsFile()));
}

TEST_F(MailSettings, ADamagedFileIsLeftAsItIsByEveryRead) {
    for (const QByteArray& damaged : {QByteArray(), QByteArray("<?xml version=\"1.0\"?><plist><dict><key>Send"),
                                      QByteArray("\x00\xff garbage", 10)}) {
        {
            QFile file(folder.settingsFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        Get_Email_Details();
        window.loadPreferences();
        Preferences::sharedInstance();
        EXPECT_EQ(fileBytes(), damaged);
        EXPECT_TRUE(sender_email.isEmpty());
        EXPECT_TRUE(window._send_mail_tls->isChecked());
    }
}

TEST_F(MailSettings, ResetRemovesTheFileAndEmptiesTheGlobals) {
    fill(QStringLiteral("r@x.org"), QStringLiteral("me@x.org"), QStringLiteral("pw"), QStringLiteral("s"),
         QStringLiteral("25"));
    window.SSL_Selected();
    window.Save_Button();
    Get_Email_Details();
    ASSERT_EQ(sender_email, QStringLiteral("me@x.org"));

    alerts->answer(1); // No
    window.Reset_Button();
    EXPECT_TRUE(QFileInfo::exists(folder.settingsFile()));

    alerts->answer(0); // Yes
    window.Reset_Button();
    EXPECT_EQ(alerts->messages().last(), QStringLiteral("Are you sure you want to reset current email settings?"));
    EXPECT_FALSE(QFileInfo::exists(folder.settingsFile()));
    EXPECT_TRUE(window._send_mail_sender_mail->text().isEmpty());
    EXPECT_TRUE(window._send_mail_tls->isChecked());
    for (const QString* global : {&sender_email, &sender_pwd, &sending_server, &sending_port, &send_enable_ssl})
        EXPECT_TRUE(global->isEmpty());
}

} // namespace
