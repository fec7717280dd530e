// The main window's templates pane in the QR-only edition, offscreen: a chosen template loads
// as a new design, again when chosen twice, not at all when the prompt is cancelled, and a
// preview without its design file fails with the reader's message.
#include "DesignFileTestSupport.h"
#include "GoldenDesignOnCanvas.h"
#include "MainWindowFixture.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/RHS_Templates.h"
#include "mainwindow/TemplateBrowser.h"
#include "platform/FileChooser.h"
#include "platform/Log.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace designfile_test;

namespace {

// Hands out its answer once: the exchange leaves an empty string, so a further dialog gets no path
// until a test sets one.
struct OneAnswerChooser : tw::FileChooser {
    QString answer;
    QString choose(const tw::FileChooserRequest&) override { return std::exchange(answer, QString()); }
};

// Builds a QR-only window over a temporary template tree, with scripted alerts and file chooser.
// The globals it changes are put back in TearDown, so tests can run in any order.
class TemplatePaneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ONLY_QR_MODE = 1;
        // The tree and its two previews stand before the window is built, because the first test
        // expects a filled pane without asking for a refill.
        QDir().mkpath(categories() + QStringLiteral("/1Popular"));
        QDir().mkpath(categories() + QStringLiteral("/2Social"));
        preview(QStringLiteral("1Popular/card.png"));
        preview(QStringLiteral("2Social/nodesign.png"));
        tw::setResourceFolderOverride(resources.path());
        // Saved before the window is built, so that TearDown can undo whatever the window and the
        // tests do to this global.
        barCounter_ = BAR_CTRL;
        w = buildWindow(Edition::QrOnly);
        c = w->controller;
        previousUser_ = Created_Resource_Path;
        Created_Resource_Path = user.path();
        previousAlerts_ = tw::setAlertPresenter(alerts);
        tw::setFileChooser(chooser);
        c->Designing_Mode_Select();
    }
    void TearDown() override {
        // The window goes first, while the chooser, the alerts and the folders it was using are
        // still in place.
        w.reset();
        tw::setFileChooser(nullptr);
        tw::setAlertPresenter(previousAlerts_);
        tw::setResourceFolderOverride(QString());
        Created_Resource_Path = previousUser_;
        save_flag_des_mode = false;
        BAR_CTRL = barCounter_;
        ONLY_QR_MODE = 0;
        Selected_Template_Path.clear();
    }
    QString categories() const { return resources.path() + QStringLiteral("/Templates/AllType"); }
    // The 8 by 8 size is far from a label's, which lets the regeneration test tell a rewritten
    // preview from this one.
    void preview(const QString& relative) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(categories() + QLatin1Char('/') + relative, "PNG");
    }
    // The golden design, saved as the template "1Popular/card", then a fresh empty design.
    void saveTemplate() {
        placeGoldenGraphicsAndLabel(*c);
        // The answer has no suffix, yet the file expected below ends in ".zqr": saving adds it.
        chooser->answer = categories() + QStringLiteral("/1Popular/card");
        c->SaveAs_Btn_Clicked();
        ASSERT_TRUE(QFileInfo::exists(categories() + QStringLiteral("/1Popular/card.zqr")));
        fresh();
        ASSERT_TRUE(c->graphicView()->graphics().empty());
    }
    void fresh() {
        c->New_Project_Setting_Reset(1);
        c->graphicView()->delete_all_control();
        // Cleared last, whatever the two calls above leave in it, so that the next chosen template
        // does not raise the save-changes question.
        save_flag_des_mode = false;
    }
    // Gives -1 when no item has the identifier. Shipped templates are identified by category
    // folder and file name, such as "1Popular/card.png".
    int indexOf(const QString& identifier) const {
        for (int i = 0; i < RHS_Temp_OBJ->imageBrowser->count(); ++i)
            if (RHS_Temp_OBJ->imageBrowser->item(i).imageUID() == identifier)
                return i;
        return -1;
    }
    void choose(const QString& identifier) {
        // Looked up at each call, since a refill can move items. The ASSERT below ends only this
        // helper, so the caller's own checks still run.
        const int index = indexOf(identifier);
        ASSERT_GE(index, 0) << identifier.toStdString();
        // Selecting the item loads the template, so callers can look at the canvas right
        // afterwards.
        RHS_Temp_OBJ->imageBrowser->selectIndex(index);
    }

    QTemporaryDir resources, user;
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<OneAnswerChooser> chooser = std::make_shared<OneAnswerChooser>();
    ScopedScriptedModalRunner runner;

  private:
    std::shared_ptr<tw::AlertPresenter> previousAlerts_;
    QString previousUser_;
    int32_t barCounter_ = 0;
};

TEST_F(TemplatePaneTest, TheWindowLoadsAndFillsThePane) {
    ASSERT_NE(RHS_Temp_OBJ, nullptr);
    EXPECT_EQ(RHS_Temp_OBJ, RHS_Templates::defaultInstance());
    // Both previews count, though neither has a design file yet: the pane lists by picture.
    EXPECT_EQ(RHS_Temp_OBJ->images.size(), 2);
    EXPECT_EQ(RHS_Temp_OBJ->imageBrowser->selectedIndex(), -1) << "nothing chosen at launch";
    // A user template made meanwhile is listed after the shipped ones on the next refill.
    QDir().mkpath(user.path() + QStringLiteral("/Templates/User"));
    // The pixels are left unset, as only the file's presence matters.
    QImage(4, 4, QImage::Format_RGB32).save(user.path() + QStringLiteral("/Templates/User/Mine.png"));
    c->Refill_Template_Pane();
    ASSERT_EQ(RHS_Temp_OBJ->images.size(), 3);
    // User templates get a generated identifier instead of a folder and file name.
    EXPECT_TRUE(RHS_Temp_OBJ->images.last().imageUID().startsWith(QStringLiteral("TEMP")));
}

