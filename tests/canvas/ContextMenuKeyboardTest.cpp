/*
 * Drives the canvas view through its context menu, the keyboard, the editing commands and menu
 * validation, and checks what becomes of the graphics list and the selection. Calls that reach the
 * main window are gathered by the fixture's recording window as snapshots, command names, shown
 * properties and recounts, and the tests read them back from there. Objects are added from front
 * to back, so the first one added has index 0. The view keeps a current object, _Selected_Graphic,
 * beside its selection indexes, and some tests set both. Time moves only when a test advances the
 * manual clock.
 */
#include "CanvasFixture.h"
#include "MouseDriver.h"
#include "canvas/CanvasContextMenu.h"
#include "model/SKTBarcode.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "model/SKTGraphicPasteboard.h"
#include "support/ScriptedAlerts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The default bounds make several texts lie on top of each other, which does not matter to the
// menu test, as entries follow the list order.
std::shared_ptr<SKTText> text(const QString& value, const tw::Rect& bounds = {10, 10, 60, 20}) {
    auto t = std::make_shared<SKTText>();
    t->setBounds(bounds);
    t->Set_text_value(value);
    return t;
}

// A separator has no text and appears as an empty string, such as the one before the grid entry
// below.
QStringList titles(QMenu* menu) {
    QStringList list;
    for (QAction* action : menu->actions())
        list << action->text();
    return list;
}

TEST(ContextMenu, EntriesNameEveryObjectFrontFirstWithACounterPerKind) {
    CanvasFixture canvas;
    canvas.document.addInGraphics(text(QStringLiteral("  Hello  ")));
    canvas.document.addInGraphics(text(QString()));
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({10, 40, 60, 30});
    canvas.document.addInGraphics(barcode);
    canvas.addShape({100, 10, 40, 40}, Qt::yellow, "S");
    canvas.document.addInGraphics(text(QString(60, QLatin1Char('x'))));
    canvas.addShape({150, 10, 40, 40}, Qt::red, "S");

    QMenu* menu = canvas.view->makeContextMenu();
    EXPECT_EQ(menu->title(), QStringLiteral("Contextual Menu"));
    // The names show three rules: surrounding blanks are trimmed, an empty text gets its counter
    // alone, and 60 characters are cut to 50 with three dots. Each kind counts for itself, so the
    // last text is number 3 although a barcode and a star stand before it.
    EXPECT_EQ(titles(menu), (QStringList{"Cut", "Copy", "Paste", "Delete", "Label Properties", "---------------------",
                                         "Select Text 1 - Hello", "Select Text 2", "Select Barcode 1", "Select Star 1",
                                         "Select Text 3 - " + QString(50, QLatin1Char('x')) + "...",
                                         "Select Star 2", "", "Grid Options…"}));
}

TEST(ContextMenu, AnUnknownShapeCodeGetsAnEmptyNameAndTheEntryAfterItSelectsItsOwnObject) {
    CanvasFixture canvas;
    canvas.addShape({10, 10, 40, 40}, Qt::red, "X");
    auto ellipse = canvas.addShape({60, 10, 40, 40}, Qt::blue, "C");
    canvas.view->changeSelectionIndexes({0});
    QMenu* menu = canvas.view->makeContextMenu();
    const QList<QAction*> actions = menu->actions();
    // The fixed entries come first, one entry per object follows, and the separator and the grid
    // entry make up the last 2.
    ASSERT_EQ(actions.size(), Pre_Menu_Items + 2 + 2); // then the grid entry after its separator
    EXPECT_EQ(actions[Pre_Menu_Items]->text(), QStringLiteral("Select "));
    EXPECT_EQ(actions[Pre_Menu_Items + 1]->text(), QStringLiteral("Select Ellipse 1"));
    // The object's index is the entry's position less the fixed entries, here 1. The nameless
    // entry still takes up its place; if it were left out, this one would select the wrong object.
    actions[Pre_Menu_Items + 1]->trigger();
    EXPECT_EQ(canvas.view->selectionIndexes(), tw::IndexSet({1}));
    EXPECT_EQ(canvas.window->propertiesShown.back(), ellipse.get());
    canvas.view->select_Control_from_R_MENU(nullptr); // a missing sender does nothing
    EXPECT_EQ(canvas.view->selectionIndexes(), tw::IndexSet({1}));
}

