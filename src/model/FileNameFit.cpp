// Names made from other names, cut to what the file system takes.
#include "model/FileHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <atomic>
#include <climits>
#include <unistd.h>

namespace {
// Linux's NAME_MAX: no name the system takes is longer, whatever a file system reports. FAT and
// exFAT report 1,530 (255 characters of up to six bytes) and take 255 characters, which a name
// of 255 bytes never exceeds.
constexpr qsizetype kMostNameBytes = NAME_MAX;

std::atomic<qsizetype> reportedForTests{0};

long reportedNameLimit(const QString& folder) {
    if (const qsizetype reported = reportedForTests.load(std::memory_order_relaxed); reported > 0)
        return long(reported);
    return ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
}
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
    const long reported = reportedNameLimit(at);
    return reported > 0 ? std::min(qsizetype(reported), kMostNameBytes) : kMostNameBytes;
}

void Set_Reported_Name_Limit_For_Tests(qsizetype bytes) {
    reportedForTests.store(bytes, std::memory_order_relaxed);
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
