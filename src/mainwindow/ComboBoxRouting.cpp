// The combo boxes of the property panels: the sender picks the row that runs.
#include "canvas/DrawingTools.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/Units.h"
#include "datasources/DataSourceWindows.h"
#include "datasources/SeriesStore.h"
#include "mainwindow/RoutingControls.h"
#include "mainwindow/SKTWindowController.h"

#include "barcodepanel/BarcodePanelHandlers.h"
#include "mainwindow/SizeFieldRules.h"
#include "mainwindow/formats/CatalogueReader.h"
#include "mainwindow/formats/StockLayout.h"
#include "mainwindow/formats/StockVendors.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "panels/LabelPagePanel.h"
#include "panels/ObjectPanels.h"
#include "platform/ControlStandIns.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <exception>

using routing::control;

namespace {

// The image-alignment codes of the preview by the alignment list's titles.
int alignmentCode(const QString& title) {
    // A title's position is its code, so the order must not change: "Center" gives 0, "TopLeft" 2
    // and "Right" 8. The loop's limit of 9 has to grow with the table. The comparison is exact,
    // and an unknown title gives -1, which the caller takes as no change.
    static const char* const titles[] = {"Center", "Top", "TopLeft", "TopRight", "Left",
                                         "Bottom", "BottomLeft", "BottomRight", "Right"};
    for (int code = 0; code < 9; ++code)
        if (title == QLatin1String(titles[code]))
            return code;
    return -1;
}

// Selects `row` when it is a row of the combo, else row 0.
void selectKeptRow(QComboBox* rows, int row) {
    // With 3 rows, a kept row of 2 is selected as it is, while 5 or -1 falls back to 0. An empty
    // combo is left alone.
    if (rows->count() > 0)
        rows->setCurrentIndex(row >= 0 && row < rows->count() ? row : 0);
}

// Ties together the controls that serve one part of the barcode, by object name: the check box
// that turns the part on, the list of series, the rows of the chosen series and the field that
// remembers which series is loaded.
struct ValueListPart {
    const char* check;
    const char* list;
    const char* rows;
    // Value_List_Series_Changed compares a pick with this field's text to tell a new series from
    // the loaded one picked again.
    const char* inUse;
    // Must match the cases of bindPart: 0 is the value, 1 the header and 2 the footer.
    int part;
};
constexpr ValueListPart kValueListParts[] = {
    {"barcode_value_chk", "val_combo_list", "val_combo_value", "val_list_name_txt", 0},
    {"barcode_header_chk", "hdr_combo_list", "hdr_combo_value", "hdr_list_name_txt", 1},
    {"barcode_footer_chk", "ftr_combo_list", "ftr_combo_value", "ftr_list_name_txt", 2},
};

// A control that is not found counts as unchecked. Looking for QAbstractButton lets the same
// helper serve check boxes and radio buttons.
bool isChecked(const QWidget* window, const char* name) {
    auto* box = control<QAbstractButton>(window, name);
    return box && box->isChecked();
}

// Any number other than 0 or 1 ends at the footer, so a fourth part would need a case of its own.
void bindPart(SKTWindowController& w, int part) {
    switch (part) {
    case 0:
        w.valueListPanel().Bind_Data_with_Barcode_VALUE_For_Series();
        break;
    case 1:
        w.valueListPanel().Bind_Data_with_Barcode_HEADER_For_Series();
        break;
    default:
        w.valueListPanel().Bind_Data_with_Barcode_FOOTER_For_Series();
        break;
    }
}

} // namespace

// The way in for a changed combo. The notification is recorded before the routing starts, so it
// stays on the list even if a handler throws. Standard exceptions end here in the log, because Qt
// does not support letting them travel through its event loop.
void SKTWindowController::comboBoxSelectionDidChange(QObject* sender) {
    textNotifications.append({QStringLiteral("comboBoxSelectionDidChange"), sender});
    try {
        routeComboBox(sender);
    } catch (const std::exception& error) {
        Show_NSLog_Message(QStringLiteral("comboBoxSelectionDidChange: ") + QString::fromUtf8(error.what()));
    }
}

