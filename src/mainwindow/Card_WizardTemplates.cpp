// The wizard's template page: the listings by category, the choice of a template and the
// removal of a user template.
#include "mainwindow/Card_Wizard.h"

#include "mainwindow/TemplateBrowser.h"
#include "mainwindow/TemplateFolders.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "platform/ControlStandIns.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {
// The category folders of the matrix's columns 1 to 5.
const char* const kCategoryFolders[] = {"1Popular", "2Social", "3Business", "4Payment", "5Other"};
// The matrix's user column comes straight after the five folder columns; column 0 lists all
// resource templates.
constexpr int kUserColumn = 6;

// A path that does not exist also answers false.
bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}
} // namespace

void Card_Wizard::addImageWithPath(const QString& path, const QString& name, const QString& identifier) {
    Add_Browser_Item(images, *imageBrowser, path, name, identifier);
}

void Card_Wizard::showTemplates() {
    // The browser must hold the new items before one is selected, because the selection handler
    // reads the chosen item back from it.
    imageBrowser->reloadData(images);
    if (!images.isEmpty())
        imageBrowser->selectIndex(0);
}

// Lists the templates for the selected column. When the folder is missing it returns before images
// is replaced, so the earlier listing stays.
void Card_Wizard::Fill_Templates() {
    const int column = temp_type_matrix->selectedRow();
    if (column == kUserColumn) {
        Fill_Templates_User_Defined();
        return;
    }
    const QString root = Resource_Templates_Folder();
    if (column <= 0) {
        if (!isFolder(root))
            return;
        images = All_Resource_Templates();
    } else {
        // Columns count from 1 and the array from 0, so column 3 takes entry 2, "3Business".
        const QString folder = root + QLatin1Char('/') + QLatin1String(kCategoryFolders[column - 1]);
        if (!isFolder(folder))
            return;
        images = Category_Templates(folder);
    }
    showTemplates();
}

void Card_Wizard::Fill_Templates_User_Defined() {
    sel_temp_path->clear();
    if (!isFolder(User_Templates_Folder()))
        return;
    images = User_Templates();
    // With templates present the list replaces the message; without any, the message and the
    // button back to the default templates replace the list.
    if (!images.isEmpty()) {
        no_ud_temp_message_lbl->hide();
        view_temp_btn->hide();
        idImagesclview->show();
        showTemplates();
        return;
    }
    imageBrowser->reloadData(images);
    Delete_UD_Temp_Btn->hide();
    // No user template is left to act on, so a path chosen in another category must not remain
    // selected.
    Selected_Template_Path.clear();
    no_ud_temp_message_lbl->show();
    view_temp_btn->show();
    idImagesclview->hide();
}

void Card_Wizard::temp_type_matrix_CellClick() {
    if (temp_type_matrix->selectedRow() == kUserColumn) {
        if (ONLY_QR_MODE)
            Delete_UD_Temp_Btn->show();
        Fill_Templates_User_Defined();
        return;
    }
    no_ud_temp_message_lbl->hide();
    view_temp_btn->hide();
    idImagesclview->show();
    Delete_UD_Temp_Btn->hide();
    Fill_Templates();
}

void Card_Wizard::View_Def_Temp_Btn_Click() {
    temp_type_matrix->selectRow(0);
    temp_type_matrix_CellClick();
}

void Card_Wizard::imageBrowserSelectionDidChange() {
    const int chosen = imageBrowser->selectedIndex();
    if (chosen < 0)
        return;
    Selected_Template_Path = Template_Design_File(imageBrowser->item(chosen).imagePath());
    // Only the label is shortened: with Resource_Path "/app/res", "/app/res/T/a" shows as "/T/a".
    // Selected_Template_Path keeps the full path for opening and deleting.
    QString shown = Selected_Template_Path;
    if (!Resource_Path.isEmpty() && shown.startsWith(Resource_Path))
        shown.remove(0, Resource_Path.size());
    sel_temp_path->setText(shown);
}

void Card_Wizard::Delete_UD_Temp_Btn_Click() {
    if (Selected_Template_Path.isEmpty() || !QFileInfo::exists(Selected_Template_Path)) {
        Show_MessageBox_No_Thread(QStringLiteral("Please select template."));
        return;
    }
    if (!Show_YES_NO_MessageBox(QStringLiteral("Do you want to delete this template?")))
        return;
    // The chosen path is the design file as found on disk, whatever the case of its extension.
    const QFileInfo design(Selected_Template_Path);
    Delete_File(design.filePath());
    // The preview picture lies beside the design under the same name. Only the last extension is
    // replaced, so a design named "My.Label" plus its extension loses "My.Label.png".
    Delete_File(design.dir().filePath(design.completeBaseName() + QStringLiteral(".png")));
    // Cleared before the list is refilled, since refilling selects the first remaining template
    // and clearing afterwards would discard that new choice.
    Selected_Template_Path.clear();
    Fill_Templates_User_Defined();
}
