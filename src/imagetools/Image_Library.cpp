/*
 * Runs one long-lived dialog in which the user picks a picture from a resource folder or, in logo
 * mode, from anywhere on disk. Open_Library_Window resets the state, dresses the window for the
 * mode in control_or_BG, fills the browser through Load_Folder and blocks until endRun closes the
 * dialog. Browser and button callbacks meanwhile write selected_image, which holds a usable path
 * only after a result of 1. The list in images is the master copy: whatever changes it must reload
 * the browser, because selection indexes coming back are looked up in images.
 */
#include "imagetools/Image_Library.h"

#include "imagetools/ImageBrowser.h"
#include "imagetools/ModalOnCaller.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/MainWindowServices.h"
#include "platform/FileChooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <exception>

namespace {
Image_Library* Image_Library_DefaultInstance = nullptr;

// The slider runs over whole steps; the browser's zoom is its value / 100.
constexpr int kSliderSteps = 100;
// Puts the slider at 40 of its 100 steps.
constexpr double kDefaultZoom = 0.4;

struct ModeLook {
    const char* mode;
    const char* title;
    const char* folder;
};
// Adding a mode takes a row here, but the logo controls are switched separately in
// Open_Library_Window by comparing with "QR".
constexpr ModeLook kModes[] = {
    {"C", "Image Library", "LibraryImage"},
    {"B", "Background Image Library", "Background"},
    {"QR", "Select Logo Image", "qr_logo"},
};

// The match is exact and case-sensitive, so "c" finds nothing. The pointer leads into the constant
// table and stays valid; an unknown mode gives null, which the caller has to test.
const ModeLook* lookOf(const QString& mode) {
    for (const ModeLook& look : kModes)
        if (mode == QLatin1String(look.mode))
            return &look;
    return nullptr;
}

// Judges by the last suffix alone, ignoring case: "Logo.PNG" and "a.b.jpg" pass, "photo.jpeg" does
// not. The file's content is not looked at.
bool isLibraryPicture(const QString& name) {
    const QString extension = QFileInfo(name).suffix().toLower();
    return extension == QLatin1String("png") || extension == QLatin1String("jpg");
}

// A directory or a path that has since vanished gives false, which is why the choice is tested
// again when the run is about to end.
bool isExistingFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}
} // namespace

// The first call builds widgets, so a QApplication must already exist. Later calls return the same
// object, with its fields as the last run left them.
Image_Library& Image_Library::defaultInstance() {
    if (!Image_Library_DefaultInstance) {
        Image_Library_DefaultInstance = new Image_Library;
        // The window must go while the application still exists.
        qAddPostRoutine(&Image_Library::destroyDefaultInstance);
    }
    return *Image_Library_DefaultInstance;
}

void Image_Library::destroyDefaultInstance() {
    delete Image_Library_DefaultInstance;
    // Clearing the pointer makes a later defaultInstance() build a new object instead of returning
    // the deleted one.
    Image_Library_DefaultInstance = nullptr;
}

Image_Library::Image_Library() {
    build();
}

// The window is a QPointer, so if a parent has already deleted the dialog this deletes null, which
// does nothing. The child widgets go with the dialog.
Image_Library::~Image_Library() {
    delete window.data();
}

