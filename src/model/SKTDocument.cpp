// The graphics list of the document and the undo of its changes.
#include "model/SKTDocument.h"

#include "platform/Log.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <unordered_set>

namespace {

// Ascending, distinct, one per graphic, each within the list as it grows.
bool isValidInsertion(const SKTDocument::GraphicList& current, const SKTDocument::GraphicList& graphics,
                      const std::vector<int>& indexes) {
    if (graphics.size() != indexes.size())
        return false;
    // A set rather than a search per graphic: a design of a thousand objects is inserted at once.
    std::unordered_set<const SKTGraphic*> seen;
    // Seeding the set with the graphics already held lets one lookup catch both a graphic that is
    // in the document and one listed twice in the same call.
    seen.reserve(current.size() + graphics.size());
    for (const auto& graphic : current)
        seen.insert(graphic.get());
    for (size_t i = 0; i < indexes.size(); ++i) {
        // When entry i goes in, i graphics have been added before it, so the limit grows with i.
        // With two graphics held, {2, 3} passes as 2 <= 2 and 3 <= 3, while {3} fails as 3 > 2.
        if (indexes[i] < 0 || static_cast<size_t>(indexes[i]) > current.size() + i)
            return false;
        if (i > 0 && indexes[i] <= indexes[i - 1])
            return false;
        if (!graphics[i] || !seen.insert(graphics[i].get()).second)
            return false;
    }
    return true;
}

// The indexes refer to the list as it stands before the removal, hence the fixed limit. Strict
// ascent rules out duplicates and lets removeGraphicsAtIndexes erase from the back.
bool isValidRemoval(const SKTDocument::GraphicList& current, const std::vector<int>& indexes) {
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] < 0 || static_cast<size_t>(indexes[i]) >= current.size())
            return false;
        if (i > 0 && indexes[i] <= indexes[i - 1])
            return false;
    }
    return true;
}

QString className(const SKTGraphic& graphic) {
    const char* mangled = typeid(graphic).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && readable ? readable : mangled);
    // The demangler allocates with malloc, so the buffer goes back through free, after QString has
    // made its copy; free accepts the null of a failed call.
    std::free(readable);
    return name;
}

// QSet has no defined iteration order; sorting gives observers a fixed order of registration and
// removal.
QStringList sortedKeys(const QSet<QString>& keys) {
    QStringList list(keys.begin(), keys.end());
    list.sort();
    return list;
}

} // namespace

int32_t SKTDocument::first = 0;

SKTDocument::SKTDocument(std::shared_ptr<RenderingViewServices> renderer) : renderer_(std::move(renderer)) {
    checkpointObserverId_ = undoManager_.addCheckpointObserver([this] { observeUndoManagerCheckpoint(); });
}

SKTDocument::~SKTDocument() {
    // Emptying the document goes through removeGraphicsAtIndexes, which also detaches this object
    // as observer and container of each graphic; a graphic may outlive the document through other
    // shared owners.
    Clear_All_Undo_Redo();
    stopObservingGraphics(_graphics);
    undoManager_.removeCheckpointObserver(checkpointObserverId_);
}

// --- Graphics ---------------------------------------------------------------------------

bool SKTDocument::insertGraphics(const GraphicList& graphics, const std::vector<int>& indexes) {
    if (!isValidInsertion(_graphics, graphics, indexes))
        return false;
    willChange(tw::KeyValueChangeKind::Insertion, indexes, SKTDocumentGraphicsKey);
    // Ascending order makes each index final: a later insertion lies further back and moves
    // nothing before it. Inserting x and y at {0, 2} into [a, b] gives [x, a, b], then [x, a, y,
    // b].
    for (size_t i = 0; i < indexes.size(); ++i)
        _graphics.insert(_graphics.begin() + indexes[i], graphics[i]);
    didChange(tw::KeyValueChangeKind::Insertion, indexes, SKTDocumentGraphicsKey);

    for (const auto& graphic : graphics)
        graphic->setScriptingContainer(this);
    undoManager_.registerUndo(this, [this, indexes] { removeGraphicsAtIndexes(indexes); });
    // Undo removes these graphics whole, so their later changes in this group need no record.
    if (undoManager_.isUndoRegistrationEnabled())
        _undoGroupInsertedGraphics.insert(graphics.begin(), graphics.end());
    startObservingGraphics(graphics);
    return true;
}

