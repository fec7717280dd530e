/*
 * Keeps one process-wide chooser behind a mutex and sends each panel request to it. The two run
 * functions take their own reference to the installed chooser and then call it, answering an empty
 * path when there is none. The QFileDialog chooser builds a fresh dialog per request, sets it up
 * by kind, adds the optional format combo to save panels and runs it through the modal runner. Its
 * plain choose() is the accessory version with the row dropped.
 */
#include "platform/FileChooser.h"

#include "platform/ModalRunner.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>

namespace tw {

namespace {
QMutex& chooserMutex() {
    static QMutex m;
    return m;
}
// Read or change this only while holding chooserMutex().
std::shared_ptr<FileChooser>& installed() {
    static std::shared_ptr<FileChooser> c;
    return c;
}

// The name field's text with `extension` in place of its own.
QString withExtension(const QString& name, const QString& extension) {
    // Only the last dot counts: "label.v2.eps" with "png" becomes "label.v2.png". A dot in first
    // place is not taken for an extension, so ".eps" becomes ".eps.png".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot > 0 ? name.left(dot) : name) + QLatin1Char('.') + extension;
}

QComboBox* addAccessoryCombo(QFileDialog& dialog, const FileChooserRequest& request) {
    // The combo goes into a new row below the dialog's own grid; a dialog without a grid layout
    // gets no accessory, and the row is then answered as -1.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (request.accessoryComboName.isEmpty() || !grid)
        return nullptr;
    auto* combo = new QComboBox(&dialog);
    combo->setObjectName(request.accessoryComboName);
    combo->clear();
    combo->addItems(request.accessoryChoices);
    combo->setCurrentIndex(request.accessoryChoices.isEmpty() ? -1 : 0);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Format:"), &dialog), row, 0);
    grid->addWidget(combo, row, 1);
    // Connected after the first row is selected, so filling the combo leaves the request's own
    // filter and suffix in force until the row changes.
    if (request.accessoryExtensionForRow) {
        const auto extensionFor = request.accessoryExtensionForRow;
        QObject::connect(combo, &QComboBox::currentIndexChanged, &dialog, [&dialog, extensionFor](int chosen) {
            const QString extension = extensionFor(chosen);
            if (extension.isEmpty())
                return;
            dialog.setNameFilter(fileChooserFilter({extension}));
            dialog.setDefaultSuffix(extension);
            // "fileNameEdit" is the object name Qt gives the name field of its own dialog; if it
            // is not found, only the filter and suffix change.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                if (!name->text().isEmpty())
                    name->setText(withExtension(name->text(), extension));
        });
    }
    return combo;
}

class FileDialogChooser final : public FileChooser {
  public:
    QString choose(const FileChooserRequest& request) override { return chooseWithAccessory(request).path; }

    FileChooserAnswer chooseWithAccessory(const FileChooserRequest& request) override {
        QComboBox* accessory = nullptr;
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
            // A name typed without the extension gets the first one.
            if (!request.extensions.isEmpty())
                dialog.setDefaultSuffix(request.extensions.front());
            accessory = addAccessoryCombo(dialog, request);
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
        // The combo belongs to the dialog, so its row is read here, before the dialog is destroyed
        // on return.
        return FileChooserAnswer{dialog.selectedFiles().front(), accessory ? accessory->currentIndex() : -1};
    }
};
} // namespace

std::shared_ptr<FileChooser> setFileChooser(std::shared_ptr<FileChooser> chooser) {
    QMutexLocker lock(&chooserMutex());
    // After the swap the parameter holds the previous chooser, which is returned; passing null
    // uninstalls the current one.
    std::swap(installed(), chooser);
    return chooser;
}

QString runFileChooser(const FileChooserRequest& request) {
    std::shared_ptr<FileChooser> chooser;
    {
        // The lock covers only the copy. Held during choose(), it would block setFileChooser() for
        // as long as the panel is open; the copied pointer keeps the chooser alive if it is
        // replaced meanwhile.
        QMutexLocker lock(&chooserMutex());
        chooser = installed();
    }
    return chooser ? chooser->choose(request) : QString();
}

FileChooserAnswer runFileChooserWithAccessory(const FileChooserRequest& request) {
    std::shared_ptr<FileChooser> chooser;
    {
        QMutexLocker lock(&chooserMutex());
        chooser = installed();
    }
    return chooser ? chooser->chooseWithAccessory(request) : FileChooserAnswer{};
}

QString fileChooserFilter(const QStringList& extensions) {
    QStringList patterns;
    for (const QString& ext : extensions) {
        patterns << QStringLiteral("*.") + ext.toLower();
        // An extension without letters, such as "001", has one spelling and gives one pattern.
        if (ext.toUpper() != ext.toLower())
            patterns << QStringLiteral("*.") + ext.toUpper();
    }
    // A request naming both "jpg" and "JPG" would otherwise list each pattern twice.
    patterns.removeDuplicates();
    return QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
}

std::shared_ptr<FileChooser> makeFileDialogChooser() {
    return std::make_shared<FileDialogChooser>();
}

} // namespace tw
