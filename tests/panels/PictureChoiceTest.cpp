// Every command that sets a picture file for the design, answered with a file that gives no
// picture (text named .png, a PNG cut short): the message names the file, and the design keeps
// the logo, picture or signature it had, path and picture alike.
#include "PanelFixture.h"
#include "support/ScriptedModalRunner.h"

#include "imagetools/ImageToolWindows.h"
#include "mainwindow/SettingControls.h"
#include "model/SKTImage.h"
#include "model/SKTSignature.h"
#include "platform/FileChooser.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

namespace {

// Answers every file panel with one path.
class FixedChooser : public tw::FileChooser {
  public:
    QString path;
    QString choose(const tw::FileChooserRequest&) override { return path; }
};

// The picture library answering one file.
struct LibraryAnswer : ImageToolWindows {
    QString path;
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString&) override { return path; }
};

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct PictureChoice : PanelWindow {
    QTemporaryDir folder;
    std::shared_ptr<FixedChooser> chooser = std::make_shared<FixedChooser>();
    std::shared_ptr<LibraryAnswer> library = std::make_shared<LibraryAnswer>();
    std::shared_ptr<tw::FileChooser> previousChooser;
    std::shared_ptr<ImageToolWindows> previousLibrary;
    ScopedScriptedModalRunner runner;
    QString good;
    // Files that give no picture: text named .png, and a PNG whose pixel data stops half-way.
    QStringList broken;

    void SetUp() override {
        PanelWindow::SetUp();
        previousChooser = tw::setFileChooser(chooser);
        previousLibrary = setImageToolWindows(library);
        QImage picture(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xff));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
        good = folder.filePath(QStringLiteral("good.png"));
        writeBytes(good, png);
        broken = {folder.filePath(QStringLiteral("text.png")), folder.filePath(QStringLiteral("cut.png"))};
        writeBytes(broken[0], "no picture here\n");
        writeBytes(broken[1], png.left(png.size() / 2));
    }
    void TearDown() override {
        setImageToolWindows(previousLibrary);
        tw::setFileChooser(previousChooser);
        PanelWindow::TearDown();
    }

    // `take` sets `path` through the command; `held` is what the design holds of the file. Each
    // broken file is named once and leaves what `held` answered before.
    void expectRefused(const std::function<void(const QString&)>& take,
                       const std::function<QString()>& held) {
        const QString before = held();
        for (const QString& file : broken) {
            SCOPED_TRACE(file.toStdString());
            const qsizetype shown = alerts->messages().size();
            take(file);
            const QStringList told = alerts->messages().mid(shown);
            ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(told.front().contains(QFileInfo(file).fileName())) << told.front().toStdString();
            EXPECT_EQ(held(), before);
        }
    }
};

QString logoHeld(const QString& path, const QPlainTextEdit* shown, const tw::Picture& picture) {
    return path + QLatin1Char('|') + shown->toPlainText() + QLatin1Char('|') +
           (picture.isValid() ? QStringLiteral("picture") : QStringLiteral("none"));
}

} // namespace

