// The File commands of the main window: New, Open, Close, Save, Save As and Exit, the
// save-changes prompt they share, and the seeding of a design once it is opened.
#include "mainwindow/SKTWindowController.h"

#include "canvas/SnapshotUndo.h"
#include "mainwindow/SaveChangesPrompt.h"
#include "mainwindow/formats/BarcodeSettingRecord.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/Alerts.h"
#include "platform/FileChooser.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

#include <exception>

namespace {

// Answers of the three-button questions, Yes and No in that order. Code here compares with these
// two only, so whatever else comes back counts as Cancel.
constexpr int kYes = 1000;
constexpr int kNo = 1001;

// The prompt's view of the window.
class WindowSaveChangesHost final : public SaveChangesHost {
  public:
    explicit WindowSaveChangesHost(SKTWindowController& window) : w_(window) {}
    int currentMode() const override { return Barcode_Setting_Or_Designing_Mode.load(); }
    bool onlyQrEdition() const override { return ONLY_QR_MODE != 0; }
    // Mode 0 is barcode setting and mode 1 is designing, each with its own unsaved state. Other
    // modes report nothing to save.
    bool hasUnsavedChanges(int mode) const override {
        return mode == 0 ? save_flag_barcode_mode : mode == 1 ? w_.designUnsaved() : false;
    }
    int ask(const QString& question) override { return Show_YES_NO_Cancel_MessageBox(question); }
    // The false first argument marks a plain save; SaveAs_Btn_Clicked passes true in the same
    // place. The result tells the prompt whether the save went through.
    bool save(int mode) override {
        if (mode == 0)
            return w_.Save_project_file_Barcode(false);
        return w_.Save_project_file(false, true, QStringLiteral("L"));
    }
    void startNewDesign(int mode) override { w_.startNewDesignOfModeForPrompt(mode); }
    void selectMode(int mode) override {
        if (mode == 0)
            w_.Barcode_Mode_Select();
        else
            w_.Designing_Mode_Select();
    }

  private:
    SKTWindowController& w_;
};

tw::FileChooserRequest openRequest() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    request.title = QStringLiteral("Open");
    request.extensions = {design_file_EXT};
    return request;
}

} // namespace

bool SKTWindowController::Check_And_Show_Save_Message(bool newDesign, bool launchSaveMsg,
                                                      const QString& callCategory) {
    // The host is made on first use and then kept, while the prompt object lives for one call. The
    // host holds a reference to this window, so it must not be used after the window is gone.
    if (!saveChangesHost_)
        saveChangesHost_ = std::make_shared<WindowSaveChangesHost>(*this);
    SaveChangesPrompt prompt(*saveChangesHost_);
    return prompt.Check_And_Show_Save_Message(newDesign, launchSaveMsg, callCategory);
}

// True means the caller may go ahead and replace the content: nothing was unsaved, the user chose
// No, or chose Yes and the save succeeded. Cancel and a failed save both give false, so unsaved
// work is not dropped by accident.
bool SKTWindowController::askBeforeReplacing(int mode) {
    const bool unsaved = mode == 0 ? save_flag_barcode_mode : designUnsaved();
    if (!unsaved)
        return true;
    const int answer = Show_YES_NO_Cancel_MessageBox(SaveChangesPrompt::questionOf(mode));
    if (answer == kYes)
        return mode == 0 ? Save_project_file_Barcode(false) : Save_project_file(false, true, QStringLiteral("L"));
    return answer == kNo;
}

void SKTWindowController::startNewDesignOfModeForPrompt(int mode) {
    if (mode == 1)
        New_Project();
    else
        New_Project_Barcode();
}

// Brings the window in line with a design that has just been read and makes that state the
// starting point of undo. Call it only after a successful load, since it discards the previous
// undo history.
void SKTWindowController::seedOpenedDesign() {
    Apply_Size_Clicked();
    Select_front_side();
    if (undo_) {
        // The old history goes first, so that undo cannot lead back into the previous design. The
        // snapshot inserted next is the only state, hence both directions are switched off.
        undo_->Undo_Redo_Clear();
        undo_->Insert_In_Undo_Redo();
        undo_->Enable_Disable_Undo(false);
        undo_->Enable_Disable_Redo(false);
    }
    // The page is selected only while it is really in the settings tabs; a page that has been
    // taken out has index -1 and is passed over.
    for (const TabItem& tab : kept.labelTabs)
        if (tab.page && tab.page->objectName() == QLatin1String("card_info_tab") && design.sett_tab->indexOf(tab.page) >= 0)
            design.sett_tab->setCurrentWidget(tab.page);
    // The seeding snapshot is no change of the user's.
    Set_Des_Mode_Save_Flag_False();
    // Comes after the snapshot, so the saved mark is set with the freshly seeded history in place.
    markDesignSaved();
}

