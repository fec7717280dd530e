// What the shape, line and text panels write into the selected objects, the date and time
// insertion, and the layout commands.
#include "PanelFixture.h"
#include "support/ManualClock.h"

#include "canvas/SKTGrid.h"
#include "model/SKTBarcode.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FontPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

std::shared_ptr<Shape_Control> rectangle() {
    auto shape = std::make_shared<Shape_Control>();
    shape->Set_Shape_Type(QStringLiteral("R"));
    return shape;
}

TEST_F(PanelWindow, BorderOffKeepsColourAndWidth) {
    auto shape = add(rectangle());
    shape->setDrawingStroke(true);
    shape->setStrokeColor(tw::Color::rgb(1, 0, 0));
    shape->setStrokeWidth(4);
    select({0});
    find<QCheckBox>("Shape_border_chk")->click();
    EXPECT_FALSE(shape->drawingStrokeSetting());
    EXPECT_EQ(shape->strokeColor(), tw::Color::rgb(1, 0, 0));
    EXPECT_EQ(shape->strokeWidth(), 4);
    EXPECT_FALSE(find<QWidget>("Shape_Border_Box")->isEnabled());
}

TEST_F(PanelWindow, FillOffWithTheGradientRadio) {
    auto shape = add(rectangle());
    shape->setDrawingFill(true);
    auto text = add(std::make_shared<SKTText>());
    text->setDrawingFill(true);
    select({0});
    find<QRadioButton>("Shape_gradient_fill_rd")->click();
    EXPECT_EQ(shape->_fill_type, QStringLiteral("G"));
    find<QCheckBox>("Shape_fill_chk")->click();
    EXPECT_FALSE(shape->drawingFillSetting());
    EXPECT_EQ(shape->_fill_type, QStringLiteral("S"));

    select({1});
    find<QRadioButton>("Text_gradient_fill_rd")->click();
    find<QCheckBox>("Text_fill_chk")->click();
    EXPECT_FALSE(text->drawingFillSetting());
    EXPECT_EQ(text->_fill_type, QStringLiteral("G"));
}

TEST_F(PanelWindow, PercentStepperWritesFractions) {
    auto shape = add(rectangle());
    auto line = add(std::make_shared<SKTLine>());
    line->alpha_val_stroke = 0.5f;
    auto text = add(std::make_shared<SKTText>());
    select({0});
    find<tw::Stepper>("shape_alpha_Stepper")->setValue(35);
    EXPECT_FLOAT_EQ(shape->alpha_val, 0.35f);
    select({1});
    find<tw::Stepper>("Line_alpha_Stepper")->setValue(100);
    EXPECT_FLOAT_EQ(line->alpha_val_stroke, 1.0f);
    select({2});
    find<tw::Stepper>("shadow_transp_Stepper")->setValue(40);
    EXPECT_FLOAT_EQ(text->Shadow_transparency, 0.4f);
    select({0});
    select({2});
    EXPECT_EQ(find<tw::Stepper>("shadow_transp_Stepper")->value(), 40);
}

TEST_F(PanelWindow, EmptyCombosWriteTheirRules) {
    auto shape = add(rectangle());
    shape->Set_Shape_Type(QStringLiteral("T"));
    auto line = add(std::make_shared<SKTLine>());
    line->_line_cap_style = 2;
    line->_line_ori = 1;
    auto text = add(std::make_shared<SKTText>());
    select({0});
    find<QComboBox>("Shape_Type_Combo")->setCurrentIndex(-1);
    EXPECT_EQ(shape->Get_shape_type(), QStringLiteral("T"));
    select({1});
    find<QComboBox>("Line_cap_style")->setCurrentIndex(-1);
    find<QComboBox>("Line_ori_style")->setCurrentIndex(-1);
    EXPECT_EQ(line->_line_cap_style, 0);
    EXPECT_EQ(line->_line_ori, 0);
    find<QComboBox>("Line_border_style")->setCurrentIndex(-1);
    EXPECT_EQ(line->_stroke_border_type, QStringLiteral("S"));
    select({2});
    find<QComboBox>("Text_align_combo")->setCurrentIndex(-1);
    find<QComboBox>("Text_case_combo")->setCurrentIndex(-1);
    EXPECT_EQ(text->text_alignmnet, -1);
    EXPECT_EQ(text->text_transfrom_case, -1);
}