bool SKTDocument::removeGraphicsAtIndexes(const std::vector<int>& indexes) {
    if (!isValidRemoval(_graphics, indexes))
        return false;
    // Holds the graphics beyond the erase; the undo action below copies this list and so keeps
    // them alive for as long as it exists.
    GraphicList removed;
    for (const int index : indexes)
        removed.push_back(_graphics[index]);
    stopObservingGraphics(removed);
    undoManager_.registerUndo(this, [this, removed, indexes] { insertGraphics(removed, indexes); });
    for (const auto& graphic : removed)
        graphic->setScriptingContainer(nullptr);

    willChange(tw::KeyValueChangeKind::Removal, indexes, SKTDocumentGraphicsKey);
    // Back to front, so an erase moves no graphic still to be erased. From [x, a, y, b], {0, 2}
    // takes y and then x; front to back, index 2 would hit b once x had gone.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        _graphics.erase(_graphics.begin() + *it);
    didChange(tw::KeyValueChangeKind::Removal, indexes, SKTDocumentGraphicsKey);
    return true;
}

bool SKTDocument::insertGraphic(const std::shared_ptr<SKTGraphic>& graphic, int index) {
    return insertGraphics({graphic}, {index});
}

bool SKTDocument::removeGraphicAtIndex(int index) {
    return removeGraphicsAtIndexes({index});
}

bool SKTDocument::addInGraphics(const std::shared_ptr<SKTGraphic>& graphic) {
    // The list size is the highest index isValidInsertion accepts. A null graphic or one already
    // held yields false.
    return insertGraphic(graphic, static_cast<int>(_graphics.size()));
}

int SKTDocument::indexOfGraphic(const SKTGraphic* graphic) const {
    for (size_t i = 0; i < _graphics.size(); ++i)
        if (_graphics[i].get() == graphic)
            return static_cast<int>(i);
    return -1;
}

QVariant SKTDocument::valueForKey(const QString& key) const {
    if (key == SKTDocumentGraphicsKey)
        return QVariant::fromValue(_graphics);
    if (key == SKTDocumentCanvasSizeKey)
        return QVariant::fromValue(canvasSize(true, {}));
    return tw::Observable::valueForKey(key);
}

// --- Undo -------------------------------------------------------------------------------

void SKTDocument::Enable_Disable_Undo_Registraion(bool flag) {
    if (flag)
        undoManager_.enableUndoRegistration();
    else
        undoManager_.disableUndoRegistration();
}

void SKTDocument::Forget_Undo_Actions() {
    undoManager_.removeAllActions();
    undoManager_.removeAllActionsWithTarget(this);
    // The group's records belong to actions just forgotten; a change made before the next
    // checkpoint must start a new, registered record instead of joining a dead one.
    observeUndoManagerCheckpoint();
}

