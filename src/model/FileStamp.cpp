/*
 * Tells whether a file's content differs from what was last recorded for it, and puts the
 * Keep/Replace question to the user. A stamp pairs the size with a SHA-256 of the whole content;
 * the comparison stamps the path afresh and sets the two against each other. It never raises the
 * question itself.
 */
#include "model/FileStamp.h"

#include "platform/Alerts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FileStamp Stamp_Of_File(const QString& path) {
    FileStamp stamp;
    stamp.path = path;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return stamp;
    // Set only once the whole content is hashed, so a stamp that exists has a valid size and hash.
    stamp.exists = true;
    stamp.size = file.size();
    stamp.hash = hash.result();
    return stamp;
}

bool Same_Existing_File(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // A missing file has an empty canonical path; without the first test two missing files would
    // match.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

bool Changed_Since_Stamp(const FileStamp& stamp, const QString& path) {
    if (stamp.path.isEmpty() || path.isEmpty())
        return false;
    if (stamp.path != path && !Same_Existing_File(stamp.path, path))
        return false;
    const FileStamp now = Stamp_Of_File(path);
    if (!now.exists)
        return false;
    // A file stamped as absent that exists now counts as changed; equal sizes leave the hash to
    // decide.
    return !stamp.exists || now.size != stamp.size || now.hash != stamp.hash;
}

ChangedFileAnswer Ask_About_Changed_File(const QString& path, const QString& keepMeans) {
    tw::AlertRequest request;
    request.message = QStringLiteral("File changed since it was opened :");
    request.informativeText =
        QFileInfo(path).fileName() +
        QStringLiteral("\n\nThis file has been changed by another window or program since it was opened or "
                       "saved here.\n\nDo you want to Keep or Replace it?\n\n") +
        keepMeans + QStringLiteral(" Replace writes over it.");
    // The switch below reads answers by this order.
    request.buttons = {QStringLiteral("Keep"), QStringLiteral("Replace"), QStringLiteral("Cancel")};
    request.style = tw::AlertStyle::Warning;
    switch (tw::runAlert(request)) {
    case tw::kAlertFirstButton:
        return ChangedFileAnswer::Keep;
    case tw::kAlertSecondButton:
        return ChangedFileAnswer::Replace;
    default:
        return ChangedFileAnswer::Cancel;
    }
}
