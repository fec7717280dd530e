// The main window's canvas commands: lock, paste and order through the window, the label side
// and the transparency controls, on plain widgets.
#include "ToolFixture.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "support/ScriptedAlerts.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The base class builds the window and the view before these members, so commands can be bound to
// them in its initialiser. The scripted alerts are installed before the commands and answer in
// place of real message boxes.
struct CommandFixture : ToolFixture {
    ScopedScriptedAlerts alerts;
    MainWindowCanvasCommands commands{window, view};
};

TEST(MainWindowCommands, LockWithNothingSelected) {
    for (const bool lock : {true, false}) {
        SCOPED_TRACE(lock);
        CommandFixture f;
        auto shape = f.addShape({10, 10, 20, 20});
        // Starts in the state opposite to what the button sets, so a command that touched an
        // unselected object would show.
        shape->ctrl_is_locked = !lock;
        lock ? f.commands.Lock_Clicked() : f.commands.Unlock_Clicked();
        // Fatal, because the next check indexes the first alert.
        ASSERT_EQ(f.alerts->shown().size(), 1u);
        EXPECT_EQ(f.alerts->shown()[0].request.message.trimmed(),
                  lock ? QStringLiteral("Please select a control to Lock.")
                       : QStringLiteral("Please select a control to Unlock."));
        // The button state is set even though nothing was selected and no object changed.
        EXPECT_EQ(f.window.buttonStates, std::vector<QString>{lock ? QStringLiteral("lock") : QStringLiteral("unlock")});
        EXPECT_EQ(shape->Is_Control_Locked(), !lock);
        EXPECT_TRUE(f.window.propertiesShown.empty());
    }
}

TEST(MainWindowCommands, LockingTwoObjects) {
    CommandFixture f;
    auto first = f.addShape({10, 10, 20, 20});
    auto last = f.addShape({40, 10, 20, 20});
    f.addShape({70, 10, 20, 20});
    f.view->changeSelectionIndexes({0, 1});
    f.commands.Lock_Clicked();
    EXPECT_TRUE(first->Is_Control_Locked());
    EXPECT_TRUE(last->Is_Control_Locked());
    EXPECT_FALSE(f.graphics()[2]->Is_Control_Locked());
    EXPECT_EQ(f.view->selectionIndexes(), (tw::IndexSet{0, 1}));
    // The panel is first cleared with null and then filled with the last object of the selection,
    // so two entries are expected for one command, whatever the number of objects locked.
    ASSERT_EQ(f.window.propertiesShown.size(), 2u);
    EXPECT_EQ(f.window.propertiesShown[0], nullptr);
    EXPECT_EQ(f.window.propertiesShown[1], last.get());
    EXPECT_EQ(f.window.snapshots, 1); // the lock is saved with the design: recorded after
    EXPECT_TRUE(f.alerts->shown().empty());

    f.commands.Unlock_Clicked();
    EXPECT_FALSE(first->Is_Control_Locked());
    EXPECT_EQ(f.window.buttonStates, (std::vector<QString>{QStringLiteral("lock"), QStringLiteral("unlock")}));
}

TEST(MainWindowCommands, SnapshotsOfPasteAndOrder) {
    CommandFixture f;
    f.addShape({10, 10, 20, 20});
    f.addShape({40, 10, 20, 20});
    f.view->changeSelectionIndexes({1});
    f.commands.Copy_Clicked();
    // Copying leaves the design as it is, so it records nothing.
    EXPECT_EQ(f.window.snapshots, 0);
    f.commands.Paste_Clicked();
    // Before, after, and the command's own after (the undo list keeps one step of the three).
    EXPECT_EQ(f.window.snapshots, 3);
    EXPECT_EQ(f.graphics().size(), 3u);
    // The pasted copy is still selected, so both restackings act on it: to the back, then to the
    // front again. The count goes from 3 to 4 to 5.
    f.commands.Send_Back_Clicked();
    f.commands.Begin_Front_Clicked();
    EXPECT_EQ(f.window.snapshots, 5); // each restacking is recorded after
    f.commands.Cut_Clicked();
    EXPECT_EQ(f.window.snapshots, 8); // the delete's two, then one more
    EXPECT_EQ(f.graphics().size(), 2u);
    f.commands.Paste_Clicked();
    // After the cut left two objects, the second paste brings the count back to 3. The copy goes
    // in at index 0, the front, and becomes the current object.
    EXPECT_EQ(f.commands.Get_Front_Control_Count(), 3);
    EXPECT_EQ(f.commands.Get_Selected_Graphic(), f.graphics()[0].get());
    f.commands.Set_Selected_Graphic(f.graphics()[2].get());
    EXPECT_EQ(f.view->_Selected_Graphic, f.graphics()[2].get());
    // The clipboard belongs to the whole process, so the copied object would otherwise still be
    // there for the next test.
    QGuiApplication::clipboard()->clear();
}

