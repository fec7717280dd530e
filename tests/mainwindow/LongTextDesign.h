#pragma once
// A design whose third record's text is longer than its box: a 180 x 120 pt label in the design
// mode with a text bound to three codes, its box laid out for the first code. The third wraps to
// a second line that the box has no room for.
#include "BoundDesign.h"

#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "platform/TextLayout.h"

#include <QStringList>

inline const QStringList kLongTextRecords{QStringLiteral("4012345678796"), QStringLiteral("4012345"),
                                          QStringLiteral("0401234567879;2.05")};
// How the third record is named.
inline const QString kLongTextNamed =
    QStringLiteral("Record 3 \u201C0401234567879;2.05\u201D: the text does not fit its box\n");

// The text bound to the series "Codes", or with `fromWorkbook` to the first column of the
// design's workbook table, which holds the same codes.
inline std::shared_ptr<SKTText> designLongText(BuiltWindow& w, bool fromWorkbook = false) {
    SKTWindowController& c = *w.controller;
    c.Designing_Mode_Select();
    Set_Document_Size(180, 120);
    SetDocumentCanvasSize(*c.graphicView(), 180, 120);
    std::shared_ptr<SKTText> text;
    if (fromWorkbook) {
        SpreadsheetTable& table = Data_From_Excel_Window();
        table = SpreadsheetTable{};
        table.Excel_Binding_Use = true;
        table.Set_Column_Titles({QStringLiteral("No."), QStringLiteral("Code")});
        for (const QString& code : kLongTextRecords)
            table.Create_List_By_Array({code}, 1);
        text = addColumnText(w, 1);
    } else {
        Write_Series(Data_Folder_Path, QStringLiteral("Codes"), kLongTextRecords);
        text = addSeriesText(w, QStringLiteral("Codes"));
    }
    // A little room to spare: less than a second line, and less than a fourteenth character.
    const tw::Size first = tw::measureText(kLongTextRecords.front(), text->drawnTextStyle());
    text->setBounds(tw::Rect(10, 10, first.width + 3, first.height + 3));
    c.Check_Series_Or_Excel_Use_or_not();
    return text;
}
