#pragma once
// The name of a paper from its size in millimetres, each written "%.2f".
#include <QString>

// "" when no paper of the table has exactly these two numbers, in either order.
QString Find_Papaer_Name_From_Size(const QString& size_wdt, const QString& size_hgt);
