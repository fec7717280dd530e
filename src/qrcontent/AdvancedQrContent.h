#pragma once
// What the advanced QR mode draws: the payload of the chosen content kind from the mode's form
// strings (the "AQR_..._STR" values by name). The composer behind every kind is later work;
// the present content draws the text kind from "AQR_TEXT_STR" whatever the kind. Tests install
// a recording double.
#include <QHash>
#include <QString>
#include <memory>

class AdvancedQrContent {
  public:
    virtual ~AdvancedQrContent() = default;
    // The text the QR Code encodes for `kind`; empty when there is nothing to draw.
    virtual QString payload(const QString& kind, const QHash<QString, QString>& form) = 0;
};

AdvancedQrContent& advancedQrContent();
std::shared_ptr<AdvancedQrContent> setAdvancedQrContent(std::shared_ptr<AdvancedQrContent> content);
