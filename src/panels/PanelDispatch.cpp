// Which property tabs stand in the tab view for the object the canvas passes, under which
// titles, and their filling from the object.
#include "canvas/DrawingTools.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGraphicView.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "panels/ButtonStates.h"
#include "panels/ChangeRoad.h"
#include "panels/LayoutPanel.h"
#include "panels/LinePanel.h"
#include "panels/PanelHost.h"
#include "panels/PropertyPanels.h"
#include "panels/ShapePanel.h"
#include "panels/TextPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <exception>

namespace {

// The tab labels of the object panels' tab items.
struct TabTitle {
    // Matched whole and with case by tabLabel, so it has to equal the name the callers pass to
    // host_->tabPage.
    const char* tab;
    const char* label;
};
// The order here has no effect on the tabs: they stand in the order in which showTabs adds them.
constexpr TabTitle kTabLabels[] = {
    {"text_edtng_tab", "Text"},  {"text_prop_tab", "Text Style"}, {"datasource_tab", "Source"},
    {"image_tab", "Picture"},    {"line_tab", "Line"},           {"sign_tab", "Signature"},
    {"barcode_tab", "Barcode"},  {"shape_tab", "General"},       {"aligmnt_tab", "Layout"},
};

// A name without an entry gives an empty string, and its tab would then stand without a label; a
// new tab item therefore needs an entry in kTabLabels too.
QString tabLabel(const char* tab) {
    for (const TabTitle& entry : kTabLabels)
        if (qstrcmp(entry.tab, tab) == 0)
            return QLatin1String(entry.label);
    return {};
}

// The default takes shapes together with any kind not listed, so a new kind reads "Shape
// Properties" until it gets its own case.
QString kindTitle(GraphicKind kind) {
    switch (kind) {
    case GraphicKind::Text:
        return QStringLiteral("Text Properties");
    case GraphicKind::Image:
        return QStringLiteral("Image Properties");
    case GraphicKind::Line:
        return QStringLiteral("Line Properties");
    case GraphicKind::Signature:
        return QStringLiteral("Signature Properties");
    case GraphicKind::Barcode:
        return QStringLiteral("Barcode Properties");
    default:
        return QStringLiteral("Shape Properties");
    }
}

} // namespace

// Works in stages: leave when nothing may be shown, handle the fill-only state, handle an empty
// selection, set the standard buttons, and rebuild the tabs only when the object differs from the
// last one shown.
void PropertyPanels::Show_RHS_Properties(SKTGraphic* graphic) {
    // Read once, so that both comparisons below judge the same value even if another thread
    // changes it in between.
    const int mode = Barcode_Setting_Or_Designing_Mode.load();
    // attached() vouches for host_ and layout_; the code below and showTabs use both without
    // another test.
    if (mode == 0 || mode == 2 || form_is_loading || !attached())
        return;
    SKTGraphicView* canvas = host_->canvas();
    QWidget* window = host_->panelWindow();
    const auto focusCanvas = [canvas] {
        if (canvas)
            canvas->setFocus();
    };
    try {
        // While a panel is being filled the tabs, the drawing tool and the selection stay as they
        // are; only the label's own tab is filled, and only when there is no object.
        if (Not_Draw_Only_Prop_Change) {
            if (!graphic)
                host_->canvasWindow().Fill_Card_Prop_Tab();
            focusCanvas();
            return;
        }
        if (DrawingTools* tools = host_->canvasWindow().drawingTools())
            tools->selectArrowTool();
        // No object means the label itself: the canvas gives up its selection, the view goes back
        // to the first tab and the label's properties are loaded.
        if (!graphic) {
            host_->canvasWindow().Fill_Card_Prop_Tab();
            if (MainWindowCanvasCommands* commands = host_->canvasCommands())
                commands->Set_Selected_Graphic(nullptr);
            if (canvas)
                canvas->Clear_Control_Selection();
            host_->settingsTabs()->setCurrentIndex(0);
            host_->Load_Card_and_Label_Properties();
            focusCanvas();
            return;
        }
        // The buttons are set before the test for the same object below, so an object that was
        // locked or unlocked while shown still gets the right buttons.
        panels::Enable_Standard_Button_For_Control(window);
        if (graphic->Is_Control_Locked())
            panels::Disable_Standard_Button_For_Lock(window);
        else
            panels::Enable_Standard_Button_For_Unlock(window);
        // The comparison is by address: a further call for the object already shown keeps its tabs
        // and their current page, and only returns the focus to the canvas.
        if (graphic == Last_Selected_Graphic) {
            focusCanvas();
            return;
        }
        showTabs(*graphic);
        host_->settingsTabs()->update();
        focusCanvas();
    } catch (const std::exception& failure) {
        // A std::exception ends here as a log entry instead of reaching the canvas; the tabs then
        // stay as far as they were built.
        Show_NSLog_Message(QStringLiteral("Show_RHS_Properties: ") + QString::fromUtf8(failure.what()));
    }
}

