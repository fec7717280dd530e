/*
 * Answers where shipped files and user data live, working the answer out afresh at each call, so a
 * changed override or environment takes effect at once.
 */
#include "platform/Places.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace tw {

namespace {
QMutex& overrideMutex() {
    static QMutex m;
    return m;
}
QString& overridePath() {
    static QString p;
    return p;
}
} // namespace

QString resourceFolder() {
    {
        // The lock ends with this block, once the path is copied out; the environment and disk are
        // read without it.
        QMutexLocker lock(&overrideMutex());
        if (!overridePath().isEmpty())
            return overridePath();
    }
    const QString fromEnv = qEnvironmentVariable("TAGWRIGHT_RESOURCES");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    const QString installed = QStringLiteral(TAGWRIGHT_INSTALLED_RESOURCES);
    // Only this candidate is checked for existence.
    if (QFileInfo(installed).isDir())
        return installed;
    return QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES);
}

void setResourceFolderOverride(const QString& path) {
    QMutexLocker lock(&overrideMutex());
    overridePath() = path;
}

QString userDataFolder() {
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/.local/share/Tagwright");
    return path;
}

} // namespace tw
