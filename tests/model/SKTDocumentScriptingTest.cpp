/*
 * Checks how scripts reach a document's graphics: element lists by kind, specifiers turned into
 * indices, and insertion and removal by element index. The fixture's five graphics serve as a
 * fixed map between two numberings, the position in the whole document and the index within one
 * kind's list, and many expectations come from converting one to the other. An absent index list
 * means the specifier could not be evaluated, whereas an empty one means it was evaluated and
 * nothing matched. Insertions and removals report a ScriptError on failure and nothing on success.
 */
#include "GraphicTestDoubles.h"
#include "model/SKTDocument.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"

#include <gtest/gtest.h>

namespace {

using Spec = ScriptObjectSpecifier;
using Indices = std::optional<std::vector<int>>;

// Builds a specifier without consulting a document, so tests can name unknown keys and indices out
// of range.
ScriptObjectSpecifierPtr at(const char* key, int index) {
    return Spec::index(QString::fromLatin1(key), index);
}

// Positions 0..4: shape, line, shape, text, shape (position 0 is the front-most).
class ScriptingTest : public ::testing::Test {
  protected:
    ScopedMainWindow window;
    SKTDocument document;
    std::shared_ptr<Shape_Control> shape0 = std::make_shared<Shape_Control>();
    std::shared_ptr<SKTLine> line0 = std::make_shared<SKTLine>();
    std::shared_ptr<Shape_Control> shape1 = std::make_shared<Shape_Control>();
    std::shared_ptr<SKTText> text0 = std::make_shared<SKTText>();
    std::shared_ptr<Shape_Control> shape2 = std::make_shared<Shape_Control>();

    void SetUp() override {
        ASSERT_TRUE(document.insertGraphics({shape0, line0, shape1, text0, shape2}, {0, 1, 2, 3, 4}));
        // Closes the undo group of this set-up, so that undoing a test's own changes leaves these
        // five graphics in place.
        document.undoManager().endEventGroup();
    }
};

} // namespace

TEST_F(ScriptingTest, ElementListsFilterTheGraphicsInDocumentOrder) {
    // Rectangles, circles and rounded rectangles share one list: a Shape_Control counts as each of
    // them, which is why later cases can mix these keys.
    const SKTDocument::GraphicList shapes{shape0, shape1, shape2};
    EXPECT_EQ(document.rectangles(), shapes);
    EXPECT_EQ(document.circles(), shapes);
    EXPECT_EQ(document.rectangles_round(), shapes);
    EXPECT_EQ(document.lines(), (SKTDocument::GraphicList{line0}));
    EXPECT_EQ(document.textAreas(), (SKTDocument::GraphicList{text0}));
    EXPECT_TRUE(document.images().empty());
    EXPECT_EQ(document.scriptingElementsForKey(QStringLiteral("circles")), shapes);
    EXPECT_FALSE(document.scriptingElementsForKey(QStringLiteral("graphics_back")));
}

TEST_F(ScriptingTest, AGraphicIsNamedByItsIndexOnlyWhileInTheDocument) {
    EXPECT_EQ(document.objectSpecifierForGraphic(*text0), (ScriptIndexSpecifier{SKTDocumentGraphicsKey, 3}));
    // The graphic finds its own index through the document that holds it, so the answer turns into
    // an error once it is removed.
    EXPECT_EQ(std::get<ScriptIndexSpecifier>(text0->objectSpecifier()),
              (ScriptIndexSpecifier{"graphics", 3}));
    const SKTLine stranger;
    EXPECT_FALSE(document.objectSpecifierForGraphic(stranger));
    ASSERT_TRUE(document.removeGraphicAtIndex(3));
    EXPECT_TRUE(std::holds_alternative<ScriptError>(text0->objectSpecifier()));
}

