// The picture library reached through the real main window's controls: the label's Background
// button and the start wizard's library button, the library's own buttons clicked by the script.
#include "MainWindowFixture.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "imagetools/ImageBrowser.h"
#include "imagetools/Image_Library.h"
#include "platform/PicturePreview.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class PictureLibraryWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(resources_.isValid());
        QDir(resources_.path()).mkpath(QStringLiteral("Background"));
        // The second picture in name order is the blue one.
        for (const auto& [name, colour] : {std::pair{"a_red.png", Qt::red}, std::pair{"b_blue.png", Qt::blue}}) {
            QImage picture(40, 40, QImage::Format_RGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(background(QString::fromLatin1(name))));
        }
        ONLY_QR_MODE = 0;
        w = buildWindow(Edition::Full);
        c = w->controller;
    }
    void TearDown() override { w.reset(); }

    QString background(const QString& name) const {
        return QDir(resources_.path()).filePath(QStringLiteral("Background/") + name);
    }

    // The library's part of a script: the second picture, then OK.
    static int chooseSecondPicture(QDialog& dialog) {
        Image_Library& library = Image_Library::defaultInstance();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Background Image Library"));
        library.imageBrowser->selectIndex(1);
        library.OK_Btn->click();
        return dialog.result();
    }

    static void expectBlueMiddle(SKTWindowController& c) {
        const QImage shot = c.graphicView()->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        EXPECT_GT(middle.blue(), 200);
        EXPECT_LT(middle.red(), 60);
    }

    QTemporaryDir resources_;
    ResourceFolderGuard resourceFolder_{resources_.path()};
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
};

TEST_F(PictureLibraryWindowTest, TheBackgroundButtonPutsTheChosenPictureOnTheLabel) {
    c->Designing_Mode_Select();
    c->label.Card_image_layout->setCurrentText(QStringLiteral("Stretch"));
    runner->script = chooseSecondPicture;
    w->find<QPushButton>("Card_Bckgrnd_btn")->click();
    EXPECT_EQ(runner->ran, std::vector<QString>{QStringLiteral("Image_Library")});
    EXPECT_EQ(c->Front_card_Prop.Card_fill_style(), QStringLiteral("I"));
    EXPECT_EQ(c->Front_card_Prop.Card_BG_Image_Path(), background(QStringLiteral("b_blue.png")));
    EXPECT_EQ(c->label.Card_Image_path->toPlainText(), background(QStringLiteral("b_blue.png")));
    EXPECT_EQ(c->lib_window_sel_file(), background(QStringLiteral("b_blue.png")));
    expectBlueMiddle(*c);
    EXPECT_TRUE(alerts->messages().isEmpty());

    // Cancelled: the label keeps its picture and the last chosen path stays.
    runner->script = [](QDialog& dialog) {
        Image_Library::defaultInstance().Cancel_Btn->click();
        return dialog.result();
    };
    w->find<QPushButton>("Card_Bckgrnd_btn")->click();
    EXPECT_EQ(c->Front_card_Prop.Card_BG_Image_Path(), background(QStringLiteral("b_blue.png")));
    EXPECT_EQ(c->lib_window_sel_file(), background(QStringLiteral("b_blue.png")));
}

TEST_F(PictureLibraryWindowTest, TheStartWizardsLibraryButtonChoosesTheBackground) {
    Barcode_Setting_Or_Designing_Mode = 1;
    c->label.Card_image_layout->setCurrentText(QStringLiteral("Stretch"));
    runner->script = [](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("Image_Library"))
            return chooseSecondPicture(dialog);
        auto click = [&dialog](const char* name) {
            QAbstractButton* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
            EXPECT_NE(button, nullptr) << name;
            if (button)
                button->click();
        };
        click("Next_btn");
        click("Card_Image_fill_rd");
        click("Card_Image_Library_btn");
        click("Next_btn");
        return dialog.result();
    };
    c->newDocumentWindow();
    ASSERT_EQ(runner->ran.size(), 2u);
    EXPECT_EQ(runner->ran.back(), QStringLiteral("Image_Library"));
    EXPECT_EQ(c->Front_card_Prop.Card_fill_style(), QStringLiteral("I"));
    EXPECT_EQ(c->Front_card_Prop.Card_BG_Image_Path(), background(QStringLiteral("b_blue.png")));
    expectBlueMiddle(*c);
}

// A named pipe among the pictures is no picture: it is not listed and nothing reads it (reading
// one would wait for a writer that never comes), while the pictures beside it show.
TEST_F(PictureLibraryWindowTest, ANamedPipeIsNeitherListedNorRead) {
    c->Designing_Mode_Select();
    const QByteArray pipe = QFile::encodeName(background(QStringLiteral("fifo.png")));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    QStringList titles;
    int thumbnails = 0;
    runner->script = [&](QDialog& dialog) {
        const ImageBrowser& browser = *Image_Library::defaultInstance().imageBrowser;
        for (int row = 0; row < browser.count(); ++row) {
            titles << browser.item(row).imageTitle();
            const QModelIndex index = browser.model()->index(row, 0);
            thumbnails += browser.model()->data(index, Qt::DecorationRole).value<QPixmap>().isNull() ? 0 : 1;
        }
        Image_Library::defaultInstance().Cancel_Btn->click();
        return dialog.result();
    };
    w->find<QPushButton>("Card_Bckgrnd_btn")->click();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("a_red.png"), QStringLiteral("b_blue.png")}));
    EXPECT_EQ(thumbnails, 2);
    // Anything else asked for the pipe's picture gets none, or the file icon, without waiting.
    EXPECT_TRUE(tw::Picture::fromFile(QFile::decodeName(pipe)).isNull());
    EXPECT_TRUE(tw::previewOfPictureFile(QFile::decodeName(pipe), 96).isNull());
    EXPECT_FALSE(tw::pictureWithPreviewOfFile(QFile::decodeName(pipe), 96, false).isNull());
}

} // namespace
