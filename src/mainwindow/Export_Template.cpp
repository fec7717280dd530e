/*
 * Builds the naming dialog and judges the typed name when OK is clicked. The text is cleaned
 * first, then checked for being empty and for clashing with a template on disk. A refused name
 * leaves the dialog open for another try, while an accepted one goes into the global before the
 * run ends. A caller renaming a template has to set template_passed before OK is clicked.
 */
#include "mainwindow/Export_Template.h"

#include "mainwindow/TemplateFolders.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/StringHelpers.h"
#include "platform/OneLineText.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString export_template_name;

namespace {
// Expects the bare name: the folder and the design extension are added here.
bool templateExists(const QString& name) {
    return QFileInfo::exists(User_Templates_Folder() + QLatin1Char('/') + name + QLatin1Char('.') + design_file_EXT);
}
} // namespace

Export_Template::Export_Template(QWidget* parent) {
    window = new ModalDialog(parent, "Export_Template");
    window->setWindowTitle(QStringLiteral("Save as Template"));
    auto* column = new QVBoxLayout(window);
    column->addWidget(new QLabel(QStringLiteral("Template name:")));
    template_name = new QLineEdit;
    template_name->setObjectName(QStringLiteral("template_name"));
    template_name->setMinimumWidth(300);
    tw::keepOneLine(template_name);
    column->addWidget(template_name);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* cancel = addDialogButton(row, QStringLiteral("Cancel"), "cancel_button");
    QPushButton* ok = addDialogButton(row, QStringLiteral("OK"), "ok_button");
    ok->setDefault(true);
    column->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, window, [this] { OK_Clicked(); });
    QObject::connect(cancel, &QPushButton::clicked, window, [this] { Cancel_Clicked(); });
    window->onClose = [this] { Cancel_Clicked(); };
}

Export_Template::~Export_Template() {
    // The QPointer is null if the parent has already destroyed the window, and deleting null does
    // nothing.
    delete window.data();
}

void Export_Template::OK_Clicked() {
    const QString name = Typed_File_Name(template_name->text());
    if (name.isEmpty()) {
        Show_MessageBox_No_Thread(QStringLiteral("Please enter template name."));
        return;
    }
    // A new template may replace an existing one after a Yes. A rename may not: with "A" passed
    // in, typing "A" is accepted, and typing "B" is refused when B exists.
    if (template_passed.isEmpty()) {
        if (templateExists(name) &&
            !Show_YES_NO_MessageBox(QStringLiteral(
                "Template with this name already exists, Do you want to replace the existing template?")))
            return;
    } else if (template_passed != name && templateExists(name)) {
        Show_MessageBox_No_Thread(QStringLiteral("Template with this name already exists."));
        return;
    }
    export_template_name = name;
    window->done(1);
}

void Export_Template::Cancel_Clicked() {
    template_name->clear();
    window->done(0);
}
