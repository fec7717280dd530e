/*
 * Keeps the maxima of size spin boxes in step with the resolution. A new resolution is checked
 * against the sizes held, and the maxima are refitted only if all pass; opening the fields lifts
 * that limit so larger sizes can be loaded.
 */
#include "barcodegen/SymbolSizeFields.h"

#include "barcodegen/LargestSymbol.h"
#include "model/Alerts.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

void Fit_Symbol_Size_Fields(const std::vector<SymbolSizeField>& fields, int dpi) {
    for (const SymbolSizeField& field : fields) {
        if (!field.stepper)
            continue;
        // With a field's largest of 2000, a limit of 491 and 1500 held, the inner min gives 491
        // and the outer max 1500; a maximum of 491 would make the spin box cut its value.
        const int largest = std::max(std::min(field.largest, Largest_Symbol_Side(dpi)), field.stepper->value());
        // Lowering the range never moves the value: it is at most the new largest.
        const QSignalBlocker quiet(field.stepper);
        field.stepper->setMaximum(std::max(largest, field.stepper->minimum()));
    }
}

void Open_Symbol_Size_Fields(const std::vector<SymbolSizeField>& fields) {
    for (const SymbolSizeField& field : fields)
        if (field.stepper) {
            const QSignalBlocker quiet(field.stepper);
            field.stepper->setMaximum(std::max(field.largest, field.stepper->value()));
        }
}

bool Symbol_Sizes_Take_Resolution(const std::vector<SymbolSizeField>& fields, int dpi) {
    for (const SymbolSizeField& field : fields) {
        if (!field.stepper || Symbol_Side_Within_Largest(field.stepper->value(), dpi))
            continue;
        Show_MessageBox(QStringLiteral("%1: make the %2 (%3 pt) smaller before choosing %4 dpi.")
                            .arg(Symbol_Too_Large_Text(field.title, dpi), field.name)
                            .arg(field.stepper->value())
                            .arg(dpi));
        return false;
    }
    return true;
}

bool Take_Resolution_Choice(QComboBox* list, int dpi, int previousDpi, const std::vector<SymbolSizeField>& fields) {
    // The check comes first because fitting never refuses: it raises the maximum to whatever is
    // held.
    if (Symbol_Sizes_Take_Resolution(fields, dpi)) {
        Fit_Symbol_Size_Fields(fields, dpi);
        return true;
    }
    if (list) {
        // A previous resolution not listed by its number falls back to the Custom item; with
        // neither found, the selection stays.
        int previous = list->findText(QString::number(previousDpi));
        if (previous < 0)
            previous = list->findText(QStringLiteral("Custom"));
        const QSignalBlocker quiet(list);
        if (previous >= 0)
            list->setCurrentIndex(previous);
    }
    return false;
}
