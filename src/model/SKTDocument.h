#pragma once
// The label document: the ordered graphics of the label being designed (index 0 is the
// front-most, drawn last) with undo of their insertion, removal and property changes.
//
// Property changes reach undo through observation: the document observes every key a
// graphic lists in keysForValuesToObserveForUndo and, per undo group, keeps the value each
// key had before the group's first change of it; one undo action restores them all.
// Observers of "graphics" (the canvas) hear each insertion and removal with its indexes.
// GUI thread only.
#include "model/DocumentPrintOperation.h"
#include "model/GraphicScripting.h"
#include "model/RenderingViewServices.h"
#include "model/SKTError.h"
#include "model/SKTGraphic.h"
#include "model/SKTMapTableOwner.h"
#include "model/ScriptSpecifiers.h"
#include "model/WindowControllerFactory.h"
#include "platform/Observable.h"
#include "platform/UndoManager.h"

#include <QPageLayout>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

inline const QString SKTDocumentNewTypeName = QStringLiteral("com.rovuzideradi.tagwright");
inline const QString SKTDocumentOldTypeName = QStringLiteral("Zelk Label document");
inline constexpr int SKTDocumentCurrentVersion = 2;
inline const QString SKTDocumentVersionKey = QStringLiteral("version");
inline const QString SKTDocumentGraphicsKey = QStringLiteral("graphics");
inline const QString SKTDocumentPrintInfoKey = QStringLiteral("printInfo");
inline const QString SKTDocumentCanvasSizeKey = QStringLiteral("canvasSize");
// Observation contexts, compared by address.
inline const char SKTDocumentUndoObservationContext[] = "com.rovuzideradi.SKTDocument.undo";
inline const char SKTDocumentUndoKeysObservationContext[] = "com.rovuzideradi.SKTDocument.undoKeys";

// The type names of the PDF and TIFF forms: the uniform type and the clipboard's type.
inline const QString SKTDocumentPDFTypeName = QStringLiteral("com.adobe.pdf");
inline const QString SKTDocumentPDFPasteboardTypeName = QStringLiteral("application/pdf");
inline const QString SKTDocumentTIFFTypeName = QStringLiteral("public.tiff");
inline const QString SKTDocumentTIFFPasteboardTypeName = QStringLiteral("image/tiff");

// The domain of the errors the document reports itself. Codes: 1 a type the document has
// no form of, 2 no renderer to draw the label with, 3 the document form could not be written.
inline const QString SKTDocumentErrorDomain = QStringLiteral("SKTDocumentErrorDomain");

// What dataOfType answers: the data, or empty data and (usually) the error.
struct DocumentData {
    QByteArray data;
    std::optional<SKTError> error;
};

class SKTDocument : public tw::Observable, private tw::KeyValueObserver, public GraphicScriptingContainer {
  public:
    using GraphicList = std::vector<std::shared_ptr<SKTGraphic>>;

    // `renderer` draws the PDF and TIFF forms and the printed label; without one those
    // forms answer an error.
    explicit SKTDocument(std::shared_ptr<RenderingViewServices> renderer = nullptr);
    ~SKTDocument() override;

    tw::UndoManager& undoManager() { return undoManager_; }

    // --- Graphics -------------------------------------------------------------------
    const GraphicList& graphics() const { return _graphics; }
    // Inserts graphics[i] so that it ends up at indexes[i]. The indexes must ascend, each
    // within the list as it grows, one per graphic; the graphics must be present and not
    // yet in the document. False, and nothing changed, otherwise.
    bool insertGraphics(const GraphicList& graphics, const std::vector<int>& indexes);
    // Removes the graphics at the ascending, distinct, existing `indexes`; false and
    // nothing changed otherwise.
    bool removeGraphicsAtIndexes(const std::vector<int>& indexes);
    bool insertGraphic(const std::shared_ptr<SKTGraphic>& graphic, int index);
    bool removeGraphicAtIndex(int index);
    // Inserts behind all others.
    bool addInGraphics(const std::shared_ptr<SKTGraphic>& graphic);
    // The graphics of class T or a subclass of it, in document order.
    template <typename T> GraphicList graphicsWithClass() const {
        GraphicList result;
        for (const auto& graphic : _graphics)
            if (dynamic_cast<const T*>(graphic.get()))
                result.push_back(graphic);
        return result;
    }

    // --- Undo -----------------------------------------------------------------------
    // True turns undo registration on, false off; pairs nest.
    void Enable_Disable_Undo_Registraion(bool flag);
    // Forgets every undo and redo action and empties the document without registering undo.
    void Clear_All_Undo_Redo();
    // Forgets every undo and redo action, keeping the graphics: what they held (removed
    // graphics above all) is let go.
    void Forget_Undo_Actions();
    // The undo action of property changes: sets each graphic's recorded values by key.
    void setGraphicProperties(const SKTMapTableOwner& owner);
    // Ends the bookkeeping of the current undo group.
    void observeUndoManagerCheckpoint();
    void startObservingGraphics(const GraphicList& graphics);
    void stopObservingGraphics(const GraphicList& graphics);

