// The picture and signature panels: the file commands, the filters and their reset.
#include "PanelFixture.h"
#include "imagetools/FilterChain.h"
#include "imagetools/ImageToolWindows.h"

#include "model/ImageProcesser.h"
#include "model/SKTImage.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "platform/FileChooser.h"

#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

namespace {

// Answers every file panel with one path (empty: cancelled).
class FixedChooser : public tw::FileChooser {
  public:
    QString path;
    QString choose(const tw::FileChooserRequest&) override { return path; }
};

// Hands every picture back unchanged and records the settings it was given.
class RecordingChain : public ImageProcesser {
  public:
    // Kept in call order, so the last entry is what the latest change asked for.
    std::vector<ImageFilterSettings> given;
    tw::Picture Get_Processed_Image_Full_Combined(const tw::Picture& picture,
                                                  const ImageFilterSettings& settings) override {
        given.push_back(settings);
        return picture;
    }
};

// Adds a file chooser and a recording filter chain to the window, so tests see which settings
// reach the filters without depending on filtered pixels.
struct PicturePanel : PanelWindow {
    QTemporaryDir folder;
    std::shared_ptr<FixedChooser> chooser = std::make_shared<FixedChooser>();
    std::shared_ptr<tw::FileChooser> previousChooser;
    RecordingChain chain;

