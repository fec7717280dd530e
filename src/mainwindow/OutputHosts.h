#pragma once
// What the main window hands its output windows (print, PDF export, mail): the label as it
// stands, the record pictures of a job, and the print windows' host.
#include "datasources/UsedData.h"
#include "mainwindow/formats/DesignWindowTitle.h"
#include "platform/Picture.h"

#include <QString>

#include <functional>
#include <memory>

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
// The series the barcode setting mode's values come from, when the value box, the series source
// and a series are chosen; empty otherwise. Names files by "Barcode Value Series".
QString Value_Series_Name(const SKTWindowController& w);
// What names the design: the window's title and a print job's name are made from it.
DesignTitleState Design_Title_State(const SKTWindowController& w);
// The series and spreadsheet columns the design's printed objects use, as the image export sheet
// and the PDF export window list them.
UsedSources Used_Source_Lists(SKTWindowController& w);
// This window as the print and PDF export windows' host.
std::shared_ptr<PrintHost> Make_Print_Host(SKTWindowController& w);
