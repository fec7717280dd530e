#pragma once
// The controller's "zoomFactor" as an observable value: the zooming scroll view binds its
// factor to it, and the zoom commands change the canvas through it.
#include "platform/Observable.h"

#include <functional>

inline const QString ZoomFactorKey = QStringLiteral("zoomFactor");

class ZoomFactorBinding : public tw::Observable {
  public:
    ZoomFactorBinding(double factor, std::function<void(double)> onChange)
        : factor_(factor), onChange_(std::move(onChange)) {}
    double factor() const { return factor_; }
    QVariant valueForKey(const QString& key) const override;
    // A positive number; anything else changes nothing.
    bool setValueForKey(const QString& key, const QVariant& value) override;

  private:
    double factor_;
    std::function<void(double)> onChange_;
};
