// The crop tool reached through the real main window: its toolbar item, a selection dragged on
// the picture, Crop All over a series, and the direct openings the picture panel's crop command
// makes through the image tools' seam.
#include "AssistivePress.h"
#include "MainWindowFixture.h"
#include "support/ImageMagick.h"
#include "support/ManualClock.h"
#include "support/PngFixtures.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/ReportedNameLimit.h"

#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "imagetools/Cropping_Tool.h"
#include "imagetools/ImageToolWindows.h"
#include "imagetools/MSSCanvas.h"
#include "mainwindow/SettingControls.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "progress/Send_Modeless.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ControlStandIns.h"

namespace {

using magick::gradient;
using magick::run;

class CropToolWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* folder : {"series", "cropped", "out", "pics"})
            QDir(dir.path()).mkpath(QLatin1String(folder));
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->Designing_Mode_Select();
        // After the window, which sets up the per-user folders.
        savedSeries_ = Data_Folder_Path;
        savedCropped_ = Cropped_Img_Path;
        Data_Folder_Path = path(QStringLiteral("series"));
        Cropped_Img_Path = path(QStringLiteral("cropped"));
    }
    void TearDown() override {
        Wait_For_Progress_Jobs(60000);
        w.reset();
        Data_Folder_Path = savedSeries_;
        Cropped_Img_Path = savedCropped_;
    }
    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }
    QString picture(const QString& name, int width, int height) const {
        const QString p = path(QStringLiteral("pics/") + name);
        EXPECT_TRUE(gradient(width, height).save(p));
        return p;
    }
    // The crop tool's part of a script; every other window is recorded and cancelled.
    void onTool(std::function<void(Cropping_Tool&, QDialog&)> steps) {
        runner->script = [this, steps](QDialog& dialog) {
            if (dialog.objectName() != QLatin1String("Cropping_Tool")) {
                others << dialog.objectName();
                return 0;
            }
            steps(Cropping_Tool::defaultInstance(), dialog);
            return dialog.result();
        };
    }

    // Opens the tool from the toolbar and crops every picture of `series` into "out" with Crop All.
    void cropAllOfSeries(const QString& series) {
        cropAll([&](Cropping_Tool& t) {
            t.input_option_matrix->row(2)->click();
            t.camera_list->setCurrentIndex(t.camera_list->findText(series));
        });
    }

    // Opens the tool from the toolbar and crops every picture of the folder "pics" into "out".
    void cropAllOfFolder() {
        cropAll([&](Cropping_Tool& t) {
            t.input_option_matrix->row(1)->click();
            t.folder_path->setText(path(QStringLiteral("pics")));
        });
    }

    void cropAll(const std::function<void(Cropping_Tool&)>& chooseInput) {
        onTool([&](Cropping_Tool& t, QDialog&) {
            chooseInput(t);
            t.output_path->setText(path(QStringLiteral("out")));
            t.Next_Btn->click();
            t.crop_all_btn->click();
            ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
            t.Cancel_Btn->click();
        });
        w->find<QAction>("Crop_Toolbar_Item")->trigger();
    }

    QTemporaryDir dir;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    ScopedManualClock clock;
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    QStringList others;

  private:
    QString savedSeries_;
    QString savedCropped_;
};

TEST_F(CropToolWindowTest, TheToolbarItemCropsADraggedSelection) {
    const QString a = picture(QStringLiteral("a.png"), 240, 160);
    onTool([&](Cropping_Tool& t, QDialog& dialog) {
        t.input_option_matrix->row(0)->click();
        t.file_path->setText(a);
        t.output_path->setText(path(QStringLiteral("out")));
        t.output_format_combo->setCurrentIndex(2);
        t.Next_Btn->click();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The picture is drawn at its size; a Ctrl-drag draws a new selection from the top left.
        ASSERT_EQ(t.canvas->size(), QSize(240, 160));
        QTest::mousePress(t.canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(130, 20));
        QTest::mouseMove(t.canvas, QPoint(180, 60));
        QTest::mouseMove(t.canvas, QPoint(230, 100));
        QTest::mouseRelease(t.canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(230, 100));
        t.crop_btn->click();
        dialog.hide();
        t.Cancel_Btn->click();
    });
    w->find<QAction>("Crop_Toolbar_Item")->trigger();
    EXPECT_EQ(runner->ran.front(), QStringLiteral("Cropping_Tool"));
    EXPECT_EQ(others, QStringList{QStringLiteral("Open_Export_Files")});
    EXPECT_EQ(magick::differenceFromCrop(a, QStringLiteral("100x80+130+20"), path(QStringLiteral("out/a.PNG")), dir.path()),
              QStringLiteral("0"));
    EXPECT_TRUE(alerts->messages().isEmpty());
}

