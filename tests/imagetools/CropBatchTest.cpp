// The crop tool's crops written to disk: one picture through Crop, every listed picture through
// Crop All on the progress panel, and the series they make; ImageMagick reads what was written.
#include "CroppingToolFixture.h"

#include "export/ExportGlobals.h"
#include "imagetools/MSSCanvasController.h"
#include "imagetools/MSSScaledImage.h"
#include "progress/ProgressOwner.h"
#include "progress/Send_Modeless.h"
#include "platform/ControlStandIns.h"
#include "support/FileSizeLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QItemSelectionModel>
#include <QTableView>

namespace croptest {
namespace {

// Drives the crop tool through its own controls and judges it by the files, series and message
// boxes it leaves. A test makes its pictures, hands its clicks to onTool, calls one of the
// Open_Wnd methods and checks the outcome once that returns. whenRowShown lets a test step in at a
// chosen picture of a running batch, which is how stops and a full disk are timed. The format is
// picked by combo index: 0 writes JPG, 1 BMP and 2 PNG.
class CropBatchTest : public CroppingToolTest {
  protected:
    // Runs `atRow` on the GUI thread as the batch shows each row.
    void whenRowShown(std::function<void(int)> atRow) {
        // One watcher is kept at a time. Dropping the old one first stops an earlier test step
        // from firing again in a later batch, and passing an empty function switches watching off.
        QObject::disconnect(rowWatch_);
        QItemSelectionModel* selection = tool().ColList->selectionModel();
        rowWatch_ = QObject::connect(selection, &QItemSelectionModel::selectionChanged, selection, [this, atRow, selection] {
            // Selection changes also happen outside a batch, for example when the list is being
            // filled, so those are ignored, as is a cleared selection.
            if (tool().batchRunning() && !selection->selectedIndexes().isEmpty())
                atRow(selection->selectedIndexes().front().row());
        });
    }
    void TearDown() override {
        // The watcher's function may refer to local variables of the test body, which are gone by
        // now. It has to be cut off before the base class takes the tool down, in case that
        // changes the selection.
        QObject::disconnect(rowWatch_);
        CroppingToolTest::TearDown();
    }
    // The series input on S with the batch option `batchRow`, then Next and Crop All.
    void cropSeries(int batchRow, int format = 0) {
        // batchRow 0 makes a new series from the crops and batchRow 1 replaces the input series.
        // The values are captured by copy because the steps are stored first and run later.
        onTool([this, batchRow, format](Cropping_Tool& t) {
            t.input_option_matrix->row(2)->click();
            t.camera_list->setCurrentIndex(t.camera_list->findText(QStringLiteral("S")));
            t.batch_matrix->row(batchRow)->click();
            t.output_path->setText(path(QStringLiteral("out")));
            t.output_format_combo->setCurrentIndex(format);
            t.Next_Btn->click();
            t.crop_all_btn->click();
            finishBatch();
        });
        tool().Open_Wnd();
    }
    void pressStop() {
        // The answer is queued before the click, because the click itself raises the question.
        alerts->answer(0); // Yes, stop
        tool().progress->send_modls_wnd()->_stop_btn->click();
    }
    QByteArray bytesOf(const QString& file) const {
        // A file that cannot be opened gives an empty array, the same as an empty file.
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QMetaObject::Connection rowWatch_;
};

TEST_F(CropBatchTest, CropWritesTheSelectedPixelsAndShowsTheEndBox) {
    const QString a = picture(QStringLiteral("pics/a.png"), 240, 160);
    onTool([&](Cropping_Tool& t) {
        t.file_path->setText(a);
        t.output_path->setText(path(QStringLiteral("out/new")));
        t.output_format_combo->setCurrentIndex(2);
        t.Next_Btn->click();
        // The frame's top edge lies at 30 + 80 = 110 above the bottom of a picture 160 high, which
        // gives the 50 rows skipped from the top in the check below.
        t.canvasController->currentSelector()->Set_Selector_frame(tw::Rect(40, 30, 100, 80));
        t.crop_btn->click();
        // A single file goes back to the first screen.
        EXPECT_TRUE(t.Main_Screen_Box->isVisibleTo(t.window));
    });
    tool().Open_Wnd();
    const QString written = path(QStringLiteral("out/new/a.PNG"));
    // The selection measures up from the lower-left corner: rows 160 - 110 = 50 and on.
    EXPECT_EQ(magick::differenceFromCrop(a, QStringLiteral("100x80+40+50"), written, dir.path()), QStringLiteral("0"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Open_Export_Files")});
    EXPECT_EQ(alerts->messages(), QStringList());
    EXPECT_EQ(tool().croped_file, written);
}

// Follows the panel's count text during a folder batch, then checks the names, format and size of
// what was written. No selection is set, so the 100 x 100 results come from the tool's own
// starting selection.
TEST_F(CropBatchTest, AFolderBatchNamesByTheInputAndCountsOnThePanel) {
    for (const char* name : {"a", "b", "c"})
        picture(QStringLiteral("pics/%1.png").arg(QLatin1String(name)), 240, 160);
    QStringList texts;
    whenRowShown([&](int row) {
        Send_Modeless* panel = tool().progress->send_modls_wnd();
        if (row == 0)
            texts << panel->_curr_msg_cnt->text();
        if (row == 1) {
            // The test's clock is moved by hand, so the text at the second row does not depend on
            // how fast the machine runs. The text expected there ends in a space, unlike the first
            // one.
            clock->advance(0.5);
            texts << panel->_curr_msg_cnt->text();
        }
    });
    onTool([&](Cropping_Tool& t) {
        t.input_option_matrix->row(1)->click();
        t.folder_path->setText(path(QStringLiteral("pics")));
        t.output_path->setText(path(QStringLiteral("out")));
        t.output_format_combo->setCurrentIndex(2);
        t.Next_Btn->click();
        t.crop_all_btn->click();
        finishBatch();
        EXPECT_TRUE(t.Main_Screen_Box->isVisibleTo(t.window));
    });
    tool().Open_Wnd();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("0 / 3"), QStringLiteral("2 / 3 ")}));
    // The first picture written keeps its plain name, and later ones get an underscore and a count
    // from 1: a, b_1, c_2.
    for (const char* name : {"a.PNG", "b_1.PNG", "c_2.PNG"})
        EXPECT_EQ(run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h"),
                                                   path(QStringLiteral("out/") + QLatin1String(name))}),
                  QStringLiteral("PNG 100x100"))
            << name;
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Open_Export_Files")});
}