TEST(MainWindowCommands, FrontSideKeepsTheRememberedLabelTab) {
    CommandFixture f;
    f.addShape({10, 10, 20, 20});
    QTabWidget tabs;
    QWidget* info = new QWidget;
    QWidget* size = new QWidget;
    QWidget* background = new QWidget;
    QWidget* border = new QWidget;
    // This page is in the tab widget but not among the widgets handed to the command, which makes
    // it the case of a tab that is not a label tab.
    QWidget* textTab = new QWidget;
    tabs.addTab(info, QStringLiteral("Info"));
    tabs.addTab(size, QStringLiteral("Size"));
    tabs.addTab(background, QStringLiteral("Background"));
    tabs.addTab(border, QStringLiteral("Border"));
    tabs.addTab(textTab, QStringLiteral("Text"));
    QLabel caption;
    QPushButton front, back;
    QWidget frontScroll, backScroll;
    frontScroll.hide();
    LabelSideWidgets widgets{&caption, &front, &back, &tabs, info, size, background, border, &frontScroll,
                             &backScroll};
    // A filled pixmap gives an icon that is not null, while the other icon passed is an empty
    // QIcon. The null check on the front button therefore tells which of the two it was given.
    QPixmap pixels(8, 8);
    pixels.fill(Qt::red);
    const QIcon selected(pixels);

    tabs.setCurrentWidget(background);
    f.commands.Select_front_side(widgets, selected, QIcon());
    EXPECT_EQ(caption.text(), QStringLiteral("Front"));
    EXPECT_FALSE(front.icon().isNull());
    EXPECT_FALSE(frontScroll.isHidden());
    EXPECT_TRUE(backScroll.isHidden());
    // Background is one of the four label tabs, so the user's choice survives the switch. From any
    // other page the command falls back to Info, as the next step shows with the Text page.
    EXPECT_EQ(tabs.currentWidget(), background);
    EXPECT_EQ(f.commands.Graphics_array_Batch, f.graphics());
    EXPECT_EQ(f.window.viewControllersPlaced, 1);
    EXPECT_EQ(f.window.propertiesShown.back(), nullptr);
    // The tab widget already has its pages, so they are not built again.
    EXPECT_EQ(f.window.labelTabsFilled, 0);

    tabs.setCurrentWidget(textTab); // not a label tab
    f.commands.Front_Card_Btn_Clicked(widgets, selected, QIcon());
    EXPECT_EQ(tabs.currentWidget(), info);

    // The back side is not there: its button changes nothing.
    caption.setText(QStringLiteral("Front"));
    // Takes no widgets, unlike the front button's command, so the caption, the scroll areas and
    // the tab must all stay as the front side left them.
    f.commands.Back_Card_Btn_Clicked();
    EXPECT_EQ(caption.text(), QStringLiteral("Front"));
    EXPECT_TRUE(backScroll.isHidden());
    EXPECT_EQ(tabs.currentWidget(), info);

    QTabWidget empty;
    widgets.sett_tab = &empty;
    f.commands.Select_front_side(widgets, selected, QIcon());
    // A tab widget without pages makes the command ask the window to fill it. The total of 1 also
    // shows that the two earlier calls, made with pages in place, did not ask.
    EXPECT_EQ(f.window.labelTabsFilled, 1);
}

TEST(MainWindowCommands, TransparencyControls) {
    QWidget parent;
    QWidget* label = new QWidget(&parent);
    QWidget* stepper = new QWidget(&parent);
    QWidget* text = new QWidget(&parent);
    parent.show();
    // The flag means hide: true hides the label, the stepper and the text, and false shows them.
    // The two functions work on the same three widgets here, so the second call has to undo the
    // first.
    MainWindowCanvasCommands::Show_Hide_Text_Transp_Ctrl(true, label, stepper, text);
    EXPECT_TRUE(label->isHidden() && stepper->isHidden() && text->isHidden());
    MainWindowCanvasCommands::Show_Hide_Card_Transp_Ctrl(false, label, stepper, text);
    EXPECT_FALSE(label->isHidden() || stepper->isHidden() || text->isHidden());
}

} // namespace
