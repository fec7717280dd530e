// A change of a property-panel text view.
#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SizeFieldRules.h"
#include "model/Globals.h"
#include "model/Log.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <exception>

void SKTWindowController::textDidChange(QObject* sender) {
    textNotifications.append({QStringLiteral("textDidChange"), sender});
    try {
        if (sender == advQr.ADV_QR_HeaderText || sender == advQr.ADV_QR_FooterText) {
            Get_ADV_QR_barcode_from_image(true);
        } else if (sender == barcode.dataText_2D) {
            // Preview resolution for this keystroke only: cleared however the rebuild ends, so
            // the next full-resolution picture (Copy, a record job) is made at full resolution.
            Type_draw_2d_flag = 1;
            try {
                barcodeSetting().goButtonActionPerformed();
            } catch (...) {
                Type_draw_2d_flag = 0;
                throw;
            }
            Type_draw_2d_flag = 0;
        } else if (sender == label.Text_value_Edit) {
            Take_Text_Value();
        }
    } catch (const std::exception& error) {
        Show_NSLog_Message(QStringLiteral("textDidChange: ") + QString::fromUtf8(error.what()));
    }
}

void SKTWindowController::Take_Text_Value() {
    QPlainTextEdit* view = label.Text_value_Edit;
    const QString text = Text_Value_Cut(view->toPlainText());
    if (text != view->toPlainText()) {
        const QSignalBlocker quiet(view);
        view->setPlainText(text);
        view->moveCursor(QTextCursor::End);
    }
    // Templates and variable designs bind texts by identifier: those keep their own value.
    const bool onlyUnnamed = Start_Card_Option == QLatin1String("V") || Start_Card_Option == QLatin1String("G");
    if (graphicView_)
        for (const auto& graphic : graphicView_->selectedGraphics()) {
            if (graphic->kind() != GraphicKind::Text || graphic->Is_Control_Locked() ||
                graphic->data_source_type_val() != 0)
                continue;
            if (onlyUnnamed && !graphic->control_ID.isEmpty())
                continue;
            graphic->Set_text_value(text);
        }
    Refresh_Canvas();
}
