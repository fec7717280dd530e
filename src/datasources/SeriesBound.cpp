#include "datasources/SeriesBound.h"

#include <QFile>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(kMaxSeriesValues == 1048576, "the messages below spell the bound out");

namespace {

bool blankByte(char c) { return (c >= 0x09 && c <= 0x0D) || c == ' '; }
bool controlByte(char c) { return static_cast<unsigned char>(c) < 0x20; }

// Counts, piece by piece, the line feeds before the end Series_Text_End finds: those after the
// last byte that is not blank or a control go with the trimmed end, unless a control after them
// stops the trim's first step and a space before that control its second.
struct LineFeedCount {
    qsizetype counted = 0;
    qsizetype atLastSolid = 0;
    qsizetype atLastSpace = -1;   // after the last solid byte; -1: none
    qsizetype atKeptSpace = -1;   // the last such space before a control; -1: none
    void add(const char* data, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            const char c = data[i];
            if (c == '\n') {
                ++counted;
            } else if (c == ' ') {
                atLastSpace = counted;
            } else if (!controlByte(c)) {
                atLastSolid = counted;
                atLastSpace = atKeptSpace = -1;
            } else if (!blankByte(c)) {
                atKeptSpace = atLastSpace;
            }
        }
    }
    qsizetype values() const { return (atKeptSpace >= 0 ? atKeptSpace : atLastSolid) + 1; }
};

} // namespace

SeriesTextEnd Series_Text_End(QByteArrayView bytes) {
    SeriesTextEnd text{bytes.size(), false};
    while (text.end > 0 && blankByte(bytes[text.end - 1]))
        --text.end;
    if (text.end == 0 || !controlByte(bytes[text.end - 1]))
        return text;
    text.blanksDone = true;
    while (text.end > 0 && controlByte(bytes[text.end - 1]))
        --text.end;
    return text;
}

qsizetype Series_Value_Count_Bound(QByteArrayView bytes) {
    qsizetype values = 1;
    const char* at = bytes.data();
    const char* const end = at + Series_Text_End(bytes).end;
    while (at < end && (at = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at))))) {
        ++values;
        ++at;
    }
    return values;
}

bool Series_Bytes_Within_Bound(QByteArrayView bytes) {
    return bytes.size() <= kMaxSeriesFileBytes && Series_Value_Count_Bound(bytes) <= kMaxSeriesValues;
}

QString Series_Too_Large_To_Save_Message(const QString& name) {
    return QStringLiteral("The series \"%1\" would be larger than %2 or hold more than 1,048,576 values, and cannot "
                          "be saved.")
        .arg(name, tw::Text_File_Bound_Text());
}

QString Series_Too_Large_Message(const QString& path) {
    return QStringLiteral("The series file \"%1\" is larger than %2 or holds more than 1,048,576 values, and cannot "
                          "be read.")
        .arg(path, tw::Text_File_Bound_Text());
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
    return QStringLiteral("The file is larger than %1 or holds more than 1,048,576 values, and cannot be imported.")
        .arg(tw::Text_File_Bound_Text());
}

// A file's last line usually ends with a break that starts no value: the count of breaks alone
// is held against the bound, and the values made are counted again by the import.
bool Import_Over_Value_Bound(const QByteArray& bytes, bool csv) {
    return tw::Count_Text_Breaks(bytes, csv, kMaxSeriesValues) > kMaxSeriesValues;
}

bool Import_Over_Value_Bound(const QString& text, bool csv) {
    return tw::Count_Text_Breaks(QStringView(text), csv, kMaxSeriesValues) > kMaxSeriesValues;
}
