/*
 * Gives callers the sheet names without including SpreadsheetWriter's header.
 */
#include "export/WorkbookSheetNames.h"

#include "datasources/SpreadsheetWriter.h"

QStringList Open_Workbook_Sheet_Names() { return SpreadsheetWriter::Read_Sheet_Name(); }
