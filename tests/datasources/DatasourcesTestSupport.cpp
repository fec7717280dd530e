/*
 * Gives tests a way to build packages and inspect them from outside. Files go from a map to disk
 * and into a zip through SSZipArchive, and Python's zipfile lists the result. Both Python helpers
 * go through runProgram, which folds a timeout or crash into -1.
 */
#include "DatasourcesTestSupport.h"

#include "datasources/SSZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace dstest {

QString sourceDir() {
    return QStringLiteral(DATASOURCES_TEST_DIR);
}

int runProgram(const QString& program, const QStringList& args, QByteArray* output, int timeoutMs) {
    QProcess process;
    // Standard error joins standard output, so a Python traceback reaches the caller's output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Lets the killed process end before its remaining output is read and the QProcess is
        // destroyed.
        process.waitForFinished(5000);
        if (output)
            *output = process.readAll() + "\n(timed out)";
        return -1;
    }
    if (output)
        *output = process.readAll();
    // After a crash the exit code means nothing, so -1 stands in for it.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool runPython(const QString& script, const QStringList& args, QByteArray* output, int timeoutMs) {
    QByteArray out;
    const int code =
        runProgram(QStringLiteral(TAGWRIGHT_PYTHON), QStringList{sourceDir() + QLatin1Char('/') + script} + args, &out, timeoutMs);
    if (output)
        *output = out;
    return code == 0;
}

void writeFiles(const QString& folder, const QMap<QString, QByteArray>& files) {
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        // A key may hold subfolders: "a/b.txt" needs folder/a before the file can be opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(it.value());
    }
}

bool makePackage(const QString& scratch, const QString& zipPath, const QMap<QString, QByteArray>& files) {
    // Numbers each call's folder (pkg1, pkg2), so one package's files don't mix with another's.
    static int counter = 0;
    const QString folder = scratch + QStringLiteral("/pkg%1").arg(++counter);
    QDir().mkpath(folder);
    writeFiles(folder, files);
    QStringList paths;
    for (const QString& item : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        paths.append(folder + QLatin1Char('/') + item);
    return SSZipArchive::createZipFileAtPath(zipPath, paths);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // An unopenable file gives the same empty array as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList zipEntries(const QString& zipPath) {
    QByteArray out;
    const QString code = QStringLiteral(
        "import sys, zipfile\n"
        "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
        "    print(i.filename, i.compress_type, '%d-%d-%d-%d-%d-%d' % i.date_time, i.file_size)\n");
    // On failure the list holds one "error: " item with Python's output.
    if (runProgram(QStringLiteral(TAGWRIGHT_PYTHON), {QStringLiteral("-c"), code, zipPath}, &out) != 0)
        return {QStringLiteral("error: ") + QString::fromUtf8(out)};
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace dstest
