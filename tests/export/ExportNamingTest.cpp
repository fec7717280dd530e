// The naming schemes of label and barcode files: each scheme's name for one record, with the
// prefix, suffix and the running export's counter.
#include "export/ExportGlobals.h"
#include "export/ExportNaming.h"
#include "export/ExportNames.h"
#include "model/FileHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* token;
    const char* prefix;
    const char* suffix;
    int runningCounter; // export_card_counter
    const char* value;
    const char* expected; // file name, or "" for none
};

ExportOptions optionsFor(const Case& k, const QString& folder) {
    ExportOptions options;
    options.file_export_Path = folder;
    options.file_path_ext = QStringLiteral("png");
    options.naming.file_name_exported = QLatin1String(k.token);
    options.naming.file_prefix_exported = QLatin1String(k.prefix);
    options.naming.file_sufix_exported = QLatin1String(k.suffix);
    return options;
}

TEST(ExportNaming, LabelSchemes) {
    QTemporaryDir dir;
    const Case cases[] = {
        {"<DEF>", "", "", 0, "", "Label.png"},
        {"<DEF>", "pre", "suf", 2, "", "pre_Label_suf (2).png"},
        {"<SN>", "", "", 5, "", "Cities (3).png"},           // the record number, not the counter
        {"<SV>", "", "", 0, " Paris ", "Paris.png"},
        {"<SV>", "", "", 0, "", "Label (3).PNG"},            // no value: numbered, made free
        {"<SNV>", "", "x", 0, "Rome", "Cities_Rome_x.png"},
        {"<SNV>", "", "", 0, "", "Cities_Label (3).PNG"},
        {"<ECOL>", "", "", 0, "Oslo", "Oslo.png"},
        {"My_batch", "", "", 4, "", "My_batch (4).png"},     // a custom name counts like the default
        {"<DEF>", "", "", 1, "", "Label (1).png"},
        {"<DEF>", "p", "", 2, "", "p_Label (2).png"},
        {"<ECOL>", "", "", 0, "", "Label (3).PNG"},          // an empty cell names as an empty value
        {"my.name", "", "", 0, "", "my_name.png"},
        // A value with nothing left as a file name names its file as an empty value does.
        {"<SV>", "", "", 0, "///", "Label (3).PNG"},
        {"<SNV>", "", "", 0, "///", "Cities_Label (3).PNG"},
        {"<ECOL>", "p", "", 0, " / ", "p_Label (3).PNG"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.token);
        export_card_counter = k.runningCounter;
        const QString path = Label_Export_Name(optionsFor(k, dir.path()), QLatin1String(k.value),
                                               QStringLiteral("Cities"), 3);
        EXPECT_EQ(QFileInfo(path).fileName(), QLatin1String(k.expected));
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    }
    export_card_counter = 0;
}

