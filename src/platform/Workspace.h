#pragma once
// Opening a file, a folder or a link with the user's default application, behind a
// replaceable opener so that tests can see what would have been opened.
#include <QString>
#include <functional>

namespace tw {

using WorkspaceOpener = std::function<bool(const QString& pathOrUrl)>;

// Opens a local path or a URL; answers whether it could be handed over.
bool openWithDefaultApplication(const QString& pathOrUrl);
WorkspaceOpener setWorkspaceOpener(WorkspaceOpener opener);

} // namespace tw
