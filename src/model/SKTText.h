#pragma once
// A block of text: one string in one font and colour, aligned in its bounds, with optional
// letter spacing, case change and shadow, on an optional box with an optional border. A new
// one has neither fill nor border.
//
// The text lives in the one storage the graphic keeps (Text_contents); the text object
// never holds a second one. Once it has handed the storage out (contents, scripting) or
// taken one from a property dictionary, it follows the storage's edits and fits its height
// to the text one pass of the event loop later.
#include "model/SKTGraphic.h"
#include "platform/TextLayout.h"

#include <QObject>
#include <memory>

// The key under which a text's contents appear in its property dictionary.
inline const QString SKTTextContentsKey = QStringLiteral("contents");
// The undoable key of the contents while a script changes them.
inline const QString SKTTextUndoContentsKey = QStringLiteral("undoContents");

class SKTText : public SKTGraphic, private TextStorageDelegate {
  public:
    SKTText() : SKTGraphic(GraphicKind::Text) {}
    explicit SKTText(SKTGraphicZeroValues zero) : SKTGraphic(GraphicKind::Text, zero) {}
    ~SKTText() override;

    // The border is set by the text panel only, never by the generic outline commands.
    bool canSetDrawingStroke() const override { return false; }

    // --- Contents -------------------------------------------------------------------
    // The object's text storage; from now on the object follows its edits.
    TextStorage& contents();
    // Takes the text and attributes of a storage read from a property dictionary into the
    // object's own storage, and follows its edits from now on.
    void adoptContents(const TextStorage& storage);

    // The base dictionary with "contents", the sequential archive data of the text storage.
    tw::PlistDict properties() override;
    // The base keys, then "contents" when it is data holding a text storage.
    void initWithProperties(const tw::PlistDict& properties) override;

    // --- Drawing and measuring ------------------------------------------------------
    // The string as drawn: white space, line ends and control characters trimmed from both
    // ends, then the case change applied.
    QString drawnString() const;
    // Font, colour, alignment, letter spacing and shadow as drawn.
    tw::TextStyle drawnTextStyle() const;
    // Fill, text and border inside the bounds; while being created or edited only a frame.
    void drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) override;
    // The size the drawn text takes wrapped at the current width, measured with the
    // attributes it is drawn with.
    tw::Size naturalSize() const;
    // Whether every line of the drawn text fits in the bounds: drawing leaves out the lines that
    // run past the bottom, and a value longer than the box would go out cut.
    bool drawnWhole() const;
    // Unless locked: the origin stays, the size becomes the natural size.
    void makeNaturalSize() override;
    // Keeps origin and width and sets the height to the natural height; the change is kept
    // out of undo ("bounds" leaves the undo keys while it runs).
    void setHeightToMatchContents();

    // --- Undo -----------------------------------------------------------------------
    QVariant valueForKey(const QString& key) const override;
    bool setValueForKey(const QString& key, const QVariant& value) override;
    QSet<QString> keysForValuesToObserveForUndo() const override;
    std::optional<QString> presentablePropertyNameForKey(const QString& key) const override;

    // --- Scripting ------------------------------------------------------------------
    // Brackets a script's change of the contents: in between, "undoContents" is an undo key
    // and its old value is recorded.
    void willChangeScriptingContents();
    void didChangeScriptingContents();
    // The storage for a script to edit in place; the change ends one pass of the event loop later.
    TextStorage& scriptingContents();
    // A string passes unchanged, and so does a text storage; any other value becomes a
    // storage of its text, or null when it has none.
    static QVariant coerceValueForScriptingContents(const QVariant& value);
    void setScriptingContents(const QString& text);
    void setScriptingContents(const TextStorage& text);
    // A copy of the contents, the old value an undo restores.
    TextStorage undoContents();
    // A string or a text storage; anything else changes nothing.
    void setUndoContents(const QVariant& value);

  protected:
    // For a further subclass, which names its own kind (usually GraphicKind::Graphic).
    explicit SKTText(GraphicKind kind) : SKTGraphic(kind) {}
    SKTText(GraphicKind kind, SKTGraphicZeroValues zero) : SKTGraphic(kind, zero) {}

  private:
    void textStorageDidProcessEditing(TextStorage& storage) override;
    void followStorageEdits();
    // Runs `call` on the next pass of the event loop, unless the object is gone by then.
    void later(std::function<void()> call);

    bool _contentsBeingChangedByScripting = false;
    bool heightFitPending_ = false;
    bool scriptingEndPending_ = false;
    std::unique_ptr<QObject> deferredCalls_; // its destruction cancels the pending calls
};