    void SetUp() override {
        PanelWindow::SetUp();
        previousChooser = tw::setFileChooser(chooser);
        Set_Image_Processer(&chain);
    }
    // The program holds a bare pointer to chain, a member that is destroyed before the window in
    // the base. Clearing it here keeps the window from reaching a dead object while it closes.
    void TearDown() override {
        Set_Image_Processer(nullptr);
        tw::setFileChooser(previousChooser);
        PanelWindow::TearDown();
    }
    // The same name gives the same path and writes the file anew, so tests also call this later
    // just to get a path back for a comparison.
    QString png(const QString& name) {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = folder.filePath(name);
        image.save(path);
        return path;
    }
    // The path is set before the picture goes on the label. Objects are inserted at the end of the
    // list, so the indexes passed to select follow the order in which they were added.
    std::shared_ptr<SKTImage> picture(const QString& path) {
        auto made = std::make_shared<SKTImage>();
        made->setFilePath(path);
        return add(made);
    }
};

TEST_F(PicturePanel, BrowseWorksOnOnePicture) {
    const QString first = png(QStringLiteral("a.png"));
    auto one = picture(first);
    auto two = picture(png(QStringLiteral("b.png")));
    chooser->path = png(QStringLiteral("c.png"));
    // With two pictures selected the command cannot tell which one is meant, so it must raise the
    // alert and leave the first picture's file alone.
    select({0, 1});
    find<QPushButton>("Image_Browse_btn")->click();
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Please select only one image control to 'Browse Image'.")});
    EXPECT_EQ(one->FilePath(), first);

    // A picture and a text: the picture takes the file, even when the text was clicked last.
    view->removeGraphicsAtIndexes({1});
    auto text = add(std::make_shared<SKTText>());
    const QString textPath = text->FilePath();
    select({0, 1});
    // Set after select, which has just shown the picture. This makes the text the current object,
    // as if it had been clicked last.
    view->_Selected_Graphic = text.get();
    find<QPushButton>("Image_Browse_btn")->click();
    EXPECT_EQ(one->FilePath(), chooser->path);
    EXPECT_EQ(one->Text_Value, chooser->path);
    EXPECT_EQ(text->FilePath(), textPath);

    chooser->path.clear();
    // An empty path stands for a cancelled panel: the picture keeps c.png from the browse before.
    find<QPushButton>("Image_Browse_btn")->click();
    EXPECT_TRUE(Library_Selected_Image.isEmpty());
    EXPECT_EQ(one->FilePath(), png(QStringLiteral("c.png")));
}

TEST_F(PicturePanel, AMissingFileShowsTheWarning) {
    const QString path = png(QStringLiteral("gone.png"));
    picture(path);
    select({0});
    EXPECT_TRUE(find<QLabel>("image_error_label")->isHidden());
    // The file goes only after the picture was selected, so the warning is still hidden. The next
    // control used in the panel is what makes it appear.
    QFile::remove(path);
    find<QCheckBox>("Image_Gray_Scale_chk")->click();
    EXPECT_FALSE(find<QLabel>("image_error_label")->isHidden());
}

TEST_F(PicturePanel, ResetAsksFirst) {
    picture(png(QStringLiteral("a.png")));
    select({0});
    auto* hue = find<QSlider>("Hue_slidr");
    hue->setValue(120);
    // Answers are given by button index, and this one refuses, so hue has to stay at 120.
    alerts->answer(1); // No
    find<QPushButton>("Image_reset_btn")->click();
    EXPECT_EQ(hue->value(), 120);
    // With nothing selected, the confirmed reset still puts the sliders back, but there is no
    // object to change and so no undo step.
    view->changeSelectionIndexes({});
    const int before = snapshots();
    alerts->answer(0); // Yes
    find<QPushButton>("Image_reset_btn")->click();
    EXPECT_EQ(hue->value(), 0);
    // The sliders do not all rest at zero: this one goes back to 10000 while hue goes to 0.
    EXPECT_EQ(find<QSlider>("Trsp_slidr")->value(), 100 * 100);
    EXPECT_EQ(snapshots(), before);
}

TEST_F(PicturePanel, SlidersGoToEveryPictureWhoseFilesStayTheirOwn) {
    const QString a = png(QStringLiteral("a.png"));
    const QString b = png(QStringLiteral("b.png"));
    auto one = picture(a);
    auto two = picture(b);
    select({0, 1});
    // Drops whatever was recorded while the pictures were placed and selected, so the entries
    // below come from the slider alone.
    chain.given.clear();
    // The slider counts in hundredths: 3760 is stored as 37.6 on both pictures. The filter
    // settings take whole numbers, and the fraction is cut off, giving 37 and not 38.
    find<QSlider>("Rotate_slidr")->setValue(3760);
    EXPECT_FLOAT_EQ(one->rotate_image, 37.6f);
    EXPECT_FLOAT_EQ(two->rotate_image, 37.6f);
    ASSERT_FALSE(chain.given.empty());
    EXPECT_EQ(chain.given.back().rotation, 37);
    // Only the slider's value is shared. Each picture must keep its own path, even though the
    // panel shows just the first one.
    EXPECT_EQ(one->FilePath(), a);
    EXPECT_EQ(two->FilePath(), b);
}

TEST_F(PicturePanel, CropOfASpreadsheetPictureDoesNothing) {
    auto one = picture(png(QStringLiteral("a.png")));
    // Set before the selection, so the panel already knows the source type when Crop is clicked.
    // The click must then raise no alert and leave the path as it is.
    one->data_source_type = 2;
    select({0});
    find<QPushButton>("Image_Crop_btn")->click();
    EXPECT_TRUE(alerts->messages().isEmpty());
    EXPECT_EQ(one->FilePath(), png(QStringLiteral("a.png")));
}

TEST_F(PicturePanel, ASignatureBrowsesForAPng) {
    auto signature = std::make_shared<SKTSignature>();
    // Chosen before the object is placed and selected, since the first tab is expected to be named
    // Signature for this kind.
    signature->Set_Sign_Or_FP(QStringLiteral("S"));
    add(signature);
    select({0});
    EXPECT_EQ(tabLabels().value(0), QStringLiteral("Signature"));
    chooser->path = png(QStringLiteral("sign.png"));
    find<QPushButton>("Sign_Browse_btn")->click();
    EXPECT_EQ(signature->FilePath(), chooser->path);
    EXPECT_EQ(find<QPlainTextEdit>("Sign_image_path")->toPlainText(), chooser->path);
}

// The crop tool answering for a series: it made the series "Cropped".
class SeriesCropTool : public ImageToolWindows {
  public:
    // Remembers which series the panel asked to have cropped.
    QString asked;
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString&) override { return {}; }
    int Open_Wnd_Direct_Crop_Series(const QString& series) override {
        asked = series;
        return 1;
    }
    QString Crop_Direct_Series() const override { return QStringLiteral("Cropped"); }
};