// Returns 0 when the chooser is cancelled, otherwise the result of readDesign, where 1 means
// loaded.
int SKTWindowController::Open_Log_File() {
    const QString chosen = tw::runFileChooser(openRequest());
    if (chosen.isEmpty())
        return 0;
    // A design opened from a file began as "L"; nothing changes before the file has parsed.
    const QString startBefore = Start_Card_Option;
    // Set ahead of readDesign so that the option is already "L" while the file is being read; the
    // old value is kept for putting back.
    Start_Card_Option = QStringLiteral("L");
    const int loaded = readDesign(chosen, QStringLiteral("L"), true, false);
    // The new value stays only if a design was loaded and the window is in designing mode. A
    // failed read, or a file that left the window in another mode, restores the previous option.
    if (loaded != 1 || Barcode_Setting_Or_Designing_Mode != 1)
        Start_Card_Option = startBefore;
    Check_Series_Or_Excel_Use_or_not();
    return loaded;
}

void SKTWindowController::Open_Log_file_Func() {
    try {
        const int mode = Barcode_Setting_Or_Designing_Mode.load();
        // Barcode setting mode has its own open routine, which asks about unsaved changes itself.
        // Asking here as well would show the prompt twice.
        if (mode == 0) {
            Open_Barcode_Log_File();
            Not_Draw_Only_Prop_Change = false;
            return;
        }
        if (mode != 1)
            return;
        if (!Check_And_Show_Save_Message(false, true, QStringLiteral("O")))
            return;
        const int opened = Open_Log_File();
        // The mode is read afresh because reading the file can change it, and the local copy is
        // then out of date. In barcode setting mode there is no opened design to seed.
        if (Barcode_Setting_Or_Designing_Mode == 0) {
            Show_Hide_Main_Window(true);
            return;
        }
        // A cancelled or failed open leaves the window as it was.
        if (opened == 1)
            seedOpenedDesign();
        Not_Draw_Only_Prop_Change = false;
    } catch (const std::exception& error) {
        Show_NSLog_Message(QStringLiteral("Open_Log_file_Func: ") + QString::fromUtf8(error.what()));
    }
}

void SKTWindowController::Open_Barcode_Log_File() {
    if (!Check_And_Show_Save_Message(false, true, QStringLiteral("O")))
        return;
    const QString chosen = tw::runFileChooser(openRequest());
    if (chosen.isEmpty())
        return;
    const bool loaded = readBarcodeSettings(chosen, false);
    // Reading may also switch the mode the other way: starting from barcode settings, the window
    // can end up in designing mode, and then the loaded design needs the same seeding as in
    // Open_Log_file_Func.
    if (Barcode_Setting_Or_Designing_Mode != 1)
        Not_Draw_Only_Prop_Change = false;
    else if (loaded)
        seedOpenedDesign();
}

void SKTWindowController::New_Btn_Clicked() {
    // Nothing is created here. The true newDesign argument leaves that to the prompt, which can
    // start a new design through its host, so the result is not needed.
    Check_And_Show_Save_Message(true, true, QStringLiteral("N"));
}

void SKTWindowController::Open_Btn_Clicked() {
    Open_Log_file_Func();
}

// Clears the outside-undo half of designUnsaved. The other half, save_flag_des_mode, is left
// alone, which is why seedOpenedDesign resets it separately.
void SKTWindowController::markDesignSaved() {
    if (undo_)
        undo_->Mark_Saved_State();
    editedOutsideUndo_ = false;
}

// Either source is enough: the designing mode flag, or an edit recorded outside the undo history.
bool SKTWindowController::designUnsaved() const {
    return save_flag_des_mode || editedOutsideUndo_;
}

