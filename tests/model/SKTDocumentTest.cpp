/*
 * Checks that a document turns changes to its list of graphics, and to the keys those graphics
 * offer for undo, into undo steps, and that undo and redo bring back the same objects, order and
 * values. Most tests pass their changes through step(), which closes the event group afterwards;
 * changes made while a group is open end up in one undo step. The fixture supplies a main window
 * and an empty document. The stand-alone tests build their own, because they control the
 * document's lifetime, its renderer, or process-wide values such as SKTDocument::first and
 * Main_App_wnd, which they put back at the end.
 */
#include "model/SKTDocument.h"
#include "DocumentTestDoubles.h"
#include "GraphicTestDoubles.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The size is fixed at 20 by 10, and later expectations such as Rect(0, 0, 20, 10) depend on it.
std::shared_ptr<Shape_Control> shapeAt(double x, double y) {
    auto shape = std::make_shared<Shape_Control>();
    shape->setBounds(tw::Rect(x, y, 20, 10));
    return shape;
}

// What undo must bring back: which graphics, in which order, with which values of
// every key the document watches.
struct GraphicState {
    // Compared by address, so two states are equal only if the very same object is back, not an
    // equal copy. The pointer owns nothing: the graphic has to stay alive as long as its address
    // is being compared.
    const SKTGraphic* graphic;
    QVariantMap values;
    friend bool operator==(const GraphicState&, const GraphicState&) = default;
};

// The key set is read from each graphic at the time of the call, so a key that joins or leaves the
// set makes two states differ just as a changed value does. The vector follows the document's
// order, which makes a reordering visible too.
std::vector<GraphicState> stateOf(const SKTDocument& document) {
    std::vector<GraphicState> state;
    for (const auto& graphic : document.graphics()) {
        GraphicState s{graphic.get(), {}};
        for (const QString& key : graphic->keysForValuesToObserveForUndo())
            s.values.insert(key, graphic->valueForKey(key));
        state.push_back(s);
    }
    return state;
}

// One user event: the changes, then the pass of the event loop that ends the step.
template <typename Change> void step(SKTDocument& document, Change change) {
    change();
    // Without this call the changes of the next step would join the same group, and one undo would
    // take back both.
    document.undoManager().endEventGroup();
}

class DocumentTest : public ::testing::Test {
  protected:
    // Members are built in order of declaration and destroyed in reverse, so the window is there
    // before the document and outlives it.
    ScopedMainWindow window;
    SKTDocument document;
};

} // namespace

TEST_F(DocumentTest, ANewDocumentHasNoGraphicsAndNothingToUndo) {
    EXPECT_TRUE(document.graphics().empty());
    EXPECT_FALSE(document.undoManager().canUndo());
}

TEST_F(DocumentTest, InsertionAndRemovalAreAnnouncedWithTheirIndexesAndUndone) {
    auto a = shapeAt(0, 0), b = shapeAt(10, 0), c = shapeAt(20, 0);
    ChangeRecorder canvas;
    canvas.observe(document, {SKTDocumentGraphicsKey});

    // A failing ASSERT inside the lambda returns from the lambda alone, so step() still closes the
    // group and the test carries on.
    step(document, [&] { ASSERT_TRUE(document.insertGraphics({a, b}, {0, 1})); });
    step(document, [&] { ASSERT_TRUE(document.insertGraphic(c, 1)); });
    EXPECT_EQ(document.graphics(), (SKTDocument::GraphicList{a, c, b}));
    EXPECT_EQ(c->scriptingContainer(), &document);
    // Both indexes refer to the list before the removal: from a, c, b they take a and b and leave
    // c. An index applied after the first removal would miss b.
    step(document, [&] { ASSERT_TRUE(document.removeGraphicsAtIndexes({0, 2})); });
    EXPECT_EQ(document.graphics(), (SKTDocument::GraphicList{c}));
    EXPECT_EQ(a->scriptingContainer(), nullptr);

    // One announcement per call, not per graphic: inserting a and b together counts once, then c,
    // then the removal.
    ASSERT_EQ(canvas.heard.size(), 3u);
    EXPECT_EQ(canvas.heard[0].change.kind, tw::KeyValueChangeKind::Insertion);
    EXPECT_EQ(canvas.heard[0].change.indexes, (std::vector<int>{0, 1}));
    EXPECT_EQ(canvas.heard[1].change.indexes, (std::vector<int>{1}));
    EXPECT_EQ(canvas.heard[2].change.kind, tw::KeyValueChangeKind::Removal);
    EXPECT_EQ(canvas.heard[2].change.indexes, (std::vector<int>{0, 2}));

    // The first undo has to put a and b back on either side of c, at 0 and 2. The second takes out
    // c, and the third takes out a and b together.
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(document.graphics(), (SKTDocument::GraphicList{a, c, b}));
    EXPECT_EQ(a->scriptingContainer(), &document);
    ASSERT_TRUE(document.undoManager().undo());
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_TRUE(document.graphics().empty());
    // Emptied so that the last entry checked below can come only from the redo.
    canvas.heard.clear();
    ASSERT_TRUE(document.undoManager().redo());
    EXPECT_EQ(document.graphics(), (SKTDocument::GraphicList{a, b}));
    EXPECT_EQ(canvas.heard.back().change.kind, tw::KeyValueChangeKind::Insertion);
}

