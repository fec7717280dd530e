/*
 * Copies graphics to pasteboard data and pastes them back, then feeds the paste damaged or
 * oversized input. The data is a property list whose root is an array with one archive for each
 * graphic, and faults are handled at two levels. A root that cannot be used refuses the whole
 * paste with error 2, while a bad element is skipped and its neighbours are kept. Pasted graphics
 * are also changed on the way in: they are unlocked, get new identifiers, and may reload their
 * picture from its file.
 */
#include "ArchiveTestSupport.h"
#include "model/SKTError.h"
#include "model/SKTGraphicArchiveCheck.h"
#include "model/SKTGraphicPasteboard.h"
#include "platform/Log.h"
#include "platform/PlistIO.h"
#include "support/PngFixtures.h"

#include <QFile>

using namespace archive_test;

namespace {

// Pasting a barcode advances the shared counter BAR_CTRL, so the fixture notes its value on
// construction and puts it back in the destructor. That runs even when an ASSERT ends a test
// early, so no later test depends on how many barcodes were pasted before it.
struct GraphicPasteboardTest : ::testing::Test {
    ScopedObjectsWindow window;
    QTemporaryDir folder;
    int32_t savedCounter = BAR_CTRL;
    ~GraphicPasteboardTest() override { BAR_CTRL = savedCounter; }
};

using Graphics = std::vector<std::unique_ptr<SKTGraphic>>;

// The graphics are borrowed: the caller keeps ownership and they need to live only until the call
// returns, since the result is plain bytes.
QByteArray pasteboardOf(std::initializer_list<SKTGraphic*> graphics) {
    const std::vector<SKTGraphic*> list(graphics);
    return SKTGraphic::pasteboardDataWithGraphics(list);
}

// Builds the data from arbitrary elements without going through the writer of the graphics. That
// makes it possible to place a value in the array that no graphic would ever produce.
QByteArray pasteboardOfValues(const tw::PlistArray& elements) {
    return tw::plistToData(tw::PlistValue(elements), tw::PlistFormat::Binary);
}

// Refused data and a paste of nothing both end as an empty list here. Tests that must tell the two
// apart call graphicsWithPasteboardData directly.
Graphics paste(const QByteArray& data, SKTError* error = nullptr) {
    auto graphics = SKTGraphic::graphicsWithPasteboardData(data, error);
    return graphics ? std::move(*graphics) : Graphics{};
}

QStringList classNames(const Graphics& graphics) {
    QStringList names;
    for (const auto& g : graphics)
        names.append(g->className());
    return names;
}

// The archive of a good text object with one value replaced.
QByteArray textArchiveWith(const std::function<void(tw::KeyedArchiver&)>& spoil) {
    SKTText text;
    text.Set_text_value(QStringLiteral("text"));
    tw::KeyedArchiver coder(text.className());
    text.encodeWithCoder(coder);
    // The spoiling comes after the text has stored its own values, so that the value given for the
    // same key is the one that counts. In the opposite order the good value would be stored last.
    spoil(coder);
    return coder.archivedData();
}

// A picture of `side` x `side` pixels that costs little memory (one bit per pixel).
tw::Picture monoPicture(int side) {
    QImage image(side, side, QImage::Format_Mono);
    // A new QImage has uninitialised memory, so the pixels must be set before the picture is
    // archived. The size given to the picture below is 10 x 10 whatever the side is, so limits
    // tested with it are limits on pixels and not on drawn size.
    image.fill(1);
    return tw::Picture::fromImage(image, tw::Size{10, 10});
}

} // namespace

TEST_F(GraphicPasteboardTest, TheTypeIsOurOwnMimeType) {
    EXPECT_EQ(SKTGraphicViewPasteboardType, QStringLiteral("application/x-tagwright-graphics"));
}

