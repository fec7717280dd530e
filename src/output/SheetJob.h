#pragma once
// One sheet job (printing, its preview, PDF export), made on the GUI thread before anything is
// drawn: the layout, the paper, the counts, the switches and where record pictures come from.
// Nothing read from a window later reaches a job already made.
#include "output/PageSetup.h"
#include "output/SheetLayout.h"
#include "platform/Picture.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class PrintHost;

struct SheetJob {
    SheetLayout layout;
    PageSetup paper;
    int32_t Total_Label = 0;      // labels of the job: gives the number of sheets
    int32_t Total_Label_Real = 0; // labels drawn in all
    int32_t Print_Start = 0;      // 0-based first record
    bool Use_Data_Sheet_Values = false;
    bool Use_Excel_Binding_Values = false;
    bool skip_invalid_barcode = false;
    bool Use_Barocde_In_Center = false;
    int32_t mode = 1; // Barcode_Setting_Or_Designing_Mode: 0 barcode setting, 1 design, 2 advanced QR
    QString Start_Card_Option;
    // The current design's or barcode's picture: every cell's without a binding.
    tw::Picture Barcode_Image;
    // Records of the value list with print quantities (barcode setting mode).
    int32_t Total_Label_Wd_PQ = 0;
    bool its_print_not_preview = true;
    // The name the printing service shows for the job (the design's).
    QString jobName;
    // The picture of record `index`, null when the record has none; called on the job's thread.
    std::function<tw::Picture(int index)> recordPicture;
    // Gives the main window its own state back after the job's last label (its first value, or its
    // design); the owner hands that to the GUI thread. Empty: nothing to give back.
    std::function<void()> restoreOwner;

    bool bound() const { return Use_Data_Sheet_Values || Use_Excel_Binding_Values; }
    int32_t rows() const { return layout.Print_Row > 0 ? layout.Print_Row : 1; }
    int32_t columns() const { return layout.Print_Col > 0 ? layout.Print_Col : 1; }
    // Labels ÷ (rows × columns), rounded up; no labels, no sheets.
    int32_t sheetCount() const;
};

// The main window's side of a job, taken now: the mode, the binding switches, `Start_Card_Option`,
// the label's picture (`Barcode_Image`), the records with print quantities, the record pictures
// while a binding is in force, and the call that gives the main window its state back.
void Take_Host_State(SheetJob& job, const std::shared_ptr<PrintHost>& host);
