/*
 * Reads a label's background picture from disk and tells why one is absent. One test,
 * lacksPicture, gates both the fault report and the reload, so a page that already holds a valid
 * picture is neither faulted nor read again.
 */
#include "labelpage/BackgroundPicture.h"

#include "platform/Picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// The picture fill with a path whose picture the page does not hold.
bool lacksPicture(const Card_Property& page) {
    return page.Card_fill_chk() && page.Card_fill_style() == QLatin1String("I") &&
           !page.Card_BG_Image_Path().isEmpty() && !page.Card_BG_Image().isValid();
}

} // namespace

QImage Read_Background_Picture(const QString& path) {
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    // The check has to come before read(), which is where the pixels are decoded.
    if (!tw::admitPicture(reader, path))
        return QImage();
    return reader.read();
}

BackgroundPictureFault Background_Picture_Fault(const Card_Property& page) {
    if (!lacksPicture(page))
        return BackgroundPictureFault::None;
    return QFileInfo(page.Card_BG_Image_Path()).isFile() ? BackgroundPictureFault::Unreadable
                                                         : BackgroundPictureFault::Missing;
}

void Reload_Background_Picture(Card_Property& page) {
    if (!lacksPicture(page))
        return;
    const QImage image = Read_Background_Picture(page.Card_BG_Image_Path());
    // A failed read leaves the page unchanged, so the fault can still be reported.
    if (!image.isNull())
        page.setCard_BG_Image(tw::Picture::fromImage(image));
}
