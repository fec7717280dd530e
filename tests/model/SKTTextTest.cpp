#include "model/SKTText.h"
#include "ObjectTestSupport.h"
#include "platform/Handles.h"

#include <QCoreApplication>

using namespace objects_test;

namespace {

// A 20-point text in a box at (10, 10, 180, 80), fill and border off, placed at the top.
std::unique_ptr<SKTText> textBox(const QString& text) {
    auto t = std::make_unique<SKTText>();
    t->text_ctrl_font = tw::Font{QStringLiteral("Liberation Sans"), 20};
    t->txt_clr = tw::Color::black();
    t->text_alignmnet = TextAlignmentLeft;
    t->text_alignmnet_Vert = 0;
    t->setBounds(tw::Rect(10, 10, 180, 80));
    t->Set_text_value(text);
    return t;
}

void runDeferredCalls() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(SKTText, BlankTextDrawsOnlyItsFill) {
    ScopedObjectsWindow window;
    for (const char* text : {"", "   \n\t  "}) {
        SCOPED_TRACE(text);
        auto t = textBox(QString::fromLatin1(text));
        t->setDrawingFill(true);
        t->setFillColor(tw::Color::rgb(1, 0, 0));
        t->setDrawingStroke(true);
        t->setStrokeWidth(4);
        const QImage image = render(*t, 200, 100);
        EXPECT_EQ(countNear(image, Qt::red, 0), 180 * 80); // the whole box, nothing else
        EXPECT_EQ(countNear(image, Qt::black, 60), 0);     // no glyphs, no border
    }
}

TEST(SKTText, HiddenAndBeingEditedStates) {
    ScopedObjectsWindow window;
    auto t = textBox(QStringLiteral("Hello"));
    t->setDrawingFill(true);
    t->setFillColor(tw::Color::rgb(1, 0, 0));

    t->Set_Ctrl_Is_Visible(false);
    EXPECT_EQ(countNear(render(*t, 200, 100), Qt::white, 0), 200 * 100);
    EXPECT_EQ(window->refreshes, 0);

    // Being created or edited: a 1-point frame in the knob colour, 1 point outside the bounds.
    t->Set_Ctrl_Is_Visible(true);
    const QImage editing = render(*t, 200, 100, true, true);
    const QColor knob = tw::knobColor().toQColor();
    EXPECT_TRUE(near(editing.pixel(9, 50), knob));
    EXPECT_TRUE(near(editing.pixel(100, 9), knob));
    EXPECT_TRUE(near(editing.pixel(190, 50), knob));
    EXPECT_EQ(countNear(editing, Qt::white, 0), 200 * 100 - 2 * (182 + 80));
    EXPECT_EQ(window->refreshes, 0) << "a drawing never asks for the next one";
}

TEST(SKTText, VerticalPlacementCodes) {
    ScopedObjectsWindow window;
    // Two lines, so that a box shorter than the text still shows its first line.
    auto t = textBox(QStringLiteral("H\nH"));
    const double h = tw::measureText(t->drawnString(), t->drawnTextStyle()).height;
    auto inkTop = [&](int code, double boxHeight) {
        t->text_alignmnet_Vert = code;
        t->setBounds(tw::Rect(10, 40, 180, boxHeight));
        return inkBox(render(*t, 200, 200)).top();
    };
    const int top = inkTop(0, 100);
    const int glyphOffset = top - 40; // from the line's top down to the cap height
    struct Case {
        int code;
        double expected;
    };
    const Case cases[] = {
        {0, 40.0}, {1, 40 + (100 - h)}, {2, 40 + (100 - h) / 2}, {3, 40.0}, {-1, 40.0}, {7, 40.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(inkTop(c.code, 100) - glyphOffset, c.expected, 1.0) << c.code;

    // A text taller than its box starts above the box's top edge when placed at the bottom
    // or the middle; the line that no longer fits the box's height is left out.
    const double shortBox = h * 0.75;
    EXPECT_LT(inkTop(1, shortBox) - glyphOffset, 40 - h / 4 + 1);
    EXPECT_LT(inkTop(2, shortBox) - glyphOffset, 40 - h / 8 + 1);
    EXPECT_EQ(inkTop(0, shortBox), top);
}

TEST(SKTText, DrawnStringIsTrimmedThenItsCaseChanged) {
    struct Case {
        int code;
        const char* in;
        const char* drawn;
    };
    const Case cases[] = {
        {0, "  two\nlines \n", "two\nlines"}, {1, "\tshout ", "SHOUT"}, {2, "QUIET", "quiet"},
        {3, " each wORD\n", "Each Word"},     {9, " As Is ", "As Is"},
    };
    for (const Case& c : cases) {
        SKTText t;
        t.text_transfrom_case = c.code;
        t.Set_text_value(QString::fromLatin1(c.in));
        EXPECT_EQ(t.drawnString(), QString::fromLatin1(c.drawn)) << c.code;
    }
}

TEST(SKTText, KerningWidensTheDrawnLineAndTheNaturalSize) {
    ScopedObjectsWindow window;
    auto t = textBox(QStringLiteral("IIII"));
    const int plain = inkBox(render(*t, 200, 100)).width();
    const double plainNatural = t->naturalSize().width;
    t->text_kerning = 6;
    const int spaced = inkBox(render(*t, 200, 100)).width();
    EXPECT_NEAR(spaced - plain, 3 * 6, 1.5); // three gaps between four strokes
    EXPECT_NEAR(t->naturalSize().width - plainNatural, 4 * 6, 0.1);
}

TEST(SKTText, NaturalSizeIsMeasuredWithTheAttributesItIsDrawnWith) {
    ScopedObjectsWindow window;
    auto t = textBox(QStringLiteral("Wide words here"));
    t->text_ctrl_font = tw::Font{QStringLiteral("Liberation Serif"), 30};
    t->text_transfrom_case = 1;
    // Wrapped at the current width: the same lines the drawing shows.
    t->setBounds(tw::Rect(10, 10, 90, 20));
    const tw::Size natural = t->naturalSize();
    EXPECT_EQ(natural, tw::measureWrappedText(QStringLiteral("WIDE WORDS HERE"), t->drawnTextStyle(), 90));
    EXPECT_GT(natural.height, 3 * 30); // three lines of a 30-point font, not of the storage's 12-point one
    EXPECT_LE(natural.width, 90);

    t->ctrl_is_locked = true;
    t->makeNaturalSize();
    EXPECT_EQ(t->bounds(), tw::Rect(10, 10, 90, 20));
    t->ctrl_is_locked = false;
    t->makeNaturalSize();
    EXPECT_EQ(t->bounds(), tw::Rect(tw::Point{10, 10}, natural));
    // At its natural size the text keeps its lines, and all of them are drawn.
    EXPECT_EQ(t->naturalSize(), natural);
    EXPECT_GT(inkBox(render(*t, 200, 200)).bottom(), 10 + 2 * 30);
}

TEST(SKTText, HeightFitsTheTextOnePassLaterAndStaysOutOfUndo) {
    ScopedObjectsWindow window;
    auto t = textBox(QStringLiteral("One"));
    t->contents(); // from now on the object follows its storage
    QStringList undoKeysDuringBoundsChange;
    struct BoundsWatcher : tw::KeyValueObserver {
        SKTText* text = nullptr;
        QStringList* seen = nullptr;
        void observeValueForKey(const QString&, tw::Observable&, const tw::KeyValueChange&,
                                const void*) override {
            *seen = QStringList(text->keysForValuesToObserveForUndo().values());
        }
    } watcher;
    watcher.text = t.get();
    watcher.seen = &undoKeysDuringBoundsChange;
    t->addObserver(&watcher, SKTGraphicBoundsKey);

    t->Set_text_value(QStringLiteral("One\nTwo\nThree"));
    EXPECT_EQ(t->bounds(), tw::Rect(10, 10, 180, 80)); // not yet
    runDeferredCalls();
    EXPECT_EQ(t->bounds(), tw::Rect(10, 10, 180, t->naturalSize().height));
    EXPECT_GT(t->height(), 3 * 20);
    ASSERT_FALSE(undoKeysDuringBoundsChange.isEmpty());
    EXPECT_FALSE(undoKeysDuringBoundsChange.contains(SKTGraphicBoundsKey));
    EXPECT_TRUE(t->keysForValuesToObserveForUndo().contains(SKTGraphicBoundsKey));
    t->removeObserver(&watcher, SKTGraphicBoundsKey);

    // Several edits in one pass fit once; an object gone before the pass is not touched.
    t->Set_text_value(QStringLiteral("A"));
    t->Set_text_value(QStringLiteral("A\nB"));
    t.reset();
    runDeferredCalls();
}

TEST(SKTText, PanelEditsOfATextNeverHandedOutKeepItsBox) {
    ScopedObjectsWindow window;
    auto t = textBox(QStringLiteral("One"));
    t->Text_contents();
    t->Set_text_value(QStringLiteral("One\nTwo\nThree"));
    runDeferredCalls();
    EXPECT_EQ(t->bounds(), tw::Rect(10, 10, 180, 80));
}

TEST(SKTText, OneStorageServesDrawingContentsAndScripting) {
    ScopedObjectsWindow window;
    SKTText t;
    EXPECT_EQ(&t.contents(), &t.Text_contents());
    EXPECT_EQ(&t.scriptingContents(), &t.Text_contents());
    t.Set_text_value(QStringLiteral("Panel"));
    EXPECT_EQ(t.contents().string(), QStringLiteral("Panel"));
    TextAttributes attributes;
    attributes.font = tw::Font{QStringLiteral("Liberation Mono"), 9};
    t.adoptContents(TextStorage(QStringLiteral("From a dictionary"), attributes));
    EXPECT_EQ(&t.contents(), &t.Text_contents());
    EXPECT_EQ(t.drawnString(), QStringLiteral("From a dictionary"));
    EXPECT_EQ(t.Text_contents().attributes(), attributes);
    runDeferredCalls();
}

TEST(SKTText, ScriptedContentsChangesAreUndoable) {
    ScopedObjectsWindow window;
    SKTText t;
    t.Set_text_value(QStringLiteral("Before"));
    ChangeRecorder recorder;
    recorder.observe(t, {SKTTextUndoContentsKey, SKTGraphicKeysForValuesToObserveForUndoKey});

    t.setScriptingContents(QStringLiteral("After"));
    const auto* heard = recorder.find(SKTTextUndoContentsKey);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->change.oldValue.value<TextStorage>().string(), QStringLiteral("Before"));
    EXPECT_EQ(heard->change.newValue.value<TextStorage>().string(), QStringLiteral("After"));
    // "undoContents" was an undo key while the change ran, and is not any more.
    const auto& first = recorder.heard.front();
    EXPECT_EQ(first.key, SKTGraphicKeysForValuesToObserveForUndoKey);
    EXPECT_TRUE(first.change.newValue.value<QSet<QString>>().contains(SKTTextUndoContentsKey));
    EXPECT_FALSE(t.keysForValuesToObserveForUndo().contains(SKTTextUndoContentsKey));
    EXPECT_EQ(t.presentablePropertyNameForKey(SKTTextUndoContentsKey), QStringLiteral("Text"));

    // Undo writes the old value back by key.
    EXPECT_TRUE(t.setValueForKey(SKTTextUndoContentsKey, heard->change.oldValue));
    EXPECT_EQ(t.Text_contents().string(), QStringLiteral("Before"));
    EXPECT_FALSE(t.setValueForKey(SKTTextUndoContentsKey, 42));

    // In-place edits of the scripting storage end their change one pass later, once.
    recorder.heard.clear();
    t.scriptingContents().replaceString(QStringLiteral("Edited"));
    t.scriptingContents();
    EXPECT_TRUE(t.keysForValuesToObserveForUndo().contains(SKTTextUndoContentsKey));
    runDeferredCalls();
    EXPECT_FALSE(t.keysForValuesToObserveForUndo().contains(SKTTextUndoContentsKey));
    EXPECT_EQ(recorder.keys().count(SKTTextUndoContentsKey), 1);
    EXPECT_EQ(recorder.find(SKTTextUndoContentsKey)->change.newValue.value<TextStorage>().string(),
              QStringLiteral("Edited"));
}

TEST(SKTText, ScriptingCoercion) {
    EXPECT_EQ(SKTText::coerceValueForScriptingContents(QStringLiteral("plain")),
              QVariant(QStringLiteral("plain")));
    const TextStorage storage(QStringLiteral("styled"), TextAttributes{});
    EXPECT_EQ(SKTText::coerceValueForScriptingContents(QVariant::fromValue(storage)).value<TextStorage>(),
              storage);
    EXPECT_EQ(SKTText::coerceValueForScriptingContents(12).value<TextStorage>().string(),
              QStringLiteral("12"));
    EXPECT_FALSE(SKTText::coerceValueForScriptingContents(QVariant()).isValid());
}

TEST(SKTText, FillKindsOpacityAndBorder) {
    ScopedObjectsWindow window;
    auto t = textBox(QStringLiteral("x"));
    t->text_alignmnet = TextAlignmentRight;
    t->setDrawingFill(true);
    t->setFillColor(tw::Color::rgb(0, 0, 1));
    t->alpha_val = 0.5f;
    EXPECT_TRUE(near(render(*t, 200, 100).pixel(20, 50), QColor(127, 127, 255), 3));
    t->alpha_val = 100.0f; // above 1 draws opaque
    EXPECT_TRUE(near(render(*t, 200, 100).pixel(20, 50), Qt::blue, 0));

    // A gradient ignores the opacity; any other kind fills plain.
    t->_fill_type = QStringLiteral("G");
    t->_fill_Grad_clr1 = tw::Color::rgb(1, 0, 0);
    t->_fill_Grad_clr2 = tw::Color::rgb(0, 1, 0);
    t->alpha_val = 0.1f;
    const QImage gradient = render(*t, 200, 100);
    EXPECT_TRUE(near(gradient.pixel(11, 50), Qt::red, 10));
    EXPECT_TRUE(near(gradient.pixel(188, 50), Qt::green, 10));
    t->_fill_type = QStringLiteral("H");
    EXPECT_TRUE(near(render(*t, 200, 100).pixel(20, 50), QColor(230, 230, 255), 3));

    // The border runs round the whole box, dashed by its code, whatever the alignment.
    t->setDrawingFill(false);
    t->setDrawingStroke(true);
    t->setStrokeWidth(2);
    t->_stroke_border_type = QStringLiteral("DO"); // 4 on, 6 off
    const QImage dashed = render(*t, 200, 100);
    EXPECT_TRUE(near(dashed.pixel(12, 10), Qt::black, 10));
    EXPECT_TRUE(near(dashed.pixel(17, 10), Qt::white, 10));
}
