#include "platform/TextLayout.h"
#include "DrawingProbe.h"
#include "platform/TextCase.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace tw;
using tw::test::inkBox;
using tw::test::isInk;
using tw::test::renderProbe;

TextStyle styleOf(double size, Qt::Alignment alignment = Qt::AlignLeft, double kerning = 0) {
    TextStyle style;
    style.font = Font{QStringLiteral("Liberation Sans"), size};
    style.alignment = alignment;
    style.kerning = kerning;
    return style;
}

} // namespace

TEST(TextCase, CodesAndTransforms) {
    struct Case {
        int code;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {1, "mixed Case ß", "MIXED CASE SS"},
        {2, "MiXeD", "mixed"},
        {3, "hello wORLD\tjean-luc\ndon't", "Hello World\tJean-luc\nDon't"},
        {3, "  two  spaces", "  Two  Spaces"},
        {0, "Keep Me", "Keep Me"},
        {4, "Keep Me", "Keep Me"},
        {-1, "Keep Me", "Keep Me"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(applyTextCase(QString::fromUtf8(c.in), textCaseFromCode(c.code)), QString::fromUtf8(c.out));
    }
    // Letters outside the basic plane change case as whole characters.
    EXPECT_EQ(applyTextCase(QString::fromUtf8("\U00010428x"), TextCase::CapitalizedWords),
              QString::fromUtf8("\U00010400x"));
}

TEST(TextLayout, KerningWidensALineByItsSpacingPerCharacter) {
    const QString text = QStringLiteral("ABCDE");
    const double plain = measureText(text, styleOf(20)).width;
    const double spaced = measureText(text, styleOf(20, Qt::AlignLeft, 3)).width;
    // Three points after each character; whether the last one counts is the engine's choice.
    EXPECT_GE(spaced - plain, 4 * 3 - 0.1);
    EXPECT_LE(spaced - plain, 5 * 3 + 0.1);
    EXPECT_EQ(measureText(text, styleOf(20, Qt::AlignLeft, 3)).height, measureText(text, styleOf(20)).height);
}

TEST(TextLayout, MeasuresLinesUnwrappedAndWrapped) {
    const TextStyle style = styleOf(20);
    const Size one = measureText(QStringLiteral("Wide line"), style);
    EXPECT_GT(one.width, 50);
    EXPECT_GT(one.height, 20);
    EXPECT_LT(one.height, 30);

    // Every kind of line end starts a new line; the widest line gives the width.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const Size two =
            measureText(QStringLiteral("Wide line") + QLatin1String(end) + QStringLiteral("W"), style);
        EXPECT_DOUBLE_EQ(two.width, one.width) << end;
        EXPECT_DOUBLE_EQ(two.height, 2 * one.height) << end;
    }

    // Wrapping breaks between words, and inside a word too long for a line.
    const double wordWidth = measureText(QStringLiteral("Wide"), style).width;
    const Size wrapped = measureWrappedText(QStringLiteral("Wide line"), style, wordWidth + 2);
    EXPECT_DOUBLE_EQ(wrapped.height, 2 * one.height);
    EXPECT_LE(wrapped.width, wordWidth + 2);
    const Size broken = measureWrappedText(QStringLiteral("Unbreakable"), style, wordWidth);
    EXPECT_GE(broken.height, 2 * one.height);
    EXPECT_LE(broken.width, wordWidth + 0.02);

    // A text laid out at exactly its own width keeps its lines.
    EXPECT_EQ(measureWrappedText(QStringLiteral("Wide line"), style, one.width), one);
    // No width to wrap in: measured unwrapped.
    EXPECT_EQ(measureWrappedText(QStringLiteral("Wide line"), style, 0), one);

    // An empty text is one line high and nothing wide.
    const Size empty = measureText(QString(), style);
    EXPECT_EQ(empty.width, 0);
    EXPECT_DOUBLE_EQ(empty.height, one.height);
}

TEST(TextLayout, DrawsUprightFromTheRectanglesVisualTopInBothSpaces) {
    // "T": its bar is the top of the ink and the widest row.
    const TextStyle style = styleOf(40);
    for (bool flipped : {true, false}) {
        SCOPED_TRACE(flipped ? "flipped" : "unflipped");
        // The rectangle's visual top lies at y = 20 in the image either way.
        const Rect rect = flipped ? Rect(20, 20, 100, 60) : Rect(20, 120 - 20 - 60, 100, 60);
        const QImage image = renderProbe(
            140, 120, flipped, [&](DrawingContext& ctx) { drawText(ctx, QStringLiteral("T"), style, rect); });
        const QRect ink = inkBox(image);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.top(), 20);
        EXPECT_LT(ink.top(), 20 + 40 * 0.35); // the ascent above the cap height
        EXPECT_GE(ink.left(), 20);
        EXPECT_LT(ink.left(), 25);
        // Upright: the bar at the top is wider than the stem at the bottom.
        int topRow = 0, bottomRow = 0;
        for (int x = 0; x < image.width(); ++x) {
            topRow += isInk(image.pixel(x, ink.top() + 1));
            bottomRow += isInk(image.pixel(x, ink.bottom() - 1));
        }
        EXPECT_GT(topRow, 2 * bottomRow);
    }
}

