#include "ImageToolScenarios.h"

#include "imagetools/ImageBrowser.h"
#include "imagetools/ImageToolWindows.h"
#include "imagetools/Image_Library.h"

#include <QDialog>
#include <QTimer>

void runPictureLibraryScenario(const QString& mode) {
    // The choice is made as the window opens, before the runner takes its picture.
    Image_Library& library = Image_Library::defaultInstance();
    auto chooseSecond = [&library] {
        if (library.imageBrowser->count() > 1)
            library.imageBrowser->selectIndex(1);
    };
    QObject::connect(library.imageBrowser->model(), &QAbstractItemModel::modelReset, library.window, chooseSecond,
                     Qt::QueuedConnection);
    imageToolWindows().Open_Image_Library_Window(mode);
}
