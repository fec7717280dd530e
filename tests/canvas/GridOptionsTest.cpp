/*
 * Drives the grid options dialog against a live grid, then checks the canvas size functions and
 * the ruler. A dialog test first puts a script in the modal runner and then opens the dialog; the
 * script runs inside that call in place of the user, works the child widgets and returns the
 * dialog's result. What has to be seen at the start of the run is copied into locals and checked
 * after the call returns. The size and ruler tests act on the view, the scroll view or a bare
 * ruler and need no runner.
 */
#include "CanvasFixture.h"
#include "canvas/CanvasRuler.h"
#include "canvas/CanvasSize.h"
#include "canvas/Grid_Wizard.h"
#include "canvas/SWCenteringClipView.h"
#include "platform/ColorWell.h"
#include "support/ScriptedModalRunner.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

TEST(GridOptions, ControlsApplyAtOnceAndCancelKeepsThem) {
    CanvasFixture canvas;
    ScopedScriptedModalRunner runner;
    canvas.grid.setSpacing(9);
    // Both start as the opposite of what is expected, so the checks after the run also fail if the
    // script was not called.
    bool boxEnabledAtStart = true;
    bool checkedAtStart = true;
    runner->script = [&](QDialog& dialog) {
        auto& wizard = static_cast<Grid_Wizard&>(dialog);
        auto* box = dialog.findChild<QGroupBox*>(QStringLiteral("Grid_Opt_box"));
        auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("Show_hide_grid_chk"));
        auto* slider = dialog.findChild<QSlider*>(QStringLiteral("Grid_Space_slidr"));
        auto* well = dialog.findChild<tw::ColorWell*>(QStringLiteral("Grid_clr"));
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // lambda has to return the dialog's result.
        EXPECT_TRUE(box && check && slider && well);
        boxEnabledAtStart = box->isEnabled();
        checkedAtStart = check->isChecked();
        EXPECT_EQ(slider->value(), 9);
        // A spacing of 0 makes the grid unusable, so the slider's range must not reach it.
        EXPECT_GE(slider->minimum(), 1);

        // The slider: spacing at once, the grid turned on, the box enabled.
        canvas.view->marked.clear();
        slider->setValue(20);
        EXPECT_EQ(canvas.grid.spacing(), 20);
        EXPECT_TRUE(canvas.grid.isAlwaysShown());
        EXPECT_TRUE(check->isChecked());
        EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(canvas.view->wholeViewMarked());
        // A spacing change on a hidden grid leaves a one second timer running; here the same
        // change also turns the grid on, so none may remain.
        EXPECT_FALSE(canvas.grid.hasPendingHidingTimer());
        // Already shown: a new spacing still redraws the canvas at once.
        canvas.view->marked.clear();
        slider->setValue(30);
        EXPECT_TRUE(canvas.view->wholeViewMarked());

        // The check box toggles it, the box follows.
        check->setChecked(false);
        EXPECT_FALSE(canvas.grid.isAlwaysShown());
        EXPECT_FALSE(box->isEnabled());

        // The colour well: colour at once, grid on again.
        well->chooseColor(QColor(200, 0, 0));
        EXPECT_EQ(canvas.grid.color().toQColor(), QColor(200, 0, 0));
        // The check box has just turned the grid off, so true here can come from nothing but the
        // colour choice.
        EXPECT_TRUE(canvas.grid.isAlwaysShown());
        EXPECT_TRUE(box->isEnabled());

        wizard.Cancel_Btn_Clicked();
        return dialog.result();
    };
    // The whole script runs inside this call, on the fixture's grid, so the captured locals are
    // filled in once it returns.
    toggleGridShowing(canvas.grid);
    EXPECT_FALSE(boxEnabledAtStart);
    EXPECT_FALSE(checkedAtStart);
    EXPECT_EQ(runner->ran, (std::vector<QString>{QStringLiteral("Grid_Wizard")}));
    // Cancel keeps what was changed.
    EXPECT_EQ(canvas.grid.spacing(), 30);
    EXPECT_EQ(canvas.grid.color().toQColor(), QColor(200, 0, 0));
    EXPECT_TRUE(canvas.grid.isAlwaysShown());
    // After the run the controls no longer act on the grid.
    Grid_Wizard::defaultInstance().Grid_Space_slidr->setValue(5);
    // The shared wizard outlives the run, so its slider must be cut off from the grid: moving it
    // to 5 leaves the 30 in place.
    EXPECT_EQ(canvas.grid.spacing(), 30);
}

