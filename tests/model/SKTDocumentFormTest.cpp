#include "GraphicTestDoubles.h"
#include "model/SKTDocument.h"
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
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    python.write(data);
    python.closeWriteChannel();
    if (!python.waitForFinished(30000))
        return QStringLiteral("python3 did not finish");
    return QString::fromUtf8(python.readAll()).trimmed();
}

} // namespace

TEST(DocumentForm, AnEmptyDocumentIsWrittenWithVersionTwoUnderBothTypeNames) {
    ScopedMainWindow window;
    SKTDocument document;
    document.setPrintInfo(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40)));
    const DocumentData form = document.dataOfType(SKTDocumentNewTypeName);
    ASSERT_FALSE(form.error) << form.error->localizedFailureReason.toStdString();
    EXPECT_EQ(readWithPlistlib(form.data), QStringLiteral("binary 2 0 - bytes"));
    EXPECT_EQ(document.dataOfType(SKTDocumentOldTypeName).data, form.data);
}

TEST(DocumentForm, ThePrintSettingsAreArchivedSequentially) {
    ScopedMainWindow window;
    SKTDocument document;
    document.setPrintInfo(
        QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40)));
    const DocumentData form = document.dataOfType(SKTDocumentNewTypeName);
    const std::optional<tw::PlistValue> root = tw::plistFromData(form.data);
    ASSERT_TRUE(root);
    std::optional<tw::SequentialUnarchiver> printInfo =
        tw::SequentialUnarchiver::fromData(root->value(SKTDocumentPrintInfoKey).toData());
    ASSERT_TRUE(printInfo);
    EXPECT_EQ(printInfo->decodeString(), QStringLiteral("A5"));
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
    EXPECT_EQ(printInfo->decodeSize(), (tw::Size{a5.width(), a5.height()}));
    EXPECT_EQ(printInfo->decodeInt32(), 1);
    EXPECT_EQ(printInfo->decodeDouble(), 10);
    EXPECT_EQ(printInfo->decodeDouble(), 20);
    EXPECT_EQ(printInfo->decodeDouble(), 30);
    EXPECT_EQ(printInfo->decodeDouble(), 40);
    EXPECT_FALSE(printInfo->failed());
}

TEST(DocumentForm, GraphicsThatCannotBeArchivedGiveAnErrorRatherThanAFormWithoutThem) {
    ScopedMainWindow window;
    SKTDocument document;
    document.addInGraphics(std::make_shared<Shape_Control>());
    const DocumentData form = document.dataOfType(SKTDocumentNewTypeName);
    EXPECT_TRUE(form.data.isEmpty());
    ASSERT_TRUE(form.error);
    EXPECT_EQ(form.error->domain, SKTDocumentErrorDomain);
}
