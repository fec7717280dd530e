// The controller's creation: its starting state, in the order the window relies on.
#include "mainwindow/SKTWindowController.h"
#include "panels/ObjectPanels.h"
#include "mainwindow/SettingControls.h"

#include "mainwindow/ZoomFactorBinding.h"
#include "mainwindow/formats/DesignFileValues.h"
#include "canvas/DrawingTools.h"
#include "canvas/GraphicsSelectionController.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "canvas/SKTGrid.h"
#include "canvas/SnapshotUndo.h"
#include "export/ExportCommands.h"
#include "export/ExportHost.h"
#include "mainwindow/OutputHosts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "progress/ProgressOwner.h"
#include "platform/Places.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMainWindow>
#include <QStandardPaths>


namespace {
// Points at the controller built last. A destructor clears it only while it still points at the
// object going away, so ending an older controller leaves a newer one in place.
SKTWindowController* app_DefaultInstance = nullptr;

// Reads the global Resource_Path at the time of the call, so the constructor must set that path
// before it loads its first picture.
tw::Picture resourcePicture(const QString& file) {
    return tw::Picture::fromFile(Resource_Path + QLatin1Char('/') + file);
}
} // namespace

// The base is the user's generic data folder, or ~/.local/share when Qt reports none. With the
// base /home/u/.local/share, the name " Labels " gives /home/u/.local/share/Labels.
QString Created_Resource_Path_For(const QString& appName) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QLatin1Char('/') + appName.trimmed();
}

// Selected_Control_Tool is initialised through tools_, and members initialise in declaration
// order, so tools_ has to stay declared before it.
SKTWindowController::SKTWindowController(Edition edition)
    : tools_(std::make_unique<DrawingTools>(*this, nullptr)), Selected_Control_Tool(tools_->Selected_Control_Tool),
      edition_(edition) {
    applyEditionFlags(edition);
    // 1. Lists and the advanced QR form.
    exportHost_ = Make_Export_Host(*this);
    // The value list and the export commands further down both take the export host by
    // dereferencing it, so the host has to be made before either.
    valueListPanel_ = std::make_unique<ValueListPanel>(*exportHost_);
    binding_ = std::make_unique<DesignBinding>(*this, Graphics_array_Batch);
    advancedQr_ = std::make_unique<AdvancedQrMode>(
        *this, advQr,
        AdvancedQrLook{ADV_QR_header_font, ADV_QR_footer_font, ADV_QR_USE_QR_LOGO, ADV_QR_USE_QR_LOGO_PATH,
                       ADV_QR_USE_QR_LOGO_IMG});
    exportCommands_ = std::make_unique<ExportCommands>(*exportHost_);
    // 3. The system's general font at its standard size names the default text font.
    Text_Ctrl_Font = DEFAULT_FONT().name;
    // 4. Names and folders.
    appName_ = QApplication::applicationName();
    Resource_Path = tw::resourceFolder();
    // Needs appName_, which is set two steps earlier. The folder is created right after the path
    // is known.
    Created_Resource_Path = Created_Resource_Path_For(appName_);
    Create_Folder(Created_Resource_Path); // private to the user
    // 5.
    Allowd_Image_fileTypes = Allowd_Image_fileTypes_List();
    // 6. Grid, zoom and tool start values are the members' own.
    // 7.
    app_DefaultInstance = this;
    Main_App_wnd = this;
    // 9. Fonts.
    const tw::Font textFont{Text_Ctrl_Font, static_cast<double>(Text_Ctrl_Font_Size)};
    // Uses the font name taken from the system font in step 3, so that step cannot move below this
    // one.
    Text_font = All_Text_font_ = WM_Text_font = textFont;
    // 11. Pictures of the window.
    qr_code_image = resourcePicture(QStringLiteral("QR_1.png"));
    banner_image = resourcePicture(QStringLiteral("banner.png"));
    promotion_pattern_image = resourcePicture(QStringLiteral("pattern_1.jpg"));
    no_image_ = resourcePicture(QStringLiteral("no.png"));
    sign_sample_img_ = resourcePicture(QStringLiteral("sign_sample.png"));
    fp_sample_img_ = resourcePicture(QStringLiteral("fingerprints.png"));
    barcode_sample_img_ = resourcePicture(QStringLiteral("barcode_sample.png"));
    // 12.
    value_font = header_font = footer_font = tw::Font{Text_Ctrl_Font, 10.0};
    ADV_QR_header_font = ADV_QR_footer_font = tw::Font{Text_Ctrl_Font, 20.0};
}

// The order matters: running jobs end first, and the canvas and the panels let go while the window
// still exists. The undo store and the window go next, and the document last.
SKTWindowController::~SKTWindowController() {
    endProgressJobs();
    if (qApp)
        qApp->removeEventFilter(this);
    // When a document is set, setDocument(nullptr) below calls unbindCanvas a second time, after
    // the window is gone, so unbindCanvas has to bear being repeated.
    unbindCanvas();
    objectPanels().Detach_Window(*this);
    undo_.reset();
    window_.reset();
    // Ends the canvas size observation, so that the document does not keep a pointer to a
    // destroyed observer.
    setDocument(nullptr);
    if (app_DefaultInstance == this)
        app_DefaultInstance = nullptr;
    if (Main_App_wnd == this)
        Main_App_wnd = nullptr;
}

// Null before the first controller is built, and again once the latest one is destroyed, even if
// an older one still lives.
SKTWindowController* SKTWindowController::defaultInstance() {
    return app_DefaultInstance;
}

namespace {
// Handing out a reference to the static lets setQuitHook replace the very function that
// requestQuit runs. Until then it quits the application.
std::function<void()>& quitHook() {
    static std::function<void()> hook = [] { QApplication::quit(); };
    return hook;
}
} // namespace

// An empty function turns requestQuit into a no-op; it does not bring the default back.
void SKTWindowController::setQuitHook(std::function<void()> hook) {
    quitHook() = std::move(hook);
}

void SKTWindowController::requestQuit() {
    if (quitHook())
        quitHook()();
}
