// The PDF writer's files read back by independent tools: qpdf --check, pdfinfo (pages, boxes and
// document information), pdftoppm and zbarimg for the barcodes in their cells.
#include "support/FileSizeLimit.h"
#include "support/OnWorker.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/EngineTestSupport.h"
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LogoCache.h"
#include "datasources/RecordJob.h"
#include "model/SKTBarcode.h"
#include "model/SKTText.h"

#include "export/ExportGlobals.h"
#include "export/Replcae_Confirm_Box.h"
#include "model/Globals.h"
#include "output/CellPlacement.h"
#include "output/PdfWriter.h"
#include "platform/MessageText.h"
#include "progress/ProgressCounters.h"
#include "progress/ProgressOwner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

namespace {

using pdfreadback::run;

tw::Picture code128(const QString& value) {
    BarcodeGenSettings settings = enginetest::settingsFor(QStringLiteral("Code 128"));
    settings.header.clear();
    settings.footer.clear();
    return Get_Image_From_Val(settings, value, QString(), QString());
}

tw::Picture plainPicture(QSizeF size) {
    QImage image(size.toSize(), QImage::Format_ARGB32);
    image.fill(Qt::gray);
    return tw::Picture::fromImage(image, tw::Size{size.width(), size.height()});
}

constexpr double kA4W = 595.28, kA4H = 841.89;

class PdfWriter : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Keep_Replace_Answer();
        Stop_Processing_Now = 0;
        Export_Any_File = 0;
        folder = dir.filePath(QStringLiteral("Zelk PDF Label"));
        QDir().mkpath(folder);
        // The post-export box: what it shows.
        (*modal).script = [this](QDialog& box) {
            if (auto* message = box.findChild<QLabel*>(QStringLiteral("_open_log_message")))
                boxMessage = message->text();
            if (auto* path = box.findChild<tw::MessageText*>(QStringLiteral("_open_log_path")))
                boxPath = path->text();
            return 1;
        };
    }
    void TearDown() override {
        Reset_Keep_Replace_Answer();
        Stop_Processing_Now = 0;
    }

    // `labels` Code 128 records "REC-n" in the barcode setting mode, 2 x 3 cells of 180 x 120 pt
    // on A4.
    PdfJob recordJob(int option, int labels) {
        PdfJob job;
        job.option = option;
        job.folder = folder;
        job.sheet.paper.paperWidth = kA4W;
        job.sheet.paper.paperHeight = kA4H;
        SheetLayout& l = job.sheet.layout;
        l.Print_Row = 2;
        l.Print_Col = 3;
        l.label_width = 180;
        l.label_hight = 120;
        l.horz_mar = l.vert_mar = 10;
        l.Left_Mar = l.Top_Mar = 20;
        job.sheet.Total_Label = job.sheet.Total_Label_Real = labels;
        job.sheet.Total_Label_Wd_PQ = labels;
        job.sheet.Use_Data_Sheet_Values = true;
        job.sheet.mode = 0;
        job.sheet.Use_Barocde_In_Center = true;
        job.sheet.recordPicture = [this](int i) {
            count(i);
            return code128(QStringLiteral("REC-%1").arg(i + 1));
        };
        job.barcodeRecord = [](int i) { return BarcodeExportRecord{QStringLiteral("REC-%1").arg(i + 1), {}, {}}; };
        job.invalid_image = plainPicture(QSizeF(60, 30));
        return job;
    }

    // Runs the job as the window does, through the progress runner, with its worker off the GUI
    // thread.
    void write(const PdfJob& job) {
        auto shared = std::make_shared<PdfJob>(job);
        ProgressCounters counters;
        ProgressOwner owner(nullptr, counters, progressTextOfBegun);
        const ProgressJob work = Export_PDF_File(shared, counters);
        shownTotal = work.total;
        onWorker([&] { Run_Progress_Job(owner, work); });
    }

    void count(int record) {
        const std::lock_guard<std::mutex> hold(fetchLock);
        ++fetches[record];
    }

    QStringList files() const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString file(const QString& name) const { return QDir(folder).filePath(name); }
    bool boxShown() {
        return std::count((*modal).ran.begin(), (*modal).ran.end(), QStringLiteral("Open_Export_Files")) > 0;
    }
    // The barcode read in each cell of `page`, cells of 180 x 120 pt from the job's layout.
    QStringList cellValues(const PdfJob& job, const QString& pdf, int page) {
        QList<QRectF> cells;
        for (const QRectF& c : Sheet_Cell_Rects(job.sheet.layout, float(kA4W), float(kA4H)))
            cells << Page_To_Device_Rect(c, float(kA4H));
        return pdfreadback::valuesInCells(pdf, page, dir.path(), cells);
    }

    QTemporaryDir dir;
    QString folder;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner modal;
    // How often each record's picture was made (on the writer's picture threads).
    std::mutex fetchLock;
    std::map<int, int> fetches;
    int shownTotal = 0;
    QString boxMessage, boxPath;
};