TEST_F(PictureChoice, APictureFileThatGivesNoPictureIsRefusedWhereverItIsChosen) {
    struct Road {
        const char* what;
        // Puts the window where the command is, and the good file in use where it can be.
        std::function<void()> prepare;
        std::function<void(const QString&)> take;
        std::function<QString()> held;
    };
    std::shared_ptr<SKTImage> picture;
    std::shared_ptr<SKTSignature> signature;
    const auto signatureRoad = [&](const char* what, const char* kind) {
        return Road{what,
                    [&, kind] {
                        signature = std::make_shared<SKTSignature>();
                        signature->Set_Sign_Or_FP(QLatin1String(kind));
                        signature->setFilePath(good);
                        add(signature);
                        select({int(view->graphics().size()) - 1});
                    },
                    [&](const QString& path) {
                        chooser->path = path;
                        find<QPushButton>("Sign_Browse_btn")->click();
                    },
                    [&] {
                        return signature->FilePath() + QLatin1Char('|') +
                               find<QPlainTextEdit>("Sign_image_path")->toPlainText();
                    }};
    };
    const Road roads[] = {
        {"QR logo of the barcode setting mode",
         [&] {
             c->Barcode_Mode_Select();
             QComboBox* popup = c->barcode.barcodeTypePopup;
             const int qr = popup->findText(QStringLiteral("QR Code"));
             popup->setCurrentIndex(qr);
             emit popup->activated(qr);
             if (!c->settings().Use_Logo_chk->isChecked())
                 c->settings().Use_Logo_chk->click();
             library->path = good;
             c->barcode.Use_Browse_Logo_Btn->click();
         },
         [&](const QString& path) {
             library->path = path;
             c->barcode.Use_Browse_Logo_Btn->click();
         },
         [&] { return logoHeld(c->USE_QR_LOGO_PATH, c->barcode.Use_logo_path, c->USE_QR_LOGO_IMG); }},
        {"QR logo of the advanced QR mode",
         [&] {
             c->Advance_QR_Mode_Select();
             if (!c->advQr.ADV_QR_Use_Logo_chk->isChecked())
                 c->advQr.ADV_QR_Use_Logo_chk->click();
             library->path = good;
             c->advQr.ADV_QR_Use_Browse_Logo_Btn->click();
         },
         [&](const QString& path) {
             library->path = path;
             c->advQr.ADV_QR_Use_Browse_Logo_Btn->click();
         },
         [&] {
             return logoHeld(c->ADV_QR_USE_QR_LOGO_PATH, c->advQr.ADV_QR_Use_logo_path,
                             c->ADV_QR_USE_QR_LOGO_IMG);
         }},
        {"picture object's file from a file",
         [&] {
             c->Designing_Mode_Select();
             picture = std::make_shared<SKTImage>();
             picture->setFilePath(good);
             add(picture);
             select({int(view->graphics().size()) - 1});
         },
         [&](const QString& path) {
             chooser->path = path;
             find<QPushButton>("Image_Browse_btn")->click();
         },
         [&] { return picture->FilePath() + QLatin1Char('|') + picture->Text_Value; }},
        {"picture object's file from the library", [] {},
         [&](const QString& path) {
             library->path = path;
             find<QPushButton>("Image_Library_btn")->click();
         },
         [&] { return picture->FilePath() + QLatin1Char('|') + picture->Text_Value; }},
        {"new picture with the picture tool", [] {},
         [&](const QString& path) {
             chooser->path = path;
             c->design.Image_Tool_btn->click();
             c->design.Arrow_Tool_btn->click();
         },
         [&] { return QString::number(view->graphics().size()); }},
        signatureRoad("signature", "S"),
        signatureRoad("fingerprint", "F"),
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        road.prepare();
        expectRefused(road.take, road.held);
    }
}

// The barcode window of the design mode takes its logo through the main window's library.
TEST_F(PictureChoice, TheBarcodeWindowKeepsItsLogoWhenTheChosenFileGivesNoPicture) {
    c->design.Barcode_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 1u);
    select({0});
    int runs = 0;
    runner->script = [&](QDialog& d) {
        ++runs;
        auto* popup = d.findChild<QComboBox*>(QStringLiteral("barcodeTypePopup"));
        const int qr = popup->findText(QStringLiteral("QR Code"));
        popup->setCurrentIndex(qr);
        emit popup->activated(qr);
        auto* use = d.findChild<QCheckBox*>(QStringLiteral("Use_Logo_chk"));
        if (!use->isChecked())
            use->click();
        auto* browse = d.findChild<QPushButton*>(QStringLiteral("Use_Browse_Logo_Btn"));
        auto* shown = d.findChild<QPlainTextEdit*>(QStringLiteral("Use_logo_path"));
        library->path = good;
        browse->click();
        EXPECT_EQ(shown->toPlainText(), good);
        expectRefused(
            [&](const QString& path) {
                library->path = path;
                browse->click();
            },
            [&] { return shown->toPlainText(); });
        return 0;
    };
    find<QPushButton>("View_barcode_prop_Button")->click();
    EXPECT_EQ(runs, 1);
}
