// Copy and paste through the offscreen platform's in-process clipboard.
#include "ToolFixture.h"
#include "canvas/PasteboardChangeCount.h"
#include "model/SKTBarcode.h"
#include "model/SKTGraphicPasteboard.h"
#include "platform/PlistIO.h"
#include "support/ScriptedAlerts.h"

#include <QAction>
#include <QBuffer>
#include <QMenu>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// One clipboard serves the whole process, so contents pass from test to test unless they are
// cleared.
QClipboard& clipboard() {
    return *QGuiApplication::clipboard();
}

// Asks for the format without decoding it. The null check is needed because the clipboard may have
// no data to offer.
bool clipboardHoldsObjects() {
    const QMimeData* data = clipboard().mimeData();
    return data && data->hasFormat(SKTGraphicViewPasteboardType);
}

// What another program (or another copy of this one) puts on the clipboard.
void setForeignContents(QMimeData* data) {
    // The clipboard takes ownership, so callers allocate the data with new and do not delete it.
    // Unlike a copy made in the view, this leaves the view's _pasteboardChangeCount as it was.
    clipboard().setMimeData(data);
}

// The objects are turned into bytes here, so the payload does not depend on them afterwards. The
// caller owns the result until it goes to the clipboard.
QMimeData* objectsFromElsewhere(const std::vector<SKTGraphic*>& graphics) {
    auto* data = new QMimeData;
    data->setData(SKTGraphicViewPasteboardType, SKTGraphic::pasteboardDataWithGraphics(graphics));
    return data;
}

QByteArray pngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(40, 160, 90));
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore hold the finished picture once save()
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Clears the clipboard before each test, because what an earlier test copied would otherwise be
// pasted here.
struct PasteFixture : ToolFixture {
    ScopedScriptedAlerts alerts;
    PasteFixture() { clipboard().clear(); }
    // Origins in the order of the document's list, front object first, so a fresh paste is found
    // from index 0.
    std::vector<tw::Point> origins() const {
        std::vector<tw::Point> result;
        for (const auto& g : graphics())
            result.push_back(g->bounds().origin);
        return result;
    }
};

TEST(Pasteboard, CopyOffersThreeFormsInOrder) {
    PasteFixture f;
    f.addShape({20, 30, 60, 40});
    f.addShape({100, 120, 50, 50}, "C");
    f.view->changeSelectionIndexes({0, 1});
    f.view->copy();

    const QMimeData* data = clipboard().mimeData();
    ASSERT_TRUE(data);
    const QStringList formats = data->formats();
    // At least three, since the platform may add forms of its own. The order of the first three is
    // fixed because a reader may take the first form it knows.
    ASSERT_GE(formats.size(), 3);
    EXPECT_EQ(formats.mid(0, 3), (QStringList{SKTGraphicViewPasteboardType, QStringLiteral("application/pdf"),
                                              QStringLiteral("image/tiff")}));
    // A copy made in the view starts the cascade at 1, so the first paste goes to a cascade point
    // and not onto the original. The stored change count equals the clipboard's, which marks the
    // contents as the view's own.
    EXPECT_EQ(f.view->_pasteCascadeNumber, 1);
    EXPECT_EQ(f.view->_pasteboardChangeCount, Pasteboard_Change_Count());
    EXPECT_EQ(f.window.pasteButtonRefreshes, 1);
    EXPECT_EQ(f.window.snapshots, 0);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("copy.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data->data(QStringLiteral("application/pdf")));
    // Closed before the check so that another process finds all the bytes on disk.
    file.close();
    // Needs the qpdf tool on the path. If it cannot be started, execute() returns a negative
    // number, so a missing tool fails here as well.
    EXPECT_EQ(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}), 0);
    // Reading it back needs Qt's TIFF image plugin; without the plugin the image is null.
    const QImage tiff = QImage::fromData(data->data(QStringLiteral("image/tiff")), "TIFF");
    EXPECT_FALSE(tiff.isNull());
    // The union of the two objects' drawing bounds, about one pixel a point.
    std::vector<SKTGraphic*> both{f.graphics()[0].get(), f.graphics()[1].get()};
    const tw::Rect drawn = SKTGraphic::drawingBoundsOfGraphics(both);
    // An image has whole pixels while the bounds may be fractional, so up to one pixel of rounding
    // is allowed.
    EXPECT_NEAR(tiff.width(), drawn.width(), 1.0);
    EXPECT_NEAR(tiff.height(), drawn.height(), 1.0);
}

