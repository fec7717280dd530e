#include "platform/DesignHold.h"
#include "platform/FontNames.h"
#include "platform/FontPanel.h"
#include "support/ScriptedModalRunner.h"
#include "support/KeyboardUser.h"
#include "support/ScriptedAlerts.h"

#include <QAccessible>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Clicks the row of `list` that reads `text`, as a user's mouse would.
void clickRow(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

struct FontButtonOwner : QObject {
    tw::Font font{QStringLiteral("DejaVuSans"), 14};
    int changes = 0;
    // What a font button does: point the shared panel at itself and its font.
    void pressFontButton() {
        auto* panel = tw::FontPanel::shared();
        panel->setTarget(this, [this] {
            ++changes;
            font = tw::FontPanel::shared()->convertFont(font);
        });
        panel->setPanelFont(font);
        panel->orderFront();
    }
};

TEST(FontPanel, UserChoosesFamilyTypefaceAndSizeForTheLastButtonPressed) {
    auto* panel = tw::FontPanel::shared();
    EXPECT_EQ(tw::FontPanel::shared(), panel);
    auto* families = panel->findChild<QListWidget*>(QStringLiteral("FontPanelFamilies"));
    auto* faces = panel->findChild<QListWidget*>(QStringLiteral("FontPanelTypefaces"));
    auto* size = panel->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
    ASSERT_TRUE(families && faces && size);

    FontButtonOwner first, second;
    first.pressFontButton();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isModal());
    // The selection shows the button's font and nothing is announced for it.
    EXPECT_EQ(families->currentItem()->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(faces->currentItem()->text(), QStringLiteral("Book"));
    EXPECT_DOUBLE_EQ(size->value(), 14.0);
    EXPECT_EQ(first.changes, 0);

    // A new family takes its regular face at the button's size.
    clickRow(families, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(first.font, (tw::Font{QStringLiteral("DejaVuSerif"), 14}));
    clickRow(faces, QStringLiteral("Bold"));
    EXPECT_EQ(first.font, (tw::Font{QStringLiteral("DejaVuSerif-Bold"), 14}));

    // The size is taken when the user settles on it (Return), keeping the face.
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("18"));
    EXPECT_EQ(first.font.pointSize, 14.0);
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_EQ(first.font, (tw::Font{QStringLiteral("DejaVuSerif-Bold"), 18}));
    const int firstChanges = first.changes;

    // The last button pressed decides where the changes go.
    second.pressFontButton();
    EXPECT_EQ(faces->currentItem()->text(), QStringLiteral("Book"));
    clickRow(faces, QStringLiteral("Oblique"));
    EXPECT_EQ(second.font, (tw::Font{QStringLiteral("DejaVuSans-Oblique"), 14}));
    EXPECT_EQ(first.changes, firstChanges);
    EXPECT_EQ(first.font, (tw::Font{QStringLiteral("DejaVuSerif-Bold"), 18}));
}

TEST(FontPanel, ConversionWithoutAChangeAndAGoneTarget) {
    auto* panel = tw::FontPanel::shared();
    int calls = 0;
    {
        QObject target;
        panel->setTarget(&target, [&] { ++calls; });
        const tw::Font font{QStringLiteral("Arial"), 9};
        panel->setPanelFont(font);
        // Nothing changed yet: the font stays as it is, an unknown name included.
        EXPECT_EQ(panel->convertFont(font), font);
        const tw::Font unknown{QStringLiteral("No Such Typeface 123"), 7};
        EXPECT_EQ(panel->convertFont(unknown), unknown);
    }
    // A change after the target has gone reaches nobody.
    auto* size = panel->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
    size->setValue(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(panel->target(), nullptr);
}

TEST(FontPanel, InstalledFacesAreSortedAndNamedOnce) {
    const auto faces = tw::installedFontFaces();
    ASSERT_FALSE(faces.empty());
    QSet<QString> names;
    for (const auto& f : faces) {
        EXPECT_FALSE(names.contains(f.name)) << f.name.toStdString();
        names.insert(f.name);
    }
    EXPECT_TRUE(names.contains(QStringLiteral("DejaVuSerif-Bold")));
}

} // namespace

// A tool window without a Close button on every desktop: Escape, from any of its controls, closes
// it, and its title and name say so.
TEST(FontPanel, EscapeFromAnyControlClosesItAndItsNameSaysSo) {
    auto* panel = tw::FontPanel::shared();
    EXPECT_TRUE(panel->windowTitle().contains(QStringLiteral("Escape")));
    EXPECT_EQ(panel->accessibleName(), panel->windowTitle());
    for (const char* name : {"FontPanelFamilies", "FontPanelTypefaces", "FontPanelSize"}) {
        SCOPED_TRACE(name);
        panel->orderFront();
        ASSERT_TRUE(panel->isVisible());
        auto* control = panel->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr);
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible());
    }
}

