// The canvas scenarios of the screenshot tool: the canvas in its zooming scroll view with
// rulers on a test host, scripted labels, PNGs through grab().
//   tagwright_screenshot --canvas <folder>
#include "../RecordingCanvasWindow.h"
#include "Scenarios.h"
#include "canvas/CanvasRuler.h"
#include "canvas/GraphicsSelectionController.h"
#include "canvas/Grid_Wizard.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTRenderingView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "canvas/Units.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTDocument.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSlider>
#include <cstdio>

namespace {

// A canvas host like the main window's: document, selection, grid, view and scroll view.
struct Host {
    RecordingCanvasWindow window;
    SKTDocument document;
    GraphicsSelectionController selection;
    SKTGrid grid;
    SKTZoomingScrollView scrollView;
    SKTGraphicView* view;

    // The window is declared before view, so it is already built when the initialiser hands it to
    // the new view. Moving view above it would pass an unbuilt window.
    Host(tw::Size label, QSize size) : view(new SKTGraphicView(window)) {
        // The global holds one window at a time and the destructor sets it to null. Two hosts
        // alive together would leave the survivor without a window, so the scenarios keep each
        // host in its own scope.
        Main_App_wnd = &window;
        window.view = view;
        view->setFrameSize(label);
        scrollView.setDocumentView(view);
        scrollView.resize(size);
        selection.setDocument(&document);
        view->bind(SKTGraphicViewGraphicsBindingName, &document, SKTDocumentGraphicsKey);
        view->bind(SKTGraphicViewSelectionIndexesBindingName, &selection, SKTSelectionIndexesKey);
        view->setGrid(&grid);
    }
    ~Host() {
        // The bindings and the grid are released here while the objects they refer to still exist,
        // since members are destroyed after this body.
        view->unbind(SKTGraphicViewGraphicsBindingName);
        view->unbind(SKTGraphicViewSelectionIndexesBindingName);
        view->setGrid(nullptr);
        Main_App_wnd = nullptr;
    }
    void add(std::shared_ptr<SKTGraphic> graphic) { document.addInGraphics(std::move(graphic)); }
    void shoot(const QString& folder, const QString& name) {
        // The widget is shown and pending events are handled first, so that layout is settled
        // before the grab. A file that cannot be written is reported on stderr and the run goes
        // on.
        scrollView.show();
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(name);
        if (!scrollView.grab().save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
    }
};

// A striped photo written once into the temporary folder, for the picture object.
QString photoPath() {
    // Being static, the folder lives until the program ends and is then removed with the photo.
    // Later calls find the file and return the same path.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    if (!QFileInfo::exists(path)) {
        QImage image(60, 40, QImage::Format_ARGB32);
        // Whole-number division makes squares of 6 pixels: at (0, 0) the sum is 0 and the pixel
        // blue, at (6, 0) it is 1 and red, at (6, 6) it is 2 and blue again.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                image.setPixelColor(x, y, ((x / 6 + y / 6) % 2) ? QColor(230, 80, 60) : QColor(60, 110, 200));
        image.save(path);
    }
    return path;
}

tw::Picture barcodePicture() {
    QImage pixels(95, 40, QImage::Format_ARGB32);
    pixels.fill(Qt::white);
    // The bars follow an arithmetic rule and encode no data. Column 5 gives 35 + 1 = 36, remainder
    // 1, so it is black; column 6 gives 42 + 2 = 44, remainder 4, so it stays white. Columns 0 to
    // 4 and 90 to 94 are left as white margins.
    for (int x = 5; x < 90; ++x)
        if ((x * 7 + x / 3) % 5 < 2)
            for (int y = 2; y < 38; ++y)
                pixels.setPixel(x, y, qRgb(0, 0, 0));
    return tw::Picture::fromImage(pixels, tw::Size{95, 40});
}

std::shared_ptr<Shape_Control> shape(const tw::Rect& bounds, const char* code, QColor fill) {
    auto s = std::make_shared<Shape_Control>();
    s->setBounds(bounds);
    s->Set_Shape_Type(QString::fromLatin1(code));
    s->setFillColor(tw::Color::fromQColor(fill));
    return s;
}

// One object of each kind on a 100 x 50 mm label.
void addEveryKind(Host& host) {
    // The first object added is the frontmost, so the line lies in front of whatever it crosses.
    auto line = std::make_shared<SKTLine>();
    line->setBounds({12, 100, 80, 30});
    line->setStrokeWidth(3);
    line->setStrokeColor(tw::Color::rgb(0.1, 0.4, 0.8));
    host.add(line);
    auto text = std::make_shared<SKTText>();
    text->setBounds({10, 8, 130, 30});
    text->text_ctrl_font = tw::Font{QStringLiteral("Liberation Sans"), 18};
    text->Set_text_value(QStringLiteral("Fresh lemons"));
    host.add(text);
    host.add(shape({150, 10, 50, 50}, "S", QColor(250, 200, 60)));
    host.add(shape({210, 10, 60, 40}, "RR", QColor(120, 200, 140)));
    host.add(std::shared_ptr<SKTGraphic>(SKTImage::initWithPath({130, 100}, photoPath(), false)));
    auto signature = std::make_shared<SKTSignature>();
    signature->setFilePath(QStringLiteral("Default"));
    signature->setBounds({170, 75, 50, 30});
    host.add(signature);
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->Set_Barcode_image(barcodePicture());
    // These bounds have the picture's own 95 by 40 size, so the bars need no stretching. They are
    // set before the control bounds call, which is given no rectangle of its own.
    barcode->setBounds({180, 95, 95, 40});
    barcode->Set_Barcode_image_control_bounds();
    host.add(barcode);
}

void everyKindAtZoom(const QString& folder) {
    // In points the label is about 283.5 by 141.7, so the barcode, ending at x 275 and y 135,
    // still fits.
    const tw::Size label{MM_to_Points_Convert(100), MM_to_Points_Convert(50)};
    for (const auto& [factor, name] : {std::pair{0.25, "every-kind-25.png"}, std::pair{1.0, "every-kind-100.png"},
                                       std::pair{4.0, "every-kind-400.png"}}) {
        // A fresh host for each factor keeps scroll position and zoom from carrying over. At 4.0
        // the label is about 1134 by 567, larger than the 640 by 400 view, so that picture shows a
        // part of it.
        Host host(label, {640, 400});
        addEveryKind(host);
        host.grid.setAlwaysShown(true);
        host.scrollView.setRulersVisible(true);
        host.scrollView.setFactor(factor);
        host.shoot(folder, QString::fromLatin1(name));
    }
}

void outlines(const QString& folder) {
    const char* names[] = {"outline-rectangle.png", "outline-rounded.png", "outline-oval.png"};
    for (int shapeCode = 0; shapeCode < 3; ++shapeCode) {
        // The outline is a global and not a property of the host, so it is set before the host is
        // built. The loop index serves both as its value and as the index of the matching file
        // name.
        Card_Shape = shapeCode;
        Host host({240, 150}, {420, 300});
        host.window.page.setCard_fill_style(QStringLiteral("G"));
        host.window.page.setCard_fill_Grd_1_clr(tw::Color::rgb(1, 0.9, 0.6));
        host.window.page.setCard_fill_Grd_2_clr(tw::Color::rgb(0.6, 0.8, 1));
        host.window.setBorder(4, tw::Color::rgb(0.6, 0.1, 0.2), QStringLiteral("DA"));
        host.add(shape({20, 20, 80, 60}, "C", QColor(120, 200, 140)));
        host.shoot(folder, QString::fromLatin1(names[shapeCode]));
    }
    // Put back to the first outline, because the later scenarios read the same global and would
    // otherwise be drawn as ovals.
    Card_Shape = 0;
}

void selectionAndMarquee(const QString& folder) {
    Host host({240, 150}, {420, 300});
    auto locked = shape({20, 20, 70, 50}, "R", QColor(250, 200, 60));
    locked->ctrl_is_locked = true;
    host.add(locked);
    host.add(shape({120, 40, 80, 60}, "D", QColor(120, 160, 230)));
    host.view->changeSelectionIndexes({0, 1});
    // The marquee rectangle is written straight into the view, so no drag is under way. It spans x
    // 10 to 160 and y 90 to 140.
    host.view->_marqueeSelectionBounds = {10, 90, 150, 50};
    host.scrollView.setRulersVisible(true);
    host.scrollView.show(); // guide lines are placed in the rulers as laid out on screen
    QApplication::processEvents();
    CanvasRuler* across = host.scrollView.horizontalRulerView();
    CanvasRuler* down = host.scrollView.verticalRulerView();
    for (double x : {10.0, 85.0, 160.0})
        across->moveRulerlineFromLocation(-1, across->locationForLabelCoordinate(x));
    // The guide lines follow the marquee's edges and middle: 90, 90 + 50 / 2 = 115 and 140 down,
    // as 10, 85 and 160 across. Changing the marquee means changing these numbers too.
    for (double y : {90.0, 115.0, 140.0})
        down->moveRulerlineFromLocation(-1, down->locationForLabelCoordinate(y));
    host.shoot(folder, QStringLiteral("selection-locked-marquee.png"));
}

// Stars that paint close to their drawing bounds: a tall narrow one turned 90 degrees and a
// thick mitred one, each selected so the bounds show by their handles.
void stars(const QString& folder) {
    Host host({240, 160}, {560, 400});
    auto tall = shape({60, 20, 20, 120}, "S", QColor(250, 200, 60));
    tall->text_rotation = 90;
    tall->setStrokeWidth(3);
    host.add(tall);
    auto thick = shape({150, 40, 60, 60}, "S", QColor(120, 160, 230));
    thick->setStrokeWidth(12);
    host.add(thick);
    // At factor 2 the 240 by 160 label takes 480 by 320, which fits in the 560 by 400 view, so
    // both stars are seen whole and enlarged.
    host.scrollView.setFactor(2.0);
    host.shoot(folder, QStringLiteral("stars-clip.png"));
}

// Shows the grid options window and grabs it from inside the run.
class GrabbingRunner : public tw::ModalRunner {
  public:
    // Must be set before the runner is used, as run() saves to it.
    QString path;
    // Stands in for the blocking dialog loop: nobody is there to close the window, so it is shown,
    // grabbed and hidden at once. The result 0 equals QDialog::Rejected, so the caller sees a
    // cancelled dialog.
    int run(QDialog& dialog) override {
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(path);
        std::printf("%s\n", qPrintable(path));
        dialog.hide();
        return 0;
    }
};

void gridOptions(const QString& folder) {
    auto runner = std::make_shared<GrabbingRunner>();
    runner->path = QDir(folder).filePath(QStringLiteral("grid-options.png"));
    // The runner is shared by the whole program, so the previous one is kept and put back after
    // the dialog; otherwise later dialogs would be grabbed over the same picture.
    auto previous = tw::setModalRunner(runner);
    SKTGrid grid;
    grid.setAlwaysShown(true);
    toggleGridShowing(grid);
    tw::setModalRunner(previous);
}

// The label's PDF rasterised beside a grab of the canvas showing the same label, which holds
// an object marked not to print; and the TIFF form of three objects.
void renderedLabel(const QString& folder) {
    Host host({240, 150}, {420, 300});
    host.add(shape({20, 20, 80, 60}, "C", QColor(120, 200, 140)));
    auto hidden = shape({120, 30, 70, 50}, "R", QColor(230, 80, 60));
    hidden->print_object = 1;
    host.add(hidden);
    host.add(shape({60, 90, 120, 40}, "RR", QColor(120, 160, 230)));
    // Grid and selection are turned on in the view for the canvas picture. The PDF and TIFF calls
    // below are handed the list of graphics and neither of these.
    host.grid.setAlwaysShown(true);
    host.view->changeSelectionIndexes({0});
    host.shoot(folder, QStringLiteral("render-canvas.png"));

    const QString pdfPath = QDir(folder).filePath(QStringLiteral("render-label.pdf"));
    QFile pdf(pdfPath);
    if (pdf.open(QIODevice::WriteOnly)) {
        pdf.write(SKTRenderingView::pdfDataWithGraphics_data(host.view->graphics()));
        // Closed before the converter starts, since bytes still in the file's buffer would be
        // missing for another process.
        pdf.close();
        // Waits for pdftocairo, which must be installed and on the search path. With -singlefile
        // it adds .png to the given name and no page number; 144 dots per inch makes two pixels
        // per point.
        QProcess::execute(QStringLiteral("pdftocairo"),
                          {QStringLiteral("-png"), QStringLiteral("-transp"), QStringLiteral("-singlefile"),
                           QStringLiteral("-r"), QStringLiteral("144"), pdfPath,
                           QDir(folder).filePath(QStringLiteral("render-pdf"))});
        std::printf("%s\n", qPrintable(QDir(folder).filePath(QStringLiteral("render-pdf.png"))));
    }
    const QString tiffPath = QDir(folder).filePath(QStringLiteral("render-objects.tiff"));
    QFile tiff(tiffPath);
    if (tiff.open(QIODevice::WriteOnly)) {
        tiff.write(SKTRenderingView::tiffDataWithGraphics(host.view->graphics(), nullptr));
        // The file is read back by name on the next line, so it has to be closed first. Reading it
        // needs Qt's TIFF image plugin.
        tiff.close();
        QImage(tiffPath).save(QDir(folder).filePath(QStringLiteral("render-objects-tiff.png")));
        std::printf("%s\n", qPrintable(QDir(folder).filePath(QStringLiteral("render-objects-tiff.png"))));
    }
}

// A mouse event sent to the canvas at a label point, as the window system would.
void sendMouse(SKTGraphicView* view, QEvent::Type type, tw::Point p, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    // Label points become view positions by the zoom alone: at factor 2 the point (10, 5) is sent
    // as (20, 10).
    const QPointF local(p.x * view->zoomFactor(), p.y * view->zoomFactor());
    QMouseEvent event(type, local, view->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // sendEvent returns after the view has handled the event, so an event on the stack is enough
    // and the next line already sees the result.
    QApplication::sendEvent(view, &event);
}

// The label of the context menu: a text, an empty text, a barcode and a star, front first.
void addMenuLabel(Host& host) {
    // The order of adding fixes the indexes used by the scenarios below: 0 is the text, 1 the
    // empty text, 2 the barcode and 3 the star. A new object belongs at the end, or those numbers
    // must change.
    auto hello = std::make_shared<SKTText>();
    hello->setBounds({15, 12, 110, 28});
    hello->text_ctrl_font = tw::Font{QStringLiteral("Liberation Sans"), 16};
    hello->Set_text_value(QStringLiteral("  Hello  "));
    host.add(hello);
    auto empty = std::make_shared<SKTText>();
    empty->setBounds({15, 50, 80, 24});
    empty->setDrawingStroke(true);
    empty->Set_text_value(QString());
    host.add(empty);
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->Set_Barcode_image(barcodePicture());
    barcode->setBounds({120, 90, 95, 40});
    barcode->Set_Barcode_image_control_bounds();
    host.add(barcode);
    host.add(shape({150, 15, 60, 60}, "S", QColor(250, 200, 60)));
}

// Drags under way (the move with its six guide lines, the marquee), the context menu open
// over the label, and a selection holding a locked object.
void mouseAndMenu(const QString& folder) {
    {
        Host host({240, 150}, {420, 300});
        addMenuLabel(host);
        host.scrollView.setRulersVisible(true);
        host.scrollView.show();
        QApplication::processEvents();
        // Barcode and star are selected, and the press at (180, 45) lands in the middle of the
        // star. The two moves add up to 30 left and 5 up; the picture is taken before the release,
        // while the drag and its guides are still there.
        host.view->changeSelectionIndexes({2, 3});
        sendMouse(host.view, QEvent::MouseButtonPress, {180, 45}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(host.view, QEvent::MouseMove, {165, 43}, Qt::NoButton, Qt::LeftButton);
        sendMouse(host.view, QEvent::MouseMove, {150, 40}, Qt::NoButton, Qt::LeftButton);
        host.shoot(folder, QStringLiteral("drag-move-guides.png"));
        // Ends the drag before the host goes, so that the view is not torn down with a button
        // still held.
        sendMouse(host.view, QEvent::MouseButtonRelease, {150, 40}, Qt::LeftButton, Qt::NoButton);
    }
    {
        Host host({240, 150}, {420, 300});
        addMenuLabel(host);
        host.scrollView.show();
        QApplication::processEvents();
        // The press is outside the bounds of all four objects, so it starts a marquee and not a
        // move. The rectangle runs from x 5 to 165 and y 60 to 145: it cuts the empty text, the
        // barcode and a corner of the star and misses the first text.
        sendMouse(host.view, QEvent::MouseButtonPress, {5, 145}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(host.view, QEvent::MouseMove, {165, 60}, Qt::NoButton, Qt::LeftButton);
        host.shoot(folder, QStringLiteral("drag-marquee-half.png"));
        sendMouse(host.view, QEvent::MouseButtonRelease, {165, 60}, Qt::LeftButton, Qt::NoButton);
    }
    {
        Host host({240, 150}, {420, 300});
        addMenuLabel(host);
        host.scrollView.show();
        QApplication::processEvents();
        // The right press at (60, 60) falls inside the empty text, which is the object selected
        // here.
        host.view->changeSelectionIndexes({1});
        sendMouse(host.view, QEvent::MouseButtonPress, {60, 60}, Qt::RightButton, Qt::RightButton);
        QMenu* menu = host.view->contextMenu();
        QApplication::processEvents();
        // The menu is a window of its own: drawn into the picture where it stands.
        QPixmap picture = host.scrollView.grab();
        // The menu can reach past the scroll view, so the picture gets 220 more pixels across and
        // 120 more down.
        QPixmap canvas(picture.width() + 220, picture.height() + 120);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, picture);
        // The menu's position is on the screen. Mapped into the scroll view it fits this picture
        // directly, because the grab was drawn at (0, 0).
        if (menu)
            painter.drawPixmap(host.scrollView.mapFromGlobal(menu->pos()), menu->grab());
        // The painter is ended before the pixmap is saved, so no painting is still active on it.
        painter.end();
        const QString path = QDir(folder).filePath(QStringLiteral("context-menu.png"));
        canvas.save(path);
        std::printf("%s\n", qPrintable(path));
        if (menu)
            menu->hide();
    }
    {
        Host host({240, 150}, {420, 300});
        addMenuLabel(host);
        // The list holds shared pointers, so setting the flag through it locks the star on the
        // canvas itself. It is then selected together with the unlocked text.
        host.view->graphics()[3]->ctrl_is_locked = true;
        host.view->changeSelectionIndexes({0, 3});
        host.shoot(folder, QStringLiteral("selection-with-locked.png"));
    }
}

} // namespace

// The canvas pictures, written into `folder`; the main window's screenshot tool runs this.
int canvasScreenshots(const QString& folder) {
    // Neither QPixmap::save nor QFile::open creates missing folders, so this has to come before
    // the scenarios.
    QDir().mkpath(folder);
    everyKindAtZoom(folder);
    outlines(folder);
    selectionAndMarquee(folder);
    stars(folder);
    gridOptions(folder);
    renderedLabel(folder);
    mouseAndMenu(folder);
    drawingToolScenarios(folder);
    commandScenarios(folder);
    return 0;
}
