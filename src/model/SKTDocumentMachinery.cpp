// What the document does for the application around it: its window, title, page setup,
// the forms of its data and its print job.
#include "model/MainWindowServices.h"
#include "model/SKTDocument.h"

#include <QFileInfo>

namespace {

SKTError documentError(int code, const QString& description, const QString& failureReason) {
    return {SKTDocumentErrorDomain, code, description, failureReason};
}

} // namespace

void SKTDocument::makeWindowControllers(WindowControllerFactory& factory) {
    // The application has one main window: later documents get none.
    if (first != 0)
        return;
    if (std::unique_ptr<DocumentWindowController> controller = factory.makeWindowController(*this))
        windowControllers_.push_back(std::move(controller));
    ++first;
}

QString SKTDocument::displayName() const {
    return Main_Window_Or_Defaults().App_Name();
}

void SKTDocument::setPrintInfo(const QPageLayout& printInfo) {
    willChangeValueForKey(SKTDocumentCanvasSizeKey);
    printInfo_ = printInfo;
    didChangeValueForKey(SKTDocumentCanvasSizeKey);
}

tw::Size SKTDocument::canvasSize(bool flag, tw::Size size) {
    return flag ? tw::Size{284, 284} : size;
}

DocumentData SKTDocument::dataOfType(const QString& typeName) const {
    if (typeName == SKTDocumentNewTypeName || typeName == SKTDocumentOldTypeName)
        return documentFormData();
    const bool pdf = typeName == SKTDocumentPDFTypeName || typeName == SKTDocumentPDFPasteboardTypeName;
    const bool tiff = typeName == SKTDocumentTIFFTypeName || typeName == SKTDocumentTIFFPasteboardTypeName;
    if (!pdf && !tiff)
        return {{},
                documentError(1,
                              QStringLiteral("Invalid parameter not satisfying: typeName is the TIFF type"),
                              QStringLiteral("The document has no form of the type \"%1\".").arg(typeName))};
    if (!renderer_)
        return {{},
                documentError(2, QStringLiteral("The label could not be drawn."),
                              QStringLiteral("No renderer is available to draw the label."))};
    if (pdf)
        return {renderer_->pdfDataWithGraphics_data(_graphics), std::nullopt};
    DocumentData result;
    result.data = renderer_->tiffDataWithGraphics(_graphics, &result.error);
    return result;
}

std::optional<DocumentPrintOperation>
SKTDocument::printOperationWithSettings(const QVariantMap& settings) const {
    if (!renderer_)
        return std::nullopt;
    const QString title = fileName_.isEmpty() ? displayName() : QFileInfo(fileName_).completeBaseName();
    const tw::Size size = canvasSize(true, {});
    DocumentPrintOperation operation;
    // The job may draw on a thread of its own while the user goes on editing: it prints
    // copies, never the graphics the canvas changes meanwhile.
    GraphicList copies;
    for (const auto& graphic : _graphics)
        copies.push_back(std::shared_ptr<SKTGraphic>(graphic->copyWithZone()));
    operation.view = renderer_->initWithFrame(tw::Rect{{0, 0}, size}, std::move(copies), title);
    operation.jobTitle = title;
    operation.printInfo = printInfo_;
    operation.canSpawnSeparateThread = true;
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
        operation.printSettings.insert(it.key(), it.value());
    return operation;
}
