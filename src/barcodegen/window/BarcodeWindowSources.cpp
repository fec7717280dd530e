// The barcode window's data sources (the source list, the three series lists and their view
// buttons), the logo chosen from the picture library and the QR content button.
#include "barcodegen/window/BarcodeWindow.h"

#include "barcodegen/window/BarcodeWindowHost.h"
#include "model/Alerts.h"
#include "model/DataSourceChange.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "platform/ControlStandIns.h"
#include "qrcontent/forms/Edit_ADV_QR_Type.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <exception>

namespace {

// The source list's items by position.
constexpr int kManual = 0;
// The positions double as the numbers given to Set_Data_source_type: 0, 1 and 2. Reordering the
// list would therefore also change what is stored in the barcode.
constexpr int kSeries = 1;
constexpr int kSpreadsheet = 2;

// `data_source_change` for the refill of the lists, and clear again on every way out.
struct RefillingLists {
    // While the flag is up, listComboChanged returns at once, so filling the lists does not write
    // choices into the working copy. The destructor sets false and not the earlier value, so these
    // guards must not be nested.
    RefillingLists() { data_source_change = true; }
    ~RefillingLists() { data_source_change = false; }
};

// For such a label Open_Wnd offers Manual alone, so changes of source are ignored, as are those of
// the value list.
bool fixedValuesLabel() {
    return Start_Card_Option == QLatin1String("V");
}

} // namespace

// ---- Viewing a series ----