QString info(const QString& pdf) {
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), pdf});
}

// The first page's MediaBox, as pdfinfo gives it.
QList<double> mediaBox(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("MediaBox:\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)")).match(info(pdf));
    QList<double> box;
    for (int i = 1; m.hasMatch() && i <= 4; ++i)
        box << m.captured(i).toDouble();
    return box;
}

void expectClean(const QString& pdf) {
    const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    EXPECT_TRUE(check.contains(QStringLiteral("No syntax or stream encoding errors"))) << check.toStdString();
}

TEST_F(PdfWriter, OneFileHoldsEverySheetWithTheRecordsInTheirCells) {
    const PdfJob job = recordJob(0, 7);
    write(job);
    ASSERT_EQ(files(), QStringList{QStringLiteral("ZelkLabel.PDF")});
    const QString pdf = file(QStringLiteral("ZelkLabel.PDF"));
    expectClean(pdf);
    EXPECT_EQ(pdfreadback::pageCount(pdf), 2);
    EXPECT_EQ(mediaBox(pdf), (QList<double>{0, 0, 595.28, 841.89}));
    EXPECT_EQ(cellValues(job, pdf, 1), (QStringList{"REC-1", "REC-2", "REC-3", "REC-4", "REC-5", "REC-6"}));
    EXPECT_EQ(cellValues(job, pdf, 2), (QStringList{"REC-7", "", "", "", "", ""}));
    EXPECT_TRUE(boxShown());
    EXPECT_EQ(boxMessage, QStringLiteral("Label has been exported successfully."));
    EXPECT_EQ(QDir::fromNativeSeparators(boxPath), folder);
}