TEST(GridOptions, OkEndsWithOneCancelWithZeroAndTheSnapSwitchToggles) {
    ScopedManualClock clock;
    ScopedScriptedModalRunner runner;
    SKTGrid grid;
    int code = -1;
    runner->script = [&](QDialog& dialog) {
        static_cast<Grid_Wizard&>(dialog).OK_Btn_Clicked();
        return dialog.result();
    };
    // Open_Wnd hands back the dialog's result, 1 after OK and 0 after Cancel. Both runs use the
    // same shared wizard, so the second also shows that the earlier 1 does not stick.
    code = Grid_Wizard::defaultInstance().Open_Wnd(grid);
    EXPECT_EQ(code, 1);
    runner->script = [&](QDialog& dialog) {
        static_cast<Grid_Wizard&>(dialog).Cancel_Btn_Clicked();
        return dialog.result();
    };
    EXPECT_EQ(Grid_Wizard::defaultInstance().Open_Wnd(grid), 0);

    toggleGridConstraining(grid);
    EXPECT_TRUE(grid.isConstraining());
    toggleGridConstraining(grid);
    EXPECT_FALSE(grid.isConstraining());
}

TEST(CanvasSize, FrameFollowsTheSizeAndTheDocumentsCanvasSize) {
    CanvasFixture canvas;
    SetDocumentCanvasSize(*canvas.view, 150, 80);
    EXPECT_EQ(canvas.view->bounds(), tw::Rect(0, 0, 150, 80));
    Set_Document_Size(10, 10); // the document keeps no size
    EXPECT_EQ(canvas.view->bounds(), tw::Rect(0, 0, 150, 80));

    CanvasSizeObserver observer(canvas.document, *canvas.view);
    // Setting the document's own print info again is enough: with the observer in place the view
    // ends at the document's 284 by 284 instead of the 150 by 80 set by hand.
    canvas.document.setPrintInfo(canvas.document.printInfo());
    EXPECT_EQ(canvas.view->bounds(), tw::Rect(0, 0, 284, 284));
}

TEST(CanvasRuler, GuideLinesAreAddedMovedAndRemovedByLocation) {
    CanvasRuler ruler(Qt::Horizontal);
    // Zero offset 20 and factor 2, so label coordinate 10 lies at 20 + 10 * 2 = 40.
    ruler.setMapping(20, 2);
    EXPECT_EQ(ruler.locationForLabelCoordinate(10), 40);
    // A location of -1 stands for no line: as the start it adds a line, as the target it removes
    // one. The list is not sorted; moving 40 to 50 puts the moved line last, which gives 60, 50.
    ruler.moveRulerlineFromLocation(-1, 40);
    ruler.moveRulerlineFromLocation(-1, 60);
    ruler.moveRulerlineFromLocation(40, 50);
    EXPECT_EQ(ruler.rulerLines(), (std::vector<double>{60, 50}));
    ruler.moveRulerlineFromLocation(60, -1);
    ruler.moveRulerlineFromLocation(999, -1); // no such line: nothing
    EXPECT_EQ(ruler.rulerLines(), (std::vector<double>{50}));
}

TEST(CanvasRuler, ScrollViewShowsAndHidesRulersFollowingZoomAndScroll) {
    CanvasFixture canvas({284, 284}, {400, 300});
    EXPECT_FALSE(canvas.scrollView->horizontalRulerView()->isVisible());
    canvas.scrollView->setRulersVisible(true);
    EXPECT_TRUE(canvas.scrollView->horizontalRulerView()->isVisible());
    EXPECT_TRUE(canvas.scrollView->verticalRulerView()->isVisible());
    canvas.scrollView->setFactor(2.0);
    CanvasRuler* ruler = canvas.scrollView->horizontalRulerView();
    EXPECT_EQ(ruler->factor(), 2.0);
    EXPECT_EQ(ruler->zeroOffset(), canvas.view->x());
    // The scroll point is in label points and the offset in zoomed ones: 50 points scrolled at
    // factor 2 put the ruler's zero at -100.
    canvas.scrollView->clipView()->scrollToPoint({50, 0});
    EXPECT_EQ(ruler->zeroOffset(), -100);
    canvas.scrollView->setRulersVisible(false);
    EXPECT_FALSE(canvas.scrollView->verticalRulerView()->isVisible());
}

} // namespace
