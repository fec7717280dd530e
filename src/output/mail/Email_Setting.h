#pragma once
// The mail settings window: the sending account and a default recipient, validated, saved to
// the settings file (the password to the keyring where one answers, else where the user says),
// reset, and a test mail.
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Email_Setting : public QDialog {
    Q_OBJECT
  public:
    explicit Email_Setting(QWidget* parent = nullptr);
    ~Email_Setting() override;

    // The window made last, made over `parent` when there is none.
    static Email_Setting* defaultInstance(QWidget* parent = nullptr);

    // Fills the window from the settings and runs it modally; answers the run's code.
    int Open_Wnd();
    void loadPreferences();
    // The checks in their order; the first failure is shown and takes the focus.
    bool Check_Validation(bool withRecipient);

    void Save_Button();
    void Close_Button();
    void Reset_Button();
    void SSL_Selected();
    void TLS_Selected();
    void Send_Test_Email();

    // "Y" when SSL is on and TLS off, "N" otherwise.
    QString sslFlag() const;

    QLineEdit* _send_mail_to = nullptr;
    QLineEdit* _send_mail_sender_mail = nullptr;
    QLineEdit* _send_mail_smtp = nullptr;
    QLineEdit* _send_mail_port = nullptr;
    QLineEdit* _send_mail_password = nullptr;
    QLineEdit* _send_mail_test_mail = nullptr;
    QLabel* _send_mail_result_status = nullptr;
    QRadioButton* _send_mail_ssl = nullptr;
    QRadioButton* _send_mail_tls = nullptr;
    QDialog* plz_wait_Window = nullptr;

  signals:
    // The test mail's answer arrived (tests wait for nothing else).
    void testMailFinished(bool sent);

  private:
    bool flushPreferences();
};