TEST_F(GraphicPasteboardTest, PastedObjectsComeInOrderUnlockedWithFreshIdentifiers) {
    auto text = std::make_unique<SKTText>();
    text->Set_text_value(QStringLiteral("Hello"));
    text->control_ID = QStringLiteral("TXT_1");
    text->ctrl_is_locked = true;
    auto barcode = std::make_unique<SKTBarcode>();
    barcode->Set_Barcode_image(bandsPicture(50, 20, {Qt::black, Qt::white}));
    barcode->control_ID = QStringLiteral("BAR_3");
    barcode->ctrl_is_locked = true;
    auto shape = std::make_unique<Shape_Control>();
    shape->setBounds(tw::Rect(5, 5, 20, 30));
    shape->control_ID = QStringLiteral("SHP_2");

    // The next barcode takes the counter plus one, so 41 gives BAR_42 whatever number the copied
    // barcode had. The counter moves once for the whole paste, because the text and the shape take
    // no number from it.
    BAR_CTRL = 41;
    const Graphics pasted = paste(pasteboardOf({text.get(), barcode.get(), shape.get()}));
    // An assertion rather than an expectation, because the lines below index the list and must not
    // run if an object is absent.
    ASSERT_EQ(classNames(pasted), (QStringList{"SKTText", "SKTBarcode", "Shape_Control"}));
    EXPECT_EQ(BAR_CTRL, 42);
    EXPECT_EQ(pasted[1]->control_ID, QStringLiteral("BAR_42"));
    // The old TXT_1 and SHP_2 must not survive, or two objects of a design could share an
    // identifier. Qt treats a null string as equal to an empty one, so this check accepts either.
    EXPECT_EQ(pasted[0]->control_ID, QStringLiteral(""));
    EXPECT_EQ(pasted[2]->control_ID, QStringLiteral(""));
    for (const auto& g : pasted)
        EXPECT_FALSE(g->ctrl_is_locked);
    EXPECT_EQ(pasted[0]->Text_Value, QStringLiteral("Hello"));
    EXPECT_EQ(pasted[1]->_barcode_image.size(), (tw::Size{50, 20}));
    EXPECT_EQ(pasted[2]->bounds(), tw::Rect(5, 5, 20, 30));
}

TEST_F(GraphicPasteboardTest, APictureIsLoadedAgainFromItsFileOnlyWhenTheFileExists) {
    const QString path = writePicture(folder, QStringLiteral("p.png"), bands(40, 20, {Qt::red}));
    const auto image = SKTImage::initWithPath(tw::Point{50, 50}, path, false);
    // The data is made while the file still holds the red 40 x 20 picture, and it carries both
    // that picture and the path. The same data is pasted twice below, so what differs between the
    // results comes from the file alone.
    const QByteArray data = pasteboardOf({image.get()});

    // The file changed since the copy: the pasted object shows it as it is now.
    ASSERT_FALSE(writePicture(folder, QStringLiteral("p.png"), bands(30, 30, {Qt::blue})).isEmpty());
    Graphics pasted = paste(data);
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0]->_contents.size(), (tw::Size{30, 30}));
    EXPECT_EQ(QColor(pasted[0]->_contents.image().pixel(1, 1)), QColor(Qt::blue));
    EXPECT_EQ(pasted[0]->FilePath(), path);

    // The file is gone: the pasted object keeps the picture it was copied with.
    ASSERT_TRUE(QFile::remove(path));
    // The list still holds what earlier loading recorded. It is emptied so that the check after
    // the next paste speaks of that paste alone.
    window->loadedPaths.clear();
    pasted = paste(data);
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_TRUE(window->loadedPaths.isEmpty());
    EXPECT_EQ(pasted[0]->_contents.size(), (tw::Size{40, 20}));
    EXPECT_EQ(QColor(pasted[0]->_contents.image().pixel(1, 1)), QColor(Qt::red));
    // The path is kept although nothing is there any more, so losing the file costs neither the
    // picture nor the link to it.
    EXPECT_EQ(pasted[0]->FilePath(), path);
}

TEST_F(GraphicPasteboardTest, APicturePathThatIsNoRegularFileIsNotRead) {
    auto image = std::make_unique<SKTImage>();
    image->_contents = bandsPicture(8, 8, {Qt::green});
    // Both paths exist on a Unix system, so a mere test for existence would let them through.
    // Reading the device would never reach an end, and a directory has no picture data, so the
    // picture in the archive is kept in both cases.
    for (const QString& path : {QStringLiteral("/dev/zero"), folder.path()}) {
        image->Set_Control_File_path(path);
        window->loadedPaths.clear();
        const Graphics pasted = paste(pasteboardOf({image.get()}));
        ASSERT_EQ(pasted.size(), 1u);
        EXPECT_TRUE(window->loadedPaths.isEmpty()) << path.toStdString();
        EXPECT_EQ(pasted[0]->_contents.size(), (tw::Size{8, 8}));
    }
}

