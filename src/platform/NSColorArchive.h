#pragma once
// Colours in the original platform's keyed-archive form, as the barcode settings of
// design files store them (one archive per colour well).
#include "platform/Color.h"

#include <QByteArray>
#include <optional>

namespace tw {

// Reads an archived colour of any of the forms such files hold: calibrated and device
// RGB ("NSRGB"), calibrated and device white ("NSWhite"), device CMYK ("NSCMYK"), and a
// named colour through the fallback colour archived with it (the named clear colour also
// without one). Nothing when the data is not an archived colour, or the colour has no such
// form (a pattern colour).
std::optional<Color> colorFromNSColorArchive(const QByteArray& data);

// Archives a colour in the calibrated RGB form.
QByteArray nsColorArchive(const Color& color);

} // namespace tw
