#pragma once
// The advanced QR mode of the main window: the kind buttons and the form of the chosen kind,
// its memory, the payload composed from the forms, the redraw after every edit, the reset and
// placing the symbol into the design; and the content editor run on a QR barcode of the design.
// The symbol itself is drawn by the render engine, which the window reaches. Both form sets, the
// mode's and the editor's, report their edits here.
#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/TextViewString.h"
#include "qrcontent/QrFormHost.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class Edit_ADV_QR_Type;
class QDateTime;
class QPushButton;
class AdvancedQrHost;
struct AdvancedQrControls;
struct QrFormPanels;

// The page's settings that have no control of their own. The window keeps them, as its render
// settings, the barcodes it places and its font panel read them too.
struct AdvancedQrLook {
    tw::Font& headerFont;
    tw::Font& footerFont;
    bool& useLogo;
    QString& logoPath;
    tw::Picture& logo;
};

class AdvancedQrMode : public QObject, public QrFormHost {
  public:
    // `controls` are filled when the page is built; nothing here reads them before.
    AdvancedQrMode(AdvancedQrHost& host, AdvancedQrControls& controls, AdvancedQrLook look);
    ~AdvancedQrMode() override;

    // Construction: the content forms made with their event pickers at `now`, the form of the
    // kind shown, the kind buttons wired.
    void makeContentForms(const QDateTime& now);
    // The page's Copy, "Use in Design" and Reset buttons.
    void connectAdvancedQrCommands();
    // The content editor, and `editButton` ("Edit QR Code" of the design mode) running it.
    void makeQrContentEditor(QPushButton* editButton);

    // A kind button shows its form; every form edit composes the payload again and redraws.
    void QR_Text_Clicked(const QString& kind);
    void Show_Hide_QR_Type_Panel();
    void Load_Last_AQR_Values();
    void Save_Last_AQR_Values();
    void Assign_QR_Value_Text_Acc_Type();
    void Set_Adv_Qr_Final_value(const QString& payload);
    // Redraws the symbol in mode 2 outside loading, on the GUI thread (a worker waits).
    void DRAW_ADV_QR_With_All_Init();
    void Reset_All_ADV_QR_Fields();
    // The editor composes from its own forms while it runs; the mode otherwise.
    void Set_Qr_Type_Value_Main_Or_Barcode_Wnd() override;
    QString Composing_Qr_Payload() const override;
    // The plain set of content forms shown by the mode.
    QrFormPanels& qrForms() const { return *qrForms_; }
    // The payload box shows the payload; the payload itself, line ends and all, is kept beside
    // it and is what a placed QR Code encodes and stores.
    void showAdvancedQrPayload(const QString& payload);
    QString Get_Adv_QR_Final_Str_Value() const;
    // The message for a value of the shown form that a scanner would read as another (the content
    // editor refuses it on confirmation); nothing when there is none. The mode shows it in place
    // of the symbol.
    std::optional<QString> unwritableFormValue() const;

    // The page's commands.
    void Use_ADV_QR_in_Design_Mode_Btn_Clicked();
    void ADV_QR_Reset_All_Clicked();
    // The content editor on the QR barcode last clicked; its content written back and drawn.
    void Edit_Adv_QR_Value_Clicked();

    QString Selected_Qr_Category = QStringLiteral("Text");
    // The form strings (one per field of each content kind), by name.
    QHash<QString, QString> advancedQrForm;

  private:
    void connectQrKindButtons();

    AdvancedQrHost& host_;
    AdvancedQrControls& advQr;
    AdvancedQrLook look_;
    TextViewString advancedQrPayload_;
    std::unique_ptr<QrFormPanels> qrForms_;
    std::shared_ptr<Edit_ADV_QR_Type> qrEditor_;
};
