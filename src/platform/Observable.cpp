/*
 * Delivers change notifications in two halves: willChange stores the old value for each
 * registration the key touches, and didChange reads the new values and calls the observers. The
 * value must therefore be altered between the two calls. Each registration carries the keys its
 * own key depends on, worked out when it is added, so a change needs no walk through dependencies.
 * Objects and observers point at each other through registrations_ and observed_, and each
 * destructor clears the other side.
 */
#include "platform/Observable.h"

#include <algorithm>

namespace tw {

std::optional<double> numberValue(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

std::optional<bool> boolValue(const QVariant& value) {
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    if (const auto number = numberValue(value))
        return *number != 0;
    return std::nullopt;
}

KeyValueObserver::~KeyValueObserver() {
    const auto observed = std::move(observed_);
    observed_.clear();
    // One call per object is enough: forgetObserver drops all its registrations of this observer,
    // whatever the count held.
    for (const auto& [object, registrations] : observed)
        object->forgetObserver(this);
}

Observable::~Observable() {
    // An observer registered several times is erased at the first pass; the later erasures find
    // nothing and do no harm.
    for (const Registration& r : registrations_)
        r.observer->observed_.erase(this);
}

void Observable::addObserver(KeyValueObserver* observer, const QString& key, const void* context) {
    if (!observer)
        return;
    // The closure is fixed here, so dependencies that change later do not reach an existing
    // registration.
    registrations_.push_back({nextRegistrationId_++, observer, key, context, dependencyClosure(key)});
    ++observer->observed_[this];
}

void Observable::removeObserver(KeyValueObserver* observer, const QString& key, const void* context) {
    for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it) {
        if (it->observer != observer || it->key != key || it->context != context)
            continue;
        // A reverse iterator's base() lies one element further on, so next(it).base() is the
        // element it refers to.
        registrations_.erase(std::next(it).base());
        const auto held = observer->observed_.find(this);
        if (held != observer->observed_.end() && --held->second <= 0)
            observer->observed_.erase(held);
        return;
    }
}

void Observable::forgetObserver(KeyValueObserver* observer) {
    std::erase_if(registrations_, [observer](const Registration& r) { return r.observer == observer; });
}

QStringList Observable::dependencyClosure(const QString& key) const {
    QStringList closure;
    QStringList queue = keyPathsForValuesAffectingValueForKey(key);
    while (!queue.isEmpty()) {
        const QString next = queue.takeFirst();
        // Skipping keys already seen ends cycles: if a depends on b and b on a, the closure of a
        // is just b.
        if (next == key || closure.contains(next))
            continue;
        closure.append(next);
        queue.append(keyPathsForValuesAffectingValueForKey(next));
    }
    return closure;
}

void Observable::willChangeValueForKey(const QString& key) {
    willChange(KeyValueChangeKind::Setting, {}, key);
}

void Observable::didChangeValueForKey(const QString& key) {
    didChange(KeyValueChangeKind::Setting, {}, key);
}

void Observable::willChange(KeyValueChangeKind kind, const std::vector<int>& indexes, const QString& key) {
    // Nothing is stored here, so the matching didChange finds no entry and returns, even if an
    // observer was added in between.
    if (registrations_.empty())
        return;
    PendingChange pending{key, {}, kind, indexes};
    for (const Registration& r : registrations_) {
        if (r.key != key && !r.affectedBy.contains(key))
            continue;
        // Registrations of the same key share one reading of the old value, so valueForKey runs
        // once per key.
        const auto same = std::find_if(pending.values.begin(), pending.values.end(),
                                       [&r](const PendingValue& v) { return v.key == r.key; });
        const QVariant old = same != pending.values.end() ? same->oldValue : valueForKey(r.key);
        pending.values.push_back({r.id, r.key, old});
    }
    pending_.push_back(std::move(pending));
}

void Observable::didChange(KeyValueChangeKind, const std::vector<int>&, const QString& key) {
    // Searched from the newest, so nested changes of one key pair up innermost first.
    const auto found = std::find_if(pending_.rbegin(), pending_.rend(),
                                    [&key](const PendingChange& p) { return p.key == key; });
    if (found == pending_.rend())
        return;
    // Taken out of pending_ before anyone is called, because an observer may announce changes of
    // its own and alter that vector.
    const PendingChange pending = std::move(*found);
    pending_.erase(std::next(found).base());

    // Every observer hears the value as it stands now, even when an earlier observer
    // changes it again from inside its notification.
    std::vector<std::pair<QString, QVariant>> newValues;
    for (const PendingValue& v : pending.values) {
        const bool known =
            std::any_of(newValues.begin(), newValues.end(), [&v](const auto& n) { return n.first == v.key; });
        if (!known)
            newValues.emplace_back(v.key, valueForKey(v.key));
    }
    for (const PendingValue& v : pending.values) {
        // The registration may have been removed by an earlier observer's reaction.
        const auto r = std::find_if(registrations_.begin(), registrations_.end(),
                                    [&v](const Registration& reg) { return reg.id == v.registrationId; });
        // Ids are not reused, so a registration made during the notification cannot be mistaken
        // for a removed one.
        if (r == registrations_.end())
            continue;
        const auto value = std::find_if(newValues.begin(), newValues.end(),
                                        [&v](const auto& n) { return n.first == v.key; });
        KeyValueObserver* observer = r->observer;
        const void* context = r->context;
        KeyValueChange change{v.oldValue, value->second, KeyValueChangeKind::Setting, {}};
        // Positions belong to the list that changed; a key that merely depends on it keeps the
        // plain Setting.
        if (v.key == pending.key) {
            change.kind = pending.kind;
            change.indexes = pending.indexes;
        }
        observer->observeValueForKey(v.key, *this, change, context);
    }
}

QVariant Observable::valueForKey(const QString&) const {
    return {};
}

bool Observable::setValueForKey(const QString&, const QVariant&) {
    return false;
}

bool Observable::automaticallyNotifiesObserversForKey(const QString&) const {
    return true;
}

QStringList Observable::keyPathsForValuesAffectingValueForKey(const QString&) const {
    return {};
}

} // namespace tw