TEST(ContextMenu, TheRightButtonOpensItAndItsEntriesFollowTheSelection) {
    CanvasFixture canvas;
    auto locked = canvas.addShape({10, 10, 40, 40}, Qt::red);
    locked->ctrl_is_locked = true;
    // At zoom 1 this widget point is also label point (20, 20), inside the locked shape. The press
    // leaves the selection empty, as the disabled Copy below shows.
    QTest::mousePress(canvas.view, Qt::RightButton, {}, QPoint(20, 20));
    QMenu* menu = canvas.view->contextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The positions follow the fixed entries: 0 Cut, 1 Copy, 2 Paste, 3 Delete, 4 Label
    // Properties.
    const QList<QAction*> actions = menu->actions();
    EXPECT_FALSE(actions[1]->isEnabled()); // Copy needs a selection
    EXPECT_TRUE(actions[4]->isEnabled());  // Label Properties always
    actions[4]->trigger();
    EXPECT_EQ(canvas.window->commands, std::vector<QString>{QStringLiteral("Card_Prop_Clicked")});
    // An open popup menu grabs mouse and keyboard input, so it is put away before the test goes
    // on.
    menu->hide();

    canvas.view->changeSelectionIndexes({0});
    // Both the selection and the current object now name the locked shape. Cut and Delete are thus
    // refused because of the lock and not for want of a selection, as Copy being enabled confirms.
    canvas.view->_Selected_Graphic = locked.get();
    const QList<QAction*> again = canvas.view->makeContextMenu()->actions();
    EXPECT_FALSE(again[0]->isEnabled()); // Cut on a locked object
    EXPECT_TRUE(again[1]->isEnabled());
    EXPECT_FALSE(again[3]->isEnabled()); // Delete on a locked object
}

TEST(Keyboard, ThreeLeftArrowsMoveThreePointsWithThreeSnapshotsAndTheHandlesReturnHalfASecondAfterTheLast) {
    CanvasFixture canvas;
    auto shape = canvas.addShape({20, 20, 30, 20}, Qt::red);
    canvas.view->changeSelectionIndexes({0});
    // The presses fall at 0, 0.2 and 0.4 s, and the loop ends at 0.6 s. The handles are still
    // hidden then, more than half a second after the first press, so each press must start the
    // wait again. It runs out between 0.49 and 0.51 s after the third.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(canvas.view, Qt::Key_Left);
        (*canvas.clock).advance(0.2);
    }
    EXPECT_EQ(shape->bounds(), tw::Rect(17, 20, 30, 20));
    EXPECT_EQ(canvas.window->snapshots, 3);
    EXPECT_TRUE(canvas.view->_isHidingHandles); // 0.2 s after the third
    (*canvas.clock).advance(0.29);
    EXPECT_TRUE(canvas.view->_isHidingHandles);
    (*canvas.clock).advance(0.02);
    EXPECT_FALSE(canvas.view->_isHidingHandles);

    QTest::keyClick(canvas.view, Qt::Key_Up);
    QTest::keyClick(canvas.view, Qt::Key_Right);
    QTest::keyClick(canvas.view, Qt::Key_Down);
    QTest::keyClick(canvas.view, Qt::Key_Down);
    // From (17, 20), Up gives y 19, Right gives x 18 and two Downs give y 21: y grows downwards,
    // and each key moves the object by one point.
    EXPECT_EQ(shape->bounds(), tw::Rect(18, 21, 30, 20));
}

TEST(Keyboard, AnArrowWithNothingSelectedStillTakesASnapshot) {
    CanvasFixture canvas;
    auto shape = canvas.addShape({20, 20, 30, 20}, Qt::red);
    QTest::keyClick(canvas.view, Qt::Key_Right);
    EXPECT_EQ(shape->bounds(), tw::Rect(20, 20, 30, 20));
    // The snapshot does not depend on an object having moved, while hiding the handles does need a
    // selection.
    EXPECT_EQ(canvas.window->snapshots, 1);
    EXPECT_FALSE(canvas.view->_isHidingHandles);
}

TEST(Commands, DeleteWithALockedObjectInTheSelectionShowsTheMessageAndDeletesNothing) {
    ScopedScriptedAlerts alerts;
    CanvasFixture canvas;
    canvas.addShape({20, 20, 30, 20}, Qt::red);
    auto locked = canvas.addShape({60, 20, 30, 20}, Qt::blue);
    locked->ctrl_is_locked = true;
    // A single locked object is enough to stop the whole deletion, so the unlocked one beside it
    // has to survive as well.
    canvas.view->changeSelectionIndexes({0, 1});
    QTest::keyClick(canvas.view, Qt::Key_Backspace);
    ASSERT_EQ(alerts->shown().size(), 1u);
    EXPECT_TRUE(alerts->shown()[0].request.message.contains(QStringLiteral("Selected control is locked.")));
    EXPECT_EQ(canvas.view->graphics().size(), 2u);
    // No snapshot may be left behind by a refused deletion, so the lock has to be checked before
    // the first one is taken.
    EXPECT_EQ(canvas.window->snapshots, 0);

    // Unlocked: snapshot, removal, label panels, snapshot, recount.
    locked->ctrl_is_locked = false;
    QTest::keyClick(canvas.view, Qt::Key_Delete);
    EXPECT_TRUE(canvas.view->graphics().empty());
    EXPECT_EQ(canvas.window->snapshots, 2);
    // A null object is how the window is told to show the label's own panels, now that no object
    // is left to describe.
    EXPECT_EQ(canvas.window->propertiesShown.back(), nullptr);
    EXPECT_EQ(canvas.window->recounts, 1);
    // The current object is held as a plain pointer that owns nothing, so it must be cleared along
    // with the removal or it would point at a destroyed object.
    EXPECT_EQ(canvas.view->_Selected_Graphic, nullptr);
}

