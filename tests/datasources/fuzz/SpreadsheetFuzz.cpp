// Feeds arbitrary bytes to the readers of workbook parts and to the number-format and date
// conversions. The first byte picks the reader; the rest is the part. Each must answer a
// table, a list or a failure; a crash, a sanitizer report, a leak or a runaway allocation
// is a fault.
#include "datasources/SpreadsheetDates.h"
#include "datasources/SpreadsheetNumberFormat.h"
#include "datasources/SpreadsheetPackage.h"
#include "datasources/SpreadsheetText.h"
#include "datasources/SpreadsheetWriter.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    tw::setLogSink([](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray data(reinterpret_cast<const char*>(bytes) + 1, qsizetype(size - 1));
    SpreadsheetWriter& s = SpreadsheetWriter::instance();
    const QString part = QStringLiteral("xl/worksheets/sheet1.xml");
    switch (bytes[0] % 6) {
    case 0:
        s.sharedStrings = {QStringLiteral("a"), QStringLiteral("b")};
        s.Styles = {QStringLiteral("0"), QStringLiteral("14"), QStringLiteral("164"), QStringLiteral("165"),
                    QStringLiteral("3")};
        s.Styles_Fmt_Code = {{QStringLiteral("164"), QStringLiteral("[$-409]d-mmm-yy h:mm AM/PM;@")},
                             {QStringLiteral("165"), QStringLiteral("#,##0.00\\ [$\u20ac-407];[Red]\\-0.0E+00")}};
        (void)s.ReadSheetPart(data, part, false);
        break;
    case 1:
        (void)s.ReadSheetPart(data, part, true);
        break;
    case 2: {
        (void)s.ReadSharedStrings(data);
        // The relationship parts are XML lists too: the same inputs serve their reader.
        QString failure;
        for (const PackageRelationship& r : Read_Package_Relationships(data, part, &failure))
            (void)Package_Target_Part(part, r.part);
        break;
    }
    case 3:
        (void)s.Read_All_Styles(data);
        break;
    case 4: {
        const QString text = QString::fromUtf8(data);
        const SpreadsheetDateFormat format = Translate_Spreadsheet_Format_Code(text);
        (void)Spreadsheet_Serial_To_String(QStringLiteral("45000.75"), format.pattern,
                                           SpreadsheetDateSystem::From1900);
        const SpreadsheetNumberFormat number = SpreadsheetNumberFormat::parse(text);
        for (const double value : {0.0, -1234.5678, 0.57999999999999996, 1e300, -1e-300, 401234567879.0})
            (void)number.format(value);
        (void)number.formatText(QStringLiteral("ab12"));
        (void)Unescape_Spreadsheet_Text(Escape_Spreadsheet_Text(text));
        (void)Is_Spreadsheet_Number(text);
        break;
    }
    default: {
        const QString text = QString::fromUtf8(data);
        (void)Spreadsheet_Serial_To_String(text, QString(), SpreadsheetDateSystem::From1900);
        (void)Spreadsheet_Serial_To_String(text, QStringLiteral("EEEE d MMMM yyyy HH:mm:ss.SSS a"),
                                           SpreadsheetDateSystem::From1904);
        (void)Get_Col_index(Get_Column_Char_Str(text), 65);
        break;
    }
    }
    return 0;
}
