/*
 * Puts together binary property lists byte by byte and runs the plistlib script. array(), dict()
 * and the static helpers each return the bytes of one object; the caller places them in `objects`,
 * where the position is the number that references use, and bytes() adds the rest. References are
 * encoded at once, so refSize must be set before array() or dict() is called. Nothing is
 * validated, which lets tests build broken lists.
 */
#include "PlistTestSupport.h"

#include <QProcess>

namespace plisttest {

// Keeps the low `bytes` bytes and drops higher ones: 0x1234 gives 12 34 in two bytes, but 34 in
// one.
QByteArray bigEndian(quint64 value, int bytes) {
    QByteArray out(bytes, '\0');
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        out[i] = char(value & 0xFF);
    return out;
}

namespace {

// A length in an object header: the low nibble, or 0xF and an integer object.
QByteArray header(quint8 type, quint64 count) {
    // Nibble 0xF marks the long form, so a count of 15 already needs it.
    if (count < 15)
        return QByteArray(1, char((type << 4) | count));
    return QByteArray(1, char((type << 4) | 0xF)) + char(0x13) + bigEndian(count, 8);
}

} // namespace

QByteArray BinaryPlist::bytes() const {
    QByteArray out("bplist00");
    QList<quint64> offsets;
    for (const QByteArray& o : objects) {
        // Taken before the object is appended, so the first offset is 8, the length of the header.
        offsets.append(quint64(out.size()));
        out += o;
    }
    const quint64 table = quint64(out.size());
    for (quint64 off : offsets)
        out += bigEndian(off, offsetSize);
    out += QByteArray(6, '\0');
    out += char(offsetSize);
    out += char(refSize);
    out += bigEndian(quint64(objects.size()), 8);
    out += bigEndian(top, 8);
    out += bigEndian(table, 8);
    return out;
}

QByteArray BinaryPlist::array(const QList<quint64>& refs) const {
    QByteArray out = header(0xA, quint64(refs.size()));
    for (quint64 r : refs)
        out += bigEndian(r, refSize);
    return out;
}

QByteArray BinaryPlist::dict(const QList<quint64>& keys, const QList<quint64>& values) const {
    QByteArray out = header(0xD, quint64(keys.size()));
    for (quint64 r : keys)
        out += bigEndian(r, refSize);
    for (quint64 r : values)
        out += bigEndian(r, refSize);
    return out;
}

QByteArray BinaryPlist::ascii(const QByteArray& text) {
    return header(0x5, quint64(text.size())) + text;
}

QByteArray BinaryPlist::integer(quint8 value) {
    return QByteArray(1, char(0x10)) + char(value);
}

QByteArray BinaryPlist::trueValue() {
    return QByteArray(1, char(0x09));
}

int runPlistlibScript(const QStringList& arguments, QString* output) {
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral(ARCHIVE_TEST_DIR "/plistlib_fixtures.py")} + arguments);
    // On a timeout or a crash `output` is left untouched.
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromUtf8(python.readAll());
    return python.exitCode();
}

} // namespace plisttest
