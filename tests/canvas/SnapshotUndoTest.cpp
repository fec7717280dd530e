#include "CanvasFixture.h"
#include "canvas/SnapshotUndo.h"
#include "model/SKTBarcode.h"

#include <gtest/gtest.h>

namespace {

// The canvas as the x positions of its objects, front first: enough to tell states apart.
std::vector<double> shown(CanvasFixture& canvas) {
    std::vector<double> xs;
    for (const auto& g : canvas.view->graphics())
        xs.push_back(g->bounds().x());
    return xs;
}

struct UndoFixture : CanvasFixture {
    SnapshotUndo undo{window.window, view};
    // A change recorded after it happens, as the panels and drags record.
    void moveFront(double x) {
        auto g = view->graphics().front();
        g->setBounds({x, g->bounds().y(), g->bounds().width(), g->bounds().height()});
        undo.Insert_In_Undo_Redo();
    }
    // Creation records before and after.
    void create(double x) {
        undo.Insert_In_Undo_Redo();
        auto s = std::make_shared<Shape_Control>();
        s->setBounds({x, 10, 20, 20});
        view->insertGraphics({s}, {0});
        undo.Insert_In_Undo_Redo();
    }
};

TEST(SnapshotUndo, EmptyListsChangeNothingButTheButtons) {
    UndoFixture f;
    f.addShape({5, 5, 10, 10}, Qt::red);
    f.window->undoEnabled = f.window->redoEnabled = true;
    f.undo.Undo_Action_Perform();
    f.undo.Redo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{5}));
    EXPECT_EQ(f.undo.Get_Undo_Count(), 0);
    EXPECT_EQ(f.undo.Get_Redo_Count(), 0);
    EXPECT_FALSE(f.window->undoEnabled);
    EXPECT_FALSE(f.window->redoEnabled);
}

TEST(SnapshotUndo, EveryUndoAndRedoChangesWhatIsShown) {
    UndoFixture f;
    f.create(10);   // U: {}, {10}
    f.moveFront(30); // U: ..., {30}
    f.moveFront(50); // U: ..., {50}
    EXPECT_EQ(shown(f), (std::vector<double>{50}));
    EXPECT_TRUE(f.window->undoEnabled);

    f.undo.Undo_Action_Perform(); // the newest is the canvas as shown: passed over
    EXPECT_EQ(shown(f), (std::vector<double>{30}));
    EXPECT_TRUE(f.window->redoEnabled);
    f.undo.Undo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{10}));

    f.undo.Redo_Action_Perform(); // the canvas shown before the last Undo
    EXPECT_EQ(shown(f), (std::vector<double>{30}));
    f.undo.Redo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{50}));
    EXPECT_FALSE(f.window->redoEnabled);

    // A new design undone to the end: its oldest snapshot.
    for (int i = 0; i < 6; ++i)
        f.undo.Undo_Action_Perform();
    EXPECT_TRUE(shown(f).empty());
    EXPECT_FALSE(f.window->undoEnabled);
}

TEST(SnapshotUndo, RecordedChangeAfterUndoEmptiesTheRedoList) {
    UndoFixture f;
    f.create(10);
    f.moveFront(30);
    f.undo.Undo_Action_Perform();
    EXPECT_GT(f.undo.Get_Redo_Count(), 0);
    f.moveFront(70);
    EXPECT_EQ(f.undo.Get_Redo_Count(), 0);
    EXPECT_FALSE(f.window->redoEnabled);
}

// A record of a canvas that did not change (a handle let go where it was taken) is no step: the
// first Undo changes the canvas, and after an Undo such a record leaves Redo as it was.
TEST(SnapshotUndo, ARecordOfAnUnchangedCanvasIsNoStep) {
    UndoFixture f;
    f.create(10);
    f.moveFront(30);
    const int steps = f.undo.Get_Undo_Count();
    f.window->designChanged = false;
    f.undo.Insert_In_Undo_Redo();
    f.undo.Insert_In_Undo_Redo();
    EXPECT_EQ(f.undo.Get_Undo_Count(), steps);
    EXPECT_FALSE(f.window->designChanged);
    f.undo.Undo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{10}));
    f.undo.Insert_In_Undo_Redo();
    EXPECT_TRUE(f.window->redoEnabled);
    f.undo.Redo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{30}));
}

