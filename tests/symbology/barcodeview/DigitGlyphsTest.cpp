// A value line of digits from its form's layout: taken only from a font whose digits all
// advance alike and never interact, and then the shaper's line to the last glyph.
#include "symbology/DigitGlyphs.h"
#include "symbology/BarcodeText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A stand-in shaper. Digit d is glyph 10 + d, a space glyph 3, a tab no glyph (as the real shaper
// gives); tabs stop every 20 points. Digits advance 6 points, or 6 + d/8 when `proportional`;
// "17" draws the 7 a quarter point closer when `kernSeventeen`; a space before a 4 is narrower
// when `kernSpaceFour`; digit `missing` has no glyph (0). Any other character is glyph 100 + its
// code, 7 points wide; a 1 after a dash sits half a point closer when `kernDashOne`.
struct FakeShaper {
    bool proportional = false;
    bool kernSeventeen = false;
    bool kernSpaceFour = false;
    int missing = -1;
    bool kernDashOne = false;

    LaidOutText operator()(const QString& text) const {
        LaidOutRun run;
        run.family = QStringLiteral("Fake");
        run.pointSize = 10;
        double x = 0.5;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\t')) {
                x = (std::floor(x / 20) + 1) * 20;
                continue;
            }
            if (c == QLatin1Char(' ')) {
                run.glyphs.append(3);
                run.baselines.append(QPointF(x, 9.25));
                x += kernSpaceFour && i + 1 < text.size() && text[i + 1] == QLatin1Char('4') ? 2.5 : 3;
                continue;
            }
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                run.glyphs.append(100 + c.unicode());
                run.baselines.append(QPointF(x, 9.25));
                x += 7;
                continue;
            }
            const int d = c.unicode() - u'0';
            if (kernDashOne && i > 0 && text[i - 1] == QLatin1Char('-') && d == 1)
                x -= 0.5;
            if (kernSeventeen && i > 0 && text[i - 1] == QLatin1Char('1') && d == 7)
                x -= 0.25;
            run.glyphs.append(d == missing ? 0 : quint32(10 + d));
            run.baselines.append(QPointF(x, 9.25));
            x += proportional ? 6 + d / 8.0 : 6;
        }
        LaidOutLine line;
        line.width = x - 0.5;
        line.height = 12;
        line.runs.push_back(run);
        return {line};
    }
};

TEST(DigitGlyphs, TakenOnlyFromFontsWhoseDigitsNeverInteractAndThenEqualTheShaper) {
    const struct {
        const char* what;
        FakeShaper shaper;
        bool taken;
    } cases[] = {
        {"tabular digits", FakeShaper{}, true},
        {"proportional digits", FakeShaper{true}, false},
        {"a kerning pair of digits", FakeShaper{false, true}, false},
        {"a kerning pair of a space and a digit", FakeShaper{false, false, true}, false},
        {"a digit without a glyph", FakeShaper{false, false, false, 4}, false},
    };
    for (const auto& c : cases) {
        const std::optional<DigitGlyphs> digits = DigitGlyphs::of(c.shaper);
        ASSERT_EQ(digits.has_value(), c.taken) << c.what;
        if (!digits)
            continue;
        for (const char* value : {"0", "5901234123457", "  590123\t412345", "  590123\t412345\t", "1 7\t17"}) {
            const QString text = QString::fromLatin1(value);
            const QString form = DigitGlyphs::formOf(text);
            const std::optional<LaidOutText> lines = digits->withDigits(c.shaper(form), text);
            ASSERT_TRUE(lines.has_value()) << value;
            const LaidOutText shaped = c.shaper(text);
            EXPECT_EQ((*lines)[0].width, shaped[0].width) << value;
            EXPECT_EQ((*lines)[0].runs[0].glyphs, shaped[0].runs[0].glyphs) << value;
            EXPECT_EQ((*lines)[0].runs[0].baselines, shaped[0].runs[0].baselines) << value;
        }
    }
}

