#pragma once
// The crop tool's picture view: a picture drawn by one of four scalings and nine alignments,
// which answers where and how large the picture is drawn and the scale between the picture and
// the view, and remembers the file of a picture dropped on it. Geometry it answers is in the
// view's own points with the origin at the lower-left corner and y upwards, as the crop canvas
// lying over the picture measures it.
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <QUrl>
#include <QWidget>

class MSSScaledImage : public QWidget {
    Q_OBJECT

  public:
    // Scalings: 0 proportionally down, 1 axes independently, 2 none, 3 proportionally up or down.
    enum Scaling { ScaleProportionallyDown = 0, ScaleAxesIndependently = 1, ScaleNone = 2, ScaleProportionallyUpOrDown = 3 };
    // Alignments: 0 centre, 1 top, 2 top left, 3 top right, 4 left, 5 bottom, 6 bottom left,
    // 7 bottom right, 8 right.
    struct Ratio {
        double width = 1;
        double height = 1;
        friend bool operator==(const Ratio&, const Ratio&) = default;
    };

    explicit MSSScaledImage(QWidget* parent = nullptr);

    // The display ratio of a picture of `pictureSize` laid out in `drawingRect` by `scaling`,
    // without a view: a batch worker maps each picture's selection with it.
    static Ratio ratioOf(tw::Size pictureSize, const tw::Rect& drawingRect, int scaling);
    // The size of `picture` in pixels, as originalImage gives it for a file at `fileURL`.
    static tw::Size originalSizeOf(const tw::Picture& picture, const QUrl& fileURL);

    void setImage(const tw::Picture& picture);
    const tw::Picture& image() const { return picture_; }
    void setImageScaling(int scaling);
    int imageScaling() const { return scaling_; }
    void setImageAlignment(int alignment);
    int imageAlignment() const { return alignment_; }
    void setImageFrameStyle(int style);
    int imageFrameStyle() const { return frameStyle_; }
    void setFileURL(const QUrl& url) { fileURL_ = url; }
    QUrl fileURL() const { return fileURL_; }

    // The rectangle the picture is laid out in: the view's bounds.
    tw::Rect drawingRect() const;
    Ratio imageRatio() const;
    Ratio originalImageRatio() const;
    tw::Rect scaledImageRect() const;
    // The picture at the size of its pixels (2.5 times for a PDF file).
    tw::Picture originalImage() const;
    // A rectangle of the view's y-up points in Qt's top-left coordinates.
    QRect toWidgetRect(const tw::Rect& r) const;

  signals:
    // The picture, its size, alignment, frame style or scaling, or the view's frame changed.
    void imageChanged();
    void imageSizeChanged();
    void imageAlignmentChanged();
    void imageFrameStyleChanged();
    void imageScalingChanged();
    void frameChanged();
    // A file was dropped on the view; its URL is in fileURL().
    void fileDropped();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    Ratio ratioFor(tw::Size pictureSize) const;

    tw::Picture picture_;
    int scaling_ = ScaleProportionallyDown;
    int alignment_ = 0;
    int frameStyle_ = 0;
    QUrl fileURL_;
};
