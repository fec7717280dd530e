#include "qrcontent/QrFormValues.h"

namespace qrcontent {

QString wifiEncryptionTitle(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("None");
    case 1:
        return QStringLiteral("WEP");
    case 2:
        return QStringLiteral("WPA/WPA2");
    default:
        return QString();
    }
}

} // namespace qrcontent
