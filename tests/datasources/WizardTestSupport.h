#pragma once
// Shared by the series wizard's, the generator's and the backup window's tests: a series folder
// of the test's own, and the text of a file.
#include "datasources/SeriesStore.h"
#include "model/Globals.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace wiztest {

// The series folder of one test ("DataSet" inside a scratch folder), put back afterwards.
struct SeriesFolder {
    QTemporaryDir scratch;
    QString saved = Data_Folder_Path;
    QString path = scratch.filePath(QStringLiteral("DataSet"));
    SeriesFolder() {
        QDir().mkpath(path);
        Data_Folder_Path = path;
    }
    ~SeriesFolder() { Data_Folder_Path = saved; }
    QString file(const QString& name) const { return QDir(path).filePath(name); }
    void write(const QString& fileName, const QByteArray& bytes) const {
        QFile out(file(fileName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray read(const QString& fileName) const {
        QFile in(file(fileName));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    QStringList entries() const {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace wiztest
