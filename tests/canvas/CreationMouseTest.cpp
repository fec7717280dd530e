// Creating objects by the mouse with a tool set, and replacing a bound object's value.
#include "MouseDriver.h"
#include "ToolFixture.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "support/LogLines.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(CreationByMouse, ADragWithTheRectangleToolMakesARectangleOfTheDraggedSize) {
    ToolFixture canvas;
    canvas.grid.setConstraining(true); // the press point is snapped: (31, 41) -> (27, 45)
    canvas.window.tools.Selected_Control_Tool = SKTRectTool;
    MouseDriver mouse{canvas.view};
    mouse.press({31, 41});
    ASSERT_EQ(canvas.graphics().size(), 1u);
    EXPECT_EQ(canvas.front()->bounds(), tw::Rect(27, 45, 0, 0));
    mouse.move({60, 60});
    mouse.release({80, 70}); // snapped to (81, 72)
    ASSERT_EQ(canvas.graphics().size(), 1u);
    auto shape = canvas.front();
    EXPECT_EQ(shape->kind(), GraphicKind::Shape);
    EXPECT_EQ(shape->Get_shape_type(), QStringLiteral("R"));
    EXPECT_EQ(shape->bounds(), tw::Rect(27, 45, 54, 27));
    EXPECT_EQ(canvas.view->selectionIndexes(), tw::IndexSet({0}));
    EXPECT_EQ(canvas.view->_Selected_Graphic, shape.get());
    EXPECT_EQ(canvas.window.tools.Selected_Control_Tool, SKTArrowTool);
    EXPECT_EQ(canvas.window.snapshots, 3); // before, after the drag, after the creation
}

TEST(CreationByMouse, AClickWithoutADragLeavesNothingNothingToRedoAndNoCurrentObject) {
    for (const bool insideAGroup : {false, true}) {
        ToolFixture canvas;
        tw::UndoManager& undo = canvas.document.undoManager();
        // An earlier change the document can undo: the creation must not take it back.
        auto earlier = std::make_shared<Shape_Control>();
        earlier->setBounds({150, 150, 20, 20});
        canvas.document.addInGraphics(earlier);
        undo.endEventGroup();
        if (insideAGroup)
            undo.beginUndoGrouping();
        canvas.window.tools.Selected_Control_Tool = SKTCircleTool;
        MouseDriver mouse{canvas.view};
        mouse.click({40, 40});
        if (insideAGroup)
            undo.endUndoGrouping();
        EXPECT_EQ(canvas.graphics(), SKTGraphicView::GraphicList{earlier}) << insideAGroup;
        EXPECT_FALSE(undo.canRedo()) << insideAGroup;
        EXPECT_EQ(canvas.view->_Selected_Graphic, nullptr);
        EXPECT_EQ(canvas.window.snapshots, 3);
        EXPECT_EQ(canvas.window.tools.Selected_Control_Tool, SKTArrowTool);
        // The earlier insertion is still the step undo takes back.
        ASSERT_TRUE(undo.undo());
        EXPECT_TRUE(canvas.graphics().empty()) << insideAGroup;
    }
}

TEST(CreationByMouse, ALineIsSizedByItsEndPoint) {
    ToolFixture canvas;
    canvas.window.tools.Selected_Control_Tool = SKTLineTool;
    MouseDriver mouse{canvas.view};
    mouse.drag({70, 20}, {{40, 30}, {20, 50}});
    ASSERT_EQ(canvas.graphics().size(), 1u);
    auto* line = dynamic_cast<SKTLine*>(canvas.front().get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->beginPoint(), (tw::Point{70, 20}));
    EXPECT_EQ(line->endPoint(), (tw::Point{20, 50}));
}

TEST(ReplaceGraphicText, ChangesTheObjectCarryingTheIdentifierByTheClassAsked) {
    ToolFixture canvas;
    auto text = std::make_shared<SKTText>();
    text->setBounds({10, 10, 70, 20});
    text->control_ID = QStringLiteral("NAME");
    text->ctrl_is_locked = true; // changed all the same
    text->Set_Ctrl_Is_Visible(false);
    canvas.document.addInGraphics(text);
    auto picture = std::make_shared<SKTImage>();
    picture->setBounds({10, 40, 50, 50});
    picture->control_ID = QStringLiteral("PHOTO");
    canvas.document.addInGraphics(picture);

    canvas.view->ReplaceGraphicText(GraphicKind::Text, nullptr, false, {}, "F", "Ada", "NAME");
    EXPECT_EQ(text->Text_Value, QStringLiteral("Ada"));
    EXPECT_TRUE(text->ctrl_is_visible);
    EXPECT_FALSE(text->drawingStrokeSetting());
    EXPECT_EQ(canvas.view->_Selected_Graphic, text.get());
    EXPECT_EQ(canvas.view->_creatingGraphic, nullptr);
    EXPECT_EQ(canvas.window.snapshots, 1);
    // An empty value leaves the text as it was.
    canvas.view->ReplaceGraphicText(GraphicKind::Text, nullptr, false, {}, "F", "", "NAME");
    EXPECT_EQ(text->Text_Value, QStringLiteral("Ada"));

    // A picture path that does not exist hides the object and logs the path.
    LogLines log;
    const QString missing = QStringLiteral("/nowhere/photo.png");
    canvas.view->ReplaceGraphicText(GraphicKind::Image, nullptr, false, {}, "F", missing, "PHOTO");
    EXPECT_FALSE(picture->ctrl_is_visible);
    EXPECT_TRUE(log.lines.contains(missing));
    // The class asked decides: a picture path given to the text's identifier changes no text.
    canvas.view->ReplaceGraphicText(GraphicKind::Image, nullptr, false, {}, "F", missing, "NAME");
    EXPECT_FALSE(text->ctrl_is_visible);
    EXPECT_EQ(text->Text_Value, QStringLiteral("Ada"));
    EXPECT_EQ(canvas.graphics().size(), 2u);
}

TEST(ReplaceGraphicText, AnIdentifierNoTextOrPictureCarriesCreatesAsCreationDoes) {
    ToolFixture canvas;
    auto shape = std::make_shared<Shape_Control>();
    shape->setBounds({10, 10, 20, 20});
    shape->control_ID = QStringLiteral("NAME"); // shapes are not searched
    canvas.document.addInGraphics(shape);
    canvas.view->ReplaceGraphicText(GraphicKind::Text, nullptr, false, {}, "F", "Grace", "NAME");
    ASSERT_EQ(canvas.graphics().size(), 2u);
    EXPECT_EQ(canvas.front()->kind(), GraphicKind::Text);
    EXPECT_EQ(canvas.front()->Text_Value, QStringLiteral("Grace"));
    EXPECT_EQ(canvas.front()->control_ID, QStringLiteral("NAME"));
    EXPECT_EQ(canvas.window.snapshots, 2); // the creation's two
}

} // namespace