// The tool's toolbar button pressed by an assistive tool while the tool is open and in front, and
// a picture's crop command reaching it the same way: the open tool comes to the front with what
// the user has entered in it, and nothing opens a second time.
TEST_F(CropToolWindowTest, AskedForWhileOpenTheToolIsRaisedNotOpenedAgain) {
    const QString a = picture(QStringLiteral("a.png"), 240, 160);
    int directAnswer = -1;
    QString pathAfter, outputAfter;
    onTool([&](Cropping_Tool& t, QDialog& dialog) {
        t.file_path->setText(a);
        t.output_path->setText(path(QStringLiteral("out")));
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_TRUE(pressAsAssistiveTool(w->find<QAction>("Crop_Toolbar_Item")));
        directAnswer = imageToolWindows().Open_Wnd_Direct_To_Crop(a);
        pathAfter = t.file_path->text();
        outputAfter = t.output_path->text();
        dialog.hide();
    });
    w->find<QAction>("Crop_Toolbar_Item")->trigger();
    EXPECT_EQ(runner->ran, std::vector<QString>{QStringLiteral("Cropping_Tool")});
    EXPECT_EQ(directAnswer, 0);
    EXPECT_EQ(pathAfter, a);
    EXPECT_EQ(outputAfter, path(QStringLiteral("out")));
}

TEST_F(CropToolWindowTest, ANewSeriesFromCropAllIsOfferedByTheMainWindow) {
    QStringList pictures;
    for (const char* name : {"p.png", "q.png", "r.png"})
        pictures << picture(QLatin1String(name), 200, 150);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("Shelf"), pictures));
    cropAllOfSeries(QStringLiteral("Shelf"));
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Shelf (1)")),
              (QStringList{path(QStringLiteral("out/p.JPG")), path(QStringLiteral("out/q_1.JPG")),
                           path(QStringLiteral("out/r_2.JPG"))}));
    EXPECT_GE(c->settings().val_combo_list->findText(QStringLiteral("Shelf (1)")), 1);
}

// A picture named as long as the file system allows is cropped like any other, and the batch
// goes on past it: the file written beside each output first takes a name of bounded length.
TEST_F(CropToolWindowTest, CropAllGoesOnPastAPictureWithALongName) {
    const QString longName = QString(241, QLatin1Char('c'));
    QStringList pictures;
    for (const QString& name : {QStringLiteral("p"), longName, QStringLiteral("r")})
        pictures << picture(name + QStringLiteral(".png"), 200, 150);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("Shelf"), pictures));
    cropAllOfSeries(QStringLiteral("Shelf"));
    for (const QString& message : alerts->messages())
        EXPECT_FALSE(message.contains(QStringLiteral("stopped"))) << message.toStdString();
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Shelf (1)")),
              (QStringList{path(QStringLiteral("out/p.JPG")), path(QStringLiteral("out/") + longName + QStringLiteral("_1.JPG")),
                           path(QStringLiteral("out/r_2.JPG"))}));
    EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

// Crop All names each output after its picture plus a running number, so "x_1.png" first and
// "x.png" second both come to "x_1": the second is a file of this same batch, never asked about
// nor replaced, even with Replace for all ready; it gets the next free name.
TEST_F(CropToolWindowTest, ACropNamedLikeAFileOfTheSameBatchGetsTheNextFreeName) {
    QStringList pictures;
    for (const char* name : {"x_1.png", "x.png", "y.png"})
        pictures << picture(QLatin1String(name), 200, 150);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("Shelf"), pictures));
    alerts->answer(0);       // Yes to a new series of the cropped pictures
    alerts->answer(1, true); // Replace, for all, should anything else be asked
    cropAllOfSeries(QStringLiteral("Shelf"));
    EXPECT_EQ(alerts->shown().size(), 1u);
    const QStringList written{path(QStringLiteral("out/x_1.JPG")), path(QStringLiteral("out/x_1 (1).JPG")),
                              path(QStringLiteral("out/y_2.JPG"))};
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("Shelf (1)")), written);
    EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::Files), (QStringList{"x_1 (1).JPG", "x_1.JPG", "y_2.JPG"}));
}

