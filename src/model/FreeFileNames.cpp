#include "model/FileHelpers.h"

#include "model/Log.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace {

struct SplitPath {
    QString folder; // with its trailing slash, or empty for the current folder
    QString file;
};

SplitPath splitPath(const QString& path) {
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    return SplitPath{path.left(slash + 1), path.mid(slash + 1)};
}

bool isAscii(const QByteArray& bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool existsExactly(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Calls `visit` with each entry name of the folder until it answers true.
template <typename Visit>
void forEachEntry(const QString& folder, Visit visit) {
    DIR* dir = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (visit(entry->d_name))
            break;
    }
    ::closedir(dir);
}

// The folders read while an ExportFolderListing is alive: per folder, each entry by its
// case-folded name.
struct FolderListings {
    std::mutex mutex;
    int holders = 0;
    QHash<QString, QHash<QString, QString>> folders;
    // Per folder, the case-folded names of the files exports put there while the listing lives:
    // the files the running export made itself, which it never asks about replacing.
    QHash<QString, QSet<QString>> exported;
    // Per numbered name (folder, name, extension and first number): the number below which every
    // name is a kept entry. Kept entries are never dropped while the listing lives, so a batch
    // numbering thousands of files from one name starts where the last search found its run of
    // kept names end, rather than at the first number again.
    QHash<QString, int> numberedFrom;
};

FolderListings& folderListings() {
    static FolderListings* listings = new FolderListings; // used by workers until the very end
    return *listings;
}

// The kept entries of `folder` (read now if this is its first look); call with the mutex held.
const QHash<QString, QString>& keptEntries(FolderListings& listings, const QString& folder) {
    auto found = listings.folders.find(folder);
    if (found == listings.folders.end()) {
        QHash<QString, QString> entries;
        forEachEntry(folder, [&](const char* entry) {
            const QString name = QFile::decodeName(entry);
            entries.insert(name.toCaseFolded(), name);
            return false;
        });
        found = listings.folders.insert(folder, entries);
    }
    return *found;
}

// Whether a listing is kept; then `use` runs with the folder's kept entries.
template <typename Use>
bool withKeptEntries(const QString& folder, Use use) {
    FolderListings& listings = folderListings();
    const std::lock_guard<std::mutex> lock(listings.mutex);
    if (listings.holders == 0)
        return false;
    use(keptEntries(listings, folder));
    return true;
}

// The entry equal to `name` ignoring case. Plain ASCII names, the usual case, are compared as
// bytes without decoding each entry; others by Unicode case folding.
QString findIgnoringCase(const QString& folder, const QString& name) {
    QString kept;
    if (withKeptEntries(folder, [&](const QHash<QString, QString>& entries) {
            kept = entries.value(name.toCaseFolded());
        }))
        return kept;
    const QByteArray wanted = QFile::encodeName(name);
    const bool asciiName = isAscii(wanted);
    const QString folded = name.toCaseFolded();
    QString found;
    forEachEntry(folder, [&](const char* entry) {
        const size_t length = std::strlen(entry);
        const bool asciiEntry = isAscii(QByteArray::fromRawData(entry, qsizetype(length)));
        if (asciiName && asciiEntry) {
            if (length != size_t(wanted.size()) || ::strcasecmp(entry, wanted.constData()) != 0)
                return false;
        } else if (QFile::decodeName(entry).toCaseFolded() != folded) {
            return false;
        }
        found = QFile::decodeName(entry);
        return true;
    });
    return found;
}

QSet<QString> foldedEntries(const QString& folder) {
    QSet<QString> names;
    if (withKeptEntries(folder, [&](const QHash<QString, QString>& entries) {
            for (auto it = entries.keyBegin(); it != entries.keyEnd(); ++it)
                names.insert(*it);
        }))
        return names;
    forEachEntry(folder, [&](const char* entry) {
        names.insert(QFile::decodeName(entry).toCaseFolded());
        return false;
    });
    return names;
}

} // namespace

ExportFolderListing::ExportFolderListing() {
    FolderListings& listings = folderListings();
    const std::lock_guard<std::mutex> lock(listings.mutex);
    ++listings.holders;
}

ExportFolderListing::~ExportFolderListing() {
    FolderListings& listings = folderListings();
    const std::lock_guard<std::mutex> lock(listings.mutex);
    if (--listings.holders == 0) {
        listings.folders.clear();
        listings.exported.clear();
        listings.numberedFrom.clear();
    }
}

