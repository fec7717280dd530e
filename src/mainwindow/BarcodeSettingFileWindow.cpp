// The barcode setting file in the main window: the panel's settings written as a "<BAR>"
// record and read back into the panel. The panel keeps the settings it has no control of yet
// in its record, so every item of a file survives a round trip.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/DesignFileWindow.h"

#include "barcodegen/LogoCache.h"
#include "datasources/RecordFit.h"
#include "datasources/SeriesStore.h"
#include "export/ValueList.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/formats/BarcodeSettingRecord.h"
#include "mainwindow/formats/DesignFonts.h"
#include "barcodepanel/BarcodePanelHandlers.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/ControlStandIns.h"
#include "mainwindow/PanelTexts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <tuple>
#include <QVariantMap>

namespace {

// A combo box that is missing or still empty gives the fallback, so a count of zero never reaches
// the reader.
int countOr(const QComboBox* combo, int fallback) {
    return combo && combo->count() > 0 ? combo->count() : fallback;
}

// An index outside the list, -1 included, leaves the present selection; this function cannot clear
// one.
void selectIndex(QComboBox* combo, int index) {
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

} // namespace

// Created on first use and afterwards assigned in place, so a reference obtained here shows the
// new contents after a later save or read.
BarcodeSettingRecord& SKTWindowController::barcodeSettings() {
    if (!barcodeSettings_)
        barcodeSettings_ = std::make_shared<BarcodeSettingRecord>();
    return *barcodeSettings_;
}

// Gives the reader of a setting file the number of entries each combo box has. The defaults of the
// struct stand in for boxes that are not filled.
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

// Begins with a copy of the kept record and overwrites what the panel has controls for. The
// window's own record is not changed here; Save_project_file_Barcode replaces it once the file is
// written.
BarcodeSettingRecord collectBarcodeSettings(SKTWindowController& w) {
    BarcodeSettingRecord r = w.barcodeSettings();
    const BarcodeSettingControls& c = w.barcode;
    r.symbologyTitle = c.barcodeTypePopup->currentText();
    r.linearValue = c.dataText->text();
    r.twoDValue = w.barcodeSetting().Get_Two_D_Value_From_Field();
    r.headerText = c.HeaderText->text();
    r.footerText = c.FooterText->text();
    r.headerAlignmentIndex = c.align_hdr_combo->currentIndex();
    r.footerAlignmentIndex = c.align_ftr_combo->currentIndex();
    r.liner_or_2D_font = w.liner_or_2D_font;
    r.height2D.text = c.HeightText_2D->text();
    // Text that is no whole number gives the value 0, while the text itself is stored as typed.
    r.height2D.value = r.height2D.text.toInt();
    // No selection is stored as the first entry here. The alignment indexes above keep their -1,
    // which selectIndex ignores when the file is read back.
    r.qrVersionIndex = std::max(0, c.qr_version_ComboBox->currentIndex());
    r.qrLevelIndex = std::max(0, c.qr_ec_lvl_ComboBox->currentIndex());
    r.dmFormatIndex = std::max(0, c.dm_format_ComboBox->currentIndex());
    r.dmEncodingIndex = std::max(0, c.dm_encoding_ComboBox->currentIndex());
    r.valueFont = w.value_font;
    r.headerFont = w.header_font;
    r.footerFont = w.footer_font;
    r.resolutionIndex = std::max(0, c.DPI_ComboBox->currentIndex());
    r.unit = Measument_Unit_Is_Barcode;
    r.ListData_barcode = w.valueListPanel().ListData_barcode();
    const SettingControls& s = w.settings();
    r.data_source_chkbox = s.data_source_chkbox->isChecked();
    r.barcode_value_chk = c.barcode_value_chk->isChecked();
    r.barcode_header_chk = c.barcode_header_chk->isChecked();
    r.barcode_footer_chk = c.barcode_footer_chk->isChecked();
    // "C" stands for the value list and "U" for the series; readBarcodeSettings treats every
    // letter but "C" as the series.
    r.listKind = s.Custom_Sheet_RD->isChecked() ? QStringLiteral("C") : QStringLiteral("U");
    // A part's series and record are kept while its box is ticked and a series is chosen.
    const auto choice = [](const QCheckBox* box, const QComboBox* list, const QComboBox* values) {
        BarcodeSeriesChoice chosen;
        // An unticked part gives an empty choice even if its combo boxes still show one. Name and
        // entry are taken separately, so a series can be stored without a record.
        if (!box->isChecked())
            return chosen;
        if (list->currentIndex() >= 0)
            chosen.name = list->currentText();
        if (values->currentIndex() >= 0)
            chosen.entry = values->currentText();
        return chosen;
    };
    r.valueSeries = choice(c.barcode_value_chk, s.val_combo_list, s.val_combo_value);
    r.headerSeries = choice(c.barcode_header_chk, s.hdr_combo_list, s.hdr_combo_value);
    r.footerSeries = choice(c.barcode_footer_chk, s.ftr_combo_list, s.ftr_combo_value);
    r.logo = BarcodeSettingLogo{w.USE_QR_LOGO, w.USE_QR_LOGO_PATH};
    // Runs last, so what it writes stands over the assignments above.
    w.Setting_Controls_To_Record(r);
    return r;
}

} // namespace

