/*
 * Loads the picture of a path, keeps it beside a filtered copy and draws that copy stretched to
 * the bounds. A new path runs from setFilePath through setFileNSImage to setContents, which
 * announces the change and runs the filters again; undo enters at setContents through
 * setValueForKey. The factories fill the picture first and place the object last, because its
 * bounds come from the picture's size. Drawing loads and filters nothing.
 */
#include "model/SKTImage.h"

#include "model/ChosenPictureFile.h"
#include "model/Globals.h"
#include "model/MainWindowServices.h"
#include "platform/Path.h"
#include "platform/PicturePreview.h"

std::unique_ptr<SKTImage> SKTImage::initWithPath(tw::Point centre, const QString& path, bool cropChoice) {
    (void)cropChoice;
    auto image = std::make_unique<SKTImage>();
    image->setFilePath(path);
    // Must follow the load: placeCentredOn takes the size from _contents, which is still the empty
    // picture before it.
    image->placeCentredOn(centre);
    return image;
}

std::unique_ptr<SKTImage> SKTImage::initWithPath_With_ID(tw::Point centre, const QString& path,
                                                         const QString& controlID) {
    auto image = std::make_unique<SKTImage>();
    image->control_ID = controlID;
    image->setFilePath(path);
    image->placeCentredOn(centre);
    return image;
}

std::unique_ptr<SKTImage> SKTImage::initWithPosition(tw::Point centre, const tw::Picture& picture) {
    auto image = std::make_unique<SKTImage>();
    // Written past setContents, so nothing is announced and no filter runs;
    // _contents_with_settings stays empty, and drawing skips it at its isValid test.
    image->_contents = picture;
    image->Set_Control_File_path(Library_Selected_Image);
    image->placeCentredOn(centre);
    return image;
}

void SKTImage::placeCentredOn(tw::Point centre) {
    const tw::Size size = _contents.size();
    // A 200 by 100 picture centred on (300, 200) gets its origin at (200, 150).
    setBounds(tw::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height));
    Main_Window_Or_Defaults().Reset_Image_Editing_Controls();
}

void SKTImage::setFilePath(const QString& path) {
    const QString resolved = Main_Window_Or_Defaults().Check_Path_For_App_Resources(path);
    // The path is stored whether or not the load finds a picture, so that reloadLackingPicture can
    // try the same path later.
    Set_Control_File_path(resolved);
    setFileNSImage(resolved);
}

void SKTImage::setFileNSImage(const QString& path) {
    setContents(Main_Window_Or_Defaults().Get_Image_For_Path(path, false, false));
}

void SKTImage::setContents(const tw::Picture& picture) {
    // Only the loaded picture changes inside the announcement; the filtered copy has no key of its
    // own and is derived again below.
    changeValueForKey(SKTImageContentsKey, [&] { _contents = picture; });
    // The filter call receives the whole object, so both pictures are the new one before it runs
    // and no result of the previous picture is left in it.
    _contents_with_settings = _contents;
    _contents_with_settings = Main_Window_Or_Defaults().Get_Image_With_Update_Settings(*this);
}

bool SKTImage::lacksFilePicture() const {
    // An empty path never counts as lacking, since there is no file to load from.
    return !_file_path.isEmpty() && (_contents.isNull() || tw::isGenericFileIcon(_contents));
}

void SKTImage::reloadLackingPicture() {
    // Readability is tested before loading because setFileNSImage ends in setContents, which would
    // announce a change and filter again even if the file still gave no picture.
    if (!lacksFilePicture() || !Picture_File_Readable(_file_path))
        return;
    setFileNSImage(_file_path);
}

void SKTImage::setFileNSImage_Variable(const tw::Picture& picture) {
    // _contents stays as loaded and nothing is announced; the next setContents replaces this
    // picture with its own filter result.
    _contents_with_settings = picture;
}

void SKTImage::drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) {
    (void)isBeingCreateOrEdited;
    if (!ctrl_is_visible)
        return;
    const tw::Rect box = bounds();
    // The test is on the loaded picture, not the filtered one: without a path or a loaded picture
    // just the border appears, even if a filtered picture is stored.
    if (_file_path.isEmpty() || _contents.isNull()) {
        Draw_the_image_border(context, box);
        return;
    }
    // Stretched to the bounds; a picture without size has nothing to stretch and is skipped.
    if (_contents_with_settings.isValid()) {
        tw::PictureDrawing how;
        // The setting is a percentage of opacity despite its name: 75 draws at 0.75, 100 opaque
        // and 0 invisible.
        how.opacity = img_trnsp_val / 100.0;
        context.drawPicture(_contents_with_settings, box, how);
    }
    Draw_the_image_border(context, box);
}

void SKTImage::Draw_the_image_border(tw::DrawingContext& context, const tw::Rect& rect) const {
    if (!isDrawingStroke())
        return;
    context.stroke(tw::Path::rect(rect), strokeColor(),
                   tw::StrokeStyle::forBorder(strokeWidth(), strokeBorderType()));
}

void SKTImage::makeNaturalSize() {
    if (ctrl_is_locked)
        return;
    tw::Rect r = bounds();
    r.size = _contents.size();
    setBounds(r);
    // The flips are cleared through their setters because undo observes both keys.
    setFlippedHorizontally(false);
    setFlippedVertically(false);
}

QVariant SKTImage::valueForKey(const QString& key) const {
    if (key == SKTImageContentsKey)
        return QVariant::fromValue(_contents);
    return SKTGraphic::valueForKey(key);
}

bool SKTImage::setValueForKey(const QString& key, const QVariant& value) {
    if (key == SKTImageContentsKey) {
        // A value of another type is refused with false and leaves the picture as it was.
        const auto picture = tw::exactValue<tw::Picture>(value);
        if (picture)
            setContents(*picture);
        return picture.has_value();
    }
    return SKTGraphic::setValueForKey(key, value);
}

QSet<QString> SKTImage::keysForValuesToObserveForUndo() const {
    QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
    keys.insert(SKTImageContentsKey);
    keys.insert(SKTGraphicFlippedHorizontallyKey);
    keys.insert(SKTGraphicFlippedVerticallyKey);
    return keys;
}

QStringList SKTImage::keyPathsForValuesAffectingDrawingContents() const {
    QStringList keys = SKTGraphic::keyPathsForValuesAffectingDrawingContents();
    keys << SKTImageContentsKey << SKTGraphicFlippedHorizontallyKey << SKTGraphicFlippedVerticallyKey;
    return keys;
}

std::optional<QString> SKTImage::presentablePropertyNameForKey(const QString& key) const {
    if (key == SKTGraphicFlippedHorizontallyKey)
        return QStringLiteral("Horizontal Flipping");
    if (key == SKTGraphicFlippedVerticallyKey)
        return QStringLiteral("Vertical Flipping");
    return SKTGraphic::presentablePropertyNameForKey(key);
}