TEST(Commands, SelectAllIncludesHiddenObjects) {
    CanvasFixture canvas;
    // The hidden shape gets index 0, so a selection that left out hidden objects would come out as
    // {1}.
    canvas.addShape({20, 20, 30, 20}, Qt::red)->Set_Ctrl_Is_Visible(false);
    canvas.addShape({60, 20, 30, 20}, Qt::blue);
    canvas.view->selectAll();
    EXPECT_EQ(canvas.view->selectionIndexes(), tw::IndexSet({0, 1}));
    canvas.view->deselectAll();
    EXPECT_TRUE(canvas.view->selectionIndexes().isEmpty());
}

TEST(Commands, DeleteAllTextControlRemovesEveryTextAndPictureTheFrontMostToo) {
    CanvasFixture canvas;
    // The order is text, shape, picture, text. The last two are neighbours and a text sits at
    // index 0, so a loop that skipped the entry after a removal, or stopped before the front,
    // would leave one behind.
    canvas.document.addInGraphics(text(QStringLiteral("front")));
    auto shape = canvas.addShape({60, 20, 30, 20}, Qt::blue);
    canvas.document.addInGraphics(std::make_shared<SKTImage>());
    canvas.document.addInGraphics(text(QStringLiteral("back")));
    canvas.view->delete_all_Text_control();
    ASSERT_EQ(canvas.view->graphics().size(), 1u);
    EXPECT_EQ(canvas.view->graphics()[0], shape);
}

TEST(Commands, SelectionQueriesAndTheCommandsForwardedToTheWindow) {
    CanvasFixture canvas;
    auto a = canvas.addShape({20, 20, 30, 20}, Qt::red);
    auto b = canvas.addShape({60, 20, 30, 20}, Qt::blue);
    b->control_ID = QStringLiteral("PARTY_IMAGE_BG");
    canvas.view->Set_Selection_Index_According_ID(QStringLiteral("PARTY_IMAGE_BG"));
    EXPECT_EQ(canvas.view->selectionIndexes(), tw::IndexSet({1}));
    EXPECT_EQ(canvas.view->_Selected_Graphic, b.get());
    // `b` is a plain Shape_Control, so the answer cannot come from its class; what sets it apart
    // is the identifier given above.
    EXPECT_TRUE(canvas.view->There_Is_Frame_Pic_Or_Frame_Photo());
    EXPECT_FALSE(canvas.view->There_Is_Any_Lock_Contrl());
    canvas.view->Set_Selection_Index_According_ID(QStringLiteral("nobody")); // no match, no change
    EXPECT_EQ(canvas.view->selectionIndexes(), tw::IndexSet({1}));
    canvas.view->selectAll();
    // Locked only after it was selected: the query has to read the flag when it is asked, not when
    // the selection was made.
    a->ctrl_is_locked = true;
    EXPECT_TRUE(canvas.view->There_Is_Any_Lock_Contrl());

    canvas.view->showOrHideRulers();
    EXPECT_TRUE(canvas.scrollView->rulersVisible());
    canvas.view->show_hide_grid_lines();
    EXPECT_TRUE(canvas.grid.isAlwaysShown());

    canvas.view->card_properties();
    canvas.view->select_card();
    canvas.view->lock_ctrl();
    canvas.view->unlock_ctrl();
    canvas.view->export_id_card();
    canvas.view->mail_id_card();
    canvas.view->print_id_card();
    canvas.view->undo();
    canvas.view->redo();
    // The whole list is compared, order included. The ruler and grid commands above are not in it,
    // because they act on the scroll view and the grid without going through the window.
    EXPECT_EQ(canvas.window->commands,
              (std::vector<QString>{"Card_Prop_Clicked", "Card_Bckgrnd_Clicked", "Lock_Clicked", "Unlock_Clicked",
                                    "Export_Button", "Mail_Button", "Print_Button", "Undo_Action_Perform",
                                    "Redo_Action_Perform"}));
}