TEST_F(PanelWindow, ComboItemsFollowTheStoredCodes) {
    EXPECT_EQ(find<QComboBox>("Text_align_combo")->itemText(2), QStringLiteral("Centre"));
    EXPECT_EQ(find<QComboBox>("Text_case_combo")->itemText(3), QStringLiteral("Capitalised"));
    for (const char* border : {"shape_border_style", "Line_border_style", "Text_border_style", "Card_border_style"})
        EXPECT_EQ(find<QComboBox>(border)->count(), 5) << border;
}

TEST_F(PanelWindow, AMixedSelectionChangesOnlyThePanelsKindInOneSnapshot) {
    auto shape = add(rectangle());
    auto line = add(std::make_shared<SKTLine>());
    line->setStrokeWidth(1);
    select({1, 0});
    const int before = snapshots();
    find<tw::Stepper>("Line_Wdt_Stepper")->setValue(7);
    EXPECT_EQ(line->strokeWidth(), 7);
    EXPECT_NE(shape->strokeWidth(), 7);
    EXPECT_EQ(snapshots(), before + 1);
}

TEST_F(PanelWindow, AColourWellHandsItsColourToEveryKind) {
    auto shape = add(rectangle());
    shape->setDrawingStroke(true);
    auto text = add(std::make_shared<SKTText>());
    text->setDrawingFill(false);
    text->setStrokeWidth(3);
    select({0, 1});
    find<tw::ColorWell>("shape_bordr_clr")->chooseColor(QColor(0, 0, 255));
    EXPECT_EQ(shape->strokeColor(), tw::Color::rgb(0, 0, 1));
    EXPECT_TRUE(text->drawingFillSetting());
    EXPECT_EQ(text->fillColor(), tw::Color::rgb(0, 0, 1));
    EXPECT_EQ(text->strokeWidth(), 3);
}

TEST_F(PanelWindow, TwoTextsKeepTheirOwnValues) {
    auto first = add(std::make_shared<SKTText>());
    first->Set_text_value(QStringLiteral("one"));
    auto second = add(std::make_shared<SKTText>());
    second->Set_text_value(QStringLiteral("two"));
    select({0, 1});
    find<QPlainTextEdit>("Text_value_Edit")->setPlainText(QStringLiteral("typed"));
    find<tw::ColorWell>("Text_clr")->chooseColor(QColor(255, 0, 0));
    EXPECT_EQ(first->txt_clr, tw::Color::rgb(1, 0, 0));
    EXPECT_EQ(second->txt_clr, tw::Color::rgb(1, 0, 0));
    EXPECT_EQ(first->Text_Value, QStringLiteral("one"));
    EXPECT_EQ(second->Text_Value, QStringLiteral("two"));
}

TEST_F(PanelWindow, DateAndTimeGoInAtTheCaret) {
    ScopedManualClock clock;
    clock->moment = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto text = add(std::make_shared<SKTText>());
    text->Set_text_value(QStringLiteral("Made "));
    select({0});
    auto* editor = find<QPlainTextEdit>("Text_value_Edit");
    editor->moveCursor(QTextCursor::End);
    auto* dates = find<QComboBox>("Text_Date_style");
    dates->setCurrentIndex(dates->findText(QStringLiteral("dd-MMM-yy")));
    find<QPushButton>("Text_Insert_Date_btn")->click();
    EXPECT_EQ(text->Text_Value, QStringLiteral("Made 05-Mar-26"));
    auto* times = find<QComboBox>("Text_Time_style");
    times->setCurrentIndex(times->findText(QStringLiteral("HH:mm:ss")));
    find<QPushButton>("Text_Insert_Time_btn")->click();
    EXPECT_EQ(text->Text_Value, QStringLiteral("Made 05-Mar-2614:07:09"));

    dates->setEditText(QStringLiteral("   "));
    times->setEditText(QString());
    find<QPushButton>("Text_Insert_Date_btn")->click();
    find<QPushButton>("Text_Insert_Time_btn")->click();
    EXPECT_EQ(alerts->messages(),
              (QStringList{QStringLiteral("Please select Date format."), QStringLiteral("Please select Time format.")}));
    EXPECT_EQ(text->Text_Value, QStringLiteral("Made 05-Mar-2614:07:09"));
    QLocale::setDefault(previous);
}

