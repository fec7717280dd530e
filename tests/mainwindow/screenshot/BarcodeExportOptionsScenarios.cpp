#include "BarcodeExportOptionsScenarios.h"

#include "export/ExportJobs.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "platform/ModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <cstdio>

namespace {

// Shows the window at the size its layout chose, writes it, and cancels it.
class OwnSizeGrab : public tw::ModalRunner {
  public:
    explicit OwnSizeGrab(QString out) : out_(std::move(out)) {}
    bool written = false;
    int run(QDialog& dialog) override {
        dialog.show();
        QCoreApplication::processEvents();
        written = dialog.grab().save(out_);
        if (written)
            std::printf("%s\n", qPrintable(out_));
        dialog.hide();
        return QDialog::Rejected;
    }

  private:
    QString out_;
};

} // namespace

int exportBarcodeOptionsScenario(SKTWindowController& c, const QString& out, bool seriesValue) {
    c.Barcode_Mode_Select();
    auto grab = std::make_shared<OwnSizeGrab>(out);
    const auto previous = tw::setModalRunner(grab);
    Use_Data_Sheet_Values = seriesValue;
    const int records = seriesValue ? 12 : 1;
    ExportOptions options;
    options.range = ExportRange{0, records, records, records};
    options.rangeMaximum = records;
    options.seriesNaming = seriesValue;
    exportJobs().Open_Export_Dialog(options);
    Use_Data_Sheet_Values = false;
    tw::setModalRunner(previous);
    return grab->written ? 0 : 1;
}
