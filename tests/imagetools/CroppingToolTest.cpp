// The crop tool's openings, its first screen and Next, and the crop screen: driven through the
// window's own controls inside the scripted modal run.
#include "CroppingToolFixture.h"

#include "imagetools/MSSCanvasController.h"
#include "imagetools/MSSScaledImage.h"
#include "model/FileHelpers.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"
#include "platform/Workspace.h"
#include "support/FixedFileChooser.h"
#include "support/TypedKeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace croptest {
namespace {

// Each test stores a script with onTool and only then opens the tool, because the script runs
// inside the opening call, while the window is up. The script fills fields, clicks buttons and
// checks the screens; what the opening returned, the alerts and the written files are checked
// after it. The tool is one shared instance, so whatever a test or an earlier opening leaves in it
// meets the next one, and tests that change a lasting choice put it back. Visibility is asked
// relative to the tool's window, which gives the right answer even when that window is not on the
// screen itself.
bool shown(QWidget* w) {
    return w->isVisibleTo(Cropping_Tool::defaultInstance().window);
}

// Three openings follow one another on the same instance, so controls hidden or shown by one of
// them would be caught if they were still in that state at the next.
TEST_F(CroppingToolTest, EachOpeningShowsItsOwnControls) {
    const QString a = picture(QStringLiteral("pics/a.png"), 120, 90);
    // The one series in the folder also fixes the length of the camera list checked further down:
    // the placeholder and S make two entries.
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("S"), {a}));

    // A direct crop first, then the full tool: its own buttons, not the direct ones.
    onTool([](Cropping_Tool& t) {
        EXPECT_FALSE(shown(t.Main_Screen_Box));
        EXPECT_TRUE(shown(t.Crop_Screen_Box));
        EXPECT_FALSE(shown(t.Croping_option_Box));
        EXPECT_FALSE(shown(t.ColList));
        EXPECT_FALSE(shown(t.button_box));
        EXPECT_TRUE(shown(t.Crop_direct_Btn));
        EXPECT_TRUE(shown(t.Close_direct_Btn));
        t.Close_direct_Btn->click();
    });
    // The script closed the window without cropping, and 0 is the answer for that; a crop that was
    // written answers 1.
    EXPECT_EQ(tool().Open_Wnd_Direct_To_Crop(a), 0);

    onTool([](Cropping_Tool& t) {
        EXPECT_TRUE(shown(t.Crop_Screen_Box));
        EXPECT_TRUE(shown(t.Croping_option_Box));
        EXPECT_TRUE(shown(t.ColList));
        EXPECT_FALSE(shown(t.crop_all_btn));
        // Row 2 is the batch series input, after the single file in row 0 and the folder in row 1.
        EXPECT_EQ(t.input_option_matrix->selectedRow(), 2);
        EXPECT_EQ(t.camera_list->currentText(), QStringLiteral("S"));
        EXPECT_EQ(t.ListData.size(), 1);
        t.Close_direct_Btn->click();
    });
    // The series was stored as "S" and is asked for as "s": the opening has to find it whatever
    // the case, and the list then shows the stored spelling.
    EXPECT_EQ(tool().Open_Wnd_Direct_Crop_Series(QStringLiteral("s")), 0);

    onTool([](Cropping_Tool& t) {
        EXPECT_TRUE(shown(t.Main_Screen_Box));
        EXPECT_FALSE(shown(t.Crop_Screen_Box));
        for (QWidget* w : std::initializer_list<QWidget*>{t.button_box, t.crop_btn, t.crop_all_btn, t.Open_Folder_Btn})
            EXPECT_TRUE(shown(w)) << w->objectName().toStdString();
        EXPECT_FALSE(shown(t.Crop_direct_Btn));
        EXPECT_FALSE(shown(t.Close_direct_Btn));
        EXPECT_TRUE(t.Next_Btn->isEnabled());
        EXPECT_FALSE(t.Back_Btn->isEnabled());
        EXPECT_EQ(t.output_custom_name->text(), QStringLiteral("Untitled"));
        EXPECT_FALSE(t.output_custom_name->isEnabled());
        EXPECT_FALSE(t.Face_Size_Text->isEnabled());
        EXPECT_EQ(t.camera_list->itemText(0), QStringLiteral("<--Select-->"));
        EXPECT_EQ(t.camera_list->count(), 2);
        t.Cancel_Btn->click();
    });
    EXPECT_EQ(tool().Open_Wnd(), 0);
    // The checks above sit in scripts, and an opening that showed no window would skip them and
    // could still answer 0. Three recorded windows prove that all three scripts ran.
    EXPECT_EQ(runner->ran.size(), 3u);
}

