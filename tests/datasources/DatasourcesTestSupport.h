#pragma once
// Shared by the data-source tests: scratch folders, the Python checkers and small packages.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace dstest {

// The folder of this test folder's scripts and fixtures.
QString sourceDir();
// Runs one of the scripts beside the tests with the system Python; false (with the output
// in `output`) when it fails. `timeoutMs` bounds it.
bool runPython(const QString& script, const QStringList& args, QByteArray* output = nullptr, int timeoutMs = 120000);
// Runs a program with arguments; its exit code, or -1 when it did not finish.
int runProgram(const QString& program, const QStringList& args, QByteArray* output = nullptr, int timeoutMs = 120000);

// Writes each (relative name, content) into `folder`, making the folders on the way.
void writeFiles(const QString& folder, const QMap<QString, QByteArray>& files);
// Writes the files into a fresh folder inside `scratch` and packs its top items into `zipPath`.
bool makePackage(const QString& scratch, const QString& zipPath, const QMap<QString, QByteArray>& files);
QByteArray readFile(const QString& path);

// Names of a package's entries with their method, date and size, as Python's zipfile reads them:
// one line "name method date_time size" per entry.
QStringList zipEntries(const QString& zipPath);

} // namespace dstest
