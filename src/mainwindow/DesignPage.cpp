// The design page: tool buttons, the canvas host, the label property tabs, the record list
// and the templates pane.
#include "mainwindow/WidgetMaker.h"
#include "mainwindow/RHS_Templates.h"
#include "mainwindow/WindowPages.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// The position in this array identifies a tab throughout the page: the titles, the forms and the
// kept tab items use the same index. Moving an entry means moving its title too, and correcting
// the fixed indexes 2, 9, 10 and 11 in fillLabelTabs.
const char* const kLabelTabNames[15] = {"card_setting_tab", "card_info_tab",   "card_size_tab", "card_bkgd_tab",
                                        "card_brdr_tab",    "line_tab",        "shape_tab",     "text_edtng_tab",
                                        "text_prop_tab",    "image_tab",       "sign_tab",      "datasource_tab",
                                        "aligmnt_tab",      "barcode_tab",     "Lock_tab"};

namespace {
// Runs parallel to kLabelTabNames, entry by entry: index 3 pairs card_bkgd_tab with "Background".
// A title out of step would put the wrong caption on a page without any error.
const char* const kLabelTabTitles[15] = {"Settings", "Label", "Size", "Background", "Border",
                                         "Line", "Shape", "Text", "Text style", "Picture",
                                         "Signature", "Data source", "Alignment", "Barcode", "Lock"};

// An icon no taller than the caption's line, so that a button given a picture (the QR edition's
// barcode tool) keeps the height of its neighbours.
void lineHighIcon(QPushButton* b) {
    // The side of a square taken from the button's own font, so a line of 17 pixels allows an icon
    // of at most 17 by 17.
    const int line = b->fontMetrics().height();
    b->setIconSize(QSize(line, line));
}

// Makes a button that stays down, for a tool that remains chosen. The column is already installed
// on the tool box, so adding the button also makes the box its parent and owner. The buttons are
// not made exclusive here: pressing one does not by itself release another. A theme without the
// icon still leaves the title.
QPushButton* toolButton(QVBoxLayout* column, const QString& title, const char* name, const QString& theme) {
    auto* b = new QPushButton(QIcon::fromTheme(theme), title);
    b->setObjectName(QLatin1String(name));
    lineHighIcon(b);
    b->setCheckable(true);
    column->addWidget(b);
    return b;
}

// Fills the tool column from top to bottom in the order of the calls and stores each control in d.
// The box has no parent until buildDesignPage puts it into the page's row. No clicks are connected
// here.
void buildTools(DesignControls& d) {
    d.tool_box = new QWidget;
    d.tool_box->setObjectName(QStringLiteral("tool_box"));
    auto* column = new QVBoxLayout(d.tool_box);
    d.Arrow_Tool_btn = toolButton(column, QStringLiteral("Select"), "Arrow_Tool_btn", QStringLiteral("edit-select"));
    d.Line_Tool_btn = toolButton(column, QStringLiteral("Line"), "Line_Tool_btn", QStringLiteral("draw-line"));
    d.Text_Tool_btn = toolButton(column, QStringLiteral("Text"), "Text_Tool_btn", QStringLiteral("draw-text"));
    d.Rect_Tool_btn = toolButton(column, QStringLiteral("Shape"), "Rect_Tool_btn", QStringLiteral("draw-rectangle"));
    d.Image_Tool_btn = toolButton(column, QStringLiteral("Picture"), "Image_Tool_btn", QStringLiteral("insert-image"));
    d.Barcode_Tool_btn = toolButton(column, QStringLiteral("Barcode"), "Barcode_Tool_btn", QStringLiteral("view-barcode"));
    d.Sign_Tool_btn = toolButton(column, QStringLiteral("Signature"), "Sign_Tool_btn", QStringLiteral("document-sign"));
    d.FP_Tool_btn = toolButton(column, QStringLiteral("Fingerprint"), "FP_Tool_btn", QStringLiteral("fingerprint"));
    // The only tool that starts pressed, since the buttons do not keep one another in step.
    d.Arrow_Tool_btn->setChecked(true);
    column->addSpacing(12);
    // Like toolButton but not checkable, because these buttons run a command once and have no
    // state to show. The pointer to the column is captured by value.
    auto command = [column](const QString& title, const char* name, const QString& theme) {
        auto* b = new QPushButton(QIcon::fromTheme(theme), title);
        b->setObjectName(QLatin1String(name));
        lineHighIcon(b);
        column->addWidget(b);
        return b;
    };
    d.Undo_btn = command(QStringLiteral("Undo"), "Undo_btn", QStringLiteral("edit-undo"));
    d.Redo_btn = command(QStringLiteral("Redo"), "Redo_btn", QStringLiteral("edit-redo"));
    d.Make_same_width_btn = command(QStringLiteral("Same Width"), "Make_same_width_btn", QStringLiteral("zoom-fit-width"));
    d.Make_same_height_btn = command(QStringLiteral("Same Height"), "Make_same_height_btn", QStringLiteral("zoom-fit-height"));
    column->addSpacing(12);
    d.Zoom_In_btn = command(QStringLiteral("Zoom In"), "Zoom_In_btn", QStringLiteral("zoom-in"));
    d.Zoom_Out_btn = command(QStringLiteral("Zoom Out"), "Zoom_Out_btn", QStringLiteral("zoom-out"));
    d.Actual_Size_btn = command(QStringLiteral("Actual Size"), "Actual_Size_btn", QStringLiteral("zoom-original"));
    d.Show_Hide_Ruler_chk = new QCheckBox(QStringLiteral("Rulers"));
    d.Show_Hide_Ruler_chk->setObjectName(QStringLiteral("Show_Hide_Ruler_chk"));
    column->addWidget(d.Show_Hide_Ruler_chk);
    // Takes up the spare height, so the buttons stay together at the top when the window is taller
    // than the column.
    column->addStretch();
}

// The editing, order and lock buttons of the selected objects, over the canvas: the edit commands
// in one row and the order and lock commands in a second, so that the canvas column stays narrow
// enough for the window, with the property panel and the record list beside it, to fit a
// 1280-pixel screen.
QWidget* buildEditingButtons(DesignControls& d) {
    // Returned without a parent; the caller's layout takes ownership when it adds the widget.
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("editing_buttons"));
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    // Both rows are nested in the column before they are filled, so each button gets the widget as
    // its parent as soon as it is added.
    auto* editRow = new QHBoxLayout;
    auto* orderRow = new QHBoxLayout;
    column->addLayout(editRow);
    column->addLayout(orderRow);
    // The target row is an argument, so one helper serves both rows. The accessible name is the
    // short title, while the tooltip carries the longer sentence.
    auto button = [](QHBoxLayout* layout, const QString& title, const char* name, const QString& theme,
                     const QString& tip) {
        auto* b = new QPushButton(QIcon::fromTheme(theme), title);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setAccessibleName(title);
        lineHighIcon(b);
        layout->addWidget(b);
        return b;
    };
    d.Cut_btn = button(editRow, QStringLiteral("Cut"), "Cut_btn", QStringLiteral("edit-cut"),
                       QStringLiteral("Cut the selected objects"));
    d.Copy_btn = button(editRow, QStringLiteral("Copy"), "Copy_btn", QStringLiteral("edit-copy"),
                        QStringLiteral("Copy the selected objects"));
    d.Paste_btn = button(editRow, QStringLiteral("Paste"), "Paste_btn", QStringLiteral("edit-paste"),
                         QStringLiteral("Paste objects"));
    d.Delete_btn = button(editRow, QStringLiteral("Delete"), "Delete_btn", QStringLiteral("edit-delete"),
                          QStringLiteral("Delete the selected objects"));
    // Keeps the buttons packed to the left; the order row ends the same way, so both rows start at
    // the same edge whatever their lengths.
    editRow->addStretch();
    d.Begin_Front_btn = button(orderRow, QStringLiteral("To Front"), "Begin_Front_btn", QStringLiteral("go-top"),
                               QStringLiteral("Bring the selected objects to the front"));
    d.Send_Back_btn = button(orderRow, QStringLiteral("To Back"), "Send_Back_btn", QStringLiteral("go-bottom"),
                             QStringLiteral("Send the selected objects to the back"));
    orderRow->addSpacing(8);
    d.Lock_btn = button(orderRow, QStringLiteral("Lock"), "Lock_btn", QStringLiteral("object-locked"),
                        QStringLiteral("Lock the selected objects"));
    d.Unlock_btn = button(orderRow, QStringLiteral("Unlock"), "Unlock_btn", QStringLiteral("object-unlocked"),
                          QStringLiteral("Unlock the selected objects"));
    orderRow->addStretch();
    return rows;
}

