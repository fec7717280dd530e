#pragma once
// The barcode setting record of a design file ("<BAR>"): the settings and value list of the
// barcode setting mode, one field per item in the file's order. The reader checks the whole
// array into this value before the caller fills a single control.
#include "mainwindow/formats/DesignFileContainer.h"
#include "model/BarcodeValueRow.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/PlistValue.h"

#include <QList>
#include <QString>
#include <optional>

// A field's text as typed, and the number it reads as (float or integer by the field).
struct BarcodeFieldText {
    QString text;
    double value = 0;
    friend bool operator==(const BarcodeFieldText&, const BarcodeFieldText&) = default;
};

// A series bound to the value, header or footer, and the chosen entry.
struct BarcodeSeriesChoice {
    QString name;
    QString entry;
    friend bool operator==(const BarcodeSeriesChoice&, const BarcodeSeriesChoice&) = default;
};

struct BarcodeSettingLogo {
    bool use = false; // "S" on, "H" off
    QString path;
    friend bool operator==(const BarcodeSettingLogo&, const BarcodeSettingLogo&) = default;
};

struct BarcodeSettingRecord {
    QString symbologyTitle;                               // 2
    bool data_source_chkbox = false;                      // 3 BM
    bool barcode_value_chk = false;                       // 4 BM
    bool barcode_header_chk = false;                      // 5 BM
    bool barcode_footer_chk = false;                      // 6 BM
    QString linearValue;                                  // 7
    QString twoDValue;                                    // 8
    QString headerText;                                   // 9
    QString footerText;                                   // 10
    bool hideHeaderCheckbox = false;                      // 11 HS
    bool hideFooterCheckbox = false;                      // 12 HS
    bool captionCheckbox = false;                         // 13 HS
    bool showinTopCheckbox = false;                       // 14 HS
    int headerAlignmentIndex = 0;                         // 15 idx
    int footerAlignmentIndex = 0;                         // 16 idx
    int liner_or_2D_font = 0;                             // 17
    BarcodeFieldText height;                              // 18 float
    BarcodeFieldText width;                               // 19 float
    BarcodeFieldText height2D;                            // 20 integer
    int qrVersionIndex = 0;                               // 21 idx
    int qrLevelIndex = 0;                                 // 22 idx
    BarcodeFieldText pdfHeight;                           // 23 integer
    BarcodeFieldText pdfWidth;                            // 24 integer
    BarcodeFieldText pdfLevel;                            // 25 integer
    BarcodeFieldText dmModule;                            // 26 integer
    int dmFormatIndex = 0;                                // 27 idx
    int dmEncodingIndex = 0;                              // 28 idx
    BarcodeFieldText headerMargin;                        // 29 float
    BarcodeFieldText footerMargin;                        // 30 float
    BarcodeFieldText valueMargin;                         // 31 float
    BarcodeFieldText topBottomMargin;                     // 32 float
    BarcodeFieldText leftRightMargin;                     // 33 float
    tw::Font valueFont;                                   // 34-35
    tw::Font headerFont;                                  // 36-37
    tw::Font footerFont;                                  // 38-39
    tw::Color headerColour = tw::Color::black();          // 40
    tw::Color footerColour = tw::Color::black();          // 41
    tw::Color valueColour = tw::Color::black();           // 42
    tw::Color backgroundColour = tw::Color::white();      // 43
    tw::Color barColour = tw::Color::black();             // 44
    int resolutionIndex = 0;                              // 45 idx
    QString resolutionText;                               // 46
    int unit = 1;                                         // 47
    QList<BarcodeValueRow> ListData_barcode;              // 48
    QString listKind = QStringLiteral("C");               // 49: "C" value list, "U" series
    BarcodeSeriesChoice valueSeries;                      // 50-51
    BarcodeSeriesChoice headerSeries;                     // 52-53
    BarcodeSeriesChoice footerSeries;                     // 54-55
    std::optional<BarcodeSettingLogo> logo;               // 56-57, absent in older files
    std::optional<bool> transparentBackground;            // 58, absent in older files

    friend bool operator==(const BarcodeSettingRecord&, const BarcodeSettingRecord&) = default;
};

// How many items each combo of the barcode panel holds: a stored index must name one.
struct BarcodeSettingComboCounts {
    int headerAlignment = 3;
    int footerAlignment = 3;
    int qrVersion = 41;
    int qrLevel = 4;
    int dmFormat = 31;
    int dmEncoding = 5;
    int resolution = 1;
};

// The 59 items of the record; the colours as keyed-archive data. A series pair is written
// empty unless its check box is on.
tw::PlistArray Barcode_Setting_To_Array(const BarcodeSettingRecord& record);
DesignFileWrite Save_Barcode_Setting_File(const QString& path, const BarcodeSettingRecord& record);

enum class BarcodeSettingStatus {
    Record,      // `record` holds the settings
    LabelDesign, // "<DES>" in item 1: the caller hands the file to the label design reader
    Failure,     // `failure` says which item and why; nothing was read
};

struct BarcodeSettingRead {
    BarcodeSettingStatus status = BarcodeSettingStatus::Failure;
    std::optional<BarcodeSettingRecord> record;
    DesignReadFailure failure; // index of the item that failed
};

// Reads the record of an array the container classified as a barcode setting file (or that
// holds "<DES>", which is handed back).
BarcodeSettingRead Read_Barcode_Setting(const tw::PlistArray& items, const BarcodeSettingComboCounts& counts);

// Whether the barcode background is transparent: item 58 decides when the file has it ("Y"
// transparent); otherwise a background colour that is the clear colour (all four components
// 0.0 in the colour string form) is.
bool Barcode_Background_Is_Transparent(const tw::Color& background, const std::optional<bool>& item58);
