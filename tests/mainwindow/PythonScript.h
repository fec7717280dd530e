#pragma once
// Workbooks and other fixtures the tests make with Python (openpyxl at hand).
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs `script` with `args` as its arguments; yes when it succeeded.
inline bool runPython(const QString& script, const QStringList& args) {
    QProcess python;
    python.start(QStringLiteral(TAGWRIGHT_PYTHON), QStringList{QStringLiteral("-c"), script} + args);
    return python.waitForFinished(120000) && python.exitStatus() == QProcess::NormalExit &&
           python.exitCode() == 0;
}

// The same with `path` as its one argument.
inline bool runPython(const QString& script, const QString& path) {
    return runPython(script, QStringList{path});
}