TEST_F(DocumentTest, InvalidIndexesOrGraphicsChangeNothing) {
    auto a = shapeAt(0, 0), b = shapeAt(10, 0);
    ASSERT_TRUE(document.addInGraphics(a));
    // Closes the group of the valid insertion. The grouping level of 0 at the end then proves that
    // none of the refused calls opened a new group.
    document.undoManager().endEventGroup();
    struct Case {
        const char* name;
        SKTDocument::GraphicList graphics;
        std::vector<int> indexes;
    };
    // The document holds one graphic, so 0 and 1 are valid places to insert and 2 is the first one
    // beyond. Each case breaks a single rule, so a refusal points to that rule.
    const Case insertions[] = {
        {"beyond the end", {b}, {2}},
        {"negative", {b}, {-1}},
        {"descending", {b, shapeAt(1, 1)}, {1, 0}},
        {"repeated index", {b, shapeAt(1, 1)}, {0, 0}},
        {"fewer indexes than graphics", {b, shapeAt(1, 1)}, {0}},
        {"no graphic", {nullptr}, {0}},
        {"already in the document", {a}, {0}},
        {"the same graphic twice", {b, b}, {0, 1}},
    };
    for (const Case& c : insertions) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(document.insertGraphics(c.graphics, c.indexes));
    }
    // For removal the range is one shorter than for insertion: index 1 is a valid place to insert
    // but names no graphic to remove. The last case names the one graphic twice.
    for (const std::vector<int>& indexes : {std::vector<int>{1}, {-1}, {0, 0}}) {
        EXPECT_FALSE(document.removeGraphicsAtIndexes(indexes));
    }
    EXPECT_EQ(document.graphics(), (SKTDocument::GraphicList{a}));
    EXPECT_EQ(document.undoManager().groupingLevel(), 0) << "nothing was registered";
}

TEST_F(DocumentTest, TheFirstOldValueOfAGroupWinsAndOneUndoRestoresIt) {
    auto shape = shapeAt(0, 0);
    step(document, [&] { document.addInGraphics(shape); });
    // The bounds go from (0, 0) through (5, 5) to (9, 9) in one group. Undo must return to the
    // value before the group, not to the one in between, and redo must go straight to the last.
    step(document, [&] {
        shape->setBounds(tw::Rect(5, 5, 20, 10));
        shape->setBounds(tw::Rect(9, 9, 20, 10));
        shape->setStrokeWidth(3);
    });
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(shape->bounds(), tw::Rect(0, 0, 20, 10));
    EXPECT_EQ(shape->strokeWidth(), 1.0);
    EXPECT_EQ(document.graphics().size(), 1u) << "the insertion is a step of its own";
    ASSERT_TRUE(document.undoManager().redo());
    EXPECT_EQ(shape->bounds(), tw::Rect(9, 9, 20, 10));
    EXPECT_EQ(shape->strokeWidth(), 3.0);
}

TEST_F(DocumentTest, ChangesToAGraphicInsertedInTheSameGroupAreNotRecorded) {
    auto shape = shapeAt(0, 0);
    step(document, [&] {
        document.addInGraphics(shape);
        shape->setFillColor(tw::Color::rgb(1, 0, 0));
    });
    // Undoing the insertion takes the whole graphic out, so a record of its colour would be
    // superfluous. The second check shows that the colour change left no further step behind.
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_TRUE(document.graphics().empty());
    EXPECT_FALSE(document.undoManager().canUndo());
    ASSERT_TRUE(document.undoManager().redo());
    // Undo removed the shape without touching its colour, and redo inserts the same object, so it
    // comes back red.
    EXPECT_EQ(shape->fillColor(), tw::Color::rgb(1, 0, 0));

    // In the next group the same graphic's changes are recorded again.
    step(document, [&] { shape->setFillColor(tw::Color::rgb(0, 0, 1)); });
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(shape->fillColor(), tw::Color::rgb(1, 0, 0));
}

