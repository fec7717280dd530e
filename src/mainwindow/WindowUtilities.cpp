// Small services of the controller that many commands share: save flags, toolbar
// validation, font fitting, theme colours, focus, the templates pane and the support commands.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/SupportAddresses.h"

#include "datasources/DataSourceWindows.h"
#include "model/Alerts.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/ControlStandIns.h"
#include "platform/FixedTextColours.h"
#include "platform/Font.h"
#include "platform/FontNames.h"
#include "platform/TextLayout.h"
#include "platform/Workspace.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QSignalBlocker>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>

namespace {
// Identifiers of the items the validation may disable.
const QStringList kFileItems = {QStringLiteral("New_Toolbar_Item"), QStringLiteral("Open_Toolbar_Item"),
                                QStringLiteral("Save_Toolbar_Item"), QStringLiteral("Save_AS_Toolbar_Item")};
// The ids are compared with each action's object name in validateToolbarItem, so renaming an
// action means changing it here too. Mode 2 disables this group together with the file items,
// while ONLY_QR_MODE disables this group alone.
const QStringList kSeriesItems = {QStringLiteral("Batch_Toolbar_Item"), QStringLiteral("Import_Wzd_Toolbar_Item"),
                                  QStringLiteral("Create_Ser_Toolbar_Item"), QStringLiteral("Backup_Toolbar_Item")};

// The size a font object carries: its point size, or the pixel size of one made at 72 dpi.
double fontSize(const QFont& font) {
    // QFont reports -1 as the point size of a font that was set in pixels, hence the test. A font
    // made with 12 pixels gives 12.0 here.
    return font.pointSizeF() > 0 ? font.pointSizeF() : double(font.pixelSize());
}

// The font of the same name at `size`, in the form the window's fonts take.
QFont sameFontAt(const QFont& font, double size) {
    // Only the family and the size go into the new font; a weight or slant set separately on the
    // QFont is not passed on.
    return tw::Font{font.family(), size}.toQFont();
}
} // namespace

void SKTWindowController::Set_Des_Mode_Save_Flag_False() {
    save_flag_des_mode = false;
}

void SKTWindowController::Set_Barcode_Mode_Save_Flag_False() {
    save_flag_barcode_mode = false;
}

// Run this again after the mode changes. validateToolbarItem writes the state both ways, so items
// disabled earlier come back, and an action whose id is in neither list ends up enabled.
void SKTWindowController::validateVisibleItems() {
    if (!toolbar.Main_Toolbar)
        return;
    for (QAction* item : toolbar.Main_Toolbar->actions())
        validateToolbarItem(item);
}

bool SKTWindowController::validateToolbarItem(QAction* item) {
    if (!item)
        return false;
    const QString id = item->objectName();
    const int mode = Barcode_Setting_Or_Designing_Mode.load();
    bool enabled = true;
    // Mode 2 is tested first and so wins over ONLY_QR_MODE. With both set, Open_Toolbar_Item is
    // disabled; with ONLY_QR_MODE alone it stays enabled and only the series items go off.
    if (mode == 2)
        enabled = !kFileItems.contains(id) && !kSeriesItems.contains(id);
    else if (ONLY_QR_MODE)
        enabled = !kSeriesItems.contains(id);
    item->setEnabled(enabled);
    return enabled;
}

// Measures with the family and size alone, in the same reduced form that sameFontAt builds, so the
// result fits the font that Get_Appropriate_Font finally returns.
QSizeF SKTWindowController::Get_String_Size(const QString& text, const QFont& font) const {
    tw::TextStyle style;
    style.font = tw::Font{font.family(), fontSize(font)};
    style.alignment = Qt::AlignHCenter;
    style.kerning = 0;
    const tw::Size size = tw::measureText(text, style);
    return {size.width, size.height};
}

