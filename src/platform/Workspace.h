#pragma once
// Opening a file, a folder or a link with the user's default application, behind a
// replaceable opener so that tests can see what would have been opened.
#include <QString>
#include <functional>

namespace tw {

using WorkspaceOpener = std::function<bool(const QString& pathOrUrl)>;

// Opens a local path or a URL; answers whether it could be handed over.
bool openWithDefaultApplication(const QString& pathOrUrl);
// The same for a command the user asked for: when no program takes it, an alert says so
// (`failure`, or one naming what could not be opened), so that a button never does nothing.
bool openWithDefaultApplicationOrSay(const QString& pathOrUrl, const QString& failure = {});
WorkspaceOpener setWorkspaceOpener(WorkspaceOpener opener);

} // namespace tw