// The words pdftotext finds on `page` with their boxes (points from the page's top left).
QList<QPair<QString, QRectF>> wordsOnPage(const QString& pdf, int page) {
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                          QString::number(page), QStringLiteral("-l"),
                                                          QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<QPair<QString, QRectF>> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// Each barcode's value line is text in the file (searchable, not outlines), under its own
// barcode in its own cell; the bars still read there.
TEST_F(PdfWriter, ValueLinesAreTextInTheirCells) {
    const PdfJob job = recordJob(0, 6);
    write(job);
    const QString pdf = file(QStringLiteral("ZelkLabel.PDF"));
    expectClean(pdf);
    QMap<QString, QRectF> boxes;
    for (const auto& [text, box] : wordsOnPage(pdf, 1))
        boxes.insert(text, box);
    const QList<QRectF> cells = Sheet_Cell_Rects(job.sheet.layout, float(kA4W), float(kA4H));
    ASSERT_EQ(boxes.size(), cells.size()) << QStringList(boxes.keys()).join(' ').toStdString();
    for (int i = 0; i < cells.size(); ++i) {
        const QString value = QStringLiteral("REC-%1").arg(i + 1);
        ASSERT_TRUE(boxes.contains(value)) << value.toStdString();
        EXPECT_TRUE(Page_To_Device_Rect(cells[i], float(kA4H)).contains(boxes.value(value))) << i;
    }
    EXPECT_EQ(cellValues(job, pdf, 1), (QStringList{"REC-1", "REC-2", "REC-3", "REC-4", "REC-5", "REC-6"}));
}

// The design mode's records, each a text and a Code 128 bound to series, painted straight onto
// the pages from copies of the design made ahead on several threads: every cell shows its own
// record, its text and the barcode's value line as text, and the bars read.
TEST_F(PdfWriter, DesignRecordsArePaintedInTheirOwnCells) {
    constexpr int kLabels = 7;
    PdfJob job = recordJob(0, kLabels);
    job.sheet.mode = 1;
    job.sheet.Use_Barocde_In_Center = false;
    auto records = std::make_shared<RecordJob>();
    QStringList items, codes;
    for (int i = 1; i <= kLabels; ++i) {
        items << QStringLiteral("Item%1").arg(i);
        codes << QStringLiteral("REC-%1").arg(i);
    }
    auto text = std::make_shared<SKTText>();
    text->setBounds({10, 6, 160, 20});
    text->Set_text_value(QStringLiteral("Item"));
    text->data_source_type = 1;
    text->batch_list_name = QStringLiteral("Items");
    auto code = std::make_shared<SKTBarcode>();
    code->setBounds({10, 30, 160, 80});
    code->Set_Barcode_image_control_bounds();
    code->data_source_type = 1;
    code->batch_list_name = QStringLiteral("Codes");
    code->batch_hdr_list_index = -1;
    code->batch_ftr_list_index = -1;
    records->design = {text->archivedData(), code->archivedData()};
    records->barcodeSettings = {std::nullopt, Barcode_Settings_From_Graphic(*code, false, Barcode_Logo_List())};
    records->frame = tw::Rect(0, 0, 180, 120);
    records->useSeries = true;
    records->table.names = {QStringLiteral("Items"), QStringLiteral("Codes")};
    records->table.values = {items, codes};
    records->existingSeries = records->table.names;
    job.sheet.recordPicture = Record_Label_Pictures(records);
    job.pictureThreads = 3;
    write(job);
    const QString pdf = file(QStringLiteral("ZelkLabel.PDF"));
    expectClean(pdf);
    EXPECT_EQ(pdfreadback::pageCount(pdf), 2);
    EXPECT_EQ(cellValues(job, pdf, 1), codes.mid(0, 6));
    EXPECT_EQ(cellValues(job, pdf, 2), (QStringList{"REC-7", "", "", "", "", ""}));
    QMap<QString, QRectF> boxes;
    for (const auto& [word, box] : wordsOnPage(pdf, 1))
        boxes.insert(word, box);
    const QList<QRectF> cells = Sheet_Cell_Rects(job.sheet.layout, float(kA4W), float(kA4H));
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF cell = Page_To_Device_Rect(cells[i], float(kA4H));
        for (const QString& word : {items[i], codes[i]}) {
            ASSERT_TRUE(boxes.contains(word)) << word.toStdString();
            EXPECT_TRUE(cell.contains(boxes.value(word))) << word.toStdString();
        }
    }
}

