/*
 * Adds a format list to a save dialog, runs it, and returns the path while keeping the chosen row
 * on the object.
 */
#include "platform/AccessoryViewController.h"

namespace tw {

AccessoryViewController& AccessoryViewController::aVC() {
    static AccessoryViewController made;
    return made;
}

// Row 0 gives xlsx and any other value, even -1, gives txt, so the order must match the choices in
// attachTo.
QString AccessoryViewController::selectFormat(int row) {
    return row == 0 ? QStringLiteral("xlsx") : QStringLiteral("txt");
}

void AccessoryViewController::attachTo(FileChooserRequest& request) const {
    request.accessoryComboName = QStringLiteral("ext_btn");
    request.accessoryChoices = {QStringLiteral("xlsx"), QStringLiteral("txt")};
    request.accessoryExtensionForRow = &AccessoryViewController::selectFormat;
}

QString AccessoryViewController::run(FileChooserRequest& savePanel) {
    attachTo(savePanel);
    const FileChooserAnswer answer = runFileChooserWithAccessory(savePanel);
    // Overwritten by each run, whatever path came back, so it describes the latest dialog only.
    chosenRow = answer.accessoryRow;
    return answer.path;
}

FileChooserRequest Save_Panel_With_Format(const QString& title, const QString& suggestedName) {
    FileChooserRequest request;
    request.kind = FileChooserKind::Save;
    request.title = title;
    request.suggestedName = suggestedName;
    request.extensions = {QStringLiteral("xlsx"), QStringLiteral("txt")};
    return request;
}

} // namespace tw
