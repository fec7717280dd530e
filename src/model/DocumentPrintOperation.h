#pragma once
// A print job the document hands to the printing service: the off-screen view to print,
// the page setup, the settings of the job and whether it may run on a thread of its own.
#include "model/RenderingViewServices.h"

#include <QPageLayout>
#include <QString>
#include <QVariantMap>
#include <memory>

struct DocumentPrintOperation {
    std::unique_ptr<RenderingView> view; // owned by the operation
    QString jobTitle;
    QPageLayout printInfo;
    QVariantMap printSettings;
    bool canSpawnSeparateThread = false;
};
