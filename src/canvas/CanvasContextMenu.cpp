// The right mouse button: the edit commands and one "Select ..." entry per object. The menu stays
// made after it closes; an entry pressed through it while the design is held is refused.
#include "canvas/CanvasContextMenu.h"

#include "canvas/CanvasWindowServices.h"
#include "canvas/Grid_Wizard.h"
#include "canvas/SKTGraphicView.h"
#include "model/StringHelpers.h"
#include "platform/DesignHold.h"

#include <QAction>
#include <QMenu>
#include <map>

// Builds the right-click menu anew on each press and turns a chosen object entry back into an
// index in graphics() by its position in the menu. That works because the five commands and the
// dashed line fill positions 0 to 5, and Context_Menu_Object_Names returns one name per graphic,
// even an empty one. Adding or removing an entry ahead of the objects therefore means changing
// this constant too. The view keeps the current menu in contextMenu_, which
// select_Control_from_R_MENU searches for the pressed action.
const int32_t Pre_Menu_Items = 6;

namespace {

// The longest text value the menu shows whole.
constexpr int kMenuTextLength = 50;

// A code outside the table gives an empty string, which Context_Menu_Object_Names takes as "no
// name" and does not count.
QString shapeKindName(const QString& code) {
    static const std::map<QString, QString> names{
        {QStringLiteral("R"), QStringLiteral("Rectangle")},      {QStringLiteral("C"), QStringLiteral("Ellipse")},
        {QStringLiteral("RR"), QStringLiteral("Rounded Rectangle")}, {QStringLiteral("T"), QStringLiteral("Triangle")},
        {QStringLiteral("D"), QStringLiteral("Diamond")},        {QStringLiteral("S"), QStringLiteral("Star")},
        {QStringLiteral("DS"), QStringLiteral("Double Star")},   {QStringLiteral("P"), QStringLiteral("Polygon")},
    };
    const auto found = names.find(code);
    return found == names.end() ? QString() : found->second;
}

QString kindName(const SKTGraphic& graphic) {
    switch (graphic.kind()) {
    case GraphicKind::Text:
        return QStringLiteral("Text");
    case GraphicKind::Image:
        return QStringLiteral("Image");
    case GraphicKind::Line:
        return QStringLiteral("Line");
    case GraphicKind::Signature:
        return QStringLiteral("Signature");
    case GraphicKind::Barcode:
        return QStringLiteral("Barcode");
    case GraphicKind::Shape:
        return shapeKindName(graphic.Get_shape_type());
    case GraphicKind::Graphic:
        break;
    }
    // Reached for the plain Graphic kind; the empty result leads to an unnumbered, empty entry.
    return {};
}

} // namespace

QStringList Context_Menu_Object_Names(const std::vector<std::shared_ptr<SKTGraphic>>& graphics) {
    QStringList names;
    std::map<QString, int> counters;
    for (const auto& graphic : graphics) {
        const QString kind = graphic ? kindName(*graphic) : QString();
        if (kind.isEmpty()) {
            // The placeholder keeps names and graphics in step; skipping it would shift each later
            // entry onto the wrong object.
            names << QString();
            continue;
        }
        // A counter starts at zero when its kind is first met, so Rectangle, Star, Rectangle
        // become "Rectangle 1", "Star 1", "Rectangle 2".
        QString name = QStringLiteral("%1 %2").arg(kind).arg(++counters[kind]);
        if (graphic->kind() == GraphicKind::Text) {
            // A value of 60 characters shows its first 50 and three dots, while one of exactly 50
            // is shown whole. A value that trims to nothing leaves just "Text 1", without the
            // dash.
            QString value = Trim_Str(graphic->Text_Value);
            if (value.length() > kMenuTextLength)
                value = Left_Str_substringToIndex(value, kMenuTextLength) + QStringLiteral("...");
            if (!value.isEmpty())
                name += QStringLiteral(" - ") + value;
        }
        names << name;
    }
    return names;
}

