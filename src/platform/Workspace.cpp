#include "platform/Workspace.h"

#include <QDesktopServices>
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
    const QUrl url = QFileInfo(pathOrUrl).isAbsolute() ? QUrl::fromLocalFile(pathOrUrl) : QUrl(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

WorkspaceOpener setWorkspaceOpener(WorkspaceOpener opener) {
    WorkspaceOpener previous = std::move(currentOpener());
    currentOpener() = std::move(opener);
    return previous;
}

} // namespace tw