// Builds all fifteen pages first, then places the window's own controls on a few of them by index.
// Taking a tab out of a QTabWidget leaves its page alive but drops the title, so kept holds both
// for each index.
void fillLabelTabs(QTabWidget* tabs, LabelPanelControls& l, KeptTabItems& kept) {
    QFormLayout* forms[15] = {};
    for (int i = 0; i < 15; ++i) {
        // Also fills in forms[i], the layout that the code after the loop adds rows to. Those
        // indexed uses therefore have to come after the loop.
        kept.labelTabs[i].page = make::page(kLabelTabNames[i], &forms[i]);
        kept.labelTabs[i].label = QLatin1String(kLabelTabTitles[i]);
        tabs->addTab(kept.labelTabs[i].page, kept.labelTabs[i].label);
    }
    // The label page's own controls are the label page panel's (src/panels); only the size box,
    // whose fields follow the designer's unit, is the window's.
    QFormLayout* sizeForm = nullptr;
    // Index 2 is card_size_tab, so the box lands on the "Size" page.
    make::box(forms[2], QStringLiteral("Label Size"), "card_size_box", &sizeForm);
    // One pass for each unit label. The name also picks the row's caption, and it is compared as a
    // QLatin1String because comparing the bare pointers would compare addresses, not text. The
    // labels start without text.
    for (const char* name : {"unit_width_label", "unit_height_label"}) {
        auto* unit = new QLabel;
        unit->setObjectName(QLatin1String(name));
        sizeForm->addRow(QLatin1String(name) == QLatin1String("unit_width_label") ? QStringLiteral("Width unit:")
                                                                                 : QStringLiteral("Height unit:"),
                         unit);
    }
    // Index 9 is image_tab and index 10 is sign_tab, so the identifier goes on the "Picture" page
    // and the path on the "Signature" page.
    l.img_ctrl_id_val = make::field(forms[9], QStringLiteral("Identifier:"), "img_ctrl_id_val");
    l.Sign_image_path = make::textView(forms[10], QStringLiteral("Picture:"), "Sign_image_path");
    QFormLayout* sourceForm = nullptr;
    // nameDataSourceSection looks this box up by its object name and names the controls by their
    // captions, so the string here and the one there must stay the same.
    l.Data_source_box_DES = make::box(forms[11], QStringLiteral("Source"), "Data_source_box_DES", &sourceForm);
    l.data_source_label = new QLabel(QStringLiteral("Data Source"));
    l.data_source_label->setObjectName(QStringLiteral("data_source_label"));
    // Added without a field, so the label spans both columns of the form as a heading.
    sourceForm->addRow(l.data_source_label);
    QFormLayout* inner = nullptr;
    // Nested in the source box, while the picture box below is its sibling on the same tab.
    l.design_browse_excel_box = make::box(sourceForm, QStringLiteral("Spreadsheet"), "design_browse_excel_box", &inner);
    // Reuses inner, which from here on means the picture box's form. The path row must follow this
    // line, or it would end up in the spreadsheet box.
    l.manual_brws_box = make::box(forms[11], QStringLiteral("Picture"), "manual_brws_box", &inner);
    l.Manual_image_path = make::textView(inner, QStringLiteral("Path:"), "Manual_image_path");
}
} // namespace

