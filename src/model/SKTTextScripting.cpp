// Undo keys and the scripting face of a text object's contents.
#include "model/SKTText.h"

QVariant SKTText::valueForKey(const QString& key) const {
    // Reading the contents makes the storage on first use, as every other reader does.
    if (key == SKTTextUndoContentsKey)
        return QVariant::fromValue(const_cast<SKTText*>(this)->undoContents());
    return SKTGraphic::valueForKey(key);
}

bool SKTText::setValueForKey(const QString& key, const QVariant& value) {
    if (key == SKTTextUndoContentsKey) {
        // Other types are refused here, because setUndoContents ignores them silently and the
        // caller would be told that the value was set.
        if (!tw::exactValue<TextStorage>(value) && !tw::exactValue<QString>(value))
            return false;
        setUndoContents(value);
        return true;
    }
    return SKTGraphic::setValueForKey(key, value);
}

// The answer depends on two flags, so code that flips either one has to announce a change of the
// undo-keys key around it, or observers keep working with the old set.
QSet<QString> SKTText::keysForValuesToObserveForUndo() const {
    QSet<QString> keys = SKTGraphic::keysForValuesToObserveForUndo();
    if (_contentsBeingChangedByScripting)
        keys.insert(SKTTextUndoContentsKey);
    if (_boundsBeingChangedToMatchContents)
        keys.remove(SKTGraphicBoundsKey);
    return keys;
}

std::optional<QString> SKTText::presentablePropertyNameForKey(const QString& key) const {
    if (key == SKTTextUndoContentsKey)
        return QStringLiteral("Text");
    return SKTGraphic::presentablePropertyNameForKey(key);
}

// The order matters: "undoContents" first joins the undo keys, and only then is its change
// announced, so that an observer of the new set is there to take the old value. Each call needs a
// matching didChangeScriptingContents.
void SKTText::willChangeScriptingContents() {
    willChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
    _contentsBeingChangedByScripting = true;
    didChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
    willChangeValueForKey(SKTTextUndoContentsKey);
}

// The reverse of willChangeScriptingContents: the change of the contents is closed while its key
// is still observed, and then the key leaves the set.
void SKTText::didChangeScriptingContents() {
    didChangeValueForKey(SKTTextUndoContentsKey);
    willChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
    _contentsBeingChangedByScripting = false;
    didChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
}

TextStorage& SKTText::scriptingContents() {
    // One change per pass of the event loop, however often a script asks.
    if (!scriptingEndPending_) {
        scriptingEndPending_ = true;
        willChangeScriptingContents();
        // The script edits through the returned reference after this method has returned, so the
        // end of the change cannot be announced here and is put off to the next pass.
        later([this] {
            // Cleared first, so that a request made while the change is being closed opens a new
            // one.
            scriptingEndPending_ = false;
            didChangeScriptingContents();
        });
    }
    return Text_contents();
}

QVariant SKTText::coerceValueForScriptingContents(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QString>() ||
        value.metaType() == QMetaType::fromType<TextStorage>())
        return value;
    if (!value.isValid() || !value.canConvert<QString>())
        return {};
    // A number such as 42 becomes a storage holding "42" with default attributes.
    return QVariant::fromValue(TextStorage(value.toString(), TextAttributes{}));
}

void SKTText::setScriptingContents(const QString& text) {
    willChangeScriptingContents();
    Text_contents().replaceString(text);
    didChangeScriptingContents();
}

void SKTText::setScriptingContents(const TextStorage& text) {
    willChangeScriptingContents();
    Text_contents().setAttributedString(text.string(), text.attributes());
    didChangeScriptingContents();
}

// Returned by value, since the live storage goes on being edited after the old value is recorded.
TextStorage SKTText::undoContents() {
    return Text_contents();
}

// Restoring runs through the same bracket as a script's change, so the contents it replaces are
// announced as an old value in their turn.
void SKTText::setUndoContents(const QVariant& value) {
    if (const auto storage = tw::exactValue<TextStorage>(value))
        setScriptingContents(*storage);
    else if (const auto text = tw::exactValue<QString>(value))
        setScriptingContents(*text);
}
