#pragma once
// Print profiles: named snapshots of the print window's sheet settings, one small property-list
// file per profile in the per-user folder `print_profile_path`.
#include <QString>
#include <QStringList>
#include <optional>

// Columns, rows, horizontal and vertical gap, left, top, right and bottom margin, alignment,
// auto-centre, printer, paper name, paper size text, paper width and height (mm), orientation,
// show margins, skip invalid, print quantity, batch, crop marks, fit to frame.
constexpr int kPrintProfileFields = 22;

// The profile that always exists: it may be rewritten but not deleted nor taken as a new name.
inline const QString kDefaultProfile = QStringLiteral("Default");
// Asked before another profile of the chosen name is replaced.
inline const QString kPrintProfileExists = QStringLiteral("Print Profile already exists. Do you want to replace it?");

QStringList Print_Profile_Names();
bool Print_Profile_Exists(const QString& name);
QString Print_Profile_Path(const QString& name);
std::optional<QStringList> Read_Print_Profile(const QString& name);
bool Write_Print_Profile(const QString& name, const QStringList& fields, QString* error = nullptr);
void Delete_Print_Profile(const QString& name);