// The stop is pressed while the first picture is shown. That picture is still written and the
// second is not, so a stop takes effect between pictures and not in the middle of one. The tool
// then stays on the crop screen and shows no end box.
TEST_F(CropBatchTest, AStopAfterTheFirstPictureStaysOnTheCropScreen) {
    for (const char* name : {"a", "b", "c"})
        picture(QStringLiteral("pics/%1.png").arg(QLatin1String(name)), 90, 60);
    whenRowShown([&](int row) {
        if (row == 0)
            pressStop();
    });
    onTool([&](Cropping_Tool& t) {
        t.input_option_matrix->row(1)->click();
        t.folder_path->setText(path(QStringLiteral("pics")));
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        t.crop_all_btn->click();
        finishBatch();
        EXPECT_TRUE(t.Crop_Screen_Box->isVisibleTo(t.window));
    });
    tool().Open_Wnd();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("out/a.JPG"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/b_1.JPG"))));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(tool().batchRunning());
}

// A disk that takes the first crop and then no more: a single crop says why it wrote nothing,
// and a batch ends at the first crop it cannot write, says so and how far it got, and never shows
// its success box. BMP keeps every crop the same known size (100 x 80 pixels, some 24 KB).
TEST_F(CropBatchTest, ACropThatCannotBeWrittenIsSaidWithItsReasonAndNoSuccess) {
    for (const char* name : {"a", "b", "c"})
        picture(QStringLiteral("pics/%1.png").arg(QLatin1String(name)), 240, 160);
    const auto cropSelection = [](Cropping_Tool& t) {
        t.canvasController->currentSelector()->Set_Selector_frame(tw::Rect(40, 30, 100, 80));
    };
    {
        // 100 x 80 pixels at 3 bytes each are 24000 bytes, far over the 4096 allowed, so the write
        // fails partway. The limit lasts for this block alone; if it stayed, the first crop of the
        // batch below would fail too.
        Scoped_File_Size_Limit full(4096);
        ASSERT_TRUE(full.applied());
        onTool([&](Cropping_Tool& t) {
            t.file_path->setText(path(QStringLiteral("pics/a.png")));
            t.output_path->setText(path(QStringLiteral("single")));
            t.output_format_combo->setCurrentIndex(1);
            t.Next_Btn->click();
            cropSelection(t);
            t.crop_btn->click();
        });
        tool().Open_Wnd();
    }
    ASSERT_EQ(alerts->messages().size(), 1);
    EXPECT_TRUE(alerts->messages().front().startsWith(
        QStringLiteral("The file \"%1\" could not be written.\n").arg(path(QStringLiteral("single/a.BMP")))))
        << alerts->messages().front().toStdString();
    EXPECT_TRUE(alerts->messages().front().endsWith(QStringLiteral("File too large")));
    // The part written before the limit was hit must not be left behind as a file.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("single/a.BMP"))));
    EXPECT_TRUE(boxes.isEmpty());

    // The batch: the limit falls once the first crop is written.
    std::unique_ptr<Scoped_File_Size_Limit> full;
    whenRowShown([&](int row) {
        // By the time row 1 is shown, the first crop is on disk. That gives the expected count of
        // 1 of 3.
        if (row == 1)
            full = std::make_unique<Scoped_File_Size_Limit>(4096);
    });
    onTool([&](Cropping_Tool& t) {
        t.input_option_matrix->row(1)->click();
        t.folder_path->setText(path(QStringLiteral("pics")));
        t.output_path->setText(path(QStringLiteral("batch")));
        t.output_format_combo->setCurrentIndex(1);
        t.Next_Btn->click();
        t.crop_all_btn->click();
        finishBatch();
    });
    tool().Open_Wnd();
    // Lifted before the checks, so that nothing after the batch runs under the limit.
    full.reset();
    // The messages add up over both runs: one from the single crop and one from the batch. A
    // second failure message from the batch would make this 3.
    ASSERT_EQ(alerts->messages().size(), 2);
    EXPECT_TRUE(alerts->messages().back().contains(QStringLiteral("File too large")));
    EXPECT_TRUE(alerts->messages().back().endsWith(QStringLiteral("Cropping stopped there: 1 of 3 pictures were written.")))
        << alerts->messages().back().toStdString();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("batch/a.BMP"))));
    // Listing the whole folder shows both that the failed second crop left no partial file and
    // that the third was never begun.
    EXPECT_EQ(QDir(path(QStringLiteral("batch"))).entryList(QDir::Files), QStringList{QStringLiteral("a.BMP")});
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(tool().batchRunning());
}