TEST_F(DocumentTest, SettingAPropertyToItsCurrentValueRegistersNothing) {
    auto shape = shapeAt(0, 0);
    step(document, [&] { document.addInGraphics(shape); });
    // Drops the recorded insertion, so that canUndo() below answers for the three setters alone.
    document.undoManager().removeAllActions();
    step(document, [&] {
        shape->setStrokeWidth(shape->strokeWidth());
        shape->setBounds(shape->bounds());
        shape->setFillColor(shape->fillColor());
    });
    EXPECT_FALSE(document.undoManager().canUndo());
}

TEST_F(DocumentTest, ChangesWhileRegistrationIsOffAreNotUndoableAndDoNotSwallowLaterOnes) {
    auto shape = shapeAt(0, 0);
    document.Enable_Disable_Undo_Registraion(false);
    document.addInGraphics(shape);
    shape->setStrokeWidth(4);
    document.Enable_Disable_Undo_Registraion(true);
    // Still the same pass of the event loop: no checkpoint has come since.
    shape->setStrokeWidth(6);
    document.undoManager().endEventGroup();

    // The graphic was inserted in this same pass, but unrecorded. If it still counted as new in
    // this group, the change from 4 to 6 would be skipped as covered by the insertion, and there
    // would be nothing to undo.
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(shape->strokeWidth(), 4.0);
    EXPECT_EQ(document.graphics().size(), 1u) << "an insertion with registration off was not recorded";
    EXPECT_FALSE(document.undoManager().canUndo());
}

TEST_F(DocumentTest, RegistrationSwitchesNest) {
    auto shape = shapeAt(0, 0);
    document.Enable_Disable_Undo_Registraion(false);
    // Two calls with false need two with true. After the first true one is still outstanding, so
    // the insertion below leaves no step; after the second the width change does.
    document.Enable_Disable_Undo_Registraion(false);
    document.Enable_Disable_Undo_Registraion(true);
    step(document, [&] { document.addInGraphics(shape); });
    EXPECT_FALSE(document.undoManager().canUndo());
    document.Enable_Disable_Undo_Registraion(true);
    step(document, [&] { shape->setStrokeWidth(2); });
    EXPECT_TRUE(document.undoManager().canUndo());
}

TEST_F(DocumentTest, UndoingEverythingAndRedoingItRestoresEachStateExactly) {
    auto shape = shapeAt(0, 0);
    auto line = std::make_shared<SKTLine>();
    line->setBounds(tw::Rect(10, 10, 30, 30));
    auto text = std::make_shared<SKTText>();
    text->setBounds(tw::Rect(50, 50, 40, 20));

    // Entry 0 is the empty document and entry i the state after step i, so undoing step i must
    // give entry i - 1.
    std::vector<std::vector<GraphicState>> states{stateOf(document)};
    // The steps mix list changes with value changes on several graphics. After the third the order
    // is shape, text, line, so the later removal at index 0 takes out the shape, whose earlier
    // changes must still be undone correctly once it is back.
    const std::vector<std::function<void()>> steps{
        [&] {
            document.insertGraphics({shape, line}, {0, 1});
        },
        [&] {
            shape->setColor(tw::Color::rgb(0, 1, 0));
            line->setValueForKey(SKTLineEndPointKey, QVariant::fromValue(tw::Point{80, 5}));
        },
        [&] { document.insertGraphic(text, 1); },
        [&] {
            shape->setBounds(tw::Rect(3, 4, 5, 6));
            text->setDrawingFill(true);
            shape->setStrokeColor(tw::Color::rgb(0.5, 0.5, 0.5));
        },
        [&] { document.removeGraphicAtIndex(0); },
        [&] { line->setStrokeWidth(7); },
    };
    for (const auto& change : steps) {
        step(document, change);
        states.push_back(stateOf(document));
    }
    // Six steps give seven states, so i runs from 6 down to 1. The index is unsigned, which is why
    // the loop stops at 0 instead of testing for a negative value.
    for (size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(document.undoManager().undo());
        ASSERT_EQ(stateOf(document), states[i - 1]) << "after undoing step " << i;
    }
    // With nothing left after six undos, no change produced an extra step.
    EXPECT_FALSE(document.undoManager().canUndo());
    for (size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(document.undoManager().redo());
        ASSERT_EQ(stateOf(document), states[i]) << "after redoing step " << i;
    }
    EXPECT_FALSE(document.undoManager().canRedo());
}

