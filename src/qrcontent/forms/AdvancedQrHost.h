#pragma once
// What the advanced QR mode and the content editor's command ask of the main window: the render
// engine's symbol and what the window does with it, the barcode setting panel's size rule and
// length fields, and the design's selected barcode.
#include "platform/Picture.h"

#include <QString>

class SKTGraphic;

class AdvancedQrHost {
  public:
    virtual ~AdvancedQrHost() = default;

    // The render engine draws the present payload with the page's header, footer and settings
    // into the preview.
    virtual void Generate_Adv_QR_Thread_Function() = 0;
    // Whether a valid symbol is shown; tells the user if not.
    virtual bool Check_Valid_ADV_QR_Code() = 0;
    // The symbol as PDF on the clipboard.
    virtual void Copy_QR_Code_Clicked() = 0;
    // A barcode of the mode's panel made on the label's front by the barcode tool, then the
    // design mode.
    virtual void placeIntoDesign(const QString& panelValue, bool useRect) = 0;
    // The size fields raised to the smallest size the QR version takes.
    virtual void Check_And_Set_QR_size_Acc_Version(int versionIndex) = 0;
    // A length field of the setting controls set and shown, by its text field's name (the
    // value as the window's `Setting_Length` answers it).
    virtual void Set_Setting_Length(const QString& textName, double value) = 0;

    // The content editor's command on the design: the barcode last clicked (null without one),
    // the barcode setting mode's two-dimensional value, the render engine's settings loaded
    // from a barcode and its picture of a value, and the selected barcodes given the edited
    // one's settings and picture.
    virtual SKTGraphic* Get_Selected_Graphic() const = 0;
    virtual void Set_Two_D_Value_in_Field(const QString& value) = 0;
    virtual void Set_Barcode_Prop_To_Control(SKTGraphic& barcode, bool only_assign) = 0;
    virtual tw::Picture Get_Image_From_Val(const QString& value, const QString& header, const QString& footer) = 0;
    // Why the settings loaded last cannot encode `value` ("too long for QR Code Version 2"); empty
    // when no particular reason is known.
    virtual QString Barcode_Value_Fault(const QString& value) = 0;
    virtual void Update_Barcode_Graphics(const SKTGraphic& edited) = 0;
};
