#include "ArchiveTestSupport.h"

using namespace archive_test;

namespace {

struct GraphicCopyTest : ::testing::Test {
    ScopedObjectsWindow window;
};

} // namespace

// The barcode window edits a copy and a renderer may draw copies: a copy must not fall back
// to a new object's fonts, shadow, alignment or barcode and picture settings.
TEST_F(GraphicCopyTest, ACopyCarriesEverySettingOfItsKind) {
    for (GraphicKind kind : kSixKinds) {
        const auto original = richly(kind);
        SCOPED_TRACE(original->className().toStdString());
        const auto copy = original->copyWithZone();
        ASSERT_TRUE(copy);
        expectSameSettings(*original, *copy);
    }
}

// A loaded design's undo state is kept as copies and archived only when undo returns to it:
// a copy must archive exactly as its original did.
TEST_F(GraphicCopyTest, ACopyArchivesAsItsOriginal) {
    for (GraphicKind kind : kSixKinds) {
        const auto original = richly(kind);
        SCOPED_TRACE(original->className().toStdString());
        const QByteArray archive = original->archivedData();
        ASSERT_FALSE(archive.isEmpty());
        EXPECT_EQ(original->copyWithZone()->archivedData(), archive);
    }
}

TEST_F(GraphicCopyTest, ACopiedTextOwnsItsStorage) {
    SKTText text;
    text.setDrawingFill(true);
    text.contents().replaceString(QStringLiteral("original"));
    const auto copy = text.copyWithZone();
    copy->Set_text_value(QStringLiteral("changed"));
    EXPECT_EQ(text.Text_contents().string(), QStringLiteral("original"));
    EXPECT_EQ(copy->Text_contents().string(), QStringLiteral("changed"));
    EXPECT_TRUE(copy->drawingFillSetting());
}

TEST_F(GraphicCopyTest, ACopyIsANewObjectOfNobody) {
    struct Container : GraphicScriptingContainer {
        std::optional<ScriptIndexSpecifier> objectSpecifierForGraphic(const SKTGraphic&) const override {
            return std::nullopt;
        }
    } container;
    Shape_Control shape;
    shape.setScriptingContainer(&container);
    ChangeRecorder recorder;
    recorder.observe(shape, {SKTGraphicBoundsKey});
    const auto copy = shape.copyWithZone();
    EXPECT_EQ(copy->scriptingContainer(), nullptr);
    copy->setBounds(tw::Rect(1, 1, 5, 5));
    EXPECT_TRUE(recorder.heard.empty());
    shape.removeObserver(&recorder, SKTGraphicBoundsKey);
}
