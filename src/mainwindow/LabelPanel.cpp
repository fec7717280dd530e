// The window as the property panels' host: their tab pages, the label's four tabs shown, the
// label page's fonts and paper; the panels themselves are the panels subsystem's.
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/RoutingControls.h"

#include "canvas/SKTGraphicView.h"
#include "datasources/DataSourceWindows.h"
#include "model/ChosenPictureFile.h"
#include "model/Globals.h"
#include "output/PageLayoutPanel.h"
#include "panels/ImagePanel.h"
#include "panels/LabelPagePanel.h"
#include "panels/ObjectPanels.h"
#include "panels/PropertyPanels.h"
#include "platform/Controls.h"
#include "platform/FileChooser.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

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

// The index found in kLabelTabNames is used directly in kept.labelTabs, so the two arrays have to
// keep the same order. Names are compared by their characters, not by pointer, and a name that is
// not in the table gives null.
QWidget* SKTWindowController::tabPage(const char* tabName) const {
    for (int i = 0; i < 15; ++i)
        if (qstrcmp(kLabelTabNames[i], tabName) == 0)
            return kept.labelTabs[i].page;
    return nullptr;
}

// Has to run after the pages in kept.labelTabs exist, because the label page is built on them.
// Until it has run labelPage_ is unset, and Load_Card_and_Label_Properties does nothing.
void SKTWindowController::attachObjectPanels() {
    objectPanels().Attach_Window(*this);
    LabelPageTabs tabs;
    // These are the same four indexes as in kLabelTabIndexes: a page filled here but left out
    // there would never be put into the tab view by Fill_Card_Prop_Tab.
    tabs.info = kept.labelTabs[1].page;
    tabs.size = kept.labelTabs[2].page;
    tabs.background = kept.labelTabs[3].page;
    tabs.border = kept.labelTabs[4].page;
    labelPage_ = new LabelPagePanel(*this, tabs);
    // The label fields are copies of the panel's own pointers, so they can be taken only once the
    // panel is constructed, and would have to be taken again if it were replaced.
    label.Label_ComboBox = labelPage_->Label_ComboBox;
    label.Product_num_ComboBox = labelPage_->Product_num_ComboBox;
    label.Card_image_layout = labelPage_->Card_image_layout;
    label.Card_Image_path = labelPage_->Card_Image_path;
    label.Card_Image_path_BACK = labelPage_->Card_Image_path_BACK;
    label.Card_hatch_style = labelPage_->Card_hatch_style;
    label.Card_bor_Text = labelPage_->Card_bor_Text;
    label.Card_bor_Stepper = labelPage_->Card_bor_Stepper;
    label.Card_border_style = labelPage_->Card_border_style;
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
    // The fields show an object of the design: a job's copy of one, set to a record's place, is not
    // what they show.
    SKTGraphicView* canvas = graphicView();
    if (!canvas)
        return;
    const SKTGraphicView::GraphicList design = canvas->graphics();
    // The match is by address, not by content: a copy with equal values is still a different
    // object and leaves the fields alone.
    if (std::none_of(design.begin(), design.end(), [&](const auto& one) { return one.get() == &graphic; }))
        return;
    objectPanels().Set_Control_Pos_And_Size(graphic);
}

std::optional<double> SKTWindowController::Layout_Panel_Value(LayoutPanelField field) const {
    return objectPanels().Layout_Panel_Value(field);
}

// The old tabs go first, so repeated calls do not pile up pages. The result is exactly four tabs,
// the count settTabChanged tests for before it remembers a tab; while the view is being refilled
// with one to three tabs, that handler ignores the changes.
void SKTWindowController::Fill_Card_Prop_Tab() {
    design.properties_title->setText(QStringLiteral("Label Properties"));
    ::Remove_All_Tab_Items(design.sett_tab);
    for (int i : kLabelTabIndexes)
        design.sett_tab->addTab(kept.labelTabs[i].page, kept.labelTabs[i].label);
}

void SKTWindowController::Show_RHS_Properties(SKTGraphic* graphic) {
    objectPanels().Show_RHS_Properties(graphic);
}

void SKTWindowController::Load_Card_and_Label_Properties() {
    if (labelPage_)
        labelPage_->Load_Card_and_Label_Properties();
}

// Answers a reference to the window's own font, so assigning through it changes the stored font.
// AllText leaves the switch for the final return, which also serves as the fallback.
tw::Font& SKTWindowController::labelFont(LabelFont which) {
    switch (which) {
    case LabelFont::AllTextCopy:
        return All_Text_font_COPY;
    case LabelFont::Watermark:
        return WM_Text_font;
    case LabelFont::AllText:
        break;
    }
    return All_Text_font_;
}

std::optional<QSizeF> SKTWindowController::pagePaperMillimetres() {
    const std::optional<QPageLayout> layout = Run_Page_Layout_Panel(window_.get());
    if (!layout)
        return std::nullopt;
    // The paper as its definition gives it in millimetres: the platform's whole points for the
    // standard sizes would read A4 as 209.90 x 297.04.
    QSizeF paper = layout->pageSize().size(QPageSize::Millimeter);
    // The page size itself stays upright and the orientation is kept apart from it, so landscape
    // has to be applied by hand: A4 comes as 210 x 297 and leaves as 297 x 210.
    if (layout->orientation() == QPageLayout::Landscape)
        paper.transpose();
    return paper;
}

bool SKTWindowController::Check_Multiple_Image_Selection(const QString& verb) const {
    return panels::Check_Multiple_Image_Selection(graphicView_, verb);
}

void SKTWindowController::Reset_Image_Editing_Controls() {
    objectPanels().Reset_Image_Editing_Controls();
}

// On true the picture's path is in Library_Selected_Image. On false that field is empty, so an
// earlier choice does not survive a cancelled or refused one.
bool SKTWindowController::Browse_User_Image_Manually() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    request.title = QStringLiteral("Choose a picture");
    request.extensions = Allowd_Image_fileTypes;
    const QString path = tw::runFileChooser(request);
    // The text after the last dot, in lower case: "Photo.JPG" gives "jpg", so the allowed list has
    // to hold lower-case endings. Without a dot, section() answers the whole path, which is why
    // the dot is tested separately below.
    const QString suffix = path.section(QLatin1Char('.'), -1).toLower();
    // The tests on the text come first, so the file is looked at only when its ending is allowed.
    if (path.isEmpty() || !path.contains(QLatin1Char('.')) || !Allowd_Image_fileTypes.contains(suffix) ||
        !Chosen_Picture_Readable(path)) {
        Library_Selected_Image.clear();
        return false;
    }
    Library_Selected_Image = path;
    return true;
}