// Runs the steps in order for one sender. They are not alternatives: a combo handled in step 2
// still goes on to the later ones, unless a step returns. Controls are recognised either by
// pointer or by object name, and a sender that is no combo box is ignored.
void SKTWindowController::routeComboBox(QObject* sender) {
    auto* combo = qobject_cast<QComboBox*>(sender);
    if (!combo)
        return;
    const QWidget* w = window_.get();
    // Step 1: an editable combo shows what was picked.
    if (combo->count() > 0 && combo->currentIndex() >= 0 && combo->isEditable())
        combo->setEditText(combo->currentText());

    // Step 2: label stock and label rows.
    if (combo == label.Label_ComboBox) {
        Stock_Maker_Changed();
    } else if (combo == label.Product_num_ComboBox) {
        Read_Selected_Product_Label_Value();
    } else if (routing::is(sender, w, "wm_alignment_combo") || combo == label.Card_border_style ||
               combo == label.Card_hatch_style) {
        labelPagePanel()->Update_Card_Graphics();
    } else if (combo == label.Card_image_layout) {
        // A tiled picture hides the transparency controls and any other layout shows them again,
        // before the label is redrawn.
        Show_Hide_Card_Transp_Ctrl(combo->currentText() == QLatin1String("Tile"));
        labelPagePanel()->Update_Card_Graphics();
    } else if (routing::is(sender, w, "Line_border_style") || routing::is(sender, w, "Line_ori_style") ||
               routing::is(sender, w, "Line_cap_style")) {
        objectPanels().Update_Graphics(ObjectPanels::Panel::Line);
    } else if (routing::is(sender, w, "Text_border_style") || combo == label.Text_align_combo ||
               combo == label.Text_vert_align_combo || combo == label.Text_case_combo) {
        objectPanels().Update_Graphics(ObjectPanels::Panel::Text);
    } else if (combo == label.Shape_Type_Combo) {
        // The choices are told apart by row number, so the order of Shape_Type_Combo matters: row
        // 2 shows the corner radius, 6 the double star's controls and 7 the polygon's. For any
        // other row all three sets are hidden.
        const int item = combo->currentIndex();
        routing::setShown(w, {"shape_cor_radius_Stepper", "shape_cor_radius_Text", "shape_cor_radius_Label"}, item == 2);
        routing::setShown(w, {"double_star_Label", "double_star_Stepper", "double_star_Text"}, item == 6);
        routing::setShown(w, {"polygon_Label", "polygon_Stepper", "polygon_Text"}, item == 7);
        objectPanels().Update_Graphics(ObjectPanels::Panel::Shape);
    } else if (combo == label.shape_border_style || combo == label.shape_hatch_style) {
        objectPanels().Update_Graphics(ObjectPanels::Panel::Shape);
    } else if (routing::is(sender, w, "Image_border_style")) {
        objectPanels().Update_Graphics(ObjectPanels::Panel::Image);
    } else if (routing::is(sender, w, "Sign_border_style")) {
        objectPanels().Update_Graphics(ObjectPanels::Panel::Sign);
    }

    // Step 3: the data source of the selected objects.
    if (Start_Card_Option != QLatin1String("G") && Start_Card_Option != QLatin1String("V")) {
        if (routing::is(sender, w, "Data_source_type")) {
            Data_Source_Type_Changed(combo);
        } else if (routing::is(sender, w, "Batch_Series") && !data_source_change_main) {
            // Data_Source_Type_Changed raises data_source_change_main while it refills this combo.
            // Without that test, each row it adds or selects could be taken for the user's choice
            // of a series.
            Batch_Series_Changed(combo);
        }
    }

    // Step 4: the value lists of the barcode setting panel.
    if (isChecked(w, "data_source_chkbox") && isChecked(w, "Data_Set_Sheet_RD")) {
        for (const ValueListPart& part : kValueListParts) {
            // A part whose check box is off ignores its combos.
            if (!isChecked(w, part.check))
                continue;
            // Picking another series ends the routing: Value_List_Series_Changed fills the rows
            // and binds the part itself. A pick among the rows, below, does not return and goes on
            // to the steps after this one.
            if (routing::is(sender, w, part.list))
                return Value_List_Series_Changed(combo, part.rows, part.inUse, part.part);
            if (routing::is(sender, w, part.rows)) {
                // Only the value's pick moves the record the three keep to.
                if (part.part == 0 && combo->currentIndex() >= 0)
                    Last_Selected_Index = combo->currentIndex();
                valueListPanel().Combo_Selection_Change(part.part);
                // The other parts moved to the same record: all three are shown again, so the
                // preview never pairs this value with the header of another record.
                valueListPanel().bind_all();
            }
        }
    }

    // Step 5: the resolution of barcode pictures.
    if (combo == barcode.DPI_ComboBox) {
        // A resolution the symbol sizes already typed exceed is refused; the list shows the one
        // in use again. A setting file being read chooses it with its sizes: they are fitted
        // once it is read.
        if (!Not_Draw_Only_Prop_Change &&
            !Take_Resolution_Choice(combo, settingResolution(), USED_DPI_VALUE.load(), settingSymbolSizeFields()))
            return;
        const bool custom = combo->currentText() == QLatin1String("Custom");
        routing::setShown(w, {"dpi_Stepper", "dpi_Text"}, custom);
        // Stored after the choice has been accepted, since the check above needs the old
        // resolution still in USED_DPI_VALUE. Resolution_Changed follows, so that it finds the new
        // one there.
        USED_DPI_VALUE = settingResolution();
        barcodePanel().Resolution_Changed();
    }

    // Step 6: the advanced QR mode's combos, first match.
    if (Barcode_Setting_Or_Designing_Mode == 2) {
        bool matched = true;
        // Nothing to store for the alignments, but the branch is needed: it keeps matched true, so
        // the code is drawn again.
        if (combo == advQr.ADV_QR_align_hdr_combo || combo == advQr.ADV_QR_align_ftr_combo) {
        } else if (combo == advQr.ADV_QR_enc_mode_ComboBox) {
            ADV_QR_Enc_Mode_Val = combo->currentIndex();
        } else if (combo == advQr.ADV_QR_version_ComboBox) {
            const int version = combo->currentIndex();
            // Row 0 stands for no fixed version and is stored as -1; the other rows are the
            // version itself, so row 7 gives 7. The size check on the next line gets the plain
            // row, 0 included.
            ADV_QR_Version_Val = version == 0 ? -1 : version;
            barcodePanel().Check_And_Set_QR_size_Acc_Version(version);
        } else if (combo == advQr.ADV_QR_ec_lvl_ComboBox) {
            ADV_QR_EC_Level_Val = combo->currentIndex();
        } else {
            matched = false;
        }
        if (matched)
            return advancedQr().DRAW_ADV_QR_With_All_Init();
    }

    // Step 7: the barcode setting preview.
    if (liner_or_2D_font != 0) {
        // With liner_or_2D_font not 0, a combo known here stores its choice if it has one and
        // falls through to a full redraw at the end. The two alignments leave early with a lighter
        // redraw.
        if (combo == barcode.qr_enc_mode_ComboBox) {
            QR_Enc_Mode_Val = combo->currentIndex();
        } else if (combo == barcode.qr_version_ComboBox) {
            const int version = combo->currentIndex();
            QR_Version_Val = version == 0 ? -1 : version;
            barcodePanel().Check_And_Set_QR_size_Acc_Version(version);
        } else if (combo == barcode.qr_ec_lvl_ComboBox) {
            QR_EC_Level_Val = combo->currentIndex();
        } else if (combo == barcode.dm_format_ComboBox) {
            barcodePanel().data_matrix_barcode_size_acc_format();
        } else if (combo == barcode.align_hdr_combo || combo == barcode.align_ftr_combo) {
            return pictureRedraw(); // the texts move; the symbol stays
        } else if (combo != barcode.dm_encoding_ComboBox) {
            // Other combos end here. dm_encoding_ComboBox passes this test although nothing is
            // stored for it, as its change still calls for a redraw.
            return;
        }
        return barcodeSetting().goButtonActionPerformed();
    }
    // From here on liner_or_2D_font is 0. A barcode that fails this test leaves the preview as it
    // is.
    if (!barcodeSetting().testBarcode())
        return;
    if (combo == barcode.align_hdr_combo || combo == barcode.align_ftr_combo || combo == barcode.bar_orient_combo) {
        linearRedraw();
    } else if (combo == barcode.bar_align_combo) {
        const int code = alignmentCode(combo->currentText());
        // An unknown title gives -1 and leaves the picture's alignment unchanged, as does a
        // preview that does not exist.
        if (code >= 0 && barcode.barcodeImage)
            barcode.barcodeImage->setImageAlignment(code);
    }
}