TEST_F(DocumentTest, UndoKeysFollowTheGraphicWhenItsSetChanges) {
    auto graphic = std::make_shared<SwitchableGraphic>();
    step(document, [&] { document.addInGraphics(graphic); });
    document.undoManager().removeAllActions();

    // The key leaves the set just before the colour changes, within one group. The document
    // therefore has to adjust its observing at once; waiting for the end of the step would record
    // the colour.
    step(document, [&] {
        graphic->setFillColorUndoable(false);
        graphic->setFillColor(tw::Color::rgb(1, 0, 0));
    });
    EXPECT_FALSE(document.undoManager().canUndo()) << "a key that left the set is no longer observed";

    step(document, [&] {
        graphic->setFillColorUndoable(true);
        graphic->setFillColor(tw::Color::rgb(0, 0, 1));
    });
    // The old value is the red set while the key was unobserved, so undo returns to that and not
    // to the colour from before the key left.
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(graphic->fillColor(), tw::Color::rgb(1, 0, 0));

    // Removal stops observing the keys as they stand now; later changes record nothing.
    step(document, [&] { graphic->setFillColorUndoable(false); });
    step(document, [&] { document.removeGraphicAtIndex(0); });
    document.undoManager().removeAllActions();
    // The key returns to the set after the graphic has left the document. This must not make the
    // document observe it again.
    graphic->setFillColorUndoable(true);
    graphic->setLabel(QStringLiteral("gone"));
    graphic->setFillColor(tw::Color::rgb(0, 1, 0));
    EXPECT_EQ(document.undoManager().groupingLevel(), 0);
    EXPECT_FALSE(graphic->hasObservers());
}

TEST_F(DocumentTest, ATextFittingItsHeightIsKeptOutOfUndo) {
    auto text = std::make_shared<SKTText>();
    // The height of 300 is meant to differ from the fitted one. Otherwise the fit would change
    // nothing, and the missing undo step would prove nothing.
    text->setBounds(tw::Rect(0, 0, 100, 300));
    step(document, [&] { document.addInGraphics(text); });
    document.undoManager().removeAllActions();

    step(document, [&] { text->setHeightToMatchContents(); });
    EXPECT_NE(text->bounds().height(), 300);
    EXPECT_FALSE(document.undoManager().canUndo());

    step(document, [&] { text->setXPosition(40); });
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(text->xPosition(), 0) << "bounds are watched again once the fit is over";
}

TEST_F(DocumentTest, AMissingPresentableNameFallsBackToTheKeyAndTheChangeIsStillUndoable) {
    QStringList log;
    // The sink is process-wide and holds a reference to the local log. It is put back before the
    // first ASSERT, since a failing ASSERT leaves the test at once and the sink would then point
    // to a dead list.
    const tw::LogSink previous = tw::setLogSink([&](const QString& line) { log.append(line); });
    auto graphic = std::make_shared<SwitchableGraphic>();
    graphic->namesLabel = false;
    step(document, [&] { document.addInGraphics(graphic); });

    step(document, [&] { graphic->setLabel(QStringLiteral("new")); });
    tw::setLogSink(previous);
    EXPECT_EQ(graphic->label, QStringLiteral("new"));
    // The sink was already in place during the insertion, so a count of one also shows that
    // inserting the graphic logs nothing.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("presentablePropertyNameForKey:@\"label\"] returns nil.")));
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(graphic->label, QString());
}

