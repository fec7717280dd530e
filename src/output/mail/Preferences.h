#pragma once
// The mail settings file: a property-list dictionary of strings in the per-user data folder.
// Reading never writes: a missing, empty or damaged file reads as empty settings and is left as
// it is. The file is written by flush alone (Save) and removed by Reset.
#include <QMap>
#include <QString>

extern const QString send_email_RecipientKey;
extern const QString send_email_SenderEmailKey;
extern const QString send_email_PasswordKey;
extern const QString send_email_SMTP_serverKey;
extern const QString send_email_PORT_numKey;
extern const QString send_email_Enable_SSLkey;

class Preferences {
  public:
    // The settings as the file holds them now; nothing is cached between calls.
    static Preferences sharedInstance();
    // Created_Resource_Path + "/com.rezuredovoza.plist".
    static QString settingsPath();

    QString send_email_Recipient() const { return mDict.value(send_email_RecipientKey); }
    QString send_email_SenderEmail() const { return mDict.value(send_email_SenderEmailKey); }
    QString send_email_Password() const { return mDict.value(send_email_PasswordKey); }
    QString send_email_SMTP_server() const { return mDict.value(send_email_SMTP_serverKey); }
    QString send_email_PORT_num() const { return mDict.value(send_email_PORT_numKey); }
    QString send_email_enable_ssl() const { return mDict.value(send_email_Enable_SSLkey); }
    bool hasKey(const QString& key) const { return mDict.contains(key); }

    void setsend_email_Recipient(const QString& v) { mDict.insert(send_email_RecipientKey, v); }
    void setsend_email_SenderEmail(const QString& v) { mDict.insert(send_email_SenderEmailKey, v); }
    void setsend_email_Password(const QString& v) { mDict.insert(send_email_PasswordKey, v); }
    void setsend_email_SMTP_server(const QString& v) { mDict.insert(send_email_SMTP_serverKey, v); }
    void setsend_email_PORT_num(const QString& v) { mDict.insert(send_email_PORT_numKey, v); }
    void setsend_email_enable_ssl(const QString& v) { mDict.insert(send_email_Enable_SSLkey, v); }

    // The five keys with a default become empty; the SSL choice stays unset.
    void setDefaults();
    // Writes the settings beside the file and renames them over it, readable by the user alone
    // (0600) whatever they hold. Whether the file was written.
    bool flush() const;

  private:
    QString mPreferencesPath;
    QMap<QString, QString> mDict;
};
