/*
 * Checks the bytes a document is saved as: a binary property list with a version, an array of
 * archived graphics and the archived print settings. dataOfType produces the form, Python's
 * plistlib confirms from outside that it is a standard list, and the project's own readers then
 * unpack the inner archives to compare values and order.
 */
#include "GraphicTestDoubles.h"
#include "model/SKTDocument.h"
#include "model/SKTLine.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "platform/PlistIO.h"
#include "platform/SequentialArchive.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The form as Python's plistlib reads it: "<format> <version> <graphics> <kinds of the
// graphics entries> <kind of printInfo>", or what went wrong.
QString readWithPlistlib(const QByteArray& data) {
    static const char* const script = R"(
import plistlib, sys
data = sys.stdin.buffer.read()
form = plistlib.loads(data)
kinds = sorted({type(g).__name__ for g in form["graphics"]})
print("binary" if data.startswith(b"bplist00") else "xml", form["version"], len(form["graphics"]),
      ",".join(kinds) or "-", type(form["printInfo"]).__name__)
)";
    QProcess python;
    // Error output joins the result, so a Python traceback shows up in the failed comparison.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    python.write(data);
    // Ends the script's input; without it stdin.read() would wait for more and the call below
    // would run into its 30 second limit.
    python.closeWriteChannel();
    if (!python.waitForFinished(30000))
        return QStringLiteral("python3 did not finish");
    return QString::fromUtf8(python.readAll()).trimmed();
}

} // namespace

TEST(DocumentForm, AnEmptyDocumentIsWrittenWithVersionTwoAndItsPrintSettingsUnderBothTypeNames) {
    ScopedMainWindow window;
    SKTDocument document;
    document.setPrintInfo(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40)));
    const DocumentData form = document.dataOfType(SKTDocumentNewTypeName);
    ASSERT_FALSE(form.error) << form.error->localizedFailureReason.toStdString();
    // A binary list of version 2 with 0 graphics, "-" because there are no entry kinds, and print
    // settings stored as raw bytes.
    EXPECT_EQ(readWithPlistlib(form.data), QStringLiteral("binary 2 0 - bytes"));
    EXPECT_EQ(document.dataOfType(SKTDocumentOldTypeName).data, form.data);

    // The print settings, archived in sequence.
    const std::optional<tw::PlistValue> root = tw::plistFromData(form.data);
    ASSERT_TRUE(root);
    std::optional<tw::SequentialUnarchiver> printInfo =
        tw::SequentialUnarchiver::fromData(root->value(SKTDocumentPrintInfoKey).toData());
    ASSERT_TRUE(printInfo);
    // A sequential archive has no keys, so these reads must follow the order of writing: name,
    // size, orientation, then the left, top, right and bottom margins.
    EXPECT_EQ(printInfo->decodeString(), QStringLiteral("A5"));
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
    // The size is the portrait one even though the page is landscape; the turn is carried by the 1
    // read next.
    EXPECT_EQ(printInfo->decodeSize(), (tw::Size{a5.width(), a5.height()}));
    EXPECT_EQ(printInfo->decodeInt32(), 1);
    EXPECT_EQ(printInfo->decodeDouble(), 10);
    EXPECT_EQ(printInfo->decodeDouble(), 20);
    EXPECT_EQ(printInfo->decodeDouble(), 30);
    EXPECT_EQ(printInfo->decodeDouble(), 40);
    EXPECT_FALSE(printInfo->failed());
}

TEST(DocumentForm, EachGraphicIsItsKeyedArchiveInDocumentOrder) {
    ScopedMainWindow window;
    SKTDocument document;
    auto shape = std::make_shared<Shape_Control>();
    shape->setBounds(tw::Rect(1, 2, 30, 40));
    auto line = std::make_shared<SKTLine>();
    auto text = std::make_shared<SKTText>();
    ASSERT_TRUE(document.insertGraphics({shape, line, text}, {0, 1, 2}));

    const DocumentData form = document.dataOfType(SKTDocumentNewTypeName);
    ASSERT_FALSE(form.error) << form.error->localizedFailureReason.toStdString();
    // The script gathers kinds in a set, so three entries of raw bytes print a single "bytes".
    EXPECT_EQ(readWithPlistlib(form.data), QStringLiteral("binary 2 3 bytes bytes"));

    const std::optional<tw::PlistValue> root = tw::plistFromData(form.data);
    ASSERT_TRUE(root);
    const std::vector<std::unique_ptr<SKTGraphic>> read =
        SKTGraphic::graphicsWithProperties(root->value(SKTDocumentGraphicsKey).toArray());
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0]->kind(), GraphicKind::Shape);
    EXPECT_EQ(read[0]->bounds(), tw::Rect(1, 2, 30, 40));
    EXPECT_EQ(read[1]->kind(), GraphicKind::Line);
    EXPECT_EQ(read[2]->kind(), GraphicKind::Text);
}
