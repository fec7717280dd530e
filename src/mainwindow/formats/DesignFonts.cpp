#include "mainwindow/formats/DesignFonts.h"

#include "mainwindow/formats/DesignFileObjectLayout.h"

#include <QFontInfo>

QStringList Fonts_Drawn_With_Stand_In(const QStringList& names) {
    QStringList missing;
    for (const QString& name : names)
        if (!name.isEmpty() && !missing.contains(name) && !tw::fontNameResolves(name))
            missing.append(name);
    return missing;
}

QStringList Design_Fonts_Drawn_With_Stand_In(const LabelDesign& design) {
    QStringList names{design.card.Card_Content_font().name, design.card.Watermark_Font().name};
    for (const auto& graphic : design.graphics) {
        if (!graphic)
            continue;
        // Only the fonts the object's record stores: those are the ones its kind draws with.
        for (const ObjectRecordItem& item : Object_Record_Layout(graphic->kind())) {
            if (item.code != ItemCode::Font)
                continue;
            const QString text = item.write(*graphic).toString();
            names.append(text.left(text.indexOf(QStringLiteral("::::"))));
        }
    }
    return Fonts_Drawn_With_Stand_In(names);
}

QString Stand_In_Fonts_Message(const QStringList& names) {
    QStringList lines;
    for (const QString& name : names)
        lines.append(
            QStringLiteral("%1 (drawn with %2)").arg(name, QFontInfo(tw::resolveFontName(name)).family()));
    return QStringLiteral(
               "This computer does not have every font of the design. Their texts are drawn with a "
               "stand-in font; the design keeps the names it was made with:\n%1")
        .arg(lines.join(QLatin1Char('\n')));
}
