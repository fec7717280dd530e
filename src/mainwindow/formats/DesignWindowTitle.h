#pragma once
// The main window's title: the application's name and, by mode, the file in use and the
// label's name. A pure function of what the window knows.
#include <QString>

struct DesignTitleState {
    int mode = 1; // 0 barcode setting, 1 label design, 2 advanced QR
    QString appName;
    QString designPath;        // Project_File_Name
    bool designFileExists = false;
    QString barcodePath;       // Project_File_Name_Barcode
    bool barcodeFileExists = false;
    QString cardName;          // Card_Name
};

QString Design_Window_Title(const DesignTitleState& state);
// The name a print job of the design goes under: the file in use by mode, else the label's
// name, else the application's.
QString Print_Job_Name(const DesignTitleState& state);
