#pragma once
// Open, save and folder panels behind one replaceable chooser: non-native file dialogs in
// the program, scripted paths or a cancel in tests.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tw {

enum class FileChooserKind { Open, Save, Folder };

struct FileChooserRequest {
    FileChooserKind kind = FileChooserKind::Open;
    QString title;
    QString directory;
    QString suggestedName;      // save panels
    QStringList extensions;     // without dots; empty allows every file
    // Save panels: a combo of this name under the file list, holding exactly `accessoryChoices`
    // with the first selected (the save panel's accessory view); none when the name is empty.
    QString accessoryComboName;
    QStringList accessoryChoices;
    // With the accessory: the extension a row stands for. A change of row then gives the name
    // field that extension in place of its own and allows only that type from then on.
    std::function<QString(int row)> accessoryExtensionForRow;
};

// The chosen path (empty when cancelled) and the accessory's row at that moment (-1: none).
struct FileChooserAnswer {
    QString path;
    int accessoryRow = -1;
};

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The chosen path, or the empty string when cancelled.
    virtual QString choose(const FileChooserRequest& request) = 0;
    // The same with the accessory's row; choosers without one answer its first row.
    virtual FileChooserAnswer chooseWithAccessory(const FileChooserRequest& request) {
        return FileChooserAnswer{choose(request), request.accessoryChoices.isEmpty() ? -1 : 0};
    }
};

// Installs the chooser; returns the previous one. With none installed every panel cancels.
std::shared_ptr<FileChooser> setFileChooser(std::shared_ptr<FileChooser> chooser);
QString runFileChooser(const FileChooserRequest& request);
FileChooserAnswer runFileChooserWithAccessory(const FileChooserRequest& request);

// The name filter of a request: each extension in both letter cases ("*.png *.PNG").
QString fileChooserFilter(const QStringList& extensions);

// The program's chooser: QFileDialog, not native, files only for open and save panels.
std::shared_ptr<FileChooser> makeFileDialogChooser();

} // namespace tw
