#include "mainwindow/formats/DesignWindowTitle.h"

#include <QFileInfo>

QString Design_Window_Title(const DesignTitleState& s) {
    const QString& base = s.appName;
    switch (s.mode) {
    case 0:
        if (s.barcodeFileExists)
            return QStringLiteral("%1 ( %2 )").arg(base, QFileInfo(s.barcodePath).fileName());
        return base;
    case 1:
        if (s.designFileExists) {
            const QString file = QFileInfo(s.designPath).fileName();
            if (!s.cardName.isEmpty())
                return QStringLiteral("%1 ( %2 - %3 )").arg(base, s.cardName, file);
            return QStringLiteral("%1 ( %2 )").arg(base, file);
        }
        return QStringLiteral("%1 ( %2 )").arg(base, s.cardName);
    default:
        return base;
    }
}

QString Print_Job_Name(const DesignTitleState& s) {
    switch (s.mode) {
    case 0:
        return s.barcodeFileExists ? QFileInfo(s.barcodePath).fileName() : s.appName;
    case 1:
        if (s.designFileExists)
            return QFileInfo(s.designPath).fileName();
        return s.cardName.trimmed().isEmpty() ? s.appName : s.cardName;
    default:
        return s.appName;
    }
}
