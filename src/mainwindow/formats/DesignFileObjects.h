#pragma once
// The object records of a label design file: one flat array of strings (and the barcode's
// picture data) per object on the label, laid out by the kind's table.
#include "model/SKTGraphic.h"
#include "platform/PlistValue.h"

#include <memory>

class DesignFileServices;
struct SpreadsheetBinding;

// The record of the object: its kind letter, then every item of its kind's layout. An
// object of the bare base kind gets the empty letter and the common items.
tw::PlistArray Get_Control_Prop_To_Array(const SKTGraphic& graphic);

// What reading a record needs besides the record itself.
struct ObjectReadContext {
    DesignFileServices& services;
    // The spreadsheet table the caller will apply with the design, if any (see DesignFileServices).
    const SpreadsheetBinding* loadingTable = nullptr;
    // The barcode counter to number new barcodes from ("BAR_%d"); advanced per barcode.
    int32_t barcodeCounter = 0;
};

// A new object of the record's kind, started from the kind's new-object defaults and
// filled from the items it holds. A record that ends early, or an item that cannot be
// read, ends the reading: the object is kept as far as filled and the reason logged (a
// barcode is then not rebuilt). Null for a record that is no array or whose kind letter is
// none of the six. A barcode whose picture cannot be read is rendered again.
std::unique_ptr<SKTGraphic> Create_Control_From_Array(const tw::PlistValue& record, ObjectReadContext& context);
