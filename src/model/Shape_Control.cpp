// Drawing and hit-testing of a shape: fill (plain, gradient or hatch), then the border.
#include "model/Shape_Control.h"

#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/MainWindowServices.h"

#include <QDir>
#include <exception>

QString Shape_Control::hatchPicturePath(const QString& hatchName) {
    // The name comes from a design file: only ever a name inside the fill-style folder.
    if (hatchName.isEmpty() || hatchName.contains(QLatin1Char('/')) || hatchName.contains(QChar(u'\0')))
        return QString();
    const QString folder = QDir(Resource_Path).filePath(QStringLiteral("Fill_Style_Image"));
    return Find_File_Ignoring_Case(folder, hatchName + QStringLiteral(".png"));
}

void Shape_Control::fillPath(tw::DrawingContext& context, const tw::Path& path) const {
    if (_fill_type == QLatin1String("G")) {
        // The gradient's own colours; the fill opacity plays no part.
        context.fill(path, _fill_Grad_clr1);
        context.fillLinearGradient(path, _fill_Grad_clr1, _fill_Grad_clr2, _fill_grad_angle);
        return;
    }
    if (_fill_type == QLatin1String("H")) {
        tw::Color background = _fill_htch_clr;
        background.alpha = alpha_val;
        context.fill(path, background);
        // Read at every drawing; a picture that cannot be read leaves the background alone.
        const QString file = hatchPicturePath(_fill_hatch_type);
        if (!file.isEmpty())
            context.fillPattern(path, tw::Picture::fromFile(file));
        return;
    }
    tw::Color color = fillColor();
    color.alpha = alpha_val;
    context.fill(path, color);
}

void Shape_Control::drawContentsInView(tw::DrawingContext& context, bool) {
    if (!ctrl_is_visible)
        return;
    try {
        const tw::Path path(bezierPathForDrawing().value_or(QPainterPath()));
        if (isDrawingFill())
            fillPath(context, path);
        if (isDrawingStroke())
            context.stroke(path, strokeColor(),
                           tw::StrokeStyle::forBorder(strokeWidth(), strokeBorderType()));
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

bool Shape_Control::isContentsUnderPoint(tw::Point point) const {
    return tw::Path(bezierPathForDrawing().value_or(QPainterPath())).contains(point);
}
