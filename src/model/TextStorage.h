#pragma once
// The editable text of a label object: one string with one set of attributes over the
// whole of it. Edits tell the delegate afterwards (the text object refits its height).
// Free of widgets; layout and drawing take the string and attributes from here.
#include "platform/Color.h"
#include "platform/Font.h"

#include <QString>

class TextStorage;

class TextStorageDelegate {
  public:
    virtual ~TextStorageDelegate() = default;
    virtual void textStorageDidProcessEditing(TextStorage& storage) = 0;
};

// Paragraph alignment codes as stored designs carry them.
enum TextAlignment : int {
    TextAlignmentLeft = 0,
    TextAlignmentRight = 1,
    TextAlignmentCenter = 2,
    TextAlignmentJustified = 3,
    TextAlignmentNatural = 4,
};

struct TextAttributes {
    tw::Font font;
    tw::Color foregroundColor = tw::Color::black();
    int alignment = TextAlignmentNatural;
    double kerning = 0;

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

class TextStorage {
  public:
    TextStorage() = default;
    TextStorage(const QString& string, const TextAttributes& attributes);
    // A copy carries the text and its attributes, never the delegate.
    TextStorage(const TextStorage& other);
    TextStorage& operator=(const TextStorage& other);

    const QString& string() const { return string_; }
    const TextAttributes& attributes() const { return attributes_; }

    // Replaces the whole text; the attributes stay.
    void replaceString(const QString& string);
    // Replaces text and attributes together.
    void setAttributedString(const QString& string, const TextAttributes& attributes);
    void setAttributes(const TextAttributes& attributes);

    TextStorageDelegate* delegate() const { return delegate_; }
    void setDelegate(TextStorageDelegate* delegate) { delegate_ = delegate; }

    // Equal text and attributes.
    friend bool operator==(const TextStorage& a, const TextStorage& b) {
        return a.string_ == b.string_ && a.attributes_ == b.attributes_;
    }

  private:
    void didEdit();

    QString string_;
    TextAttributes attributes_;
    TextStorageDelegate* delegate_ = nullptr;
};
