#pragma once
// Which edition the program is: one binary, the edition handed to the controller when it is made.
#include <QString>

enum class Edition { Full, Standard, QrOnly };

// "full", "standard" or "qr" (the build option's and the screenshot tool's words); Full for anything else.
Edition editionFromName(const QString& name);
QString editionName(Edition edition);
// The edition the program was built to start as.
Edition buildEdition();
// Sets ONLY_QR_MODE and ONLY_STD_MODE for the edition.
void applyEditionFlags(Edition edition);
