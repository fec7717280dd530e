#include "output/PaperNames.h"

namespace {

struct Paper {
    const char* width;
    const char* height;
    const char* name;
};

constexpr Paper kPapers[] = {
    {"297.00", "420.00", "A3"},
    {"210.00", "297.00", "A4"},
    {"148.00", "210.00", "A5"},
    {"176.00", "250.00", "B5"},
    {"105.00", "241.00", "Envelope #10"},
    {"120.00", "235.00", "Envelope Choukei 3"},
    {"110.00", "220.00", "Envelope DL"},
    {"182.00", "257.00", "JIS B5"},
    {"197.00", "273.00", "ROC 16K"},
    {"330.00", "483.00", "Super B/A3"},
    {"279.00", "432.00", "Tabloid"},
    {"305.00", "457.00", "Tabloid Oversize"},
    {"216.00", "356.00", "US Legal"},
    {"216.00", "279.00", "US Letter"},
    {"215.90", "279.40", "Letter"},
    {"100.00", "148.00", "Postcard"},
    {"184.00", "267.00", "Executive"},
};

} // namespace

QString Find_Papaer_Name_From_Size(const QString& size_wdt, const QString& size_hgt) {
    // Whole numbers only: a text found inside a longer one ("97.00" in "297.00") is no match.
    for (const Paper& p : kPapers) {
        const QLatin1String w(p.width), h(p.height);
        if ((size_wdt == w && size_hgt == h) || (size_wdt == h && size_hgt == w))
            return QLatin1String(p.name);
    }
    return QString();
}