// --- Layout commands ------------------------------------------------------------------------

TEST_F(PanelWindow, AlignmentsMoveTheUnlockedObjects) {
    const double labelWidth = view->bounds().width();
    auto one = add(rectangle(), {{10, 10}, {50, 20}});
    select({0});
    find<QPushButton>("align_right_btn")->click();
    EXPECT_DOUBLE_EQ(one->xPosition() + one->width(), labelWidth);

    auto two = add(rectangle(), {{70, 40}, {30, 20}});
    auto locked = add(rectangle(), {{90, 60}, {30, 20}});
    locked->ctrl_is_locked = true;
    auto three = add(rectangle(), {{40, 80}, {30, 20}});
    one->setXPosition(5);
    select({0, 1, 2, 3});
    find<QPushButton>("align_left_btn")->click();
    EXPECT_EQ(one->xPosition(), 5);
    EXPECT_EQ(two->xPosition(), 5);
    EXPECT_EQ(three->xPosition(), 5);
    EXPECT_EQ(locked->xPosition(), 90);
}

TEST_F(PanelWindow, SizeCommandsPassOverBarcodes) {
    auto first = add(rectangle(), {{10, 10}, {80, 20}});
    auto barcode = add(std::make_shared<SKTBarcode>(), {{10, 40}, {50, 30}});
    select({0, 1});
    find<QPushButton>("Make_same_width_btn")->click();
    EXPECT_EQ(barcode->width(), 50);
    find<QPushButton>("fit_to_label_btn")->click();
    EXPECT_EQ(first->bounds(), view->bounds());
    EXPECT_EQ(barcode->bounds(), (tw::Rect{{10, 40}, {50, 30}}));
}

TEST_F(PanelWindow, ChecksStopWithTheirMessageAndNoSnapshot) {
    add(rectangle());
    select({0});
    const int before = snapshots();
    find<QPushButton>("Make_same_height_btn")->setEnabled(true);
    find<QPushButton>("Make_same_height_btn")->click();
    ASSERT_FALSE(c->grid()->isAlwaysShown());
    layout().Align_To_Grid_Clicked();
    EXPECT_EQ(alerts->messages(), (QStringList{QStringLiteral("Please select more than one control."),
                                               QStringLiteral("Please use grid option first.")}));
    EXPECT_EQ(snapshots(), before);
}

TEST_F(PanelWindow, AlignCentreWithNothingSelectedTakesOneSnapshot) {
    add(rectangle(), {{10, 10}, {50, 20}});
    view->changeSelectionIndexes({});
    const int before = snapshots();
    layout().Align_Center_Clicked();
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(view->graphics()[0]->xPosition(), 10);
}

TEST_F(PanelWindow, TheWidthFieldTakesTheDesignersUnit) {
    auto shape = add(rectangle());
    select({0});
    auto* width = find<QLineEdit>("frame_main_pic_width");
    width->setText(QStringLiteral("25"));
    emit width->editingFinished();
    EXPECT_NEAR(shape->width(), 70.87, 0.01);
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("frame_main_pic_width_val")->value(), 25);
}

} // namespace

namespace {

TEST_F(PanelWindow, TheFontButtonsChoiceGoesToTheSelectedText) {
    auto text = add(std::make_shared<SKTText>());
    text->text_ctrl_font = tw::Font{QStringLiteral("Helvetica"), 12};
    select({0});
    find<QPushButton>("Text_font_btn")->click();
    auto* size = tw::FontPanel::shared()->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
    ASSERT_NE(size, nullptr);
    size->setValue(20);
    EXPECT_DOUBLE_EQ(text->text_ctrl_font.pointSize, 20);
    EXPECT_TRUE(find<QLineEdit>("Text_font_value")->text().endsWith(QStringLiteral("( 20.00 )")));
    tw::FontPanel::shared()->hide();
}

TEST_F(PanelWindow, ThePrintCheckBoxLeavesObjectsOutInOneSnapshot) {
    auto shape = add(rectangle());
    auto locked = add(rectangle());
    locked->ctrl_is_locked = true;
    select({0, 1});
    const int before = snapshots();
    find<QCheckBox>("print_object_chk")->click();
    EXPECT_EQ(shape->print_object, 1);
    EXPECT_EQ(locked->print_object, 0);
    EXPECT_EQ(snapshots(), before + 1);
}

} // namespace