// Rebuilds the tab view from nothing for one object. An unlocked text, alone in the selection and
// with its source offered, gets Text, Text Style, Source and Layout in that order; a locked object
// of any kind gets the lock tab alone.
void PropertyPanels::showTabs(SKTGraphic& graphic) {
    // Noted before the filling starts; Show_RHS_Properties compares against it to skip a rebuild.
    Last_Selected_Graphic = &graphic;
    if (QWidget* missing = windowControl("image_error_label"))
        missing->hide();
    const bool barcode = graphic.kind() == GraphicKind::Barcode;
    // A barcode gets no natural size, no fit to label and no size options; the other kinds get
    // them back here after a barcode was shown.
    layout_->Make_natural_size_btn->setEnabled(!barcode);
    layout_->fit_to_label_btn->setEnabled(!barcode);
    layout_->Ctrl_Size_Opt_box->setVisible(!barcode);
    QTabWidget* tabs = host_->settingsTabs();
    // addTab appends, so the former object's tabs have to go first.
    Remove_All_Tab_Items(tabs);
    {
        // Showing the object's flag is no change of it.
        const QSignalBlocker quiet(layout_->print_object_chk);
        // Only the value 1 ticks the box; any other number shows it cleared.
        layout_->print_object_chk->setChecked(graphic.print_object == 1);
    }
    selControlName_->setText(QStringLiteral("NONE"));
    const bool locked = graphic.Is_Control_Locked();
    const QString title = kindTitle(graphic.kind());
    if (auto* heading = qobject_cast<QLabel*>(windowControl("properties_title")))
        heading->setText(title);
    // The lock tab's label: the kind's title, unless the shape case below finds a more exact one
    // such as "Star Settings".
    QString lockLabel = title;
    {
        // Filling sets the controls; their handlers write nothing back meanwhile.
        const panels::PanelFillingGuard filling;
        // Shown for every kind first, because a picture hides it and the next object must get it
        // back.
        layout_->ctrl_width_height_box->show();
        switch (graphic.kind()) {
        case GraphicKind::Text:
            selControlName_->setText(QStringLiteral("T"));
            text_->fillValue(graphic, locked);
            fillSource(graphic);
            if (!locked) {
                addTab("text_edtng_tab", tabLabel("text_edtng_tab"));
                addTab("text_prop_tab", tabLabel("text_prop_tab"));
                if (sourceCondition(true))
                    showSourceTab(QStringLiteral("Text Source"));
            }
            // Runs for a locked text too, although its style tab is not added.
            text_->fillStyle(graphic);
            break;
        case GraphicKind::Image: {
            layout_->ctrl_width_height_box->hide();
            selControlName_->setText(QStringLiteral("I"));
            if (auto* id = qobject_cast<QLineEdit*>(windowControl("img_ctrl_id_val")))
                id->setText(graphic.control_ID);
            // With these two start options a picture gets no source tab, and its source and browse
            // boxes are left as they are.
            const bool fixedStart =
                Start_Card_Option == QLatin1String("V") || Start_Card_Option == QLatin1String("G");
            if (!locked) {
                // Added ahead of the picture tab, so Source comes first and is the page opened;
                // for a text it follows the two text tabs.
                if (!fixedStart && sourceCondition(false))
                    showSourceTab(QStringLiteral("Image Source"));
                addTab("image_tab", tabLabel("image_tab"));
            }
            if (!fixedStart) {
                if (QWidget* sourceBox = windowControl("Data_source_box_DES"))
                    sourceBox->setVisible(!ONLY_QR_MODE);
                if (QWidget* browse = windowControl("manual_brws_box"))
                    browse->show();
            }
            fillSource(graphic);
            if (image_)
                image_->fill(graphic);
            break;
        }
        case GraphicKind::Line:
            line_->fill(graphic);
            if (!locked)
                addTab("line_tab", tabLabel("line_tab"));
            break;
        case GraphicKind::Signature:
            selControlName_->setText(graphic.Sign_Or_FP_Val());
            if (sign_)
                sign_->fill(graphic);
            if (!locked)
                addTab("sign_tab", tabLabel("sign_tab"));
            break;
        case GraphicKind::Barcode:
            if (!locked)
                addTab("barcode_tab", tabLabel("barcode_tab"));
            break;
        default: {
            // The lock is passed on because a locked shape hides the rows that belong to its kind.
            shape_->fill(graphic, locked);
            // Empty for an unknown shape code; the lock tab then keeps the general "Shape
            // Properties".
            const QString settings = ShapePanel::settingsTitle(graphic.Get_shape_type());
            if (!settings.isEmpty())
                lockLabel = settings;
            if (!locked)
                addTab("shape_tab", tabLabel("shape_tab"));
            break;
        }
        }
        if (locked) {
            tabs->insertTab(0, host_->tabPage("Lock_tab"), lockLabel);
        }
        tabs->setCurrentIndex(0);
        // Still within the filling guard, so the position and size fields are set under it like
        // the other controls.
        host_->canvasWindow().Set_Control_Pos_And_Size(graphic);
        if (graphic.kind() == GraphicKind::Text && text_->Text_value_Edit->isVisible())
            text_->Text_value_Edit->setFocus();
    }
    // Added last, so Layout stands behind the tabs of the kind.
    if (!locked)
        addTab("aligmnt_tab", tabLabel("aligmnt_tab"));
}

