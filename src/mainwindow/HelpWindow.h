#pragma once
// The Help and About windows. Each runs modally and is put away when the run ends; a failure
// while it runs goes to the log.
#include "platform/ModalDialog.h"

// What the program does and where things are.
class HelpWindow : public ModalDialog {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);
    static QString helpText();
    static void run(QWidget* parent);
};

// The program's name and version.
class AboutWindow : public ModalDialog {
    Q_OBJECT

  public:
    explicit AboutWindow(QWidget* parent = nullptr);
    static QString versionText();
    static void run(QWidget* parent);
};
