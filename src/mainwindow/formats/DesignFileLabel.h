#pragma once
// The label design record of a design file ("<DES>"): how the label began, the label page,
// the spreadsheet binding and one record per object, front-most first. The reader checks
// the whole array into a value before the caller applies anything.
#include "mainwindow/formats/DesignSpreadsheet.h"
#include "model/Card_Property.h"
#include "model/SKTGraphic.h"
#include "platform/PlistValue.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class DesignFileServices;

inline const QString kDesignFileMagic = QStringLiteral("REDURERARIROREVIDUD");
inline const QString kOldDesignFileMagic = QStringLiteral("ZARARIZIVUDOZU");
inline const QString kLabelDesignKind = QStringLiteral("<DES>");
inline const QString kBarcodeSettingKind = QStringLiteral("<BAR>");

// A label design as a file holds it.
struct LabelDesign {
    QString startOption; // item 2, as stored: "W", "T", "L" (or "G")
    Card_Property card;  // items 3 to 36
    SpreadsheetBinding spreadsheet;
    std::vector<std::unique_ptr<SKTGraphic>> graphics; // front-most first
};

// Why the items of a design could not be collected: how many were, and the reason.
struct DesignRecordRefusal {
    int itemsCollected = 0;
    QString reason;
};

struct LabelDesignArray {
    tw::PlistArray items;
    std::optional<DesignRecordRefusal> refusal;
};

// The array of a label design, items in the file's order. On the written record the label
// side is "1" and the background picture path is empty unless the fill style is "I". A
// template ("T" in item 2) carries no spreadsheet binding (items 39 and 40 empty) and every
// object record unbound; the objects themselves keep their binding. A string holding a NUL
// character cannot stand in a file: the array is refused.
LabelDesignArray Label_Design_To_Array(const QString& startOption, const Card_Property& card,
                                       const SpreadsheetBinding& spreadsheet,
                                       std::span<const SKTGraphic* const> graphics, bool asTemplate);

// Why a label design could not be read: the index of the next item the reader would have
// taken (one past the item that failed) and the reason in plain words.
struct DesignReadFailure {
    int index = 0;
    QString reason;
};

struct LabelDesignRead {
    std::optional<LabelDesign> design;
    DesignReadFailure failure; // when there is no design
};

struct LabelDesignReadOptions {
    // The caller will apply the file's spreadsheet binding (a design file opened by the user):
    // bound barcodes then take their first value from the file's own table.
    bool readSpreadsheet = true;
};

// The whole label design of a file's root array (magic and kind are the container's). On
// success BAR_CTRL has advanced by the barcodes read; a refused file leaves it as it was.
LabelDesignRead Read_Label_Design(const tw::PlistArray& items, DesignFileServices& services,
                                  const LabelDesignReadOptions& options = {});

// Start_Card_Option after a design was read: the stored value, except that a stored "G"
// gives "L", and a current "G" stays whatever is stored.
QString Start_Card_Option_After_Read(const QString& current, const QString& stored);