// Next has to name the one thing that is missing and keep the first screen. Each case leaves out
// or spoils a single entry, so the message cannot come from another check.
TEST_F(CroppingToolTest, NextRefusesWhatIsMissingAndStaysOnTheFirstScreen) {
    const QString a = picture(QStringLiteral("pics/a.png"), 120, 90);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("S"), {a}));
    struct Case {
        const char* name;
        // The row clicked in the input choice: 0 for a file, 1 for a folder, 2 for a series.
        int input;
        bool withInput;
        bool withOutput;
        QString customName; // empty: named by the input
        QString message;
    };
    // The order matters: the first three cases fill the output folder and the fourth expects it to
    // be missing, so the cases also show that an entered path does not survive into the next
    // opening. The last case gives a name of blanks and slashes only, which counts as no name.
    const std::vector<Case> cases = {
        {"no file", 0, false, true, {}, QStringLiteral("Please select input image file path.")},
        {"no folder", 1, false, true, {}, QStringLiteral("Please select input folder path.")},
        {"no series", 2, false, true, {}, QStringLiteral("Please select batch series.")},
        {"no output", 0, true, false, {}, QStringLiteral("Please select output folder path.")},
        {"custom name of nothing", 0, true, true, QStringLiteral("  //  "), QStringLiteral("Please select output file custom name.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script captures the case by reference, which holds because the window is opened
        // further down in the same pass of the loop.
        onTool([&](Cropping_Tool& t) {
            t.input_option_matrix->row(c.input)->click();
            // All three inputs are filled whichever row is chosen, so the case does not need to
            // know which field belongs to its row.
            if (c.withInput) {
                t.file_path->setText(a);
                t.folder_path->setText(path(QStringLiteral("pics")));
                // Index 0 is the placeholder, so the only series stands at 1.
                t.camera_list->setCurrentIndex(1);
            }
            if (c.withOutput)
                t.output_path->setText(path(QStringLiteral("out")));
            // A null name means the case leaves the output choice alone. Otherwise the custom row
            // has to be clicked first, because the name field is disabled until then.
            if (!c.customName.isNull()) {
                t.output_option_matrix->row(1)->click();
                EXPECT_TRUE(t.output_custom_name->isEnabled());
                t.output_custom_name->setText(c.customName);
            }
            t.Next_Btn->click();
            EXPECT_TRUE(shown(t.Main_Screen_Box));
            EXPECT_FALSE(shown(t.Crop_Screen_Box));
        });
        // The alerts pile up over the cases, so the count is taken before each opening. Exactly
        // one more may follow, and checking that first also makes sure there is a last message to
        // read.
        const qsizetype before = alerts->messages().size();
        tool().Open_Wnd();
        ASSERT_EQ(alerts->messages().size(), before + 1);
        EXPECT_EQ(alerts->messages().back(), c.message);
    }
}

TEST_F(CroppingToolTest, AFolderListsItsPicturesSortedWhateverTheCaseOfTheirExtensions) {
    // Makes the folder and its subfolder in one call. With the text file beside it the folder is
    // not empty, yet holds no picture, which is the case the message is about.
    QDir(path(QStringLiteral("empty/sub"))).mkpath(QStringLiteral("."));
    QFile text(path(QStringLiteral("empty/notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    onTool([&](Cropping_Tool& t) {
        t.input_option_matrix->row(1)->click();
        t.folder_path->setText(path(QStringLiteral("empty")));
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        EXPECT_TRUE(shown(t.Main_Screen_Box));
    });
    tool().Open_Wnd();
    EXPECT_EQ(alerts->messages(),
              QStringList{QStringLiteral("The selected folder does not contains any image with supported extension.")});

    // The pictures are made in the order c, b, a, so the sorted list below cannot simply be the
    // order of their creation.
    picture(QStringLiteral("mixed/c.PNG"), 60, 40);
    picture(QStringLiteral("mixed/b.jpg"), 60, 40);
    // Qt writes no GIF: ImageMagick makes it.
    run(QStringLiteral("convert"), {picture(QStringLiteral("mixed/a.png"), 60, 40), path(QStringLiteral("mixed/a.gif"))});
    // The PNG was only the source for the GIF. Left in place it would be a fourth picture in the
    // list.
    QFile::remove(path(QStringLiteral("mixed/a.png")));
    onTool([&](Cropping_Tool& t) {
        t.input_option_matrix->row(1)->click();
        t.folder_path->setText(path(QStringLiteral("mixed")));
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        EXPECT_TRUE(shown(t.Crop_Screen_Box));
        QStringList listed;
        // Column 2 of the table holds the file name, and the rows are read from the model in the
        // order the user sees them.
        for (int i = 0; i < t.ColList->model()->rowCount(); ++i)
            listed << t.ColList->model()->index(i, 2).data().toString();
        EXPECT_EQ(listed, (QStringList{QStringLiteral("a.gif"), QStringLiteral("b.jpg"), QStringLiteral("c.PNG")}));
        // The first picture of the sorted list is loaded without a click in the table.
        EXPECT_EQ(t.Crop_Input_Path, path(QStringLiteral("mixed/a.gif")));
        EXPECT_FALSE(t.Next_Btn->isEnabled());
        EXPECT_TRUE(t.Back_Btn->isEnabled());
        t.Back_Btn->click();
        EXPECT_TRUE(shown(t.Main_Screen_Box));
        // Going back changes the screen only; the three listed pictures are still held.
        EXPECT_EQ(t.ListData.size(), 3);
    });
    tool().Open_Wnd();
}

TEST_F(CroppingToolTest, SeriesWithoutPicturesAndTheNewSeriesQuestion) {
    // Lines naming files that are not there: the direct opening answers 0 without a window.
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("Gone"),
                             {path(QStringLiteral("missing.jpg")), path(QStringLiteral("also.png"))}));
    EXPECT_EQ(tool().Open_Wnd_Direct_Crop_Series(QStringLiteral("Gone")), 0);
    // No window was recorded, so the refusal came before any modal run and the user sees just the
    // message.
    EXPECT_TRUE(runner->ran.empty());
    EXPECT_EQ(alerts->messages(),
              QStringList{QStringLiteral("The selected series does not contains any image with supported extension.")});

    const QString p = picture(QStringLiteral("pics/p.jpg"), 80, 60);
    ASSERT_TRUE(Write_Series(Data_Folder_Path, QStringLiteral("S"), {p}));
    // The answer has to be queued before the opening, since the question is asked in the middle of
    // the script, during the click on Next.
    alerts->answer(1); // No
    onTool([&](Cropping_Tool& t) {
        t.input_option_matrix->row(2)->click();
        // Two series exist by now, so S is looked up by its text rather than by a fixed index.
        t.camera_list->setCurrentIndex(t.camera_list->findText(QStringLiteral("S")));
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        EXPECT_TRUE(shown(t.Main_Screen_Box));
        // The list is already filled when the question is asked: answering No keeps the first
        // screen but does not empty it.
        ASSERT_EQ(t.ListData.size(), 1);
        EXPECT_EQ(t.ListData.front().Image_Path, p);
    });
    tool().Open_Wnd();
    EXPECT_EQ(alerts->messages().back(),
              QStringLiteral("This action will create new batch series with all new cropped images.\nAre you sure you want to continue?"));
}