// Saves in a fixed order: settle a file changed on disk, settle the name, collect, write, then
// book the result. Every early return gives false and leaves the kept record and the unsaved mark
// as they were, so the user can try again.
bool SKTWindowController::Save_project_file_Barcode(bool saveAs) {
    // Noted before the name is settled, because the report of a failed write needs the earlier
    // name as well as the current one.
    const QString previous = Project_File_Name_Barcode;
    if (!settleFileChangedSince(Project_File_Name_Barcode, barcodeFileStamp_, saveAs,
                                QStringLiteral("Keep leaves it as it is and saves these barcode settings under "
                                               "another name.")))
        return false;
    if (!settleSaveName(Project_File_Name_Barcode, saveAs))
        return false;
    const BarcodeSettingRecord record = collectBarcodeSettings(*this);
    const DesignFileWrite written = Save_Barcode_Setting_File(Project_File_Name_Barcode, record);
    if (written.status != DesignWriteStatus::Written) {
        reportFailedWrite(written, Project_File_Name_Barcode, previous);
        return false;
    }
    // Kept only after the write succeeded, so the record in memory does not run ahead of the file.
    barcodeSettings() = record;
    // Booked before the notice, as a design save is: while its box is up, what counts as saved
    // and changed is what the files now hold.
    Set_Barcode_Mode_Save_Flag_False();
    noteFileWritten(0);
    Set_Log_Name_In_Title();
    Show_MessageBox(QStringLiteral("Barcode Log has been saved successfully."));
    return true;
}

void SKTWindowController::Read_Barcode_Log_File(const QString& path) {
    readBarcodeSettings(path, false);
}