void SKTWindowController::Check_And_Set_QR_size_Acc_Version(int versionIndex) {
    barcodePanel().Check_And_Set_QR_size_Acc_Version(versionIndex);
}

// Refills the product list for the chosen vendor, sets whether the size can be edited and then
// takes over the first product's size. For the custom vendor the list is blank and disabled and
// the current size is kept.
void SKTWindowController::Stock_Maker_Changed() {
    QComboBox* products = label.Product_num_ComboBox;
    const QWidget* w = window_.get();
    {
        // Clearing, filling and selecting would each report a selection change. They are kept
        // quiet so that the product's size is read once, at the end, when prod_list and the combo
        // agree.
        const QSignalBlocker quiet(products);
        products->clear();
        // Emptied together with the combo, because a row of one is used as an index into the
        // other.
        prod_list.clear();
        if (label.Label_ComboBox->currentText() == kCustomStockVendor) {
            // A single blank row that is then deselected, so the disabled combo shows no product.
            products->addItem(QString());
            products->setEnabled(false);
            products->setCurrentIndex(-1);
        } else {
            products->setEnabled(true);
            Stock_Catalogue catalogue =
                Read_XML_File(Label_Stock_Catalogue_Path(label.Label_ComboBox->currentText()));
            // prod_list and display_items come from the same catalogue and must stay in the same
            // order: Read_Selected_Product_Label_Value looks up the combo's row in prod_list.
            prod_list = catalogue.prod_list;
            products->addItems(catalogue.display_items);
            if (products->count() > 0)
                products->setCurrentIndex(0);
        }
    }
    const bool custom = label.Label_ComboBox->currentText() == kCustomStockVendor;
    tools_->Enable_Disable_Size_Param_Acc_To_Label_Selection(
        custom, control<QWidget>(w, "width_Text"), control<QWidget>(w, "height_Text"),
        control<QWidget>(w, "width_Stepper"), control<QWidget>(w, "height_Stepper"),
        control<QWidget>(w, "page_frm_printer_btn"));
    // Called directly, since the selection above was made with signals blocked. A catalogue
    // without products leaves the size fields as they were.
    if (!custom && products->count() > 0)
        Read_Selected_Product_Label_Value();
}