// The new series must take a free name and list the crops in input order, while the file of S
// stays the same byte for byte. The new name joins the list of series, but S remains the chosen
// one.
TEST_F(CropBatchTest, ASeriesBatchMakesANewSeriesOfTheWrittenPictures) {
    const QString p = picture(QStringLiteral("pics/p.png"), 90, 60);
    const QString q = picture(QStringLiteral("pics/q.png"), 90, 60);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("S"), {p, q}));
    const QByteArray before = bytesOf(path(QStringLiteral("series/S.txt")));
    cropSeries(0, 2);
    // The free name is sought for the name alone; the file keeps the series extension.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("series/S (1).txt"))));
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("S (1)")),
              (QStringList{path(QStringLiteral("out/p.PNG")), path(QStringLiteral("out/q_1.PNG"))}));
    EXPECT_EQ(bytesOf(path(QStringLiteral("series/S.txt"))), before);
    EXPECT_EQ(tool().camera_list->currentText(), QStringLiteral("S"));
    EXPECT_NE(tool().camera_list->findText(QStringLiteral("S (1)")), -1);
}

// Runs the same replacing batch twice, first stopped and then completed. The first run leaves
// out/p.JPG behind, and the second run relies on it to raise the question about an existing file.
TEST_F(CropBatchTest, ReplacingASeriesHappensOnlyWhenTheBatchEnds) {
    const QString p = picture(QStringLiteral("pics/p.png"), 90, 60);
    const QString q = picture(QStringLiteral("pics/q.png"), 90, 60);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("S"), {p, q}));
    const QByteArray before = bytesOf(path(QStringLiteral("series/S.txt")));

    // Stopped: S stays byte for byte.
    whenRowShown([&](int row) {
        if (row == 0) {
            // Checked in the middle of the batch as well, since a file changed early and restored
            // at the stop would pass the later check.
            EXPECT_EQ(bytesOf(path(QStringLiteral("series/S.txt"))), before);
            pressStop();
        }
    });
    cropSeries(1);
    EXPECT_EQ(bytesOf(path(QStringLiteral("series/S.txt"))), before);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("out/p.JPG"))));

    // Through to the end: S now lists the written pictures. p.JPG is there already; Keep makes
    // the line name the kept copy's new file.
    whenRowShown([](int) {});
    // Answers are used in the order queued, so these two must follow the order of the questions:
    // the series first, then the file.
    alerts->answer(0); // the replace question: Yes
    alerts->answer(0); // p.JPG exists: Keep
    cropSeries(1);
    // The earlier run stopped before q, so q_1.JPG meets no existing file and keeps its name.
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("S")),
              (QStringList{path(QStringLiteral("out/p (1).JPG")), path(QStringLiteral("out/q_1.JPG"))}));
    // S is still the one series listed, so replacing did not leave a second one beside it.
    EXPECT_EQ(Get_datasheet_File_Name_Array(Data_Folder_Path), QStringList{QStringLiteral("S")});
}