TEST_F(TemplatePaneTest, AChosenTemplateLoadsAsANewDesignEachTime) {
    saveTemplate();
    const tw::Size size = goldenCard().Card_Size();
    // The refill comes after saveTemplate, so the listing is built with the design file in place.
    RHS_Temp_OBJ->Fill_Templates();
    // Both rounds choose the same item. That works because the selection is cleared after each
    // load, which makes the second choice a change again.
    for (int round = 0; round < 2; ++round) {
        choose(QStringLiteral("1Popular/card.png"));
        // The path outlives the cleared selection.
        EXPECT_TRUE(Selected_Template_Path.endsWith(QStringLiteral("/1Popular/card.zqr")));
        EXPECT_EQ(RHS_Temp_OBJ->imageBrowser->selectedIndex(), -1) << "the choice is cleared";
        ASSERT_EQ(c->graphicView()->graphics().size(), goldenGraphics().size()) << "round " << round;
        EXPECT_NEAR(c->Front_card_Prop.Card_Size().width, size.width, 0.01);
        EXPECT_NEAR(c->Front_card_Prop.Card_Size().height, size.height, 0.01);
        for (const auto& g : c->graphicView()->graphics())
            EXPECT_FALSE(g->excel_binding) << "a template keeps no spreadsheet binding";
        fresh();
    }
}

TEST_F(TemplatePaneTest, CancelInThePromptLoadsNothing) {
    saveTemplate();
    RHS_Temp_OBJ->Fill_Templates();
    // Set after saveTemplate, which ends by clearing the flag; without unsaved changes there would
    // be no question to cancel.
    save_flag_des_mode = true;
    alerts->answer(2); // Cancel
    // Saving the template may have shown alerts already, so the check compares counts instead of
    // expecting a fixed number.
    const size_t before = alerts->shown().size();
    choose(QStringLiteral("1Popular/card.png"));
    EXPECT_GT(alerts->shown().size(), before) << "the save-changes question was asked";
    EXPECT_TRUE(c->graphicView()->graphics().empty());
}

TEST_F(TemplatePaneTest, APreviewWithoutItsDesignFailsWithTheReadersMessage) {
    const size_t before = alerts->shown().size();
    choose(QStringLiteral("2Social/nodesign.png"));
    // Asserted, because back() on an empty list is undefined.
    ASSERT_GT(alerts->shown().size(), before);
    EXPECT_TRUE(alerts->shown().back().request.message.contains(QStringLiteral("corrupt")))
        << alerts->shown().back().request.message.toStdString();
    EXPECT_TRUE(c->graphicView()->graphics().empty());
}

} // namespace

namespace {

TEST_F(TemplatePaneTest, RegenerationWritesEachPreviewAndLogsFailures) {
    saveTemplate();
    // "card.png" is there already (a blue 8 x 8 stand-in): it is asked about and replaced.
    QFile broken(categories() + QStringLiteral("/1Popular/a_broken.zqr"));
    // Its name sorts before "card", so the failure comes first and a rewritten card.png shows that
    // the run carried on past it.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a design");
    broken.close();
    // Answers are used in the order they are queued, so these two must follow the order of the
    // files: the broken one, then the existing preview.
    alerts->answer(0); // the reader's message about the broken file
    alerts->answer(1); // Replace
    const size_t before = alerts->shown().size();
    QStringList log;
    const tw::LogSink previous = tw::setLogSink([&log](const QString& line) { log << line; });
    c->GEN_All_Log_IMAGE_Btn_Clicked();
    // Put back before the checks: the sink refers to the local log, and a failed ASSERT would
    // leave it installed after that list is gone.
    tw::setLogSink(previous);
    EXPECT_TRUE(log.contains(QStringLiteral("FAIL -> [1] -> [1Popular/a_broken.zqr]"))) << log.join('|').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("2")));
    EXPECT_FALSE(QFileInfo::exists(categories() + QStringLiteral("/1Popular/a_broken.png")));
    const auto shown = alerts->shown();
    // Exactly two alerts: the broken file's message and the question about card.png. More would
    // mean another preview was asked about.
    ASSERT_EQ(shown.size(), before + 2);
    EXPECT_TRUE(shown.back().request.buttons.contains(QStringLiteral("Replace"))) << "the existing preview was asked about";
    // Replaced in place, at the label's own size: one pixel per point, no raised resolution.
    const QImage written(categories() + QStringLiteral("/1Popular/card.png"));
    const tw::Size size = goldenCard().Card_Size();
    EXPECT_NEAR(written.width(), size.width, 1) << "the next template is still done";
    EXPECT_NEAR(written.height(), size.height, 1);
    // Replacing must not fall back to a numbered copy.
    EXPECT_FALSE(QFileInfo::exists(categories() + QStringLiteral("/1Popular/card (1).png")));
}

} // namespace
