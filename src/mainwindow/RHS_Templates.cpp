/*
 * Shows template previews in a scroll area and turns a choice among them into the path of a design
 * file. Filling joins the shipped and the user's templates into one list for the browser; a choice
 * comes back through the browser's selection callback, which stores the path in a global and then
 * runs the owner's hook. A file-level pointer holds the pane built last.
 */
#include "mainwindow/RHS_Templates.h"

#include "mainwindow/TemplateBrowser.h"
#include "mainwindow/TemplateFolders.h"
#include "model/Globals.h"

#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

RHS_Templates* RHS_Temp_OBJ = nullptr;

namespace {
RHS_Templates* defaultPane = nullptr;
}

RHS_Templates::RHS_Templates(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RHS_Templates"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    idImagesclview = new QScrollArea(this);
    idImagesclview->setObjectName(QStringLiteral("idImagesclview"));
    idImagesclview->setWidgetResizable(true);
    imageBrowser = new TemplateBrowser;
    imageBrowser->setObjectName(QStringLiteral("imageBrowser"));
    imageBrowser->selectionDidChange = [this] { imageBrowserSelectionDidChange(); };
    // The browser was made without a parent; the scroll area takes ownership of it here.
    idImagesclview->setWidget(imageBrowser);
    Image_Scroller = idImagesclview->verticalScrollBar();
    Image_Scroller->setObjectName(QStringLiteral("Image_Scroller"));
    layout->addWidget(idImagesclview);
    defaultPane = this;
}

RHS_Templates::~RHS_Templates() {
    // Each pointer is cleared only when it names this pane, so destroying an older pane leaves a
    // newer one registered.
    if (defaultPane == this)
        defaultPane = nullptr;
    if (RHS_Temp_OBJ == this)
        RHS_Temp_OBJ = nullptr;
}

RHS_Templates* RHS_Templates::defaultInstance() {
    return defaultPane;
}

void RHS_Templates::Fill_Templates() {
    if (!QFileInfo(Resource_Templates_Folder()).isDir())
        return;
    // Assigning drops the previous list first, so filling again does not double the entries.
    images = All_Resource_Templates();
    images << User_Templates();
    imageBrowser->reloadData(images);
}

void RHS_Templates::addImageWithPath(const QString& path, const QString& name, const QString& identifier) {
    Add_Browser_Item(images, *imageBrowser, path, name, identifier);
}

void RHS_Templates::imageBrowserSelectionDidChange() {
    const int chosen = imageBrowser->selectedIndex();
    if (chosen < 0)
        return;
    Selected_Template_Path = Template_Design_File(imageBrowser->item(chosen).imagePath());
    imageBrowser->clearChoice();
    if (templateChosen)
        templateChosen();
}
