/*
 * Captures the export options dialog without a user by swapping in a modal runner before the
 * export code opens it. The runner gets the dialog, lets an optional callback set its controls,
 * saves a picture and answers as if cancelled. The runner and the global Use_Data_Sheet_Values
 * stay in force only around the open call, so both are set before it and put back or cleared
 * after.
 */
#include "BarcodeExportOptionsScenarios.h"

#include "export/ExportJobs.h"
#include "export/Export_Barcode.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "platform/ModalRunner.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdio>
#include <functional>

namespace {

// Shows the window at the size its layout chose, writes it, and cancels it.
class OwnSizeGrab : public tw::ModalRunner {
  public:
    OwnSizeGrab(QString out, std::function<void(Export_Barcode&)> fill)
        : out_(std::move(out)), fill_(std::move(fill)) {}
    bool written = false;
    int run(QDialog& dialog) override {
        if (auto* options = dynamic_cast<Export_Barcode*>(&dialog); options && fill_)
            fill_(*options);
        dialog.show();
        // Lets the pending show and layout events run, so that the grab has the final geometry.
        QCoreApplication::processEvents();
        written = dialog.grab().save(out_);
        if (written)
            std::printf("%s\n", qPrintable(out_));
        dialog.hide();
        return QDialog::Rejected;
    }

  private:
    QString out_;
    std::function<void(Export_Barcode&)> fill_;
};

} // namespace

int exportBarcodeOptionsScenario(SKTWindowController& c, const QString& out, bool seriesValue) {
    c.Barcode_Mode_Select();
    // The batch's picture shows a range chosen and a series row, so their controls are seen enabled.
    std::function<void(Export_Barcode&)> fill;
    if (seriesValue)
        fill = [](Export_Barcode& d) {
            d.exp_rad_snv->click();
            d.Sel_print_rd->click();
            d.from_Stepper->setValue(3);
            d.To_Stepper->setValue(8);
            d.ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
        };
    auto grab = std::make_shared<OwnSizeGrab>(out, fill);
    const auto previous = tw::setModalRunner(grab);
    Use_Data_Sheet_Values = seriesValue;
    const int records = seriesValue ? 12 : 1;
    ExportOptions options;
    // A batch gives {0, 12, 12, 12} with a maximum of 12, so the 3 and 8 entered by the callback
    // lie inside the range; a single barcode gives {0, 1, 1, 1}.
    options.range = ExportRange{0, records, records, records};
    options.rangeMaximum = records;
    options.seriesNaming = seriesValue;
    exportJobs().Open_Export_Dialog(options);
    Use_Data_Sheet_Values = false;
    tw::setModalRunner(previous);
    return grab->written ? 0 : 1;
}
