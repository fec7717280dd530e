// End of editing of a property-panel text field.
#include "canvas/LayoutRange.h"
#include "canvas/TypedNumber.h"
#include "canvas/UnitFields.h"
#include "export/ExportCommands.h"
#include "export/ExportWindow.h"
#include "mainwindow/LengthFieldBinding.h"
#include "mainwindow/RoutingControls.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/SizeFieldRules.h"
#include "model/Globals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QSpinBox>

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
    } else if (ExportWindow* sheet = exportCommands().exportWindow();
               sheet &&
               (sender == sheet->Total_Text || sender == sheet->To_Text || sender == sheet->from_Text)) {
        Export_Range_Field_Ended(*sheet, static_cast<QLineEdit*>(sender));
    }
}

void SKTWindowController::Export_Range_Field_Ended(ExportWindow& sheet, QLineEdit* field) {
    const std::optional<int> typed = sheet.Typed_Record(field);
    if (!typed)
        return;
    const int records = Total_Batch_Excel_Card;
    const int value = *typed;
    if (field == sheet.Total_Text) {
        sheet.Set_Tot_Value(value, records, QStringLiteral("TOT"));
    } else if (field == sheet.To_Text) {
        sheet.Set_Tot_Value(value, records, QStringLiteral("TO"));
    } else {
        const QSignalBlocker quiet(sheet.from_Stepper);
        sheet.from_Stepper->setValue(value);
        field->setText(QString::number(value));
    }
}
