#pragma once
// The series files of the series folder as the windows list and read them: one file per
// series, named "<series>.<batch_file_EXT>", UTF-8 text with one value per line.
#include <QString>
#include <QStringList>

// Names of the existing series (file names without extension), in the folder's sorted order.
QStringList Get_datasheet_File_Name_Array(const QString& folder);
// Index of the named series in that list, or -1.
int Get_Data_SetIndex_According_Name(const QString& folder, const QString& name);
// The values of a series, trimmed, empty lines left out; none for a missing file.
QStringList Series_Values(const QString& folder, const QString& name);
// The first value of a series, or the empty string when the file does not exist.
QString Get_First_Value_Of_Dataset(const QString& folder, const QString& name);

// The spreadsheet entry of a data-source list: "Excel" is added when the list holds
// exactly two entries and removed when it holds exactly three. Answers whether it changed.
bool Add_Excel_Col_Name_In_List(QStringList& entries);
bool Remove_Excel_Col_Name_In_List(QStringList& entries);
