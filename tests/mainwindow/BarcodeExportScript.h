#pragma once
// The barcode export options answered as a user exporting PNG pictures into one folder would:
// the type set, the folder typed, Export pressed. Any other modal window (the post-export box)
// is answered as Cancel would.
#include "export/Export_Barcode.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>

inline std::function<int(QDialog&)> exportBarcodesAsPngInto(const QString& folder) {
    return [folder](QDialog& dialog) {
        auto* options = dynamic_cast<Export_Barcode*>(&dialog);
        if (!options)
            return 0;
        options->ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
        options->Export_barcode_Dest_Path->setText(folder);
        options->export_btn_on_export_image->click();
        return options->result();
    };
}
