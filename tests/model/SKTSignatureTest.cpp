/*
 * Checks a graphic that shows a picture from a file, by rendering it into an image and probing
 * pixels. Most tests set a path, bounds or stroke, call render, then compare colours, bounds and
 * the paths that the window double recorded. Storing a path and loading it are separate steps: the
 * load happens during a drawing, so the order of setter, render and loadedPaths check matters.
 */
#include "model/SKTSignature.h"
#include "ObjectTestSupport.h"

#include <QDir>

using namespace objects_test;

namespace {

// Members initialise in declaration order, so folder must stay above the pictures written into it.
// GoogleTest builds a new fixture for each test, which keeps the window's records from carrying
// over.
struct SKTSignatureTest : ::testing::Test {
    ScopedObjectsWindow window;
    QTemporaryDir folder;
    QString green = writePicture(folder, QStringLiteral("green.png"), bands(300, 100, {Qt::green}));
    // 300 x 100: red, then blue.
    QString redBlue =
        writePicture(folder, QStringLiteral("redblue.png"), bands(300, 100, {Qt::red, Qt::blue}));
};

} // namespace

TEST_F(SKTSignatureTest, NewSignatureAndFingerprintShowTheirSamples) {
    struct Case {
        const char* code;
        const char* sample;
    };
    for (const Case c : {Case{"S", "sign_sample.png"}, Case{"F", "fingerprints.png"}}) {
        SCOPED_TRACE(c.code);
        const QString samplePath = QDir(Resource_Path).filePath(QString::fromLatin1(c.sample));
        const tw::Picture sample = tw::Picture::fromFile(samplePath);
        ASSERT_TRUE(sample.isValid());
        const auto s =
            SKTSignature::initWithPosition(tw::Point{150, 100}, sample, QString::fromLatin1(c.code));
        EXPECT_EQ(s->FilePath(), samplePath);
        EXPECT_EQ(s->Sign_Or_FP_Val(), QString::fromLatin1(c.code));
        // The position given is the picture's centre, so the expected origin lies half the
        // sample's size to the left and above.
        EXPECT_EQ(s->bounds(), tw::Rect(150 - sample.size().width / 2, 100 - sample.size().height / 2,
                                        sample.size().width, sample.size().height));
        EXPECT_TRUE(s->isDrawingStroke());
        EXPECT_FALSE(s->isDrawingFill());
        EXPECT_EQ(s->strokeWidth(), 1.0);
        EXPECT_EQ(s->strokeBorderType(), QStringLiteral("S"));

        // The first drawing needs no reload; its picture is the sample, over a black border.
        const QImage drawn = render(*s, 300, 200);
        EXPECT_TRUE(window->loadedPaths.isEmpty());
        EXPECT_GT(countNear(drawn, QColor(24, 36, 96), 40) + countNear(drawn, QColor(52, 52, 58), 40), 200);
    }
    // One reset for each of the two objects made in the loop; the drawings add none.
    EXPECT_EQ(window->panelResets, 2);
}

TEST_F(SKTSignatureTest, ReloadsWhenTheStoredPathChanges) {
    auto s = SKTSignature::initWithPosition(
        tw::Point{50, 25}, tw::Picture::fromImage(bands(100, 50, {Qt::red})), QStringLiteral("S"));
    // This picture came from memory, centred at (50, 25), so its box is (0, 0, 100, 50) and the
    // probe hits the middle.
    EXPECT_TRUE(near(render(*s, 100, 50).pixel(50, 25), Qt::red));
    s->Set_Control_File_path(green); // as the signature panel writes it
    EXPECT_TRUE(near(render(*s, 100, 50).pixel(50, 25), Qt::green));
    EXPECT_EQ(window->loadedPaths, QStringList{green});
    render(*s, 100, 50);
    EXPECT_EQ(window->loadedPaths.size(), 1); // loaded once, not at every drawing
    // The green file is 300 x 100, yet loading it leaves the box as it was.
    EXPECT_EQ(s->bounds(), tw::Rect(0, 0, 100, 50));

    // "Default" names the sample of the object's code.
    s->setFilePath(QStringLiteral("Default"));
    // Read without a render in between: setFilePath resolves "Default" at once, while the path
    // stored below is checked after a drawing.
    EXPECT_EQ(s->FilePath(), QDir(Resource_Path).filePath(QStringLiteral("sign_sample.png")));
    s->Set_Sign_Or_FP(QStringLiteral("F"));
    s->Set_Control_File_path(QStringLiteral("Default"));
    render(*s, 100, 50);
    EXPECT_EQ(s->FilePath(), QDir(Resource_Path).filePath(QStringLiteral("fingerprints.png")));
    const QSize pixels = QImage(s->FilePath()).size();
    EXPECT_EQ(s->picture().size(), (tw::Size{double(pixels.width()), double(pixels.height())}));
}

