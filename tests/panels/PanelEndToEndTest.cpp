// The object panels as a user meets them: objects made with the tool buttons, clicked on the
// canvas, changed through the panels' controls, undone, aligned, locked and moved.
#include "PanelFixture.h"

#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

TEST_F(PanelWindow, ARectangleLineAndTextEditedThroughTheWindow) {
    c->design.Rect_Tool_btn->click();
    c->design.Line_Tool_btn->click();
    c->design.Text_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 3u);
    std::shared_ptr<SKTGraphic> rect, text;
    for (const auto& graphic : view->graphics()) {
        if (graphic->kind() == GraphicKind::Shape)
            rect = graphic;
        if (graphic->kind() == GraphicKind::Text)
            text = graphic;
    }
    ASSERT_TRUE(rect && text);
    // Keep the rectangle apart from the others, so that a click finds it alone.
    rect->setBounds({{150, 150}, {60, 40}});
    c->Show_RHS_Properties(nullptr);

    const QPoint inside = view->widgetRectForLabelRect({{170, 160}, {2, 2}}).center();
    QTest::mouseClick(view, Qt::LeftButton, {}, inside);
    EXPECT_EQ(find<QLabel>("properties_title")->text(), QStringLiteral("Shape Properties"));
    EXPECT_EQ(tabLabels().value(0), QStringLiteral("General"));

    const bool bordered = rect->drawingStrokeSetting();
    find<QCheckBox>("Shape_border_chk")->click();
    EXPECT_NE(rect->drawingStrokeSetting(), bordered);
    if (!rect->drawingStrokeSetting())
        find<QCheckBox>("Shape_border_chk")->click();
    find<tw::Stepper>("shape_bor_Stepper")->stepBy(3);
    const double width = find<tw::Stepper>("shape_bor_Stepper")->value();
    EXPECT_EQ(view->graphics()[size_t(view->selectionIndexes().indexes().front())]->strokeWidth(), width);
    find<QCheckBox>("Shape_fill_chk")->setChecked(false);
    find<QCheckBox>("Shape_fill_chk")->click();
    find<QRadioButton>("Shape_gradient_fill_rd")->click();
    SKTGraphic* shown = view->selectedGraphics().front().get();
    EXPECT_EQ(shown->_fill_type, QStringLiteral("G"));

    c->design.Undo_btn->click();
    const auto& restored = view->graphics();
    bool gradientLeft = false;
    for (const auto& graphic : restored)
        gradientLeft = gradientLeft || (graphic->kind() == GraphicKind::Shape && graphic->_fill_type == QLatin1String("G"));
    EXPECT_FALSE(gradientLeft);

    // The shape and the text aligned on the left by the button.
    std::vector<int> both;
    for (int i = 0; i < int(view->graphics().size()); ++i)
        if (view->graphics()[size_t(i)]->kind() != GraphicKind::Line)
            both.push_back(i);
    select(both);
    find<QPushButton>("align_left_btn")->click();
    EXPECT_EQ(view->graphics()[size_t(both[0])]->xPosition(), view->graphics()[size_t(both[1])]->xPosition());

    // Lock shows the lock tab alone and sets the buttons.
    find<QPushButton>("Lock_btn")->click();
    EXPECT_EQ(tabLabels().size(), 1);
    EXPECT_TRUE(find<QPushButton>("Unlock_btn")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("Lock_btn")->isEnabled());
    find<QPushButton>("Unlock_btn")->click();
    EXPECT_TRUE(tabLabels().contains(QStringLiteral("Layout")));

    // The X field moves the text.
    int textIndex = -1;
    for (int i = 0; i < int(view->graphics().size()); ++i)
        if (view->graphics()[size_t(i)]->kind() == GraphicKind::Text)
            textIndex = i;
    select({textIndex});
    auto* x = find<QLineEdit>("frame_main_pic_X_pos");
    x->setText(QStringLiteral("42"));
    emit x->editingFinished();
    EXPECT_EQ(view->graphics()[size_t(textIndex)]->xPosition(), 42);
}

} // namespace