TEST_F(CropToolWindowTest, ASeriesOverTheBoundIsNamedNotTakenForOneWithoutPictures) {
    QByteArray lines = picture(QStringLiteral("p.png"), 20, 20).toUtf8() + '\n';
    for (qsizetype i = 0; i < kMaxSeriesValues; ++i)
        lines += "x\n";
    const QString huge = Series_File_Path(Data_Folder_Path, QStringLiteral("Huge"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines);
    }
    onTool([&](Cropping_Tool& t, QDialog&) {
        t.input_option_matrix->row(2)->click();
        t.camera_list->setCurrentIndex(t.camera_list->findText(QStringLiteral("Huge")));
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        // Still on the first screen, with nothing listed.
        EXPECT_TRUE(t.Next_Btn->isEnabled());
        EXPECT_EQ(t.ColList->model()->rowCount(), 0);
        t.Cancel_Btn->click();
    });
    w->find<QAction>("Crop_Toolbar_Item")->trigger();
    EXPECT_EQ(alerts->messages(), QStringList{Series_Too_Large_Message(huge)});
}

// A picture the bound refuses (a header claiming 30,000 x 30,000 pixels) is no picture to crop:
// the tool names it and writes nothing, neither alone nor in a folder's Crop All, where the
// pictures beside it are still cropped.
TEST_F(CropToolWindowTest, APictureThatCannotBeReadIsRefusedAndNothingIsWritten) {
    QFile bomb(path(QStringLiteral("pics/bomb.png")));
    ASSERT_TRUE(bomb.open(QIODevice::WriteOnly));
    bomb.write(testpng::bilevelPng(30000, 30000));
    bomb.close();
    onTool([&](Cropping_Tool& t, QDialog&) {
        t.input_option_matrix->row(0)->click();
        t.file_path->setText(bomb.fileName());
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        t.crop_btn->click();
        t.Cancel_Btn->click();
    });
    w->find<QAction>("Crop_Toolbar_Item")->trigger();
    EXPECT_EQ(alerts->messages(), (QStringList{QStringLiteral("The picture \"bomb.png\" could not be read."),
                                               QStringLiteral("There is no image to crop.")}));
    EXPECT_TRUE(QDir(path(QStringLiteral("out"))).isEmpty());

    const qsizetype before = alerts->messages().size();
    picture(QStringLiteral("fine.png"), 200, 150);
    cropAllOfFolder();
    const QStringList batch = alerts->messages().mid(before);
    EXPECT_TRUE(batch.contains(QStringLiteral("The picture \"bomb.png\" could not be read.")))
        << batch.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::Files), QStringList{QStringLiteral("fine.JPG")});
}

TEST_F(CropToolWindowTest, TheDirectOpeningsAnswerTheNewFileAndSeries) {
    const QString p = picture(QStringLiteral("p.jpg"), 200, 150);
    const QString q = picture(QStringLiteral("q.jpg"), 200, 150);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("Faces"), {p, q}));
    ImageToolWindows& tools = imageToolWindows();

    onTool([](Cropping_Tool& t, QDialog&) { t.Crop_direct_Btn->click(); });
    EXPECT_EQ(tools.Open_Wnd_Direct_To_Crop(p), 1);
    EXPECT_EQ(tools.Crop_Direct_Path(), path(QStringLiteral("cropped/p.JPG")));
    EXPECT_TRUE(QFileInfo::exists(tools.Crop_Direct_Path()));

    onTool([](Cropping_Tool& t, QDialog&) {
        t.Crop_direct_Btn->click();
        ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
    });
    EXPECT_EQ(tools.Open_Wnd_Direct_Crop_Series(QStringLiteral("Faces")), 1);
    EXPECT_EQ(tools.Crop_Direct_Series(), QStringLiteral("Faces (1)"));
    EXPECT_EQ(Get_Data_Set_Series_Item_Count(Data_Folder_Path, tools.Crop_Direct_Series()), 2);

    // Closed: nothing for the caller.
    onTool([](Cropping_Tool& t, QDialog&) { t.Close_direct_Btn->click(); });
    EXPECT_EQ(tools.Open_Wnd_Direct_To_Crop(p), 0);
    EXPECT_TRUE(alerts->messages().filter(QStringLiteral("Are you sure")).size() == 1);
}

