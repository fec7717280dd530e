#include "barcodegen/ValueFault.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/LargestSymbol.h"
#include "barcodegen/SmallestSymbol.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/TwoDSymbols.h"
#include "model/DateHelpers.h"
#include "symbology/BarcodeLayout.h"
#include "symbology/NKDBarcode.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

// What a linear symbology asks of a value beyond its character set.
struct ValueRule {
    const char* title;
    bool digitsOnly;
    std::initializer_list<int> lengths; // none: any length
    const char* lengthWords;            // the lengths as the user is told them
    int typedCheckLength;               // a value this long ends with a check digit of the user's
};

const ValueRule kRules[] = {
    {"EAN-13", true, {12, 13}, "12 digits, or 13 with its check digit", 13},
    {"EAN-8", true, {7, 8}, "7 digits, or 8 with its check digit", 8},
    {"UPCA", true, {11, 12}, "11 digits, or 12 with its check digit", 12},
    {"UPCE", true, {7, 8}, "7 digits, or 8 with its check digit", 8},
    {"Code 128 SET C", true, {}, "", 0},
    {"Interleaved 2 of 5", true, {}, "", 0},
    {"Industrial 2 of 5", true, {}, "", 0},
    {"Modified Plessey", true, {}, "", 0},
    {"PostNet", true, {5, 9, 11}, "5, 9 or 11 digits", 0},
    {"Planet", true, {5, 9, 11, 13}, "5, 9, 11 or 13 digits", 0},
};

// The number of characters at the start of a Japan Post value that must be digits: its postcode.
constexpr int kJapanPostDigits = 7;

