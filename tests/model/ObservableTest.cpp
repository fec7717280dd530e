/*
 * Exercises key-value observing: who hears a change, with which old and new values, and when a
 * registration ends. Box supplies the keys, with setWidth as the automatic route and the
 * willChange/didChange pair as the manual one; a ChangeRecorder or a self-removing observer
 * listens. The later tests cover removal in the middle of a notification, destruction of either
 * side first, and strict reading of values from a QVariant.
 */
#include "platform/Observable.h"
#include "GraphicTestDoubles.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A rectangle-like object: "size" depends on "width", "area" on "size" (a chain), and
// "width" can be switched to manual announcement.
class Box : public tw::Observable {
  public:
    double w = 1, h = 1;
    bool widthIsAutomatic = true;

    // The assignment runs inside the call so that old values can be read before it and new ones
    // after. With width set to manual, the value still changes but observers hear nothing.
    void setWidth(double value) {
        changeValueForKey(QStringLiteral("width"), [&] { w = value; });
    }
    QVariant valueForKey(const QString& key) const override {
        if (key == QLatin1String("width"))
            return w;
        if (key == QLatin1String("size"))
            return QStringLiteral("%1x%2").arg(w).arg(h);
        if (key == QLatin1String("area"))
            return w * h;
        return {};
    }
    bool automaticallyNotifiesObserversForKey(const QString& key) const override {
        return key != QLatin1String("width") || widthIsAutomatic;
    }
    QStringList keyPathsForValuesAffectingValueForKey(const QString& key) const override {
        if (key == QLatin1String("size"))
            return {QStringLiteral("width")};
        if (key == QLatin1String("area"))
            return {QStringLiteral("size")};
        return {};
    }
};

// Both hold 0 and are told apart by address, which is what identifies a registration's context.
const int kContextA = 0;
const int kContextB = 0;

} // namespace

TEST(Observable, DependentKeysHearOldAndNewValuesThroughAChain) {
    Box box;
    ChangeRecorder recorder;
    recorder.observe(box, {QStringLiteral("width"), QStringLiteral("area"), QStringLiteral("size")},
                     &kContextA);
    box.setWidth(3);
    // The order is that of registration, with area before size, and not the order of the
    // dependency chain.
    ASSERT_EQ(recorder.keys(), (QStringList{"width", "area", "size"}));
    EXPECT_EQ(recorder.heard[0].change.oldValue.toDouble(), 1);
    EXPECT_EQ(recorder.heard[0].change.newValue.toDouble(), 3);
    EXPECT_EQ(recorder.heard[1].change.oldValue.toDouble(), 1);
    EXPECT_EQ(recorder.heard[1].change.newValue.toDouble(), 3);
    EXPECT_EQ(recorder.heard[2].change.newValue.toString(), QStringLiteral("3x1"));
    EXPECT_EQ(recorder.heard[0].context, &kContextA);
}

TEST(Observable, ManualKeysAnnounceOnlyWhenBracketed) {
    Box box;
    box.widthIsAutomatic = false;
    ChangeRecorder recorder;
    recorder.observe(box, {QStringLiteral("width")});
    box.setWidth(2);
    EXPECT_TRUE(recorder.heard.empty());
    box.willChangeValueForKey(QStringLiteral("width"));
    box.w = 5;
    box.didChangeValueForKey(QStringLiteral("width"));
    ASSERT_EQ(recorder.heard.size(), 1u);
    // The old value is 2, not 1: the unannounced setWidth(2) did store its value.
    EXPECT_EQ(recorder.heard[0].change.oldValue.toDouble(), 2);
    EXPECT_EQ(recorder.heard[0].change.newValue.toDouble(), 5);
}

TEST(Observable, RemovalTakesTheMatchingRegistrationOnly) {
    Box box;
    ChangeRecorder recorder;
    box.addObserver(&recorder, QStringLiteral("width"), &kContextA);
    box.addObserver(&recorder, QStringLiteral("width"), &kContextB);
    box.removeObserver(&recorder, QStringLiteral("width"), &kContextA);
    // A null context is not a wildcard: the registration with kContextB survives it.
    box.removeObserver(&recorder, QStringLiteral("width"), nullptr); // no such registration
    box.setWidth(4);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].context, &kContextB);
}

namespace {
// Stops observing the other key as soon as it hears anything.
class QuittingObserver : public tw::KeyValueObserver {
  public:
    int heard = 0;
    void observeValueForKey(const QString&, tw::Observable& object, const tw::KeyValueChange&,
                            const void*) override {
        ++heard;
        // Both registrations go during the first call, so the set of observers changes while the
        // notification is still being delivered.
        object.removeObserver(this, QStringLiteral("width"));
        object.removeObserver(this, QStringLiteral("area"));
    }
};
} // namespace

TEST(Observable, AnObserverRemovedDuringANotificationHearsNoMore) {
    Box box;
    QuittingObserver quitter;
    box.addObserver(&quitter, QStringLiteral("width"));
    box.addObserver(&quitter, QStringLiteral("area"));
    box.setWidth(2);
    // Setting width affects both observed keys, yet the second delivery must be dropped because
    // the first one removed its registration.
    EXPECT_EQ(quitter.heard, 1);
    EXPECT_FALSE(box.hasObservers());
}

TEST(Observable, EitherSideMayGoFirst) {
    {
        auto box = std::make_unique<Box>();
        auto recorder = std::make_unique<ChangeRecorder>();
        recorder->observe(*box, {QStringLiteral("width")});
        recorder.reset(); // a forgotten removal
        EXPECT_FALSE(box->hasObservers());
        box->setWidth(2);
    }
    {
        // Outlives the box, so its own clean-up at the end of the block runs with the observed
        // object already destroyed.
        ChangeRecorder recorder;
        auto box = std::make_unique<Box>();
        recorder.observe(*box, {QStringLiteral("width"), QStringLiteral("area")});
        box.reset(); // the recorder must not reach back into it when it goes
    }
}

TEST(Observable, ValuesByKeyAreTypeChecked) {
    EXPECT_EQ(tw::numberValue(QVariant(3)), 3.0);
    EXPECT_EQ(tw::numberValue(QVariant(2.5f)), 2.5);
    // Text is not parsed, even when it spells a number.
    EXPECT_FALSE(tw::numberValue(QVariant(QStringLiteral("3"))));
    EXPECT_EQ(tw::boolValue(QVariant(0)), false);
    EXPECT_EQ(tw::boolValue(QVariant(true)), true);
    EXPECT_FALSE(tw::boolValue(QVariant()));
    // The stored type must match exactly, so a Point is not turned into a Rect.
    EXPECT_FALSE(tw::exactValue<tw::Rect>(QVariant::fromValue(tw::Point{1, 2})));
    EXPECT_EQ(tw::exactValue<tw::Rect>(QVariant::fromValue(tw::Rect(1, 2, 3, 4))), tw::Rect(1, 2, 3, 4));
}
