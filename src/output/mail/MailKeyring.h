#pragma once
// The mail password in the user's keyring (the desktop's secret service), where one answers.
// A call may wait for the user to answer the keyring's own prompt (unlocking it, or making a new
// keyring): it sets no time limit of its own, and on the GUI thread the window keeps being drawn
// while it waits (Run_Serving_Events).
#include <QString>
#include <memory>
#include <optional>

// Stores the password; false, with the service's reason, when no secret service took it.
bool Mail_Keyring_Store(const QString& password, QString* reason = nullptr);
// The stored password; nothing when there is none or no secret service answers.
std::optional<QString> Mail_Keyring_Lookup();
// Removes the stored password, if any.
void Mail_Keyring_Clear();

// The attribute the entry is found by (as `secret-tool lookup` asks for it).
extern const char* const kMailKeyringAttribute;
extern const char* const kMailKeyringValue;

// The secret service's blocking calls. The program uses libsecret's; a test puts a stand-in in
// their place (a keyring that takes its time, or none).
class MailKeyringService {
  public:
    virtual ~MailKeyringService() = default;
    virtual bool store(const QString& password, QString* reason) = 0;
    virtual std::optional<QString> lookup(QString* reason) = 0;
    virtual void clear(QString* reason) = 0;
};

// Installs `service` (null: libsecret's again); answers the one it replaces. GUI thread.
std::shared_ptr<MailKeyringService> setMailKeyringService(std::shared_ptr<MailKeyringService> service);