// The enabling table, row by row: each case sets up the state it needs.
TEST(MenuValidation, TheFirstRowThatAppliesAnswers) {
    struct Case {
        const char* name;
        QString command;
        std::function<void(CanvasFixture&)> setUp;
        bool enabled;
    };
    auto selectFirst = [](CanvasFixture& c) { c.view->changeSelectionIndexes({0}); };
    auto selectTwo = [](CanvasFixture& c) { c.view->changeSelectionIndexes({0, 1}); };
    // Selects both shapes but locks only the front one and makes it current. This state refuses
    // Cut and Lock yet allows Copy and Unlock.
    auto currentLocked = [](CanvasFixture& c) {
        c.view->changeSelectionIndexes({0, 1});
        c.view->graphics()[0]->ctrl_is_locked = true;
        c.view->_Selected_Graphic = c.view->graphics()[0].get();
    };
    auto currentUnlocked = [](CanvasFixture& c) {
        c.view->changeSelectionIndexes({0});
        c.view->_Selected_Graphic = c.view->graphics()[0].get();
    };
    auto offer = [](QStringList formats) {
        // The formats are captured by value, because the returned function runs long after this
        // call has ended.
        return [formats](CanvasFixture&) {
            // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
            // The formats are added in the order given, and that order decides the paste rows.
            auto* data = new QMimeData;
            for (const QString& f : formats)
                data->setData(f, QByteArray("x"));
            QGuiApplication::clipboard()->setMimeData(data);
        };
    };
    const std::vector<Case> cases = {
        {"cut on a locked current object", "cut:", currentLocked, false},
        {"lock on a locked current object", "lock_ctrl:", currentLocked, false},
        {"copy on a locked current object", "copy:", currentLocked, true},
        {"unlock on an unlocked current object", "unlock_ctrl:", currentUnlocked, false},
        {"unlock on a locked current object", "unlock_ctrl:", currentLocked, true},
        {"natural size of a square", "makeNaturalSize:", selectFirst, false},
        {"natural size of an oblong", "makeNaturalSize:", selectTwo, true},
        {"paste with our type first", "paste:", offer({SKTGraphicViewPasteboardType, "text/uri-list"}), true},
        {"paste with file names first", "paste:", offer({"text/uri-list", SKTGraphicViewPasteboardType}), false},
        {"align with a grid of no spacing", "alignWithGrid:", [&](CanvasFixture& c) {
             // A shape is selected first, so that the refusal comes from the zero spacing and not
             // from an empty selection.
             selectFirst(c);
             c.grid.storeSpacingQuietly(0);
         }, false},
        {"align with the grid", "alignWithGrid:", selectFirst, true},
        {"align with the grid, nothing selected", "alignWithGrid:", [](CanvasFixture&) {}, false},
        {"delete, nothing selected", "delete:", [](CanvasFixture&) {}, false},
        {"delete", "delete:", selectFirst, true},
        {"align left edges of one", "alignLeftEdges:", selectFirst, false},
        {"make same width of two", "makeSameWidth:", selectTwo, true},
        {"undo as the window says", "undo:", [](CanvasFixture& c) { c.window->menuStatus = false; }, false},
        {"rulers", "showOrHideRulers:", [](CanvasFixture&) {}, true},
        {"anything else", "card_properties:", [](CanvasFixture&) {}, true},
    };
    for (const Case& c : cases) {
        // A new canvas per row keeps locks, selections and grid settings from leaking into the
        // next. The clipboard belongs to the whole process, so the paste rows fill it themselves.
        CanvasFixture canvas;
        // A 30 by 30 square in front of a 30 by 20 oblong. Natural size is refused for the square
        // alone and allowed once the oblong is selected with it.
        canvas.addShape({20, 20, 30, 30}, Qt::red);
        canvas.addShape({60, 20, 30, 20}, Qt::blue);
        c.setUp(canvas);
        EXPECT_EQ(canvas.view->validateMenuItem(c.command), c.enabled) << c.name;
    }

    CanvasFixture canvas;
    QAction item;
    // The item is optional. When one is passed, validation also writes its title, which names what
    // the command would do next: "Show Ruler" while the rulers are hidden.
    canvas.view->validateMenuItem(QStringLiteral("showOrHideRulers:"), &item);
    EXPECT_EQ(item.text(), QStringLiteral("Show Ruler"));
    canvas.scrollView->setRulersVisible(true);
    canvas.view->validateMenuItem(QStringLiteral("showOrHideRulers:"), &item);
    EXPECT_EQ(item.text(), QStringLiteral("Hide Ruler"));
}

} // namespace
