#pragma once
// The template naming dialog: asks for a template's name, cleans it for a file name and
// checks it against the user templates. OK ends the run with 1 and leaves the name in
// export_template_name; Cancel ends it with 0. No command opens it yet: saving a template
// names it by itself.
#include "platform/ModalDialog.h"

#include <QString>

class QLineEdit;

class Export_Template {
  public:
    explicit Export_Template(QWidget* parent = nullptr);
    ~Export_Template();
    Export_Template(const Export_Template&) = delete;
    Export_Template& operator=(const Export_Template&) = delete;

    QPointer<ModalDialog> window;
    QLineEdit* template_name = nullptr;
    // The template's present name when one is renamed; empty for a new template.
    QString template_passed;

    void OK_Clicked();
    void Cancel_Clicked();
};

// The name the naming dialog ended with.
extern QString export_template_name;
