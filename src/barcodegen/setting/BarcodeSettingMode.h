#pragma once
// The main window's barcode setting mode over the render engine: the panel's fields captured
// into the engine's settings value, the preview barcode and its picture with the redraw roads,
// the two-dimensional value kept beside its text view, the QR logo tab, the quick barcode button
// and the value checks before printing and PDF export. It reaches the main window only through
// the barcode window's host. GUI thread only.
#include "barcodegen/BarcodeGenSettings.h"
#include "barcodegen/BarcodeGenWindow.h"
#include "barcodegen/PausedPreview.h"
#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/TextViewString.h"

#include <QString>
#include <memory>

struct BarcodeBuild;
struct BarcodeSettingControls;
struct TabItem;
class BarcodeWindowHost;
class NKDBarcode;
class QCheckBox;
class QComboBox;
class QRadioButton;

// What the mode works on: its page's controls, the batch choices built with the setting
// controls, and the state the window shares with its other areas.
struct BarcodeSettingParts {
    BarcodeSettingControls& controls;
    TabItem& qrLogoTab;
    QRadioButton* Custom_Sheet_RD = nullptr;
    QComboBox* val_combo_value = nullptr;
    QComboBox* hdr_combo_value = nullptr;
    QComboBox* ftr_combo_value = nullptr;
    int& liner_or_2D_font;
    // The record count taken before printing.
    const int& Total_Barcode_Label_wd_Batch;
    tw::Font& value_font;
    tw::Font& header_font;
    tw::Font& footer_font;
};

class BarcodeSettingMode final : public BarcodeGenWindow {
  public:
    BarcodeSettingMode(BarcodeWindowHost& host, const BarcodeSettingParts& parts);
    ~BarcodeSettingMode() override;

    // `goButtonActionPerformed:`: the symbol built again from every control (mode 0 only).
    void goButtonActionPerformed();
    // The panel's fields as the render engine reads them.
    BarcodeGenSettings barcodePanelSettings() const;
    // The kept linear barcode drawn again with the present settings, resized first when
    // `withHeight`, without encoding it again.
    void redrawKeptBarcode(bool withHeight);
    // `Get_2d_barcode_from_image:`: the last symbol recomposed with the present settings.
    void Get_2d_barcode_from_image(bool draw);
    // The last preview build (its symbol `image_2d` and render settings), for Copy.
    std::shared_ptr<const BarcodeBuild> previewBuild() const { return previewBuild_; }
    // The full-resolution picture the preview shows.
    tw::Picture barcodePreviewPicture;

    // The value fields; the two-dimensional value, line ends and all, is kept beside its view.
    QString Get_Two_D_Value_From_Field() const;
    void Set_Two_D_Value_in_Field(const QString& value);
    void Set_Linear_Value_in_Field(const QString& value);

    // The logo tab stands after the family's tabs while QR Code is chosen.
    void Add_Qr_Logo_Tab_Setting_Mode();
    void Remove_Qr_Logo_Tab_Setting_Mode();
    void Use_Quick_Barcode_in_Design_Mode_Btn_Clicked();

    // Before printing and PDF export: the current value, or, when the series supply the value,
    // the first record whose value the symbology takes; then the output runs.
    void Print_Barcode_Button();
    void PDF_Export_method_Barcode_Button();
    bool Find_Valid_Barcode_Value_For_Batch_Processing();
    bool Check_Barcode_Value_is_Valid_in_Series(int index);
    // Record `index`'s value, header and footer, trimmed, each from where its from-data box says.
    QString Get_Barcode_List_Combo_Value(int index) const;
    QString Get_Barcode_List_Combo_Header(int index) const;
    QString Get_Barcode_List_Combo_Footer(int index) const;

    // BarcodeGenWindow: the engine's view of the preview.
    bool panelFillingGuard() const override;
    std::shared_ptr<NKDBarcode> testBarcode() const override { return testBarcode_; }
    void clearPreview() override;
    void hideErrorNotice() override;
    void Set_Blank_Image() override;
    void Set_Barcode_On_Panel(const tw::Picture& picture) override;
    bool previewHasImage() const override;
    void Set_Barcode_Mode_Save_Flag_TRUE() override;

  private:
    bool seriesSupplyValue() const;
    bool customSheet() const;
    QString recordPart(int index, const QCheckBox* fromData, const QComboBox* seriesValues, const QString& rowText,
                       const QString& fixed) const;
    // Both gates: the value checked, then `output` runs.
    void barcodeGate(void (BarcodeWindowHost::*output)());
    // The preview's painting, made with its first picture.
    PausedPreview& shown();

    BarcodeWindowHost& host_;
    BarcodeSettingParts parts_;
    BarcodeSettingControls& c_;
    std::shared_ptr<NKDBarcode> testBarcode_;
    std::shared_ptr<const BarcodeBuild> previewBuild_;
    TextViewString twoDValue_;
    std::unique_ptr<PausedPreview> shown_;
};
