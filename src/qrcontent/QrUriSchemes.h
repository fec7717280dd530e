#pragma once
// The words that are URI schemes in their own right, so that a link typed as "word:someone@host"
// keeps its scheme instead of being read as user info before a host.
#include <QString>

namespace qrcontent {

// Whether the word, in any case of letters, is a registered URI scheme, a scheme that wallets,
// messaging and calling apps open though the registry lacks it, a web page's own "web+" scheme
// ("web+" and letters), or the scheme of a payment kind.
bool isUriScheme(const QString& word);

} // namespace qrcontent
