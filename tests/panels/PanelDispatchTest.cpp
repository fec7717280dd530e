// Which tabs the property panels show for the selection, how they are filled, and the
// editing buttons' states.
#include "PanelFixture.h"
#include "support/OnWorker.h"

#include "model/SKTBarcode.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "panels/ButtonStates.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <stdexcept>

namespace {

// The type code is set before the shape is handed on, so a test can add and select it at once. The
// codes decide the panel title: "C" gives Ellipse, "RR" Rounded Rectangle and "T" Triangle
// Settings.
std::shared_ptr<Shape_Control> shapeOf(const QString& code) {
    auto shape = std::make_shared<Shape_Control>();
    shape->Set_Shape_Type(code);
    return shape;
}

// Calls the panel directly after changing the selection, so a missing notification cannot make the
// test pass. Both the tab labels and the remembered object must stay as they were.
TEST_F(PanelWindow, OutsideTheDesignModeNothingChanges) {
    add(shapeOf(QStringLiteral("R")));
    for (int mode : {0, 2}) {
        Barcode_Setting_Or_Designing_Mode = mode;
        // Read after the mode is set, so the comparison covers the selection and the panel call
        // alone.
        const QStringList before = tabLabels();
        view->changeSelectionIndexes({0});
        c->Show_RHS_Properties(view->graphics()[0].get());
        EXPECT_EQ(tabLabels(), before) << mode;
        EXPECT_EQ(Last_Selected_Graphic, nullptr) << mode;
    }
}

// Each case pairs one object with the title and the exact, ordered tab list it must produce. The
// shape comes last because the check after the loop reads what that case left in the panel.
TEST_F(PanelWindow, TabsAndTitlesByKind) {
    struct Case {
        std::shared_ptr<SKTGraphic> graphic;
        QString title;
        QStringList tabs;
    };
    const std::vector<Case> cases = {
        {std::make_shared<SKTText>(), QStringLiteral("Text Properties"),
         {QStringLiteral("Text"), QStringLiteral("Text Style"), QStringLiteral("Source"), QStringLiteral("Layout")}},
        {std::make_shared<SKTLine>(), QStringLiteral("Line Properties"), {QStringLiteral("Line"), QStringLiteral("Layout")}},
        {std::make_shared<SKTBarcode>(), QStringLiteral("Barcode Properties"),
         {QStringLiteral("Barcode"), QStringLiteral("Layout")}},
        {shapeOf(QStringLiteral("C")), QStringLiteral("Shape Properties"),
         {QStringLiteral("General"), QStringLiteral("Layout")}},
    };
    for (const Case& k : cases) {
        // Emptying the label first makes the new object index 0, which the selection below relies
        // on.
        view->delete_all_control();
        add(k.graphic);
        select({0});
        EXPECT_EQ(find<QLabel>("properties_title")->text(), k.title);
        EXPECT_EQ(tabLabels(), k.tabs) << k.title.toStdString();
        EXPECT_EQ(c->design.sett_tab->currentIndex(), 0);
    }
    // Still shows the "C" shape of the last case. The general title says only "Shape Properties";
    // this second one names the kind of shape.
    EXPECT_EQ(find<QLabel>("Shape_prop_title")->text(), QStringLiteral("Ellipse Settings"));
}

// A locked object replaces its usual tabs with a single one. For a text that tab carries the
// general title, for a shape the title of its own kind.
TEST_F(PanelWindow, LockedObjectsShowOneTabUnderTheirTitle) {
    auto text = add(std::make_shared<SKTText>());
    text->ctrl_is_locked = true;
    // Disabled by hand beforehand, so a lock routine that switched Copy on would be caught.
    find<QPushButton>("Copy_btn")->setEnabled(false);
    panels::Disable_Standard_Button_For_Lock(c->window());
    EXPECT_FALSE(find<QPushButton>("Copy_btn")->isEnabled()) << "the lock leaves Copy as it was";
    select({0});
    EXPECT_EQ(tabLabels(), QStringList{QStringLiteral("Text Properties")});
    for (const char* off : {"Cut_btn", "Delete_btn", "Begin_Front_btn", "Send_Back_btn", "Lock_btn", "align_left_btn",
                            "align_vertical_btn"})
        EXPECT_FALSE(find<QWidget>(off)->isEnabled()) << off;
    // Unlock has to stay usable, or the lock could not be lifted from the window.
    EXPECT_TRUE(find<QPushButton>("Unlock_btn")->isEnabled());
    EXPECT_FALSE(c->toolbar.Cut_menu_item->isEnabled());

    view->delete_all_control();
    auto rounded = add(shapeOf(QStringLiteral("RR")));
    rounded->ctrl_is_locked = true;
    select({0});
    EXPECT_EQ(tabLabels(), QStringList{QStringLiteral("Rounded Rectangle Settings")});
}

// Showing the object that is already shown skips the fill but still works out the button states.
// Two values planted by hand tell these apart.
TEST_F(PanelWindow, TheSameObjectAgainOnlySetsTheButtons) {
    add(shapeOf(QStringLiteral("R")));
    select({0});
    // Setting the text in code does not emit editingFinished, so 99 never reaches the object. It
    // survives only if the fields are not filled again.
    find<QLineEdit>("shape_bor_Text")->setText(QStringLiteral("99"));
    find<QPushButton>("Cut_btn")->setEnabled(false);
    c->Show_RHS_Properties(view->graphics()[0].get());
    EXPECT_EQ(find<QLineEdit>("shape_bor_Text")->text(), QStringLiteral("99"));
    EXPECT_TRUE(find<QPushButton>("Cut_btn")->isEnabled());
}

// A text selected alone has four tabs; with a shape and a line beside it, Source drops out and the
// other three keep their order.
TEST_F(PanelWindow, ATextAmongOthersHasNoSourceTab) {
    add(std::make_shared<SKTText>());
    add(shapeOf(QStringLiteral("R")));
    add(std::make_shared<SKTLine>());
    select({0, 1, 2});
    EXPECT_EQ(tabLabels(), (QStringList{QStringLiteral("Text"), QStringLiteral("Text Style"), QStringLiteral("Layout")}));
}

TEST_F(PanelWindow, ABarcodeIsSizedByItsSettings) {
    add(std::make_shared<SKTBarcode>());
    select({0});
    EXPECT_FALSE(find<QLineEdit>("frame_main_pic_width")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("frame_main_pic_height")->isEnabled());
    EXPECT_TRUE(find<QLineEdit>("frame_main_pic_X_pos")->isEnabled());
    // isHidden asks whether the box itself was hidden, so the answer does not depend on the window
    // being on screen.
    EXPECT_TRUE(find<QGroupBox>("Ctrl_Size_Opt_box")->isHidden());
    EXPECT_FALSE(find<QPushButton>("Make_natural_size_btn")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("fit_to_label_btn")->isEnabled());
}

// The two numbers are made whole differently: the alpha is rounded to a percentage, while the
// stroke width loses its fraction, so 2.9 shows as 2.
TEST_F(PanelWindow, FillingRules) {
    auto shape = add(shapeOf(QStringLiteral("R")));
    shape->_stroke_border_type = QStringLiteral("XX");
    shape->alpha_val = 0.55f;
    shape->setStrokeWidth(2.9);
    // Set before the selection, so the fill has a value it could wrongly overwrite.
    find<QComboBox>("shape_border_style")->setCurrentIndex(3);
    select({0});
    EXPECT_EQ(find<QComboBox>("shape_border_style")->currentIndex(), 3) << "an unknown code leaves the combo";
    EXPECT_EQ(find<tw::Stepper>("shape_alpha_Stepper")->value(), 55);
    EXPECT_EQ(find<QLineEdit>("shape_alpha_Text")->text(), QStringLiteral("55"));
    EXPECT_EQ(find<tw::Stepper>("shape_bor_Stepper")->value(), 2);
    EXPECT_EQ(find<QLineEdit>("shape_bor_Text")->text(), QStringLiteral("2"));

    // 0.29 x 100 is 28.999...: shown as 29 and written back as 0.29, not drifting to 0.28.
    auto second = add(shapeOf(QStringLiteral("R")));
    second->alpha_val = 0.29f;
    select({1});
    EXPECT_EQ(find<tw::Stepper>("shape_alpha_Stepper")->value(), 29);
    // The click concerns the border, yet it sets off the write-back, so the alpha must come
    // through an unrelated edit unharmed.
    find<QCheckBox>("Shape_border_chk")->click();
    EXPECT_FLOAT_EQ(second->alpha_val, 0.29f);
}

// Only the size is converted. With unit 1, centimetres, 100 pt is 100 / 72 x 2.54 = 3.528, shown
// as 3.53, while the position stays at 20 and 30 points.
TEST_F(PanelWindow, PositionAndSizeFieldsInTheDesignersUnit) {
    Measument_Unit_Is = 1;
    add(shapeOf(QStringLiteral("R")), {{20, 30}, {100, 50}});
    select({0});
    EXPECT_EQ(find<QLineEdit>("frame_main_pic_X_pos")->text(), QStringLiteral("20"));
    EXPECT_EQ(find<QLineEdit>("frame_main_pic_Y_pos")->text(), QStringLiteral("30"));
    EXPECT_EQ(find<QLineEdit>("frame_main_pic_width")->text(), QStringLiteral("3.53"));
    EXPECT_NEAR(find<QDoubleSpinBox>("frame_main_pic_width_val")->value(), 3.53, 0.005);
}

TEST_F(PanelWindow, BoundsChangesShowInTheFieldsExceptOnAWorker) {
    auto shape = add(shapeOf(QStringLiteral("R")), {{20, 30}, {100, 50}});
    select({0});
    // No panel call follows: the bounds change itself has to refresh the field.
    shape->setXPosition(64);
    EXPECT_EQ(find<QLineEdit>("frame_main_pic_X_pos")->text(), QStringLiteral("64"));
    // A worker filling records moves its own copy: no widget is touched.
    auto copy = std::shared_ptr<SKTGraphic>(shape->copyWithZone());
    onWorker([&] { copy->setXPosition(90); });
    EXPECT_EQ(find<QLineEdit>("frame_main_pic_X_pos")->text(), QStringLiteral("64"));
}

// File addresses alone do not enable Paste, the program's own format does. The clipboard takes
// ownership of each QMimeData, so neither is deleted here and the second needs an object of its
// own.
TEST_F(PanelWindow, PasteFollowsTheClipboard) {
    auto* files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
    QGuiApplication::clipboard()->setMimeData(files);
    panels::Set_Paste_Button_Status(c->window());
    EXPECT_FALSE(find<QPushButton>("Paste_btn")->isEnabled());
    EXPECT_FALSE(c->toolbar.Paste_menu_item->isEnabled());
    auto* ours = new QMimeData;
    ours->setData(QStringLiteral("application/x-tagwright-graphics"), "x");
    QGuiApplication::clipboard()->setMimeData(ours);
    panels::Set_Paste_Button_Status(c->window());
    EXPECT_TRUE(find<QPushButton>("Paste_btn")->isEnabled());
    // The clipboard is shared by the whole application, so it is emptied for the tests that
    // follow.
    QGuiApplication::clipboard()->clear();
}

// An object whose outline cannot be read while `broken` is set: its fill stops half-way.
class BrokenObject : public SKTGraphic {
  public:
    // Off at first, so the object can be added and selected normally; the test raises it only
    // around the one fill that must fail.
    bool broken = false;
    bool isDrawingStroke() const override {
        if (broken)
            throw std::runtime_error("unreadable outline");
        return SKTGraphic::isDrawingStroke();
    }
};

// The exception must not leave the panel call, and the failed fill must not leave the panel deaf
// to its controls.
TEST_F(PanelWindow, AFillThatThrowsLeavesTheWriteBacksWorking) {
    auto broken = add(std::make_shared<BrokenObject>());
    auto shape = add(shapeOf(QStringLiteral("R")));
    // Forgets the shown object, so the call below is a real fill and not the shortcut for the same
    // object.
    c->Show_RHS_Properties(nullptr);
    view->changeSelectionIndexes({0});
    broken->broken = true;
    c->Show_RHS_Properties(broken.get());
    broken->broken = false;
    // The flag has to be down again after the failed fill; the click on the second object then
    // shows that a control still reaches its object.
    EXPECT_FALSE(Not_Draw_Only_Prop_Change);
    select({1});
    find<QCheckBox>("Shape_fill_chk")->click();
    // Compared with the box rather than a fixed value, so the shape's initial fill setting does
    // not matter.
    EXPECT_EQ(shape->drawingFillSetting(), find<QCheckBox>("Shape_fill_chk")->isChecked());
}

// Covers two ways an object leaves the label: deletion and undo. A kept pointer would be
// dangerous, because a new object may be given the same address and be taken for the one already
// shown, leaving the old fields in place.
TEST_F(PanelWindow, TheLastShownObjectIsForgottenWhenItLeaves) {
    add(shapeOf(QStringLiteral("R")));
    select({0});
    ASSERT_NE(Last_Selected_Graphic, nullptr);
    view->deleteSelection();
    EXPECT_EQ(Last_Selected_Graphic, nullptr);

    add(shapeOf(QStringLiteral("R")));
    c->Insert_In_Undo_Redo();
    select({0});
    ASSERT_NE(Last_Selected_Graphic, nullptr);
    c->Undo_Clicked();
    EXPECT_EQ(Last_Selected_Graphic, nullptr);
    // Whatever address the next object has, it is filled.
    auto next = add(shapeOf(QStringLiteral("T")));
    // The newest object is last, however many the undo left.
    select({int(view->graphics().size()) - 1});
    EXPECT_EQ(find<QLabel>("Shape_prop_title")->text(), QStringLiteral("Triangle Settings"));
}

TEST_F(PanelWindow, ObjectTabsAndButtonsHaveAccessibleNames) {
    for (const char* tab : {"shape_tab", "line_tab", "text_edtng_tab", "text_prop_tab", "aligmnt_tab"}) {
        QWidget* page = find<QWidget>(tab);
        // The search goes through all levels below the page, so controls inside group boxes count
        // too.
        for (QWidget* control : page->findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                                   qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control);
            // Unnamed children and those named "qt_" are skipped: Qt creates such parts itself,
            // for example the line edit within a spin box.
            if (isControl && !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
                EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
    for (const char* button : {"Cut_btn", "Copy_btn", "Paste_btn", "Delete_btn", "Begin_Front_btn", "Send_Back_btn",
                               "Lock_btn", "Unlock_btn", "align_center_btn"})
        EXPECT_FALSE(find<QWidget>(button)->accessibleName().isEmpty()) << button;
}

} // namespace
