// The one rule for a number typed into a field, on the C, German and French desktops: a count
// takes its digits alone and refuses digits grouped in threes by a dot or a comma, a thousand on
// one desktop and one on another; a decimal keeps its dot (and the desktop's comma where a field
// takes it).
#include "platform/TypedNumberText.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(TypedNumberText, ACountTakesItsDigitsAloneOnEveryDesktop) {
    const struct {
        const char* typed;
        std::optional<double> whole;
        std::optional<double> decimal; // Number_From_Text, the reading of a length
    } cases[] = {
        {"1000", 1000, 1000},
        {" 25 ", 25, 25},
        {"5.0", 5, 5},
        {"+7", 7, 7},
        {"1.000", std::nullopt, 1},
        {"10.000", std::nullopt, 10},
        {"12.500", std::nullopt, 12.5},
        {"1.000.000", std::nullopt, std::nullopt},
        {"-1.000", std::nullopt, -1},
        {"1,000", std::nullopt, std::nullopt},
        {"10,000", std::nullopt, std::nullopt},
        {"1.0000", 1, 1},
        {"1.00", 1, 1},
        {"2.5", std::nullopt, 2.5},
        {"1e3", 1000, 1000},
        {"", std::nullopt, std::nullopt},
    };
    const QLocale previous;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                   QLocale(QLocale::French, QLocale::France)}) {
        QLocale::setDefault(desktop);
        for (const auto& c : cases) {
            SCOPED_TRACE(desktop.name().toStdString() + " '" + c.typed + "'");
            EXPECT_EQ(Whole_Number_From_Text(QLatin1String(c.typed)), c.whole);
            EXPECT_EQ(Number_From_Text(QLatin1String(c.typed)), c.decimal);
        }
    }
    QLocale::setDefault(previous);
}

} // namespace
