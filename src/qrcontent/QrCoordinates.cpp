#include "qrcontent/QrCoordinates.h"

#include "model/StringHelpers.h"

#include <QRegularExpression>
#include <cmath>

namespace qrcontent {

QString coordinateText(const QString& typed) {
    return Trim_Str(QString(typed).remove(QLatin1Char(' '))).replace(QLatin1Char(','), QLatin1Char('.'));
}

bool isCoordinateWithin(const QString& typed, double limit) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)$"));
    const QString text = coordinateText(typed);
    if (!decimal.match(text).hasMatch())
        return false;
    return std::fabs(text.toDouble()) <= limit;
}

} // namespace qrcontent
