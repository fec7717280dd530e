#include "model/MainWindowServices.h"

#include "model/CanvasServices.h"
#include "model/ControlNewPoint.h"
#include "model/Globals.h"
#include "model/ImageProcesser.h"
#include "model/PictureForPath.h"

#include <QCoreApplication>
#include <QThread>

QString MainWindowServices::Check_Path_For_App_Resources(const QString& path) const {
    // The original bundle's marker, then our own install folder's: a stored path into either
    // follows this installation's resource folder.
    static const QString markers[] = {QStringLiteral(".app/Contents/Resources/"), QStringLiteral("/share/tagwright/")};
    // The first marker in list order wins, wherever it stands in the path. With Resource_Path
    // "/r", "/A/X.app/Contents/Resources/img/a.png" becomes "/r/img/a.png".
    for (const QString& marker : markers) {
        const qsizetype at = path.indexOf(marker);
        if (at < 0)
            continue;
        const QString rest = path.mid(at + marker.size());
        // A path that ends at the marker names no resource, so it stays as stored.
        if (rest.isEmpty())
            return path;
        if (Resource_Path.endsWith(QLatin1Char('/')))
            return Resource_Path + rest;
        return Resource_Path + QLatin1Char('/') + rest;
    }
    return path;
}

tw::Picture MainWindowServices::Get_Image_For_Path(const QString& path, bool asIcon, bool fullPicture) {
    return Load_Image_For_Path(path, asIcon, fullPicture);
}

tw::Picture MainWindowServices::Get_Image_With_Update_Settings(SKTGraphic& picture) {
    return Filtered_Image_Of(picture);
}

bool MainWindowServices::Image_Is_Over_Size(const QString&, bool, bool) {
    Use_Org_image_Or_Shred_it = 0;
    return false;
}

MainWindowServices& Main_Window_Or_Defaults() {
    static MainWindowServices defaults;
    MainWindowServices* window = Main_Window_On_This_Thread();
    return window ? *window : defaults;
}

MainWindowServices* Main_Window_On_This_Thread() {
    if (!Main_App_wnd)
        return nullptr;
    const QCoreApplication* application = QCoreApplication::instance();
    // Without an application object there is no GUI thread to compare with, and the window is
    // given to any caller.
    if (application && QThread::currentThread() != application->thread())
        return nullptr;
    return Main_App_wnd;
}

tw::Point MainWindowServices::Control_New_Point(const QString& cardSide) {
    const CanvasServices* canvas = _graphicView();
    const tw::Size label = canvas ? canvas->bounds().size : tw::Size{};
    // The leading :: is needed: inside this method the plain name finds the member, which hides
    // the free function. Without a canvas the label size passed is zero.
    return ::Control_New_Point(cardSide, frontSideGraphicCount(), label);
}

std::optional<tw::Rect> Current_Canvas_Bounds() {
    if (!Main_App_wnd)
        return std::nullopt;
    const CanvasServices* canvas = Main_App_wnd->_graphicView();
    if (!canvas)
        return std::nullopt;
    return canvas->bounds();
}

QString MainWindowServices::App_Name() const {
    return QCoreApplication::applicationName();
}