TEST_F(DocumentTest, ClearingForgetsUndoEmptiesTheDocumentAndStopsObserving) {
    auto a = shapeAt(0, 0), b = shapeAt(10, 10);
    step(document, [&] { document.insertGraphics({a, b}, {0, 1}); });
    step(document, [&] { a->setStrokeWidth(5); });
    // No endEventGroup() follows, so the clearing below has to cope with a group that is still
    // open as well as with two finished steps.
    a->setStrokeWidth(8); // a step still open

    document.Clear_All_Undo_Redo();
    EXPECT_TRUE(document.graphics().empty());
    EXPECT_EQ(a->scriptingContainer(), nullptr);
    EXPECT_FALSE(document.undoManager().canUndo());
    EXPECT_FALSE(document.undoManager().canRedo());
    EXPECT_TRUE(document.undoManager().isUndoRegistrationEnabled());

    // A change right after the clearing, in the same pass, is undoable.
    auto c = shapeAt(0, 0);
    // Inserting with registration off keeps the insertion out of the group, so the one undo below
    // concerns the width of c alone. The graphic a is no longer in the document and keeps its 9.
    document.Enable_Disable_Undo_Registraion(false);
    document.addInGraphics(c);
    document.Enable_Disable_Undo_Registraion(true);
    a->setStrokeWidth(9); // no longer observed
    c->setStrokeWidth(2);
    document.undoManager().endEventGroup();
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(c->strokeWidth(), 1.0);
    EXPECT_EQ(a->strokeWidth(), 9.0);
}

TEST(Document, AGraphicOutlivingItsDocumentIsLeftUnobservedAndWithoutContainer) {
    ScopedMainWindow window;
    auto shape = shapeAt(0, 0);
    {
        // The document is destroyed at the end of this block while a group is still open and the
        // shape is still in its list.
        SKTDocument document;
        document.addInGraphics(shape);
        shape->setStrokeWidth(3);
    }
    EXPECT_EQ(shape->scriptingContainer(), nullptr);
    shape->setStrokeWidth(4); // would reach a freed document if it were still observed
    EXPECT_FALSE(shape->hasObservers());
}

TEST(Document, TheEventLoopEndsTheStep) {
    ScopedMainWindow window;
    SKTDocument document;
    auto shape = shapeAt(0, 0);
    document.addInGraphics(shape);
    // Nothing here calls endEventGroup(): the event loop must close the group. The first pass ends
    // the insertion and the second the width change, so one undo restores the width and leaves the
    // shape in place.
    QCoreApplication::processEvents();
    shape->setStrokeWidth(3);
    QCoreApplication::processEvents();
    ASSERT_TRUE(document.undoManager().undo());
    EXPECT_EQ(shape->strokeWidth(), 1.0);
    EXPECT_EQ(document.graphics().size(), 1u);
}

TEST(Document, OnlyTheFirstDocumentOfTheProcessGetsAWindow) {
    // The counter is shared by the whole process. Starting from 0 makes the result independent of
    // the tests that ran before, and the saved value is put back for those that follow.
    const int32_t saved = SKTDocument::first;
    SKTDocument::first = 0;
    FakeWindowControllerFactory factory;
    SKTDocument firstDocument, second;
    firstDocument.makeWindowControllers(factory);
    second.makeWindowControllers(factory);
    EXPECT_EQ(factory.made, 1);
    ASSERT_EQ(firstDocument.windowControllers().size(), 1u);
    EXPECT_EQ(static_cast<FakeWindowController*>(firstDocument.windowControllers()[0].get())->document,
              &firstDocument);
    EXPECT_TRUE(second.windowControllers().empty());
    // Two documents asked, yet the counter stands at 1: the second request did not raise it.
    EXPECT_EQ(SKTDocument::first, 1);
    SKTDocument::first = saved;
}

TEST(Document, CanvasSizeIsTheLabelSquareOnlyWhenAskedFor) {
    EXPECT_EQ(SKTDocument::canvasSize(false, {100, 50}), (tw::Size{100, 50}));
    // With the flag set the size passed in is ignored, even an empty one; without it that size
    // comes back unchanged.
    EXPECT_EQ(SKTDocument::canvasSize(true, {100, 50}), (tw::Size{284, 284}));
    EXPECT_EQ(SKTDocument::canvasSize(true, {}), (tw::Size{284, 284}));

    SKTDocument document;
    ChangeRecorder window;
    window.observe(document, {SKTDocumentCanvasSizeKey});
    // Only the print settings are set, but observers of the canvas size must hear of it.
    document.setPrintInfo(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, {}));
    EXPECT_EQ(window.keys(), QStringList{SKTDocumentCanvasSizeKey});
    EXPECT_EQ(document.printInfo().orientation(), QPageLayout::Landscape);
}

namespace {

class NamedWindow : public FakeMainWindow {
  public:
    QString App_Name() const override { return QStringLiteral("Label Studio"); }
};

} // namespace