// The expected indices follow from three steps: each end becomes a position in the whole document,
// the two are put in ascending order, and the graphics between them that belong to the key are
// given by their index in that key's list. Positions 1 to 3 hold a line, shape1 and a text; shape1
// is rectangle 1, so asking for rectangles there gives {1}.
TEST_F(ScriptingTest, RangeSpecifiers) {
    struct Case {
        const char* name;
        const char* key;
        ScriptObjectSpecifierPtr start, end;
        Indices expected;
    };
    const Case cases[] = {
        {"graphics 1 to 3", "graphics", at("graphics", 1), at("graphics", 3), std::vector<int>{1, 2, 3}},
        {"given in reverse", "graphics", at("graphics", 3), at("graphics", 1), std::vector<int>{1, 2, 3}},
        {"no start: from the first", "graphics", nullptr, at("graphics", 1), std::vector<int>{0, 1}},
        {"no end: to the last", "graphics", at("lines", 0), nullptr, std::vector<int>{1, 2, 3, 4}},
        {"one element", "graphics", at("textAreas", 0), at("textAreas", 0), std::vector<int>{3}},
        {"the other graphics keys", "graphics_temp", at("graphics", 0), at("graphics", 1),
         std::vector<int>{0, 1}},
        {"rectangles among positions 1 to 3", "rectangles", at("graphics", 1), at("graphics", 3),
         std::vector<int>{1}},
        {"rectangles, ends in reverse", "circles", at("rectangles", 2), at("rectangles", 0),
         std::vector<int>{0, 1, 2}},
        {"lines where there are none", "lines", at("graphics", 2), at("graphics", 4), std::vector<int>{}},
        {"an end that is a range takes its last object", "graphics", at("graphics", 0),
         Spec::range("graphics", at("graphics", 1), at("graphics", 2)), std::vector<int>{0, 1, 2}},
        {"a start that is every element takes the first", "graphics", Spec::every("rectangles"),
         at("graphics", 1), std::vector<int>{0, 1}},
        {"neither start nor end", "graphics", nullptr, nullptr, std::nullopt},
        {"a key the document does not know", "ovals", at("graphics", 0), at("graphics", 1), std::nullopt},
        {"an end with a key the document does not know", "graphics", at("graphics", 0), at("pages", 1),
         std::nullopt},
        {"an end beyond the graphics", "graphics", at("graphics", 0), at("graphics", 5), std::nullopt},
        {"an end of an empty list", "graphics", at("graphics", 0), Spec::every("images"), std::nullopt},
        {"an end in a list the document does not hold", "graphics", at("graphics", 0), at("graphics_back", 0),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto specifier = Spec::range(QString::fromLatin1(c.key), c.start, c.end);
        EXPECT_EQ(document.indicesOfObjectsByEvaluatingObjectSpecifier(*specifier), c.expected);
    }
}

TEST_F(ScriptingTest, RelativeSpecifiers) {
    const auto after = ScriptRelativePosition::After;
    const auto before = ScriptRelativePosition::Before;
    struct Case {
        const char* name;
        const char* key;
        ScriptRelativePosition position;
        ScriptObjectSpecifierPtr base;
        Indices expected;
    };
    // In these cases at most one index comes back. Looking past either end of the document gives
    // an empty list, but a base that cannot be resolved gives no list at all.
    const Case cases[] = {
        {"graphic after position 1", "graphics", after, at("graphics", 1), std::vector<int>{2}},
        {"graphic before position 1", "graphics", before, at("graphics", 1), std::vector<int>{0}},
        {"nothing before the first", "graphics", before, at("graphics", 0), std::vector<int>{}},
        {"nothing after the last", "graphics", after, at("graphics", 4), std::vector<int>{}},
        {"rectangle after the line", "rectangles", after, at("lines", 0), std::vector<int>{1}},
        {"text before the last shape", "textAreas", before, at("rectangles", 2), std::vector<int>{0}},
        {"no line after position 1", "lines", after, at("graphics", 1), std::vector<int>{}},
        {"after a range: from its last object", "graphics", after,
         Spec::range("graphics", at("graphics", 1), at("graphics", 2)), std::vector<int>{3}},
        {"before a range: from its first object", "graphics", before,
         Spec::range("graphics", at("graphics", 1), at("graphics", 2)), std::vector<int>{0}},
        {"no base", "graphics", after, nullptr, std::nullopt},
        {"a base with a key the document does not know", "graphics", after, at("pages", 0), std::nullopt},
        {"a base beyond the graphics", "graphics", after, at("graphics", 9), std::nullopt},
        {"a key the document does not know", "ovals", after, at("graphics", 0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto specifier = Spec::relative(QString::fromLatin1(c.key), c.position, c.base);
        EXPECT_EQ(document.indicesOfObjectsByEvaluatingObjectSpecifier(*specifier), c.expected);
    }
    EXPECT_FALSE(document.indicesOfObjectsByEvaluatingObjectSpecifier(*at("graphics", 0)))
        << "an index specifier is left to plain evaluation";
}

// With no graphics, an end such as graphics 2 cannot be found, yet the answer is an empty list and
// not an absent one as it would be in the filled document. A range with neither end and a relative
// specifier with no base still give no list.
TEST(DocumentScripting, AnEmptyDocumentAnswersEmptyListsWhereASpecifierCouldApply) {
    ScopedMainWindow window;
    SKTDocument document;
    EXPECT_EQ(document.indicesOfObjectsByEvaluatingObjectSpecifier(
                  *Spec::range("graphics", at("graphics", 0), at("graphics", 2))),
              Indices(std::vector<int>{}));
    EXPECT_EQ(document.indicesOfObjectsByEvaluatingObjectSpecifier(
                  *Spec::relative("lines", ScriptRelativePosition::After, at("rectangles", 0))),
              Indices(std::vector<int>{}));
    EXPECT_EQ(
        document.indicesOfObjectsByEvaluatingObjectSpecifier(*Spec::range("graphics", nullptr, nullptr)),
        Indices(std::nullopt));
    EXPECT_EQ(document.indicesOfObjectsByEvaluatingObjectSpecifier(
                  *Spec::relative("graphics", ScriptRelativePosition::After, nullptr)),
              Indices(std::nullopt));
}

TEST_F(ScriptingTest, InsertingAnElementGoesInFrontOfTheElementAtTheIndexOrBehindEverything) {
    auto atEnd = std::make_shared<Shape_Control>();
    // There are three rectangles, so index 3 is the count and still valid; no error comes back.
    EXPECT_FALSE(document.insertObjectInRectanglesAtIndex(atEnd, 3));
    EXPECT_EQ(document.graphics().back(), atEnd) << "index equal to the rectangle count appends behind all";
    EXPECT_EQ(atEnd->scriptingContainer(), &document);

    auto inFront = std::make_shared<Shape_Control>();
    // Circle 1 is shape1 at position 2, so the new shape takes position 2 and pushes shape1 to 3.
    EXPECT_FALSE(document.insertObjectInCirclesAtIndex(inFront, 1));
    EXPECT_EQ(document.graphics()[2], inFront) << "in front of the second shape, at its position";
    EXPECT_EQ(document.graphics()[3], shape1);

    auto text = std::make_shared<SKTText>();
    EXPECT_FALSE(document.insertObjectInTextAreasAtIndex(text, 0));
    // The first text stood at position 3 and moved to 4 with the insertion above; the new text
    // takes that place.
    EXPECT_EQ(document.graphics()[4], text);

    // Ends the group holding the three insertions, so a single undo takes all of them back, from 8
    // graphics to 5.
    document.undoManager().endEventGroup();
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(document.graphics().size(), 5u) << "script insertions undo like any other";
}

TEST_F(ScriptingTest, RemovingAnElementRemovesThatGraphic) {
    // Rectangle 1 is shape1, at document position 2; the index counts shapes only.
    EXPECT_FALSE(document.removeObjectFromRectanglesAtIndex(1));
    EXPECT_EQ(document.graphics(), (SKTDocument::GraphicList{shape0, line0, text0, shape2}));
    EXPECT_FALSE(document.removeObjectFromLinesAtIndex(0));
    EXPECT_EQ(document.graphics(), (SKTDocument::GraphicList{shape0, text0, shape2}));
}

TEST_F(ScriptingTest, AnElementThatIsNotThereGivesTheElementsRangeError) {
    using Insert = std::optional<ScriptError> (SKTDocument::*)(const std::shared_ptr<SKTGraphic>&, int);
    using Remove = std::optional<ScriptError> (SKTDocument::*)(int);
    // Member pointers let one loop apply the same four checks to each insert and remove pair.
    struct Case {
        Insert insert;
        Remove remove;
        int beyond; // one past the element count
        const char* message;
    };
    const Case cases[] = {
        {&SKTDocument::insertObjectInRectanglesAtIndex, &SKTDocument::removeObjectFromRectanglesAtIndex, 4,
         "Could not find the given rectangle in the graphics."},
        {&SKTDocument::insertObjectInCirclesAtIndex, &SKTDocument::removeObjectFromCirclesAtIndex, 4,
         "Could not find the given circle in the graphics."},
        {&SKTDocument::insertObjectInLinesAtIndex, &SKTDocument::removeObjectFromLinesAtIndex, 2,
         "Could not find the given line in the graphics."},
        {&SKTDocument::insertObjectInTextAreasAtIndex, &SKTDocument::removeObjectFromTextAreasAtIndex, 2,
         "Could not find the given text area in the graphics."},
        {&SKTDocument::insertObjectInImagesAtIndex, &SKTDocument::removeObjectFromImagesAtIndex, 1,
         "Could not find the given image in the graphics."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ScriptError expected{SKTGraphicScriptErrorNumber, QString::fromLatin1(c.message)};
        // With three rectangles, inserting at 3 would append, so 4 is the first index too high,
        // while removing already fails at 3. With no images, inserting fails at 1 and removing at
        // 0.
        EXPECT_EQ((document.*c.insert)(std::make_shared<SKTImage>(), c.beyond), expected);
        EXPECT_EQ((document.*c.insert)(std::make_shared<SKTImage>(), -1), expected);
        EXPECT_EQ((document.*c.remove)(c.beyond - 1), expected);
        EXPECT_EQ((document.*c.remove)(-1), expected);
    }
    // The refused calls left the set-up's five graphics as they were.
    EXPECT_EQ(document.graphics().size(), 5u);
}

TEST(DocumentScripting, TheAbstractGraphicIsMadeAsAShape) {
    EXPECT_EQ(SKTDocument::newScriptingObjectOfClass(GraphicKind::Graphic)->kind(), GraphicKind::Shape);
    // These concrete kinds come back as asked; the substitution is for the abstract one.
    EXPECT_EQ(SKTDocument::newScriptingObjectOfClass(GraphicKind::Line)->kind(), GraphicKind::Line);
    EXPECT_EQ(SKTDocument::newScriptingObjectOfClass(GraphicKind::Barcode)->kind(), GraphicKind::Barcode);
}
