#include "output/mail/MailKeyring.h"

#include "model/Log.h"
#include "output/mail/ServedWait.h"
#include "platform/ReplaceableService.h"

// glib names a structure member "signals", which Qt's keyword macro would rewrite.
#undef signals
#include <libsecret/secret.h>

const char* const kMailKeyringAttribute = "tagwright-mail";
const char* const kMailKeyringValue = "SendEmailPwd";

namespace {

const SecretSchema* mailSchema() {
    static const SecretSchema schema = {
        "org.tagwright.Mail",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {{kMailKeyringAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// The reason only: the password never reaches the log.
bool failed(GError* error, QString* reason) {
    if (!error)
        return false;
    const QString why = QString::fromUtf8(error->message);
    Show_NSLog_Message(QStringLiteral("Keyring: ") + why);
    if (reason)
        *reason = why;
    g_error_free(error);
    return true;
}

// libsecret's blocking calls; a prompt of the keyring is waited for as long as the user takes.
class SecretService final : public MailKeyringService {
  public:
    bool store(const QString& password, QString* reason) override {
        QByteArray secret = password.toUtf8();
        GError* error = nullptr;
        const gboolean stored = secret_password_store_sync(
            mailSchema(), SECRET_COLLECTION_DEFAULT, "Tagwright mail password", secret.constData(), nullptr,
            &error, kMailKeyringAttribute, kMailKeyringValue, nullptr);
        secret.fill('\0');
        if (failed(error, reason))
            return false;
        if (!stored && reason)
            *reason = QStringLiteral("the keyring did not take the password.");
        return stored;
    }

    std::optional<QString> lookup(QString* reason) override {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(mailSchema(), nullptr, &error, kMailKeyringAttribute,
                                                   kMailKeyringValue, nullptr);
        if (failed(error, reason) || !found)
            return std::nullopt;
        QString password = QString::fromUtf8(found);
        secret_password_free(found);
        return password;
    }

    void clear(QString* reason) override {
        GError* error = nullptr;
        secret_password_clear_sync(mailSchema(), nullptr, &error, kMailKeyringAttribute, kMailKeyringValue,
                                   nullptr);
        failed(error, reason);
    }
};

tw::ReplaceableService<MailKeyringService, SecretService>& installed() {
    static tw::ReplaceableService<MailKeyringService, SecretService> service;
    return service;
}

} // namespace

std::shared_ptr<MailKeyringService> setMailKeyringService(std::shared_ptr<MailKeyringService> service) {
    return installed().set(std::move(service));
}

bool Mail_Keyring_Store(const QString& password, QString* reason) {
    const std::shared_ptr<MailKeyringService> service = installed().shared();
    bool stored = false;
    Run_Serving_Events([&] { stored = service->store(password, reason); });
    return stored;
}

std::optional<QString> Mail_Keyring_Lookup() {
    const std::shared_ptr<MailKeyringService> service = installed().shared();
    std::optional<QString> found;
    Run_Serving_Events([&] { found = service->lookup(nullptr); });
    return found;
}

void Mail_Keyring_Clear() {
    const std::shared_ptr<MailKeyringService> service = installed().shared();
    Run_Serving_Events([&] { service->clear(nullptr); });
}
