/*
 * Builds lists of control names and caption texts from a unit index, for the label design, barcode
 * and advanced QR modes. Where a caption names the chosen unit, its short form comes from
 * unitAbbreviation. The barcode and QR texts then pass through the string table, while the label
 * design texts stay in English. Widgets and globals are not touched here: a caller looks a text up
 * with captionFor or merges the pairs into captions it already holds.
 */
#include "canvas/UnitCaptions.h"

#include <QCoreApplication>

QString unitAbbreviation(int unit) {
    switch (unit) {
    case 0:
        return QStringLiteral("in");
    case 1:
        return QStringLiteral("cm");
    default:
        return QStringLiteral("mm");
    }
}

namespace {

// Captions of the barcode and QR fields go through the application's string table with
// the English text as key.
QString localized(const QString& english) {
    return QCoreApplication::translate("Localizable", english.toUtf8().constData());
}

// The unit is put in before the lookup, so the table's key is the finished text: "Margins (%1)"
// with unit 1 is looked up as "Margins (cm)". A new pattern therefore needs one entry for each
// unit; without an entry, translate gives the English key back.
QString withUnit(const char* pattern, int unit) {
    return localized(QString::fromLatin1(pattern).arg(unitAbbreviation(unit)));
}

} // namespace

UnitCaptions _setLabels(int unit) {
    const QString inUnit = QStringLiteral("(%1)").arg(unitAbbreviation(unit));
    return {
        {QStringLiteral("ctrl_x_pos_unit_lbl"), QStringLiteral("(pt)")},
        {QStringLiteral("ctrl_y_pos_unit_lbl"), QStringLiteral("(pt)")},
        {QStringLiteral("card_size_box"), QStringLiteral("Label Size %1").arg(inUnit)},
        {QStringLiteral("unit_width_label"), inUnit},
        {QStringLiteral("unit_height_label"), inUnit},
        {QStringLiteral("ctrl_width_unit_lbl"), inUnit},
        {QStringLiteral("ctrl_height_unit_lbl"), inUnit},
    };
}

UnitCaptions _setLabels_Barcode(int unit, bool twoDimensional) {
    if (twoDimensional)
        return {
            {QStringLiteral("barHeightLabel"), localized(QStringLiteral("Bar Height :"))},
            {QStringLiteral("barWidthLabel"), localized(QStringLiteral("Bar Width :"))},
        };
    return {
        {QStringLiteral("barHeightLabel"), withUnit("Bar Height (%1):", unit)},
        {QStringLiteral("barWidthLabel"), localized(QStringLiteral("Bar Width (Mils):"))},
        {QStringLiteral("margin_box"), withUnit("Margins (%1)", unit)},
        {QStringLiteral("Hdr_Mar_Label"), withUnit("Margin (%1):", unit)},
        {QStringLiteral("Ftr_Mar_Label"), withUnit("Margin (%1):", unit)},
        {QStringLiteral("Val_Mar_Label"), withUnit("Value Margin (%1):", unit)},
        {QStringLiteral("TB_Mar_Label"), withUnit("Top and Bottom (%1):", unit)},
        {QStringLiteral("LR_Mar_Label"), withUnit("Left and Right (%1):", unit)},
    };
}

UnitCaptions Adv_QR_Unit_Captions(int unit) {
    return {
        {QStringLiteral("ADV_QR_TB_Mar_Label"), withUnit("Top and Bottom Margin (%1):", unit)},
        {QStringLiteral("ADV_QR_LR_Mar_label"), withUnit("Left and Right Margin (%1):", unit)},
        {QStringLiteral("ADV_QR_Hdr_mar_label"), withUnit("Margin (%1):", unit)},
        {QStringLiteral("ADV_QR_Ftr_mar_label"), withUnit("Margin (%1):", unit)},
    };
}

QString captionFor(const UnitCaptions& captions, const QString& control) {
    // The first pair of that name wins, so a list with a name twice would hide the later text.
    for (const auto& [name, text] : captions)
        if (name == control)
            return text;
    return {};
}
