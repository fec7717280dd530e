/*
 * Names a window's controls in two passes: fixed names from a table matched by object name, then
 * captions for what is still unnamed.
 */
#include "platform/AccessibleControlNames.h"

#include "platform/AccessibleNames.h"

#include <QWidget>

namespace {

struct Named {
    const char* objectName;
    const char* name;
};

// The windows' controls that sit beside no caption of their own.
constexpr Named kNames[] = {
    // Main window.
    {"Barcode_mode_tab", "Modes"},
    {"sett_tab_barcode", "Barcode Settings"},
    {"sett_tab", "Label and Object Settings"},
    {"List", "Value List"},
    {"image_scroll", "Barcode Preview"},
    {"QR_image_scroll", "QR Code Preview"},
    {"_zoomingScrollView", "Label Canvas"},
    {"_graphicView", "Label"},
    // Start wizard.
    {"imageBrowser", "Templates"},
    {"Card_Image_path", "Picture File"},
    {"Card_fill_clr", "Solid Fill Colour"},
    {"Card_fill_Grd_1_clr", "Gradient Start Colour"},
    {"Card_fill_Grd_2_clr", "Gradient End Colour"},
};

} // namespace

void Name_Window_Controls(QWidget* window) {
    if (!window)
        return;
    // An entry without a match does nothing, and a name already set stays.
    for (const Named& entry : kNames)
        for (QWidget* control : window->findChildren<QWidget*>(QLatin1String(entry.objectName)))
            if (control->accessibleName().isEmpty())
                control->setAccessibleName(QString::fromLatin1(entry.name));
    // Must come second: it leaves the table's names alone, whereas run first it could name a table
    // control by a nearby caption, which the loop would then keep.
    tw::nameControlsByTheirCaptions(window);
}
