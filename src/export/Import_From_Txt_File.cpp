#include "export/Import_From_Txt_File.h"

#include "datasources/DataTableView.h"
#include "model/Alerts.h"
#include "model/Log.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

bool overwrite_text_load_row = true;

const QStringList& Value_List_Text_File_Types() {
    static const QStringList types = {"txt", "TXT", "rtf", "csv", "CSV"};
    return types;
}

namespace {
template <typename T> T* named(T* widget, const char* name, const QString& spoken) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(spoken);
    return widget;
}
} // namespace

Import_From_Txt_File* Import_From_Txt_File::defaultInstance() {
    static Import_From_Txt_File* made = new Import_From_Txt_File;
    return made;
}

Import_From_Txt_File::Import_From_Txt_File() {
    window = Make_Data_Window("Import_TXT_File_Window", QStringLiteral("Import List"));
    auto* column = new QVBoxLayout(window);
    window->setMinimumWidth(460);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("File:")));
    file_path_txt = named(new QLineEdit, "file_path_txt", QStringLiteral("File"));
    browse_btn = named(new QPushButton(QStringLiteral("Browse...")), "BrowsePressed", QStringLiteral("Browse"));
    pathRow->addWidget(file_path_txt, 1);
    pathRow->addWidget(browse_btn);
    column->addLayout(pathRow);
    auto* parts = named(new QGroupBox(QStringLiteral("Create List Option")), "create_list_option",
                        QStringLiteral("Create List Option"));
    auto* partsRow = new QHBoxLayout(parts);
    chk_value = named(new QCheckBox(QStringLiteral("Value")), "chk_value", QStringLiteral("Value"));
    chk_header = named(new QCheckBox(QStringLiteral("Header")), "chk_header", QStringLiteral("Header"));
    chk_footer = named(new QCheckBox(QStringLiteral("Footer")), "chk_footer", QStringLiteral("Footer"));
    chk_pq = named(new QCheckBox(QStringLiteral("PQ")), "chk_pq", QStringLiteral("PQ"));
    for (QCheckBox* box : {chk_value, chk_header, chk_footer, chk_pq})
        partsRow->addWidget(box);
    column->addWidget(parts);
    auto* where = named(new QGroupBox(QStringLiteral("Write rows")), "write_rows", QStringLiteral("Write rows"));
    auto* whereRow = new QHBoxLayout(where);
    radioButton_At_Start = named(new QRadioButton(QStringLiteral("At Start")), "radioButton_At_Start",
                                 QStringLiteral("At Start"));
    radioButton_At_End =
        named(new QRadioButton(QStringLiteral("At End")), "radioButton_At_End", QStringLiteral("At End"));
    whereRow->addWidget(radioButton_At_Start);
    whereRow->addWidget(radioButton_At_End);
    column->addWidget(where);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn = named(new QPushButton(QStringLiteral("Cancel")), "CancelPressed", QStringLiteral("Cancel"));
    ok_btn = named(new QPushButton(QStringLiteral("OK")), "OKPressed", QStringLiteral("OK"));
    ok_btn->setDefault(true);
    buttons->addWidget(cancel_btn);
    buttons->addWidget(ok_btn);
    column->addLayout(buttons);
    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
    QObject::connect(browse_btn, &QPushButton::clicked, window, [this] { BrowsePressed(); });
    QObject::connect(radioButton_At_Start, &QRadioButton::clicked, window, [this] { Start_Radio_Pressed(); });
    QObject::connect(radioButton_At_End, &QRadioButton::clicked, window, [this] { End_Radio_Pressed(); });
}

int Import_From_Txt_File::Open_Wnd(const QString& path) {
    file_path_txt->setText(path);
    for (QCheckBox* box : {chk_value, chk_header, chk_footer, chk_pq})
        box->setChecked(false);
    Start_Radio_Pressed();
    window->setResult(0);
    const int code = tw::runModal(*window);
    window->hide();
    return code;
}

ValueListParts Import_From_Txt_File::parts() const {
    return {chk_value->isChecked(), chk_header->isChecked(), chk_footer->isChecked(), chk_pq->isChecked()};
}

void Import_From_Txt_File::OKPressed() {
    try {
        if (!parts().any()) {
            Show_MessageBox(QStringLiteral("Please select at least one from 'Create List Option'."));
            chk_value->setFocus();
            return;
        }
        overwrite_text_load_row = radioButton_At_Start->isChecked() && !radioButton_At_End->isChecked();
        window->done(1);
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
        window->done(1);
    }
}

void Import_From_Txt_File::CancelPressed() { window->done(0); }

void Import_From_Txt_File::Start_Radio_Pressed() {
    radioButton_At_Start->setChecked(true);
    radioButton_At_End->setChecked(false);
}

void Import_From_Txt_File::End_Radio_Pressed() {
    radioButton_At_End->setChecked(true);
    radioButton_At_Start->setChecked(false);
}

void Import_From_Txt_File::BrowsePressed() {
    tw::FileChooserRequest request;
    request.title = QStringLiteral("Import List");
    request.extensions = Value_List_Text_File_Types();
    const QString path = tw::runFileChooser(request);
    if (!path.isEmpty())
        file_path_txt->setText(path);
}
