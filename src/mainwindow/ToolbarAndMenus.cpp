// The main toolbar and the menus; the commands behind them are connected by the command work.
#include "mainwindow/WindowPages.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
// One toolbar item as plain text. The strings are read as Latin-1, so a title with other
// characters would come out wrong.
struct ToolbarEntry {
    // Becomes the action's object name. connectOutputCommands looks items up by it, so both
    // spellings must agree.
    const char* identifier;
    const char* title;
    // An icon name looked up in the desktop's theme. If the theme has no such icon, the icon is
    // empty and the title still shows.
    const char* theme;
};

// The toolbar in its layout order; the QR-only edition removes the items at 7, 8 and 9.
const ToolbarEntry kToolbar[] = {
    {"New_Toolbar_Item", "New", "document-new"},
    {"Open_Toolbar_Item", "Open", "document-open"},
    {"Save_Toolbar_Item", "Save", "document-save"},
    {"Save_AS_Toolbar_Item", "Save As", "document-save-as"},
    {"Print_Toolbar_Item", "Print", "document-print"},
    {"PDF_Toolbar_Item", "PDF", "application-pdf"},
    {"Export_Toolbar_Item", "Export", "document-export"},
    {"Mail_Toolbar_Item", "Mail", "mail-send"},
    {"Batch_Toolbar_Item", "Series Wizard", "view-list-details"},
    {"Import_Wzd_Toolbar_Item", "Import Wizard", "document-import"},
    {"Create_Ser_Toolbar_Item", "Create Series", "list-add"},
    {"Backup_Toolbar_Item", "Backup", "drive-harddisk"},
    {"Copy_Toolbar_Item", "Copy", "edit-copy"},
    {"Crop_Toolbar_Item", "Cropping Tool", "transform-crop"},
    {"Help_Toolbar_Item", "Help", "help-contents"},
    {"About_Toolbar_Item", "About", "help-about"},
};

// The menu owns the new action, and the pointer returned is only borrowed. The object name makes
// the item reachable through findChild on the window.
QAction* menuItem(QMenu* menu, const QString& title, const char* name, const QKeySequence& keys = {}) {
    QAction* a = menu->addAction(title);
    a->setObjectName(QLatin1String(name));
    // Empty both when the caller gives no keys and when a standard key has no binding on the
    // platform; the item then has no shortcut.
    if (!keys.isEmpty())
        a->setShortcut(keys);
    return a;
}
} // namespace