void SKTWindowController::Read_Selected_Product_Label_Value() {
    const int row = label.Product_num_ComboBox->currentIndex();
    // The row is -1 when nothing is selected, and it is checked against prod_list because that is
    // the list being indexed.
    if (row < 0 || row >= prod_list.size())
        return;
    const Stock_Label_Size size = Product_Label_Size_MM(prod_list.at(row));
    // Expressed in the designer's unit by the size fields' own model.
    Set_Card_Size_In_Control(size.width, size.height);
}

void SKTWindowController::Show_Hide_Card_Transp_Ctrl(bool hidden) {
    const QWidget* w = window_.get();
    MainWindowCanvasCommands::Show_Hide_Card_Transp_Ctrl(hidden, control<QWidget>(w, "Card_alpha_lbl"),
                                                         control<QWidget>(w, "Card_alpha_Stepper"),
                                                         control<QWidget>(w, "Card_alpha_Text"));
}

// Switches the selected objects to the source in the chosen row: 0 is typing by hand, 1 a batch
// series, and anything above fills the list with column names. The controls are enabled to suit
// before the list is refilled, and the binding is told last.
void SKTWindowController::Data_Source_Type_Changed(QComboBox* type) {
    const QWidget* w = window_.get();
    auto* series = control<QComboBox>(w, "Batch_Series");
    if (!series)
        return;
    const int source = type->currentIndex();
    if (source < 0)
        return;
    const bool manual = source == 0;
    routing::setEnabled(w, {"view_series_btn", "Batch_Series"}, !manual);
    // Text that comes from a data source can be read but not typed over.
    if (label.Text_value_Edit)
        label.Text_value_Edit->setReadOnly(!manual);
    routing::setEnabled(w, {"insert_template_btn", "manual_brws_box", "Text_Date_Time_Box"}, manual);
    if (manual) {
        {
            // Signals are blocked while the list is emptied, so Batch_Series_Changed is not run
            // for a list that no longer counts.
            const QSignalBlocker quiet(series);
            series->clear();
            series->setEditText(QString());
        }
        binding().Change_Data_Source_To_selected_Control(source, QString(), -1);
    } else {
        // Signals stay on in this branch; the flag alone keeps the refill from being routed as a
        // pick of a series. It therefore has to be lowered on each way out, including the early
        // return below.
        data_source_change_main = true;
        series->clear();
        if (source == 1) {
            const QStringList names = Get_datasheet_File_Name_Array(Data_Folder_Path);
            // The prompt takes row 0, which moves each series down by one.
            series->addItem(combo_first_Select);
            series->addItems(names);
            series->setEditText(QString());
            series->setCurrentIndex(0);
            if (names.isEmpty()) {
                // The message is held back while Not_Draw_Only_Prop_Change is set. The return
                // follows in either case, so without any series the objects keep their present
                // source.
                if (!Not_Draw_Only_Prop_Change)
                    Show_MessageBox(QStringLiteral("Please create batch processing series first."));
                data_source_change_main = false;
                return;
            }
            const auto selected = graphicView_ ? graphicView_->selectedGraphics() : SKTGraphicView::GraphicList{};
            if (!selected.empty()) {
                const QString own = selected.front()->batch_list_name_val();
                // Shows the series the first selected object already uses. Position 2 in names is
                // row 3 of the combo because of the prompt in row 0. An object without a series,
                // or with one no longer in the list, leaves the prompt selected.
                if (const int index = Series_Index_In(names, own); !own.isEmpty() && index >= 0)
                    series->setCurrentIndex(index + 1);
            }
        } else {
            series->setEditText(QString());
            binding().Fill_Excel_Col_Name_In_Combo(series);
            series->setCurrentIndex(0);
        }
        data_source_change_main = false;
        // Passes the kind of source alone, with an empty name and -1 for the row. The series or
        // column itself is handed over by Batch_Series_Changed when it is picked.
        binding().Change_Data_Source_To_selected_Control(source, QString(), -1);
    }
    Check_Series_Or_Excel_Use_or_not();
}

