#pragma once
// The fixed item lists of the window's combo boxes.
#include <QStringList>

QStringList dateStyles();
QStringList timeStyles();
QStringList dataMatrixSizes();
QStringList dataMatrixEncodings();
// Names without extension of the files in `folder`, sorted by plain string comparison.
QStringList hatchPictureNames(const QString& folder);