TEST_F(GraphicPasteboardTest, APictureFileBeyondThePixelBoundIsNotRead) {
    // A small paste naming a picture bomb: its header claims 65,000 x 65,000 pixels.
    QFile bomb(folder.filePath(QStringLiteral("bomb.png")));
    ASSERT_TRUE(bomb.open(QIODevice::WriteOnly));
    // The claimed size is 65,000 x 65,000 = 4,225,000,000 pixels, more than a signed 32-bit
    // integer can hold. A bound on it must therefore be worked out in a wider type, and before the
    // picture is decoded.
    bomb.write(testpng::bilevelPng(65000, 65000));
    bomb.close();
    auto image = std::make_unique<SKTImage>();
    image->_contents = bandsPicture(8, 8, {Qt::green});
    image->Set_Control_File_path(bomb.fileName());

    QStringList log;
    const tw::LogSink previous = tw::setLogSink([&](const QString& line) { log.append(line); });
    window->loadedPaths.clear();
    const Graphics pasted = paste(pasteboardOf({image.get()}));
    // The sink writes into a local list, so the former one goes back before that list is
    // destroyed. It stands ahead of the assertions for the same reason as any clean-up here: a
    // failing ASSERT would skip it.
    tw::setLogSink(previous);
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_TRUE(window->loadedPaths.isEmpty());
    EXPECT_EQ(pasted[0]->_contents.size(), (tw::Size{8, 8}));
    // Refusing to read the file does not remove the path from the object. The refusal is told
    // through a single log line with the claimed size, not through the paste error.
    EXPECT_EQ(pasted[0]->FilePath(), bomb.fileName());
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral("65000 x 65000"))) << log[0].toStdString();
}

TEST_F(GraphicPasteboardTest, DataWhoseRootIsNoArrayGivesErrorTwo) {
    // A well-formed property list that even contains an array, but not at its root. The reader
    // does not search inside a dictionary for graphics.
    const QByteArray dictionary = tw::plistToData(
        tw::PlistValue(tw::PlistDict{{"graphics", tw::PlistValue(tw::PlistArray{})}}), tw::PlistFormat::Xml);
    SKTError error;
    EXPECT_FALSE(SKTGraphic::graphicsWithPasteboardData(dictionary, &error));
    EXPECT_EQ(error.code, 2);
    EXPECT_EQ(error.domain, QStringLiteral("SketchErrorDomain"));
    EXPECT_EQ(error.localizedDescription,
              QStringLiteral("Sketch could not complete the operation because an unknown error occurred."));
    EXPECT_EQ(error.localizedFailureReason, QStringLiteral("An unknown error occurred."));

    // Without a place for the error the answer is the same.
    EXPECT_FALSE(SKTGraphic::graphicsWithPasteboardData(dictionary));
    // An empty array is a paste of nothing, not an error.
    const auto none = SKTGraphic::graphicsWithPasteboardData(pasteboardOfValues({}));
    // The result holds a list, and that list is empty. Callers must test for a result first and
    // for its length second, since an absent result means an error.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(GraphicPasteboardTest, CorruptedBytesGiveNoObjectsAndError) {
    Shape_Control shape;
    SKTText text;
    const QByteArray good = pasteboardOf({&shape, &text});
    tw::PlistArray tooMany;
    // The loop includes the limit itself and so makes kMaxPastedGraphics + 1 elements. They are
    // integers and would each be skipped as bad elements, but one too many refuses the whole
    // paste, which is why error 2 is expected.
    for (qsizetype i = 0; i <= kMaxPastedGraphics; ++i)
        tooMany.append(tw::PlistValue::integer(i));
    // A binary property list begins with the 8 bytes bplist00 and ends with a 32-byte trailer that
    // says where its tables are. The cases remove one or the other, or cut through the middle, so
    // the reader meets a list whose parts no longer agree.
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("graphics, please")},
        {"binary header only", QByteArray("bplist00")},
        {"cut in half", good.left(good.size() / 2)},
        {"trailer lost", good.left(good.size() - 8)},
        {"header lost", good.mid(8)},
        {"too many elements", pasteboardOfValues(tooMany)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SKTError error;
        EXPECT_FALSE(SKTGraphic::graphicsWithPasteboardData(c.data, &error));
        EXPECT_EQ(error.code, 2);
    }
}

