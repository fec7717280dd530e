#include "export/ExportNames.h"
#include "model/FileHelpers.h"

#include "export/ExportGlobals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QFile>

namespace {

// Room a name must leave for " (n)" with the largest counter.
constexpr int kCounterBytes = 13;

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

// The name as a file name may hold it.
QString cleaned(const QString& name) {
    return withoutControlCharacters(Remove_Reserve_Char_In_File_Name(name));
}

} // namespace

QString Create_And_Check_File_Name(const QString& folder, const QString& name, bool use_counter,
                                   int current_counter) {
    return Create_And_Check_File_Name(folder, name, use_counter, current_counter, file_path_ext.get());
}

QString Create_And_Check_File_Name(const QString& folder, const QString& name, bool use_counter, int current_counter,
                                   const QString& extension, const QString& kept) {
    QString clean = cleaned(name + kept);
    if (extension.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0 && !isAscii(clean.toUtf8()))
        clean = QStringLiteral("Zelk_PDF_Label");
    const QString dottedExtension = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    const qsizetype room =
        File_Name_Byte_Limit(folder) - kCounterBytes - QFile::encodeName(dottedExtension).size();
    // The kept part as it ends the cleaned name (cleaning trims only the ends, and its start is
    // no end of the whole).
    QString tail = cleaned(QLatin1Char('x') + kept).mid(1);
    if (!clean.endsWith(tail))
        tail.clear();
    clean = QFile::encodeName(tail).size() < room ? Fit_File_Name(room, clean.chopped(tail.size()), tail)
                                                  : Cut_Name_To_Bytes(clean, room);
    if (clean.isEmpty()) {
        Show_NSLog_Message(QStringLiteral("No usable file name in \"%1\"").arg(name + kept));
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
