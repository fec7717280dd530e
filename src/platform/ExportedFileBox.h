#pragma once
// The post-export box: the message and path of the export just done, and a check box that opens
// the exported file, or the folder of a batch, when OK is pressed.
#include <QDialog>

class QCheckBox;
class QLabel;
namespace tw {
class MessageText;
}

class Open_Export_Log : public QDialog {
    Q_OBJECT
  public:
    Open_Export_Log(const QString& path, QWidget* parent = nullptr);

    QCheckBox* _open_log_chk = nullptr;
    tw::MessageText* _open_log_path = nullptr; // shown whole, selectable, copied as written
    QLabel* _open_log_message = nullptr;

  public slots:
    // Opens the path when the check box is ticked.
    void OKPressed();
    void CancelPressed();

  protected:
    // Escape and the close button are a Cancel.
    void reject() override;

  private:
    QString path_;
};

// GUI thread: shows the box for `path` and `message` through the modal runner; answers 1 after
// OK, 0 after Cancel. The check box offers to open the folder when the path is one, otherwise
// the file under `fileCaption`.
int Show_Exported_File_Box(QWidget* parent, const QString& path, const QString& message,
                           const QString& fileCaption = QStringLiteral("Open exported file."));
