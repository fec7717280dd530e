#pragma once
// A signature or fingerprint picture, drawn as loaded and stretched to its bounds, over
// an optional border. It never fills and applies no filters. It starts with the sample
// picture of its code and reloads by itself whenever its stored path changes.
#include "model/SKTGraphic.h"

#include <memory>

class SKTSignature : public SKTGraphic {
  public:
    SKTSignature() : SKTGraphic(GraphicKind::Signature) {}
    explicit SKTSignature(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Signature, zero) {}

    // A signature ("S") or fingerprint (any other code) showing `picture`, its path the
    // sample of its code, its size the picture's, centred on `centre`.
    static std::unique_ptr<SKTSignature> initWithPosition(tw::Point centre, const tw::Picture& picture,
                                                          const QString& code);
    // The sample picture of a code in the resource folder.
    static QString samplePathForCode(const QString& code);

    // Loads the picture of `path` ("Default": the sample of the object's code) and keeps
    // the path as both the loaded and the chosen one. The bounds stay.
    void setFilePath(const QString& path);
    // The file the picture is loaded from: the stored path as setFilePath reads it.
    QString pictureFilePath() const;
    // The picture that is drawn; null when none could be loaded.
    const tw::Picture& picture() const { return _contents_img; }

    // Reloads first when the chosen path changed, then the border and the picture over it.
    void drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) override;
    // Unless locked: the origin stays, the size becomes the picture's.
    void makeNaturalSize() override;
    bool isDrawingFill() const override { return false; }

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTSignature(GraphicKind kind) : SKTGraphic(kind) {}
    SKTSignature(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}

  private:
    // Neither is archived nor copied: the first drawing loads the picture again from _file_path.
    tw::Picture _contents_img;
    QString file_path; // the path the picture was last loaded from; null before the first load
};
