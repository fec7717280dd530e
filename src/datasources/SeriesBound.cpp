#include "datasources/SeriesBound.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(kMaxSeriesValues == 1048576, "the messages below spell the bound out");

namespace {

// Counts line feeds piece by piece, keeping apart those after the last byte that is not blank,
// which the read rule trims away with the end of the text.
struct LineFeedCount {
    qsizetype counted = 0;
    qsizetype sinceLastSolid = 0;
    void add(const char* data, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            if (c == '\n') {
                ++counted;
                ++sinceLastSolid;
            } else if (c > 0x20) {
                sinceLastSolid = 0;
            }
        }
    }
    qsizetype values() const { return counted - sinceLastSolid + 1; }
};

} // namespace

qsizetype Series_Value_Count_Bound(const QByteArray& bytes) {
    LineFeedCount count;
    count.add(bytes.constData(), bytes.size());
    return count.values();
}

QString Series_Too_Large_Message(const QString& path) {
    return QStringLiteral("The series file \"%1\" is larger than 256 MB or holds more than 1,048,576 values, and cannot "
                          "be read.")
        .arg(path);
}

QString Series_Unreadable_Message(const QString& path) {
    return QStringLiteral("The series file \"%1\" cannot be read.").arg(path);
}

QString Series_File_Bound_Failure(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Series_Unreadable_Message(path);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Series_Unreadable_Message(path);
    }
    if (status.st_size > kMaxSeriesFileBytes) {
        ::close(fd);
        return Series_Too_Large_Message(path);
    }
    LineFeedCount count;
    qint64 total = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return Series_Unreadable_Message(path);
        }
        if (got == 0)
            break;
        total += got;
        count.add(buffer, got);
        // A file that grew after the look stops at the bound.
        if (total > kMaxSeriesFileBytes) {
            ::close(fd);
            return Series_Too_Large_Message(path);
        }
    }
    ::close(fd);
    return count.values() > kMaxSeriesValues ? Series_Too_Large_Message(path) : QString();
}

QString Import_Too_Large_Message() {
    return QStringLiteral("The file is larger than 256 MB or holds more than 1,048,576 values, and cannot be imported.");
}

// A file's last line usually ends with a break that starts no value: the count of breaks alone
// is held against the bound, and the values made are counted again by the import.
bool Import_Over_Value_Bound(const QByteArray& bytes, bool csv) {
    return tw::Count_Text_Breaks(bytes, csv, kMaxSeriesValues) > kMaxSeriesValues;
}

bool Import_Over_Value_Bound(const QString& text, bool csv) {
    return tw::Count_Text_Breaks(QStringView(text), csv, kMaxSeriesValues) > kMaxSeriesValues;
}
