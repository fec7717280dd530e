#pragma once
// What a sheet may be: no printer takes paper longer than 10 m, and no one prints more than 10,000
// labels on one sheet. Stocks, profiles and typed counts are held to this before the window lays
// a sheet out, so the preview and the jobs never meet a sheet they cannot draw in reasonable time
// and memory.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

constexpr double kLongestPaperMm = 10000.0;
constexpr int kMostLabelsPerSheet = 10000;

// Names both limits, for the messages that refuse a sheet.
QString Sheet_Limits_Text();
// Why a sheet of these lengths (mm) and counts cannot be laid out; empty when it can.
QString Sheet_Problem(const std::vector<double>& lengthsMm, double columns, double rows);
// The same for a stock's or profile's stored fields: `lengths` are the indices of the fields
// holding millimetres, `columns` and `rows` those of the counts. Text that is no number counts as
// 0, as the window's fields read it.
QString Sheet_Fields_Problem(const QStringList& fields, std::initializer_list<int> lengths, int columns, int rows);
