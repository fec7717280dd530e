#pragma once
// A design whose record barcodes grow past the label's edge: a 90 x 50 mm label in the design
// mode with a Code 128 barcode laid out for its first value 6 mm from the label's left edge, its
// values from a series. Its modules are 15 mils, so that 12 characters fit on the label.
#include "BoundDesign.h"

#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/SymbologyMenu.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/Units.h"

#include <QTableWidget>
#include <gtest/gtest.h>
#include <functional>

// Too long for Code 128 on a 90 mm label.
inline const QString kWiderThanTheLabel = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD");

inline std::shared_ptr<SKTBarcode> designEdgeBarcode(BuiltWindow& w, const QStringList& values,
                                                     const std::function<void(SKTBarcode&)>& configure = {}) {
    SKTWindowController& c = *w.controller;
    c.Designing_Mode_Select();
    const double width = MM_to_Points_Convert(90);
    const double height = MM_to_Points_Convert(50);
    Set_Document_Size(width, height);
    SetDocumentCanvasSize(*c.graphicView(), width, height);
    Write_Series(Data_Folder_Path, QStringLiteral("Codes"), values);
    auto code = addSeriesBarcode(w, QStringLiteral("Codes"), tw::Rect());
    code->linear_width_val = 15;
    if (configure)
        configure(*code);
    const tw::Size first = Get_Image_From_Val(Barcode_Settings_From_Graphic(*code, false, Barcode_Logo_List()),
                                              values.front(), QString(), QString())
                               .size();
    code->setBounds(tw::Rect(MM_to_Points_Convert(6), 40, first.width, first.height));
    code->Set_Barcode_image_control_bounds();
    c.Check_Series_Or_Excel_Use_or_not();
    return code;
}

// A 180 x 120 pt label in the design mode with a Code 128 "EDGE-7", not bound, a third of which
// runs past the label's right edge.
inline void designBarcodePastTheRightEdge(BuiltWindow& w) {
    SKTWindowController& c = *w.controller;
    c.Designing_Mode_Select();
    Set_Document_Size(180, 120);
    SetDocumentCanvasSize(*c.graphicView(), 180, 120);
    BarcodeGenSettings code128;
    code128.title = QStringLiteral("Code 128");
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({110, 30, 105, 60});
    barcode->Set_Batch_Record_Image(Get_Image_From_Val(code128, QStringLiteral("EDGE-7"), QString(), QString()));
    w.document->addInGraphics(barcode);
}

// The same design with an EAN-13 barcode. Its first value is right (EAN-13 adds check digit 7 and
// reads 5901234123457); the others cannot be encoded: letters, the wrong length, an empty value
// and a wrong check digit (the right one is 1).
inline const QStringList kEan13Records{QStringLiteral("590123412345"), QStringLiteral("12345ABC9012"),
                                       QStringLiteral("12345"), QString(), QStringLiteral("4006381333932")};
// How each of those records is named: by number, value and the barcode window's reason.
inline const QStringList kEan13RecordsNamed{
    QString(), QStringLiteral("Record 2 \u201C12345ABC9012\u201D: EAN-13 takes digits only"),
    QStringLiteral("Record 3 \u201C12345\u201D: EAN-13 takes 12 digits, or 13 with its check digit"),
    QStringLiteral("Record 4 \u201C\u201D: the value is empty"),
    QStringLiteral("Record 5 \u201C4006381333932\u201D: the check digit should be 1")};
inline std::shared_ptr<SKTBarcode> designEan13Barcode(BuiltWindow& w, const QStringList& values = kEan13Records) {
    return designEdgeBarcode(w, values, [](SKTBarcode& code) {
        code.barcode_font_index = int(Barcode_Symbology_Menu().indexOf(QStringLiteral("EAN-13")));
    });
}

// The same design with a QR Code held at Version 2, whose capacity the second value is past.
inline const QString kTooLongForVersion2 = QString(60, QLatin1Char('Q'));
inline const QString kTooLongForVersion2Named =
    QStringLiteral("Record 2 \u201C") + kTooLongForVersion2.left(31) + QStringLiteral("\u2026\u201D: too long for QR Code Version 2");
inline std::shared_ptr<SKTBarcode> designVersion2QrCode(BuiltWindow& w) {
    return designEdgeBarcode(w, {QStringLiteral("SHORT"), kTooLongForVersion2}, [](SKTBarcode& code) {
        code.linear_or_2d = 1;
        code.barcode_font_index = int(Barcode_Symbology_Menu().indexOf(QStringLiteral("QR Code")));
        code.qr_version_index = 2;
    });
}

// Record `row` (from 0) chosen in the record list: the label shows it.
inline void chooseRecord(BuiltWindow& w, int row) {
    auto* list = w.find<QTableWidget>("Fill_List_RHS");
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->rowCount());
    list->selectRow(row);
}
