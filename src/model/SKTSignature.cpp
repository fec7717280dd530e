/*
 * Draws a signature or fingerprint picture and loads it on demand. Two paths steer this:
 * _file_path is the stored choice, file_path the one last loaded, and drawing calls setFilePath
 * when they differ or nothing was loaded yet. Both ways of setting a picture leave the two paths
 * alike, so later drawings reuse the picture.
 */
#include "model/SKTSignature.h"

#include "model/Globals.h"
#include "model/MainWindowServices.h"
#include "platform/Path.h"

#include <QDir>

QString SKTSignature::samplePathForCode(const QString& code) {
    const QString name =
        code == QStringLiteral("S") ? QStringLiteral("sign_sample.png") : QStringLiteral("fingerprints.png");
    return QDir(Resource_Path).filePath(name);
}

std::unique_ptr<SKTSignature> SKTSignature::initWithPosition(tw::Point centre, const tw::Picture& picture,
                                                             const QString& code) {
    auto signature = std::make_unique<SKTSignature>();
    signature->_contents_img = picture;
    // Both paths are set to the sample's path so that the first drawing finds them equal and keeps
    // the picture handed in.
    signature->file_path = samplePathForCode(code);
    signature->Set_Control_File_path(signature->file_path);
    signature->Set_Sign_Or_FP(code);
    const tw::Size size = picture.size();
    signature->setBounds(
        tw::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height));
    Main_Window_Or_Defaults().Reset_Image_Editing_Controls();
    return signature;
}

namespace {

// "Default" is replaced before the resource check, so the sample's path passes through that check
// too.
QString resolvedPath(const QString& path, const QString& code) {
    const QString chosen = path == QStringLiteral("Default") ? SKTSignature::samplePathForCode(code) : path;
    return Main_Window_Or_Defaults().Check_Path_For_App_Resources(chosen);
}

} // namespace

QString SKTSignature::pictureFilePath() const { return resolvedPath(_file_path, Sign_Or_FP_Val()); }

void SKTSignature::setFilePath(const QString& path) {
    MainWindowServices& window = Main_Window_Or_Defaults();
    // "Default" depends on the object's code, so the code has to be set before this runs.
    const QString chosen = resolvedPath(path, Sign_Or_FP_Val());
    // Never null once loaded, so that a missing path is not reloaded at every drawing.
    file_path = chosen.isNull() ? QStringLiteral("") : chosen;
    // The resolved path replaces the stored one. If "Default" stayed stored, it would differ from
    // file_path and cause a load at every drawing.
    Set_Control_File_path(chosen);
    _contents_img = window.Get_Image_For_Path(chosen, false, false);
}

void SKTSignature::drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) {
    (void)isBeingCreateOrEdited;
    if (!ctrl_is_visible)
        return;
    // The null test is needed beside the comparison: Qt treats a null and an empty string as
    // equal, so an empty stored path would otherwise look loaded already.
    if (file_path.isNull() || file_path != _file_path)
        setFilePath(_file_path);
    const tw::Rect box = bounds();
    // The border comes first, so the picture covers whatever part of it lies inside the bounds.
    if (isDrawingStroke())
        context.stroke(tw::Path::rect(box), strokeColor(),
                       tw::StrokeStyle::forBorder(strokeWidth(), strokeBorderType()));
    // Stretched to the bounds; a picture without size has nothing to stretch and is skipped.
    if (_contents_img.isValid())
        context.drawPicture(_contents_img, box);
}

void SKTSignature::makeNaturalSize() {
    if (ctrl_is_locked)
        return;
    tw::Rect r = bounds();
    r.size = _contents_img.size();
    setBounds(r);
}