// Measures the text once at the font's own size and scales that size in proportion, without
// measuring again. For a size of 10, a text of 50 x 12 and a layout of 100 x 18, the ratios are 2
// and 1.5, so the result is 15; with a maxSize of 14 it is 14.
QFont SKTWindowController::Get_Appropriate_Font(const QFont& font, double minSize, double maxSize,
                                                const QRectF& layout, const QString& text) const {
    try {
        Show_NSLog_Message(tw::fontDisplayName(font.family()));
        QFont start = font;
        // Equal limits switch the fitting off: the font keeps its own size, is merely rebuilt in
        // the window's form, and leaves at the minSize check below.
        if (maxSize == minSize)
            start = sameFontAt(font, fontSize(font));
        const QSizeF measured = Get_String_Size(text, start);
        if (minSize >= maxSize)
            return start;
        // Nothing measured (an empty string, a font without glyphs) gives no ratio to scale by.
        if (!(measured.width() > 0) || !(measured.height() > 0))
            return start;
        // The smaller ratio is taken so that the text overflows neither side. A layout without
        // width or height gives 0, which the lower limit then raises to minSize.
        const float scale = std::min(float(layout.width()) / float(measured.width()),
                                     float(layout.height()) / float(measured.height()));
        double size = fontSize(start) * scale;
        // The lower limit outranks the fit, so a long text in a small layout can come out larger
        // than the layout.
        if (size < minSize)
            size = minSize;
        if (size > maxSize)
            size = maxSize;
        return sameFontAt(start, size);
    } catch (const std::exception& e) {
        // A failure is only logged, and the caller gets its own font back unchanged, so there is a
        // usable result on every path.
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return font;
    }
}

