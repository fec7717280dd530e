#pragma once
// Names of exported files, made free by the search beside Find_File_Ignoring_Case.
#include <QString>

// folder/name.file_path_ext for an export file. The name is made safe first (reserved
// characters, NUL dropped and other control characters made "_", cut between whole characters so
// that name, " (n)" and the extension fit what the folder's file system takes in a name); during PDF export a name that
// is not ASCII becomes "Zelk_PDF_Label". Without `use_counter` the disk is not looked at; with it
// the counter, when above 0, is added as " (n)" and the result made free by
// Check_Exist_Path_and_Create_New. Empty when the cleaned name is empty (the caller then uses its
// own fallback name).
QString Create_And_Check_File_Name(const QString& folder, const QString& name, bool use_counter,
                                   int current_counter);
// The same with the extension of a job rather than the running export's. `kept` follows the name
// and stays whole when the name is cut (the number a naming scheme gives its file, what follows it).
QString Create_And_Check_File_Name(const QString& folder, const QString& name, bool use_counter, int current_counter,
                                   const QString& extension, const QString& kept = QString());
