#pragma once
// The canvas grid: spacing, colour, whether it is always drawn and whether points snap to
// it. The main window owns the one grid and binds it to the canvas, which observes "any"
// and redraws. A spacing change while the grid is hidden keeps observers redrawing for a
// moment (the hiding timer) without drawing any line: only an always-shown grid draws.
#include "platform/Clock.h"
#include "platform/Color.h"
#include "platform/DrawingContext.h"
#include "platform/Geometry.h"
#include "platform/Observable.h"

#include <QLineF>
#include <functional>
#include <vector>

extern const QString SKTGridAnyKey; // "any"

// How long a spacing change keeps the hidden grid's timer pending, in seconds.
constexpr double SKTGridTemporaryShowingTime = 1.0;

class SKTGrid : public tw::Observable {
  public:
    SKTGrid();
    ~SKTGrid() override;

    tw::Color color() const { return _color; }
    void setColor(const tw::Color& color);
    double spacing() const { return _spacing; }
    // An unchanged or non-finite value does nothing; otherwise stores it and, while the
    // grid is not always shown, (re)arms the hiding timer.
    void setSpacing(double spacing);
    bool isAlwaysShown() const { return _isAlwaysShown; }
    // An unchanged value does nothing; otherwise stores it, enables the main window's
    // align-to-grid button exactly when shown and cancels a pending hiding timer.
    void setAlwaysShown(bool shown);
    bool isConstraining() const { return _isConstraining; }
    void setConstraining(bool constraining);

    bool isUsable() const { return _spacing > 0; }
    bool canSetColor() const { return isAlwaysShown() && isUsable(); }
    bool canSetSpacing() const { return isAlwaysShown() || isConstraining(); }
    bool canAlign() const { return isUsable(); }
    // Whether drawRect draws anything.
    bool drawsLines() const { return isUsable() && isAlwaysShown(); }
    bool hasPendingHidingTimer() const { return _hidingTimer != 0; }

    // Snaps to the nearest grid point (halves upwards) while usable and constraining.
    tw::Point constrainedPoint(tw::Point point) const;
    // Both corners snapped by the same rule, whatever the switches; callers ask canAlign.
    tw::Rect alignedRect(const tw::Rect& rect) const;

    // The lines drawRect strokes inside the dirty rectangle: every grid line whose position
    // lies in it, spanning it. None unless usable and always shown.
    std::vector<QLineF> linesInRect(const tw::Rect& dirty) const;
    // Strokes those lines as one path in the grid colour, a hairline on any device.
    void drawRect(tw::DrawingContext& context, const tw::Rect& dirty) const;

    // The window's align-to-grid button follows always-shown through this; the grid knows
    // no window.
    void setAlignWithGridButtonEnabler(std::function<void(bool)> enabler) { alignButtonEnabler_ = std::move(enabler); }

    QVariant valueForKey(const QString& key) const override;
    bool setValueForKey(const QString& key, const QVariant& value) override;
    QStringList keyPathsForValuesAffectingValueForKey(const QString& key) const override;

    // Stores a spacing as the options window's slider does: no hiding timer and no
    // announcement of its own.
    void storeSpacingQuietly(double spacing);
    // Announces a change of "any" without changing anything, so observers redraw.
    void announceAnyChange();

  private:
    void stopShowingGridForTimer();
    void cancelHidingTimer();

    tw::Color _color;
    double _spacing = 9.0;
    tw::TimerHandle _hidingTimer = 0;
    bool _isAlwaysShown = false;
    bool _isConstraining = false;
    std::function<void(bool)> alignButtonEnabler_;
};

// The grid lines of `dirty` at `spacing`, vertical ones first; none for a spacing of 0 or less.
std::vector<QLineF> Grid_Lines_In_Rect(const tw::Rect& dirty, double spacing);