void SKTWindowController::SetFocus(QWidget* control) {
    try {
        if (control)
            control->setFocus(Qt::OtherFocusReason);
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

// QFileInfo follows symbolic links, so a link to a folder counts as a folder, while a path that
// names a plain file gives false.
bool SKTWindowController::Check_Dir_Is_Exist(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// Redraws by running the handler of the go button, and only while the values do not come from the
// data sheet and liner_or_2D_font is 1. In other states the call does nothing, so callers need not
// test first.
void SKTWindowController::Draw_2d_barcode_again_for_manual() {
    if (!Use_Data_Sheet_Values && liner_or_2D_font == 1)
        barcodeSetting().goButtonActionPerformed();
}

void SKTWindowController::Set_Normal_Text_Field_Color_For_Theme(QLineEdit* field) {
    if (!field)
        return;
    // With this flag Qt fills the field's background from its palette before the field paints
    // itself.
    field->setAutoFillBackground(true);
    tw::setFixedTextColours(field);
}

void SKTWindowController::Set_textView_Color_For_Theme(QPlainTextEdit* view) {
    // The insertion point takes the text colour.
    if (view)
        tw::setFixedTextColours(view);
}

void SKTWindowController::Show_Template_Clicked() {
    // QSplitter gives null for an index it does not hold, which the check below catches.
    QWidget* pane = design.verticalSplitView->widget(1);
    if (!pane)
        return;
    // isHidden tells whether the pane itself was hidden. isVisible would also be false while a
    // parent is not shown, and the toggle would then go the wrong way.
    pane->setVisible(pane->isHidden());
    design.verticalSplitView->update();
}

// The window changes the series folder; the main window's lists and counts follow here.
void SKTWindowController::Backup_Restore_Clicked() {
    try {
        // The result decides what follows: a restore refills the lists and redraws the barcode, a
        // reset empties them, and for other results the main window stays as it is.
        const SeriesFolderAction done = dataSourceWindows().Open_Backup_Restore_Wnd();
        const SettingControls& s = settings();
        if (done == SeriesFolderAction::Restore) {
            for (QComboBox* combo : {s.val_combo_list, s.hdr_combo_list, s.ftr_combo_list})
                binding().Fill_Data_Set_File_Name_In_Combo(combo);
            // The binding's list shows what its data source holds: a restore changes series, not
            // the spreadsheet's columns, and a pick there stores the position in that list.
            const int source = s.Data_source_type ? s.Data_source_type->currentIndex() : 0;
            // A combo without a current item reports -1 and is treated like source 0, the series
            // list. A source of 2 or more leaves Batch_Series untouched.
            if (source == 1)
                binding().Refresh_Data_Set_File_Name_In_Combo(s.Batch_Series, QString());
            else if (source <= 0)
                binding().Fill_Data_Set_File_Name_In_Combo(s.Batch_Series);
            Check_Series_Or_Excel_Use_or_not();
            barcodeSetting().goButtonActionPerformed();
            Show_RHS_Properties(nullptr);
        } else if (done == SeriesFolderAction::Reset) {
            // A reset also clears the three value combos, whose entries belonged to the series.
            // Unlike the restore branch, it does not run the go button.
            for (QComboBox* combo : {s.val_combo_list, s.hdr_combo_list, s.ftr_combo_list, s.val_combo_value,
                                     s.hdr_combo_value, s.ftr_combo_value, s.Batch_Series}) {
                if (!combo)
                    continue;
                // Clearing a combo changes its current index and would emit signals, so connected
                // slots would run while some combos are still full. The blocker ends with each
                // pass of the loop, which restores that combo's signals.
                const QSignalBlocker quiet(combo);
                combo->clear();
                // This empties the text of an editable combo; Qt ignores the call on one that is
                // not editable.
                combo->setEditText(QString());
            }
            Check_Series_Or_Excel_Use_or_not();
            Show_RHS_Properties(nullptr);
        }
    } catch (const std::exception& e) {
        // An exception ends up in the log without a message to the user. Steps completed before it
        // stay in effect, so some lists may already be refilled or emptied.
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

namespace {
void copyText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    Show_MessageBox(QStringLiteral("Text copied successfully."));
}
} // namespace

void SKTWindowController::Copy_Email() {
    copyText(supportAddresses().mail);
}

void SKTWindowController::Copy_URL() {
    copyText(supportAddresses().website);
}

// The link is built from the address and the application's name. The second argument is the
// message for the case that no program opens it, and it names the address so that the user can
// still write by hand.
void SKTWindowController::Open_Support_Mail() {
    tw::openWithDefaultApplicationOrSay(Support_Mail_Link(supportAddresses().mail, App_Name()),
                                        QStringLiteral("No mail program could write to \"%1\".").arg(supportAddresses().mail));
}

void SKTWindowController::Open_Zelk_Site() {
    tw::openWithDefaultApplicationOrSay(supportAddresses().website);
}

void SKTWindowController::Open_Website_2() {
    tw::openWithDefaultApplicationOrSay(supportAddresses().website2);
}

// Call this once, after the toolbar, menus and pages have filled their control groups: the
// pointers are used directly, and a second call would make each command run twice. The buttons of
// the barcode page share their methods with the menu items.
void SKTWindowController::connectUtilityCommands() {
    connect(toolbar.User_Guide_menu_item, &QAction::triggered, this, [] { Open_Help_File(); });
    connect(toolbar.Copy_Email_menu_item, &QAction::triggered, this, [this] { Copy_Email(); });
    connect(toolbar.Copy_URL_menu_item, &QAction::triggered, this, [this] { Copy_URL(); });
    connect(toolbar.Support_Mail_menu_item, &QAction::triggered, this, [this] { Open_Support_Mail(); });
    connect(toolbar.Website_menu_item, &QAction::triggered, this, [this] { Open_Zelk_Site(); });
    connect(toolbar.Website_2_menu_item, &QAction::triggered, this, [this] { Open_Website_2(); });
    connect(barcode.website_1, &QPushButton::clicked, this, [this] { Open_Zelk_Site(); });
    connect(barcode.support_id, &QPushButton::clicked, this, [this] { Open_Support_Mail(); });
    connectCommand(toolbar.Backup_menu_item, [this] { Backup_Restore_Clicked(); });
    // The toolbar action is found by its object name, the same id that kSeriesItems uses, so
    // Main_Toolbar must already hold it under that name.
    connectCommand(toolbar.Main_Toolbar->findChild<QAction*>(QStringLiteral("Backup_Toolbar_Item")),
                   [this] { Backup_Restore_Clicked(); });
    connect(design.Show_Template_Btn, &QPushButton::clicked, this, [this] { Show_Template_Clicked(); });
}

// One address governs several controls: without a mail address both mail menu items and the
// support_id button disappear together. The state is set both ways, so a repeated call also brings
// controls back.
void SKTWindowController::applySupportCommandVisibility() {
    const SupportAddresses& a = supportAddresses();
    toolbar.Copy_Email_menu_item->setVisible(!a.mail.isEmpty());
    toolbar.Support_Mail_menu_item->setVisible(!a.mail.isEmpty());
    toolbar.Copy_URL_menu_item->setVisible(!a.website.isEmpty());
    toolbar.Website_menu_item->setVisible(!a.website.isEmpty());
    toolbar.Website_2_menu_item->setVisible(!a.website2.isEmpty());
    barcode.support_id->setVisible(!a.mail.isEmpty());
    barcode.website_1->setVisible(!a.website.isEmpty());
}
