// The small dialogs and views the window layouts hold.
#include "support/ScriptedModalRunner.h"

#include "mainwindow/HelpWindow.h"
#include "mainwindow/Image_Validation_msg.h"
#include "mainwindow/PatternViews.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SmallDialogs.h"
#include "output/PDF_Help.h"
#include "mainwindow/Toolbar_help.h"
#include "mainwindow/TreeItems.h"
#include "platform/VerticallyCenteredTextFieldCell.h"

#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Clicks the named button (or closes the window when the name is empty) and answers the code.
ScriptedModalRunner::Script clicking(const char* button) {
    return [button](QDialog& dialog) {
        dialog.setResult(99);
        if (*button)
            dialog.findChild<QPushButton*>(QLatin1String(button))->click();
        else
            dialog.reject();
        return dialog.result();
    };
}

TEST(SmallDialogs, RunModallyEachActionEndsWithItsCode) {
    const struct {
        const char* button;
        int code;
    } actions[] = {{"yes_button", 1}, {"no_button", 0}, {"cancel_button", kDialogCancelled}, {"", kDialogCancelled}};
    for (const auto& a : actions) {
        SCOPED_TRACE(a.button);
        ScopedScriptedModalRunner runner;
        runner->script = clicking(a.button);
        Load_Num_Info load;
        EXPECT_EQ(runAndOrderOut(*load.window), a.code);
        EXPECT_TRUE(load.window->isHidden());

        Image_Validation_msg image;
        EXPECT_EQ(Image_Validation_msg::defaultInstance(), &image);
        image.title_val = QStringLiteral("Picture");
        image.msg_val_str = QStringLiteral("This picture is very large. Use it anyway?");
        image.file_path_str = QStringLiteral("/tmp/big.png");
        EXPECT_EQ(image.Open_Image_Msg_Dialog(), a.code);
        EXPECT_EQ(image._Msg_Title->text(), QStringLiteral("Picture"));
        EXPECT_EQ(image.path_control->text(), QStringLiteral("/tmp/big.png"));
        EXPECT_TRUE(image.path_control->isHidden());
        EXPECT_TRUE(image.window->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(image.window->isHidden());
        EXPECT_EQ(runner->ran, (std::vector<QString>{QStringLiteral("Load_Num_Info"), QStringLiteral("Image_Validation_msg")}));
    }
    EXPECT_EQ(Image_Validation_msg::defaultInstance(), nullptr);
}

TEST(SmallDialogs, OneButtonDialogsAnswerOne) {
    ScopedScriptedModalRunner runner;
    Share_It_Dlg share;
    // The second action does nothing: the dialog is still running after it.
    runner->script = [](QDialog& dialog) {
        dialog.setResult(99);
        dialog.findChild<QPushButton*>(QStringLiteral("share_button"))->click();
        const int afterShare = dialog.result();
        dialog.findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
        return afterShare == 99 ? dialog.result() : -99;
    };
    EXPECT_EQ(runAndOrderOut(*share.window), 1);
    PDF_Help help;
    runner->script = clicking("ok_button");
    EXPECT_EQ(runAndOrderOut(*help.window), 1);
}

TEST(SmallDialogs, HelpAndAboutRunModallyAndArePutAway) {
    ScopedScriptedModalRunner runner;
    std::vector<bool> shownWhileRunning;
    runner->script = [&](QDialog& dialog) {
        dialog.show();
        shownWhileRunning.push_back(dialog.isVisible());
        dialog.findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
        return dialog.result();
    };
    QWidget parent;
    HelpWindow::run(&parent);
    AboutWindow::run(&parent);
    EXPECT_EQ(runner->ran, (std::vector<QString>{QStringLiteral("HelpWindow"), QStringLiteral("AboutWindow")}));
    EXPECT_EQ(shownWhileRunning, (std::vector<bool>{true, true}));
    // Both were made for the run alone: nothing of them is left on the parent.
    EXPECT_TRUE(parent.findChildren<QDialog*>().isEmpty());
}

TEST(VerticallyCenteredTextFieldCell, TitleRectCentresTheText) {
    const struct {
        QRectF bounds;
        qreal textHeight;
        QRectF expected;
    } cases[] = {
        {QRectF(0, 0, 100, 40), 10, QRectF(0, 15, 100, 25)},
        {QRectF(5, 10, 80, 30), 30, QRectF(5, 10, 80, 30)},   // the text fills the bounds
        {QRectF(5, 10, 80, 21), 14, QRectF(5, 13.5, 80, 17.5)},
        {QRectF(0, 0, 50, 20), 30, QRectF(0, -5, 50, 25)},    // taller text stays centred
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerticallyCenteredTextFieldCell::titleRectForBounds(c.bounds, c.textHeight), c.expected)
            << c.bounds.y() << " " << c.bounds.height() << " " << c.textHeight;
}

// A 4 by 3 tile whose every pixel differs, so a shifted tiling shows.
QImage distinctTile() {
    QImage tile(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            tile.setPixel(x, y, qRgb(40 + 50 * x, 30 + 80 * y, 200));
    return tile;
}

TEST(PatternViews, TilesStartAtTheViewOrTheWindowCorner) {
    SKTWindowController controller(Edition::Full);
    const QImage tile = distinctTile();
    controller.banner_image = tw::Picture::fromImage(tile);
    controller.promotion_pattern_image = tw::Picture::fromImage(tile);
    const QPoint at(13, 7);
    const QSize size(21, 11);

    QWidget window;
    window.resize(60, 40);
    Repeat_Image banner(&window);
    banner.setGeometry(QRect(at, size));
    Promotion_Pattern pattern(&window);
    pattern.setGeometry(QRect(at, size));

    const struct {
        const char* what;
        tw::ImageView* view;
        QPoint phase; // where in the view a tile starts
    } cases[] = {{"banner", &banner, QPoint(0, 0)}, {"pattern", &pattern, -at}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        banner.setVisible(c.view == &banner);
        pattern.setVisible(c.view == &pattern);
        const QImage whole = window.grab().toImage();
        // A repaint of a part only: the tiles it cuts through go on, they do not restart.
        // The region is drawn with its top-left corner at the target's.
        QImage part(size, QImage::Format_RGB32);
        part.fill(Qt::black);
        const QRect area(5, 4, 9, 6);
        c.view->render(&part, QPoint(), QRegion(area));
        int mismatches = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int tx = ((x - c.phase.x()) % 4 + 4) % 4, ty = ((y - c.phase.y()) % 3 + 3) % 3;
                const QRgb expected = tile.pixel(tx, ty);
                mismatches += whole.pixel(at.x() + x, at.y() + y) != expected;
                if (area.contains(x, y))
                    mismatches += part.pixel(x - area.x(), y - area.y()) != expected;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(Toolbar_help, KeepsItsMinimumSizeInAToolbar) {
    QToolBar bar;
    Toolbar_help item(&bar);
    item.setText(QStringLiteral("Help"));
    bar.addAction(&item);
    QWidget* button = bar.widgetForAction(&item);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->minimumSize(), QSize(42, 27));
}

TEST(TreeItem, SubItemsCountCopyAndBoss) {
    TreeItem plain;
    EXPECT_EQ(plain.name(), QStringLiteral("name"));
    auto root = TreeItem::itemWithName(QStringLiteral("Fonts"));
    EXPECT_EQ(root->description(), QStringLiteral("Fonts"));
    EXPECT_FALSE(root->isBoss());
    root->addSubItem(TreeItem::itemWithName(QStringLiteral("Serif")));
    root->addSubItem(TreeItem::itemWithName(QStringLiteral("Sans")));
    EXPECT_TRUE(root->isBoss());
    EXPECT_EQ(root->subItemCount(), 2);
    auto copy = root->subItems();
    copy.clear();
    EXPECT_EQ(root->subItemCount(), 2);
    EXPECT_EQ(root->subItems().at(1)->name(), QStringLiteral("Sans"));
    root->removeAllSubItems();
    EXPECT_EQ(root->subItemCount(), 0);
    EXPECT_FALSE(root->isBoss());

    TreeNodeModel node;
    EXPECT_TRUE(node.children().isEmpty());
    node.children().append(std::make_shared<TreeNodeModel>());
    EXPECT_EQ(node.children().size(), 1);
}

} // namespace
