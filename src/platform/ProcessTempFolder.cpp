#include "platform/ProcessTempFolder.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <memory>

namespace tw {

namespace {

struct Holder {
    QMutex mutex;
    // Destroyed at exit, which removes the folder and its contents.
    std::unique_ptr<QTemporaryDir> folder;
};

Holder& holder() {
    static Holder h;
    return h;
}

} // namespace

QString processTempFolder() {
    Holder& h = holder();
    QMutexLocker lock(&h.mutex);
    if (!h.folder) {
        // QTemporaryDir makes the folder with mode 0700 under a unique name.
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tagwright-XXXXXX"));
        if (!made->isValid())
            return QString();
        h.folder = std::move(made);
    }
    return h.folder->path();
}

} // namespace tw