void BarcodeWindow::viewSeries(QComboBox* combo) {
    // Shared by the three view buttons: the source decides what opens, and `combo` matters only
    // for a series, where its text names the one to show.
    try {
        switch (c_.Data_source_type->currentIndex()) {
        case kManual:
        case -1:
            return;
        case kSeries: {
            const QString name = combo->currentText().trimmed();
            // The prompt item is ordinary text in the list, so it has to be told apart from a
            // series name before the host is asked to open it.
            if (name.isEmpty() || name == combo_first_Select) {
                Show_MessageBox(QStringLiteral("Please select the series."));
                return;
            }
            host_.Open_Series_Value_Box(name);
            return;
        }
        default:
            // Reached from position 2 upward. The host gets no column, so the button opens the
            // same box whichever list it belongs to.
            host_.Open_Excel_Data_Box();
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void BarcodeWindow::View_batch_Series_Button() {
    viewSeries(c_.Batch_Series);
}

void BarcodeWindow::View_Hedaer_Series_Button() {
    viewSeries(c_.hdr_combo_list);
}

void BarcodeWindow::View_Footer_Series_Button() {
    viewSeries(c_.ftr_combo_list);
}

// ---- The logo from the picture library ----

void BarcodeWindow::Use_Browse_Logo_Btn_Clicked() {
    try {
        // Any result other than 1 leaves the present logo and preview as they are.
        if (host_.Open_Image_Library_Window(QStringLiteral("QR")) != 1)
            return;
        Library_Selected_Image = host_.lib_window_sel_file();
        // The picture-size check passes every logo: it is fitted into its box.
        Load_Logo_Image(Library_Selected_Image);
        pictureRedraw();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// ---- The QR content ----

void BarcodeWindow::Edit_Adv_QR_Value_Clicked() {
    // Lives until the method returns, so it spans the editor's run and the redraw after it, and
    // ends on every way out, the early returns and the catch included.
    const QrEditorRunning running;
    try {
        Edit_ADV_QR_Type* editor = Edit_ADV_QR_Type::defaultInstance();
        if (!editor)
            return;
        // The editor starts from what the window holds now: payload, display text and kind. All
        // three are set before it opens.
        editor->Final_adv_qr_val = Get_Two_D_Value_From_Field();
        editor->DisP_adv_qr_val = Get_QR_Barcode_Display_Val();
        editor->setKind(c_.Sel_Qr_type_TEXT->text());
        // Unless the editor ends with 1, nothing is read back and the window's fields stay
        // unchanged.
        if (editor->Open_ADV_QR_EDIT_Window() != 1)
            return;
        Type_draw_2d_flag = 0;
        const QString payload = editor->Get_Adv_QR_Final_Str_Value();
        Set_Two_D_Value_in_Field(payload);
        const QString kind = editor->kind();
        // A display text of blanks only counts as missing, and the payload stands in: payload
        // "abc" with display "  " is shown as "abc".
        QString display = editor->SEL_QR_DISPLAY_VALUE.trimmed();
        if (display.isEmpty())
            display = payload;
        Set_QR_Barcode_Display_Val(display);
        const tw::Picture picture = Get_Qr_Cat_Image_Acc_to_Category(kind);
        // A kind without a valid picture gets an empty image, so the picture of the previous kind
        // does not stay beside the new name.
        c_.Sel_Qr_type_IMG->setImage(picture.isValid() ? picture.render(32, 32) : QImage());
        // This label is also where the kind is stored: commit() and the next opening of the editor
        // read it from here.
        c_.Sel_Qr_type_TEXT->setText(kind);
        // Runs after payload, display text and kind are all in place, so the preview is made from
        // one consistent set.
        goButtonActionPerformed();
        Show_NSLog_Message(payload);
        Show_NSLog_Message(kind);
        Show_NSLog_Message(display);
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// ---- The list controls ----

void BarcodeWindow::Enable_Disable_Series_Control(bool on) {
    // Typing and series lists exclude each other: with `on` the four text fields can only be read
    // and the series controls work, without it the reverse.
    c_.dataText->setReadOnly(on);
    c_.dataText_2D->setReadOnly(on);
    c_.HeaderText->setReadOnly(on);
    c_.FooterText->setReadOnly(on);
    for (QWidget* control : seriesControls())
        control->setEnabled(on);
}

// The flag means hide, so it runs opposite to the one above: Manual calls the pair with false and
// true, a bound source with true and false.
void BarcodeWindow::Show_Hide_Series_Control(bool hide) {
    for (QWidget* control : seriesControls())
        control->setHidden(hide);
}

// The one list behind both enabling and hiding; a series control added to the window belongs here,
// or it would stay visible and active under Manual. The pointers are used untested.
std::vector<QWidget*> BarcodeWindow::seriesControls() const {
    return {c_.view_series_btn,     c_.Batch_Series,        c_.hdr_combo_list,      c_.ftr_combo_list,
            c_.view_hdr_series_btn, c_.view_ftr_series_btn, c_.use_value_series_chk, c_.use_hdr_series_chk,
            c_.use_ftr_series_chk};
}

// Applies a newly chosen source: refills the lists, switches the controls between typing and
// binding, resets the copy's bindings and redraws. A refused choice or an exception returns
// without the redraw.
void BarcodeWindow::dataSourceChanged() {
    const int item = c_.Data_source_type->currentIndex();
    if (fixedValuesLabel() || item < 0)
        return;
    try {
        // Ends with the try block, so the flag is already down when the preview is redrawn in step
        // 5.
        const RefillingLists refilling;
        // 1.
        Refresh_batch_combos();
        SKTGraphic* copy = pass_barcode_control_.get();
        if (item == kManual) {
            // 2.
            Enable_Disable_Series_Control(false);
            Show_Hide_Series_Control(true);
            if (copy)
                copy->Set_Data_source_type(0);
        } else {
            // Without a series the choice is refused: what was typed stays, and the list shows the
            // source the barcode still has.
            if (item == kSeries && host_.Get_datasheet_File_Name_Array().isEmpty()) {
                Show_MessageBox(QStringLiteral("Please create batch processing series first."));
                // Putting the old item back would otherwise emit the change signal again from
                // within this refusal.
                const QSignalBlocker quiet(c_.Data_source_type);
                // The kept source must still have an item: with two items in the list a kept 2
                // falls back to Manual, while a kept 1 is shown again.
                const int kept = copy ? copy->data_source_type : kManual;
                c_.Data_source_type->setCurrentIndex(kept >= 0 && kept < c_.Data_source_type->count() ? kept : kManual);
                return;
            }
            // 3. and 4.
            const int column = copy ? copy->excel_col_indx : -1;
            // A newly chosen source starts with value, header and footer all bound; the user
            // unticks what should stay typed.
            for (QCheckBox* box : {c_.use_value_series_chk, c_.use_hdr_series_chk, c_.use_ftr_series_chk}) {
                const QSignalBlocker quiet(box); // the lines below set what the boxes stand for
                box->setChecked(true);
            }
            Enable_Disable_Series_Control(true);
            Show_Hide_Series_Control(false);
            if (copy) {
                // Names and indexes chosen under the former source mean nothing in the new lists,
                // so all three parts start unbound until an item is picked.
                copy->Set_Batch_List_Name(QString());
                copy->Set_Hdr_Batch_List_Name(QString());
                copy->Set_Ftr_Batch_List_Name(QString());
                copy->Set_Batch_List_Index(-1);
                copy->Set_Hdr_Batch_List_Index(-1);
                copy->Set_Ftr_Batch_List_Index(-1);
            }
            fillSeriesCombos(item);
            // An earlier column is selected again only if the new list reaches it: with 5 items
            // column 3 is kept, while 5 or -1 gives item 0. Header and footer go to item 0 in
            // either case.
            const bool columnValid = item == kSpreadsheet && column != -1 && column < c_.Batch_Series->count();
            c_.Batch_Series->setCurrentIndex(columnValid ? column : 0);
            c_.hdr_combo_list->setCurrentIndex(0);
            c_.ftr_combo_list->setCurrentIndex(0);
            if (copy)
                copy->Set_Data_source_type(item == kSpreadsheet ? 2 : 1);
        }
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return;
    }
    // 5.
    goButtonActionPerformed();
}

// Records a list choice in the working copy, puts the first value of that series or column into
// the matching field and redraws. It acts only for the user's own choices, not during a refill.
void BarcodeWindow::listComboChanged(QComboBox* combo) {
    if (data_source_change || (combo == c_.Batch_Series && fixedValuesLabel()))
        return;
    try {
        // 1.
        const int source = c_.Data_source_type->currentIndex();
        const int k = combo->currentIndex();
        const QString t = combo->currentText().trimmed();
        SKTGraphic* copy = pass_barcode_control_.get();
        // `source <= kManual` covers both Manual and -1, no source at all. The prompt binds
        // nothing, so what was bound before stays.
        if (source <= kManual || k < 0 || t.isEmpty() || t == combo_first_Select || !copy)
            return;
        // 2.
        QString first;
        if (source == kSeries) {
            copy->Set_Data_source_type(1);
            if (combo == c_.Batch_Series) {
                copy->Set_Batch_List_Name(t);
                // Takes off the prompt at position 0, as commit() does: the first real series, at
                // position 1, is stored as 0.
                copy->Set_Batch_List_Index(k - 1);
            } else if (combo == c_.hdr_combo_list) {
                copy->Set_Hdr_Batch_List_Name(t);
                copy->Set_Hdr_Batch_List_Index(k - 1);
            } else {
                copy->Set_Ftr_Batch_List_Name(t);
                copy->Set_Ftr_Batch_List_Index(k - 1);
            }
            first = host_.Get_First_Value_Of_Dataset(t);
        } else {
            // Columns keep their list position, and the same `k` asks the host for the column's
            // first value.
            copy->Set_Data_source_type(2);
            if (combo == c_.Batch_Series)
                copy->Set_Excel_binding_Index(k);
            else if (combo == c_.hdr_combo_list)
                copy->Set_Hdr_Batch_List_Index(k);
            else
                copy->Set_Ftr_Batch_List_Index(k);
            first = host_.Get_First_Value_Of_Excel_Binding(k);
        }
        // 3.
        if (combo == c_.Batch_Series && c_.use_value_series_chk->isChecked()) {
            // Goes into the linear and the two-dimensional field, so the sample is there whichever
            // kind of barcode is drawn. An unticked part keeps its own text, although its list
            // choice has been recorded above.
            c_.dataText->setText(first);
            Set_Two_D_Value_in_Field(first);
        } else if (combo == c_.hdr_combo_list && c_.use_hdr_series_chk->isChecked()) {
            c_.HeaderText->setText(first);
        } else if (combo == c_.ftr_combo_list && c_.use_ftr_series_chk->isChecked()) {
            c_.FooterText->setText(first);
        }
        // 4.
        goButtonActionPerformed();
        host_.Refresh_Canvas();
        // The host gets a plain pointer; the window still owns the copy until Open_Wnd moves it
        // out.
        host_.startEditingGraphic(copy);
        host_.Refresh_Canvas();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
