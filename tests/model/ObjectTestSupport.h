#pragma once
// Shared by the tests of the text, picture, signature and barcode objects: a main window
// that records what the objects ask of it, pictures written as files, rendering an object
// into an image, and copying every stored setting from one object to another (what an
// archive round trip must preserve).
#include "GraphicTestDoubles.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "platform/DrawingProbe.h"
#include "platform/Places.h"

#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace objects_test {

// Counts what the label objects ask of the main window beyond the fake's answers.
class RecordingMainWindow : public FakeMainWindow {
  public:
    int refreshes = 0;
    int panelResets = 0;
    QStringList loadedPaths;

    void Refresh_Canvas() override { ++refreshes; }
    void Reset_Image_Editing_Controls() override { ++panelResets; }
    tw::Picture Get_Image_For_Path(const QString& path, bool asIcon, bool fullPicture) override {
        loadedPaths.append(path);
        return MainWindowServices::Get_Image_For_Path(path, asIcon, fullPicture);
    }
};

// Installs a recording main window and the shipped resource folder for its lifetime.
class ScopedObjectsWindow {
  public:
    RecordingMainWindow window;
    ScopedObjectsWindow() : previousWindow_(Main_App_wnd), previousResources_(Resource_Path) {
        Main_App_wnd = &window;
        Resource_Path = tw::resourceFolder();
    }
    ~ScopedObjectsWindow() {
        Main_App_wnd = previousWindow_;
        Resource_Path = previousResources_;
    }
    RecordingMainWindow* operator->() { return &window; }

  private:
    MainWindowServices* previousWindow_;
    QString previousResources_;
};

// An image of `wide` x `high` pixels split into vertical bands of the given colours.
inline QImage bands(int wide, int high, std::initializer_list<QColor> colours) {
    QImage image(wide, high, QImage::Format_ARGB32);
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        for (int y = 0; y < high; ++y)
            for (int x = i * wide / n; x < (i + 1) * wide / n; ++x)
                image.setPixel(x, y, c.rgba());
        ++i;
    }
    return image;
}

// Writes `image` into `folder` under `name`; the path, or an empty string on failure.
inline QString
writePicture(const QTemporaryDir& folder, const QString& name, const QImage& image,
             QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone) {
    const QString path = folder.filePath(name);
    QImageWriter writer(path);
    writer.setTransformation(orientation);
    return writer.write(image) ? path : QString();
}

// Renders the object into a white image of `wide` x `high` pixels, one pixel per point.
inline QImage render(SKTGraphic& graphic, int wide, int high, bool flipped = true, bool beingEdited = false) {
    return tw::test::renderProbe(wide, high, flipped, [&](tw::DrawingContext& context) {
        graphic.drawContentsInView(context, beingEdited);
    });
}

// Every stored setting of `from` written into `to`: the settings of all kinds, the bounds,
// fill and outline, flips and the text with its attributes. Nothing a kind keeps only for
// itself (a loaded signature picture) is copied: it must come back from the settings.
inline void copySettings(const SKTGraphic& from, SKTGraphic& to) {
    static_cast<SKTGraphicSettings&>(to) = static_cast<const SKTGraphicSettings&>(from);
    to.setBounds(from.bounds());
    to.setDrawingFill(from.drawingFillSetting());
    to.setFillColor(from.fillColor());
    to.setDrawingStroke(from.drawingStrokeSetting());
    to.setStrokeColor(from.strokeColor());
    to.setStrokeWidth(from.strokeWidth());
    to.setFlippedHorizontally(from.isFlippedHorizontally());
    to.setFlippedVertically(from.isFlippedVertically());
    if (const TextStorage* text = from.textStorageIfMade())
        to.Text_contents().setAttributedString(text->string(), text->attributes());
}

// The number of pixels whose colour is within `tolerance` of `colour` on every channel.
inline int countNear(const QImage& image, QColor colour, int tolerance = 8) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - colour.red()) <= tolerance &&
                 std::abs(qGreen(p) - colour.green()) <= tolerance &&
                 std::abs(qBlue(p) - colour.blue()) <= tolerance;
        }
    return n;
}

inline bool near(QRgb p, QColor colour, int tolerance = 8) {
    return std::abs(qRed(p) - colour.red()) <= tolerance &&
           std::abs(qGreen(p) - colour.green()) <= tolerance &&
           std::abs(qBlue(p) - colour.blue()) <= tolerance;
}

using tw::test::inkBox;

} // namespace objects_test
