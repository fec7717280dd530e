#pragma once
// A picture file, drawn through its filter settings and stretched to its bounds,
// with an optional border. The picture panel sets the border; the generic fill and outline
// commands leave pictures alone. A new one has no border.
//
// It keeps two pictures: the preview loaded from the file (_contents) and that preview
// passed through the filter chain (_contents_with_settings), which is what is drawn.
#include "model/SKTGraphic.h"

#include <memory>

// The observable key of the loaded picture.
inline const QString SKTImageContentsKey = QStringLiteral("contents");

class SKTImage : public SKTGraphic {
  public:
    SKTImage() : SKTGraphic(GraphicKind::Image) {}
    explicit SKTImage(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Image, zero) {}

    // A picture object loaded from `path`, its size that of the loaded picture, centred on
    // `centre`. The crop choice of the panel is accepted and not used.
    static std::unique_ptr<SKTImage> initWithPath(tw::Point centre, const QString& path, bool cropChoice);
    // The same, named `controlID` in the design.
    static std::unique_ptr<SKTImage> initWithPath_With_ID(tw::Point centre, const QString& path,
                                                          const QString& controlID);
    // A picture object showing `picture` (dropped, pasted or from the library), its path the
    // library's selected picture; it draws only its border until the filters next run.
    static std::unique_ptr<SKTImage> initWithPosition(tw::Point centre, const tw::Picture& picture);

    // Stores the path (rewritten into this installation's resources) and loads it.
    void setFilePath(const QString& path);
    // Loads the file's preview and runs the filter chain over it.
    void setFileNSImage(const QString& path);
    // Stores the filtered picture the picture panel made.
    void setFileNSImage_Variable(const tw::Picture& picture);
    // Replaces the loaded picture and filters it again (undo of a file change comes here).
    void setContents(const tw::Picture& picture);
    // Whether it holds no picture of its file: none was there when it was loaded, or the file
    // held no picture and its icon stands in. A picture read once is kept whatever the file
    // does afterwards.
    bool lacksFilePicture() const;
    // A picture lacking its file's picture loads it again when the file now holds one.
    void reloadLackingPicture();

    void drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) override;
    // The border over the picture, when the border is on.
    void Draw_the_image_border(tw::DrawingContext& context, const tw::Rect& rect) const;

    bool isDrawingFill() const override { return false; }
    bool canSetDrawingFill() const override { return false; }
    bool canSetDrawingStroke() const override { return false; }
    // Dragging a handle across the opposite edge mirrors the picture: only the flag changes
    // until the filter chain runs again.
    void flipHorizontally() override { setFlippedHorizontally(!isFlippedHorizontally()); }
    void flipVertically() override { setFlippedVertically(!isFlippedVertically()); }
    // Unless locked: the origin stays, the size becomes the loaded picture's, both flips clear.
    void makeNaturalSize() override;

    QVariant valueForKey(const QString& key) const override;
    bool setValueForKey(const QString& key, const QVariant& value) override;
    QSet<QString> keysForValuesToObserveForUndo() const override;
    QStringList keyPathsForValuesAffectingDrawingContents() const override;
    std::optional<QString> presentablePropertyNameForKey(const QString& key) const override;

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTImage(GraphicKind kind) : SKTGraphic(kind) {}
    SKTImage(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}

  private:
    // Bounds of the loaded picture's size centred on `centre`, then the panel reset.
    void placeCentredOn(tw::Point centre);
};
