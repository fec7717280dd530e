// End of editing of a property-panel text field.
#include "canvas/LayoutRange.h"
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
    // A label size never stays at 0 once editing ends. A text that reads no size in the layout
    // bounds is the binding's to refuse: it shows the size from before the edit and says why.
    if (routing::is(sender, window_.get(), "width_Text") || routing::is(sender, window_.get(), "height_Text")) {
        auto* field = static_cast<QLineEdit*>(sender);
        const std::optional<double> value = Size_Field_Ended_Value(field->text(), Layout_Size_Range().high);
        if (!value)
            return;
        // The unrounded model takes the size; the field shows it as "%.2f".
        settings_->labelSizeBinding->setValue(field->objectName(), *value);
        field->setText(Size_Field_Text(*value));
        Apply_unit_Chaneg_Values(settings_->labelSize);
        settings_->labelSizeBinding->show();
    }
}