void SKTDocument::Clear_All_Undo_Redo() {
    Forget_Undo_Actions();

    // With registration on, the removal would register an action that holds the graphics just
    // removed. The enable below must match this call, as pairs nest.
    undoManager_.disableUndoRegistration();
    std::vector<int> all(_graphics.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    removeGraphicsAtIndexes(all);
    undoManager_.enableUndoRegistration();
}

// For graphics in the document these sets are observed like other changes, so recordPropertyChange
// can record the values they replace for the opposite step.
void SKTDocument::setGraphicProperties(const SKTMapTableOwner& owner) {
    for (const SKTMapTableOwner::Entry& entry : owner.mapTable())
        for (auto it = entry.values.constBegin(); it != entry.values.constEnd(); ++it)
            entry.graphic->setValueForKey(it.key(), it.value());
}

// Dropping the shared pointer does not lose the old values, as the registered action owns the same
// SKTMapTableOwner. It makes the next property change start a fresh one.
void SKTDocument::observeUndoManagerCheckpoint() {
    _undoGroupHasChangesToMultipleProperties = false;
    _undoGroupPresentablePropertyName.reset();
    _undoGroupOldPropertiesPerGraphic.reset();
    _undoGroupInsertedGraphics.clear();
}

// Each graphic is observed in two ways: on the keys whose changes are undoable, and on the key set
// itself, so that observeValueForKey can follow when the set changes.
void SKTDocument::startObservingGraphics(const GraphicList& graphics) {
    for (const auto& graphic : graphics) {
        for (const QString& key : sortedKeys(graphic->keysForValuesToObserveForUndo()))
            graphic->addObserver(this, key, SKTDocumentUndoObservationContext);
        graphic->addObserver(this, SKTGraphicKeysForValuesToObserveForUndoKey,
                             SKTDocumentUndoKeysObservationContext);
    }
}

// Relies on the graphic's current key set being the one observed, which observeValueForKey
// maintains; a set changed without notice would leave observers behind.
void SKTDocument::stopObservingGraphics(const GraphicList& graphics) {
    for (const auto& graphic : graphics) {
        graphic->removeObserver(this, SKTGraphicKeysForValuesToObserveForUndoKey,
                                SKTDocumentUndoKeysObservationContext);
        for (const QString& key : sortedKeys(graphic->keysForValuesToObserveForUndo()))
            graphic->removeObserver(this, key, SKTDocumentUndoObservationContext);
    }
}

void SKTDocument::observeValueForKey(const QString& key, tw::Observable& object,
                                     const tw::KeyValueChange& change, const void* context) {
    if (context == SKTDocumentUndoKeysObservationContext) {
        const QSet<QString> oldKeys = change.oldValue.value<QSet<QString>>();
        const QSet<QString> newKeys = change.newValue.value<QSet<QString>>();
        // Just the difference is touched: from {a, b} to {b, c}, a is dropped, c is added, and b
        // keeps its one observer rather than gaining a second.
        for (const QString& k : sortedKeys(oldKeys - newKeys))
            object.removeObserver(this, k, SKTDocumentUndoObservationContext);
        for (const QString& k : sortedKeys(newKeys - oldKeys))
            object.addObserver(this, k, SKTDocumentUndoObservationContext);
        return;
    }
    if (context == SKTDocumentUndoObservationContext) {
        if (auto* graphic = dynamic_cast<SKTGraphic*>(&object))
            recordPropertyChange(*graphic, key, change);
    }
}

void SKTDocument::recordPropertyChange(SKTGraphic& graphic, const QString& key,
                                       const tw::KeyValueChange& change) {
    const int index = indexOfGraphic(&graphic);
    if (index < 0)
        return;
    const std::shared_ptr<SKTGraphic>& shared = _graphics[index];
    if (_undoGroupInsertedGraphics.contains(shared))
        return;
    if (change.newValue == change.oldValue)
        return;
    // A change that cannot be undone is not recorded: a record whose action was never
    // registered would swallow the changes that follow it in the same group.
    if (!undoManager_.isUndoRegistrationEnabled())
        return;

    // The action is registered once per group, on the first change, while its record is still
    // empty. The closure shares the owner, so values added later in the group reach it too.
    if (!_undoGroupOldPropertiesPerGraphic) {
        auto owner = std::make_shared<SKTMapTableOwner>();
        undoManager_.registerUndo(this, [this, owner] { setGraphicProperties(*owner); });
        _undoGroupOldPropertiesPerGraphic = owner;
    }
    QVariantMap& values = _undoGroupOldPropertiesPerGraphic->valuesForGraphic(shared);
    // The first old value wins: a key going from 10 to 20 to 30 within a group keeps 10, so undo
    // returns to the state before the group.
    if (!values.contains(key))
        values.insert(key, change.oldValue);

    if (undoManager_.isUndoing() || undoManager_.isRedoing())
        return;
    QString name = key;
    if (const std::optional<QString> presentable = graphic.presentablePropertyNameForKey(key)) {
        name = *presentable;
    } else {
        // A fault of the graphic's class, reported without failing the change in progress.
        const QString kind = className(graphic);
        tw::logLine(
            QStringLiteral("[[%1 class] keysForValuesToObserveForUndo] returns a set that includes @\"%2\", "
                           "but [[%3 class] presentablePropertyNameForKey:@\"%4\"] returns nil.")
                .arg(kind, key, kind, key));
    }
    // The name survives while the group's changes agree on it. After a second, different name the
    // flag stays set and the name stays empty until the next checkpoint, even if the first name
    // comes up again.
    if (!_undoGroupPresentablePropertyName && !_undoGroupHasChangesToMultipleProperties) {
        _undoGroupPresentablePropertyName = name;
    } else if (!_undoGroupHasChangesToMultipleProperties && _undoGroupPresentablePropertyName != name) {
        _undoGroupHasChangesToMultipleProperties = true;
        _undoGroupPresentablePropertyName.reset();
    }
}