TEST_F(CroppingToolTest, TheSelectionFollowsEachNewPicture) {
    const QString big = picture(QStringLiteral("pics/big.png"), 400, 300);
    const QString small = picture(QStringLiteral("pics/small.png"), 100, 80);
    onTool([&](Cropping_Tool& t) {
        t.file_path->setText(big);
        t.output_path->setText(path(QStringLiteral("out")));
        t.Next_Btn->click();
        ASSERT_TRUE(t.canvasController->currentSelector());
        // No selection yet: the first one.
        EXPECT_EQ(t.canvasController->currentSelector()->frame(), (tw::Rect{10, 10, 100, 100}));
        EXPECT_EQ(t.canvasController->selectors().size(), 1u);

        // Inside the next picture the selection stays; outside it moves to the far corner.
        t.canvasController->currentSelector()->Set_Selector_frame(tw::Rect(50, 40, 60, 50));
        // The selection reaches to 110 by 90, past the edges of this 100 by 80 picture, and still
        // stays. Starting within the picture is enough here; it need not fit as a whole.
        t.Load_Image_File(small);
        EXPECT_EQ(t.canvasController->currentSelector()->frame(), (tw::Rect{50, 40, 60, 50}));
        t.Load_Image_File(big);
        // Set while the big picture is loaded, where it fits. Its origin at 300, 200 then lies
        // wholly beyond the small one.
        t.canvasController->currentSelector()->Set_Selector_frame(tw::Rect(300, 200, 60, 50));
        t.Load_Image_File(small);
        const tw::Rect area = t.canvasController->canvasFrame();
        EXPECT_EQ(area.width(), 100);
        EXPECT_EQ(area.height(), 80);
        // The far corner is the picture's size less the selection's: 100 - 60 = 40 across and 80 -
        // 50 = 30 down. The selection keeps its own size.
        EXPECT_EQ(t.canvasController->currentSelector()->frame(), (tw::Rect{40, 30, 60, 50}));
        EXPECT_TRUE(t.canvasController->currentSelector()->draw_selector_or_not());
    });
    tool().Open_Wnd();
}

