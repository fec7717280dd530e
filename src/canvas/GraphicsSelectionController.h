#pragma once
// The selection of the label's objects, as the main window's array controller holds it:
// an observable "selectionIndexes" value whose indexes keep naming the same objects when
// objects are inserted into or removed from the document, and lose the removed ones.
#include "platform/IndexSet.h"
#include "platform/Observable.h"

class SKTDocument;

inline const QString SKTSelectionIndexesKey = QStringLiteral("selectionIndexes");

class GraphicsSelectionController : public tw::Observable, private tw::KeyValueObserver {
  public:
    GraphicsSelectionController() = default;
    ~GraphicsSelectionController() override;

    // Follows the insertions and removals of `document` (null: none).
    void setDocument(SKTDocument* document);
    SKTDocument* document() const { return document_; }

    const tw::IndexSet& selectionIndexes() const { return selection_; }
    void setSelectionIndexes(const tw::IndexSet& indexes);

    QVariant valueForKey(const QString& key) const override;
    // "selectionIndexes" takes a tw::IndexSet value.
    bool setValueForKey(const QString& key, const QVariant& value) override;

  private:
    void observeValueForKey(const QString& key, tw::Observable& object, const tw::KeyValueChange& change,
                            const void* context) override;

    SKTDocument* document_ = nullptr;
    tw::IndexSet selection_;
};
