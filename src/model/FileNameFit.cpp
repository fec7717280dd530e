// Names made from other names, cut to what the file system takes.
#include "model/FileHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <unistd.h>

namespace {
// Linux's NAME_MAX, for a folder the system cannot answer for.
constexpr qsizetype kUsualNameBytes = 255;
} // namespace

qsizetype File_Name_Byte_Limit(const QString& folder) {
    // A folder still to be made takes the limit of the file system it will be made on.
    QString at = folder.isEmpty() ? QStringLiteral(".") : folder;
    while (!QFileInfo(at).isDir()) {
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    const long limit = ::pathconf(QFile::encodeName(at).constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : kUsualNameBytes;
}

QString Cut_Name_To_Bytes(const QString& name, qsizetype bytes) {
    if (QFile::encodeName(name).size() <= bytes)
        return name;
    // Whole characters as the user sees them: a letter keeps its accents, an emoji both halves.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    qsizetype used = 0;
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        used += QFile::encodeName(name.mid(end, next - end)).size();
        if (used > bytes)
            break;
        end = next;
    }
    return name.left(end);
}

QString Fit_File_Name(qsizetype limit, const QString& stem, const QString& tail) {
    const qsizetype room = limit - QFile::encodeName(tail).size();
    // A tail that leaves no room is left to the writer, whose failure then names the reason.
    if (room <= 0)
        return stem + tail;
    return Cut_Name_To_Bytes(stem, room) + tail;
}

QString Fit_File_Name(const QString& folder, const QString& stem, const QString& tail) {
    return Fit_File_Name(File_Name_Byte_Limit(folder), stem, tail);
}