// The panel writes into the design, so a job that holds the design holds the panel: a size chosen by
// the user or set by an assistive tool is refused and the panel shows the font in use. Opened from a
// modal window that runs, the panel works for that window, until a window opened over it runs.
TEST(FontPanel, AHoldRefusesItsChangesButTheRunningWindowItWasOpenedFromTakesThem) {
    auto* panel = tw::FontPanel::shared();
    auto* size = panel->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
    const auto setByAssistiveTool = [&](double points) {
        QAccessible::queryAccessibleInterface(size)->valueInterface()->setCurrentValue(points);
    };
    FontButtonOwner owner;
    owner.pressFontButton();
    {
        const tw::DesignHold job;
        EXPECT_FALSE(panel->isEnabled());
        setByAssistiveTool(30);
        size->setValue(31); // a size typed before the hold, taken as the focus leaves
        EXPECT_EQ(size->value(), 14.0);
        EXPECT_EQ(owner.changes, 0);
    }
    EXPECT_TRUE(panel->isEnabled());
    setByAssistiveTool(30);
    EXPECT_EQ(owner.font.pointSize, 30.0);

    ScopedScriptedModalRunner runner;
    QDialog window, over;
    window.setObjectName(QStringLiteral("Window"));
    over.setObjectName(QStringLiteral("Over"));
    runner->script = [&](QDialog& dialog) {
        if (&dialog == &over) { // a window opened over it
            setByAssistiveTool(22);
            EXPECT_EQ(size->value(), 20.0);
            return 0;
        }
        owner.pressFontButton(); // the window's own font button
        EXPECT_TRUE(panel->isEnabled());
        setByAssistiveTool(20);
        EXPECT_EQ(owner.font.pointSize, 20.0);
        tw::runModal(over);
        EXPECT_EQ(owner.font.pointSize, 20.0);
        return 0;
    };
    tw::runModal(window);
    EXPECT_EQ(runner->ran, (std::vector<QString>{QStringLiteral("Window"), QStringLiteral("Over")}));
    EXPECT_EQ(owner.font.pointSize, 20.0);
    panel->hide();
}

// The size reads a typed number as every field of the program does, on any desktop: "12.5" is
// 12.5 points on a German or French desktop too, whose decimal comma is read as well; a group
// separator never is. A size the panel cannot hold is refused with its range when Return ends the
// edit, and the size in use stays.
TEST(FontPanel, TypedSizeIsTheNumberTypedOnAnyDesktop) {
    struct Case {
        QString typed;
        std::optional<double> used; // none: refused
    };
    const QList<Case> everywhere = {{QStringLiteral("12.5"), 12.5},  {QStringLiteral("2.5"), 2.5},
                                    {QStringLiteral("1000"), 1000},  {QStringLiteral("9"), 9},
                                    {QStringLiteral("2000"), {}},    {QStringLiteral("0.5"), {}},
                                    {QStringLiteral("abc"), {}},     {QString(), {}},
                                    {QStringLiteral("1,000.5"), {}}};
    const struct {
        QLocale desktop;
        QList<Case> own;
    } desktops[] = {
        {QLocale::c(), {{QStringLiteral("12,5"), {}}}},
        {QLocale(QLocale::German, QLocale::Germany), {{QStringLiteral("12,5"), 12.5}, {QStringLiteral("1.000,5"), {}}}},
        {QLocale(QLocale::French, QLocale::France),
         {{QStringLiteral("12,5"), 12.5}, {QStringLiteral("1\u202F000,5"), {}}}},
    };
    const QLocale previous;
    for (const auto& d : desktops) {
        SCOPED_TRACE(qPrintable(d.desktop.name()));
        QLocale::setDefault(d.desktop);
        // The panel as the program makes it on this desktop.
        delete tw::FontPanel::shared();
        ScopedScriptedAlerts alerts;
        FontButtonOwner owner;
        owner.pressFontButton();
        auto* panel = tw::FontPanel::shared();
        ASSERT_TRUE(showActive(*panel));
        auto* size = panel->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
        double inUse = size->value();
        for (const Case& c : everywhere + d.own) {
            SCOPED_TRACE(qPrintable(QStringLiteral("typed '") + c.typed + QLatin1Char('\'')));
            const qsizetype told = alerts->messages().size();
            clickInto(size);
            size->selectAll();
            if (c.typed.isEmpty())
                QTest::keyClick(size, Qt::Key_Backspace); // the size emptied
            else
                typeChars(size, c.typed);
            QTest::keyClick(size, Qt::Key_Return);
            inUse = c.used.value_or(inUse);
            EXPECT_DOUBLE_EQ(size->value(), inUse);
            EXPECT_DOUBLE_EQ(owner.font.pointSize, inUse);
            EXPECT_EQ(alerts->messages().size(), told + (c.used ? 0 : 1));
            if (!c.used)
                EXPECT_EQ(alerts->messages().value(told), QStringLiteral("Size must be between 1 and 1000 pt."));
        }
        panel->close();
    }
    QLocale::setDefault(previous);
}
