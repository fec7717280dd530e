#pragma once
// The printer a sheet job prints on. Tests point every job at a PDF file (QPrinter's own PDF
// output: the same painting path as a printer) or at a print queue of their own.
#include "output/PageSetup.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <memory>

class QPrinter;

// A printer for `printerName` (empty: the system's default) taking the whole of `paper`: full
// page, no margins, scale 1; or the PDF file the tests named.
std::unique_ptr<QPrinter> Make_Job_Printer(const QString& printerName, const PageSetup& paper);

// Every job printer writes to `path` (empty: real printers again).
void setJobPrinterFileForTests(const QString& path);

// The names of the installed printers, as the print window lists them.
QStringList Installed_Printer_Names();
// Tests give the list (none: the system's again).
void setInstalledPrintersForTests(std::optional<QStringList> names);
