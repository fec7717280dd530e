// End of editing of a property-panel text field.
#include "canvas/UnitFields.h"
#include "mainwindow/LengthFieldBinding.h"
#include "mainwindow/RoutingControls.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/SizeFieldRules.h"

#include <QLineEdit>
#include <QMainWindow>

void SKTWindowController::controlTextDidEndEditing(QObject* sender) {
    textNotifications.append({QStringLiteral("controlTextDidEndEditing"), sender});
    // A label size never stays at 0 or below once editing ends.
    if (routing::is(sender, window_.get(), "width_Text") || routing::is(sender, window_.get(), "height_Text")) {
        auto* field = static_cast<QLineEdit*>(sender);
        const double value = Size_Field_Ended_Value(field->text());
        // The unrounded model takes the size; the field shows it as "%.2f".
        settings_->labelSizeBinding->setValue(field->objectName(), value);
        field->setText(Size_Field_Text(value));
        Apply_unit_Chaneg_Values(settings_->labelSize);
        settings_->labelSizeBinding->show();
    }
}