// The ratio is displayed size over picture size, asked of the tool directly without opening its
// window. The pictures are sized from the drawing rectangle, so the expected numbers hold whatever
// its size is.
TEST_F(CroppingToolTest, TheDisplayRatioByScaling) {
    Cropping_Tool& t = tool();
    const tw::Rect d = t.Modified_image->drawingRect();
    struct Case {
        int scaling;
        double w, h; // the picture in units of the drawing rectangle
        MSSScaledImage::Ratio ratio;
    };
    // With scaling 0 a picture smaller than the rectangle is not enlarged and stays at 1, while
    // one twice as large in both directions gets 0.5. With scaling 1 each direction goes its own
    // way: twice as wide but equally high gives 0.5 and 1.
    for (const Case& c : {Case{0, 0.5, 0.25, {1, 1}}, Case{0, 2, 2, {0.5, 0.5}}, Case{1, 2, 1, {0.5, 1}}}) {
        SCOPED_TRACE(c.scaling);
        QImage image(int(d.width() * c.w), int(d.height() * c.h), QImage::Format_RGB32);
        image.fill(Qt::gray);
        t.Modified_image->setImageScaling(c.scaling);
        t.Modified_image->setImage(tw::Picture::fromImage(image));
        EXPECT_EQ(t.originalImageRatio(), c.ratio);
    }
    // The image view belongs to the shared tool, so the scaling changed by the cases must not stay
    // behind for later tests.
    t.Modified_image->setImageScaling(MSSScaledImage::ScaleProportionallyDown);
}

