// Every linear and postal symbology fed values a user or a data source may hand it: empty,
// very long, control characters, non-Latin text, the start and stop characters. None may
// crash or hang; a value a symbology calls valid must read back as its value line.
#include "LinearTestSupport.h"
#include "symbology/CodabarBarcode.h"
#include "symbology/Code128Barcode.h"
#include "symbology/Code39Barcode.h"
#include "symbology/JapanPostBarcode.h"
#include "symbology/PlesseyBarcode.h"
#include "symbology/PostnetBarcode.h"
#include "symbology/RoyalMailBarcode.h"
#include "symbology/TwoOfFiveBarcode.h"
#include "symbology/UPCEANBarcode.h"

#include <gtest/gtest.h>

#include <functional>

using lineartest::decodeSymbol;
using lineartest::qs;

namespace {

struct Symbology {
    const char* name;
    std::function<std::unique_ptr<NKDBarcode>(const QString&)> make;
    const char* format; // the decoder's name; empty when it cannot read the symbology
    testdecode::Options options() const {
        testdecode::Options o{format};
        o.code39Extended = std::string(name) == "Extended Code 39";
        return o;
    }
};

template <class T> std::function<std::unique_ptr<NKDBarcode>(const QString&)> maker() {
    return [](const QString& value) -> std::unique_ptr<NKDBarcode> { return Make_Barcode<T>(value); };
}

std::function<std::unique_ptr<NKDBarcode>(const QString&)> code128(int set) {
    return [set](const QString& value) -> std::unique_ptr<NKDBarcode> {
        auto barcode = std::make_unique<NKDCode128Barcode>();
        barcode->setCodeSet(set);
        if (!barcode->initWithContent(value))
            return nullptr;
        return barcode;
    };
}

std::vector<Symbology> symbologies() {
    return {
        {"EAN-13", maker<NKDEAN13Barcode>(), "EAN-13"},
        {"EAN-8", maker<NKDEAN8Barcode>(), "EAN-8"},
        {"UPC-A", maker<NKDUPCABarcode>(), "UPC-A"},
        {"UPC-E", maker<NKDUPCEBarcode>(), "UPC-E"},
        {"Code 128", code128(NKDCode128Barcode::kAutomatic), "Code128"},
        {"Code 128 A", code128(NKDCode128Barcode::kSetA), "Code128"},
        {"Code 128 B", code128(NKDCode128Barcode::kSetB), "Code128"},
        {"Code 128 C", code128(NKDCode128Barcode::kSetC), "Code128"},
        {"Code 39", maker<NKDCode39Barcode>(), "Code39"},
        {"Extended Code 39", maker<NKDExtendedCode39Barcode>(), "Code39"},
        {"Interleaved 2 of 5", maker<NKDInterleavedTwoOfFiveBarcode>(), "ITF"},
        {"Industrial 2 of 5", maker<NKDIndustrialTwoOfFiveBarcode>(), ""},
        {"Codabar", maker<NKDCodabarBarcode>(), "Codabar"},
        {"Modified Plessey", maker<NKDModifiedPlesseyBarcode>(), ""},
        {"Modified Plessey (Hex)", maker<NKDModifiedPlesseyHexBarcode>(), ""},
        {"PostNet", maker<NKDPostnetBarcode>(), ""},
        {"Planet", maker<NKDPlanetBarcode>(), ""},
        {"Royal Mail", maker<NKDRoyalMailBarcode>(), ""},
        {"Japan Post", maker<JapanPostBarcode>(), ""},
    };
}

// What the value line shows, as one text: the side captions joined to the centre one.
QString shownValue(const NKDBarcode& barcode) {
    QString text = barcode.leftCaption() + barcode.caption() + barcode.rightCaption();
    // The retail codes lay their value line out with spaces and a tab.
    if (dynamic_cast<const NKDAbstractUPCEANBarcode*>(&barcode)) {
        text.remove(QLatin1Char('\t'));
        text.remove(QLatin1Char(' '));
    }
    return text;
}

} // namespace

TEST(AwkwardValues, NoCrashAndValidValuesReadAsShown) {
    const std::vector<QString> values = {
        QString(),
        QString(10000, QLatin1Char('7')),
        QString(10000, QLatin1Char('a')),
        QString(10001, QLatin1Char('5')),
        QStringLiteral("12\t34"),
        qs(std::string("12\0"
                       "34",
                       5)),
        QStringLiteral("AB\x7f"
                       "CD"),
        QStringLiteral("\u0416\u0443\u043a"),
        QStringLiteral("12\u00e934"),
        QStringLiteral("A1234B"),
        QStringLiteral("*ABC*"),
        QStringLiteral("12*34"),
        QStringLiteral("a1234d"),
        QStringLiteral("0123456"),
        QStringLiteral("01234565"),
        QStringLiteral("123456789012"),
        QStringLiteral("1234567890128"),
        QStringLiteral("036000291452"),
        QStringLiteral("036000291453"),
        QStringLiteral("Hello, World!"),
        QStringLiteral("~`{|}\x7f"),
        QStringLiteral("1234567-ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        QStringLiteral("-1234567"),
        QStringLiteral("123"),
        QStringLiteral("12345"),
        QStringLiteral("SN34RD1A"),
    };
    for (const Symbology& symbology : symbologies()) {
        for (const QString& value : values) {
            SCOPED_TRACE(std::string(symbology.name) + " with " + value.left(40).toStdString());
            const std::unique_ptr<NKDBarcode> barcode = symbology.make(value);
            if (!barcode)
                continue;
            const bool valid = barcode->isContentValid();
            const std::string modules = barcode->completeBarcode();
            EXPECT_TRUE(
                std::all_of(modules.begin(), modules.end(), [](char c) { return c == '0' || c == '1'; }));
            // A copy draws the same symbol.
            const std::unique_ptr<NKDBarcode> copy = barcode->copy();
            EXPECT_EQ(copy->completeBarcode(), modules);
            EXPECT_EQ(copy->isContentValid(), valid);
            // The decoder reads no 2 of 5 symbol of fewer than six digits.
            if (!valid || !*symbology.format || modules.size() > 4000 || barcode->caption().size() < 6)
                continue;
            const testdecode::Decoded read = decodeSymbol(*barcode, symbology.options());
            EXPECT_TRUE(read.ok);
            if (read.ok) {
                EXPECT_EQ(read.text, shownValue(*barcode));
            }
        }
    }
}