// A change made after an Undo or a Redo is undone to the canvas that command showed, not past it.
TEST(SnapshotUndo, AChangeAfterUndoOrRedoIsUndoneToWhatThatCommandShowed) {
    UndoFixture f;
    f.create(10);
    f.moveFront(30);
    f.moveFront(50);
    f.undo.Undo_Action_Perform();
    ASSERT_EQ(shown(f), (std::vector<double>{30}));
    f.moveFront(70);
    f.undo.Undo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{30}));
    f.undo.Undo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{10}));
    f.undo.Redo_Action_Perform();
    ASSERT_EQ(shown(f), (std::vector<double>{30}));
    f.moveFront(90);
    f.undo.Undo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{30}));
    f.undo.Redo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{90}));
}

TEST(SnapshotUndo, ChangeRecordedBeforeItIsTakenBackByTheFirstUndo) {
    UndoFixture f;
    f.create(10);
    f.undo.Insert_In_Undo_Redo(); // a canvas paste records before it pastes
    auto pasted = std::make_shared<Shape_Control>();
    pasted->setBounds({90, 10, 20, 20});
    f.view->insertGraphics({pasted}, {0});
    f.undo.Undo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{10}));
}

TEST(SnapshotUndo, LoadedDesignIsUndoneToTheDesignAsLoaded) {
    UndoFixture f;
    f.addShape({10, 10, 20, 20}, Qt::red);
    f.addShape({40, 10, 20, 20}, Qt::blue);
    f.undo.Insert_In_Undo_Stack_For_Log(f.view->graphics());
    f.undo.Undo_Redo_Clear();
    f.undo.Insert_In_Undo_Redo();
    f.undo.Enable_Disable_Undo(false);
    f.moveFront(80);
    f.moveFront(90);
    for (int i = 0; i < 5; ++i)
        f.undo.Undo_Action_Perform();
    EXPECT_EQ(shown(f), (std::vector<double>{10, 40})); // front-to-back order kept
}

// A canvas of many objects is archived on every core: undone, it comes back whole and in order.
TEST(SnapshotUndo, ACanvasOfManyObjectsIsUndoneWholeAndInOrder) {
    UndoFixture f;
    std::vector<double> before;
    for (int i = 0; i < 150; ++i) {
        if (i % 10 == 3) {
            auto barcode = std::make_shared<SKTBarcode>();
            barcode->setBounds({double(i), 20, 40, 20});
            f.view->insertGraphics({barcode}, {int(f.view->graphics().size())});
        } else {
            f.addShape({double(i), 10, 5, 5}, Qt::red);
        }
    }
    for (const auto& g : f.view->graphics())
        before.push_back(g->bounds().x());
    ASSERT_EQ(before.size(), 150u);
    f.undo.Insert_In_Undo_Redo();
    f.moveFront(900);
    f.undo.Undo_Action_Perform();
    EXPECT_EQ(shown(f), before);
}

// Undo lays a snapshot's objects on the canvas as one change, not one announcement (and one copy
// of the growing list for every observer) per object.
TEST(SnapshotUndo, ARestoredSnapshotIsOneChangeOfTheList) {
    UndoFixture f;
    for (int i = 0; i < 40; ++i)
        f.addShape({double(i), 10, 5, 5}, Qt::red);
    f.undo.Insert_In_Undo_Redo();
    f.moveFront(900);
    GraphicsChangeCounter changes(f.document);
    f.undo.Undo_Action_Perform();
    ASSERT_EQ(shown(f).size(), 40u);
    std::vector<tw::KeyValueChangeKind> kinds;
    for (const auto& heard : changes.heard)
        kinds.push_back(heard.kind);
    EXPECT_EQ(kinds, (std::vector<tw::KeyValueChangeKind>{tw::KeyValueChangeKind::Removal,
                                                          tw::KeyValueChangeKind::Insertion}));
}

