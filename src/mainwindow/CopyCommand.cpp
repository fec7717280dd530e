// The barcode setting mode's Copy: the preview's barcode as vector PDF on the clipboard, and as
// a file other programs can take by its URL.
#include "mainwindow/SKTWindowController.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/PanelCheck.h"
#include "model/Alerts.h"
#include "model/Log.h"
#include "platform/ProcessTempFolder.h"
#include "symbology/NKDBarcode.h"
#include "symbology/NKDBarcodeOffscreenView.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QUrl>
#include <memory>

namespace {

// "barcode.pdf" in this process's own temporary folder, replaced whole or not at all; empty
// when it could not be written.
QString writeCopiedPdf(const QByteArray& pdf) {
    const QString folder = tw::processTempFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        return QString();
    const QString path = QDir(folder).filePath(QStringLiteral("barcode.pdf"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        return QString();
    return path;
}

} // namespace

void SKTWindowController::Copy_Button() {
    try {
        if (!Check_And_Validat_Barcode(barcodePanelSettings(), true, true, this))
            return;
        if (!previewHasImage())
            return;
        QByteArray pdf;
        const std::shared_ptr<const BarcodeBuild> build = previewBuild_;
        if (liner_or_2D_font == 1) {
            if (!build || !build->image_2d.isValid())
                return;
            const NKDBarcodeOffscreenView view(build->image_2d, build->renderSettings);
            pdf = view.dataWithPDFInsideRect(view.bounds());
        } else {
            if (!testBarcode_)
                return;
            const NKDBarcodeOffscreenView view(*testBarcode_);
            pdf = view.dataWithPDFInsideRect(view.bounds());
        }
        if (pdf.isEmpty())
            return;
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/pdf"), pdf);
        // Without the file the PDF alone still pastes.
        const QString path = writeCopiedPdf(pdf);
        if (!path.isEmpty())
            data->setUrls({QUrl::fromLocalFile(path)});
        QGuiApplication::clipboard()->setMimeData(data);
        Show_MessageBox(QStringLiteral("Barcode is copied successfully.\nNow you can paste it in other applications."));
        Set_Paste_Button_Status();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