// A tab item the window does not have is passed over without a message.
void PropertyPanels::addTab(const char* tabName, const QString& label) {
    if (QWidget* page = host_->tabPage(tabName))
        host_->settingsTabs()->addTab(page, label);
}

// A missing canvas counts as no selection. The QR-only test concerns texts alone, so a picture
// keeps its source tab in that mode.
bool PropertyPanels::sourceCondition(bool text) const {
    if (Start_Card_Option == QLatin1String("V") || Start_Card_Option == QLatin1String("G"))
        return false;
    SKTGraphicView* canvas = host_->canvas();
    if (!canvas || canvas->selectedGraphics().size() != 1)
        return false;
    return !(text && ONLY_QR_MODE);
}

// Texts and pictures share this one page under the same tab label; only the heading tells which of
// them it serves.
void PropertyPanels::showSourceTab(const QString& title) {
    addTab("datasource_tab", tabLabel("datasource_tab"));
    if (auto* heading = qobject_cast<QLabel*>(windowControl("data_source_title")))
        heading->setText(title);
}

// The type has to be set before the series, because changing the type refills the series combo and
// would discard a choice made earlier. Without both combos nothing is filled.
void PropertyPanels::fillSource(const SKTGraphic& graphic) {
    auto* type = qobject_cast<QComboBox*>(windowControl("Data_source_type"));
    auto* series = qobject_cast<QComboBox*>(windowControl("Batch_Series"));
    if (!type || !series)
        return;
    // The source combo's own handler refills the series combo for the source.
    if (graphic.data_source_type >= 0 && graphic.data_source_type < type->count())
        type->setCurrentIndex(graphic.data_source_type);
    if (graphic.data_source_type == 1) {
        // With no list named the first one is chosen. Going through -1 makes the combo report a
        // change even when it already stood at 0; an empty combo stays at -1.
        if (graphic.batch_list_name.isEmpty()) {
            series->setCurrentIndex(-1);
            series->setCurrentIndex(series->count() > 0 ? 0 : -1);
        } else {
            // findText gives -1 for a list that is not there, which leaves the combo without a
            // choice.
            series->setCurrentIndex(series->findText(graphic.batch_list_name));
        }
    } else if (graphic.data_source_type == 2) {
        // A negative column counts as the first. With three columns, -1 selects index 0, 2 selects
        // index 2 and 5 selects none.
        const int column = graphic.excel_col_indx < 0 ? 0 : graphic.excel_col_indx;
        series->setCurrentIndex(column < series->count() ? column : -1);
    }
}
