#pragma once
// The naming schemes of exported files: the name a scheme gives one record, made into a path in
// the options' folder with the options' extension.
#include "export/ExportJob.h"

#include <QString>

// A label file for record `counter` (from 1) with the record's `value` (the series value, or the
// spreadsheet cell for "<ECOL>"). Counter-numbered schemes add the running export_card_counter.
QString Label_Export_Name(const ExportOptions& options, const QString& value, const QString& series, int counter);

// A barcode file; `defaultName` names the default scheme's files. `pdfFilePerLabel`: the PDF
// export writes a file per label in the barcode setting mode, and "<BS>" numbers its files by the
// running counter rather than looking for free names (image exports pass false).
QString Barcode_Export_Name(const ExportOptions& options, const QString& defaultName, const QString& value,
                            const QString& header, const QString& footer, const QString& series, int counter,
                            bool pdfFilePerLabel = false);