// Follows the same answer rules as askBeforeReplacing(1), but with a text that spells out what
// Close does. False keeps the design open, also when Yes was chosen and the save failed.
bool SKTWindowController::askBeforeClosingDesign() {
    if (!designUnsaved())
        return true;
    tw::AlertRequest request;
    request.message = SaveChangesPrompt::questionOf(1);
    request.informativeText = QStringLiteral("Close replaces the label design with a new one. Yes saves the design "
                                             "first; No closes it without its changes.");
    request.buttons = {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")};
    request.style = tw::AlertStyle::Warning;
    const int answer = tw::runAlert(request);
    if (answer == kYes)
        return Save_project_file(false, true, QStringLiteral("L"));
    return answer == kNo;
}

void SKTWindowController::Close_Document_Clicked() {
    // Close replaces the label design in every mode, so the design is what it asks about, also
    // from the barcode setting mode, whose settings it leaves as they are.
    if (!askBeforeClosingDesign())
        return;
    // The mode is fixed at 1, so New_Project runs whatever mode the window is in.
    startNewDesignOfModeForPrompt(1);
}

// Save takes the same route as New, Open and Exit, with both flags off and its own category, "S".
void SKTWindowController::Save_Btn_Clicked() {
    Check_And_Show_Save_Message(false, false, QStringLiteral("S"));
}

void SKTWindowController::SaveAs_Btn_Clicked() {
    try {
        // Modes other than 0 and 1 have no file of their own here, so the command does nothing in
        // them.
        const int mode = Barcode_Setting_Or_Designing_Mode.load();
        if (mode == 0)
            Save_project_file_Barcode(true);
        else if (mode == 1)
            Save_project_file(true, true, QStringLiteral("L"));
    } catch (const std::exception& error) {
        Show_NSLog_Message(QStringLiteral("SaveAs_Btn_Clicked: ") + QString::fromUtf8(error.what()));
    }
}

void SKTWindowController::Exit_Btn_Clicked() {
    Exit_App();
}

bool SKTWindowController::confirmExit() {
    // A positive answer is remembered, so a second call during the same exit does not ask again. A
    // refusal is not: after Cancel the next attempt starts over with the question.
    if (exitConfirmed_)
        return true;
    // Quit and the window's close button alike wait for the open window or the job to finish:
    // the save prompt would visit the other modes under it, and the job would go on from a design
    // that is no longer the one it was started on.
    if (refusedWhileDesignHeld())
        return false;
    exitConfirmed_ = Check_And_Show_Save_Message(false, true, QStringLiteral("E"));
    return exitConfirmed_;
}

void SKTWindowController::Exit_App() {
    if (confirmExit())
        requestQuit();
}

void SKTWindowController::connectFileCommands() {
    // Binds a parameterless member function to an action, so a toolbar item and its menu twin run
    // the same command.
    auto hook = [this](QAction* action, void (SKTWindowController::*command)()) {
        connectCommand(action, [this, command] { (this->*command)(); });
    };
    // Toolbar actions are looked up by object name, so renaming one there must be matched in the
    // calls below. The result is null when no name fits.
    auto toolbarItem = [this](const char* name) -> QAction* {
        for (QAction* action : toolbar.Main_Toolbar->actions())
            if (action->objectName() == QLatin1String(name))
                return action;
        return nullptr;
    };
    hook(toolbarItem("New_Toolbar_Item"), &SKTWindowController::New_Btn_Clicked);
    hook(toolbarItem("Open_Toolbar_Item"), &SKTWindowController::Open_Btn_Clicked);
    hook(toolbarItem("Save_Toolbar_Item"), &SKTWindowController::Save_Btn_Clicked);
    hook(toolbarItem("Save_AS_Toolbar_Item"), &SKTWindowController::SaveAs_Btn_Clicked);
    hook(toolbar.New_menu_item, &SKTWindowController::New_Btn_Clicked);
    hook(toolbar.Open_menu_item, &SKTWindowController::Open_Btn_Clicked);
    hook(toolbar.Save_menu_item, &SKTWindowController::Save_Btn_Clicked);
    hook(toolbar.Save_As_menu_item, &SKTWindowController::SaveAs_Btn_Clicked);
    hook(toolbar.Exit_menu_item, &SKTWindowController::Exit_Btn_Clicked);
    // Close sits after Save As in the File menu.
    if (auto* file = qobject_cast<QMenu*>(toolbar.Save_As_menu_item->parent())) {
        auto* close = new QAction(QStringLiteral("Close"), file);
        close->setObjectName(QStringLiteral("Close_menu_item"));
        close->setShortcut(QKeySequence::Close);
        const QList<QAction*> items = file->actions();
        const qsizetype after = items.indexOf(toolbar.Save_As_menu_item);
        // Inserts before the item that follows Save As. With Save As at index 3 of 5 items, Close
        // goes before item 4; if Save As is last, the null argument makes Qt append it.
        file->insertAction(after + 1 < items.size() ? items.at(after + 1) : nullptr, close);
        hook(close, &SKTWindowController::Close_Document_Clicked);
    }
}
