// Copy, cut and paste of label objects through the system clipboard.
#include "canvas/CanvasWindowServices.h"
#include "canvas/PasteboardChangeCount.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTRenderingView.h"
#include "model/Alerts.h"
#include "model/SKTError.h"
#include "model/SKTGraphicPasteboard.h"
#include "model/SKTImage.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

namespace {

const QString kPdfType = QStringLiteral("application/pdf");
const QString kTiffType = QStringLiteral("image/tiff");
const QString kFileNamesType = QStringLiteral("text/uri-list");

// The first picture the clipboard offers that reads within the picture bounds; null when it
// offers none.
tw::Picture pictureFromMimeData(const QMimeData& data) {
    for (const QString& format : data.formats()) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        const tw::Picture picture = tw::Picture::fromData(data.data(format));
        if (picture.isValid())
            return picture;
    }
    // A picture another part of this program put there as an image rather than as bytes.
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull() && qint64(image.width()) * image.height() <= tw::kMaxPicturePixels)
            return tw::Picture::fromImage(image);
    }
    return {};
}

} // namespace

void SKTGraphicView::copy() {
    const GraphicList selected = selectedGraphics();
    // Nothing selected: the clipboard keeps what the user copied last, here or elsewhere.
    if (selected.empty())
        return;
    auto* data = new QMimeData;
    data->setData(SKTGraphicViewPasteboardType, SKTGraphic::pasteboardDataWithGraphics(rawGraphics(selected)));
    data->setData(kPdfType, SKTRenderingView::pdfDataWithGraphics_data(selected));
    data->setData(kTiffType, SKTRenderingView::tiffDataWithGraphics(selected, nullptr));
    Pasteboard_Change_Count(); // counting starts before our own change
    QGuiApplication::clipboard()->setMimeData(data);
    _pasteboardChangeCount = Pasteboard_Change_Count();
    _pasteCascadeNumber = 1;
    _pasteCascadeDelta = {SKTGraphicViewDefaultPasteCascadeDelta, SKTGraphicViewDefaultPasteCascadeDelta};
    window_.Set_Paste_Button_Status();
}

void SKTGraphicView::cut() {
    if (There_Is_Any_Lock_Contrl()) {
        Show_MessageBox(QStringLiteral("Selected control is locked."));
        return;
    }
    copy();
    deleteSelection();
}

void SKTGraphicView::paste() {
    window_.Insert_In_Undo_Redo();
    const int64_t changeCount = Pasteboard_Change_Count();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    if (data->hasFormat(SKTGraphicViewPasteboardType)) {
        SKTError error;
        auto read = SKTGraphic::graphicsWithPasteboardData(data->data(SKTGraphicViewPasteboardType), &error);
        if (!read) {
            Show_MessageBox(error.localizedDescription);
            return;
        }
        if (changeCount != _pasteboardChangeCount) {
            // Contents copied elsewhere, or by a later copy.
            _pasteboardChangeCount = changeCount;
            _pasteCascadeNumber = 0;
            _pasteCascadeDelta = {SKTGraphicViewDefaultPasteCascadeDelta, SKTGraphicViewDefaultPasteCascadeDelta};
        }
        if (read->empty())
            return;
        GraphicList pasted;
        for (auto& graphic : *read)
            pasted.push_back(std::shared_ptr<SKTGraphic>(std::move(graphic)));
        _Selected_Graphic = pasted.front().get();
        if (_pasteCascadeNumber > 0) {
            const tw::Point first = window_.Control_New_Point(QStringLiteral("F"));
            SKTGraphic::Paste_Location_Of_Graphics(rawGraphics(pasted), first.x, first.y, QStringLiteral("F"));
        }
        ++_pasteCascadeNumber;
        std::vector<int> indexes;
        for (int i = 0; i < int(pasted.size()); ++i)
            indexes.push_back(i);
        insertGraphics(pasted, indexes);
        changeSelectionIndexes(tw::IndexSet(indexes));
        window_.Show_RHS_Properties(_Selected_Graphic);
        window_.Check_Series_Or_Excel_Use_or_not();
        // Recorded after too, so the paste is a step of its own whichever road it came by.
        window_.Insert_In_Undo_Redo();
        return;
    }
    if (data->hasFormat(kFileNamesType))
        return; // file names are not pasted
    makeNewImageFromPasteboard(*data, {50, 50});
}

bool SKTGraphicView::makeNewImageFromPasteboard(const QMimeData& pasteboard, tw::Point point) {
    const tw::Picture picture = pictureFromMimeData(pasteboard);
    if (picture.isNull())
        return false;
    return addPictureGraphic(picture, {point.x, point.y - picture.size().height});
}

bool SKTGraphicView::makeNewImageFromContentsOfFile(const QString& path, tw::Point point) {
    const QByteArray extension = QFileInfo(path).suffix().toLower().toLatin1();
    if (extension.isEmpty() || !QImageReader::supportedImageFormats().contains(extension))
        return false;
    const tw::Picture picture = tw::Picture::fromFile(path);
    if (!picture.isValid())
        return false;
    return addPictureGraphic(picture, point);
}

bool SKTGraphicView::addPictureGraphic(const tw::Picture& picture, tw::Point centre) {
    std::shared_ptr<SKTImage> image = SKTImage::initWithPosition(centre, picture);
    // Drawn at once: the picture passes the object's (neutral) filters now, not at the next panel edit.
    image->setContents(picture);
    if (!insertGraphics({image}, {0}))
        return false;
    changeSelectionIndexes(tw::IndexSet{0});
    return true;
}
