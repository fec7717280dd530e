// The label's own property panel (the four label tabs) and the record list the data sources
// recount; the objects' panels are the panels subsystem's.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/RoutingControls.h"

#include "datasources/DataSourceWindows.h"
#include "model/Globals.h"
#include "panels/ButtonStates.h"
#include "panels/ChangeRoad.h"
#include "panels/ObjectPanels.h"
#include "panels/PropertyPanels.h"
#include "platform/Controls.h"
#include "platform/FileChooser.h"
#include "platform/TextNumbers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// The label tabs that show for the label, in layout order.
constexpr int kLabelTabIndexes[] = {1, 2, 3, 4};
} // namespace

QWidget* SKTWindowController::panelWindow() const {
    return window_.get();
}

QTabWidget* SKTWindowController::settingsTabs() const {
    return design.sett_tab;
}

QWidget* SKTWindowController::tabPage(const char* tabName) const {
    for (int i = 0; i < 15; ++i)
        if (qstrcmp(kLabelTabNames[i], tabName) == 0)
            return kept.labelTabs[i].page;
    return nullptr;
}

void SKTWindowController::attachObjectPanels() {
    objectPanels().Attach_Window(*this);
    // The routing and the start-up reach these controls by their fields.
    const QMainWindow* w = window_.get();
    label.Shape_Type_Combo = routing::control<QComboBox>(w, "Shape_Type_Combo");
    label.shape_border_style = routing::control<QComboBox>(w, "shape_border_style");
    label.shape_hatch_style = routing::control<QComboBox>(w, "shape_hatch_style");
    label.Text_value_Edit = routing::control<QPlainTextEdit>(w, "Text_value_Edit");
    label.Text_Date_style = routing::control<QComboBox>(w, "Text_Date_style");
    label.Text_Time_style = routing::control<QComboBox>(w, "Text_Time_style");
    label.Text_vert_align_combo = routing::control<QComboBox>(w, "Text_vert_align_combo");
    label.Text_align_combo = routing::control<QComboBox>(w, "Text_align_combo");
    label.Text_case_combo = routing::control<QComboBox>(w, "Text_case_combo");
    label.txt_ctrl_id_val = routing::control<QLineEdit>(w, "txt_ctrl_id_val");
}

void SKTWindowController::Set_Control_Pos_And_Size(SKTGraphic& graphic) {
    objectPanels().Set_Control_Pos_And_Size(graphic);
}

std::optional<double> SKTWindowController::Layout_Panel_Value(LayoutPanelField field) const {
    return objectPanels().Layout_Panel_Value(field);
}

void SKTWindowController::Remove_All_Tab_Items() {
    ::Remove_All_Tab_Items(design.sett_tab);
}

void SKTWindowController::Fill_Card_Prop_Tab() {
    design.properties_title->setText(QStringLiteral("Label Properties"));
    Remove_All_Tab_Items();
    for (int i : kLabelTabIndexes)
        design.sett_tab->addTab(kept.labelTabs[i].page, kept.labelTabs[i].label);
}

void SKTWindowController::Show_RHS_Properties(SKTGraphic* graphic) {
    objectPanels().Show_RHS_Properties(graphic);
}

// Until the label page panel fills every label control: the label's tabs, its fill style's
// controls and its name; the object buttons off and no object shown.
void SKTWindowController::Load_Card_and_Label_Properties() {
    Fill_Card_Prop_Tab();
    panels::Disable_Standard_Button_For_Card(window_.get());
    Last_Selected_Graphic = nullptr;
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
    Front_card_Prop.setCard_border_style(panels::Return_Border_Style_Str_On_index(label.Card_border_style->currentIndex()));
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