TEST(Pasteboard, CopyThenPastePlacesTheCopyInFront) {
    PasteFixture f;
    // Placed far from (30, 30), where the first paste lands, so the copy's position cannot be
    // mistaken for the original's.
    auto original = f.addShape({150, 160, 60, 40});
    original->control_ID = QStringLiteral("box");
    f.view->changeSelectionIndexes({0});
    f.view->copy();
    f.view->paste();

    ASSERT_EQ(f.graphics().size(), 2u);
    const auto pasted = f.front();
    EXPECT_NE(pasted, original);
    EXPECT_EQ(pasted->bounds(), (tw::Rect{30, 30, 60, 40}));
    // The identifier is not carried over, or two objects would share the name box.
    EXPECT_TRUE(pasted->control_ID.isEmpty());
    EXPECT_EQ(f.view->selectionIndexes(), tw::IndexSet{0});
    EXPECT_EQ(f.view->_Selected_Graphic, pasted.get());
    EXPECT_EQ(f.window.propertiesShown.back(), pasted.get());
    EXPECT_EQ(f.window.recounts, 1);
    EXPECT_EQ(f.window.snapshots, 2); // before the change and after it
    EXPECT_EQ(f.view->_pasteCascadeNumber, 2);
}

TEST(Pasteboard, PastedBarcodeTakesTheNextName) {
    PasteFixture f;
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({40, 40, 80, 30});
    barcode->control_ID = QStringLiteral("BAR_1");
    f.document.addInGraphics(barcode);
    f.view->changeSelectionIndexes({0});
    f.view->copy();
    // The counter is global and other tests may have moved it on, so it is read right before the
    // paste and the expected name is worked out from it.
    const int counter = BAR_CTRL;
    f.view->paste();
    EXPECT_EQ(f.front()->control_ID, QStringLiteral("BAR_%1").arg(counter + 1));
    EXPECT_EQ(f.front()->bar_image_ctrl_bounds, f.front()->bounds());
}

TEST(Pasteboard, ThreeObjectsLandOnSuccessivePointsLockedOneUnlocked) {
    PasteFixture f;
    f.addShape({200, 10, 20, 20});
    auto locked = f.addShape({200, 60, 20, 20});
    locked->ctrl_is_locked = true;
    f.addShape({200, 110, 20, 20});
    f.view->changeSelectionIndexes({0, 1, 2});
    f.view->copy();
    f.view->paste();
    ASSERT_EQ(f.graphics().size(), 6u);
    // Each object of a single paste takes the next cascade point, 20 further right and down: 30,
    // 50, 70. Their order stays that of the originals, so index 1 is the copy of the locked one.
    EXPECT_EQ(f.origins()[0], (tw::Point{30, 30}));
    EXPECT_EQ(f.origins()[1], (tw::Point{50, 50}));
    EXPECT_EQ(f.origins()[2], (tw::Point{70, 70}));
    EXPECT_FALSE(f.graphics()[1]->Is_Control_Locked());
    EXPECT_EQ(f.view->selectionIndexes(), (tw::IndexSet{0, 1, 2}));
}

TEST(Pasteboard, ContentsFromElsewhereKeepTheirPlaceOnTheFirstPaste) {
    PasteFixture f;
    auto elsewhere = New_Graphic_Of_Kind(GraphicKind::Shape);
    elsewhere->setBounds({111, 77, 30, 30});
    setForeignContents(objectsFromElsewhere({elsewhere.get()}));
    // Contents the view did not copy stay at their own origin on the first paste, since there is
    // no original here to cover. Pasting the same contents again would hide the first copy, so the
    // second goes to (30, 30).
    f.view->paste();
    ASSERT_EQ(f.graphics().size(), 1u);
    EXPECT_EQ(f.origins()[0], (tw::Point{111, 77}));
    f.view->paste();
    ASSERT_EQ(f.graphics().size(), 2u);
    EXPECT_EQ(f.origins()[0], (tw::Point{30, 30}));
}

