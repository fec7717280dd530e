/*
 * Holds one text with one set of attributes and reports each change to the delegate through
 * didEdit, after the new values are in place. The constructors report nothing, and the delegate
 * belongs to the storage it was set on.
 */
#include "model/TextStorage.h"

TextStorage::TextStorage(const QString& string, const TextAttributes& attributes)
    : string_(string), attributes_(attributes) {}

TextStorage::TextStorage(const TextStorage& other) : string_(other.string_), attributes_(other.attributes_) {}

// The target keeps its own delegate, which is told once after both fields have changed. Assigning
// a storage to itself changes nothing and tells nobody.
TextStorage& TextStorage::operator=(const TextStorage& other) {
    if (this != &other) {
        string_ = other.string_;
        attributes_ = other.attributes_;
        didEdit();
    }
    return *this;
}

void TextStorage::replaceString(const QString& string) {
    string_ = string;
    didEdit();
}

void TextStorage::setAttributedString(const QString& string, const TextAttributes& attributes) {
    string_ = string;
    attributes_ = attributes;
    didEdit();
}

void TextStorage::setAttributes(const TextAttributes& attributes) {
    attributes_ = attributes;
    didEdit();
}

// Called directly, so the delegate has run before the setter returns. The setters don't compare
// old and new values, so setting an equal text still notifies.
void TextStorage::didEdit() {
    if (delegate_)
        delegate_->textStorageDidProcessEditing(*this);
}
