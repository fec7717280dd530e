// The picture library over a fixture resource folder, its buttons clicked by a scripted modal run.
#include "imagetools/ImageBrowser.h"
#include "imagetools/ImageToolWindows.h"
#include "imagetools/Image_Library.h"
#include "model/Globals.h"
#include "platform/FileChooser.h"
#include "support/FixedFileChooser.h"
#include "support/ResourcePathOverride.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the resource path at a temporary folder and drives the one shared Image_Library through
// scripted modal runs. That instance outlives each test, so its list, slider and choice can still
// be read after a run, and also linger into the next one.
class LibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running without a fixture folder.
        ASSERT_TRUE(resources_.isValid());
        // Gives every test the same starting mode, whatever the previous one left in the shared
        // instance.
        library().control_or_BG = QStringLiteral("C");
    }
    void TearDown() override { tw::setFileChooser(previousChooser_); }

    static Image_Library& library() { return Image_Library::defaultInstance(); }

    // A picture file of the fixture folder `folder`.
    QString addPicture(const char* folder, const char* name, QColor colour = Qt::red) {
        QDir(resources_.path()).mkpath(QString::fromLatin1(folder));
        const QString path = QDir(resources_.path()).filePath(QString::fromLatin1(folder) + QLatin1Char('/') +
                                                               QString::fromLatin1(name));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        const QString suffix = QFileInfo(path).suffix().toLower();
        // Qt has no GIF writer, so a .gif name gets PNG data. Other names pass their suffix in
        // capitals as the format, so "b.PNG" and "z.png" are both written as PNG.
        const char* format = suffix == QLatin1String("gif") ? "PNG" : nullptr; // contents do not matter
        // If the picture cannot be encoded, an empty file is created in its place, because the
        // listing tests need the name on disk and not the pixels.
        EXPECT_TRUE(picture.save(path, format ? format : suffix.toUpper().toLatin1().constData()) ||
                    QFile(path).open(QIODevice::WriteOnly));
        return path;
    }

    // Runs the library in `mode`; `script` acts on the open window and the run answers the code
    // the window ended with (0 when it was not ended).
    int open(const QString& mode, const std::function<void(Image_Library&)>& script) {
        library().control_or_BG = mode;
        // The stored lambda refers to this call's script argument, so it must not run after open
        // has returned. A test that starts the window another way sets its own script first.
        runner_->script = [&](QDialog& window) {
            int ended = 0;
            // The buttons end the window while the script is still running, so the code is caught
            // from the signal at that moment.
            auto connection = QObject::connect(&window, &QDialog::finished, [&](int code) { ended = code; });
            script(library());
            // The window lives on after this run; a connection left in place would write to the
            // local variable ended after it is gone.
            QObject::disconnect(connection);
            return ended;
        };
        return library().Open_Library_Window();
    }

    // Reads the library's own list and not the grid, so the order tests check what the data source
    // holds.
    QStringList titles() const {
        QStringList shown;
        for (int i = 0; i < library().numberOfItemsInImageBrowser(); ++i)
            shown << library().imageBrowser_itemAtIndex(i).imageTitle();
        return shown;
    }

    void useChooser(const QString& path) {
        // A new chooser for each call starts with no recorded requests, which lets a test count
        // exactly one per case.
        chooser_ = std::make_shared<FixedChooser>();
        chooser_->path = path;
        previousChooser_ = tw::setFileChooser(chooser_);
    }

    // Must stay declared before resourcePath_, whose initialiser reads its path. Members are
    // destroyed in reverse, so the folder also outlives the override.
    QTemporaryDir resources_;
    tw::test::ResourcePathOverride resourcePath_{resources_.path()};
    ScopedScriptedModalRunner runner_;
    ScopedScriptedAlerts alerts_;
    std::shared_ptr<FixedChooser> chooser_;
    std::shared_ptr<tw::FileChooser> previousChooser_;
};

