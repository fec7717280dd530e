#pragma once
// The mail password in the user's keyring (the desktop's secret service), where one answers.
// Every call is bounded in time: a secret service that does not answer within a few seconds
// counts as none. GUI thread.
#include <QString>
#include <optional>

// Stores the password; false when no secret service took it.
bool Mail_Keyring_Store(const QString& password);
// The stored password; nothing when there is none or no secret service answers.
std::optional<QString> Mail_Keyring_Lookup();
// Removes the stored password, if any.
void Mail_Keyring_Clear();

// The attribute the entry is found by (as `secret-tool lookup` asks for it).
extern const char* const kMailKeyringAttribute;
extern const char* const kMailKeyringValue;
