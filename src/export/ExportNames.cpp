#include "export/ExportNames.h"
#include "model/FileHelpers.h"

#include "export/ExportGlobals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QFile>
#include <QTextBoundaryFinder>

namespace {

// Room a name must leave for " (n)" with the largest counter.
constexpr int kCounterBytes = 13;
constexpr int kMaxFileNameBytes = 255;

bool isAscii(const QByteArray& bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Drops NUL, which no file name can hold, and makes other control characters visible as "_".
QString withoutControlCharacters(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c.unicode() == 0)
            continue;
        out += c.category() == QChar::Other_Control ? QLatin1Char('_') : c;
    }
    return out;
}

// The longest start of `name` that ends on a character boundary and takes at most `bytes` in
// the file system's encoding.
QString cutToBytes(const QString& name, int bytes) {
    if (QFile::encodeName(name).size() <= bytes)
        return name;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        if (QFile::encodeName(name.left(next)).size() > bytes)
            break;
        end = next;
    }
    return name.left(end);
}

} // namespace

QString Create_And_Check_File_Name(const QString& folder, const QString& name, bool use_counter,
                                   int current_counter) {
    return Create_And_Check_File_Name(folder, name, use_counter, current_counter, file_path_ext.get());
}

QString Create_And_Check_File_Name(const QString& folder, const QString& name, bool use_counter, int current_counter,
                                   const QString& extension) {
    QString clean = withoutControlCharacters(Remove_Reserve_Char_In_File_Name(name));
    if (extension.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0 && !isAscii(clean.toUtf8()))
        clean = QStringLiteral("Zelk_PDF_Label");
    const QString dottedExtension = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    clean = cutToBytes(clean, kMaxFileNameBytes - kCounterBytes - int(QFile::encodeName(dottedExtension).size()));
    if (clean.isEmpty()) {
        Show_NSLog_Message(QStringLiteral("No usable file name in \"%1\"").arg(name));
        return QString();
    }
    const QString prefix = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QString path = prefix + clean + dottedExtension;
    if (!use_counter)
        return path;
    if (current_counter > 0)
        path = prefix + QStringLiteral("%1 (%2)").arg(clean, QString::number(current_counter)) + dottedExtension;
    return Check_Exist_Path_and_Create_New(path, current_counter);
}
