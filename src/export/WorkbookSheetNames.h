#pragma once
// The sheet names of the workbook the spreadsheet reader has open, in the workbook's order.
#include <QStringList>

QStringList Open_Workbook_Sheet_Names();
