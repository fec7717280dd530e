/*
 * Keeps a set of selected indexes in step with the object list of one observed document. List
 * changes arrive in observeValueForKey, which adjusts a copy and hands it to setSelectionIndexes,
 * the one place that assigns `selection_`, so observers are told. The document must stay alive
 * until setDocument replaces it, since even the destructor reaches it to unregister.
 */
#include "canvas/GraphicsSelectionController.h"

#include "model/SKTDocument.h"

namespace {
// Recognised by address, not by text, so registration, removal and the check must use this same
// array.
const char kDocumentGraphicsContext[] = "com.rovuzideradi.GraphicsSelectionController.graphics";
}

GraphicsSelectionController::~GraphicsSelectionController() { setDocument(nullptr); }

void GraphicsSelectionController::setDocument(SKTDocument* document) {
    if (document == document_)
        return;
    if (document_)
        document_->removeObserver(this, SKTDocumentGraphicsKey, kDocumentGraphicsContext);
    document_ = document;
    if (document_)
        document_->addObserver(this, SKTDocumentGraphicsKey, kDocumentGraphicsContext);
    setSelectionIndexes({});
}

void GraphicsSelectionController::setSelectionIndexes(const tw::IndexSet& indexes) {
    changeValueForKey(SKTSelectionIndexesKey, [&] { selection_ = indexes; });
}

QVariant GraphicsSelectionController::valueForKey(const QString& key) const {
    if (key == SKTSelectionIndexesKey)
        return QVariant::fromValue(selection_);
    return tw::Observable::valueForKey(key);
}

bool GraphicsSelectionController::setValueForKey(const QString& key, const QVariant& value) {
    if (key != SKTSelectionIndexesKey)
        return false;
    const auto indexes = tw::exactValue<tw::IndexSet>(value);
    if (!indexes)
        return false;
    setSelectionIndexes(*indexes);
    return true;
}

void GraphicsSelectionController::observeValueForKey(const QString&, tw::Observable&, const tw::KeyValueChange& change,
                                                     const void* context) {
    if (context != kDocumentGraphicsContext)
        return;
    // With {2, 4} selected, an insertion at 0 gives {3, 5}, and a removal of 2 gives {3}.
    tw::IndexSet shifted = selection_;
    switch (change.kind) {
    case tw::KeyValueChangeKind::Insertion:
        shifted.shiftForInsertion(change.indexes);
        break;
    case tw::KeyValueChangeKind::Removal:
        shifted.shiftForRemoval(change.indexes);
        break;
    case tw::KeyValueChangeKind::Setting:
        shifted = {}; // a whole new list: nothing of the old selection names anything
        break;
    }
    // A change behind the last selected object moves nothing and is not announced.
    if (shifted != selection_)
        setSelectionIndexes(shifted);
}
