// Archives of several graphics, and the pasteboard form.
#include "model/SKTGraphicPasteboard.h"

#include "model/Globals.h"
#include "model/Log.h"
#include "model/MainWindowServices.h"
#include "model/SKTError.h"
#include "model/SKTGraphicArchiveCheck.h"
#include "model/SKTImage.h"
#include "platform/PlistIO.h"

#include <QFileInfo>
#include <limits>

namespace {

// The graphic of one pasted element, or null when it is no sound archive of one of the six
// kinds or its pictures would take the paste past its pixel budget.
std::unique_ptr<SKTGraphic> pastedGraphic(const tw::PlistValue& element, qint64& pixelsSoFar) {
    if (!element.isData())
        return nullptr;
    const auto coder = tw::KeyedUnarchiver::fromData(element.toData());
    if (!coder)
        return nullptr;
    const GraphicArchiveCheck check = Check_Graphic_Archive(*coder);
    if (!check.sound)
        return nullptr;
    if (check.picturePixels > kMaxPastedPicturePixels - pixelsSoFar) {
        Show_NSLog_Message(QStringLiteral("Paste: an object was left out, its pictures are too large."));
        return nullptr;
    }
    pixelsSoFar += check.picturePixels;
    return SKTGraphic::initWithCoder(*coder);
}

// A pasted picture object names its file, but the paste may come from anywhere: the file is read
// again only when it is a regular file (a device or a pipe would never finish loading) whose
// header states a picture within the program's bound, both as named and as it will be read.
// Otherwise the picture carried in the paste stays.
bool reloadablePictureFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    return tw::pictureFileWithinBound(Main_Window_Or_Defaults().Check_Path_For_App_Resources(path));
}

QString nextBarcodeIdentifier() {
    BAR_CTRL = BAR_CTRL == std::numeric_limits<int32_t>::max() ? 1 : BAR_CTRL + 1;
    return QStringLiteral("BAR_%1").arg(BAR_CTRL);
}

} // namespace

QList<QByteArray> SKTGraphic::propertiesWithGraphics(std::span<SKTGraphic* const> graphics) {
    QList<QByteArray> archives;
    for (const SKTGraphic* graphic : graphics) {
        const QByteArray data = graphic->archivedData();
        if (!data.isEmpty())
            archives.append(data);
    }
    return archives;
}

QByteArray SKTGraphic::pasteboardDataWithGraphics(std::span<SKTGraphic* const> graphics) {
    tw::PlistArray array;
    for (const QByteArray& archive : propertiesWithGraphics(graphics))
        array.append(tw::PlistValue(archive));
    QString reason;
    const QByteArray data = tw::plistToData(tw::PlistValue(array), tw::PlistFormat::Binary, &reason);
    if (data.isEmpty())
        Show_NSLog_Message(QStringLiteral("Copy: the objects could not be written: %1").arg(reason));
    return data;
}

std::optional<std::vector<std::unique_ptr<SKTGraphic>>>
SKTGraphic::graphicsWithPasteboardData(const QByteArray& data, SKTError* error) {
    const auto root = tw::plistFromData(data);
    if (!root || !root->isArray() || root->toArray().size() > kMaxPastedGraphics) {
        if (error)
            *error = SKTErrorWithCode(SKTErrorPasteboardNotGraphics);
        return std::nullopt;
    }
    return graphicsWithProperties(root->toArray());
}

std::vector<std::unique_ptr<SKTGraphic>> SKTGraphic::graphicsWithProperties(const tw::PlistArray& archives) {
    std::vector<std::unique_ptr<SKTGraphic>> graphics;
    if (archives.size() > kMaxPastedGraphics) {
        Show_NSLog_Message(QStringLiteral("Paste: too many objects (%1).").arg(archives.size()));
        return graphics;
    }
    qint64 pixels = 0;
    for (const tw::PlistValue& element : archives) {
        std::unique_ptr<SKTGraphic> graphic = pastedGraphic(element, pixels);
        if (!graphic)
            continue;
        graphic->control_ID = QStringLiteral("");
        graphic->ctrl_is_locked = false;
        if (graphic->kind() == GraphicKind::Barcode)
            graphic->control_ID = nextBarcodeIdentifier();
        if (auto* image = dynamic_cast<SKTImage*>(graphic.get());
            image && image->kind() == GraphicKind::Image && reloadablePictureFile(image->FilePath()))
            image->setFilePath(image->FilePath());
        graphics.push_back(std::move(graphic));
    }
    return graphics;
}
