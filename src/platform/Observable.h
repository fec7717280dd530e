#pragma once
// Key-value observation: an object publishes named values, observers register for a
// key with a context of their choosing and hear the old and the new value whenever the
// value changes. A key may depend on other keys (a position derived from a rectangle),
// and observers of the dependent key hear of changes to the keys it depends on.
//
// Changes are announced by bracketing them with willChangeValueForKey and
// didChangeValueForKey; setters do it through changeValueForKey, which honours the
// per-key switch automaticallyNotifiesObserversForKey. An object without observers
// pays one empty-vector test per change. GUI thread only.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tw {

class Observable;

// Values written by key are checked before use: a value of another type changes nothing.
// A value of exactly type T.
template <typename T> std::optional<T> exactValue(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}
// Any integer or floating-point value.
std::optional<double> numberValue(const QVariant& value);
// A bool, or a number read as yes when not zero.
std::optional<bool> boolValue(const QVariant& value);

// What happened to a value: replaced as a whole, or elements of an ordered list
// inserted or removed.
enum class KeyValueChangeKind { Setting, Insertion, Removal };

struct KeyValueChange {
    QVariant oldValue;
    QVariant newValue;
    KeyValueChangeKind kind = KeyValueChangeKind::Setting;
    // For an insertion or a removal: the positions, ascending (after the insertion,
    // before the removal).
    std::vector<int> indexes;
};

class KeyValueObserver {
  public:
    KeyValueObserver() = default;
    KeyValueObserver(const KeyValueObserver&) = delete;
    KeyValueObserver& operator=(const KeyValueObserver&) = delete;
    // Removes every registration this observer still holds, so that a forgotten
    // removal never leaves an object calling into freed memory.
    virtual ~KeyValueObserver();

    virtual void observeValueForKey(const QString& key, Observable& object, const KeyValueChange& change,
                                    const void* context) = 0;

  private:
    friend class Observable;
    // Each object observed and the number of registrations held with it: a design of thousands
    // of objects is observed and let go of in one pass, each step a lookup.
    std::unordered_map<Observable*, int> observed_;
};

class Observable {
  public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable();

    // Registrations stack: the same observer may register a key several times with
    // different contexts; removal takes the most recent matching one.
    void addObserver(KeyValueObserver* observer, const QString& key, const void* context = nullptr);
    void removeObserver(KeyValueObserver* observer, const QString& key, const void* context = nullptr);
    bool hasObservers() const { return !registrations_.empty(); }

    void willChangeValueForKey(const QString& key);
    void didChangeValueForKey(const QString& key);
    // Bracket an insertion into, or a removal from, the ordered list published under
    // `key`. Observers of `key` hear the kind and the positions along with the whole list
    // before and after; observers of keys that depend on it hear a setting.
    void willChange(KeyValueChangeKind kind, const std::vector<int>& indexes, const QString& key);
    void didChange(KeyValueChangeKind kind, const std::vector<int>& indexes, const QString& key);

    // The value published under a key; a null value for an unknown key.
    virtual QVariant valueForKey(const QString& key) const;
    // Sets a value by key through the setter that owns it; false (and nothing changed)
    // for an unknown key or a value of the wrong type.
    virtual bool setValueForKey(const QString& key, const QVariant& value);
    // False for a key whose setter must not announce changes by itself.
    virtual bool automaticallyNotifiesObserversForKey(const QString& key) const;
    // The keys whose changes also change the value of `key`.
    virtual QStringList keyPathsForValuesAffectingValueForKey(const QString& key) const;

  protected:
    // Runs `change` announced under `key`, when the key notifies automatically.
    template <typename Change> void changeValueForKey(const QString& key, Change&& change) {
        if (registrations_.empty() || !automaticallyNotifiesObserversForKey(key)) {
            std::forward<Change>(change)();
            return;
        }
        willChangeValueForKey(key);
        std::forward<Change>(change)();
        didChangeValueForKey(key);
    }

  private:
    friend class KeyValueObserver;

    struct Registration {
        uint64_t id;
        KeyValueObserver* observer;
        QString key;
        const void* context;
        QStringList affectedBy; // every key, direct or indirect, whose change changes `key`
    };
    struct PendingValue {
        uint64_t registrationId;
        QString key;
        QVariant oldValue;
    };
    struct PendingChange {
        QString key;
        std::vector<PendingValue> values;
        KeyValueChangeKind kind = KeyValueChangeKind::Setting;
        std::vector<int> indexes;
    };

    QStringList dependencyClosure(const QString& key) const;
    void forgetObserver(KeyValueObserver* observer);

    std::vector<Registration> registrations_;
    std::vector<PendingChange> pending_;
    uint64_t nextRegistrationId_ = 1;
};

} // namespace tw
