#pragma once
// What the start wizard asks of the main window. The main window's controller implements
// it; every operation has a neutral body so the wizard runs (and is tested) without one.
#include <QString>
#include <QStringList>

class CardWizardHost {
  public:
    virtual ~CardWizardHost() = default;

    // The label's size in points: the document's size, then the canvas's.
    virtual void Set_Document_Size(double, double) {}
    virtual void SetDocumentCanvasSize(double, double) {}
    // The fill style code of the current label page's front (`Card_fill_style`).
    virtual QString currentCardFillStyle() const { return QStringLiteral("S"); }
    // The picture file types the main window accepts (without dots).
    virtual QStringList Allowd_Image_fileTypes() const { return {}; }
    // True when the picture is refused as too large (the message shown when asked).
    virtual bool Image_Is_Over_Size(const QString&, bool) { return false; }
    // The picture library in `mode`; the chosen file, or empty when cancelled.
    virtual QString Open_Image_Library_Window(const QString&) { return {}; }

    // Opening a design file from the wizard: the main window's open command, answering 1 when
    // a file was chosen and loaded, 0 otherwise; a failure is thrown with its reason.
    virtual int Open_Log_File() { return 0; }
    // After a design was opened: apply its size, select the front side, clear and seed the
    // undo with the loaded state and disable undo and redo.
    virtual void Settle_Opened_Design() {}
    // The settings tab shows the label-information page; the panels show the label.
    virtual void Show_Label_Information() {}
    virtual void Show_Hide_Main_Window(bool) {}
    // After every run: the right-hand template pane is listed again.
    virtual void Refill_Template_Pane() {}
};
