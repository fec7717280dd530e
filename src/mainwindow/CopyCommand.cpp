// The Copy commands: the barcode setting mode's barcode or the advanced QR mode's symbol as vector
// PDF on the clipboard, and as a file other programs can take by its URL.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/PanelCheck.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "platform/ControlStandIns.h"
#include "platform/ProcessTempFolder.h"
#include "symbology/NKDBarcode.h"
#include "symbology/NKDBarcodeOffscreenView.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <memory>

namespace {

// `name` in this process's own temporary folder, replaced whole or not at all; empty when it
// could not be written.
QString writeCopiedPdf(const QByteArray& pdf, const QString& name) {
    const QString folder = tw::processTempFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        return QString();
    const QString path = QDir(folder).filePath(name);
    if (!Write_File_Atomically(path, pdf))
        return QString();
    return path;
}

} // namespace

void SKTWindowController::Copy_Button() {
    // In the advanced QR mode the toolbar's Copy is the page's own: the symbol shown there, refused
    // as the page refuses it, never the barcode setting mode's barcode behind it.
    if (Barcode_Setting_Or_Designing_Mode.load() == 2) {
        Copy_QR_Code_Clicked();
        return;
    }
    try {
        if (!Check_And_Validat_Barcode(barcodeSetting().barcodePanelSettings(), true, true, &barcodeSetting()) ||
            !Panel_Logo_Ready())
            return;
        if (!barcodeSetting().previewHasImage())
            return;
        QByteArray pdf;
        const std::shared_ptr<const BarcodeBuild> build = barcodeSetting().previewBuild();
        if (liner_or_2D_font == 1) {
            if (!build || !build->image_2d.isValid())
                return;
            const NKDBarcodeOffscreenView view(build->image_2d, build->renderSettings);
            pdf = view.dataWithPDFInsideRect(view.bounds());
        } else {
            if (!barcodeSetting().testBarcode())
                return;
            const NKDBarcodeOffscreenView view(*barcodeSetting().testBarcode());
            pdf = view.dataWithPDFInsideRect(view.bounds());
        }
        if (pdf.isEmpty())
            return;
        copyPdf(pdf, QStringLiteral("barcode.pdf"),
                QStringLiteral("Barcode is copied successfully.\nNow you can paste it in other applications."));
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

// The PDF on the clipboard, with the file `name` beside it; without the file the PDF alone
// still pastes.
void SKTWindowController::copyPdf(const QByteArray& pdf, const QString& name, const QString& message) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/pdf"), pdf);
    const QString path = writeCopiedPdf(pdf, name);
    if (!path.isEmpty())
        data->setUrls({QUrl::fromLocalFile(path)});
    QGuiApplication::clipboard()->setMimeData(data);
    Show_MessageBox(message);
    Set_Paste_Button_Status();
}

// The advanced QR mode's Copy: the composed symbol as PDF, "QrCode.pdf" beside it in this
// process's own temporary folder.
void SKTWindowController::Copy_QR_Code_Clicked() {
    try {
        if (!Check_Valid_ADV_QR_Code() || !advancedShown().hasPicture() || !Panel_Logo_Ready())
            return;
        const std::shared_ptr<const BarcodeBuild> build = advancedBuild_;
        if (!build || !build->image_2d.isValid())
            return;
        const NKDBarcodeOffscreenView view(build->image_2d, build->renderSettings);
        const QByteArray pdf = view.dataWithPDFInsideRect(view.bounds());
        if (pdf.isEmpty())
            return;
        copyPdf(pdf, QStringLiteral("QrCode.pdf"),
                QStringLiteral("QR Code is copied successfully.\nNow you can paste it into a text editor or a word "
                               "processor."));
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
