#pragma once
// Helpers for the property-list and archive tests: hand-made binary property lists (to
// build the broken and hostile ones no writer makes) and a runner for the plistlib script.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace plisttest {

QByteArray bigEndian(quint64 value, int bytes);

// A binary property list assembled object by object, in the layout of the format:
// header, objects, offset table, trailer.
struct BinaryPlist {
    QList<QByteArray> objects;
    int offsetSize = 4;
    int refSize = 2;
    quint64 top = 0;

    QByteArray bytes() const;
    // Object helpers (references use refSize bytes).
    QByteArray array(const QList<quint64>& refs) const;
    QByteArray dict(const QList<quint64>& keys, const QList<quint64>& values) const;
    static QByteArray ascii(const QByteArray& text);
    static QByteArray integer(quint8 value);
    static QByteArray trueValue();
};

// Runs the plistlib script with the arguments; its exit status, or -1 when it did not run.
// `output` receives what it printed.
int runPlistlibScript(const QStringList& arguments, QString* output = nullptr);

} // namespace plisttest
