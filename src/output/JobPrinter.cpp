#include "output/JobPrinter.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
QString& testFile() {
    static QString path;
    return path;
}
std::optional<QStringList>& testPrinters() {
    static std::optional<QStringList> names;
    return names;
}
} // namespace

QStringList Installed_Printer_Names() {
    return testPrinters() ? *testPrinters() : QPrinterInfo::availablePrinterNames();
}

void setInstalledPrintersForTests(std::optional<QStringList> names) {
    testPrinters() = std::move(names);
}

void setJobPrinterFileForTests(const QString& path) {
    testFile() = path;
}

std::unique_ptr<QPrinter> Make_Job_Printer(const QString& printerName, const PageSetup& paper) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!testFile().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(testFile());
    } else if (!printerName.isEmpty()) {
        printer->setPrinterName(printerName);
    }
    printer->setFullPage(true);
    // The paper as the job laid it out: a sheet wider than tall is the printer's paper turned.
    const bool wide = paper.paperWidth > paper.paperHeight;
    const QSizeF portrait = wide ? QSizeF(paper.paperHeight, paper.paperWidth) : QSizeF(paper.paperWidth, paper.paperHeight);
    printer->setPageSize(QPageSize(portrait, QPageSize::Point, paper.paperName, QPageSize::ExactMatch));
    printer->setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    return printer;
}