TEST(TextLayout, AlignsLinesWithinTheWidth) {
    const TextStyle base = styleOf(20);
    const double wordWidth = measureText(QStringLiteral("Hi"), base).width;
    struct Case {
        Qt::Alignment alignment;
        double expectedLeft;
    };
    const Case cases[] = {
        {Qt::AlignLeft, 10},
        {Qt::Alignment(), 10}, // natural, for text written left to right
        {Qt::AlignRight, 10 + 200 - wordWidth},
        {Qt::AlignHCenter, 10 + (200 - wordWidth) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        const QImage image = renderProbe(220, 60, true, [&](DrawingContext& ctx) {
            drawText(ctx, QStringLiteral("Hi"), styleOf(20, c.alignment), Rect(10, 10, 200, 40));
        });
        EXPECT_NEAR(inkBox(image).left(), c.expectedLeft, 3);
    }
}

TEST(TextLayout, NaturalAlignmentFollowsTheWritingDirection) {
    const QString hebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
    auto left = [&](Qt::Alignment alignment) {
        return inkBox(renderProbe(220, 60, true,
                                  [&](DrawingContext& ctx) {
                                      drawText(ctx, hebrew, styleOf(20, alignment), Rect(10, 10, 200, 40));
                                  }))
            .left();
    };
    EXPECT_GT(left(Qt::Alignment()), 110); // right to left: at the right
    EXPECT_LT(left(Qt::AlignLeft), 20);
}

TEST(TextLayout, LeavesOutLinesThatDoNotFitTheHeight) {
    const TextStyle style = styleOf(20);
    const double line = measureText(QStringLiteral("H"), style).height;
    auto inkOf = [&](double height) {
        return inkBox(renderProbe(120, 120, true, [&](DrawingContext& ctx) {
            drawText(ctx, QStringLiteral("H\nH"), style, Rect(10, 10, 100, height));
        }));
    };
    EXPECT_TRUE(inkOf(line - 1).isEmpty());
    const QRect oneLine = inkOf(line * 1.5);
    const QRect twoLines = inkOf(line * 2);
    ASSERT_FALSE(oneLine.isEmpty());
    EXPECT_LT(oneLine.bottom(), 10 + line);
    EXPECT_GT(twoLines.bottom(), 10 + line);
}

TEST(TextLayout, ShadowFallsRightAndUpTheLabel) {
    TextStyle style = styleOf(40);
    style.shadow = Shadow{Color::rgb(1, 0, 0, 1), Point{6, 6}, 0};
    const QImage image = renderProbe(120, 100, true, [&](DrawingContext& ctx) {
        drawText(ctx, QStringLiteral("I"), style, Rect(30, 30, 80, 60));
    });
    const QRect ink = inkBox(image, 60);
    ASSERT_FALSE(ink.isEmpty());
    // Red beside the stem, to its right and above its top; nothing below-left of it.
    bool redRightUp = false;
    for (int x = ink.right() + 1; x <= ink.right() + 6; ++x)
        redRightUp |= image.pixel(x, ink.top() - 3) == qRgb(255, 0, 0);
    EXPECT_TRUE(redRightUp);
    EXPECT_EQ(image.pixel(ink.left() - 3, ink.bottom() + 3), qRgb(255, 255, 255));
}

TEST(TextLayout, DrawsTheSameOnAWorkerThread) {
    TextStyle style = styleOf(18, Qt::AlignHCenter, 1.5);
    style.shadow = Shadow{Color::rgb(0, 0, 1, 0.5), Point{2, -2}, 1};
    auto draw = [&] {
        return renderProbe(160, 80, true, [&](DrawingContext& ctx) {
            drawText(ctx, QStringLiteral("Worker\nthread"), style, Rect(5, 5, 150, 70));
        });
    };
    const QImage here = draw();
    QImage there;
    std::thread worker([&] { there = draw(); });
    worker.join();
    EXPECT_FALSE(inkBox(here).isEmpty());
    EXPECT_EQ(there, here);
}