TEST_F(PdfWriter, DocumentInformationOfEveryFile) {
    write(recordJob(0, 1));
    const QString text = info(file(QStringLiteral("ZelkLabel.PDF")));
    for (const char* line : {"Title:           Zelk QR Code Software PDF File", "Author:          Zelk Software",
                             "Subject:         Zelk QR Code Label", "Keywords:        Lumora",
                             "Creator:         Tagwright"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
}

TEST_F(PdfWriter, FilePerSheetCountsItsFiles) {
    write(recordJob(1, 7));
    EXPECT_EQ(files(), (QStringList{"ZelkLabel (1).PDF", "ZelkLabel.PDF"}));
    for (const QString& name : files()) {
        expectClean(file(name));
        EXPECT_EQ(pdfreadback::pageCount(file(name)), 1);
    }
}

TEST_F(PdfWriter, SkippedFileOfFilePerSheetLeavesItsNumberUsed) {
    // The second sheet's file is there already and the answer is Skip.
    QFile existing(file(QStringLiteral("ZelkLabel (1).PDF")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    alerts->answer(2);
    write(recordJob(1, 13));
    EXPECT_EQ(files(), (QStringList{"ZelkLabel (1).PDF", "ZelkLabel (2).PDF", "ZelkLabel.PDF"}));
    QFile kept(file(QStringLiteral("ZelkLabel (1).PDF")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("mine"));
    EXPECT_EQ(pdfreadback::valuesOnPage(file(QStringLiteral("ZelkLabel (2).PDF")), 1, dir.path()),
              QStringList{QStringLiteral("REC-13")});
    EXPECT_TRUE(boxShown());
}

TEST_F(PdfWriter, FilePerLabelNamedByValueHoldsOneLabelEach) {
    PdfJob job = recordJob(2, 3);
    job.customNaming = false;
    job.naming.file_name_exported = QStringLiteral("<BV>");
    write(job);
    EXPECT_EQ(files(), (QStringList{"REC-1.PDF", "REC-2.PDF", "REC-3.PDF"}));
    for (int i = 1; i <= 3; ++i) {
        const QString pdf = file(QStringLiteral("REC-%1.PDF").arg(i));
        expectClean(pdf);
        EXPECT_EQ(pdfreadback::valuesOnPage(pdf, 1, dir.path()), QStringList{QStringLiteral("REC-%1").arg(i)});
    }
    // Each record made once.
    for (const auto& [record, times] : fetches)
        EXPECT_EQ(times, 1) << record;
}

TEST_F(PdfWriter, LabelPerPageWithAutoCentreSitsInTheMiddle) {
    PdfJob job = recordJob(3, 2);
    job.sheet.layout.auto_center_flag = true;
    write(job);
    const QString pdf = file(QStringLiteral("ZelkLabel.PDF"));
    expectClean(pdf);
    ASSERT_EQ(pdfreadback::pageCount(pdf), 2);
    SheetLayout middle = job.sheet.layout;
    middle.Print_Row = middle.Print_Col = 1;
    middle.auto_center_flag = false;
    middle.label_align_val = 5;
    const QRectF centre = Page_To_Device_Rect(Sheet_Cell_Rects(middle, float(kA4W), float(kA4H)).first(), float(kA4H));
    EXPECT_EQ(pdfreadback::valuesInCells(pdf, 2, dir.path(), {centre}), QStringList{QStringLiteral("REC-2")});
}

TEST_F(PdfWriter, LabelSizePagesAreExactlyTheLabel) {
    for (int option : {2, 3}) {
        SCOPED_TRACE(option);
        QDir(folder).removeRecursively();
        PdfJob job = recordJob(option, 2);
        // The design mode's label of 50 x 25 mm, with margins that such pages drop.
        job.sheet.mode = 1;
        job.sheet.Use_Barocde_In_Center = false;
        job.sheet.layout.label_width = 141.732f;
        job.sheet.layout.label_hight = 70.866f;
        job.PDF_Use_Label_Size = true;
        write(job);
        const QStringList written = files();
        ASSERT_EQ(written.size(), option == 2 ? 2 : 1);
        for (const QString& name : written) {
            const QString pdf = file(name);
            expectClean(pdf);
            // Not the whole points QPdfWriter writes (142 x 71).
            EXPECT_EQ(mediaBox(pdf), (QList<double>{0, 0, 141.73, 70.87}));
            // The label fills the page from its corner: the barcode reads on the whole page.
            const QRectF whole(0, 0, 141.73, 70.87);
            EXPECT_EQ(pdfreadback::valuesInCells(pdf, 1, dir.path(), {whole}).value(0).startsWith("REC-"), true);
        }
    }
}

TEST_F(PdfWriter, RangeWritesItsRecordsAndShowsItsCount) {
    PdfJob job = recordJob(0, 5);
    job.rangeAll = false;
    job.sheet.Print_Start = 2;
    job.Print_End = 5;
    write(job);
    EXPECT_EQ(shownTotal, 3);
    EXPECT_EQ(cellValues(job, file(QStringLiteral("ZelkLabel.PDF")), 1),
              (QStringList{"REC-3", "REC-4", "REC-5", "", "", ""}));
}

TEST_F(PdfWriter, InvalidRecordsSkippedExactlyOnce) {
    struct Case {
        int option;
        int labels;
        QList<QStringList> pages; // per page, the values of its cells
    };
    const Case cases[] = {
        // 2 x 2 sheet: record 2 is left out and 5 takes the last cell.
        {0, 5, {{"REC-1", "REC-3", "REC-4", "REC-5"}}},
        // One label per page: record 2 gives no page and 3 and 4 come once each.
        {3, 4, {{"REC-1"}, {"REC-3"}, {"REC-4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        QDir(folder).removeRecursively();
        fetches.clear();
        PdfJob job = recordJob(c.option, c.labels);
        job.sheet.layout.Print_Row = job.sheet.layout.Print_Col = 2;
        job.sheet.skip_invalid_barcode = true;
        job.sheet.recordPicture = [this](int i) {
            count(i);
            return i == 1 ? tw::Picture() : code128(QStringLiteral("REC-%1").arg(i + 1));
        };
        write(job);
        const QString pdf = file(QStringLiteral("ZelkLabel.PDF"));
        ASSERT_EQ(pdfreadback::pageCount(pdf), c.pages.size());
        for (int p = 0; p < c.pages.size(); ++p) {
            QStringList sorted = c.pages[p];
            sorted.sort();
            EXPECT_EQ(pdfreadback::valuesOnPage(pdf, p + 1, dir.path()), sorted) << p;
        }
        if (c.option == 0)
            EXPECT_EQ(cellValues(job, pdf, 1), c.pages.first());
        for (const auto& [record, times] : fetches)
            EXPECT_EQ(times, 1) << record;
    }
}

TEST_F(PdfWriter, NameOutsideAsciiBecomesTheFixedName) {
    PdfJob job = recordJob(0, 1);
    job.fileName = QStringLiteral("Étiquette");
    write(job);
    EXPECT_EQ(files(), QStringList{QStringLiteral("Zelk_PDF_Label.PDF")});
}

TEST_F(PdfWriter, SkipOnTheSingleFileWritesNothing) {
    QFile existing(file(QStringLiteral("ZelkLabel.PDF")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    alerts->answer(2);
    write(recordJob(0, 3));
    EXPECT_EQ(files(), QStringList{QStringLiteral("ZelkLabel.PDF")});
    QFile kept(file(QStringLiteral("ZelkLabel.PDF")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("mine"));
    EXPECT_FALSE(boxShown());
}

// Presses Stop while the Keep/Replace box is up, then answers Replace.
class StopAtKeepReplace : public tw::AlertPresenter {
  public:
    int present(const tw::AlertRequest& r) override { return presentWithCheckBox(r).button; }
    tw::AlertAnswer presentWithCheckBox(const tw::AlertRequest& r) override {
        Stop_Processing_Now = 1;
        return {1, r.checkBox.checked};
    }
};

TEST_F(PdfWriter, StopAfterTwoFilesKeepsThemAndBeginsNoThird) {
    // The third file is there already: its question comes while the job runs.
    QFile existing(file(QStringLiteral("REC-3.PDF")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    const auto previous = tw::setAlertPresenter(std::make_shared<StopAtKeepReplace>());
    PdfJob job = recordJob(2, 5);
    job.customNaming = false;
    job.naming.file_name_exported = QStringLiteral("<BV>");
    write(job);
    tw::setAlertPresenter(previous);
    EXPECT_EQ(files(), (QStringList{"REC-1.PDF", "REC-2.PDF", "REC-3.PDF"}));
    QFile kept(file(QStringLiteral("REC-3.PDF")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("mine"));
    EXPECT_TRUE(boxShown());
    // The box offers what was written, and does not call the stopped job a success.
    EXPECT_EQ(boxMessage, QStringLiteral("The export was stopped: 2 files have been exported."));
}

TEST_F(PdfWriter, StopDuringTheSingleFileLeavesNoFile) {
    PdfJob job = recordJob(0, 12);
    job.sheet.recordPicture = [](int i) {
        if (i == 3)
            Stop_Processing_Now = 1;
        return code128(QStringLiteral("REC-%1").arg(i + 1));
    };
    write(job);
    EXPECT_EQ(files(), QStringList{});
    EXPECT_FALSE(boxShown());
}

// Records whose values clean to one file name ("A/B", "A_B" and "A.B" all give "A_B"), a file per
// label: no question about the job's own files, even with Replace for all ready, and every
// record keeps its file.
TEST_F(PdfWriter, ARecordNamedLikeAFileOfTheSameJobGetsTheNextFreeName) {
    const QStringList values{QStringLiteral("A/B"), QStringLiteral("A_B"), QStringLiteral("A.B"), QStringLiteral("plain")};
    PdfJob job = recordJob(2, 4);
    job.customNaming = false;
    job.naming.file_name_exported = QStringLiteral("<BV>");
    job.sheet.recordPicture = [values](int i) { return code128(values.value(i)); };
    job.barcodeRecord = [values](int i) { return BarcodeExportRecord{values.value(i), {}, {}}; };
    alerts->answer(1, true); // Replace, for all, should anything be asked
    write(job);
    EXPECT_TRUE(alerts->shown().empty());
    const QStringList written{"A_B (1).PDF", "A_B (2).PDF", "A_B.PDF", "plain.PDF"};
    EXPECT_EQ(files(), written);
    const char* held[] = {"A_B", "A.B", "A/B", "plain"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pdfreadback::valuesOnPage(file(written[i]), 1, dir.path()), QStringList{QLatin1String(held[i])})
            << written[i].toStdString();
}

// A full disk cuts the file short: the message names the system's reason, and nothing of the
// file is left.
TEST_F(PdfWriter, AFullDiskIsSaidWithTheSystemsReason) {
    {
        // The pictures are made on threads of their own: the limit is this process's.
        const Scoped_File_Size_Limit fullDisk(4096);
        ASSERT_TRUE(fullDisk.applied());
        write(recordJob(0, 12));
    }
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("The PDF file could not be written:\n\n%1\n\nFile too large")
                                                  .arg(file(QStringLiteral("ZelkLabel.PDF")))});
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(files(), QStringList{});
}

// One PDF per label, the disk full at the second: the first file stays, the failure is said, and
// no success box follows it.
TEST_F(PdfWriter, AFilePerLabelJobCutShortByAFullDiskIsNoSuccess) {
    QImage noise(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * 31 + y * 17) % 253, (x * y) % 241));
    const tw::Picture large = tw::Picture::fromImage(noise, tw::Size{150, 100});
    const auto jobOf = [&] {
        PdfJob job = recordJob(2, 3);
        job.customNaming = false;
        job.naming.file_name_exported = QStringLiteral("<BV>");
        job.sheet.recordPicture = [this, large](int i) {
            count(i);
            return i == 0 ? code128(QStringLiteral("REC-1")) : large;
        };
        return job;
    };
    // The first file's size on this machine, so the limit falls between it and the second's.
    write(jobOf());
    const qint64 first = QFileInfo(file(QStringLiteral("REC-1.PDF"))).size();
    ASSERT_GT(QFileInfo(file(QStringLiteral("REC-2.PDF"))).size(), first + 8192);
    QDir(folder).removeRecursively();
    (*modal).ran.clear();
    {
        const Scoped_File_Size_Limit fullDisk(first + 4096);
        ASSERT_TRUE(fullDisk.applied());
        write(jobOf());
    }
    EXPECT_EQ(files(), QStringList{QStringLiteral("REC-1.PDF")});
    ASSERT_EQ(alerts->messages().size(), 1);
    EXPECT_TRUE(alerts->messages().front().endsWith(QStringLiteral("File too large")))
        << alerts->messages().front().toStdString();
    EXPECT_FALSE(boxShown());
}

TEST_F(PdfWriter, DestinationThatCannotBeWrittenIsReportedNotCounted) {
    // A plain file where the folder should be: nothing can be made under it, whoever runs.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PdfJob job = recordJob(1, 7);
    job.folder = dir.filePath(QStringLiteral("blocked/Zelk PDF Label"));
    write(job);
    EXPECT_FALSE(boxShown());
    EXPECT_EQ(Export_Any_File.load(), 0);
    const QStringList shown = alerts->messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.first().contains(QStringLiteral("ZelkLabel.PDF")));
    EXPECT_TRUE(shown.first().contains(QStringLiteral("could not"))) << shown.first().toStdString();
}

} // namespace
