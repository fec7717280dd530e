#pragma once
// The post-export box: the path and message of the export just done, and a check box that opens
// the exported file, or the folder of a batch, when OK is pressed.
#include <QDialog>

class QCheckBox;
class QLabel;

class Open_Export_Log : public QDialog {
    Q_OBJECT
  public:
    explicit Open_Export_Log(QWidget* parent = nullptr);

    QCheckBox* _open_log_chk = nullptr;
    QLabel* _open_log_path = nullptr;
    QLabel* _open_log_message = nullptr;

  public slots:
    // Opens Export_File_Path when the check box is ticked; both empty the export's path and
    // message and leave the check box ticked for the next opening.
    void OKPressed();
    void CancelPressed();

  protected:
    // Escape and the close button are a Cancel.
    void reject() override;

  private:
    void finish(int code);
};

// GUI thread: shows the box for Export_File_Path and Export_File_Message through the modal
// runner; answers 1 after OK, 0 after Cancel. The check box offers to open the folder when the
// path is one, otherwise the file under `fileCaption`.
int Open_Export_File_Box(QWidget* parent = nullptr, const QString& fileCaption = QStringLiteral("Open exported file."));