// Builds the page from left to right: tools, canvas over templates, properties, record list. The
// page owns the widgets through its layouts, and the pointers put into d, l and kept do not own
// them, so they are good only while the page lives. The page itself is returned without a parent.
QWidget* buildDesignPage(DesignControls& d, LabelPanelControls& l, KeptTabItems& kept) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("design_page"));
    auto* row = new QHBoxLayout(page);
    // Creates d.tool_box, so it has to run before the box is added to the row.
    buildTools(d);
    row->addWidget(d.tool_box);

    d.verticalSplitView = new QSplitter(Qt::Vertical);
    d.verticalSplitView->setObjectName(QStringLiteral("verticalSplitView"));
    d.drawing_canvas_box = new QFrame;
    d.drawing_canvas_box->setObjectName(QStringLiteral("drawing_canvas_box"));
    d.drawing_canvas_box->setFrameShape(QFrame::StyledPanel);
    auto* canvasLayout = new QVBoxLayout(d.drawing_canvas_box);
    // No margins here or in the canvas host, so that the drawing area reaches the frame.
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    canvasLayout->addWidget(buildEditingButtons(d));
    // The zooming scroll view and the canvas view go into this host.
    d.myTargetView = new QWidget;
    d.myTargetView->setObjectName(QStringLiteral("myTargetView"));
    auto* hostLayout = new QVBoxLayout(d.myTargetView);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    canvasLayout->addWidget(d.myTargetView);
    d.verticalSplitView->addWidget(d.drawing_canvas_box);
    d.templates_pane = new QWidget;
    d.templates_pane->setObjectName(QStringLiteral("templates_pane"));
    auto* templatesColumn = new QVBoxLayout(d.templates_pane);
    // The button row joins the column before the templates view does, which puts it on top
    // although its buttons are created later.
    auto* templates = new QHBoxLayout;
    templatesColumn->addLayout(templates);
    d.RHS_Templates_View = new RHS_Templates;
    // The stretch of 1 gives the view all the spare height, and the button row keeps its own.
    templatesColumn->addWidget(d.RHS_Templates_View, 1);
    d.Show_Template_Btn = new QPushButton(QStringLiteral("Templates"));
    d.Show_Template_Btn->setObjectName(QStringLiteral("Show_Template_Btn"));
    d.Export_Template_Btn = new QPushButton(QStringLiteral("Export Template"));
    d.Export_Template_Btn->setObjectName(QStringLiteral("Export_Template_Btn"));
    d.Edit_Qr_Code_Val_BTN = new QPushButton(QStringLiteral("Edit QR Code"));
    d.Edit_Qr_Code_Val_BTN->setObjectName(QStringLiteral("Edit_Qr_Code_Val_BTN"));
    templates->addWidget(d.Show_Template_Btn);
    templates->addWidget(d.Export_Template_Btn);
    templates->addWidget(d.Edit_Qr_Code_Val_BTN);
    templates->addStretch();
    d.verticalSplitView->addWidget(d.templates_pane);
    // Index 0 is the canvas box because it was added first. The templates pane keeps the default
    // factor of 0, so extra height goes to the canvas.
    d.verticalSplitView->setStretchFactor(0, 1);
    // The only stretching item in the row. The two boxes to its right are fixed at 400 and 150
    // pixels, so a page 1280 wide leaves 730 for the tools, the canvas and the spacing, and any
    // narrowing comes out of the canvas.
    row->addWidget(d.verticalSplitView, 1);

    d.Right_Prop_Box = new QGroupBox;
    d.Right_Prop_Box->setObjectName(QStringLiteral("Right_Prop_Box"));
    // Wide enough for a stock product's full name and for five property tabs without scrolling.
    d.Right_Prop_Box->setFixedWidth(400);
    auto* propLayout = new QVBoxLayout(d.Right_Prop_Box);
    d.properties_title = new QLabel(QStringLiteral("Label Properties"));
    d.properties_title->setObjectName(QStringLiteral("properties_title"));
    // A copy: making it bold changes nothing on the label until setFont hands it back.
    QFont heading = d.properties_title->font();
    heading.setBold(true);
    d.properties_title->setFont(heading);
    propLayout->addWidget(d.properties_title);
    d.sett_tab = new QTabWidget;
    d.sett_tab->setObjectName(QStringLiteral("sett_tab"));
    // Fifteen tabs do not fit the fixed width, so the tab bar scrolls instead of asking for more
    // room.
    d.sett_tab->setUsesScrollButtons(true);
    fillLabelTabs(d.sett_tab, l, kept);
    propLayout->addWidget(d.sett_tab);
    row->addWidget(d.Right_Prop_Box);

    d.Fill_List_box = new QGroupBox(QStringLiteral("Labels"));
    // nameDataSourceSection finds the box and the table by these object names and uses the box's
    // title as the accessible name of both. It skips a name it cannot find, so a renamed control
    // would silently lose its accessible name.
    d.Fill_List_box->setObjectName(QStringLiteral("Fill_List_box"));
    d.Fill_List_box->setFixedWidth(150);
    auto* listLayout = new QVBoxLayout(d.Fill_List_box);
    // Starts with no rows and a single column.
    d.Fill_List_RHS = new QTableWidget(0, 1);
    d.Fill_List_RHS->setObjectName(QStringLiteral("Fill_List_RHS"));
    d.Fill_List_RHS->setHorizontalHeaderLabels({QStringLiteral("Value")});
    // The last section is also the only one, so the value column fills the width of the box.
    d.Fill_List_RHS->horizontalHeader()->setStretchLastSection(true);
    listLayout->addWidget(d.Fill_List_RHS);
    row->addWidget(d.Fill_List_box);
    return page;
}
