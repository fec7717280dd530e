#include "platform/FileChooser.h"

#include "platform/ModalRunner.h"

#include <QFileDialog>
#include <QMutex>

namespace tw {

namespace {
QMutex& chooserMutex() {
    static QMutex m;
    return m;
}
std::shared_ptr<FileChooser>& installed() {
    static std::shared_ptr<FileChooser> c;
    return c;
}

class FileDialogChooser final : public FileChooser {
  public:
    QString choose(const FileChooserRequest& request) override {
        QFileDialog dialog(nullptr, request.title, request.directory);
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        switch (request.kind) {
        case FileChooserKind::Open:
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            break;
        case FileChooserKind::Save:
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            if (!request.suggestedName.isEmpty())
                dialog.selectFile(request.suggestedName);
            break;
        case FileChooserKind::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly, true);
            break;
        }
        if (request.kind != FileChooserKind::Folder && !request.extensions.isEmpty())
            dialog.setNameFilter(fileChooserFilter(request.extensions));
        // Through the one modal runner, so a tool or a test sees the panel like any other window.
        if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().front();
    }
};
} // namespace

std::shared_ptr<FileChooser> setFileChooser(std::shared_ptr<FileChooser> chooser) {
    QMutexLocker lock(&chooserMutex());
    std::swap(installed(), chooser);
    return chooser;
}

QString runFileChooser(const FileChooserRequest& request) {
    std::shared_ptr<FileChooser> chooser;
    {
        QMutexLocker lock(&chooserMutex());
        chooser = installed();
    }
    return chooser ? chooser->choose(request) : QString();
}

QString fileChooserFilter(const QStringList& extensions) {
    QStringList patterns;
    for (const QString& ext : extensions) {
        patterns << QStringLiteral("*.") + ext.toLower();
        if (ext.toUpper() != ext.toLower())
            patterns << QStringLiteral("*.") + ext.toUpper();
    }
    patterns.removeDuplicates();
    return QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
}

std::shared_ptr<FileChooser> makeFileDialogChooser() {
    return std::make_shared<FileDialogChooser>();
}

} // namespace tw
