// Packing: every entry deflated at the default level, with no date, no extra field and no
// comment; names use "/" and are relative to the listed path's folder.
#include "datasources/SSZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <minizip/zip.h>

namespace {
// Files are passed to the archive in pieces of this size, so a large one is never held in memory
// whole.
constexpr qint64 kWriteBuffer = 16384;
}

SSZipArchive::~SSZipArchive() {
    // An archive left open by an early return is still closed, so its handle is not leaked.
    if (_zip)
        zipClose(static_cast<zipFile>(_zip), nullptr);
}

void SSZipArchive::initWithPath(const QString& path) {
    _path = path;
}

bool SSZipArchive::open() {
    if (_zip)
        return false;
    _zip = zipOpen64(QFile::encodeName(_path).constData(), APPEND_STATUS_CREATE);
    return _zip != nullptr;
}

bool SSZipArchive::close() {
    if (!_zip)
        return false;
    const int closed = zipClose(static_cast<zipFile>(_zip), nullptr);
    // Cleared whatever zipClose answered, so the destructor does not close the same handle again.
    _zip = nullptr;
    return closed == ZIP_OK;
}

bool SSZipArchive::addFolderEntry(const QString& name) {
    // The trailing slash is what marks an entry as a folder in a zip; without it the entry would
    // unpack as an empty file.
    const QByteArray entry = (name + QLatin1Char('/')).toUtf8();
    zipFile zip = static_cast<zipFile>(_zip);
    if (zipOpenNewFileInZip(zip, entry.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK)
        return false;
    return zipCloseFileInZip(zip) == ZIP_OK;
}

bool SSZipArchive::addFileEntry(const QString& name, const QString& fullPath) {
    QFile file(fullPath);
    // Opened before the entry is begun, so a file that cannot be read leaves no empty entry
    // behind.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    zipFile zip = static_cast<zipFile>(_zip);
    const QByteArray entry = name.toUtf8();
    if (zipOpenNewFileInZip(zip, entry.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION) != ZIP_OK)
        return false;
    QByteArray buffer(kWriteBuffer, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        const qint64 got = file.read(buffer.data(), kWriteBuffer);
        if (got == 0)
            break;
        // A read error gives a negative count, so it is tested before the cast to unsigned, which
        // would turn it into a huge length.
        if (got < 0 || zipWriteInFileInZip(zip, buffer.constData(), unsigned(got)) != ZIP_OK) {
            ok = false;
            break;
        }
    }
    // The close stands first so that it runs even after a failed read or write.
    return zipCloseFileInZip(zip) == ZIP_OK && ok;
}

bool SSZipArchive::writeFile(const QString& relativeName, const QString& basePath) {
    if (!_zip)
        return false;
    const QString fullPath = basePath + relativeName;
    const QFileInfo info(fullPath);
    // Links are not followed: a link to a folder above could otherwise loop for ever.
    if (info.isSymLink() || !info.exists())
        return false;
    if (info.isDir()) {
        const QStringList items =
            QDir(fullPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        // Only an empty folder needs an entry of its own; others are implied by the names of their
        // contents, such as "docs/a.txt".
        if (items.isEmpty())
            return addFolderEntry(relativeName);
        for (const QString& item : items) {
            if (!writeFile(relativeName + QLatin1Char('/') + item, basePath))
                return false;
        }
        return true;
    }
    return addFileEntry(relativeName, fullPath);
}

// A failed item does not stop the ones after it: they are still packed, and the answer is false.
bool SSZipArchive::createZipFileAtPath(const QString& path, const QStringList& paths) {
    SSZipArchive archive;
    archive.initWithPath(path);
    if (!archive.open())
        return false;
    bool all = true;
    for (QString item : paths) {
        if (item.endsWith(QLatin1Char('/')))
            item.chop(1);
        // "/a/docs/" loses its last slash and splits into base "/a/" and name "docs". Without a
        // slash the index is -1, so the base is empty and the whole item is the name, taken from
        // the working directory. An item of "/" leaves no name and counts as failed.
        const int slash = item.lastIndexOf(QLatin1Char('/'));
        const QString base = item.left(slash + 1);
        const QString name = item.mid(slash + 1);
        if (name.isEmpty() || !archive.writeFile(name, base))
            all = false;
    }
    // Closing comes before `all` is looked at, so the archive is finished even when an item
    // failed.
    return archive.close() && all;
}
