// The barcode setting file in the main window: the panel's settings written as a "<BAR>"
// record and read back into the panel. The panel keeps the settings it has no control of yet
// in its record, so every item of a file survives a round trip.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/DesignFileWindow.h"

#include "barcodegen/LogoCache.h"
#include "mainwindow/formats/BarcodeSettingRecord.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/StringHelpers.h"
#include "platform/ControlStandIns.h"
#include "mainwindow/PanelTexts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVariantMap>

namespace {

int countOr(const QComboBox* combo, int fallback) {
    return combo && combo->count() > 0 ? combo->count() : fallback;
}

void selectIndex(QComboBox* combo, int index) {
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

} // namespace

BarcodeSettingRecord& SKTWindowController::barcodeSettings() {
    if (!barcodeSettings_)
        barcodeSettings_ = std::make_shared<BarcodeSettingRecord>();
    return *barcodeSettings_;
}

BarcodeSettingComboCounts SKTWindowController::barcodeComboCounts() const {
    BarcodeSettingComboCounts counts;
    counts.headerAlignment = countOr(barcode.align_hdr_combo, counts.headerAlignment);
    counts.footerAlignment = countOr(barcode.align_ftr_combo, counts.footerAlignment);
    counts.qrVersion = countOr(barcode.qr_version_ComboBox, counts.qrVersion);
    counts.qrLevel = countOr(barcode.qr_ec_lvl_ComboBox, counts.qrLevel);
    counts.dmFormat = countOr(barcode.dm_format_ComboBox, counts.dmFormat);
    counts.dmEncoding = countOr(barcode.dm_encoding_ComboBox, counts.dmEncoding);
    counts.resolution = countOr(barcode.DPI_ComboBox, counts.resolution);
    return counts;
}

namespace {

BarcodeSettingRecord collectBarcodeSettings(SKTWindowController& w) {
    BarcodeSettingRecord r = w.barcodeSettings();
    const BarcodeSettingControls& c = w.barcode;
    r.symbologyTitle = c.barcodeTypePopup->currentText();
    r.linearValue = c.dataText->text();
    r.twoDValue = w.Get_Two_D_Value_From_Field();
    r.headerText = c.HeaderText->text();
    r.footerText = c.FooterText->text();
    r.headerAlignmentIndex = c.align_hdr_combo->currentIndex();
    r.footerAlignmentIndex = c.align_ftr_combo->currentIndex();
    r.liner_or_2D_font = w.liner_or_2D_font;
    r.height2D.text = c.HeightText_2D->text();
    r.height2D.value = r.height2D.text.toInt();
    r.qrVersionIndex = std::max(0, c.qr_version_ComboBox->currentIndex());
    r.qrLevelIndex = std::max(0, c.qr_ec_lvl_ComboBox->currentIndex());
    r.dmFormatIndex = std::max(0, c.dm_format_ComboBox->currentIndex());
    r.dmEncodingIndex = std::max(0, c.dm_encoding_ComboBox->currentIndex());
    r.valueFont = w.value_font;
    r.headerFont = w.header_font;
    r.footerFont = w.footer_font;
    r.resolutionIndex = std::max(0, c.DPI_ComboBox->currentIndex());
    r.unit = Measument_Unit_Is_Barcode;
    r.ListData_barcode.clear();
    for (const QVariant& row : w.ListData_barcode) {
        const QVariantMap m = row.toMap();
        r.ListData_barcode.append({m.value(QStringLiteral("Value")).toString(), m.value(QStringLiteral("Header")).toString(),
                                   m.value(QStringLiteral("Footer")).toString(), m.value(QStringLiteral("PQ")).toString()});
    }
    r.logo = BarcodeSettingLogo{w.USE_QR_LOGO, w.USE_QR_LOGO_PATH};
    w.Setting_Controls_To_Record(r);
    return r;
}

} // namespace

bool SKTWindowController::Save_project_file_Barcode(bool saveAs) {
    const QString previous = Project_File_Name_Barcode;
    if (!settleSaveName(Project_File_Name_Barcode, saveAs))
        return false;
    const BarcodeSettingRecord record = collectBarcodeSettings(*this);
    const DesignFileWrite written = Save_Barcode_Setting_File(Project_File_Name_Barcode, record);
    if (written.status != DesignWriteStatus::Written) {
        reportFailedWrite(written, Project_File_Name_Barcode, previous);
        return false;
    }
    barcodeSettings() = record;
    Show_MessageBox(QStringLiteral("Barcode Log has been saved successfully."));
    Set_Log_Name_In_Title();
    Set_Barcode_Mode_Save_Flag_False();
    return true;
}

void SKTWindowController::Read_Barcode_Log_File(const QString& path) {
    readBarcodeSettings(path, false);
}

bool SKTWindowController::readBarcodeSettings(const QString& path, bool handedOver) {
    const std::optional<tw::PlistArray> items = Load_Design_File_Array(path);
    if (!items || Classify_Design_File_Array(*items) == DesignFileStatus::WrongMagic) {
        Show_MessageBox(kCorruptDesignFile);
        return false;
    }
    const BarcodeSettingRead read = Read_Barcode_Setting(*items, barcodeComboCounts());
    if (read.status == BarcodeSettingStatus::LabelDesign) {
        // A file handed over once is not handed back.
        if (handedOver) {
            Show_MessageBox(kCorruptDesignFile);
            return false;
        }
        if (readDesign(path, QStringLiteral("L"), true, true) != 1)
            return false;
        Designing_Mode_Select();
        Show_RHS_Properties(nullptr);
        return true;
    }
    if (read.status != BarcodeSettingStatus::Record || !read.record
        || barcode.barcodeTypePopup->findText(read.record->symbologyTitle) < 0) {
        Show_MessageBox(kCorruptDesignFile);
        return false;
    }
    if (ONLY_QR_MODE) {
        Show_MessageBox(kCorruptDesignFile);
        return false;
    }
    if (Barcode_Setting_Or_Designing_Mode != 0 && !askBeforeReplacing(0))
        return false;

    BarcodeSettingRecord record = *read.record;
    const BarcodeSettingRecord& held = barcodeSettings();
    const bool older = items->value(0).toString() == kOldDesignFileMagic;
    // What an older or shorter file does not hold stays as it was.
    if (older) {
        record.valueSeries = held.valueSeries;
        record.headerSeries = held.headerSeries;
        record.footerSeries = held.footerSeries;
    }
    if (!record.logo)
        record.logo = BarcodeSettingLogo{USE_QR_LOGO, USE_QR_LOGO_PATH};
    if (!record.transparentBackground)
        record.transparentBackground =
            held.transparentBackground ? held.transparentBackground
                                       : std::optional<bool>(Barcode_Background_Is_Transparent(record.backgroundColour, {}));

    BarcodeSettingControls& c = barcode;
    c.val_list_name_txt->clear();
    c.hdr_list_name_txt->clear();
    c.ftr_list_name_txt->clear();
    Project_File_Name_Barcode = path;
    {
        NotDrawOnlyPropChange loading;
        c.barcodeTypePopup->setCurrentIndex(c.barcodeTypePopup->findText(record.symbologyTitle));
        selectIndex(c.align_hdr_combo, record.headerAlignmentIndex);
        selectIndex(c.align_ftr_combo, record.footerAlignmentIndex);
        liner_or_2D_font = record.liner_or_2D_font;
        if (c.HeightStepper_2D)
            c.HeightStepper_2D->setValue(int(record.height2D.value));
        c.HeightText_2D->setText(record.height2D.text);
        selectIndex(c.qr_version_ComboBox, record.qrVersionIndex);
        selectIndex(c.qr_ec_lvl_ComboBox, record.qrLevelIndex);
        selectIndex(c.dm_format_ComboBox, record.dmFormatIndex);
        selectIndex(c.dm_encoding_ComboBox, record.dmEncodingIndex);
        value_font = record.valueFont;
        header_font = record.headerFont;
        footer_font = record.footerFont;
        c.value_font_value->setText(Font_Field_Text(value_font));
        c.header_font_value->setText(Font_Field_Text(header_font));
        c.footer_font_value->setText(Font_Field_Text(footer_font));
        selectIndex(c.DPI_ComboBox, record.resolutionIndex);
        Measument_Unit_Is_Barcode = record.unit;
        last_unit_val_Barcode = record.unit;
        Record_To_Setting_Controls(record);
        ListData_barcode.clear();
        c.List->setRowCount(0);
        for (const BarcodeValueRow& row : record.ListData_barcode) {
            ListData_barcode.append(QVariantMap{{QStringLiteral("Value"), row.value},
                                                {QStringLiteral("Header"), row.header},
                                                {QStringLiteral("Footer"), row.footer},
                                                {QStringLiteral("PQ"), row.printQuantity}});
            const int at = c.List->rowCount();
            c.List->insertRow(at);
            c.List->setItem(at, 0, new QTableWidgetItem(row.value));
            c.List->setItem(at, 1, new QTableWidgetItem(row.header));
            c.List->setItem(at, 2, new QTableWidgetItem(row.footer));
        }
        if (!older) {
            record.valueSeries = {Trim_Str(record.valueSeries.name), Trim_Str(record.valueSeries.entry)};
            record.headerSeries = {Trim_Str(record.headerSeries.name), Trim_Str(record.headerSeries.entry)};
            record.footerSeries = {Trim_Str(record.footerSeries.name), Trim_Str(record.footerSeries.entry)};
            c.val_list_name_txt->setText(record.valueSeries.name);
            c.hdr_list_name_txt->setText(record.headerSeries.name);
            c.ftr_list_name_txt->setText(record.footerSeries.name);
            USE_QR_LOGO = record.logo->use;
            const QString logoPath = record.logo->path;
            // A logo file that has gone keeps its path: the setting still names it, and saving
            // again must not lose it.
            if (!logoPath.isEmpty() && QFileInfo(logoPath).isFile()) {
                USE_QR_LOGO_PATH = Check_Path_For_App_Resources(logoPath);
                USE_QR_LOGO_IMG = resizeImage(tw::Picture::fromFile(USE_QR_LOGO_PATH), tw::Size{200, 200});
            } else {
                USE_QR_LOGO_PATH = logoPath;
                USE_QR_LOGO_IMG = tw::Picture();
            }
            record.logo->path = USE_QR_LOGO_PATH;
            c.Use_logo_path->setPlainText(USE_QR_LOGO_PATH);
            c.Use_logo_box->setEnabled(USE_QR_LOGO);
        }
        // The item texts go into their fields last, as the data-source boxes are set.
        c.dataText->setText(record.linearValue);
        Set_Two_D_Value_in_Field(record.twoDValue);
        c.HeaderText->setText(record.headerText);
        c.FooterText->setText(record.footerText);
        barcodeSettings() = record;
        Barcode_Setting_Or_Designing_Mode = 0;
        Settle_Barcode_Panel();
        applyCaptions(window_.get(), _setLabels_Barcode(Measument_Unit_Is_Barcode, liner_or_2D_font == 1));
        Set_Log_Name_In_Title();
    }
    goButtonActionPerformed();
    Barcode_Mode_Select();
    // Reading is no change of the user's.
    Set_Barcode_Mode_Save_Flag_False();
    return true;
}
