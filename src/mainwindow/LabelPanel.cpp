// The label's own property panel (the four label tabs) and the record list the data sources
// recount; the objects' panels are the panels subsystem's.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/RoutingControls.h"

#include "datasources/DataSourceWindows.h"
#include "model/Globals.h"
#include "panels/ObjectPanels.h"
#include "platform/Controls.h"
#include "platform/FileChooser.h"
#include "platform/TextNumbers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// The label tabs that show for the label, in layout order.
constexpr int kLabelTabIndexes[] = {1, 2, 3, 4};
const char* const kBorderStyleCodes[] = {"S", "DA", "DO"};
} // namespace

void SKTWindowController::Remove_All_Tab_Items() {
    while (design.sett_tab->count() > 0)
        design.sett_tab->removeTab(0);
}

void SKTWindowController::Fill_Card_Prop_Tab() {
    design.Right_Prop_Box->setTitle(QStringLiteral("Label Properties"));
    Remove_All_Tab_Items();
    for (int i : kLabelTabIndexes)
        design.sett_tab->addTab(kept.labelTabs[i].page, kept.labelTabs[i].label);
}

void SKTWindowController::Show_RHS_Properties(SKTGraphic* graphic) {
    if (graphic) {
        objectPanels().Show_Object_Properties(*graphic);
        return;
    }
    // The label's values go into its panel with the panel loading (Load_Card_and_Label_Properties).
    Fill_Card_Prop_Tab();
    card_prop_set(Front_card_Prop.Card_fill_style());
    // The name field writes the label's name as it is typed, so it shows the label's own name:
    // left empty after a load, the next keystroke there would replace the loaded name.
    auto* name = routing::control<QLineEdit>(window_.get(), "card_name");
    if (name && name->text() != Front_card_Prop.Card_Name()) {
        const QSignalBlocker quiet(name);
        name->setText(Front_card_Prop.Card_Name());
    }
}

void SKTWindowController::card_prop_set(const QString& style) {
    const bool picture = style == QLatin1String("I");
    // Only a picture fill with the fill switched on uses the picture box.
    SetObjEnabled(label.Card_Image_path, picture && Front_card_Prop.Card_fill_chk());
    SetObjEnabled(label.Card_image_layout, picture && Front_card_Prop.Card_fill_chk());
    SetObjEnabled(label.Card_hatch_style, style == QLatin1String("H"));
}

void SKTWindowController::Update_Card_Graphics() {
    if (Not_Draw_Only_Prop_Change)
        return;
    const int width = tw::textIntValue(label.Card_bor_Text->text());
    Front_card_Prop.setCard_bor_Stepper(width < 0 ? 0 : width);
    const int styleIndex = label.Card_border_style->currentIndex();
    if (styleIndex >= 0 && styleIndex < 3)
        Front_card_Prop.setCard_border_style(QLatin1String(kBorderStyleCodes[styleIndex]));
    Front_card_Prop.setCard_hatch_style(label.Card_hatch_style->currentText());
    Front_card_Prop.setCard_BG_Image_Layout(label.Card_image_layout->currentText());
    if (auto* place = routing::control<QComboBox>(window_.get(), "wm_alignment_combo"); place && place->currentIndex() >= 0)
        Front_card_Prop.setWatermark_Alignment(place->currentIndex());
    Refresh_Canvas();
}

void SKTWindowController::set_Front_BG_Image(const QString& path) {
    label.Card_Image_path->setPlainText(path);
    if (path.isEmpty())
        return;
    Front_card_Prop.setCard_fill_chk(true);
    Front_card_Prop.setCard_fill_style(QStringLiteral("I"));
    Front_card_Prop.setCard_BG_Image_Path(path);
    Front_card_Prop.setCard_BG_Image(tw::Picture::fromFile(path));
}

bool SKTWindowController::Browse_User_Image_Manually() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    request.title = QStringLiteral("Choose a picture");
    request.extensions = Allowd_Image_fileTypes;
    const QString path = tw::runFileChooser(request);
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    if (path.isEmpty() || !path.contains(QLatin1Char('.')) || !Allowd_Image_fileTypes.contains(suffix)) {
        Library_Selected_Image.clear();
        return false;
    }
    Library_Selected_Image = path;
    return true;
}

void SKTWindowController::Check_Series_Or_Excel_Use_or_not() {
    const int mode = Barcode_Setting_Or_Designing_Mode.load();
    const RecordRecount count = dataSourceWindows().recount(mode);
    Use_Data_Sheet_Values = count.useSeriesValues;
    Use_Excel_Binding_Values = count.useSpreadsheetValues;
    if (mode != 1)
        return;
    Fill_List_Data_RHS.clear();
    for (const QString& row : count.rows)
        Fill_List_Data_RHS.append(QVariantMap{{QStringLiteral("Value"), row}});
    design.Fill_List_RHS->setRowCount(int(count.rows.size()));
    for (int i = 0; i < count.rows.size(); ++i)
        design.Fill_List_RHS->setItem(i, 0, new QTableWidgetItem(count.rows.at(i)));
    // Without per-record values the record list is hidden; the QR-only edition shows the
    // box with its templates instead.
    const bool perRecord = count.useSeriesValues || count.useSpreadsheetValues;
    design.Fill_List_box->setVisible(perRecord || ONLY_QR_MODE);
}
