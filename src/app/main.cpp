/*
 * Starts the application: it sets the process-wide hooks and globals, builds one document with its
 * main window, then runs the event loop. The document and factory live on main's stack, so they
 * last until the loop returns.
 */
#include "canvas/SKTRenderingView.h"
#include "imagetools/FilterChain.h"
#include "mainwindow/Edition.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/UserFolders.h"
#include "model/Globals.h"
#include "model/ImageProcesser.h"
#include "model/SKTDocument.h"
#include "platform/Alerts.h"
#include "platform/FileChooser.h"
#include "platform/FreedMemory.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tw::giveLargeBlocksBackWhenFreed();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagwright"));
    QApplication::setOrganizationName(QString());
    tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    tw::setFileChooser(tw::makeFileDialogChooser());
    // Static because only its address is handed over: the object stays alive until the program
    // exits, after main's locals are gone.
    static FilterChainProcesser filterChain;
    Set_Image_Processer(&filterChain);

    Initialise_Folder_Globals();
    Prepare_User_Folders();

    // The one document, drawn off screen by the canvas's renderer; its first window
    // controller is the main window's.
    SKTDocument document(std::make_shared<SKTRenderingServices>());
    MainWindowControllerFactory factory(buildEdition());
    document.makeWindowControllers(factory);
    SKTWindowController* controller = factory.made();
    // With no controller, or a step count other than 39, the program ends with exit code 1 before
    // the event loop starts.
    if (!controller || controller->constructionStepsRun() != 39)
        return 1;
    controller->applicationDidFinishLaunching();
    return app.exec();
}
