#include "output/mail/Preferences.h"

#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/PlistIO.h"

const QString send_email_RecipientKey = QStringLiteral("SendEmailRecipient");
const QString send_email_SenderEmailKey = QStringLiteral("SendEmailSender");
const QString send_email_PasswordKey = QStringLiteral("SendEmailPwd");
const QString send_email_SMTP_serverKey = QStringLiteral("SendEmailSMTP");
const QString send_email_PORT_numKey = QStringLiteral("SendEmailPORT");
const QString send_email_Enable_SSLkey = QStringLiteral("SendEnableSSL");

QString Preferences::settingsPath() {
    return Created_Resource_Path + QStringLiteral("/com.rezuredovoza.plist");
}

Preferences Preferences::sharedInstance() {
    Preferences prefs;
    prefs.mPreferencesPath = settingsPath();
    const std::optional<tw::PlistValue> read = tw::plistFromFile(prefs.mPreferencesPath);
    if (!read || !read->isDict()) {
        prefs.setDefaults();
        return prefs;
    }
    // Only string values count; anything else in a hand-edited file is ignored.
    const tw::PlistDict& dict = read->toDict();
    for (auto it = dict.cbegin(); it != dict.cend(); ++it)
        if (it.value().isString())
            prefs.mDict.insert(it.key(), it.value().toString());
    return prefs;
}

void Preferences::setDefaults() {
    for (const QString* key : {&send_email_RecipientKey, &send_email_SenderEmailKey, &send_email_PasswordKey,
                               &send_email_SMTP_serverKey, &send_email_PORT_numKey})
        mDict.insert(*key, QString());
}

bool Preferences::flush() const {
    tw::PlistDict dict;
    for (auto it = mDict.cbegin(); it != mDict.cend(); ++it)
        dict.insert(it.key(), tw::PlistValue(it.value()));
    QString error;
    const QByteArray data = tw::plistToData(tw::PlistValue(dict), tw::PlistFormat::Xml, &error);
    if (data.isEmpty()) {
        Show_NSLog_Message(QStringLiteral("Mail settings not written: ") + error);
        return false;
    }
    // Made readable by the user alone before anything is written into it, so the password is
    // never readable by others, not even for a moment.
    if (!Write_File_Atomically(mPreferencesPath, data, &error, NewFileAccess::OwnerOnly)) {
        Show_NSLog_Message(QStringLiteral("Mail settings not written: ") + error);
        return false;
    }
    return true;
}
