#pragma once
// Access to zip packages: unpacking a whole package into a folder, reading named entries
// straight into memory, and packing files and folders into a new package. The zip format
// itself is minizip's.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

// What went wrong, when a caller asks: domain "SSZipArchiveErrorDomain", a code and a text.
struct SSZipError {
    QString domain;
    int code = 0;
    QString description;
};

// Bounds on what one unpack may inflate. A package over them fails before anything more is
// written; the defaults are far above any workbook the program reads.
struct SSZipLimits {
    int64_t maxEntryBytes = int64_t(256) << 20; // 256 MiB per entry
    int64_t maxTotalBytes = int64_t(1) << 30;   // 1 GiB per unpack
    int64_t maxEntries = 65536;
};

class SSZipArchive {
public:
    enum ErrorCode {
        OpenFailed = -1,        // "failed to open zip file"
        NoFirstFile = -2,       // "failed to open first file in zip file"
        EntryFailed = -3,       // an entry could not be opened or its information read
        UnsafeName = -4,        // an entry would land outside the destination folder
        OverLimit = -5,         // the package inflates to more than the limits allow
        DamagedEntry = -6,      // read error, truncated data or checksum mismatch
        WriteFailed = -7,       // a folder or file of the destination could not be made
    };

    // Unpacks every entry into `destination` (made when missing). Fails on the first entry
    // that cannot be unpacked whole; a file is only ever replaced by a complete copy.
    static bool unzipFileAtPath(const QString& path, const QString& destination, bool overwrite,
                                const QString& password = QString(), SSZipError* error = nullptr,
                                const SSZipLimits& limits = SSZipLimits());

    // Reads the entries named (exact names, as the package lists them) into memory; an entry the
    // package lacks is left out of `entries`. Nothing is written to disk and no other entry is
    // inflated. Fails on a package that cannot be opened, a named entry that is damaged or larger
    // than `limits.maxEntryBytes`, or more than `limits.maxEntries` entries walked.
    static bool readEntries(const QString& path, const QStringList& names, QMap<QString, QByteArray>& entries,
                            SSZipError* error = nullptr, const SSZipLimits& limits = SSZipLimits());

    // The names of the package's entries, as its central directory lists them; nothing is
    // inflated. Fails on a package that cannot be opened or lists more than `limits.maxEntries`.
    static bool entryNames(const QString& path, QStringList& names, SSZipError* error = nullptr,
                           const SSZipLimits& limits = SSZipLimits());

    // Creates (or truncates) the archive and adds each listed file or folder under its last
    // path component. True only when the archive was made and every item went into it.
    static bool createZipFileAtPath(const QString& path, const QStringList& paths);

    ~SSZipArchive();
    SSZipArchive(const SSZipArchive&) = delete;
    SSZipArchive& operator=(const SSZipArchive&) = delete;

private:
    SSZipArchive() = default;
    void initWithPath(const QString& path);
    bool open();
    bool writeFile(const QString& relativeName, const QString& basePath);
    bool close();
    bool addFolderEntry(const QString& name);
    bool addFileEntry(const QString& name, const QString& fullPath);

    QString _path;
    void* _zip = nullptr;
};
