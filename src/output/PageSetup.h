#pragma once
// What the sheet layout reads from the shared page setup: paper and printable area in points,
// with the origin at the bottom left of the sheet.
#include <QRectF>
#include <QString>

class QPageLayout;

enum class PaperOrientation { Unknown, Portrait, Landscape };

struct PageSetup {
    QString paperName; // localized name, as the page setup shows it
    double paperWidth = 0;
    double paperHeight = 0;
    QRectF imageable; // origin at the bottom left
    PaperOrientation orientation = PaperOrientation::Unknown;
};

// The paper size as real numbers of points (Qt's own point sizes are whole numbers, 595 for
// A4's 595.28), turned to the layout's orientation, and the printable area inside its margins.
PageSetup Page_Setup_From_Layout(const QPageLayout& layout);