TEST_F(LibraryTest, ModesListTheirFolderSortedWithPngAndJpgOnly) {
    // Mixed suffixes in one folder: the QR list must keep a.jpg and b.PNG, whatever the case of
    // the suffix, and drop c.jpeg and d.gif.
    for (const char* name : {"b.PNG", "a.jpg", "c.jpeg", "d.gif"})
        addPicture("qr_logo", name);
    addPicture("Background", "z.png");
    addPicture("Background", "Y.png");
    addPicture("LibraryImage", "m.jpg");
    // One row per mode. The QR row expects a hidden slider at 0 and the box for browsing
    // elsewhere; the other two expect a visible slider at 40 and no such box.
    struct Case {
        const char* mode;
        QStringList titles;
        const char* title;
        bool slider;
        int sliderValue;
        bool otherBox;
    } cases[] = {
        {"QR", {"a.jpg", "b.PNG"}, "Select Logo Image", false, 0, true},
        {"B", {"Y.png", "z.png"}, "Background Image Library", true, 40, false},
        {"C", {"m.jpg"}, "Image Library", true, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        QStringList shown;
        // The starting values are ones the checks below reject, so a script that never ran cannot
        // pass.
        int sliderValue = -1;
        bool slider = false, otherBox = false, categories = true;
        QString title, accessible;
        open(QString::fromLatin1(c.mode), [&](Image_Library& l) {
            shown = titles();
            sliderValue = l._zoom_slider->value();
            // isHidden tells the widget's own state, while isVisible would also depend on whether
            // its window is on screen.
            slider = !l._zoom_slider->isHidden();
            otherBox = !l.other_browse_box->isHidden();
            categories = !l.cat_cmbo_bx->isHidden() || !l.category_label->isHidden();
            title = l.window->windowTitle();
            accessible = l.window->accessibleName();
        });
        EXPECT_EQ(shown, c.titles);
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        EXPECT_EQ(accessible, title);
        EXPECT_EQ(slider, c.slider);
        EXPECT_EQ(sliderValue, c.sliderValue);
        // The zoom is the slider's value over 100, so 40 gives 0.4 and the QR mode's 0 gives 0.
        EXPECT_DOUBLE_EQ(library().imageBrowser->zoomValue(), c.sliderValue / 100.0);
        EXPECT_EQ(otherBox, c.otherBox);
        EXPECT_FALSE(categories) << "the category list is never offered";
    }
    EXPECT_TRUE(alerts_->messages().isEmpty());
}

TEST_F(LibraryTest, ItemsCarryPathTitleAndIdentifier) {
    const QString path = addPicture("Background", "stripes.png");
    // An empty script is enough: opening fills the list, and the items remain readable once the
    // run is over.
    open(QStringLiteral("B"), [](Image_Library&) {});
    // Fatal, because the next line takes item 0 by reference.
    ASSERT_EQ(library().numberOfItemsInImageBrowser(), 1);
    const MyImageObject& item = library().imageBrowser_itemAtIndex(0);
    EXPECT_EQ(item.imagePath(), path);
    EXPECT_EQ(item.imageTitle(), QStringLiteral("stripes.png"));
    EXPECT_EQ(item.imageUID(), QStringLiteral("stripes.png"));
    // Asks the model the way a view does, so the caption drawn in the grid is checked along with
    // the stored title.
    EXPECT_EQ(library().imageBrowser->model()->data(library().imageBrowser->model()->index(0, 0), Qt::DisplayRole),
              QStringLiteral("stripes.png"))
        << "titles under the thumbnails";
}

TEST_F(LibraryTest, MissingFolderGivesAnEmptyBrowserWithoutAWord) {
    // Starts at -1, so the 0 expected below proves that the script ran and found an empty list. No
    // picture is added, so the Background folder does not exist.
    int count = -1;
    EXPECT_EQ(open(QStringLiteral("B"), [&](Image_Library& l) { count = l.numberOfItemsInImageBrowser(); }), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(alerts_->messages().isEmpty());
}

TEST_F(LibraryTest, UnknownModeLoadsNothingAndKeepsTheTitle) {
    addPicture("Background", "a.png");
    // Leaves a known title and one loaded picture behind. The unknown mode must then empty the
    // list while the title stays as it was.
    open(QStringLiteral("B"), [](Image_Library&) {});
    QString title;
    int count = -1;
    open(QStringLiteral("X"), [&](Image_Library& l) {
        title = l.window->windowTitle();
        count = l.numberOfItemsInImageBrowser();
    });
    EXPECT_EQ(title, QStringLiteral("Background Image Library"));
    EXPECT_EQ(count, 0);
}

TEST_F(LibraryTest, OkNeedsAChosenPictureWhoseFileExists) {
    const QString first = addPicture("Background", "a.png");
    addPicture("Background", "b.png");
    // Nothing chosen: the message, and the window stays.
    bool finishedAfterOk = true;
    EXPECT_EQ(open(QStringLiteral("B"),
                   [&](Image_Library& l) {
                       bool finished = false;
                       // Listens during the OK click alone; the Cancel click further down does end
                       // the window and must not be counted.
                       auto c = QObject::connect(l.window, &QDialog::finished, [&] { finished = true; });
                       l.OK_Btn->click();
                       finishedAfterOk = finished;
                       QObject::disconnect(c);
                       l.Cancel_Btn->click();
                   }),
              0);
    EXPECT_FALSE(finishedAfterOk);
    EXPECT_EQ(alerts_->messages(), QStringList{QStringLiteral("Please select image.")});

    // Chosen, then its file deleted before OK.
    EXPECT_EQ(open(QStringLiteral("B"),
                   [&](Image_Library& l) {
                       l.imageBrowser->selectIndex(0);
                       // Removed after it was selected, so OK can notice the loss only by looking
                       // at the disk when it is clicked.
                       QFile::remove(first);
                       l.OK_Btn->click();
                       l.Cancel_Btn->click();
                   }),
              0);
    // The alerts add up over the runs of one test: one from the first run, a second from this one.
    EXPECT_EQ(alerts_->messages().size(), 2);
    EXPECT_EQ(alerts_->messages().last(), QStringLiteral("Please select image."));

    // Chosen and there: 1 and its path.
    EXPECT_EQ(open(QStringLiteral("B"),
                   [&](Image_Library& l) {
                       // Opening lists the folder anew, and a.png was deleted above, so index 0 is
                       // now b.png.
                       l.imageBrowser->selectIndex(0);
                       l.OK_Btn->click();
                   }),
              1);
    EXPECT_EQ(library().selected_image, QDir(resources_.path()).filePath(QStringLiteral("Background/b.png")));
}

TEST_F(LibraryTest, CancelAfterAChoiceAnswersZeroAndForgetsIt) {
    addPicture("Background", "a.png");
    EXPECT_EQ(open(QStringLiteral("B"),
                   [&](Image_Library& l) {
                       l.imageBrowser->selectIndex(0);
                       // Selecting a picture fills selected_image at once, before OK is clicked.
                       EXPECT_FALSE(l.selected_image.isEmpty());
                       l.imageBrowser->clearSelection();
                       EXPECT_FALSE(l.selected_image.isEmpty()) << "an emptied selection keeps the choice";
                       l.Cancel_Btn->click();
                   }),
              0);
    // Cancel has to clear the path, or a caller reading it afterwards would find a picture that
    // was turned down.
    EXPECT_EQ(library().selected_image, QString());
}

TEST_F(LibraryTest, DraggingTheFirstBehindTheThirdReordersInMemory) {
    for (const char* name : {"1.png", "2.png", "3.png"})
        addPicture("Background", name);
    QStringList order;
    open(QStringLiteral("B"), [&](Image_Library& l) {
        ImageBrowser& browser = *l.imageBrowser;
        // The size is fixed and the layout forced, so that visualRect gives real positions even if
        // the window has not been shown.
        browser.resize(600, 300);
        browser.doItemsLayout();
        // The first item let go on the right half of the third.
        const QRect third = browser.visualRect(browser.model()->index(2, 0));
        // Two pixels inside the right edge lies in the right half of the third item, so the drop
        // goes behind it and 1, 2, 3 becomes 2, 3, 1.
        browser.dropRowsAt({0}, QPoint(third.right() - 2, third.center().y()));
        order = titles();
    });
    EXPECT_EQ(order, (QStringList{"2.png", "3.png", "1.png"}));
    // Nothing is stored: the next opening lists the folder again.
    open(QStringLiteral("B"), [&](Image_Library&) { order = titles(); });
    EXPECT_EQ(order, (QStringList{"1.png", "2.png", "3.png"}));
}

TEST_F(LibraryTest, MovesRemovalsAndDragsOutByTheDataSource) {
    for (const char* name : {"1.png", "2.png", "3.png", "4.png"})
        addPicture("Background", name);
    // The target index counts positions in the list as it was before the move. Moving items 0 and
    // 2 to 4 leaves 2 and 4 in front, and the pair follows in its old order: 2, 4, 1, 3. Moving
    // items 1 and 2 to 1 puts them back where they were.
    struct Case {
        QList<int> moved;
        int to;
        QStringList expected;
    } cases[] = {
        {{0}, 3, {"2.png", "3.png", "1.png", "4.png"}},
        {{3}, 0, {"4.png", "1.png", "2.png", "3.png"}},
        {{0, 2}, 4, {"2.png", "4.png", "1.png", "3.png"}},
        {{1, 2}, 1, {"1.png", "2.png", "3.png", "4.png"}},
    };
    for (const Case& c : cases) {
        QStringList order;
        // Each case opens the library again and so starts from the folder's order 1, 2, 3, 4, not
        // from the previous case's result.
        open(QStringLiteral("B"), [&](Image_Library& l) {
            EXPECT_TRUE(l.imageBrowser_moveItemsAtIndexes_toIndex(c.moved, c.to));
            // The order is read after this call, so the expected lists also show that it takes
            // nothing away.
            l.imageBrowser_removeItemsAtIndexes();
            order = titles();
        });
        EXPECT_EQ(order, c.expected);
    }
    EXPECT_EQ(library().imageBrowser_writeItemsAtIndexes_toPasteboard(), 0);
    EXPECT_EQ(library().imageBrowser->model()->mimeTypes(),
              QStringList{QStringLiteral("application/x-tagwright-browser-rows")})
        << "nothing a program outside the grid reads";
}

TEST_F(LibraryTest, OtherPictureFromDisk) {
    QTemporaryDir elsewhere;
    const QString existing = elsewhere.filePath(QStringLiteral("logo.png"));
    QImage(4, 4, QImage::Format_RGB32).save(existing);
    // Three outcomes of browsing: a file that exists ends the window with 1, a path with no file
    // behind it gives the message, and an empty path, the chooser's cancel, gives neither.
    struct Case {
        QString chosen;
        int answer;
        QString selected;
        QStringList messages;
    } cases[] = {
        {existing, 1, existing, {}},
        {elsewhere.filePath(QStringLiteral("gone.png")), 0, {}, {"Please select valid image."}},
        {QString(), 0, {}, {}}, // cancelled: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        useChooser(c.chosen);
        // Collects this case's messages alone, so those of earlier rows do not count.
        ScopedScriptedAlerts alerts;
        // A value other than the 0 expected below, so finding 0 afterwards shows that choosing a
        // path changed it. The path to the missing file must do so too.
        Use_Org_image_Or_Shred_it = 3;
        const int answer = open(QStringLiteral("QR"), [&](Image_Library& l) {
            l.Other_Browse_Btn->click();
            // A window not ended by the chooser is closed here.
            if (!l.window->isHidden() || l.window->result() != 1)
                l.Cancel_Btn->click();
        });
        EXPECT_EQ(answer, c.answer);
        // The path is compared only when the window answered 1; the other rows end without a
        // choice.
        if (c.answer == 1)
            EXPECT_EQ(library().selected_image, c.selected);
        EXPECT_EQ(alerts->messages(), c.messages);
        ASSERT_EQ(chooser_->requests.size(), 1u);
        EXPECT_EQ(chooser_->requests.front().kind, tw::FileChooserKind::Open);
        EXPECT_TRUE(chooser_->requests.front().extensions.contains(QStringLiteral("jfif")));
        if (!c.chosen.isEmpty())
            EXPECT_EQ(Use_Org_image_Or_Shred_it, 0) << "the size check ran";
    }
}

TEST_F(LibraryTest, BackgroundAfterLogoRestoresTheSlider) {
    addPicture("qr_logo", "a.png");
    // The logo mode hides the slider and sets it to 0. The next run uses the same widgets, so the
    // background mode has to undo both.
    open(QStringLiteral("QR"), [](Image_Library&) {});
    int value = -1;
    bool otherShown = true, sliderShown = false;
    open(QStringLiteral("B"), [&](Image_Library& l) {
        value = l._zoom_slider->value();
        otherShown = !l.other_browse_box->isHidden();
        sliderShown = !l._zoom_slider->isHidden();
        l._zoom_slider->setValue(80);
    });
    EXPECT_EQ(value, 40);
    EXPECT_FALSE(otherShown);
    EXPECT_TRUE(sliderShown);
    // The 80 set within the run is still in effect after it and reads as a zoom of 0.8.
    EXPECT_DOUBLE_EQ(library().imageBrowser->zoomValue(), 0.8) << "the slider drives the browser's zoom";
}

TEST_F(LibraryTest, SeamAnswersThePathOrNothing) {
    const QString path = addPicture("LibraryImage", "a.png");
    // Set directly instead of through open, because here the call under test is the one that other
    // code uses to start the library, and it takes the mode as its argument.
    runner_->script = [](QDialog& window) {
        Image_Library::defaultInstance().imageBrowser->selectIndex(0);
        Image_Library::defaultInstance().OK_Btn->click();
        return window.result();
    };
    EXPECT_EQ(imageToolWindows().Open_Image_Library_Window(QStringLiteral("C")), path);
    // Replaces the first script. Cancel must turn into an empty string, even though the run before
    // it had chosen a picture.
    runner_->script = [](QDialog&) {
        Image_Library::defaultInstance().Cancel_Btn->click();
        return 0;
    };
    EXPECT_EQ(imageToolWindows().Open_Image_Library_Window(QStringLiteral("C")), QString());
    EXPECT_EQ(runner_->ran.back(), "Image_Library");
}

TEST(ImageLibraryItemTest, AddImageWithPathTrimsAndIgnoresEmpty) {
    Image_Library& l = Image_Library::defaultInstance();
    // Runs without the fixture on the same shared instance, so the list is emptied first, and
    // again at the end for whichever test comes next.
    l.images.clear();
    // Only white space: trimming leaves nothing, so no item is added. The next path loses its
    // blanks and line break but is kept.
    l.addImageWithPath(QStringLiteral(" \n"), QStringLiteral("x"), QStringLiteral("x"));
    EXPECT_EQ(l.numberOfItemsInImageBrowser(), 0);
    l.addImageWithPath(QStringLiteral("  /tmp/p.png\n"), QStringLiteral("p.png"), QStringLiteral("p.png"));
    ASSERT_EQ(l.numberOfItemsInImageBrowser(), 1);
    EXPECT_EQ(l.imageBrowser_itemAtIndex(0).imagePath(), QStringLiteral("/tmp/p.png"));
    // The grid's count has to follow the list without the window being opened.
    EXPECT_EQ(l.imageBrowser->count(), 1);
    l.images.clear();
}

} // namespace
