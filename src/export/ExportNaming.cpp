#include "export/ExportNaming.h"

#include "export/ExportGlobals.h"
#include "export/ExportNames.h"
#include "model/StringHelpers.h"

namespace {

// A scheme's name, and the part after it that stays whole when a long name is cut: the number
// that tells the scheme's files apart, with what the scheme puts after it.
struct SchemeName {
    QString name;
    QString kept;
};

QString join(const QString& a, const QString& b) {
    return a + QLatin1Char('_') + b;
}

QString withPrefix(const QString& name, const ExportNaming& naming) {
    return naming.file_prefix_exported.isEmpty() ? name : join(naming.file_prefix_exported, name);
}

QString suffixOf(const ExportNaming& naming) {
    return naming.file_sufix_exported.isEmpty() ? QString() : QLatin1Char('_') + naming.file_sufix_exported;
}

QString withAffixes(const QString& name, const ExportNaming& naming) {
    return withPrefix(name, naming) + suffixOf(naming);
}

QString counterText(int k) {
    return QStringLiteral(" (%1)").arg(QString::number(k));
}

// Schemes without a per-record part tell their files apart by the running export's counter.
SchemeName numbered(const QString& name) {
    const int k = export_card_counter.load();
    return {name, k > 0 ? counterText(k) : QString()};
}

// "prefix_series (n)_suffix": the series gives way, the number and the suffix stay.
SchemeName seriesNumbered(const QString& series, int k, const ExportNaming& naming) {
    return {withPrefix(series, naming), counterText(k) + suffixOf(naming)};
}

} // namespace

QString Label_Export_Name(const ExportOptions& options, const QString& value, const QString& series, int counter) {
    const ExportNaming& n = options.naming;
    const QString token = n.file_name_exported;
    const QString v = value.trimmed();
    // A value with nothing left once it is made a file name ("///") names its file as an empty one.
    const bool blank = Remove_Reserve_Char_In_File_Name(v).isEmpty();
    bool useCounter = false;
    SchemeName name;
    if (token == QLatin1String("<DEF>")) {
        name = numbered(withAffixes(QStringLiteral("Label"), n));
    } else if (token == QLatin1String("<SN>")) {
        name = seriesNumbered(series, counter, n);
    } else if (token == QLatin1String("<SV>") || token == QLatin1String("<ECOL>")) {
        useCounter = blank;
        name.name = withAffixes(useCounter ? QStringLiteral("Label") : v, n);
    } else if (token == QLatin1String("<SNV>")) {
        useCounter = blank;
        name.name = withAffixes(join(series, useCounter ? QStringLiteral("Label") : v), n);
    } else {
        name = numbered(withAffixes(token, n));
    }
    return Create_And_Check_File_Name(options.file_export_Path, name.name, useCounter, counter, options.file_path_ext,
                                      name.kept);
}

QString Barcode_Export_Name(const ExportOptions& options, const QString& defaultName, const QString& value,
                            const QString& header, const QString& footer, const QString& series, int counter,
                            bool pdfFilePerLabel) {
    const ExportNaming& n = options.naming;
    const QString token = n.file_name_exported;
    // A part that is empty gives the scheme's word and the record's number.
    const auto part = [](const QString& text, const char* fallback, bool& useCounter) -> QString {
        const QString t = text.trimmed();
        // Nothing left once made a file name ("///") counts as empty.
        useCounter = Remove_Reserve_Char_In_File_Name(t).isEmpty();
        return useCounter ? QString::fromLatin1(fallback) : t;
    };
    bool useCounter = false;
    int handedCounter = counter;
    SchemeName name;
    if (token == QLatin1String("<DEF>")) {
        name = numbered(withAffixes(defaultName, n));
    } else if (token == QLatin1String("<BV>")) {
        name.name = withAffixes(part(value, "Value", useCounter), n);
    } else if (token == QLatin1String("<BS>") && pdfFilePerLabel) {
        // The PDF writer numbers its files itself, one per label.
        name = seriesNumbered(series, export_card_counter.load() + 1, n);
    } else if (token == QLatin1String("<BS>")) {
        // Only this scheme finds free names by itself: its files never meet the Keep/Replace box.
        name.name = withAffixes(series, n);
        useCounter = true;
        handedCounter = 0;
    } else if (token == QLatin1String("<BSV>")) {
        name.name = withAffixes(join(series, part(value, "Value", useCounter)), n);
    } else if (token == QLatin1String("<BH>")) {
        name.name = withAffixes(part(header, "Header", useCounter), n);
    } else if (token == QLatin1String("<BF>")) {
        name.name = withAffixes(part(footer, "Footer", useCounter), n);
    } else {
        name = numbered(withAffixes(token, n));
    }
    return Create_And_Check_File_Name(options.file_export_Path, name.name, useCounter, handedCounter,
                                      options.file_path_ext, name.kept);
}
