/*
 * Sets up the image tools' windows with sample content for the screenshot tool. The picture
 * library and the crop canvas only open their window, and whichever modal runner is in place takes
 * the picture. The crop tool brings its own runner, CropToolCapture, because its controls must be
 * filled while the window is being run and one scenario paints a progress panel over the result.
 * runCropToolScenario gives that tool a temporary folder of drawn photos and points the global
 * series folder there until the window has closed.
 */
#include "ImageToolScenarios.h"

#include "datasources/SeriesStore.h"
#include "imagetools/Cropping_Tool.h"
#include "imagetools/ImageBrowser.h"
#include "imagetools/ImageToolWindows.h"
#include "imagetools/Image_Library.h"
#include "imagetools/MSSCanvas.h"
#include "imagetools/MSSCanvasController.h"
#include "imagetools/MSSScaledImage.h"
#include "model/Globals.h"
#include "progress/ProgressOwner.h"
#include "progress/Send_Modeless.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

#include <QDialog>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <tuple>

void runPictureLibraryScenario(const QString& mode) {
    // The choice is made as the window opens, before the runner takes its picture.
    Image_Library& library = Image_Library::defaultInstance();
    auto chooseSecond = [&library] {
        // The second picture has index 1; a library with fewer than two is left as it opened.
        if (library.imageBrowser->count() > 1)
            library.imageBrowser->selectIndex(1);
    };
    // Connected before the window opens, so the reset made while the pictures load is caught.
    // Being queued, the choice waits until events are next processed, after the code that reset
    // the model has finished, and the library's window as context ends the connection with it.
    QObject::connect(library.imageBrowser->model(), &QAbstractItemModel::modelReset, library.window, chooseSecond,
                     Qt::QueuedConnection);
    imageToolWindows().Open_Image_Library_Window(mode);
}

namespace {
// A photo-like picture: sky, sun, hills and a lake.
QImage landscape(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h * 0.6);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(250, 210, 160));
    // The sky covers the whole picture, whose pixels are uninitialised until then. Its gradient
    // ends at 60% of the height and keeps its last colour below that, where hills and lake are
    // painted over it.
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(QPointF(w * 0.72, h * 0.3), h * 0.09, h * 0.09);
    // The farther hill comes first so that the nearer one overlaps it. `base` is the height of the
    // left end and `lift` how far the curve is pulled up: at h = 400 the first hill starts at y =
    // 248 and ends at the right edge at 204.
    for (const auto& [colour, base, lift] : {std::tuple{QColor(90, 120, 90), 0.62, 0.22}, std::tuple{QColor(60, 95, 70), 0.7, 0.16}}) {
        QPainterPath hill;
        hill.moveTo(0, h * base);
        hill.cubicTo(w * 0.3, h * (base - lift), w * 0.55, h * (base + 0.05), w, h * (base - lift / 2));
        hill.lineTo(w, h);
        hill.lineTo(0, h);
        hill.closeSubpath();
        p.setBrush(colour);
        p.drawPath(hill);
    }
    QLinearGradient lake(0, h * 0.78, 0, h);
    lake.setColorAt(0, QColor(120, 170, 210));
    lake.setColorAt(1, QColor(50, 90, 140));
    p.setBrush(lake);
    // Painted last, so the water hides the feet of both hills in the lowest fifth.
    p.drawRect(QRectF(0, h * 0.8, w, h * 0.2));
    return picture;
}
} // namespace

void runCropCanvasScenario() {
    QDialog window;
    window.setObjectName(QStringLiteral("CropCanvasScenario"));
    window.resize(640, 440);
    // Belongs to the window, which is a local object and deletes it at the end of the function.
    auto* view = new MSSScaledImage(&window);
    view->setGeometry(0, 0, 640, 440);
    view->setImage(tw::Picture::fromImage(landscape(600, 400)));
    auto* canvas = new MSSCanvas;
    canvas->setAllowIntersections(true);
    auto controller = MSSCanvasController::canvasControllerForCanvas(canvas, view);
    // One selector, chosen and drawn with its handles, and a rubber band on its way.
    controller->addSelectorWithFrame(tw::Rect(250, 120, 220, 150));
    // Relies on the selector just added being the current one.
    controller->currentSelector()->restoreOrigin();
    controller->setPickerWithFrame(tw::Rect(60, 40, 140, 90));
    canvas->show();
    // The window built by hand goes through the same modal runner as the program's own windows,
    // which is how its picture gets taken.
    tw::runModal(window);
}

namespace {
// Fills the crop tool as the scenario wants it, then draws it (and the progress panel over it).
class CropToolCapture : public tw::ModalRunner {
  public:
    CropToolCapture(QString scenario, QString folder) : scenario_(std::move(scenario)), folder_(std::move(folder)) {}
    QImage picture;

