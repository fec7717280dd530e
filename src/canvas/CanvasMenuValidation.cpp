// Which of the canvas's menu commands are enabled; the first rule that applies answers.
#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "model/SKTGraphicPasteboard.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

namespace {

// The file-names type of the pasteboard.
const QString kFileNamesType = QStringLiteral("text/uri-list");

// Whether the pasteboard offers the canvas's own type before any list of file names.
bool pasteboardOffersGraphicsFirst() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return false;
    // The order of the formats decides: the canvas's own type listed first gives true, a file list
    // ahead of it gives false, and neither gives false.
    for (const QString& format : data->formats()) {
        if (format == SKTGraphicViewPasteboardType)
            return true;
        if (format == kFileNamesType)
            return false;
    }
    return false;
}

} // namespace

bool SKTGraphicView::Get_Menu_Status(const QString& command) const { return window_.Get_Menu_Status(command); }

// Rules run from the narrowest to the most general, and a command may meet several, so their order
// matters. The item may be null; it is used only to retitle the ruler entry.
bool SKTGraphicView::validateMenuItem(const QString& command, QAction* item) {
    // Commands are matched as exact strings, colon included; a misspelt one falls through to the
    // final true.
    static const QSet<QString> refusedOnLocked{QStringLiteral("cut:"), QStringLiteral("delete:"),
                                               QStringLiteral("bringToFront:"), QStringLiteral("sendToBack:"),
                                               QStringLiteral("lock_ctrl:")};
    static const QSet<QString> needSelection{QStringLiteral("delete:"),     QStringLiteral("bringToFront:"),
                                             QStringLiteral("sendToBack:"), QStringLiteral("cut:"),
                                             QStringLiteral("copy:"),       QStringLiteral("lock_ctrl:"),
                                             QStringLiteral("unlock_ctrl:"), QStringLiteral("alignWithGrid:")};
    static const QSet<QString> needTwo{
        QStringLiteral("alignLeftEdges:"),   QStringLiteral("alignRightEdges:"),       QStringLiteral("alignTopEdges:"),
        QStringLiteral("alignBottomEdges:"), QStringLiteral("alignHorizontalCenters:"),
        QStringLiteral("alignVerticalCenters:"), QStringLiteral("makeSameWidth:"), QStringLiteral("makeSameHeight:")};

    // Looks at the current graphic alone, not the whole selection. With an unlocked current
    // graphic, "cut:" goes on to the selection rule below.
    if (_Selected_Graphic && _Selected_Graphic->Is_Control_Locked() && refusedOnLocked.contains(command))
        return false;
    if (_Selected_Graphic && !_Selected_Graphic->Is_Control_Locked() && command == QLatin1String("unlock_ctrl:"))
        return false;
    if (command == QLatin1String("makeNaturalSize:")) {
        // One selected graphic that can take its natural size is enough; an empty selection gives
        // false.
        for (const auto& graphic : selectedGraphics())
            if (graphic && graphic->canMakeNaturalSize())
                return true;
        return false;
    }
    if (command == QLatin1String("paste:"))
        return pasteboardOffersGraphicsFirst();
    // Only the refusal is settled here. With a grid that can align, the command still has to pass
    // the selection rule that follows.
    if (command == QLatin1String("alignWithGrid:") && !(_grid && _grid->canAlign()))
        return false;
    if (needSelection.contains(command))
        return !selectionIndexes().isEmpty();
    // Aligning and matching sizes need a second graphic to compare with, so a count of 1 gives
    // false and 2 gives true.
    if (needTwo.contains(command))
        return selectionIndexes().count() >= 2;
    if (command == QLatin1String("undo:") || command == QLatin1String("redo:"))
        return Get_Menu_Status(command);
    if (command == QLatin1String("showOrHideRulers:")) {
        // Validation doubles as the moment the title is brought in line with the rulers, so the
        // text is only as fresh as the last call.
        if (item) {
            const char* title = rulersAreShown() ? "Hide Ruler" : "Show Ruler";
            item->setText(QCoreApplication::translate("SKTGraphicView", title));
        }
        return true;
    }
    // Commands without a rule, such as "card_properties:" from the context menu, are enabled.
    return true;
}
