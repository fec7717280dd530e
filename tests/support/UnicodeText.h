#pragma once
// A text as spreadsheet programs save it for other programs: "Unicode text" is UTF-16 with its
// byte-order mark (little-endian on Windows, big-endian from some Mac programs); UTF-8 is what
// most others write. The text's own line ends are kept.
#include <QByteArray>
#include <QString>
#include <QStringEncoder>

enum class SavedAs { Utf8, Utf16LittleEndian, Utf16BigEndian };

inline QByteArray Saved_Text(const QString& text, SavedAs as) {
    switch (as) {
    case SavedAs::Utf8:
        return text.toUtf8();
    case SavedAs::Utf16LittleEndian:
        return QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(text);
    case SavedAs::Utf16BigEndian:
        return QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom).encode(text);
    }
    return {};
}

inline const char* Saved_As_Name(SavedAs as) {
    switch (as) {
    case SavedAs::Utf8:
        return "UTF-8";
    case SavedAs::Utf16LittleEndian:
        return "UTF-16 LE";
    case SavedAs::Utf16BigEndian:
        return "UTF-16 BE";
    }
    return "";
}