// Works in two halves. First come the checks, which return false with the panel untouched; then
// the record is completed, put into the controls and drawn. A new reason to refuse a file belongs
// in the first half, before the fields are cleared. True means that a setting, or a label design
// handed on to readDesign, was opened.
bool SKTWindowController::readBarcodeSettings(const QString& path, bool handedOver) {
    // Taken before the file is read: if the file changes during the reading, the stamp is the
    // older one and the next save can notice the difference.
    const FileStamp stamp = Stamp_Of_File(path);
    const std::optional<tw::PlistArray> items = Load_Design_File_Array(path);
    if (!items || Classify_Design_File_Array(*items) == DesignFileStatus::WrongMagic) {
        Show_MessageBox(kCorruptDesignFile);
        return false;
    }
    // The combo counts go along, so the reader knows how many entries the panel's boxes have.
    const BarcodeSettingRead read = Read_Barcode_Setting(*items, barcodeComboCounts());
    if (read.status == BarcodeSettingStatus::LabelDesign) {
        // A file handed over once is not handed back.
        if (handedOver) {
            Show_MessageBox(kCorruptDesignFile);
            return false;
        }
        // The file holds a label design, so it is passed to the design reader; only a result of 1
        // counts as opened and switches to the designing mode.
        if (readDesign(path, QStringLiteral("L"), true, true) != 1)
            return false;
        Designing_Mode_Select();
        Show_RHS_Properties(nullptr);
        return true;
    }
    // The title has to be one the popup offers. Further down, its position is used as the new
    // index without another test, and -1 would clear the selection.
    if (read.status != BarcodeSettingStatus::Record || !read.record
        || barcode.barcodeTypePopup->findText(read.record->symbologyTitle) < 0) {
        Show_MessageBox(kCorruptDesignFile);
        return false;
    }
    // In this mode every barcode setting is refused, even a readable one.
    if (ONLY_QR_MODE) {
        Show_MessageBox(kCorruptDesignFile);
        return false;
    }
    // A number no field can hold would be cut to the field's limit without a word: the setting
    // is refused before anything changes, as other bad files are.
    if (const QString outside = Record_Out_Of_Range(*read.record); !outside.isEmpty()) {
        Show_MessageBox(QStringLiteral("The barcode setting \"%1\" cannot be opened. %2")
                            .arg(QFileInfo(path).fileName(), outside));
        return false;
    }
    // Asked only when coming from another mode, and as the last check, so the user is not
    // questioned about a file that would be refused anyway.
    if (Barcode_Setting_Or_Designing_Mode != 0 && !askBeforeReplacing(0))
        return false;

    // A working copy, in which the gaps of the file are filled before the controls are touched.
    BarcodeSettingRecord record = *read.record;
    // This is a reference to the kept record and not a copy. It has to be read before the record
    // is assigned below, after which it shows the new contents.
    const BarcodeSettingRecord& held = barcodeSettings();
    // The magic string in the first item tells the older format from the present one.
    const bool older = items->value(0).toString() == kOldDesignFileMagic;
    // What an older or shorter file does not hold stays as it was.
    if (older) {
        record.valueSeries = held.valueSeries;
        record.headerSeries = held.headerSeries;
        record.footerSeries = held.footerSeries;
    }
    // From here on record.logo holds a value, which the code below relies on when it dereferences
    // it.
    if (!record.logo)
        record.logo = BarcodeSettingLogo{USE_QR_LOGO, USE_QR_LOGO_PATH};
    // Three sources in turn: the file, the kept record, and last the background colour. A file
    // without the item, opened when the kept record has none either, thus gets its transparency
    // from its own colour.
    if (!record.transparentBackground)
        record.transparentBackground =
            held.transparentBackground ? held.transparentBackground
                                       : std::optional<bool>(Barcode_Background_Is_Transparent(record.backgroundColour, {}));

    BarcodeSettingControls& c = barcode;
    SettingControls& s = *settings_;
    // The series fields are emptied first because an older file does not pass through the code
    // that fills them; the names of the setting opened before would otherwise remain.
    c.val_list_name_txt->clear();
    c.hdr_list_name_txt->clear();
    c.ftr_list_name_txt->clear();
    for (QComboBox* list : {s.val_combo_list, s.hdr_combo_list, s.ftr_combo_list})
        selectIndex(list, 0);
    for (QComboBox* values : {s.val_combo_value, s.hdr_combo_value, s.ftr_combo_value})
        values->setCurrentIndex(-1);
    // Set once nothing can refuse the file any more, so a refused file does not become the target
    // of the next save.
    Project_File_Name_Barcode = path;
    {
        // Lives until the end of the block. The controls are filled under it, and the preview is
        // drawn once after the block instead of at each change.
        NotDrawOnlyPropChange loading;
        // The sizes are taken whole: the fields follow the file's resolution once it is read.
        Open_Symbol_Size_Fields(settingSymbolSizeFields());
        c.barcodeTypePopup->setCurrentIndex(c.barcodeTypePopup->findText(record.symbologyTitle));
        selectIndex(c.align_hdr_combo, record.headerAlignmentIndex);
        selectIndex(c.align_ftr_combo, record.footerAlignmentIndex);
        liner_or_2D_font = record.liner_or_2D_font;
        if (c.HeightStepper_2D)
            c.HeightStepper_2D->setValue(int(record.height2D.value));
        // The text follows the stepper, so the field ends with the text from the file even if the
        // stepper's change has written to it.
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
        // Set together with the unit, so that the two agree and the loading does not look like a
        // change of unit.
        last_unit_val_Barcode = record.unit;
        Record_To_Setting_Controls(record);
        // The rows go in before the list and its count are refreshed, as both are to show the new
        // rows.
        valueList().setRows(record.ListData_barcode);
        valueListPanel().Reload_List();
        valueListPanel().Update_List_Count();
        if (older) {
            // An older file is opened with the value list as its source, and the kept logo and
            // series stay in force.
            s.Custom_Sheet_RD->setChecked(true);
            s.Data_Set_Sheet_RD->setChecked(false);
        } else {
            const bool valueList = record.listKind == QLatin1String("C");
            s.Custom_Sheet_RD->setChecked(valueList);
            s.Data_Set_Sheet_RD->setChecked(!valueList);
            // The series lists must be filled before a series is selected in them below.
            valueListPanel().Fill_Combo_List_Reading_Data_List_File();
            // Blanks around a stored name or record would keep it from matching an item of the
            // combo boxes.
            record.valueSeries = {Trim_Str(record.valueSeries.name), Trim_Str(record.valueSeries.entry)};
            record.headerSeries = {Trim_Str(record.headerSeries.name), Trim_Str(record.headerSeries.entry)};
            record.footerSeries = {Trim_Str(record.footerSeries.name), Trim_Str(record.footerSeries.entry)};
            // One entry per part, tying the stored choice to its series list, its values list and
            // the field that names the series in use.
            const std::tuple<const BarcodeSeriesChoice*, QComboBox*, QComboBox*, QLineEdit*> parts[] = {
                {&record.valueSeries, s.val_combo_list, s.val_combo_value, c.val_list_name_txt},
                {&record.headerSeries, s.hdr_combo_list, s.hdr_combo_value, c.hdr_list_name_txt},
                {&record.footerSeries, s.ftr_combo_list, s.ftr_combo_value, c.ftr_list_name_txt}};
            for (const auto& [choice, list, values, inUse] : parts) {
                // The values of the series are loaded first, because the stored record is searched
                // among them a few steps later.
                binding().Fille_Data_Set_Values_In_Combo(values, choice->name);
                inUse->setText(choice->name);
                // Keeps the handlers of both combo boxes from reacting while the selection is
                // restored. The blockers end with each pass of the loop.
                const QSignalBlocker quiet(list), quietValues(values);
                // Item 0 of the list is not a series, hence the 1 added: the third series, index
                // 2, is item 3.
                if (!choice->name.isEmpty())
                    selectIndex(list, Series_Index_In(Get_datasheet_File_Name_Array(Data_Folder_Path), choice->name) + 1);
                // A record that is no longer in the series gives -1, and selectIndex then leaves
                // the box as it is.
                if (!choice->entry.isEmpty())
                    selectIndex(values, values->findText(choice->entry));
            }
            USE_QR_LOGO = record.logo->use;
            // A shipped logo follows this installation's resources, as a design's does. A logo
            // file that has gone keeps its path: the setting still names it, saving again must
            // not lose it, and opening names it below.
            USE_QR_LOGO_PATH = Check_Path_For_App_Resources(record.logo->path);
            // With the file gone the picture is empty although the path and the switch remain.
            USE_QR_LOGO_IMG = QFileInfo(USE_QR_LOGO_PATH).isFile() ? Load_Fitted_Logo(USE_QR_LOGO_PATH) : tw::Picture();
            // The kept record takes the path as resolved here, so record and window name the same
            // file.
            record.logo->path = USE_QR_LOGO_PATH;
            c.Use_logo_path->setPlainText(USE_QR_LOGO_PATH);
            c.Use_logo_box->setEnabled(USE_QR_LOGO);
        }
        // The data source, then the part boxes with their handlers, then the item texts.
        s.data_source_chkbox->setChecked(record.data_source_chkbox);
        barcodePanel().barcodeData_SourceChanged();
        c.barcode_value_chk->setChecked(record.barcode_value_chk);
        c.barcode_header_chk->setChecked(record.barcode_header_chk);
        c.barcode_footer_chk->setChecked(record.barcode_footer_chk);
        // The three handlers run after all three boxes are set, so each one finds the final state
        // of the others.
        barcodePanel().Batch_Value_Check();
        barcodePanel().Batch_Header_Check();
        barcodePanel().Batch_Footer_Check();
        c.dataText->setText(record.linearValue);
        barcodeSetting().Set_Two_D_Value_in_Field(record.twoDValue);
        c.HeaderText->setText(record.headerText);
        c.FooterText->setText(record.footerText);
        // The record is kept with its gaps filled, so the next save writes the items that an older
        // file lacked.
        barcodeSettings() = record;
        // Has to happen before the preview is drawn: goButtonActionPerformed returns at once in
        // any other mode.
        Barcode_Setting_Or_Designing_Mode = 0;
        valueListPanel().Select_First_Value_For_Barcode_Setting_Mode();
        valueListPanel().set_list_value_to_text_box();
        valueListPanel().Balance_Datasheet_Combo_Max_Count();
        Settle_Barcode_Panel();
        // The captions depend on the unit and on whether the symbology is two-dimensional, so both
        // must already come from the new record.
        applyCaptions(window_.get(), _setLabels_Barcode(Measument_Unit_Is_Barcode, liner_or_2D_font == 1));
        Set_Log_Name_In_Title();
    }
    // Called after the block, when the loading guard has ended and every control holds its final
    // value.
    barcodeSetting().goButtonActionPerformed();
    Barcode_Mode_Select();
    // Reading is no change of the user's.
    Set_Barcode_Mode_Save_Flag_False();
    // The stamp from before the reading is stored only now that the setting is open;
    // Save_project_file_Barcode compares against it.
    barcodeFileStamp_ = stamp;
    // The setting opens all the same, for the user to restore the logo or choose another.
    if (const std::optional<SymbolNotWhole> gone = panelLogoGone()) {
        const QString told = Sources_Gone_Text({*gone}, true);
        Show_NSLog_Message(told);
        Show_MessageBox(told);
    }
    // The fonts of all three texts are tested together, so one message covers them. It comes last,
    // when the setting is already open and marked as unchanged.
    const QStringList standIns =
        Fonts_Drawn_With_Stand_In({record.valueFont.name, record.headerFont.name, record.footerFont.name});
    if (!standIns.isEmpty())
        Show_MessageBox(Stand_In_Fonts_Message(standIns));
    return true;
}