TEST_F(SKTSignatureTest, StretchedOverItsBorder) {
    SKTSignature s;
    s.setFilePath(redBlue);
    s.setBounds(tw::Rect(10, 10, 100, 50)); // squeezed from 300 x 100
    // Centred on the left edge at x = 10, a stroke of 6 spans x = 7 to 13, so pixel 8 lies in its
    // outer half and pixel 11 in its inner half.
    s.setStrokeWidth(6);
    s.setStrokeColor(tw::Color::rgb(0, 0, 0));
    const QImage drawn = render(s, 120, 70);
    // Squeezed to 100 wide, red covers x = 10 to 60 and blue 60 to 110.
    EXPECT_TRUE(near(drawn.pixel(30, 35), Qt::red));
    EXPECT_TRUE(near(drawn.pixel(90, 35), Qt::blue));
    // The border's inner half lies beneath the picture; its outer half shows.
    EXPECT_TRUE(near(drawn.pixel(11, 35), Qt::red));
    EXPECT_TRUE(near(drawn.pixel(8, 35), Qt::black));

    // Locked keeps its size; otherwise the natural size is the picture's.
    s.ctrl_is_locked = true;
    s.makeNaturalSize();
    EXPECT_EQ(s.bounds(), tw::Rect(10, 10, 100, 50));
    s.ctrl_is_locked = false;
    s.makeNaturalSize();
    EXPECT_EQ(s.bounds(), tw::Rect(10, 10, 300, 100));
}

TEST_F(SKTSignatureTest, MissingFileDrawsOnlyTheBorder) {
    SKTSignature s;
    s.setBounds(tw::Rect(10, 10, 80, 40));
    s.setStrokeWidth(2);
    s.setFilePath(folder.filePath(QStringLiteral("gone.png")));
    EXPECT_TRUE(s.picture().isNull());
    const QImage drawn = render(s, 100, 60);
    EXPECT_TRUE(near(drawn.pixel(10, 30), Qt::black));
    EXPECT_TRUE(near(drawn.pixel(50, 30), Qt::white, 0));
    EXPECT_EQ(s.bounds(), tw::Rect(10, 10, 80, 40));
}

TEST_F(SKTSignatureTest, UnarchivedSignatureLoadsOnItsFirstDrawing) {
    SKTSignature s{SKTGraphicZeroValues{}};
    s.Set_Ctrl_Is_Visible(true);
    s.Set_Control_File_path(green);
    s.setBounds(tw::Rect(0, 0, 30, 10));
    EXPECT_TRUE(near(render(s, 40, 20).pixel(15, 5), Qt::green));

    // With no path at all it draws nothing and asks once.
    SKTSignature empty{SKTGraphicZeroValues{}};
    empty.Set_Ctrl_Is_Visible(true);
    empty.setBounds(tw::Rect(0, 0, 30, 10));
    // The green load above is already in the same window's list, so the check counts from here.
    const int asked = window->loadedPaths.size();
    EXPECT_EQ(countNear(render(empty, 40, 20), Qt::white, 0), 40 * 20);
    render(empty, 40, 20);
    EXPECT_EQ(window->loadedPaths.size(), asked + 1);
}