TEST(DigitGlyphs, OnlyLinesOfDigitsSpacesAndTabsHaveAForm) {
    const struct {
        const char* text;
        const char* form; // null: none
    } cases[] = {{"5901234123457", "0000000000000"},
                 {"  590123\t412345\t", "  000000\t000000\t"},
                 {"", nullptr},
                 {" \t ", nullptr},
                 {"12a", nullptr},
                 {"-1", nullptr},
                 {"\u0661\u0662", nullptr},
                 {"1\n2", nullptr}};
    for (const auto& c : cases) {
        const QString form = DigitGlyphs::formOf(QString::fromUtf8(c.text));
        if (c.form)
            EXPECT_EQ(form, QString::fromLatin1(c.form)) << c.text;
        else
            EXPECT_TRUE(form.isNull()) << c.text;
    }
}

// A value with letters and signs around its digits takes its form's layout only where each
// character beside a digit fits beside every digit; then it is the shaper's line.
TEST(DigitGlyphs, LettersAndSignsBesideDigitsAreCheckedWithTheShaper) {
    const struct {
        const char* text;
        const char* form; // null: none
        const char* neighbours;
    } forms[] = {{"ITEM-000123", "ITEM-000000", "-"},
                 {"A1B2 C", "A0B0 C", "AB"},
                 {"5901234", nullptr, ""},
                 {"ITEM", nullptr, ""},
                 {"\u00e91", nullptr, "\u00e9"},
                 {"A1\n2", nullptr, "A\n"}};
    for (const auto& c : forms) {
        const QString text = QString::fromUtf8(c.text);
        const QString form = DigitGlyphs::mixedFormOf(text);
        if (c.form)
            EXPECT_EQ(form, QString::fromLatin1(c.form)) << c.text;
        else
            EXPECT_TRUE(form.isNull()) << c.text;
        EXPECT_EQ(DigitGlyphs::neighboursOfDigits(text), QString::fromUtf8(c.neighbours)) << c.text;
    }

    FakeShaper kerned;
    kerned.kernDashOne = true;
    const std::optional<DigitGlyphs> plainDigits = DigitGlyphs::of(FakeShaper{});
    const std::optional<DigitGlyphs> kernedDigits = DigitGlyphs::of(kerned);
    ASSERT_TRUE(plainDigits && kernedDigits);
    EXPECT_TRUE(plainDigits->fitsBeside(QLatin1Char('-'), FakeShaper{}));
    EXPECT_FALSE(kernedDigits->fitsBeside(QLatin1Char('-'), kerned));
    EXPECT_TRUE(kernedDigits->fitsBeside(QLatin1Char('M'), kerned));
    for (const char* value : {"ITEM-000123", "A1B2 C", "x9\t-7-"}) {
        const QString text = QString::fromLatin1(value);
        const std::optional<LaidOutText> lines =
            plainDigits->withDigits(FakeShaper{}(DigitGlyphs::mixedFormOf(text)), text);
        ASSERT_TRUE(lines.has_value()) << value;
        const LaidOutText shaped = FakeShaper{}(text);
        EXPECT_EQ((*lines)[0].width, shaped[0].width) << value;
        EXPECT_EQ((*lines)[0].runs[0].glyphs, shaped[0].runs[0].glyphs) << value;
        EXPECT_EQ((*lines)[0].runs[0].baselines, shaped[0].runs[0].baselines) << value;
    }
}

// A value line laid out for glyph images is drawn as its outlines where the device cannot take
// glyph images (a quarter turn): the same pixels as a line drawn without them, after a picture's
// layout measured it as batches do.
TEST(DigitGlyphs, AValueLineForGlyphImagesOnATurnedPictureIsItsOutlines) {
    const tw::Font font{QStringLiteral("Helvetica"), 10};
    const QString value = QStringLiteral("5901234123457");
    const auto draw = [&](bool glyphImages) {
        QImage image(60, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(45, 5);
        painter.rotate(90);
        tw::DrawingContext context = tw::DrawingContext::unflipped(painter, 30);
        BarcodeTextAttributes attributes;
        attributes.font = font;
        attributes.glyphImages = glyphImages;
        Draw_Barcode_Text_In_Rect(context, value, tw::Rect(0, 0, 150, 20), attributes);
        painter.end();
        return image;
    };
    EXPECT_GT(Measure_Barcode_Text(value, font).width, 0);
    const QImage outlines = draw(false);
    QImage blank(outlines.size(), outlines.format());
    blank.fill(Qt::white);
    ASSERT_NE(outlines, blank);
    EXPECT_EQ(draw(true), outlines);
}

} // namespace
