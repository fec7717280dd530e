#pragma once
// The checks the series and spreadsheet combos make before a name is added to them.
#include <QString>
#include <QStringList>

// YES when the trimmed name is empty, is "<--Select-->" or is already in `listed`
// (Check_List_Name_Exist_In_Used_Ser_Combo and Check_Column_Name_Exist_In_Used_Excel_Combo).
bool Name_Already_Listed(const QString& name, const QStringList& listed);
