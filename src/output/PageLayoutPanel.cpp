#include "output/PageLayoutPanel.h"

#include "output/PrintInfo.h"
#include "platform/ModalRunner.h"

#include <QPageSetupDialog>
#include <QPrinter>

std::optional<QPageLayout> Run_Page_Layout_Panel(QWidget* parent) {
    QPrinter printer;
    printer.setPageLayout(printInfo().value_or(sharedPrintInfo()));
    QPageSetupDialog panel(&printer, parent);
    panel.setObjectName(QStringLiteral("page_layout_panel"));
    if (tw::runModal(panel) != QDialog::Accepted)
        return std::nullopt;
    const QPageLayout chosen = printer.pageLayout();
    setPrintInfo(chosen);
    return chosen;
}