// Builds the bars and leaves pointers to their actions in t. The window owns the widgets, so t
// must not be used after it is gone. Run it once for a window, and before connectOutputCommands,
// which finds the actions by the names given here.
void buildToolbarAndMenus(QMainWindow& window, ToolbarAndMenus& t) {
    t.Main_Toolbar = new QToolBar(QStringLiteral("Main"), &window);
    t.Main_Toolbar->setObjectName(QStringLiteral("Main_Toolbar"));
    t.Main_Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    t.Main_Toolbar->setMovable(false);
    // The order of the table is the order on screen.
    for (const ToolbarEntry& e : kToolbar) {
        QAction* a = t.Main_Toolbar->addAction(QIcon::fromTheme(QLatin1String(e.theme)), QLatin1String(e.title));
        a->setObjectName(QLatin1String(e.identifier));
    }
    // Relies on New being the first row of kToolbar; with another row put before it, this pointer
    // would mean that item.
    t.new_toolbar_item = t.Main_Toolbar->actions().front();
    window.addToolBar(Qt::TopToolBarArea, t.Main_Toolbar);

    // QMainWindow creates the menu bar on this first request. The menus stand in the order they
    // are added.
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    // The action that stands for the whole menu in the bar: hiding or disabling it affects the
    // menu as one.
    t.FILE_MAIN_menu_item = file->menuAction();
    t.FILE_MAIN_menu_item->setObjectName(QStringLiteral("FILE_MAIN_menu_item"));
    // Menu items are actions separate from the toolbar's, even where both run one command.
    // Disabling one leaves the other enabled, and the shortcuts belong to the menu items alone.
    t.New_menu_item = menuItem(file, QStringLiteral("New"), "New_menu_item", QKeySequence::New);
    t.Open_menu_item = menuItem(file, QStringLiteral("Open…"), "Open_menu_item", QKeySequence::Open);
    t.Save_menu_item = menuItem(file, QStringLiteral("Save"), "Save_menu_item", QKeySequence::Save);
    t.Save_As_menu_item = menuItem(file, QStringLiteral("Save As…"), "Save_As_menu_item", QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    file->addSeparator();
    t.mail_menu_item = menuItem(file, QStringLiteral("Mail…"), "mail_menu_item");
    t.Backup_menu_item = menuItem(file, QStringLiteral("Backup and Restore…"), "Backup_menu_item");
    file->addSeparator();
    t.Exit_menu_item = menuItem(file, QStringLiteral("Quit"), "Exit_menu_item", QKeySequence(QStringLiteral("Ctrl+Q")));

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    t.EDIT_MAIN_menu_item = edit->menuAction();
    t.EDIT_MAIN_menu_item->setObjectName(QStringLiteral("EDIT_MAIN_menu_item"));
    // Undo takes the platform's own key, while Redo is fixed to Ctrl+Shift+Z everywhere.
    t.undo_menu = menuItem(edit, QStringLiteral("Undo"), "undo_menu", QKeySequence::Undo);
    t.redo_menu = menuItem(edit, QStringLiteral("Redo"), "redo_menu", QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    edit->addSeparator();
    // These editing shortcuts hold for the whole window, but a text field with the focus takes
    // such keys for itself first, so Delete there removes a character and does not trigger the
    // menu item.
    t.Cut_menu_item = menuItem(edit, QStringLiteral("Cut"), "Cut_menu_item", QKeySequence::Cut);
    t.Copy_menu_item = menuItem(edit, QStringLiteral("Copy"), "Copy_menu_item", QKeySequence::Copy);
    t.Paste_menu_item = menuItem(edit, QStringLiteral("Paste"), "Paste_menu_item", QKeySequence::Paste);
    t.Delete_menu_item = menuItem(edit, QStringLiteral("Delete"), "Delete_menu_item", QKeySequence::Delete);
    edit->addSeparator();
    t.grid_options_menu_item = menuItem(edit, QStringLiteral("Grid Options…"), "grid_options_menu_item");

    QMenu* series = bar->addMenu(QStringLiteral("&Series"));
    // connectOutputCommands ties these three to the same methods as their toolbar items, so a new
    // name here needs a change there too.
    t.manage_series_menu_item = menuItem(series, QStringLiteral("Series Wizard…"), "manage_series_menu_item");
    t.import_wizard_menu_item = menuItem(series, QStringLiteral("Import Wizard…"), "import_wizard_menu_item");
    t.create_series_menu_item = menuItem(series, QStringLiteral("Create Series…"), "create_series_menu_item");

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    // Unlike the File and Edit menus, this action is not kept in t and can be reached only by its
    // name.
    help->menuAction()->setObjectName(QStringLiteral("HELP_MAIN_menu_item"));
    t.User_Guide_menu_item = menuItem(help, QStringLiteral("User Guide"), "User_Guide_menu_item", QKeySequence::HelpContents);
    // Left out with the support commands when none of them is offered.
    help->addSeparator();
    // The support items are created unconditionally; the pointers in t allow them to be hidden or
    // removed later.
    t.Support_Mail_menu_item = menuItem(help, QStringLiteral("Write to Support…"), "Support_Mail_menu_item");
    t.Copy_Email_menu_item = menuItem(help, QStringLiteral("Copy Support E-mail Address"), "Copy_Email_menu_item");
    t.Website_menu_item = menuItem(help, QStringLiteral("Visit the Website"), "Website_menu_item");
    t.Website_2_menu_item = menuItem(help, QStringLiteral("Visit the Second Website"), "Website_2_menu_item");
    t.Copy_URL_menu_item = menuItem(help, QStringLiteral("Copy Website Address"), "Copy_URL_menu_item");
}