// The size and face margin fields, typed into key by key: a whole number of pixels in the
// stepper's range is taken when the edit ends; any other text is refused with the range and the
// field shows the stepper's number again, the number the crop uses.
TEST_F(CroppingToolTest, TheSizeFieldsRefuseWhatTheirSteppersCannotHold) {
    Cropping_Tool& t = tool();
    // Row 1 is the choice that enables the size fields, and a disabled field would take no keys.
    t.cropping_option_matrix->row(1)->click();
    ASSERT_TRUE(t.width_Text->isEnabled());
    typeKeysAndTab(t.width_Text, QStringLiteral("640"));
    EXPECT_EQ(t.width_Stepper->value(), 640);
    EXPECT_EQ(t.width_Text->text(), QStringLiteral("640"));
    EXPECT_TRUE(alerts->messages().isEmpty());
    const std::tuple<QLineEdit*, tw::Stepper*, QString> pairs[] = {
        {t.width_Text, t.width_Stepper, QStringLiteral("px")},
        {t.height_Text, t.height_Stepper, QStringLiteral("px")},
        {t.Face_Size_Text, t.Face_Size_Stepper, QStringLiteral("%")}};
    QStringList bad = numberFieldBadTexts();
    bad << QStringLiteral("12.5") << QStringLiteral("0");
    for (const auto& [field, stepper, unit] : pairs) {
        // Read once for each field: a refused text must leave the stepper alone, so the same
        // number holds through all the bad texts. For the width it is the 640 typed above.
        const int before = stepper->value();
        for (const QString& typed : bad) {
            if (typed == QLatin1String("0") && stepper->minimum() == 0)
                continue; // no face margin is a margin
            SCOPED_TRACE(
                qPrintable(field->objectName() + QStringLiteral(" <- '") + typed + QLatin1Char('\'')));
            // The new message will stand at this index, because the list only grows during the
            // test.
            const qsizetype told = alerts->messages().size();
            typeKeysAndTab(field, typed);
            EXPECT_EQ(stepper->value(), before);
            EXPECT_EQ(field->text(), QString::number(before));
            ASSERT_EQ(alerts->messages().size(), told + 1);
            EXPECT_EQ(alerts->messages().value(told),
                      QStringLiteral("%1 must be a whole number between %2 and %3 %4.")
                          .arg(field->accessibleName())
                          .arg(stepper->minimum())
                          .arg(stepper->maximum())
                          .arg(unit));
        }
    }
    // The stepper sets its field.
    t.height_Stepper->setValue(321);
    EXPECT_EQ(t.height_Text->text(), QStringLiteral("321"));
    // Returns the shared tool to the choice without a fixed size, and shows that the fields are
    // disabled again with it.
    t.cropping_option_matrix->row(0)->click();
    EXPECT_FALSE(t.width_Text->isEnabled());
}

