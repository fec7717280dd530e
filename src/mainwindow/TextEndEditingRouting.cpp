// End of editing of a property-panel text field.
#include "mainwindow/RoutingControls.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SizeFieldRules.h"

#include <QLineEdit>
#include <QMainWindow>

void SKTWindowController::controlTextDidEndEditing(QObject* sender) {
    textNotifications.append({QStringLiteral("controlTextDidEndEditing"), sender});
    // A label size never stays at 0 or below once editing ends.
    if (routing::is(sender, window_.get(), "width_Text") || routing::is(sender, window_.get(), "height_Text")) {
        auto* field = static_cast<QLineEdit*>(sender);
        field->setText(Size_Field_Text(Size_Field_Ended_Value(field->text())));
    }
}
