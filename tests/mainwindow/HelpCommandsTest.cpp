// The user guide reached from the real main window: the Help menu's User Guide and the button of
// the toolbar's Help window, in every edition and mode that shows them, and what the reader is
// told when the guide cannot be shown.
#include "MainWindowFixture.h"
#include "support/PdfReadBack.h"
#include "support/ResourcePathOverride.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "model/Globals.h"
#include "platform/Workspace.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Records what would have been opened and answers as a desktop with or without a PDF viewer.
class RecordingOpener {
  public:
    explicit RecordingOpener(bool opens)
        : previous_(tw::setWorkspaceOpener([this, opens](const QString& path) {
              opened << path;
              return opens;
          })) {}
    ~RecordingOpener() { tw::setWorkspaceOpener(previous_); }
    QStringList opened;

  private:
    tw::WorkspaceOpener previous_;
};

QMenu* helpMenu(SKTWindowController& c) {
    for (QAction* a : c.window()->menuBar()->actions())
        if (a->menu() && a->menu()->actions().contains(c.toolbar.User_Guide_menu_item))
            return a->menu();
    return nullptr;
}

// The name a screen reader announces for the menu entry of `item`.
QString accessibleNameInMenu(QMenu& menu, QAction* item) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&menu);
    if (!face)
        return {};
    const int index = int(menu.actions().indexOf(item));
    QAccessibleInterface* entry = index >= 0 ? face->child(index) : nullptr;
    return entry ? entry->text(QAccessible::Name) : QString();
}

// Presses the User Guide button of the Help window the toolbar opens, then OK; answers whether
// the button was there, shown and named.
bool pressGuideInHelpWindow(SKTWindowController& c, ScriptedModalRunner& runner) {
    bool found = false;
    runner.script = [&found](QDialog& dialog) {
        auto* guide = dialog.findChild<QPushButton*>(QStringLiteral("user_guide_button"));
        if (!guide)
            return 0;
        dialog.show();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(guide);
        found = guide->isVisible() && guide->isEnabled() && face &&
                face->text(QAccessible::Name) == QStringLiteral("User Guide");
        guide->click();
        dialog.findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
        return dialog.result();
    };
    QAction* help = c.window()->findChild<QAction*>(QStringLiteral("Help_Toolbar_Item"));
    EXPECT_TRUE(help && help->isVisible() && help->isEnabled());
    if (help)
        help->trigger();
    runner.script = nullptr;
    return found;
}

TEST(HelpCommands, TheUserGuideOpensFromTheHelpMenuAndTheHelpWindowInEveryEditionAndMode) {
    const struct {
        Edition edition;
        int mode;
    } cases[] = {
        {Edition::Full, 0},     {Edition::Full, 1}, {Edition::Full, 2}, {Edition::Standard, 0},
        {Edition::Standard, 1}, {Edition::QrOnly, 2}, {Edition::QrOnly, 1},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(editionName(t.edition).toStdString() + " mode " + std::to_string(t.mode));
        ScopedScriptedAlerts alerts;
        ScopedScriptedModalRunner runner;
        auto w = buildWindow(t.edition);
        SKTWindowController& c = *w->controller;
        if (t.mode == 0)
            c.Barcode_Mode_Select();
        else if (t.mode == 1)
            c.Designing_Mode_Select();
        else
            c.Advance_QR_Mode_Select();
        ASSERT_EQ(Barcode_Setting_Or_Designing_Mode.load(), t.mode);
        const QString guide = Resource_Path + QStringLiteral("/Help.pdf");
        ASSERT_TRUE(QFileInfo(guide).isFile()) << guide.toStdString();

        QMenu* menu = helpMenu(c);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->menuAction()->isVisible());
        QAction* item = c.toolbar.User_Guide_menu_item;
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(accessibleNameInMenu(*menu, item), QStringLiteral("User Guide"));

        RecordingOpener opener(true);
        item->trigger();
        EXPECT_EQ(opener.opened, QStringList{guide});
        opener.opened.clear();
        EXPECT_TRUE(pressGuideInHelpWindow(c, *runner));
        EXPECT_EQ(opener.opened, QStringList{guide});
        EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();
    }
}

// With no program for PDF files each way to the guide says so and names the file, so the reader
// can open it some other way; a missing guide is reported as missing.
TEST(HelpCommands, AGuideNoProgramOpensIsNamedWithItsPath) {
    ScopedScriptedModalRunner runner;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    const QString guide = QDir::toNativeSeparators(Resource_Path + QStringLiteral("/Help.pdf"));
    const QString noProgram =
        QStringLiteral("No program could open the user guide, a PDF file.\n\nThe guide is the file:\n") + guide;
    const std::function<void()> ways[] = {
        [&] { c.toolbar.User_Guide_menu_item->trigger(); },
        [&] { EXPECT_TRUE(pressGuideInHelpWindow(c, *runner)); },
    };
    for (const auto& open : ways) {
        ScopedScriptedAlerts alerts;
        RecordingOpener opener(false);
        open();
        EXPECT_EQ(opener.opened.size(), 1);
        ASSERT_EQ(alerts->shown().size(), 1u);
        EXPECT_EQ(alerts->messages().front(), noProgram);
        EXPECT_EQ(alerts->shown().front().request.style, tw::AlertStyle::Warning);
    }

    QTemporaryDir empty;
    tw::test::ResourcePathOverride missing(empty.path());
    ScopedScriptedAlerts alerts;
    RecordingOpener opener(true);
    c.toolbar.User_Guide_menu_item->trigger();
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Help file does not exist!")});
}

// The guide's contents give each chapter's page: the page named starts with that chapter.
TEST(HelpCommands, TheGuidesContentsGiveThePageEachChapterStartsOn) {
    auto w = buildWindow(Edition::Full);
    const QString guide = Resource_Path + QStringLiteral("/Help.pdf");
    const auto pageText = [&guide](int page) {
        return pdfreadback::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                              QString::number(page), QStringLiteral("-l"),
                                                              QString::number(page), guide, QStringLiteral("-")});
    };
    const int pages = pdfreadback::pageCount(guide);
    const QRegularExpression entry(QStringLiteral("^\\s*(\\d+)\\. (.+?)\\s{2,}(\\d+)\\s*$"));
    int chapters = 0;
    int lastPage = 1;
    for (const QString& line : pageText(1).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            continue;
        ++chapters;
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(m.captured(1).toInt(), chapters);
        const int page = m.captured(3).toInt();
        EXPECT_GT(page, lastPage);
        EXPECT_LE(page, pages);
        lastPage = page;
        const QString heading = m.captured(1) + QStringLiteral(". ") + m.captured(2).simplified();
        EXPECT_TRUE(pageText(page).simplified().startsWith(heading)) << pageText(page).left(200).toStdString();
    }
    EXPECT_GE(chapters, 8) << "every chapter of the guide is listed";
}

} // namespace
