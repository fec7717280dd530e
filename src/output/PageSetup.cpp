#include "output/PageSetup.h"

#include "canvas/Units.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

// The page size in points from the unit it was defined in, without rounding to whole points.
QSizeF exactPointSize(const QPageSize& size) {
    const QSizeF defined = size.definitionSize();
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter:
        return {MM_to_Points_Convert(float(defined.width())), MM_to_Points_Convert(float(defined.height()))};
    case QPageSize::Inch:
        return defined * 72.0;
    case QPageSize::Point:
        return defined;
    default:
        return size.size(QPageSize::Point);
    }
}

// The margins in points, converted here because Qt rounds margins it converts to points.
QMarginsF exactPointMargins(const QPageLayout& layout) {
    const QMarginsF m = layout.margins();
    switch (layout.units()) {
    case QPageLayout::Millimeter:
        return {MM_to_Points_Convert(float(m.left())), MM_to_Points_Convert(float(m.top())),
                MM_to_Points_Convert(float(m.right())), MM_to_Points_Convert(float(m.bottom()))};
    case QPageLayout::Inch:
        return m * 72.0;
    case QPageLayout::Point:
        return m;
    default:
        return layout.margins(QPageLayout::Point);
    }
}

} // namespace

PageSetup Page_Setup_From_Layout(const QPageLayout& layout) {
    PageSetup setup;
    if (!layout.isValid())
        return setup;
    const QPageSize pageSize = layout.pageSize();
    setup.paperName = pageSize.name();
    QSizeF paper = exactPointSize(pageSize);
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    if (landscape)
        paper.transpose();
    setup.paperWidth = paper.width();
    setup.paperHeight = paper.height();
    setup.orientation = landscape ? PaperOrientation::Landscape : PaperOrientation::Portrait;
    const QMarginsF m = exactPointMargins(layout);
    setup.imageable = QRectF(m.left(), m.bottom(), paper.width() - m.left() - m.right(),
                             paper.height() - m.top() - m.bottom());
    return setup;
}
