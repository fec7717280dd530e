#pragma once
// The save-changes prompt the New, Close, Save, Open, template and Exit commands share: the
// question of the current mode, the save or the new design it leads to, and on Exit the visit
// of the other modes. The window answers what it does through SaveChangesHost.
#include <QString>

class SaveChangesHost {
  public:
    virtual ~SaveChangesHost() = default;
    virtual int currentMode() const = 0; // 0 barcode setting, 1 design, 2 advanced QR
    virtual bool onlyQrEdition() const = 0;
    virtual bool hasUnsavedChanges(int mode) const = 0;
    // The three-button question: 1000 Yes, 1001 No, 1002 Cancel.
    virtual int ask(const QString& question) = 0;
    // Saves the mode's work without a question; false when cancelled or failed.
    virtual bool save(int mode) = 0;
    virtual void startNewDesign(int mode) = 0;
    virtual void selectMode(int mode) = 0;
};

class SaveChangesPrompt {
  public:
    explicit SaveChangesPrompt(SaveChangesHost& host) : host_(host) {}

    // True when the caller may go on; false when the user cancelled or a save failed.
    bool Check_And_Show_Save_Message(bool new_design, bool launch_save_msg, const QString& call_category);

    // The question of a mode (0 or 1).
    static QString questionOf(int mode);

  private:
    // Asks about a mode's unsaved work; false to stop.
    bool settle(int mode, int answer, bool new_design);

    SaveChangesHost& host_;
};
