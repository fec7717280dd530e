#pragma once
// The picture library: a modal window over the pictures that come with the program (logos for
// the centre of a QR code, label backgrounds, general pictures). The caller sets the mode in
// `control_or_BG`, runs the window and, on 1, reads the chosen path from `selected_image`.
#include "imagetools/MyImageObject.h"

#include <QList>
#include <QPointer>
#include <QString>

class ImageBrowser;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QScrollBar;
class QSlider;
class QWidget;

class Image_Library {
  public:
    static Image_Library& defaultInstance();

    QPointer<QDialog> window;
    QWidget* idImagesclview = nullptr;
    QScrollBar* Image_Scroller = nullptr;
    ImageBrowser* imageBrowser = nullptr;
    QList<MyImageObject> images;
    QLabel* _zoom_label = nullptr;
    QSlider* _zoom_slider = nullptr;
    QComboBox* cat_cmbo_bx = nullptr;
    QLabel* category_label = nullptr;
    // "C" library, "B" background, "QR" logo.
    QString control_or_BG = QStringLiteral("C");
    QString selected_image;
    QWidget* other_browse_box = nullptr;
    QPushButton* Other_Browse_Btn = nullptr;
    QPushButton* OK_Btn = nullptr;
    QPushButton* Cancel_Btn = nullptr;

    // Runs the window modally in the current mode, on the caller's window `parent`; 1 when a
    // picture was chosen (its path is in `selected_image`), otherwise 0.
    int Open_Library_Window(QWidget* parent = nullptr);
    void addImageWithPath(const QString& path, const QString& imageName, const QString& image_UID);

    // The browser's data source and delegate.
    int numberOfItemsInImageBrowser() const { return static_cast<int>(images.size()); }
    const MyImageObject& imageBrowser_itemAtIndex(int index) const { return images.at(index); }
    void imageBrowser_removeItemsAtIndexes();
    bool imageBrowser_moveItemsAtIndexes_toIndex(const QList<int>& indexes, int index);
    int imageBrowser_writeItemsAtIndexes_toPasteboard() const { return 0; }
    void imageBrowser_cellWasDoubleClickedAtIndex(int) {}
    void imageBrowserSelectionDidChange();

    void OK_Clicked();
    void Cancel_Clicked();
    void Browse_Other_Clicked();
    void zoomSliderDidChange();
    // The category list is never offered: it stays hidden and a choice there changes nothing.
    void comboBoxSelectionDidChange() {}

  private:
    Image_Library();
    Image_Library(const Image_Library&) = delete;
    Image_Library& operator=(const Image_Library&) = delete;
    ~Image_Library();

    void build();
    // Lists the picture files of the resource folder `folderName` into the browser.
    void Load_Folder(const QString& folderName, bool sorted);
    void setZoom(double zoom);
    void endRun(int code);
    static void destroyDefaultInstance();
};