// Runs once, from the constructor. The widgets belong to the dialog through Qt parentage, so the
// raw pointers kept in the members are valid only as long as the window is.
void Image_Library::build() {
    window = new QDialog;
    window->setObjectName(QStringLiteral("Image_Library"));
    window->setModal(true);
    window->setWindowTitle(QStringLiteral("Image Library"));
    window->resize(560, 440);
    auto* column = new QVBoxLayout(window);

    auto* categories = new QHBoxLayout;
    category_label = new QLabel(QStringLiteral("Category:"), window);
    category_label->setObjectName(QStringLiteral("category_label"));
    cat_cmbo_bx = new QComboBox(window);
    cat_cmbo_bx->setObjectName(QStringLiteral("cat_cmbo_bx"));
    cat_cmbo_bx->setAccessibleName(QStringLiteral("Category"));
    // The dialog is the context object of this and the following connections, so they are cut when
    // it is destroyed.
    QObject::connect(cat_cmbo_bx, &QComboBox::activated, window, [this] { comboBoxSelectionDidChange(); });
    categories->addWidget(category_label);
    categories->addWidget(cat_cmbo_bx, 1);
    column->addLayout(categories);

    ImageBrowserLook look;
    look.titles = true;
    look.reorderable = true;
    look.minimumSide = 48;
    look.fullSide = 240;
    imageBrowser = new ImageBrowser(look, window);
    imageBrowser->setObjectName(QStringLiteral("imageBrowser"));
    imageBrowser->setAccessibleName(QStringLiteral("Pictures"));
    imageBrowser->selectionDidChange = [this] { imageBrowserSelectionDidChange(); };
    imageBrowser->moveItemsAtIndexes = [this](const QList<int>& indexes, int index) {
        imageBrowser_moveItemsAtIndexes_toIndex(indexes, index);
    };
    // Two further names for parts of the browser, not separate widgets; neither is to be deleted
    // on its own.
    idImagesclview = imageBrowser;
    Image_Scroller = imageBrowser->verticalScrollBar();
    Image_Scroller->setObjectName(QStringLiteral("Image_Scroller"));
    column->addWidget(imageBrowser, 1);

    auto* zoomRow = new QHBoxLayout;
    _zoom_label = new QLabel(QStringLiteral("Zoom:"), window);
    _zoom_label->setObjectName(QStringLiteral("_zoom_label"));
    _zoom_slider = new QSlider(Qt::Horizontal, window);
    _zoom_slider->setObjectName(QStringLiteral("_zoom_slider"));
    _zoom_slider->setAccessibleName(QStringLiteral("Zoom"));
    _zoom_slider->setRange(0, kSliderSteps);
    _zoom_label->setBuddy(_zoom_slider);
    QObject::connect(_zoom_slider, &QSlider::valueChanged, window, [this] { zoomSliderDidChange(); });
    zoomRow->addWidget(_zoom_label);
    zoomRow->addWidget(_zoom_slider, 1);
    column->addLayout(zoomRow);

    auto* buttons = new QHBoxLayout;
    other_browse_box = new QWidget(window);
    other_browse_box->setObjectName(QStringLiteral("other_browse_box"));
    auto* otherRow = new QHBoxLayout(other_browse_box);
    otherRow->setContentsMargins(0, 0, 0, 0);
    Other_Browse_Btn = new QPushButton(QStringLiteral("Other Picture…"), other_browse_box);
    Other_Browse_Btn->setObjectName(QStringLiteral("Other_Browse_Btn"));
    Other_Browse_Btn->setAccessibleName(Other_Browse_Btn->text());
    // Buttons in a QDialog are auto-default unless told otherwise. Switching that off here and on
    // Cancel keeps Enter on OK, whichever button has the focus.
    Other_Browse_Btn->setAutoDefault(false);
    otherRow->addWidget(Other_Browse_Btn);
    buttons->addWidget(other_browse_box);
    buttons->addStretch(1);
    Cancel_Btn = new QPushButton(QStringLiteral("Cancel"), window);
    Cancel_Btn->setObjectName(QStringLiteral("Cancel_Btn"));
    Cancel_Btn->setAccessibleName(Cancel_Btn->text());
    Cancel_Btn->setAutoDefault(false);
    OK_Btn = new QPushButton(QStringLiteral("OK"), window);
    OK_Btn->setObjectName(QStringLiteral("OK_Btn"));
    OK_Btn->setAccessibleName(OK_Btn->text());
    OK_Btn->setDefault(true);
    buttons->addWidget(Cancel_Btn);
    buttons->addWidget(OK_Btn);
    column->addLayout(buttons);
    QObject::connect(OK_Btn, &QPushButton::clicked, window, [this] { OK_Clicked(); });
    QObject::connect(Cancel_Btn, &QPushButton::clicked, window, [this] { Cancel_Clicked(); });
    QObject::connect(Other_Browse_Btn, &QPushButton::clicked, window, [this] { Browse_Other_Clicked(); });
    // Closing the window is a Cancel.
    QObject::connect(window, &QDialog::rejected, window, [this] { selected_image.clear(); });

    images.clear();
    // Must come last, since setZoom uses both the slider and the browser.
    setZoom(kDefaultZoom);
}

int Image_Library::Open_Library_Window(QWidget* parent) {
    try {
        // The choice and pictures of the previous run are dropped first, so that a cancelled or
        // failed run cannot return an old path and a mode without a folder shows an empty browser.
        selected_image.clear();
        images.clear();
        imageBrowser->reloadData(images);
        cat_cmbo_bx->hide();
        category_label->hide();
        const bool logo = control_or_BG == QLatin1String("QR");
        _zoom_slider->setVisible(!logo);
        _zoom_label->setVisible(!logo);
        // Logo mode hides the slider, so its zoom is fixed at 0 for the run; the other modes start
        // again at 0.4 whatever the user chose last time.
        setZoom(logo ? 0.0 : kDefaultZoom);
        other_browse_box->setVisible(logo);
        // A mode that is not in the table skips this block: the window still opens, with its
        // previous title and no pictures.
        if (const ModeLook* look = lookOf(control_or_BG)) {
            if (control_or_BG == QLatin1String("C"))
                cat_cmbo_bx->clear();
            window->setWindowTitle(QString::fromLatin1(look->title));
            Load_Folder(QString::fromLatin1(look->folder), true);
        }
        window->setAccessibleName(window->windowTitle());
        // Blocks until the dialog ends. Any code other than 1 is reported as 0, so callers have a
        // single success value to test.
        return Run_Modal_On_Caller(*window, parent) == 1 ? 1 : 0;
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        if (window) {
            window->hide();
            // Detaches the dialog from the caller's window, which would otherwise delete this
            // shared dialog together with itself. The flags are passed along because setParent
            // without them resets the window flags.
            window->setParent(nullptr, window->windowFlags());
        }
        return 0;
    }
}