TEST(ExportNaming, BarcodeSchemes) {
    QTemporaryDir dir;
    // A taken name is passed over only by schemes that number their files.
    QFile taken(dir.filePath(QStringLiteral("Codes.PNG")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const Case cases[] = {
        {"<DEF>", "", "", 0, "", "Barcode.png"},
        {"<DEF>", "a", "", 1, "", "a_Barcode (1).png"},
        {"<BV>", "", "", 0, "123", "123.png"},
        {"<BV>", "", "", 0, "", "Value (2).PNG"},
        {"<BS>", "", "", 0, "", "Codes (1).PNG"},
        {"<BSV>", "", "", 0, "9", "Codes_9.png"},
        {"<BH>", "", "", 0, "", "Head.png"},
        {"<BF>", "", "", 0, "", "Footer (2).PNG"},
        // A value with nothing left as a file name names its file as an empty one does.
        {"<BV>", "p", "", 0, "///", "p_Value (2).PNG"},
        {"<BSV>", "", "", 0, " // ", "Codes_Value (2).PNG"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.token);
        export_card_counter = k.runningCounter;
        const QString path = Barcode_Export_Name(optionsFor(k, dir.path()), QStringLiteral("Barcode"),
                                                 QLatin1String(k.value), QStringLiteral(" Head "), QString(),
                                                 QStringLiteral("Codes"), 2);
        EXPECT_EQ(QFileInfo(path).fileName(), QLatin1String(k.expected));
    }
    export_card_counter = 0;
}

// Names holding "%" marks come out as typed: the number a scheme adds never lands inside them.
TEST(ExportNaming, PercentMarksInNamesAreKept) {
    QTemporaryDir dir;
    QFile taken(dir.filePath(QStringLiteral("A%1.png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    struct Row {
        const char* token;
        int runningCounter;
        const char* text; // the series name or the value, by scheme
        bool barcode;
        const char* expected;
    } rows[] = {
        {"Lot%1", 0, "", false, "Lot%1.png"},
        {"Lot%1", 1, "", false, "Lot%1 (1).png"},
        {"Lot%2", 1, "", true, "Lot%2 (1).png"},
        {"100%", 2, "", false, "100% (2).png"},
        {"<SN>", 0, "S%1", false, "S%1 (3).png"},
        {"<SN>", 0, "S%%", false, "S%% (3).png"},
        {"<SV>", 0, "A%1%2", false, "A%1%2.png"},
        {"<BV>", 0, "A%1", true, "A%1 (1).PNG"}, // beside the existing A%1.png, kept under a new name
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.token);
        export_card_counter = r.runningCounter;
        const Case k{r.token, "", "", r.runningCounter, r.text, r.expected};
        ExportOptions options = optionsFor(k, dir.path());
        const QString text = QString::fromUtf8(r.text);
        QString path;
        if (r.barcode) {
            path = Barcode_Export_Name(options, QStringLiteral("Barcode"), text, QString(), QString(), text, 3);
            if (!path.isEmpty() && QFileInfo::exists(path))
                path = Check_Exist_Path_and_Create_New(path, 1);
        } else {
            path = Label_Export_Name(options, text, text, 3);
        }
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromUtf8(r.expected));
    }
    // The PDF writer's series numbering, and a free name found by counting.
    export_card_counter = 0;
    const Case series{"<BS>", "", "", 0, "", ""};
    EXPECT_EQ(QFileInfo(Barcode_Export_Name(optionsFor(series, dir.path()), QStringLiteral("Barcode"), QString(),
                                            QString(), QString(), QStringLiteral("S%1"), 1, true))
                  .fileName(),
              QStringLiteral("S%1 (1).png"));
    EXPECT_EQ(QFileInfo(Create_And_Check_File_Name(dir.path(), QStringLiteral("N%1"), true, 2, QStringLiteral("png")))
                  .fileName(),
              QStringLiteral("N%1 (2).PNG"));
    export_card_counter = 0;
}

TEST(ExportNaming, SeriesSchemeOfThePdfFilePerLabel) {
    QTemporaryDir dir;
    QFile taken(dir.filePath(QStringLiteral("p_Codes (3).png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const Case k{"<BS>", "p", "", 0, "", ""};
    // The PDF writer numbers its files by the running counter and settles taken names itself;
    // image exports look for a free name.
    export_card_counter = 2;
    EXPECT_EQ(QFileInfo(Barcode_Export_Name(optionsFor(k, dir.path()), QStringLiteral("Barcode"), QString(),
                                            QString(), QString(), QStringLiteral("Codes"), 7, true))
                  .fileName(),
              QStringLiteral("p_Codes (3).png"));
    EXPECT_EQ(QFileInfo(Barcode_Export_Name(optionsFor(k, dir.path()), QStringLiteral("Barcode"), QString(),
                                            QString(), QString(), QStringLiteral("Codes"), 7))
                  .fileName(),
              QStringLiteral("p_Codes.PNG"));
    export_card_counter = 0;
}

// A long series or typed name gives way to the number that tells the scheme's files apart, and
// to what the scheme puts after it: the files of one export keep their own names.
TEST(ExportNaming, ALongNameKeepsTheSchemesNumber) {
    QTemporaryDir dir;
    const QString a3 = QString(QChar(0x3042)); // three bytes
    const QString series = a3.repeated(84);
    // 255 bytes, less the 13 kept for a counter and the 4 of ".png", less the kept part's.
    const struct {
        const char* what;
        Case k;
        int seriesPdf; // the PDF writer's per-label files, the <BS> scheme
        QString expected;
    } rows[] = {
        {"series and record", {"<SN>", "p", "end", 0, "", ""}, 0, QStringLiteral("p_") + a3.repeated(76) + QStringLiteral(" (3)_end.png")},
        {"typed name and running counter", {"", "", "", 4, "", ""}, 0, a3.repeated(78) + QStringLiteral(" (4).png")},
        {"barcode series, a PDF per label", {"<BS>", "", "end", 6, "", ""}, 1, a3.repeated(76) + QStringLiteral(" (7)_end.png")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        export_card_counter = r.k.runningCounter;
        ExportOptions options = optionsFor(r.k, dir.path());
        if (!*r.k.token)
            options.naming.file_name_exported = series;
        const QString path = r.seriesPdf ? Barcode_Export_Name(options, QStringLiteral("Barcode"), QString(), QString(),
                                                               QString(), series, 3, true)
                                         : Label_Export_Name(options, QString(), series, 3);
        EXPECT_EQ(QFileInfo(path).fileName(), r.expected);
    }
    export_card_counter = 0;
}

} // namespace