// Binds the selected objects to the picked series or column. It does nothing for manual input, a
// blank text, the prompt or an empty selection.
void SKTWindowController::Batch_Series_Changed(QComboBox* series) {
    auto* type = control<QComboBox>(window_.get(), "Data_source_type");
    if (!type || type->currentIndex() == 0)
        return;
    const QString picked = Trim_Str(series->currentText());
    if (picked.isEmpty() || picked == combo_first_Select)
        return;
    if (!graphicView_ || graphicView_->selectedGraphics().empty())
        return;
    call_rhs_prop_on_fill_list = false;
    // The trimmed text serves the tests above; the binding gets the combo's text unchanged. The
    // row is the combo's own, so with the prompt in row 0 the first series is passed as 1.
    binding().Change_Data_Source_To_selected_Control(type->currentIndex(), series->currentText(),
                                                     series->currentIndex());
    Check_Series_Or_Excel_Use_or_not();
    // Set to true whatever it was before, so the flag is false just for the duration of the two
    // calls above.
    call_rhs_prop_on_fill_list = true;
}

// Handles a pick in one part's list of series in three ways: the prompt empties the rows, the
// series already loaded merely has its row selected again, and another one is loaded and bound. A
// blank text or a missing rows combo changes nothing.
void SKTWindowController::Value_List_Series_Changed(QComboBox* list, const char* rowsName, const char* inUseName,
                                                    int part) {
    const QWidget* w = window_.get();
    auto* rows = control<QComboBox>(w, rowsName);
    auto* inUse = control<QLineEdit>(w, inUseName);
    const QString picked = Trim_Str(list->currentText());
    if (picked.isEmpty() || !rows)
        return;
    // Clearing the in-use field matters here: otherwise picking the former series again would look
    // like a repeat and the rows would stay empty.
    if (picked == combo_first_Select) {
        rows->setEnabled(false);
        const QSignalBlocker quiet(rows);
        rows->clear();
        rows->addItem(QString());
        rows->setCurrentIndex(0);
        if (inUse)
            inUse->clear();
        return;
    }
    // Without an in-use field a repeat cannot be recognised, and the series is loaded afresh.
    if (inUse && picked == inUse->text()) {
        valueListPanel().Balance_Datasheet_Combo_Max_Count();
        const QSignalBlocker quiet(rows);
        selectKeptRow(rows, Last_Selected_Index);
        return;
    }
    rows->setEnabled(true);
    {
        // The block protects Last_Selected_Index. The first row added to an empty combo selects
        // itself, and for the value part routeComboBox would store that 0 before the kept row is
        // used below.
        const QSignalBlocker quiet(rows);
        binding().Fille_Data_Set_Values_In_Combo(rows, picked);
        valueListPanel().Balance_Datasheet_Combo_Max_Count();
        // Keeps the parts on the same record across a change of series. A kept row of 4 stays 4 in
        // a series with 10 rows and becomes 0 in one with 3, while Last_Selected_Index itself is
        // not changed.
        selectKeptRow(rows, Last_Selected_Index);
    }
    if (inUse)
        inUse->setText(picked);
    // Binding waits until the rows are filled and one is selected, and the text boxes are set
    // after it.
    bindPart(*this, part);
    valueListPanel().set_list_value_to_text_box();
}
