#pragma once
// The design file reader's services for a benchmark that reads designs alone: no data source
// gives a first value and the engine renders nothing (a barcode whose stored picture cannot be
// read stays without one; the others the reader draws from their settings itself).
#include "mainwindow/formats/DesignFileServices.h"

class NoDesignFileServices : public DesignFileServices {
  public:
    QString Get_First_Value_Of_Dataset(const QString&) override { return QString(); }
    QString Get_First_Value_Of_Excel_Binding(int, const SpreadsheetBinding*) override { return QString(); }
    void Set_Barcode_Prop_To_Control(const SKTGraphic&, bool) override {}
    tw::Picture Get_Image_From_Val(const QString&, const QString&, const QString&) override { return {}; }
    void Set_Barcode_output_image(const tw::Picture&) override {}
};