// The direct crop returns 1 when it finishes and 0 when it is stopped, and leaves the new series'
// name in Crop_Direct_Series. Its files go into a folder named after that series and keep their
// plain names, q.JPG and not q_1.JPG.
TEST_F(CropBatchTest, ADirectSeriesCropMakesTheSeriesOfAPictureObject) {
    const QString p = picture(QStringLiteral("pics/p.jpg"), 90, 60);
    const QString q = picture(QStringLiteral("pics/q.jpg"), 90, 60);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("S"), {p, q}));
    onTool([](Cropping_Tool& t) {
        t.Crop_direct_Btn->click();
        finishBatch();
    });
    EXPECT_EQ(tool().Open_Wnd_Direct_Crop_Series(QStringLiteral("S")), 1);
    EXPECT_EQ(tool().Crop_Direct_Series, QStringLiteral("S (1)"));
    const QStringList written{path(QStringLiteral("cropped/S (1)/p.JPG")), path(QStringLiteral("cropped/S (1)/q.JPG"))};
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("S (1)")), written);
    for (const QString& file : written)
        EXPECT_EQ(run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m"), file}),
                  QStringLiteral("JPEG"));
    EXPECT_TRUE(boxes.isEmpty());

    // Stopped: 0, no unfinished series, the picture already written stays.
    whenRowShown([&](int row) {
        if (row == 0)
            pressStop();
    });
    EXPECT_EQ(tool().Open_Wnd_Direct_Crop_Series(QStringLiteral("S")), 0);
    // S (1) is taken by the first run, so this one works under S (2). Its folder holds the one
    // finished picture, but no series file may name it.
    EXPECT_FALSE(Series_File_Exists(Data_Folder_Path, QStringLiteral("S (2)")));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("cropped/S (2)/p.JPG"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("cropped/S (2)/q.JPG"))));
}

// Asks for 200 x 100 from a square crop. With the aspect ratio kept, the smaller side decides and
// the result is 100 x 100; without it, the picture is stretched to the full 200 x 100.
TEST_F(CropBatchTest, ResizingToAGivenSize) {
    const QString a = picture(QStringLiteral("pics/a.png"), 400, 400);
    for (const auto& [aspect, expected] : {std::pair{true, "100x100"}, std::pair{false, "200x100"}}) {
        SCOPED_TRACE(expected);
        // The copy is needed because lambdas could not capture a structured binding directly
        // before C++20.
        onTool([&, aspect = aspect](Cropping_Tool& t) {
            t.file_path->setText(a);
            t.output_path->setText(path(QStringLiteral("out")));
            t.output_option_matrix->row(1)->click();
            t.output_custom_name->setText(QStringLiteral("R"));
            t.output_format_combo->setCurrentIndex(2);
            t.Next_Btn->click();
            t.cropping_option_matrix->row(1)->click();
            EXPECT_TRUE(t.cropping_wid_size->isEnabled());
            t.width_Stepper->setValue(200);
            t.height_Stepper->setValue(100);
            t.aspect_ratio_chk->setChecked(aspect);
            t.crop_btn->click();
        });
        tool().Open_Wnd();
        EXPECT_EQ(run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%wx%h"),
                                                   path(QStringLiteral("out/R.PNG"))}),
                  QLatin1String(expected));
        // Both passes write R.PNG. Removing it keeps the second pass from meeting an existing
        // file, which would raise a question.
        QFile::remove(path(QStringLiteral("out/R.PNG")));
    }
}

