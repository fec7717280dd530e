/*
 * Counts changes of the ordinary clipboard, not the mouse selection, in one process-wide number;
 * the first call that finds a clipboard connects the handler, later ones only read.
 */
#include "canvas/PasteboardChangeCount.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

namespace {

int64_t changeCount = 0;
bool watching = false;

} // namespace

int64_t Pasteboard_Change_Count() {
    if (!watching) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            QObject::connect(clipboard, &QClipboard::changed, clipboard, [](QClipboard::Mode mode) {
                if (mode == QClipboard::Clipboard)
                    ++changeCount;
            });
            watching = true;
        }
    }
    return changeCount;
}