QMenu* SKTGraphicView::contextMenu() const { return qobject_cast<QMenu*>(contextMenu_.data()); }

QMenu* SKTGraphicView::makeContextMenu() {
    // Deleting the former menu also deletes the actions it owns and their connections, so old
    // entries cannot fire against a newer list.
    delete contextMenu_.data();
    auto* menu = new QMenu(QStringLiteral("Contextual Menu"), this);
    contextMenu_ = menu;
    auto add = [&](const QString& title, const QString& command, void (SKTGraphicView::*slot)()) {
        QAction* action = menu->addAction(title);
        action->setData(command);
        // Enabled state is settled once, while the menu is built; it is not worked out again when
        // the entry is pressed.
        action->setEnabled(validateMenuItem(command, action));
        if (slot)
            connect(action, &QAction::triggered, this, [this, slot] {
                if (!tw::refuseWhileDesignHeld())
                    (this->*slot)();
            });
        return action;
    };
    add(QStringLiteral("Cut"), QStringLiteral("cut:"), &SKTGraphicView::cut);
    add(QStringLiteral("Copy"), QStringLiteral("copy:"), &SKTGraphicView::copy);
    add(QStringLiteral("Paste"), QStringLiteral("paste:"), &SKTGraphicView::paste);
    add(QStringLiteral("Delete"), QStringLiteral("delete:"), &SKTGraphicView::deleteSelection);
    add(QStringLiteral("Label Properties"), QStringLiteral("card_properties:"), &SKTGraphicView::card_properties);
    // The separator is an entry of its own, so the object entries start at Pre_Menu_Items.
    menu->addAction(QStringLiteral("---------------------"));
    for (const QString& name : Context_Menu_Object_Names(graphics())) {
        QAction* action = menu->addAction(QStringLiteral("Select ") + name);
        action->setData(QStringLiteral("select_Control_from_R_MENU:"));
        // The action is captured as the key for the later search, and the connection ends when the
        // menu deletes it.
        connect(action, &QAction::triggered, this, [this, action] {
            if (!tw::refuseWhileDesignHeld())
                select_Control_from_R_MENU(action);
        });
    }
    // After the object entries, so they keep their places counted from Pre_Menu_Items.
    menu->addSeparator();
    QAction* gridOptions = menu->addAction(QStringLiteral("Grid Options…"));
    gridOptions->setObjectName(QStringLiteral("grid_options_context_item"));
    gridOptions->setEnabled(_grid != nullptr);
    connect(gridOptions, &QAction::triggered, this, [this] {
        // The grid is tested again because this runs when the entry is pressed, not when it was
        // enabled.
        if (_grid && !tw::refuseWhileDesignHeld())
            toggleGridShowing(*_grid);
    });
    return menu;
}

void SKTGraphicView::rightMouseDown(const CanvasMouseEvent& event) {
    // popup() returns at once instead of waiting for a choice, so the menu has to outlive this
    // call; the view is its parent.
    makeContextMenu()->popup(event.globalPosition);
}

void SKTGraphicView::select_Control_from_R_MENU(QAction* sender) {
    if (!sender || !contextMenu_)
        return;
    // The selection is cleared before the search, so it stays empty if the sender is not among the
    // object entries.
    changeSelectionIndexes({});
    const QList<QAction*> items = contextMenu()->actions();
    for (int position = Pre_Menu_Items; position < items.size(); ++position) {
        if (items[position] != sender)
            continue;
        // With three objects the entries stand at 6, 7 and 8; pressing the one at 8 selects index
        // 2.
        const int k = position - Pre_Menu_Items;
        changeSelectionIndexes(tw::IndexSet{k});
        const GraphicList all = graphics();
        // The list is read at the time of the press and may be shorter than when the menu was
        // built, hence the bounds test.
        if (k < int(all.size()))
            window_.Show_RHS_Properties(all[k].get());
        return;
    }
}
