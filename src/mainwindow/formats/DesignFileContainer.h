#pragma once
// The design-file container: an XML property list whose root array starts with the magic
// and the kind. Reading tells the caller which of its cases the file is, so that it can act
// on each; writing is atomic and says why it failed.
#include "mainwindow/formats/DesignFileLabel.h"

#include <QString>

enum class DesignFileStatus {
    Unreadable,     // missing, not a property list, or its root is not an array
    WrongMagic,     // item 0 is neither magic
    BarcodeSetting, // the older magic, or "<BAR>" in item 1: `items` holds the array
    LabelDesign,    // `design` holds the parsed design
    Failure,        // a label design that could not be read: `failure` says where and why
};

struct DesignFileRead {
    DesignFileStatus status = DesignFileStatus::Unreadable;
    tw::PlistArray items;
    std::optional<LabelDesign> design;
    DesignReadFailure failure;
};

// The root array of a design file; nothing when the file is unreadable.
std::optional<tw::PlistArray> Load_Design_File_Array(const QString& path);
// Which kind of design file an array is, before its record is read (Unreadable is not answered).
DesignFileStatus Classify_Design_File_Array(const tw::PlistArray& items);

// Reads the file; a label design is parsed and checked whole.
DesignFileRead Read_Design_File(const QString& path, DesignFileServices& services,
                                const LabelDesignReadOptions& options = {});
// The same for a root array already loaded.
DesignFileRead Read_Design_File_Array(const tw::PlistArray& items, DesignFileServices& services,
                                      const LabelDesignReadOptions& options = {});

enum class DesignWriteStatus {
    Written,
    Refused, // the items could not be collected: nothing was written
    Failed,  // the system could not write the file: the target is as it was
};

struct DesignFileWrite {
    DesignWriteStatus status = DesignWriteStatus::Written;
    int itemsCollected = 0; // when refused
    QString reason;         // when refused or failed
};

// Writes the array as an XML property list, atomically.
DesignFileWrite Write_Design_File(const QString& path, const tw::PlistArray& items);
// Collects the label design's items and writes them.
DesignFileWrite Save_Label_Design_File(const QString& path, const QString& startOption, const Card_Property& card,
                                       const SpreadsheetBinding& spreadsheet,
                                       std::span<const SKTGraphic* const> graphics, bool asTemplate);
