#pragma once
// What the main window hands its output windows (print, PDF export, mail): the label as it
// stands, the record pictures of a job, and the hosts of the print windows and of Export.
#include "mainwindow/formats/DesignWindowTitle.h"
#include "platform/Picture.h"

#include <QString>

#include <functional>
#include <memory>

class ExportHost;
class PrintHost;
class SKTWindowController;

// The label as it stands: the design's front side, the barcode preview's or the advanced QR
// code's picture, by mode. GUI thread.
tw::Picture Current_Label_Picture(SKTWindowController& w);
// The barcode setting mode's records (value-list rows, series values or the one value), kept as the
// window's `Total_Barcode_Label_wd_Batch`.
int Barcode_Label_Count(SKTWindowController& w);
// The barcode setting mode's record pictures: the records and the panel's settings are taken
// now; each picture is drawn wherever it is asked for from them alone.
std::function<tw::Picture(int)> Barcode_Record_Pictures(SKTWindowController& w);
// The record pictures of a print or PDF job in the barcode setting mode: record k of the record
// grid `Add_Records_In_List` built last (rows repeated by their print quantities or not), drawn
// from what is taken now.
std::function<tw::Picture(int)> Barcode_Grid_Pictures(SKTWindowController& w);
// What names the design: the window's title and a print job's name are made from it.
DesignTitleState Design_Title_State(const SKTWindowController& w);
// This window as the print and PDF export windows' host.
std::shared_ptr<PrintHost> Make_Print_Host(SKTWindowController& w);
// This window as the Export command's and the value list's host.
std::unique_ptr<ExportHost> Make_Export_Host(SKTWindowController& w);
