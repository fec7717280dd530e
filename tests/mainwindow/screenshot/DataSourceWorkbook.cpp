// Kept apart from the scenarios: the writer's table type and the design's table share a name.
#include "DataSourceScenarios.h"

#include "datasources/SpreadsheetWriter.h"

QString writeGuestWorkbook(const QString& folder) {
    const QString path = folder + QStringLiteral("/guests.xlsx");
    SpreadsheetWriter::WriteWorkbook(path,
                                     {{"Name", "City", "Ticket", ""},
                                      {"Anna", "Oslo", "T-1001", ""},
                                      {"Ben", "Rome", "T-1002", ""},
                                      {"Chloe", "Lima", "T-1003", ""}},
                                     true);
    return path;
}
