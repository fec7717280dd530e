#include "mainwindow/formats/DesignFonts.h"

#include "mainwindow/formats/DesignFileObjectLayout.h"

#include <QFontInfo>

namespace {

void noteIfMissing(const QString& name, QStringList& missing) {
    if (!name.isEmpty() && !missing.contains(name) && !tw::fontNameResolves(name))
        missing.append(name);
}

} // namespace

QStringList Design_Fonts_Drawn_With_Stand_In(const LabelDesign& design) {
    QStringList missing;
    noteIfMissing(design.card.Card_Content_font().name, missing);
    noteIfMissing(design.card.Watermark_Font().name, missing);
    for (const auto& graphic : design.graphics) {
        if (!graphic)
            continue;
        // Only the fonts the object's record stores: those are the ones its kind draws with.
        for (const ObjectRecordItem& item : Object_Record_Layout(graphic->kind())) {
            if (item.code != ItemCode::Font)
                continue;
            const QString text = item.write(*graphic).toString();
            noteIfMissing(text.left(text.indexOf(QStringLiteral("::::"))), missing);
        }
    }
    return missing;
}

QString Stand_In_Fonts_Message(const QStringList& names) {
    QStringList lines;
    for (const QString& name : names)
        lines.append(QStringLiteral("%1 (drawn with %2)").arg(name, QFontInfo(tw::resolveFontName(name)).family()));
    return QStringLiteral("This computer does not have every font of the design. Their texts are drawn with a "
                          "stand-in font; the design keeps the names it was made with:\n%1")
        .arg(lines.join(QLatin1Char('\n')));
}
