#pragma once
// A workbook as the most common spreadsheet program saves product codes and prices: codes typed
// as numbers under a zero-padding format, a price stored with 17 digits, thousands, a percent, a
// date, a formula with its cached value and a text cell. Written by openpyxl; the stored digits
// of the price and the formula's cached value are then put in as that program writes them, and
// openpyxl's request to recalculate on loading taken out.
#include "PythonScript.h"

#include <QString>
#include <QStringList>

// The headings, then each data row as the sheet shows it.
inline const QStringList kFormattedHeadings{"Code", "UPC", "Price", "Qty", "Share", "Sold", "Total", "Note"};
inline const QList<QStringList> kFormattedRowsShown{
    {"0401234567879", "036000291452", "2.05", "1,234", "25%", "2023-03-15", "4.1", "00123"},
    {"0012345678905", "012345678905", "0.58", "12", "5%", "2023-03-16", "1.16", "x"},
};

inline bool writeFormattedNumbersWorkbook(const QString& path) {
    const QString script = QStringLiteral(R"(import datetime, re, sys, zipfile, openpyxl
path = sys.argv[1]
wb = openpyxl.Workbook()
ws = wb.active
ws.append(['Code', 'UPC', 'Price', 'Qty', 'Share', 'Sold', 'Total', 'Note'])
ws.append([401234567879, 36000291452, 2.05, 1234, 0.25, datetime.date(2023, 3, 15), '=C2*2', '00123'])
ws.append([12345678905, 12345678905, 0.58, 12, 0.05, datetime.date(2023, 3, 16), '=C3*2', 'x'])
for row in (2, 3):
    ws.cell(row, 1).number_format = '0000000000000'
    ws.cell(row, 2).number_format = '000000000000'
    ws.cell(row, 4).number_format = '#,##0'
    ws.cell(row, 5).number_format = '0%'
    ws.cell(row, 6).number_format = 'yyyy-mm-dd'
wb.save(path)
stored = {'C2': '2.0499999999999998', 'C3': '0.57999999999999996'}
cached = {'G2': '4.0999999999999996', 'G3': '1.1599999999999999'}
with zipfile.ZipFile(path) as z:
    parts = {name: z.read(name) for name in z.namelist()}
sheet = parts['xl/worksheets/sheet1.xml'].decode()
for ref, digits in stored.items():
    sheet, n = re.subn(r'(<c r="%s"[^>]*>)<v>[^<]*</v>' % ref, r'\g<1><v>%s</v>' % digits, sheet)
    assert n == 1, ref
for ref, digits in cached.items():
    sheet, n = re.subn(r'(<c r="%s"[^>]*>)(<f>[^<]*</f>)(<v\s*/>|<v></v>)?' % ref, r'\g<1>\g<2><v>%s</v>' % digits, sheet)
    assert n == 1, ref
parts['xl/worksheets/sheet1.xml'] = sheet.encode()
# With the results in place the workbook no longer asks to be recalculated on loading, as that
# program's own files do not.
workbook, n = re.subn(r'\s*fullCalcOnLoad="[^"]*"', '', parts['xl/workbook.xml'].decode())
assert n == 1
parts['xl/workbook.xml'] = workbook.encode()
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in parts.items():
        z.writestr(name, data)
)");
    return runPython(script, path);
}
