// The document's own file form: a binary property list holding the version, the keyed
// archive of each graphic in document order and the archived print settings.
#include "model/SKTDocument.h"
#include "platform/PlistIO.h"
#include "platform/SequentialArchive.h"

namespace {

// The keyed archive of each graphic, in document order; none when any graphic cannot be
// written, since a form without it would lose part of the label.
std::optional<tw::PlistArray> graphicArchives(const SKTDocument::GraphicList& graphics) {
    std::vector<SKTGraphic*> pointers;
    for (const auto& graphic : graphics)
        pointers.push_back(graphic.get());
    const QList<QByteArray> archives = SKTGraphic::propertiesWithGraphics(pointers);
    if (archives.size() != qsizetype(graphics.size()))
        return std::nullopt;
    tw::PlistArray result;
    for (const QByteArray& archive : archives)
        result.append(tw::PlistValue(archive));
    return result;
}

// The page setup in the sequential archive: paper name, paper size and margins in points,
// orientation (0 portrait, 1 landscape).
QByteArray printInfoData(const QPageLayout& layout) {
    tw::SequentialArchiver archiver(QStringLiteral("PrintInfo"));
    const QPageSize& page = layout.pageSize();
    archiver.encodeString(page.isValid() ? page.key() : QString());
    const QSizeF paper = page.isValid() ? page.size(QPageSize::Point) : QSizeF();
    archiver.encodeSize(tw::Size{paper.width(), paper.height()});
    archiver.encodeInt32(layout.orientation() == QPageLayout::Landscape ? 1 : 0);
    const QMarginsF margins = layout.isValid() ? layout.margins(QPageLayout::Point) : QMarginsF();
    archiver.encodeDouble(margins.left());
    archiver.encodeDouble(margins.top());
    archiver.encodeDouble(margins.right());
    archiver.encodeDouble(margins.bottom());
    return archiver.archivedData();
}

SKTError notWritten(const QString& reason) {
    return {SKTDocumentErrorDomain, 3, QStringLiteral("The document could not be written."), reason};
}

} // namespace

DocumentData SKTDocument::documentFormData() const {
    const std::optional<tw::PlistArray> graphics = graphicArchives(_graphics);
    if (!graphics)
        return {{}, notWritten(QStringLiteral("The graphics cannot be archived."))};
    const QByteArray printInfo = printInfoData(printInfo_);
    if (printInfo.isEmpty())
        return {{}, notWritten(QStringLiteral("The print settings cannot be archived."))};

    tw::PlistDict root;
    root.insert(SKTDocumentVersionKey, tw::PlistValue::integer(SKTDocumentCurrentVersion));
    root.insert(SKTDocumentGraphicsKey, tw::PlistValue(*graphics));
    root.insert(SKTDocumentPrintInfoKey, tw::PlistValue(printInfo));
    QString error;
    const QByteArray data = tw::plistToData(tw::PlistValue(root), tw::PlistFormat::Binary, &error);
    if (data.isEmpty())
        return {{}, notWritten(error)};
    return {data, std::nullopt};
}