TEST_F(GraphicPasteboardTest, FlippedBytesNeverCrashAndGiveOnlyGraphicsOfTheSixKinds) {
    const auto text = richly(GraphicKind::Text);
    const auto barcode = richly(GraphicKind::Barcode);
    const auto image = richly(GraphicKind::Image);
    const QByteArray good = pasteboardOf({text.get(), barcode.get(), image.get()});
    const QStringList kinds = {"SKTLine",  "SKTText",      "Shape_Control",
                               "SKTImage", "SKTSignature", "SKTBarcode"};
    // Every 97th byte is damaged in turn, on a new copy each time, so a run has exactly one wrong
    // byte. XOR with a value other than zero always changes the byte, so no turn tests good data
    // by accident.
    for (qsizetype at = 0; at < good.size(); at += 97) {
        QByteArray spoiled = good;
        spoiled[at] = char(spoiled[at] ^ 0x5a);
        // Any outcome passes except a crash or a foreign class. Refused data comes back as an
        // empty list, a damaged element may be skipped, and a flip inside a plain value may leave
        // a graphic that is still acceptable.
        for (const auto& g : paste(spoiled))
            EXPECT_TRUE(kinds.contains(g->className()));
    }
}

// Each bad element sits between two good ones; it is skipped and the good ones are kept.
TEST_F(GraphicPasteboardTest, ABadElementIsSkippedAndTheGoodOnesKept) {
    // One character over the limit, so the case fails for its length and for nothing else.
    const QString longText(kMaxArchivedStringLength + 1, QLatin1Char('x'));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        tw::PlistValue element;
    } cases[] = {
        {"a string, not data", tw::PlistValue(QStringLiteral("SKTText"))},
        {"a dictionary, not data", tw::PlistValue(tw::PlistDict{})},
        {"data that is no archive", tw::PlistValue(QByteArray("\x00\x01\x02garbage", 10))},
        {"an archive of another class",
         tw::PlistValue(tw::KeyedArchiver(QStringLiteral("NSWindow")).archivedData())},
        {"the base class, no kind",
         tw::PlistValue(tw::KeyedArchiver(QStringLiteral("SKTGraphic")).archivedData())},
        {"bounds as an integer",
         tw::PlistValue(textArchiveWith([](auto& c) { c.encodeInt32(QStringLiteral("_bounds"), 5); }))},
        {"a switch as an integer", tw::PlistValue(textArchiveWith([](auto& c) {
             // Loading the same value through graphicWithArchivedData gives a graphic whose switch
             // is off. Here the wrong type costs the whole element, because pasted archives are
             // checked before they are used.
             c.encodeInt32(QStringLiteral("ctrl_is_visible"), 1);
         }))},
        {"a float as an integer",
         tw::PlistValue(textArchiveWith([](auto& c) { c.encodeInt32(QStringLiteral("text_kerning"), 1); }))},
        {"an integer as a real", tw::PlistValue(textArchiveWith(
                                     [](auto& c) { c.encodeDouble(QStringLiteral("text_alignmnet"), 1); }))},
        {"a font as a string", tw::PlistValue(textArchiveWith([](auto& c) {
             c.encodeString(QStringLiteral("text_ctrl_font"), QStringLiteral("Arial"));
         }))},
        {"text contents as a string", tw::PlistValue(textArchiveWith([](auto& c) {
             c.encodeString(QStringLiteral("_Text_contents"), QStringLiteral("Hello"));
         }))},
        {"text contents of another class", tw::PlistValue(textArchiveWith([](auto& c) {
             c.encodeObject(QStringLiteral("_Text_contents"), tw::KeyedArchiver(QStringLiteral("NSData")));
         }))},
        {"bounds not a number", tw::PlistValue(textArchiveWith([nan](auto& c) {
             // Comparisons with NaN are false, so a check that asks whether a value is below the
             // minimum or above the maximum lets it pass. It has to be tested for on its own, and
             // here just one of the four numbers is bad.
             c.encodeRect(QStringLiteral("_bounds"), tw::Rect(0, nan, 10, 10));
         }))},
        {"bounds beyond any label", tw::PlistValue(textArchiveWith([](auto& c) {
             c.encodeRect(QStringLiteral("_bounds"), tw::Rect(0, 0, 1e12, 10));
         }))},
        {"a position past the layout bounds", tw::PlistValue(textArchiveWith([](auto& c) {
             // The size is an ordinary 10 x 10 and the position alone is out of range. The case
             // before it has a good origin and a huge width, so both parts of the rectangle need a
             // bound.
             c.encodeRect(QStringLiteral("_bounds"), tw::Rect(-14401, 0, 10, 10));
         }))},
        {"an endless opacity", tw::PlistValue(textArchiveWith([](auto& c) {
             c.encodeFloat(QStringLiteral("alpha_val"), std::numeric_limits<float>::infinity());
         }))},
        {"a colour not a number", tw::PlistValue(textArchiveWith([nan](auto& c) {
             c.encodeColor(QStringLiteral("txt_clr"), tw::Color::rgb(nan, 0, 0));
         }))},
        {"a font far too large", tw::PlistValue(textArchiveWith([](auto& c) {
             c.encodeFont(QStringLiteral("text_ctrl_font"), tw::Font{QStringLiteral("Arial"), 1e7});
         }))},
        {"a negative font size", tw::PlistValue(textArchiveWith([](auto& c) {
             c.encodeFont(QStringLiteral("text_ctrl_font"), tw::Font{QStringLiteral("Arial"), -3});
         }))},
        {"a string too long", tw::PlistValue(textArchiveWith(
                                  [&](auto& c) { c.encodeString(QStringLiteral("Text_Value"), longText); }))},
        {"a picture of too many pixels", tw::PlistValue([] {
             SKTBarcode barcode;
             // 6000 x 6000 is 36,000,000 pixels, which must lie above the limit for one picture,
             // while the 25,000,000 pixels of the budget test below must lie within it. At one bit
             // a pixel the image takes about 4.5 MB. Changing kMaxArchivedPicturePixels beyond
             // that range breaks one of the two tests.
             barcode._barcode_image = monoPicture(6000);
             return barcode.archivedData();
         }())},
    };
    Shape_Control shape;
    SKTLine line;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tw::PlistArray elements = {tw::PlistValue(shape.archivedData()), c.element,
                                         tw::PlistValue(line.archivedData())};
        SKTError error;
        // A value the reader does not set itself. Finding it unchanged afterwards proves that
        // skipping an element is not reported as an error of the paste.
        error.code = -1;
        const auto pasted = SKTGraphic::graphicsWithPasteboardData(pasteboardOfValues(elements), &error);
        ASSERT_TRUE(pasted);
        EXPECT_EQ(classNames(*pasted), (QStringList{"Shape_Control", "SKTLine"}));
        EXPECT_EQ(error.code, -1);
    }
}

