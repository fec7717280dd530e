/*
 * Runs the one reusable import window and leaves its answers where the caller can pick them up.
 * Open_Wnd resets the widgets, blocks in the modal runner and returns only a code; the path and
 * the ticks stay in the widgets, and the row placement goes into the global
 * overwrite_text_load_row. The button handlers end the run through done(), 1 from OK and 0 from
 * Cancel. Since Cancel leaves the global alone, it answers for this run only when the code is 1.
 */
#include "export/Import_From_Txt_File.h"
#include "export/ValueListWindowParts.h"

#include "datasources/DataTableView.h"
#include "model/Alerts.h"
#include "model/Log.h"
#include "platform/ButtonState.h"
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

// Starts as At Start, the choice Open_Wnd also presets; pressing a radio does not change it, OK
// does.
bool overwrite_text_load_row = true;

// The list is built at the first call and lives as long as the process, so the reference can be
// kept.
const QStringList& Value_List_Text_File_Types() {
    static const QStringList types = {"txt", "TXT", "rtf", "csv", "CSV"};
    return types;
}

namespace {
// Returns the widget in its own type, so a control can be created, named and stored in one
// expression.
template <typename T> T* named(T* widget, const char* name, const QString& spoken) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(spoken);
    return widget;
}
} // namespace

// The object is never deleted, which keeps the `this` captured by the button handlers valid for as
// long as the window can call them.
Import_From_Txt_File* Import_From_Txt_File::defaultInstance() {
    static Import_From_Txt_File* made = new Import_From_Txt_File;
    return made;
}

Import_From_Txt_File::Import_From_Txt_File() {
    window = Make_Data_Window("Import_TXT_File_Window", QStringLiteral("Import List"));
    // The controls are created without a parent; the layout installed here makes the window their
    // owner once they are added.
    auto* column = new QVBoxLayout(window);
    window->setMinimumWidth(460);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("File:")));
    file_path_txt = named(new QLineEdit, "file_path_txt", QStringLiteral("File"));
    browse_btn =
        named(new QPushButton(QStringLiteral("Browse...")), "BrowsePressed", QStringLiteral("Browse"));
    // Stretch 1 gives the path field all the spare width; the button keeps its own.
    pathRow->addWidget(file_path_txt, 1);
    pathRow->addWidget(browse_btn);
    column->addLayout(pathRow);
    const ColumnBoxes boxes = Add_Column_Boxes_Row(column);
    chk_value = boxes.value;
    chk_header = boxes.header;
    chk_footer = boxes.footer;
    chk_pq = boxes.pq;
    const WriteRowsRadios where = Add_Write_Rows_Box(column);
    radioButton_At_Start = where.atStart;
    radioButton_At_End = where.atEnd;
    const OkCancelButtons buttons = Add_Ok_Cancel_Row(column);
    ok_btn = buttons.ok;
    cancel_btn = buttons.cancel;
    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
    QObject::connect(browse_btn, &QPushButton::clicked, window, [this] { BrowsePressed(); });
    tw::onStateChange(radioButton_At_Start, window, [this] { Start_Radio_Pressed(); });
    tw::onStateChange(radioButton_At_End, window, [this] { End_Radio_Pressed(); });
}

int Import_From_Txt_File::Open_Wnd(const QString& path) {
    file_path_txt->setText(path);
    // The window is reused, so ticks from the run before would otherwise still be on.
    for (QCheckBox* box : {chk_value, chk_header, chk_footer, chk_pq})
        box->setChecked(false);
    Start_Radio_Pressed();
    // Wipes the 1 a previous OK left as the result.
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
        // With no part ticked the window stays open and nothing is stored, so the user can tick
        // one and press OK again.
        if (!parts().any()) {
            Show_MessageBox(QStringLiteral("Please select at least one from 'Create List Option'."));
            chk_value->setFocus();
            return;
        }
        // True needs At Start on and At End off; any other pair, even both on, counts as At End.
        overwrite_text_load_row = radioButton_At_Start->isChecked() && !radioButton_At_End->isChecked();
        window->done(1);
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
        window->done(1);
    }
}

void Import_From_Txt_File::CancelPressed() {
    window->done(0);
}

// The chosen radio goes on before the other goes off: Qt ignores unchecking the checked button of
// an exclusive group, so the reverse order could leave that step without effect.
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
    // An empty answer means no file was chosen; the path already in the field is kept.
    if (!path.isEmpty())
        file_path_txt->setText(path);
}
