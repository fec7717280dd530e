#include "output/mail/MailKeyring.h"

#include "model/Log.h"

// glib names a structure member "signals", which Qt's keyword macro would rewrite.
#undef signals
#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <thread>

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

constexpr auto kKeyringTimeLimit = std::chrono::seconds(5);

// Runs one blocking secret-service call on a thread of its own with a cancellable, and cancels
// it when it takes longer than the limit; the call then ends at once with an error.
template <typename Result> Result bounded(Result (*call)(GCancellable*, GError**), Result failed) {
    GCancellable* cancellable = g_cancellable_new();
    GError* error = nullptr;
    std::packaged_task<Result()> task([&] { return call(cancellable, &error); });
    std::future<Result> done = task.get_future();
    std::thread worker(std::move(task));
    if (done.wait_for(kKeyringTimeLimit) != std::future_status::ready)
        g_cancellable_cancel(cancellable);
    worker.join();
    Result result = done.get();
    if (error) {
        // The reason only: the password never reaches the log.
        Show_NSLog_Message(QStringLiteral("Keyring: ") + QString::fromUtf8(error->message));
        g_error_free(error);
        result = failed;
    }
    g_object_unref(cancellable);
    return result;
}

QByteArray storedPassword;

gboolean storeCall(GCancellable* cancellable, GError** error) {
    return secret_password_store_sync(mailSchema(), SECRET_COLLECTION_DEFAULT, "Tagwright mail password",
                                      storedPassword.constData(), cancellable, error, kMailKeyringAttribute,
                                      kMailKeyringValue, nullptr);
}

gchar* lookupCall(GCancellable* cancellable, GError** error) {
    return secret_password_lookup_sync(mailSchema(), cancellable, error, kMailKeyringAttribute, kMailKeyringValue,
                                       nullptr);
}

gboolean clearCall(GCancellable* cancellable, GError** error) {
    return secret_password_clear_sync(mailSchema(), cancellable, error, kMailKeyringAttribute, kMailKeyringValue,
                                      nullptr);
}

} // namespace

bool Mail_Keyring_Store(const QString& password) {
    storedPassword = password.toUtf8();
    const bool stored = bounded<gboolean>(storeCall, FALSE);
    storedPassword.fill('\0');
    storedPassword.clear();
    return stored;
}

std::optional<QString> Mail_Keyring_Lookup() {
    gchar* found = bounded<gchar*>(lookupCall, nullptr);
    if (!found)
        return std::nullopt;
    QString password = QString::fromUtf8(found);
    secret_password_free(found);
    return password;
}

void Mail_Keyring_Clear() {
    bounded<gboolean>(clearCall, FALSE);
}
