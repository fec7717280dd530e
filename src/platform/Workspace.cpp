/*
 * Hands a path or link to the installed opener, or to QDesktopServices while none is installed,
 * and can report a failure in an alert.
 */
#include "platform/Workspace.h"

#include "platform/Alerts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tw {

namespace {
WorkspaceOpener& currentOpener() {
    static WorkspaceOpener opener;
    return opener;
}
} // namespace

bool openWithDefaultApplication(const QString& pathOrUrl) {
    if (currentOpener())
        return currentOpener()(pathOrUrl);
    // A bare absolute path has to become a file URL first; anything else is parsed as a URL as it
    // stands.
    const QUrl url = QFileInfo(pathOrUrl).isAbsolute() ? QUrl::fromLocalFile(pathOrUrl) : QUrl(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

bool openWithDefaultApplicationOrSay(const QString& pathOrUrl, const QString& failure) {
    if (openWithDefaultApplication(pathOrUrl))
        return true;
    const QString shown = QFileInfo(pathOrUrl).isAbsolute() ? QDir::toNativeSeparators(pathOrUrl) : pathOrUrl;
    runAlert({failure.isEmpty() ? QStringLiteral("No program could open \"%1\".").arg(shown) : failure,
              {},
              {QStringLiteral("OK")},
              AlertStyle::Warning});
    return false;
}

WorkspaceOpener setWorkspaceOpener(WorkspaceOpener opener) {
    // The previous opener goes back to the caller, who can restore it later; an empty one brings
    // the desktop's handling back.
    WorkspaceOpener previous = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return previous;
}

} // namespace tw
