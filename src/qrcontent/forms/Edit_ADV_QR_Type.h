#pragma once
// The QR content editor: the modal window in which the content of one QR barcode of a design is
// edited (its kind, the kind's form, the payload and display text composed from it). One window
// for the process; the main window and the barcode window hand it the stored content, run it and
// read the new content back. Within one opening it remembers what was typed for each kind.
#include "model/Globals.h"
#include "platform/TextViewString.h"
#include "qrcontent/QrMemory.h"
#include "qrcontent/forms/QrFormPanels.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

class Edit_ADV_QR_Type : public QDialog {
  public:
    // `init` and the preparation: the window and its `_DES` forms, whose edits go to
    // `formHost` (the main window, which hands them back here while `QR_Val_Edit` is on).
    explicit Edit_ADV_QR_Type(QrFormHost& formHost, QWidget* parent = nullptr);
    // `dealloc`: the globals that named this window name nothing.
    ~Edit_ADV_QR_Type() override;

    // The window made last and not yet gone; null without one.
    static Edit_ADV_QR_Type* defaultInstance();
    void awakeFromNib();

    // Runs the editor on the content the caller set (the kind in `Selected_Qr_Category`, the
    // payload in `Final_adv_qr_val`, the display text in `DisP_adv_qr_val`): 1 confirmed, 0
    // cancelled or failed.
    int Open_ADV_QR_EDIT_Window();
    void OK_Clicked();
    void Cancel_Clicked();
    void QR_Text_Clicked(const QString& kind);
    void Show_Hide_QR_Type_Panel();
    void Load_Last_AQR_Values();
    void Save_Last_AQR_Values();
    void Reset_All_ADV_QR_Fields();
    void ADV_QR_Reset_All_Clicked();
    void Assign_QR_Value_Text_Acc_Type();
    void Set_Adv_Qr_Final_value(const QString& payload);
    void Set_Text_On_Controls();
    // The payload as composed; never fails.
    QString Get_Adv_QR_Final_Str_Value() const;

    // The current kind (the string value of `Selected_Qr_Category`).
    QString kind() const;
    void setKind(const QString& kind);
    const QrFormPanels& forms() const { return forms_; }
    const QList<QToolButton*>& kindButtons() const { return kindButtons_; }

    QLabel* Selected_Qr_Category = nullptr;
    QLabel* Sel_Qr_Type_Label = nullptr;
    QScrollArea* QR_Input_sclview = nullptr;
    QrTextForm* Qr_Text = nullptr;
    QrSmsForm* Qr_SMS = nullptr;
    QrContactForm* Qr_vCard = nullptr;
    QrSocialForm* Qr_Social = nullptr;
    QrEmailForm* Qr_Email = nullptr;
    QrMeetingForm* Qr_Zoom = nullptr;
    QrWifiForm* Qr_Wifi = nullptr;
    QrLocationForm* Qr_Location = nullptr;
    QrEventForm* Qr_Event = nullptr;
    QrUpiForm* Qr_UPI = nullptr;
    QrCoinForm* Qr_Bitcoin = nullptr;
    QPlainTextEdit* adv_qr_final_value = nullptr;
    QPushButton* OK_Btn = nullptr;
    QPushButton* Cancel_Btn = nullptr;
    QPushButton* Reset_Btn = nullptr;

    QString SEL_QR_DISPLAY_VALUE;
    QString Final_adv_qr_val;
    QString DisP_adv_qr_val;
    bool ADV_QR_Var_loading = false;
    qrcontent::QrMemory memory;

  private:
    void build();
    // The form shown in the scroll view; the one let go waits on the shelf, never deleted.
    void showForm(QrForm* form);
    // The text view turns a carriage return and line feed into one line end; the payload, line
    // ends and all, is kept beside it and is what is read back.
    void showPayload(const QString& payload);

    QrFormPanels forms_;
    QWidget* shelf_ = nullptr;
    QList<QToolButton*> kindButtons_;
    TextViewString payload_;
};

// `QR_Val_Edit` on for a caller's run of the editor and off on every way out of it, so that a
// failure never leaves the advanced QR mode's forms reporting to a closed editor.
class QrEditorRunning {
  public:
    QrEditorRunning() { QR_Val_Edit = 1; }
    ~QrEditorRunning() { QR_Val_Edit = 0; }
    QrEditorRunning(const QrEditorRunning&) = delete;
    QrEditorRunning& operator=(const QrEditorRunning&) = delete;
};