namespace {
// Keeps `path` in its folder's listing, and among the exported files when `exported`.
void keepName(const QString& path, bool exported) {
    const SplitPath split = splitPath(path);
    FolderListings& listings = folderListings();
    const std::lock_guard<std::mutex> lock(listings.mutex);
    if (listings.holders == 0)
        return;
    keptEntries(listings, split.folder);
    const QString folded = split.file.toCaseFolded();
    listings.folders[split.folder].insert(folded, split.file);
    if (exported)
        listings.exported[split.folder].insert(folded);
}
} // namespace

void Note_Exported_File(const QString& path) {
    keepName(path, true);
}

void Hold_Export_Name(const QString& path) {
    keepName(path, false);
}

bool Is_File_Of_Running_Export(const QString& path) {
    if (path.isEmpty())
        return false;
    const SplitPath split = splitPath(path);
    FolderListings& listings = folderListings();
    const std::lock_guard<std::mutex> lock(listings.mutex);
    const auto found = listings.exported.constFind(split.folder);
    return found != listings.exported.constEnd() && found->contains(split.file.toCaseFolded());
}

QString Existing_Entry_Ignoring_Case(const QString& path) {
    if (path.isEmpty())
        return QString();
    if (existsExactly(path))
        return path;
    const SplitPath split = splitPath(path);
    const QString entry = findIgnoringCase(split.folder, split.file);
    return entry.isEmpty() ? QString() : split.folder + entry;
}

QString Known_Entry_Ignoring_Case(const QString& path) {
    if (path.isEmpty())
        return QString();
    const SplitPath split = splitPath(path);
    QString kept;
    if (withKeptEntries(split.folder, [&](const QHash<QString, QString>& entries) {
            kept = entries.value(split.file.toCaseFolded());
        }))
        return kept.isEmpty() ? QString() : split.folder + kept;
    return Existing_Entry_Ignoring_Case(path);
}

QString Check_Exist_Path_and_Create_New(const QString& path, int counter) {
    if (path.isEmpty())
        return path;
    if (counter <= 0)
        counter = 1;
    const SplitPath split = splitPath(path);
    const int dot = int(split.file.lastIndexOf(QLatin1Char('.')));
    // A leading dot is part of the name, and a trailing one has no extension after it.
    const bool hasExtension = dot > 0 && dot < split.file.size() - 1;
    const QString base = hasExtension ? split.file.left(dot) : split.file;
    const QString extension = hasExtension ? QLatin1Char('.') + split.file.mid(dot + 1).toUpper() : QString();

    // The first name is made too (its extension upper-cased), and gives way as the numbered ones do.
    const qsizetype limit = File_Name_Byte_Limit(split.folder);
    const QString first = split.folder + Fit_File_Name(limit, base, extension);
    if (Existing_Entry_Ignoring_Case(first).isEmpty())
        return first;
    // A name already as long as the file system allows still takes its number: the name gives way.
    const auto numberedName = [&](int n) {
        return Fit_File_Name(limit, base, QStringLiteral(" (%1)").arg(QString::number(n)) + extension);
    };
    QString candidate = first;
    {
        FolderListings& listings = folderListings();
        const std::lock_guard<std::mutex> lock(listings.mutex);
        if (listings.holders > 0) {
            const QHash<QString, QString>& kept = keptEntries(listings, split.folder);
            int& from = listings.numberedFrom[split.folder + QLatin1Char('\x1f') + (base + extension).toCaseFolded() +
                                              QLatin1Char('\x1f') + QString::number(counter)];
            bool keptSoFar = true;
            for (int n = std::max(counter, from); n > 0 && n < INT_MAX; ++n) {
                const QString name = numberedName(n);
                candidate = split.folder + name;
                if (kept.contains(name.toCaseFolded())) {
                    if (keptSoFar)
                        from = n + 1;
                    continue;
                }
                keptSoFar = false;
                if (!existsExactly(candidate))
                    return candidate;
            }
            Show_NSLog_Message(QStringLiteral("No free file name for %1").arg(path));
            return candidate;
        }
    }
    // Taken: read the folder once and number from there.
    const QSet<QString> taken = foldedEntries(split.folder);
    for (int n = counter; n > 0 && n < INT_MAX; ++n) {
        const QString name = numberedName(n);
        candidate = split.folder + name;
        if (!taken.contains(name.toCaseFolded()) && !existsExactly(candidate))
            return candidate;
    }
    Show_NSLog_Message(QStringLiteral("No free file name for %1").arg(path));
    return candidate;
}