TEST(SnapshotUndo, RestoringSkipsUnreadableArchivesAndRecordsBarcodeBounds) {
    UndoFixture f;
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({60, 20, 40, 20});
    Snapshot snapshot = SnapshotUndo::snapshotOf({std::make_shared<Shape_Control>(), barcode});
    ASSERT_EQ(snapshot.size(), 2u);
    snapshot.insert(snapshot.begin() + 1, QByteArray("not an archive"));
    f.addShape({1, 1, 5, 5}, Qt::red);
    f.view->changeSelectionIndexes({0});
    f.undo.Fill_Undo_Redo_Control(snapshot);
    const auto restored = f.view->graphics();
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[1]->kind(), GraphicKind::Barcode);
    EXPECT_EQ(restored[1]->bar_image_ctrl_bounds, tw::Rect(60, 20, 40, 20));
    EXPECT_NE(restored[1], barcode); // new objects
}

TEST(SnapshotUndo, OnlyTheUndoSideMarksTheDesignChangedAndTheCommandsRecount) {
    UndoFixture f;
    f.create(10);
    const int marks = f.window->designChangedMarks;
    f.undo.Insert_In_Redo_Stack(f.view->graphics());
    f.undo.Insert_In_Undo_Stack_For_Log(f.view->graphics());
    EXPECT_EQ(f.window->designChangedMarks, marks);
    f.undo.Insert_In_Undo_Stack(f.view->graphics());
    EXPECT_EQ(f.window->designChangedMarks, marks + 1);

    f.undo.Undo_Action_Perform(); // the canvas's own undo: no recount
    EXPECT_EQ(f.window->recounts, 0);
    f.undo.Undo_Clicked();
    f.undo.Redo_Clicked();
    EXPECT_EQ(f.window->recounts, 2);

    f.undo.Undo_Redo_Clear();
    f.undo.Insert_Blank_Value_in_Undo_Redo();
    EXPECT_EQ(f.undo.Get_Undo_Count(), 1);
    EXPECT_EQ(f.undo.Get_Redo_Count(), 1);
    EXPECT_TRUE(f.undo.Ucontrol.front().empty());
}

// After Undo and Redo the design counts as changed exactly when the canvas is not the one saved,
// whichever way the command got there.
TEST(SnapshotUndo, UndoAndRedoLeaveTheDesignChangedUnlessBackAtTheSavedCanvas) {
    UndoFixture f;
    f.create(10);
    f.undo.Mark_Saved_State(); // saved with the shape at 10
    f.window->designChanged = false;

    f.moveFront(30);
    EXPECT_TRUE(f.window->designChanged);
    f.undo.Undo_Clicked();
    EXPECT_EQ(shown(f), (std::vector<double>{10}));
    EXPECT_FALSE(f.window->designChanged) << "back at the saved canvas";
    f.undo.Undo_Clicked();
    EXPECT_TRUE(shown(f).empty());
    EXPECT_TRUE(f.window->designChanged) << "undone past the save";
    f.undo.Redo_Clicked();
    EXPECT_FALSE(f.window->designChanged) << "redone to the save";
    f.undo.Redo_Clicked();
    EXPECT_TRUE(f.window->designChanged);

    // A paste records before it happens: undone, the saved canvas is back.
    f.undo.Undo_Clicked();
    f.undo.Insert_In_Undo_Redo();
    auto pasted = std::make_shared<Shape_Control>();
    pasted->setBounds({90, 10, 20, 20});
    f.view->insertGraphics({pasted}, {0});
    f.undo.Undo_Clicked();
    EXPECT_EQ(shown(f), (std::vector<double>{10}));
    EXPECT_FALSE(f.window->designChanged);

    // Once the file no longer holds any state of the history, nothing undoes to a saved design.
    f.undo.Forget_Saved_State();
    f.undo.Redo_Clicked();
    f.undo.Undo_Clicked();
    EXPECT_EQ(shown(f), (std::vector<double>{10}));
    EXPECT_TRUE(f.window->designChanged);
}

} // namespace