TEST_F(PicturePanel, ASeriesCropSelectsTheNewSeries) {
    // The data folder is a global, so it is pointed at a temporary folder for the click and put
    // back afterwards.
    const QString keptFolder = Data_Folder_Path;
    Data_Folder_Path = folder.filePath(QStringLiteral("series"));
    ASSERT_TRUE(QDir().mkpath(Data_Folder_Path));
    const QString first = png(QStringLiteral("first.png"));
    const QString cropped = png(QStringLiteral("cropped.png"));
    for (const auto& [name, value] : {std::pair{QStringLiteral("Photos"), first}, std::pair{QStringLiteral("Cropped"), cropped}}) {
        // Each series is a text file named after it, here with one picture path on its single
        // line. The file closes at the end of each round, so both are complete before the panel
        // reads them.
        QFile file(Data_Folder_Path + QLatin1Char('/') + name + QStringLiteral(".txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((value + QLatin1Char('\n')).toUtf8());
    }
    auto tool = std::make_shared<SeriesCropTool>();
    auto previous = setImageToolWindows(tool);
    auto one = picture(first);
    // Source type 1 with a list name makes this a picture fed from a series, so Crop asks the tool
    // for the whole series and not for one file.
    one->data_source_type = 1;
    one->Set_Batch_List_Name(QStringLiteral("Photos"));
    select({0});
    find<QPushButton>("Image_Crop_btn")->click();
    // Put back as soon as the click is done. The test still owns the tool through its own pointer
    // and can read what was asked.
    setImageToolWindows(previous);
    Data_Folder_Path = keptFolder;

    EXPECT_EQ(tool->asked, QStringLiteral("Photos"));
    auto* series = find<QComboBox>("Batch_Series");
    EXPECT_EQ(series->currentText(), QStringLiteral("Cropped"));
    EXPECT_EQ(one->batch_list_name, QStringLiteral("Cropped"));
    // Choosing the new series also moves the picture on to the file listed in Cropped.txt.
    EXPECT_EQ(one->FilePath(), cropped);
    EXPECT_FALSE(Not_Draw_Only_Prop_Change) << "the panel guard is cleared after the refresh";
}

// A picture placed with the picture tool, then filtered through the panel's own controls: the
// canvas shows each change.
TEST_F(PicturePanel, APicturePlacedWithTheToolIsFilteredThroughThePanel) {
    // A real filter chain takes the place of the recording one, which returns pictures unchanged
    // and could never alter the canvas.
    FilterChainProcesser filters;
    Set_Image_Processer(&filters);
    const QString path = folder.filePath(QStringLiteral("colour.png"));
    QImage colour(60, 40, QImage::Format_ARGB32);
    // A strong red, because a grey fill would look the same after the grey scale filter.
    colour.fill(QColor(200, 40, 40));
    ASSERT_TRUE(colour.save(path));
    chooser->path = path;
    c->design.Image_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 1u);
    ASSERT_EQ(view->graphics().front()->kind(), GraphicKind::Image);
    select({0});
    EXPECT_EQ(find<QLabel>("properties_title")->text().isEmpty(), false);
    // Taken after the selection, so anything the selection draws is in both pictures and only the
    // filter can make them differ.
    QImage pixels = view->grab().toImage();
    find<QCheckBox>("Image_Gray_Scale_chk")->click();
    EXPECT_TRUE(view->graphics().front()->gray_Scale);
    QImage now = view->grab().toImage();
    EXPECT_NE(now, pixels) << "grey scale";
    // Moves the baseline on, so brightness is compared with the grey picture and not with the
    // coloured one.
    pixels = now;
    // The slider's 50 is stored as the fraction 0.5.
    find<QSlider>("Brt_slidr")->setValue(50);
    EXPECT_FLOAT_EQ(view->graphics().front()->brt_val, 0.5f);
    EXPECT_NE(view->grab().toImage(), pixels) << "brightness";
}

} // namespace