TEST(Document, TheTitleIsTheApplicationsNameAndThePrintJobIsNamedAfterTheFile) {
    NamedWindow window;
    MainWindowServices* previous = Main_App_wnd;
    Main_App_wnd = &window;
    auto renderer = std::make_shared<FakeRenderer>();
    SKTDocument document(renderer);
    auto shape = shapeAt(0, 0);
    document.addInGraphics(shape);
    EXPECT_EQ(document.displayName(), QStringLiteral("Label Studio"));

    // There is no file name yet, so the job takes the application's name.
    std::optional<DocumentPrintOperation> untitled = document.printOperationWithSettings({});
    ASSERT_TRUE(untitled);
    EXPECT_EQ(untitled->jobTitle, QStringLiteral("Label Studio"));

    // The folder and the last extension are dropped, but the earlier dot belongs to the name: the
    // job is called "Shelf tags.v2", not "Shelf tags".
    document.setFileName(QStringLiteral("/labels/Shelf tags.v2.tagwright"));
    std::optional<DocumentPrintOperation> job = document.printOperationWithSettings({{"copies", 3}});
    ASSERT_TRUE(job);
    const auto* view = dynamic_cast<FakeRenderingView*>(job->view.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->jobTitle, QStringLiteral("Shelf tags.v2"));
    EXPECT_EQ(view->frame, tw::Rect(0, 0, 284, 284));
    // The job may run on another thread: it prints copies, untouched by later edits.
    ASSERT_EQ(view->graphics.size(), 1u);
    EXPECT_NE(view->graphics[0], shape);
    shape->setBounds(tw::Rect(50, 50, 5, 5));
    EXPECT_EQ(view->graphics[0]->kind(), GraphicKind::Shape);
    EXPECT_EQ(view->graphics[0]->bounds(), tw::Rect(0, 0, 20, 10));
    EXPECT_EQ(job->printSettings.value("copies").toInt(), 3);
    EXPECT_TRUE(job->canSpawnSeparateThread);
    Main_App_wnd = previous;
}

TEST(Document, PictureFormsComeFromTheRendererAndOtherTypesAnswerAnError) {
    ScopedMainWindow window;
    auto renderer = std::make_shared<FakeRenderer>();
    SKTDocument document(renderer);
    auto shape = shapeAt(0, 0);
    document.addInGraphics(shape);

    struct Case {
        QString type;
        QByteArray data;
    };
    // The file type and the pasteboard type of a format must give the same bytes. The TIFF data
    // contains a zero byte, so it needs QByteArrayLiteral: built from a plain C string it would
    // end after "II*", with 3 bytes instead of 8.
    const Case cases[] = {
        {SKTDocumentPDFTypeName, "%PDF-fake"},
        {SKTDocumentPDFPasteboardTypeName, "%PDF-fake"},
        {SKTDocumentTIFFTypeName, QByteArrayLiteral("II*\0fake")},
        {SKTDocumentTIFFPasteboardTypeName, QByteArrayLiteral("II*\0fake")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // Emptied in each round, so the comparison below cannot pass on graphics left over from
        // the previous type.
        renderer->lastGraphics.clear();
        const DocumentData answer = document.dataOfType(c.type);
        EXPECT_EQ(answer.data, c.data);
        EXPECT_FALSE(answer.error);
        EXPECT_EQ(renderer->lastGraphics, document.graphics());
    }

    // An error from the renderer must reach the caller with its domain and code intact, and
    // without data.
    renderer->tiffError = SKTErrorWithCode(SKTErrorNothingToRender);
    const DocumentData nothingToDraw = document.dataOfType(SKTDocumentTIFFTypeName);
    EXPECT_TRUE(nothingToDraw.data.isEmpty());
    ASSERT_TRUE(nothingToDraw.error);
    EXPECT_EQ(nothingToDraw.error->domain, SKTErrorDomain);
    EXPECT_EQ(nothingToDraw.error->code, SKTErrorNothingToRender);

    for (const QString& type : {QStringLiteral("public.png"), QString()}) {
        const DocumentData unknown = document.dataOfType(type);
        EXPECT_TRUE(unknown.data.isEmpty());
        ASSERT_TRUE(unknown.error);
        EXPECT_TRUE(unknown.error->localizedDescription.startsWith(
            QStringLiteral("Invalid parameter not satisfying:")));
    }

    // Without a renderer a picture request answers with an error and a print request with an empty
    // optional, so callers must check both.
    SKTDocument withoutRenderer;
    EXPECT_TRUE(withoutRenderer.dataOfType(SKTDocumentPDFTypeName).error);
    EXPECT_FALSE(withoutRenderer.printOperationWithSettings({}));
}
