/*
 * Turns the answer of a save panel into the path to write. An answer without an accepted extension
 * gets the default one, and if the longer name is already taken the user is asked; No starts
 * another round of the panel.
 */
#include "model/SavePanelFile.h"

#include "model/Alerts.h"

#include <QFileInfo>

QString Save_Path_With_Extension(const QString& chosen, const QStringList& extensions, const QString& added) {
    const QString suffix = QFileInfo(chosen).suffix();
    for (const QString& extension : extensions)
        if (suffix.compare(extension, Qt::CaseInsensitive) == 0)
            return chosen;
    return chosen + QLatin1Char('.') + added;
}

bool Ask_To_Replace_File(const QString& path) {
    return Show_YES_NO_MessageBox(
        QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()));
}

QString Choose_File_To_Write(tw::FileChooserRequest request, const QString& added,
                             const std::function<QString(tw::FileChooserRequest&)>& runPanel) {
    for (;;) {
        const QString chosen = runPanel ? runPanel(request) : tw::runFileChooser(request);
        if (chosen.isEmpty())
            return chosen;
        const QString path = Save_Path_With_Extension(chosen, request.extensions, added);
        // A symbolic link that points nowhere is a name taken all the same.
        const QFileInfo final(path);
        // Only a name altered here needs the question: "a" may have become "a.png" while an a.png
        // exists.
        if (path == chosen || !(final.exists() || final.isSymLink()) || Ask_To_Replace_File(path))
            return path;
        const QFileInfo typed(chosen);
        // The request is this function's own copy, so the next round's folder and name do not
        // reach the caller's.
        request.directory = typed.absolutePath();
        request.suggestedName = typed.fileName();
    }
}
