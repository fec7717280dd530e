/*
 * Holds the symbology titles and turns them into barcode objects. A stored index becomes a title
 * through the menu, and the title then picks the path: the two-dimensional ones are recognised by
 * name, the others are looked up in a table of makers. Titles are the keys throughout and are
 * compared exactly, case included, so a spelling changed in one list must be changed in the
 * others.
 */
#include "barcodegen/SymbologyMenu.h"

#include "symbology/CodabarBarcode.h"
#include "symbology/Code128Barcode.h"
#include "symbology/Code39Barcode.h"
#include "symbology/JapanPostBarcode.h"
#include "symbology/PlesseyBarcode.h"
#include "symbology/PostnetBarcode.h"
#include "symbology/RoyalMailBarcode.h"
#include "symbology/TwoOfFiveBarcode.h"
#include "symbology/UPCEANBarcode.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// The code set is sent while the object is still held by its own class; callers get it as the base
// type. Sets 0, 1 and 2 serve the titles SET A, B and C, and 3 the plain "Code 128".
std::unique_ptr<NKDBarcode> code128(int codeSet) {
    auto barcode = std::make_unique<NKDCode128Barcode>();
    barcode->setCodeSet(codeSet);
    return barcode;
}

template <class Symbology>
std::unique_ptr<NKDBarcode> make() {
    return std::make_unique<Symbology>();
}

using Maker = std::unique_ptr<NKDBarcode> (*)();

// Compared in this order; the first match wins.
const std::vector<std::pair<QString, Maker>>& linearTable() {
    // Every menu title except the three two-dimensional ones needs a row here, or no object can be
    // made for it. The Code 128 rows use lambdas because a Maker takes no arguments; capturing
    // nothing, they still convert to the function pointer.
    static const std::vector<std::pair<QString, Maker>> table{
        {QStringLiteral("Code 39"), make<NKDCode39Barcode>},
        {QStringLiteral("Extended Code 39"), make<NKDExtendedCode39Barcode>},
        {QStringLiteral("Interleaved 2 of 5"), make<NKDInterleavedTwoOfFiveBarcode>},
        {QStringLiteral("UPCA"), make<NKDUPCABarcode>},
        {QStringLiteral("PostNet"), make<NKDPostnetBarcode>},
        {QStringLiteral("Modified Plessey"), make<NKDModifiedPlesseyBarcode>},
        {QStringLiteral("Modified Plessey (Hex)"), make<NKDModifiedPlesseyHexBarcode>},
        {QStringLiteral("Industrial 2 of 5"), make<NKDIndustrialTwoOfFiveBarcode>},
        {QStringLiteral("EAN-13"), make<NKDEAN13Barcode>},
        {QStringLiteral("Code 128"), [] { return code128(3); }},
        {QStringLiteral("Code 128 SET A"), [] { return code128(0); }},
        {QStringLiteral("Code 128 SET B"), [] { return code128(1); }},
        {QStringLiteral("Code 128 SET C"), [] { return code128(2); }},
        {QStringLiteral("Codabar"), make<NKDCodabarBarcode>},
        {QStringLiteral("UPCE"), make<NKDUPCEBarcode>},
        {QStringLiteral("EAN-8"), make<NKDEAN8Barcode>},
        {QStringLiteral("Royal Mail Barcode (RM4SCC / CBC)"), make<NKDRoyalMailBarcode>},
        {QStringLiteral("Planet"), make<NKDPlanetBarcode>},
        {QStringLiteral("Japan Post Barcode"), make<JapanPostBarcode>},
    };
    return table;
}

} // namespace

const QStringList& Barcode_Symbology_Menu() {
    // Graphics store positions in this list, so a new item belongs at the end: one inserted at 4
    // would turn a stored 4 from "Code 39" into the new item.
    static const QStringList menu{
        QStringLiteral("Code 128"),
        QStringLiteral("Code 128 SET A"),
        QStringLiteral("Code 128 SET B"),
        QStringLiteral("Code 128 SET C"),
        QStringLiteral("Code 39"),
        QStringLiteral("Extended Code 39"),
        QStringLiteral("EAN-13"),
        QStringLiteral("EAN-8"),
        QStringLiteral("UPCA"),
        QStringLiteral("UPCE"),
        QStringLiteral("Interleaved 2 of 5"),
        QStringLiteral("Industrial 2 of 5"),
        QStringLiteral("Codabar"),
        QStringLiteral("Modified Plessey"),
        QStringLiteral("Modified Plessey (Hex)"),
        QStringLiteral("PostNet"),
        QStringLiteral("QR Code"),
        QStringLiteral("PDF417"),
        QStringLiteral("DataMatrix"),
        QStringLiteral("Planet"),
        QStringLiteral("Royal Mail Barcode (RM4SCC / CBC)"),
        QStringLiteral("Japan Post Barcode"),
    };
    return menu;
}

QString Barcode_Symbology_Title(int barcode_font_index) {
    const QStringList& menu = Barcode_Symbology_Menu();
    // Checked first because QStringList::at requires a valid index; with 22 items, 21 is the last
    // accepted.
    if (barcode_font_index < 0 || barcode_font_index >= menu.size())
        return {};
    return menu.at(barcode_font_index);
}

int Barcode_Symbology_Is_2D(const QString& title) {
    // Only the menu's spellings count: "DATA_MATRIX" gives 0 here although Two_D_Barcode_Titles
    // lists it.
    return (title == QLatin1String("QR Code") || title == QLatin1String("PDF417") ||
            title == QLatin1String("DataMatrix"))
               ? 1
               : 0;
}

std::unique_ptr<NKDBarcode> New_Linear_Barcode_For_Title(const QString& title) {
    for (const auto& [name, maker] : linearTable())
        if (name == title)
            return maker();
    // Two-dimensional titles such as "PDF417" end here too, so test the result before using it.
    return nullptr;
}

const QStringList& Two_D_Barcode_Titles() {
    // Only "QR Code", "DataMatrix" and "PDF417" are also menu titles; "CODABAR" and "CODE_128"
    // differ from the menu's "Codabar" and "Code 128" and do not match them.
    static const QStringList titles{
        QStringLiteral("QR Code"),  QStringLiteral("CODE_128"), QStringLiteral("AZTEC"),
        QStringLiteral("DATA_MATRIX"), QStringLiteral("DataMatrix"), QStringLiteral("MAXICODE"),
        QStringLiteral("ITF"),      QStringLiteral("PDF417"),   QStringLiteral("CODABAR"),
    };
    return titles;
}