// Replaces the contents of images with the folder's pictures. A folder that does not exist leaves
// the list untouched, which is empty at that point because the caller has cleared it.
void Image_Library::Load_Folder(const QString& folderName, bool sorted) {
    const QString folder = QDir(Resource_Path).filePath(folderName);
    if (!QFileInfo(folder).isDir())
        return;
    // Sorting compares character codes, not numbers or language rules: "10.png" comes before
    // "2.png" and "B.png" before "a.png".
    QStringList names = Get_Files_Array_At_Path(folder, false);
    if (sorted)
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    // The whole folder goes to the browser in one reload: one reload per picture made opening a
    // large library quadratic. Only regular files are listed, since a thumbnail is read from each.
    const QDir dir(folder);
    images.clear();
    images.reserve(names.size());
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        // The name test comes first, so the disk is asked only about files with a picture suffix.
        if (isLibraryPicture(name) && isExistingFile(path))
            images << MyImageObject::initWithImage_Path(path, name, name);
    }
    imageBrowser->reloadData(images);
}

void Image_Library::addImageWithPath(const QString& path, const QString& imageName, const QString& image_UID) {
    Add_Browser_Item(images, *imageBrowser, path, imageName, image_UID);
}

void Image_Library::imageBrowser_removeItemsAtIndexes() {
    imageBrowser->reloadData(images);
}

// Moves the given rows, kept in their list order, to stand before the item now at index. With A B
// C D E, rows 3 and 1 and index 2, B and D are taken out, leaving A C E. One of them stood before
// index 2, so they go in at 1, giving A B D C E.
bool Image_Library::imageBrowser_moveItemsAtIndexes_toIndex(const QList<int>& indexes, int index) {
    // Out-of-range and repeated rows are dropped; a repeated row would otherwise remove a second,
    // unrelated picture.
    QList<int> rows;
    for (int row : indexes)
        if (row >= 0 && row < images.size() && !rows.contains(row))
            rows << row;
    std::sort(rows.begin(), rows.end());
    QList<MyImageObject> moved;
    int before = 0;
    for (int row : rows) {
        moved << images.at(row);
        if (row < index)
            ++before;
    }
    // Removal runs from the highest row down, so the rows still to be removed keep their
    // positions.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        images.removeAt(*it);
    // The clamp uses the size after removal, so an index past the end appends and a negative one
    // inserts at the front.
    int at = std::clamp(index - before, 0, static_cast<int>(images.size()));
    for (const MyImageObject& item : moved)
        images.insert(at++, item);
    imageBrowser->reloadData(images);
    return true;
}

// An index outside the list leaves selected_image as it was; the path is not cleared here.
void Image_Library::imageBrowserSelectionDidChange() {
    const int chosen = imageBrowser->selectedIndex();
    if (chosen >= 0 && chosen < images.size())
        selected_image = images.at(chosen).imagePath();
}

// The dialog closes only when the path names a file at this moment. Otherwise the message is shown
// and the run goes on.
void Image_Library::OK_Clicked() {
    if (isExistingFile(selected_image)) {
        endRun(1);
        return;
    }
    Show_MessageBox(QStringLiteral("Please select image."));
}

void Image_Library::Cancel_Clicked() {
    selected_image.clear();
    endRun(0);
}

// Dismissing the chooser changes nothing. A picked file ends the run at once with 1, without a
// press of OK.
void Image_Library::Browse_Other_Clicked() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    request.title = QStringLiteral("Choose a picture");
    request.extensions = Allowd_Image_fileTypes_List();
    const QString path = tw::runFileChooser(request);
    if (path.isEmpty())
        return;
    Main_Window_Or_Defaults().Image_Is_Over_Size(path, true, false);
    selected_image = path;
    if (isExistingFile(selected_image)) {
        endRun(1);
        return;
    }
    Show_MessageBox(QStringLiteral("Please select valid image."));
}

// The selected index is read before the reload and set again after it, so zooming keeps the user's
// choice.
void Image_Library::zoomSliderDidChange() {
    const int chosen = imageBrowser->selectedIndex();
    // The cast forces a floating division: step 25 gives 0.25, where whole numbers would give 0
    // for every step below 100.
    imageBrowser->setZoomValue(static_cast<double>(_zoom_slider->value()) / kSliderSteps);
    imageBrowser->reloadData(images);
    imageBrowser->selectIndex(chosen);
}

void Image_Library::setZoom(double zoom) {
    // Without the blocker, setValue would fire valueChanged and run zoomSliderDidChange in the
    // middle of this method.
    const QSignalBlocker quiet(_zoom_slider);
    // Rounding matters because 0.29 * 100 comes out just under 29, and a plain cast would give 28.
    _zoom_slider->setValue(static_cast<int>(std::lround(zoom * kSliderSteps)));
    imageBrowser->setZoomValue(zoom);
    imageBrowser->reloadData(images);
}

// done() hides the dialog and ends its modal run with the code. Code 0 also emits rejected, whose
// handler clears selected_image; code 1 does not, so the path survives.
void Image_Library::endRun(int code) {
    window->done(code);
}