TEST_F(CroppingToolTest, ADirectCropWritesAFreeNameInTheCroppedFolder) {
    const QString a = picture(QStringLiteral("pics/a.jpg"), 200, 150);
    // Takes the name the crop would get. The new file then has to become "a (1).JPG", and this one
    // must not be overwritten.
    ASSERT_TRUE(gradient(10, 10).save(path(QStringLiteral("cropped/a.JPG")), "JPG"));
    onTool([](Cropping_Tool& t) {
        // A failed ASSERT leaves only the script, not the test, so the checks after the opening
        // still run.
        ASSERT_TRUE(t.canvasController->currentSelector());
        t.Crop_direct_Btn->click();
    });
    EXPECT_EQ(tool().Open_Wnd_Direct_To_Crop(a), 1);
    EXPECT_EQ(tool().Crop_Direct_Path, path(QStringLiteral("cropped/a (1).JPG")));
    // The format is read from the file's content, not from its name. The size is that of the first
    // selection, 100 by 100, which fits into the 200 by 150 picture.
    EXPECT_EQ(run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %wx%h"),
                                               tool().Crop_Direct_Path}),
              QStringLiteral("JPEG 100x100"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(CroppingToolTest, ADirectCropWhoseFolderCannotBeMadeSaysWhichAndWritesNothing) {
    const QString a = picture(QStringLiteral("pics/a.jpg"), 200, 150);
    // A plain file where a folder is needed: no folder can be made below it, whatever rights the
    // test runs with.
    QFile blocker(path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // TearDown puts the saved path back, so the change ends with this test.
    Cropped_Img_Path = path(QStringLiteral("blocker/cropped"));
    onTool([](Cropping_Tool& t) {
        ASSERT_TRUE(t.canvasController->currentSelector());
        t.Crop_direct_Btn->click();
    });
    EXPECT_EQ(tool().Open_Wnd_Direct_To_Crop(a), 0);
    EXPECT_EQ(alerts->messages(),
              QStringList{QStringLiteral("The folder \"%1\" cannot be created.").arg(path(QStringLiteral("blocker/cropped")))});
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("blocker"))).isFile());
}

TEST_F(CroppingToolTest, BrowseButtonsFillTheirFieldsAndOpenFolderOpensTheOutput) {
    auto chooser = std::make_shared<FixedChooser>();
    // The chooser and the opener are set for the whole program. The former ones are kept here and
    // put back at the end.
    auto previous = tw::setFileChooser(chooser);
    QStringList opened;
    // The opener writes into a local list by reference, so it must be replaced before the test
    // returns.
    auto previousOpener = tw::setWorkspaceOpener([&opened](const QString& p) {
        opened << p;
        return true;
    });
    Cropping_Tool& t = tool();
    struct Case {
        int inputRow; // which makes the button's box usable
        QPushButton* button;
        QLineEdit* field;
        tw::FileChooserKind kind;
    };
    for (const Case& c : {Case{0, t.File_Browse_Btn, t.file_path, tw::FileChooserKind::Open},
                          Case{1, t.Folder_Browse_Btn, t.folder_path, tw::FileChooserKind::Folder},
                          Case{2, t.Output_Browse_Btn, t.output_path, tw::FileChooserKind::Folder}}) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        // A known text shows the difference between a cancelled choice, which leaves it, and an
        // accepted one, which replaces it.
        c.field->setText(QStringLiteral("kept"));
        chooser->path.clear(); // cancelled: nothing changes
        t.input_option_matrix->row(c.inputRow)->click();
        ASSERT_TRUE(c.button->isEnabled());
        c.button->click();
        EXPECT_EQ(c.field->text(), QStringLiteral("kept"));
        chooser->path = path(QStringLiteral("chosen"));
        c.button->click();
        EXPECT_EQ(c.field->text(), chooser->path);
        EXPECT_EQ(chooser->requests.back().kind, c.kind);
    }
    // The first request came from the file button, the only one of the three that picks a picture.
    EXPECT_EQ(chooser->requests.front().extensions, Allowd_Image_fileTypes_List());
    // The output field was filled last in the loop, so this is the folder to open. It need not
    // exist, because the opener only notes the path.
    t.Open_Folder_Btn->click();
    EXPECT_EQ(opened, QStringList{path(QStringLiteral("chosen"))});
    // With no program to show folders the button says so and names the folder.
    tw::setWorkspaceOpener([](const QString&) { return false; });
    const qsizetype before = alerts->messages().size();
    t.Open_Folder_Btn->click();
    ASSERT_EQ(alerts->messages().size(), before + 1);
    EXPECT_EQ(alerts->messages().back(),
              QStringLiteral("No program could open \"%1\".").arg(QDir::toNativeSeparators(path(QStringLiteral("chosen")))));
    tw::setWorkspaceOpener(previousOpener);
    tw::setFileChooser(previous);
}

} // namespace
} // namespace croptest
