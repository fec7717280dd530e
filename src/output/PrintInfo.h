#pragma once
// The page setup the main window shares with its print, PDF and mail windows.
#include <QPageLayout>
#include <QString>
#include <optional>

// The shared page setup; absent until the main window takes the platform's default.
std::optional<QPageLayout> printInfo();
void setPrintInfo(const QPageLayout& layout);
// The platform's default page setup: A4 portrait with 0.25-inch margins.
QPageLayout sharedPrintInfo();
// The printer of the shared page setup, beside its layout; empty when none is chosen (or none is
// installed).
QString printInfoPrinter();
void setPrintInfoPrinter(const QString& name);