const ValueRule* ruleOf(const QString& title) {
    for (const ValueRule& rule : kRules)
        if (title == QLatin1String(rule.title))
            return &rule;
    return nullptr;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString cannotEncode(const QString& title, QChar c) {
    return QStringLiteral("%1 cannot encode \u201C%2\u201D").arg(title, QString(c));
}

// The symbology's own answer, as the factory asks it.
std::unique_ptr<NKDBarcode> taken(const QString& title, const QString& value) {
    std::unique_ptr<NKDBarcode> barcode = New_Linear_Barcode_For_Title(title);
    if (!barcode || !barcode->initWithContent(value, true) || !barcode->isContentValid())
        return nullptr;
    return barcode;
}

// The check digit the symbology computes for the digits before the one the user typed.
QChar computedCheckDigit(const QString& title, const QString& value) {
    std::unique_ptr<NKDBarcode> barcode = New_Linear_Barcode_For_Title(title);
    if (!barcode || !barcode->initWithContent(value.chopped(1), true))
        return QChar();
    return QChar(barcode->checkDigit());
}

QString linearFault(const BarcodeGenSettings& s, const QString& value) {
    const QString& title = s.title;
    if (!New_Linear_Barcode_For_Title(title))
        return {};
    if (const std::unique_ptr<NKDBarcode> barcode = taken(title, value)) {
        // Taken, but more modules than any scanner reads in one pass: the view draws nothing.
        if (barcode->completeBarcode().size() > kMaxBarcodeModules)
            return QStringLiteral("too long for %1").arg(title);
        // Taken, but the bars, as the factory sizes them, too low for the value line.
        Restyle_Linear_Barcode(*barcode, s, s.header, s.footer, true);
        if (!Linear_Bars_Clear_Value_Line(*barcode))
            return Bars_Too_Low_Text(title, s.value_font.pointSize, Linear_Lowest_Bar_Height(*barcode),
                                     s.unit);
        return {};
    }
    for (const QChar c : value)
        if (c.unicode() > 0x7F)
            return cannotEncode(title, c);
    if (title == QLatin1String("Japan Post Barcode")) {
        if (value.size() < kJapanPostDigits)
            return QStringLiteral("%1 takes at least %2 characters").arg(title).arg(kJapanPostDigits);
        if (!std::all_of(value.begin(), value.begin() + kJapanPostDigits, isDigit))
            return QStringLiteral("%1 starts with %2 digits").arg(title).arg(kJapanPostDigits);
        return {};
    }
    const ValueRule* rule = ruleOf(title);
    if (rule && rule->digitsOnly && !std::all_of(value.begin(), value.end(), isDigit))
        return QStringLiteral("%1 takes digits only").arg(title);
    if (rule && rule->lengths.size() != 0) {
        if (std::find(rule->lengths.begin(), rule->lengths.end(), value.size()) == rule->lengths.end())
            return QStringLiteral("%1 takes %2").arg(title, QLatin1String(rule->lengthWords));
        if (title == QLatin1String("UPCE") && value.at(0) != u'0' && value.at(0) != u'1')
            return QStringLiteral("%1 starts with 0 or 1").arg(title);
        if (value.size() == rule->typedCheckLength) {
            const QChar check = computedCheckDigit(title, value);
            if (!check.isNull() && check != value.back())
                return QStringLiteral("the check digit should be %1").arg(check);
        }
        return {};
    }
    // The first character the symbology refuses on its own.
    for (const QChar c : value)
        if (!taken(title, QString(c)))
            return cannotEncode(title, c);
    return {};
}

QString twoDFault(BarcodeGenSettings s, const QString& value) {
    const int dpi = Barcode_Resolution(s);
    // One pixel per module: only whether a symbol comes out matters here.
    s.symbolAtOwnPixels = true;
    // A size too large for the resolution (one a design file brought: the fields refuse it) is
    // no fault of the value.
    if (s.title == QLatin1String("QR Code") && !Symbol_Side_Within_Largest(s.HeightText_2D, dpi))
        return Symbol_Too_Large_Text(s.title, dpi);
    if (s.title == QLatin1String("PDF417") && !(Symbol_Side_Within_Largest(s.Pdf_widthText_2D, dpi) &&
                                                 Symbol_Side_Within_Largest(s.pdf_HeightStepper_2D, dpi)))
        return Symbol_Too_Large_Text(s.title, dpi);
    if (s.title == QLatin1String("QR Code")) {
        QRSymbolFacts facts;
        if (!Draw_QR_Barcode(value, s, Get_OS_Version(), &facts).isNull())
            return {};
        // Encoded, but too small to be drawn at the resolution.
        if (facts.side > 0)
            return Symbol_Too_Small_Text(s.title, facts.side, Barcode_Resolution(s));
        const int version = QR_Version_Of_Index(s.qr_version_index);
        // A logo raises the level to H, which holds less: the user learns why a value that fitted
        // no longer does.
        const QString withLogo =
            QR_Logo_Drawn(s) ? QStringLiteral(" with a logo (error correction H)") : QString();
        return version > 0 ? QStringLiteral("too long for QR Code Version %1%2").arg(version).arg(withLogo)
                           : QStringLiteral("too long for a QR Code%1").arg(withLogo);
    }
    if (s.title == QLatin1String("PDF417")) {
        // Scanners read its bytes as ISO 8859-1.
        for (const QChar c : value)
            if (c.unicode() > 0xFF)
                return cannotEncode(s.title, c);
        PDF417SymbolFacts facts;
        if (!Draw_PDF_417_Barcode(value, s, &facts).isNull())
            return {};
        // Encoded, but too small to be drawn at the resolution.
        if (facts.columns > 0 && !Symbol_Fits(facts.columns * kPdf417ModulePixels, s.Pdf_widthText_2D, dpi))
            return Symbol_Too_Small_Text(s.title, facts.columns, dpi, QStringLiteral("modules"),
                                         QStringLiteral("width"), kPdf417ModulePixels);
        if (facts.rows > 0 && !Symbol_Fits(facts.rows * kPdf417ModulePixels, s.pdf_HeightStepper_2D, dpi))
            return Symbol_Too_Small_Text(s.title, facts.rows, dpi, QStringLiteral("rows"),
                                         QStringLiteral("height"), kPdf417ModulePixels);
        return QStringLiteral("too long for PDF417");
    }
    if (s.title == QLatin1String("DataMatrix")) {
        if (const tw::Picture symbol = Draw_DataMatrix_Barcode(value, s, 1); !symbol.isNull()) {
            // Its modules times the module size: a long value at a large module is too large a
            // picture for the resolution, which the value alone does not say.
            const int modules = std::max(symbol.pixelsWide(), symbol.pixelsHigh()) - 2;
            if (modules > 0 && !Symbol_Side_Within_Largest(double(modules) * s.dm_moduleStepper_2D + 2, dpi))
                return QStringLiteral("DataMatrix of %1 modules takes a module size of at most %2 pt at %3 dpi")
                    .arg(modules)
                    .arg(std::max(0, (Largest_Symbol_Side(dpi) - 2) / modules))
                    .arg(dpi);
            return {};
        }
        return s.dm_format == QLatin1String("Auto") ? QStringLiteral("too long for DataMatrix")
                                                     : QStringLiteral("too long for DataMatrix %1").arg(s.dm_format);
    }
    return {};
}

} // namespace

QString Barcode_Value_Fault(const BarcodeGenSettings& settings, const QString& value) {
    if (value.isEmpty())
        return QStringLiteral("the value is empty");
    return settings.liner_or_2D_font != 0 ? twoDFault(settings, value) : linearFault(settings, value);
}
