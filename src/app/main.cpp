#include "imagetools/FilterChain.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/ImageProcesser.h"
#include "platform/Alerts.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagwright"));
    QApplication::setOrganizationName(QString());
    tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    static FilterChainProcesser filterChain;
    Set_Image_Processer(&filterChain);

    Initialise_Folder_Globals();
    Check_Path_And_Create_Files();

    QMainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