    int run(QDialog& dialog) override {
        // This is called from within Open_Wnd, so the values set below come after whatever it
        // prepared before running the window.
        Cropping_Tool& t = Cropping_Tool::defaultInstance();
        const QDir dir(folder_);
        if (scenario_ == QLatin1String("crop-tool-first-screen")) {
            t.input_option_matrix->row(1)->click();
            // The same folder name as runCropToolScenario creates and fills with photos.
            t.folder_path->setText(dir.filePath(QStringLiteral("Shelf photos")));
            t.output_path->setText(dir.filePath(QStringLiteral("Cropped")));
            t.output_option_matrix->row(1)->click();
            t.output_custom_name->setText(QStringLiteral("Shelf"));
            t.output_format_combo->setCurrentIndex(2);
        } else {
            t.input_option_matrix->row(1)->click();
            t.folder_path->setText(dir.filePath(QStringLiteral("Shelf photos")));
            t.output_path->setText(dir.filePath(QStringLiteral("Cropped")));
            // Pressed only after the input and output folders are filled in. The list index that
            // follows counts from 0, so 2 is the third picture.
            t.Next_Btn->click();
            // At the third picture, as the batch shows it.
            t.Mark_List_New_Selection(scenario_ == QLatin1String("crop-tool-batch-progress") ? 2 : 1);
            // Without a current selector the tool is pictured as it stands.
            if (MSSSelector* current = t.canvasController->currentSelector()) {
                current->Set_Selector_frame(tw::Rect(150, 90, 230, 150));
                current->restoreOrigin();
            }
        }
        dialog.show();
        dialog.adjustSize();
        QCoreApplication::processEvents();
        // Grabbed before the progress panel is raised, since the panel's own picture is painted
        // onto this one afterwards.
        picture = dialog.grab().toImage();
        if (scenario_ == QLatin1String("crop-tool-batch-progress")) {
            ProgressOwner& owner = *t.progress;
            owner.prepare(5, QStringLiteral("0 / 5"));
            // The numbers agree with the rest of the scene: five photos in the folder and the
            // third one selected. They are set before the progress bar is updated.
            t.counters.show_count = 5;
            t.counters.curr_card_count = 3;
            owner.update_sending_progress_bar();
            Send_Modeless* panel = owner.send_modls_wnd();
            owner.Show_Create_Modeless();
            panel->adjustSize();
            QCoreApplication::processEvents();
            // The panel hangs from the top of the tool's window, as a sheet does.
            const QImage sheet = panel->grab().toImage();
            QPainter painter(&picture);
            // Centres the panel: a sheet 300 wide on a window 600 wide starts at x = 150. Its
            // shadow lies 3 pixels to the right and down and is painted first, so only a strip
            // along the right and lower edges stays visible.
            const int x = (picture.width() - sheet.width()) / 2;
            painter.fillRect(x + 3, 3, sheet.width(), sheet.height(), QColor(0, 0, 0, 60));
            painter.drawImage(x, 0, sheet);
            painter.end();
            // Comes after the grab, as the panel is not to be used once it is taken down.
            owner.Hide_Destroy_Modeless();
        }
        dialog.hide();
        // The same value as QDialog::Rejected, so the tool sees its window as closed without
        // acceptance.
        return 0;
    }

  private:
    QString scenario_;
    QString folder_;
};
} // namespace

// Prepares the files first, then opens the tool under its own runner, and returns 0 when the
// picture was written to `out`. The temporary folder lives until the function returns, so the
// photos exist as long as the tool is open.
int runCropToolScenario(const QString& name, const QString& out) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    dir.mkpath(QStringLiteral("Shelf photos"));
    dir.mkpath(QStringLiteral("series"));
    // The series folder is a global, so the old path is kept and put back once the window has
    // closed; meanwhile the two sample series are written to the temporary folder only.
    const QString savedSeries = Data_Folder_Path;
    Data_Folder_Path = dir.filePath(QStringLiteral("series"));
    Write_Series(Data_Folder_Path, QStringLiteral("Shelf labels"), {});
    Write_Series(Data_Folder_Path, QStringLiteral("Product photos"), {});
    const char* names[] = {"aisle-1.jpg", "aisle-2.jpg", "aisle-3.jpg", "aisle-4.jpg", "aisle-5.jpg"};
    // The widths fall from 600 to 440 in steps of 40 while the height stays at 400, so no two
    // photos have the same proportions.
    for (int i = 0; i < 5; ++i)
        landscape(600 - i * 40, 400).save(dir.filePath(QStringLiteral("Shelf photos/") + QLatin1String(names[i])));
    auto capture = std::make_shared<CropToolCapture>(name, folder.path());
    auto previous = tw::setModalRunner(capture);
    Cropping_Tool::defaultInstance().Open_Wnd();
    tw::setModalRunner(previous);
    Data_Folder_Path = savedSeries;
    // The picture stays null if opening the tool never reached the runner; that is reported like a
    // file that cannot be written.
    if (capture->picture.isNull() || !capture->picture.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