TEST(Pasteboard, PictureFromAnotherProgramBecomesAPictureObject) {
    PasteFixture f;
    f.addShape({5, 5, 10, 10});
    const QByteArray png = pngBytes(40, 30);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    setForeignContents(data);
    f.view->paste();

    ASSERT_EQ(f.graphics().size(), 2u);
    const auto picture = f.front();
    EXPECT_EQ(picture->kind(), GraphicKind::Image);
    // The size is taken from the decoded picture and not assumed to equal the pixels. If it is 40
    // by 30, the origin is x = 50 - 20 = 30 and y = 50 - 30 - 15 = 5.
    const tw::Size size = tw::Picture::fromData(png).size();
    // Centred on (50, 50 - its height).
    EXPECT_EQ(picture->bounds(), (tw::Rect{50 - size.width / 2, 50 - size.height - size.height / 2, size.width,
                                           size.height}));
    EXPECT_EQ(f.view->selectionIndexes(), tw::IndexSet{0});
    // One snapshot, where a paste of objects records two.
    EXPECT_EQ(f.window.snapshots, 1);
}

TEST(Pasteboard, NothingPastedFromFileNamesOrUnreadablePictures) {
    struct Row {
        const char* what;
        // A function and not a finished object, because the clipboard takes ownership of what it
        // is given; each row builds its data when its turn comes.
        std::function<QMimeData*()> contents;
    };
    const Row rows[] = {
        {"file names only",
         [] {
             auto* d = new QMimeData;
             d->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
             return d;
         }},
        {"an unreadable picture",
         [] {
             auto* d = new QMimeData;
             d->setData(QStringLiteral("image/png"), QByteArray("not a picture"));
             return d;
         }},
        {"plain text",
         [] {
             auto* d = new QMimeData;
             d->setText(QStringLiteral("hello"));
             return d;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PasteFixture f;
        f.addShape({5, 5, 10, 10});
        setForeignContents(row.contents());
        f.view->paste();
        EXPECT_EQ(f.graphics().size(), 1u);
        // The snapshot is recorded even though nothing was added, and the user gets no alert:
        // contents without a usable form are passed over quietly, unlike a damaged object payload.
        EXPECT_EQ(f.window.snapshots, 1);
        EXPECT_TRUE(f.alerts->shown().empty());
    }
}

TEST(Pasteboard, PayloadThatIsNoListShowsTheReadError) {
    PasteFixture f;
    auto* data = new QMimeData;
    // A well-formed property list whose top level is a dictionary where the reader expects a list.
    // The bytes decode, so the error comes from the shape of the data.
    tw::PlistDict dictionary;
    dictionary.insert(QStringLiteral("graphics"), tw::PlistValue(QStringLiteral("none")));
    data->setData(SKTGraphicViewPasteboardType, tw::plistToData(tw::PlistValue(dictionary), tw::PlistFormat::Binary));
    setForeignContents(data);
    f.view->paste();
    EXPECT_TRUE(f.graphics().empty());
    ASSERT_EQ(f.alerts->shown().size(), 1u);
    EXPECT_EQ(f.alerts->shown()[0].request.message.trimmed(), SKTErrorWithCode(2).localizedDescription);
    // Both keep their starting values, 0 and -1, so a paste that failed does not count as a step
    // of the cascade.
    EXPECT_EQ(f.view->_pasteCascadeNumber, 0);
    EXPECT_EQ(f.view->_pasteboardChangeCount, -1);
}

TEST(Pasteboard, CopyWithNothingSelectedLeavesTheClipboardAlone) {
    PasteFixture f;
    f.addShape({5, 5, 10, 10});
    clipboard().setText(QStringLiteral("copied in another program"));
    f.view->copy();
    EXPECT_EQ(clipboard().text(), QStringLiteral("copied in another program"));
    EXPECT_FALSE(clipboard().mimeData()->hasFormat(SKTGraphicViewPasteboardType));
    EXPECT_EQ(f.view->_pasteboardChangeCount, -1);
    EXPECT_EQ(f.view->_pasteCascadeNumber, 0);
    // With no selection the copy stops before it touches the clipboard, so the paste button has
    // nothing new to reflect.
    EXPECT_EQ(f.window.pasteButtonRefreshes, 0);
}

TEST(Pasteboard, CutCopiesThenDeletesUnlessLocked) {
    PasteFixture f;
    f.addShape({10, 10, 20, 20});
    auto locked = f.addShape({40, 10, 20, 20});
    locked->ctrl_is_locked = true;
    f.view->changeSelectionIndexes({0, 1});
    // One locked object blocks the whole cut, the unlocked one included. The clipboard stays
    // empty, so the refusal has to come before the copy.
    f.view->cut();
    EXPECT_EQ(f.graphics().size(), 2u);
    ASSERT_EQ(f.alerts->shown().size(), 1u);
    EXPECT_EQ(f.alerts->shown()[0].request.message.trimmed(), QStringLiteral("Selected control is locked."));
    EXPECT_FALSE(clipboardHoldsObjects());

    f.view->changeSelectionIndexes({0});
    f.view->cut();
    ASSERT_EQ(f.graphics().size(), 1u);
    EXPECT_EQ(f.graphics()[0], locked);
    EXPECT_TRUE(clipboardHoldsObjects());
    // Both come from the second cut; the refused one changed nothing and recorded nothing.
    EXPECT_EQ(f.window.snapshots, 2); // the delete's, before and after
}

TEST(Pasteboard, ContextMenuEntriesRunTheCommands) {
    PasteFixture f;
    f.addShape({10, 10, 20, 20});
    f.view->changeSelectionIndexes({0});
    // Finds the entry by its visible text, so a renamed entry triggers nothing and the check after
    // it fails.
    auto trigger = [&](const QString& title) {
        for (QAction* action : f.view->makeContextMenu()->actions())
            if (action->text() == title)
                action->trigger();
    };
    trigger(QStringLiteral("Copy"));
    EXPECT_TRUE(clipboardHoldsObjects());
    // Relies on the Copy before it for its contents. The new copy becomes the selection, so the
    // Cut that follows removes it and leaves the original.
    trigger(QStringLiteral("Paste"));
    EXPECT_EQ(f.graphics().size(), 2u);
    trigger(QStringLiteral("Cut"));
    EXPECT_EQ(f.graphics().size(), 1u);
}

TEST(Pasteboard, PictureFile) {
    PasteFixture f;
    QTemporaryDir folder;
    // The upper case extension shows that the file type is matched without regard to case.
    const QString png = folder.filePath(QStringLiteral("drop.PNG"));
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(20, 10));
    file.close();
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    // Opening for writing creates the empty file, and the temporary object closes it at the end of
    // the statement.
    QFile(text).open(QIODevice::WriteOnly);
    // Has the right extension but no picture inside, so it must be refused by its contents, where
    // the text file has no picture extension to begin with.
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    brokenFile.write("no picture here");
    brokenFile.close();

    EXPECT_FALSE(f.view->makeNewImageFromContentsOfFile(text, {60, 60}));
    EXPECT_FALSE(f.view->makeNewImageFromContentsOfFile(broken, {60, 60}));
    EXPECT_TRUE(f.graphics().empty());
    ASSERT_TRUE(f.view->makeNewImageFromContentsOfFile(png, {60, 60}));
    ASSERT_EQ(f.graphics().size(), 1u);
    // The given point is the centre of the new object and not its origin: a picture 20 by 10 in
    // size would start at (50, 55).
    const tw::Rect b = f.front()->bounds();
    EXPECT_EQ((tw::Point{b.x() + b.width() / 2, b.y() + b.height() / 2}), (tw::Point{60, 60}));
    EXPECT_EQ(f.view->selectionIndexes(), tw::IndexSet{0});
}

} // namespace