    // --- Document machinery ---------------------------------------------------------
    // Process-wide count of window controllers made: only the first document gets one.
    static int32_t first;
    void makeWindowControllers(WindowControllerFactory& factory);
    const std::vector<std::unique_ptr<DocumentWindowController>>& windowControllers() const {
        return windowControllers_;
    }
    static bool canConcurrentlyReadDocumentsOfType(const QString&) { return true; }
    // The document form is written, never read: every read fails.
    bool readFromData(const QByteArray&, const QString&) { return false; }
    // Never marked as edited, so never asked to be saved on close.
    bool isDocumentEdited() const { return false; }
    // The application's name, whatever the file.
    QString displayName() const;
    QString fileName() const { return fileName_; }
    void setFileName(const QString& path) { fileName_ = path; }
    const QPageLayout& printInfo() const { return printInfo_; }
    // Announces "canvasSize" around the change.
    void setPrintInfo(const QPageLayout& printInfo);
    // 284 x 284 points when `flag`, else `size` unchanged.
    static tw::Size canvasSize(bool flag, tw::Size size);
    // The document form, or the PDF or TIFF form of the graphics; for any other type
    // empty data and an error.
    DocumentData dataOfType(const QString& typeName) const;
    // A print job of the label at 284 x 284 points; none without a renderer.
    std::optional<DocumentPrintOperation> printOperationWithSettings(const QVariantMap& settings) const;

    // --- Observation ----------------------------------------------------------------
    // "graphics" (the list), "canvasSize".
    QVariant valueForKey(const QString& key) const override;

    // --- Scripting ------------------------------------------------------------------
    std::optional<ScriptIndexSpecifier> objectSpecifierForGraphic(const SKTGraphic& graphic) const override;
    // The list a script sees under an element key ("graphics", "rectangles", "circles",
    // "lines", "textAreas", "images"); none for any other key.
    std::optional<GraphicList> scriptingElementsForKey(const QString& key) const;
    GraphicList rectangles() const;
    GraphicList rectangles_round() const { return rectangles(); }
    GraphicList circles() const { return rectangles(); }
    GraphicList lines() const;
    GraphicList textAreas() const;
    GraphicList images() const;
    // A new graphic of `kind` for a script to insert; the abstract base makes a shape.
    static std::shared_ptr<SKTGraphic> newScriptingObjectOfClass(GraphicKind kind);
    // Insert in front of the element now at `index`, or behind everything when `index`
    // is the element count; an error when there is no such element.
    std::optional<ScriptError> insertObjectInRectanglesAtIndex(const std::shared_ptr<SKTGraphic>& graphic,
                                                               int index);
    std::optional<ScriptError> insertObjectInCirclesAtIndex(const std::shared_ptr<SKTGraphic>& graphic,
                                                            int index);
    std::optional<ScriptError> insertObjectInLinesAtIndex(const std::shared_ptr<SKTGraphic>& graphic,
                                                          int index);
    std::optional<ScriptError> insertObjectInTextAreasAtIndex(const std::shared_ptr<SKTGraphic>& graphic,
                                                              int index);
    std::optional<ScriptError> insertObjectInImagesAtIndex(const std::shared_ptr<SKTGraphic>& graphic,
                                                           int index);
    std::optional<ScriptError> removeObjectFromRectanglesAtIndex(int index);
    std::optional<ScriptError> removeObjectFromCirclesAtIndex(int index);
    std::optional<ScriptError> removeObjectFromLinesAtIndex(int index);
    std::optional<ScriptError> removeObjectFromTextAreasAtIndex(int index);
    std::optional<ScriptError> removeObjectFromImagesAtIndex(int index);
    // Positions a range or relative specifier picks; none for any other form, or when the
    // specifier cannot be evaluated.
    std::optional<std::vector<int>>
    indicesOfObjectsByEvaluatingObjectSpecifier(const ScriptObjectSpecifier& specifier) const;
    std::optional<std::vector<int>>
    indicesOfObjectsByEvaluatingRangeSpecifier(const ScriptObjectSpecifier& specifier) const;
    std::optional<std::vector<int>>
    indicesOfObjectsByEvaluatingRelativeSpecifier(const ScriptObjectSpecifier& specifier) const;
    // The graphics a specifier names: through the two evaluations above for their forms,
    // else directly; none when it names nothing.
    std::optional<GraphicList> objectsByEvaluatingSpecifier(const ScriptObjectSpecifier& specifier) const;

  private:
    enum class ScriptElement { Rectangles, Circles, Lines, TextAreas, Images };
    std::optional<ScriptError> insertScriptingElement(ScriptElement element,
                                                      const std::shared_ptr<SKTGraphic>& graphic, int index);
    std::optional<ScriptError> removeScriptingElement(ScriptElement element, int index);
    GraphicList scriptingElements(ScriptElement element) const;

    void observeValueForKey(const QString& key, tw::Observable& object, const tw::KeyValueChange& change,
                            const void* context) override;
    void recordPropertyChange(SKTGraphic& graphic, const QString& key, const tw::KeyValueChange& change);
    // The document's own file form.
    DocumentData documentFormData() const;
    int indexOfGraphic(const SKTGraphic* graphic) const;

    GraphicList _graphics;
    std::set<std::shared_ptr<SKTGraphic>> _undoGroupInsertedGraphics;
    std::shared_ptr<SKTMapTableOwner> _undoGroupOldPropertiesPerGraphic;
    std::optional<QString> _undoGroupPresentablePropertyName;
    bool _undoGroupHasChangesToMultipleProperties = false;

    tw::UndoManager undoManager_;
    int checkpointObserverId_ = 0;
    std::shared_ptr<RenderingViewServices> renderer_;
    std::vector<std::unique_ptr<DocumentWindowController>> windowControllers_;
    QString fileName_;
    QPageLayout printInfo_;
};