TEST_F(GraphicPasteboardTest, APasteStopsTakingPicturesAtItsPixelBudget) {
    // Five pictures fill the budget of one paste; the sixth is left out, the shape after it kept.
    const int side = 5000;
    // These two checks guard the numbers the test rests on. One picture has 5000 x 5000 =
    // 25,000,000 pixels and must be acceptable by itself, and fewer than six may fit the budget,
    // so the budget has to stay below 150,000,000. The expected list also needs room for five,
    // which is at least 125,000,000.
    ASSERT_LE(qint64(side) * side, kMaxArchivedPicturePixels);
    ASSERT_LT(kMaxPastedPicturePixels / (qint64(side) * side), 6);
    SKTImage image;
    image._contents = monoPicture(side);
    image._file_path = QStringLiteral("");
    const QByteArray picture = image.archivedData();
    Shape_Control shape;
    tw::PlistArray elements(6, tw::PlistValue(picture));
    // The shape stands behind the picture that no longer fits. It must still arrive, so a spent
    // budget drops pictures but does not end the paste.
    elements.append(tw::PlistValue(shape.archivedData()));
    const Graphics pasted = paste(pasteboardOfValues(elements));
    EXPECT_EQ(classNames(pasted),
              (QStringList{"SKTImage", "SKTImage", "SKTImage", "SKTImage", "SKTImage", "Shape_Control"}));
}

TEST_F(GraphicPasteboardTest, ArchivesOfGraphicsComeOneForEachInOrder) {
    SKTLine line;
    SKTSignature signature;
    const std::vector<SKTGraphic*> graphics = {&line, &signature};
    const QList<QByteArray> archives = SKTGraphic::propertiesWithGraphics(graphics);
    ASSERT_EQ(archives.size(), 2);
    EXPECT_EQ(SKTGraphic::graphicWithArchivedData(archives[0])->className(), QStringLiteral("SKTLine"));
    EXPECT_EQ(SKTGraphic::graphicWithArchivedData(archives[1])->className(), QStringLiteral("SKTSignature"));

    // The pasteboard data is a binary property list of exactly those archives.
    const QByteArray data = SKTGraphic::pasteboardDataWithGraphics(graphics);
    ASSERT_TRUE(data.startsWith("bplist00"));
    const auto root = tw::plistFromData(data);
    ASSERT_TRUE(root && root->isArray());
    // Equality byte for byte shows that the pasteboard wraps the archives without altering them.
    // It also relies on archiving an unchanged graphic twice giving the same bytes, so nothing
    // such as a time or a running number may enter an archive.
    EXPECT_EQ(root->toArray(), (tw::PlistArray{tw::PlistValue(archives[0]), tw::PlistValue(archives[1])}));
}