// Covers a photograph with a face, a blank picture without one, and a series holding both. The
// photograph is fetched by a script, and the test is skipped, not failed, when it cannot be had.
TEST_F(CropBatchTest, CropByFace) {
    const QString photo = QStringLiteral(TAGWRIGHT_TEST_DATA "/astronaut.png");
    QProcess fetch;
    fetch.start(QStringLiteral("sh"), {QStringLiteral(TAGWRIGHT_FETCH_ASTRONAUT), photo});
    // The script gets up to 360000 ms, six minutes. A timeout, a failing exit code or a missing
    // file each count as not fetched.
    const bool fetched = fetch.waitForFinished(360000) && fetch.exitCode() == 0 && QFileInfo::exists(photo);
    if (!fetched)
        GTEST_SKIP() << "the astronaut photograph could not be had from python3-skimage: "
                     << fetch.readAllStandardError().trimmed().toStdString();
    QImage blank(200, 150, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString empty = path(QStringLiteral("pics/blank.png"));
    QDir().mkpath(path(QStringLiteral("pics")));
    ASSERT_TRUE(blank.save(empty));

    tw::Rect region;
    onTool([&](Cropping_Tool& t) {
        t.file_path->setText(photo);
        t.output_path->setText(path(QStringLiteral("out")));
        t.output_format_combo->setCurrentIndex(2);
        t.Next_Btn->click();
        t.cropping_option_matrix->row(2)->click();
        EXPECT_TRUE(t.Find_Face);
        EXPECT_TRUE(t.Face_Size_Text->isEnabled());
        const MSSScaledImage::Ratio r = t.originalImageRatio();
        // The selector's frame is in the scale of the picture on screen, and the ratio turns it
        // into the photograph's own pixels. It is read before the crop click, while the found
        // selection still stands.
        region = Crop_Region_Of_Selection(t.canvasController->currentSelector()->frame(), r.width, r.height);
        t.crop_btn->click();
    });
    tool().Open_Wnd();
    // Her face lies about x 190 to 250 and y 370 to 430 from the bottom of the photograph.
    EXPECT_LE(region.minX(), 190);
    // The region must enclose the whole face, and the width limit below keeps a selection of the
    // entire photograph from passing.
    EXPECT_GE(region.maxX(), 250);
    EXPECT_LE(region.minY(), 370);
    EXPECT_GE(region.maxY(), 430);
    EXPECT_LT(region.width(), 200);
    const QString size = run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h"),
                                                          path(QStringLiteral("out/astronaut.PNG"))});
    EXPECT_EQ(size, QStringLiteral("%1 %2").arg(qRound(region.width())).arg(qRound(region.height())));

    onTool([&](Cropping_Tool& t) {
        t.file_path->setText(empty);
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        t.cropping_option_matrix->row(2)->click();
        // Choosing the face option searches at once, so the result is known before Crop is
        // clicked.
        EXPECT_FALSE(t.Find_Face);
        t.crop_btn->click();
    });
    tool().Open_Wnd();
    EXPECT_EQ(alerts->messages().back(), QStringLiteral("No face was found in the picture."));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/blank.JPG"))));

    // A batch searches each picture in turn; the one without a face adds no line.
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("S"), {empty, photo}));
    onTool([&](Cropping_Tool& t) {
        t.input_option_matrix->row(2)->click();
        t.camera_list->setCurrentIndex(t.camera_list->findText(QStringLiteral("S")));
        t.output_path->setText(path(QStringLiteral("faces")));
        t.output_format_combo->setCurrentIndex(2);
        t.Next_Btn->click();
        t.cropping_option_matrix->row(2)->click();
        t.crop_all_btn->click();
        finishBatch();
    });
    tool().Open_Wnd();
    // The photograph is second in the series yet has no _1 in its name, because the blank picture
    // before it wrote nothing and so did not use up the plain name.
    EXPECT_EQ(Read_Series(Data_Folder_Path, QStringLiteral("S (1)")),
              QStringList{path(QStringLiteral("faces/astronaut.PNG"))});
}

} // namespace
} // namespace croptest
