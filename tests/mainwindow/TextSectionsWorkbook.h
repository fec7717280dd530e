#pragma once
// A workbook as spreadsheet programs save codes kept both as text and as numbers (a number
// section and a text section "@"), durations and times of day under their own and the built-in
// time formats, and a city typed on a Japanese system, which keeps the typed reading beside the
// text. Written by openpyxl; the reading is then put in as that program writes it.
#include "PythonScript.h"

#include <QString>
#include <QStringList>

// The headings, then the data row as the sheet shows it.
inline const QStringList kTextSectionsHeadings{"EAN",   "UPC",  "Zip",  "Price", "Qty",  "Delta",
                                               "Hours", "Time", "Lap",  "Shift", "Split", "City"};
inline const QStringList kTextSectionsRowShown{"0401234567879", "036000291452", "01234",  "2.50",
                                               "1,234",         "-005",         "36:00",  "6:00 PM",
                                               "01:15",         "36:00:00",     "0115.5", QString::fromUtf8("東京")};

inline bool writeTextSectionsWorkbook(const QString& path) {
    const QString script = QStringLiteral(R"(import re, sys, zipfile, openpyxl
path = sys.argv[1]
wb = openpyxl.Workbook()
ws = wb.active
ws.append(['EAN', 'UPC', 'Zip', 'Price', 'Qty', 'Delta', 'Hours', 'Time', 'Lap', 'Shift', 'Split', 'City'])
ws.append([401234567879, 36000291452, 1234, 2.5, 1234, -5, 1.5, 0.75, 75 / 86400, 1.5, 75.5 / 86400, '東京'])
codes = ['0000000000000;@', '000000000000;@', '00000;@', '0.00;@', '#,##0;@', '000;-000;@', '[h]:mm',
         'h:mm AM/PM', 'mm:ss', '[h]:mm:ss', 'mmss.0']
for column, code in enumerate(codes, 1):
    ws.cell(2, column).number_format = code
wb.save(path)
with zipfile.ZipFile(path) as z:
    parts = {name: z.read(name) for name in z.namelist()}
# The built-in time formats go by their ids alone, as spreadsheet programs write them.
styles = parts['xl/styles.xml'].decode()
for builtin in ('AM/PM', 'mm:ss"', 'mmss.0', '[h]:mm:ss'):
    assert builtin not in styles, builtin
# The city's string, shared or inline as the writer keeps it, with its reading.
found = 0
for name in [name for name in parts if name.endswith('.xml')]:
    text, n = re.subn('<t>(東京|&#26481;&#20140;)</t>',
                      '<t>東京</t><rPh sb="0" eb="2"><t>トウキョウ</t></rPh><phoneticPr fontId="1"/>', parts[name].decode())
    parts[name] = text.encode()
    found += n
assert found == 1
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in parts.items():
        z.writestr(name, data)
)");
    return runPython(script, path);
}
