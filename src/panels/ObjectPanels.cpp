/*
 * Creates the property panels on the tab pages of a window and passes calls from the rest of the
 * program on to the right one. Attach_Window has to run first: it builds the panels, shares one
 * print check box among them and adds the small controls that belong to no panel. The calls that
 * follow test for an attached window or an existing panel and otherwise do nothing or return an
 * empty result. The free functions at the top reach the installed set of panels and replace it.
 */
#include "panels/ObjectPanels.h"

#include "panels/LayoutPanel.h"
#include "panels/LinePanel.h"
#include "panels/PanelHost.h"
#include "panels/PanelRows.h"
#include "panels/PropertyPanels.h"
#include "panels/ShapePanel.h"
#include "panels/TextPanel.h"
#include "platform/ReplaceableService.h"

#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// A function-local static is built at the first call, so it is ready even when other static
// objects ask for it during start-up.
tw::ReplaceableService<ObjectPanels, PropertyPanels>& service() {
    static tw::ReplaceableService<ObjectPanels, PropertyPanels> installed;
    return installed;
}
} // namespace

ObjectPanels& objectPanels() {
    return service().get();
}

std::shared_ptr<ObjectPanels> setObjectPanels(std::shared_ptr<ObjectPanels> panels) {
    return service().set(std::move(panels));
}

void Remove_All_Tab_Items(QTabWidget* tabs) {
    if (!tabs)
        return;
    // The pages are collected first because removeTab shifts the indexes: once tab 0 is gone, the
    // old tab 1 is tab 0, and a loop counting upwards would skip it.
    QList<QWidget*> pages;
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i);
    // removeTab only takes the page out of the tab bar and does not delete it, so a page can be
    // added again later.
    for (QWidget* page : pages)
        tabs->removeTab(tabs->indexOf(page));
}

void PropertyPanels::Attach_Window(PanelHost& host) {
    // Set before anything else, because windowControl searches the window through host_ and is
    // used further down.
    host_ = &host;
    QWidget* shapePage = host.tabPage("shape_tab");
    QWidget* linePage = host.tabPage("line_tab");
    QWidget* valuePage = host.tabPage("text_edtng_tab");
    QWidget* stylePage = host.tabPage("text_prop_tab");
    QWidget* layoutPage = host.tabPage("aligmnt_tab");
    QWidget* lockPage = host.tabPage("Lock_tab");
    // These six pages are required, and no panel is built unless all are there. The image, sign,
    // barcode and source pages are optional.
    if (!shapePage || !linePage || !valuePage || !stylePage || !layoutPage || !lockPage)
        return;
    // The layout panel first: the others copy its print check box.
    layout_ = new LayoutPanel(host, layoutPage);
    shape_ = new ShapePanel(host, shapePage);
    line_ = new LinePanel(host, linePage);
    text_ = new TextPanel(host, valuePage, stylePage);
    // All of these point to the one box that the layout panel owns, so each panel's write-back
    // reads the same print setting.
    shape_->print_object_chk = line_->print_object_chk = text_->print_object_chk = layout_->print_object_chk;
    if (QWidget* imagePage = host.tabPage("image_tab"))
        image_ = new ImagePanel(host, imagePage);
    if (QWidget* signPage = host.tabPage("sign_tab"))
        sign_ = new SignPanel(host, signPage);
    // The barcode tab holds the button that edits the barcode in the barcode window.
    if (QWidget* barcodePage = host.tabPage("barcode_tab"); barcodePage && !windowControl("View_barcode_prop_Button")) {
        // Entered only when the window has no such button yet, so that attaching again does not
        // add a second one.
        QVBoxLayout* column = panels::freshLayout(barcodePage);
        column->setContentsMargins(8, 8, 8, 8);
        auto* edit = new QPushButton(QStringLiteral("Barcode Properties…"));
        edit->setObjectName(QStringLiteral("View_barcode_prop_Button"));
        // The host is captured by reference, so it has to live as long as the button can be
        // clicked.
        QObject::connect(edit, &QPushButton::clicked, edit, [&host] { host.View_barcode_prop_Button(); });
        column->addWidget(edit);
        column->addStretch();
    }
    // Null when the window has no image page; the sign panel below is tested for the same reason.
    if (image_)
        image_->print_object_chk = layout_->print_object_chk;
    if (sign_)
        sign_->print_object_chk = layout_->print_object_chk;

    // The kind code of the shown object, for the commands that ask which kind it is.
    selControlName_ = new QLineEdit(layoutPage);
    selControlName_->setObjectName(QStringLiteral("sel_control_name"));
    // Never meant to be seen: the field only carries a text that other code can find by its object
    // name.
    selControlName_->hide();
    panels::nameFor(selControlName_, QStringLiteral("Kind of the shown object"));

    lockMessage_ = new QLabel(QStringLiteral("This object is locked. Unlock it to change its properties."));
    lockMessage_->setObjectName(QStringLiteral("lock_message"));
    lockMessage_->setWordWrap(true);
    QVBoxLayout* lockColumn = panels::freshLayout(lockPage);
    lockColumn->setContentsMargins(8, 8, 8, 8);
    // The label is created without a parent and gets the lock page as its parent here, through the
    // page's layout.
    lockColumn->addWidget(lockMessage_);
    lockColumn->addStretch();

    // The source tab says whose source it shows.
    if (QWidget* sourcePage = host.tabPage("datasource_tab"); sourcePage && !windowControl("data_source_title"))
        if (auto* form = qobject_cast<QFormLayout*>(sourcePage->layout())) {
            auto* title = new QLabel;
            title->setObjectName(QStringLiteral("data_source_title"));
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            // Row 0 puts the title above the rows already in the form, which move down by one.
            form->insertRow(0, title);
        }
}

void PropertyPanels::Detach_Window(PanelHost& host) {
    // Only the current host is let go, so a late call from an earlier window does not cut off the
    // one attached since.
    if (host_ == &host)
        host_ = nullptr;
}

void PropertyPanels::Update_Graphics(Panel panel) {
    if (!attached())
        return;
    switch (panel) {
    case Panel::Line:
        line_->Update_Line_Graphics();
        break;
    case Panel::Text:
        text_->Update_Text_Graphics();
        break;
    case Panel::Shape:
        shape_->Update_Shape_Graphics();
        break;
    case Panel::Image:
        // The image and sign panels need their own test, because their pages are optional even in
        // an attached window; the other three are built together.
        if (image_)
            image_->Update_Image_Graphics();
        break;
    case Panel::Sign:
        if (sign_)
            sign_->Update_Sign_Graphics();
        break;
    }
}

void PropertyPanels::Reset_Image_Editing_Controls() {
    if (image_)
        image_->Reset_Image_Editing_Controls();
}

void PropertyPanels::Set_Control_Pos_And_Size(SKTGraphic& graphic) {
    if (attached())
        layout_->Set_Control_Pos_And_Size(graphic);
}

std::optional<double> PropertyPanels::Layout_Panel_Value(LayoutPanelField field) const {
    // Asks for the panel itself, and without one gives the same empty result as a field that holds
    // no number.
    return layout_ ? layout_->Layout_Panel_Value(field) : std::nullopt;
}

QWidget* PropertyPanels::windowControl(const char* name) const {
    // Without a host or a window the result is null, which callers read as "no such control".
    // findChild searches all levels below the window, so the control may sit on any page.
    QWidget* window = host_ ? host_->panelWindow() : nullptr;
    return window ? window->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}
