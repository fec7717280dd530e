#pragma once
// The format chooser under the file list of an export's save panel: row 0 is a workbook
// ("xlsx"), any other row text ("txt"). Choosing a row gives the typed name that extension and
// allows only that type from then on. One for the process, shared by the exports that offer it.
#include "platform/FileChooser.h"

namespace tw {

class AccessoryViewController {
  public:
    // The one accessory, made on first use.
    static AccessoryViewController& aVC();

    // The extension of a row.
    static QString selectFormat(int row);
    // Puts the accessory into a save panel's request, its first row chosen.
    void attachTo(FileChooserRequest& request) const;
    // Puts the accessory into `savePanel`, runs it and remembers the row chosen; answers the
    // chosen path, or the empty text when cancelled.
    QString run(FileChooserRequest& savePanel);
    // The row chosen in the last panel it was put into (-1 before any).
    int chosenRow = -1;

  private:
    AccessoryViewController() = default;
};

// A save panel for "xlsx" and "txt"; the accessory is put in when it runs (`run`).
FileChooserRequest Save_Panel_With_Format(const QString& title, const QString& suggestedName);

} // namespace tw