// The picture panel's crop of a picture named with 50 emoji (204 bytes with ".png") into a folder
// of an encrypted home, which takes names of 143 bytes: the crop's name gives way between whole
// emoji so that it fits, the first name as well as a numbered one.
TEST_F(CropToolWindowTest, ADirectCropIsNamedToFitItsFolder) {
    const QString face = QString::fromUcs4(U"\U0001F600"); // four bytes
    const QString p = picture(face.repeated(50) + QStringLiteral(".png"), 200, 150);
    const ScopedReportedNameLimit reported(143);
    ImageToolWindows& tools = imageToolWindows();
    onTool([](Cropping_Tool& t, QDialog&) { t.Crop_direct_Btn->click(); });
    // 139 bytes beside ".PNG": 34 whole emoji; then 135 beside " (1).PNG": 33.
    for (const QString& name : {face.repeated(34) + QStringLiteral(".PNG"), face.repeated(33) + QStringLiteral(" (1).PNG")}) {
        EXPECT_EQ(tools.Open_Wnd_Direct_To_Crop(p), 1);
        EXPECT_EQ(tools.Crop_Direct_Path(), path(QStringLiteral("cropped/") + name));
        EXPECT_TRUE(QFileInfo::exists(tools.Crop_Direct_Path()));
    }
    EXPECT_EQ(alerts->messages(), QStringList());
}

// A folder whose sixth picture has a name of 255 bytes: its crop takes "_5" and ".JPG", and its
// name gives way between whole characters so that the whole fits; all twelve are cropped. The
// same on a USB stick's FAT or exFAT, which reports names of 1,530 bytes and takes 255.
TEST_F(CropToolWindowTest, CropAllCropsAPictureWithANameOfFullLength) {
    const QString a3 = QString(QChar(0x3042)); // three bytes
    const QString longName = QStringLiteral("Shelf 06 ") + a3.repeated(80) + QChar(0xE9);
    ASSERT_EQ(QFile::encodeName(longName + QStringLiteral(".png")).size(), 255);
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names << (i == 6 ? longName : QStringLiteral("Shelf %1").arg(i, 2, 10, QLatin1Char('0')));
    for (const QString& name : names)
        picture(name + QStringLiteral(".png"), 120, 90);
    QStringList expected;
    for (int i = 0; i < names.size(); ++i)
        expected << (i == 5 ? QStringLiteral("Shelf 06 ") + a3.repeated(80) : names.at(i)) +
                        (i > 0 ? QStringLiteral("_%1").arg(i) : QString()) + QStringLiteral(".JPG");
    expected.sort();
    for (const qsizetype reportedLimit : {qsizetype(0), qsizetype(1530)}) {
        SCOPED_TRACE(reportedLimit);
        const ScopedReportedNameLimit reported(reportedLimit);
        QDir(path(QStringLiteral("out"))).removeRecursively();
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        const qsizetype shown = alerts->messages().size();
        others.clear();
        cropAllOfFolder();
        EXPECT_EQ(alerts->messages().mid(shown), QStringList());
        QStringList written =
            QDir(path(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        written.sort();
        EXPECT_EQ(written, expected);
        EXPECT_EQ(others, QStringList{QStringLiteral("Open_Export_Files")});
    }
}

// Stopped partway and the stop confirmed, Crop All says so with the number of files it wrote.
TEST_F(CropToolWindowTest, AStoppedCropAllSaysHowManyFilesItWrote) {
    for (const char* name : {"a", "b", "c", "d", "e"})
        picture(QStringLiteral("%1.png").arg(QLatin1String(name)), 120, 90);
    QMetaObject::Connection watch;
    onTool([&](Cropping_Tool& t, QDialog&) {
        t.input_option_matrix->row(1)->click();
        t.folder_path->setText(path(QStringLiteral("pics")));
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        // The batch shows each row as it crops it; at the third, Stop, and Yes to its question.
        QItemSelectionModel* rows = t.ColList->selectionModel();
        watch = QObject::connect(rows, &QItemSelectionModel::selectionChanged, rows, [&t, rows, this] {
            if (t.batchRunning() && !rows->selectedIndexes().isEmpty() && rows->selectedIndexes().front().row() == 2) {
                alerts->answer(0);
                t.progress->send_modls_wnd()->_stop_btn->click();
            }
        });
        t.crop_all_btn->click();
        ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
        QObject::disconnect(watch);
        t.Cancel_Btn->click();
    });
    w->find<QAction>("Crop_Toolbar_Item")->trigger();
    const qsizetype files = QDir(path(QStringLiteral("out"))).entryList(QDir::Files).size();
    EXPECT_GT(files, 0);
    EXPECT_LT(files, 5);
    EXPECT_EQ(alerts->messages().filter(QStringLiteral("stopped")),
              QStringList{QStringLiteral("The crop was stopped: %1 files have been written.").arg(files)});
    EXPECT_TRUE(others.isEmpty());
}

} // namespace
