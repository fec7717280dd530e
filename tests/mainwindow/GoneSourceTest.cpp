// A design whose series, or picture file, is gone or cannot be read, through the real main window:
// each output names what is gone before it writes and writes nothing, rather than labels with what
// the objects last showed; opening such a design names it too, and opens it. A record whose own
// picture file is gone or unreadable is named and, as the user agrees, left out.
#include "BarcodeExportScript.h"
#include "BoundDesign.h"
#include "EdgeBarcodeDesign.h"
#include "MainWindowFixture.h"
#include "support/FixedFileChooser.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "export/ExportWindow.h"
#include "imagetools/ImageToolWindows.h"
#include "mainwindow/SettingControls.h"
#include "mainwindow/formats/DesignFileContainer.h"
#include "qrcontent/forms/QrFormPanels.h"
#include "model/SKTImage.h"
#include "model/QrCodeBarcode.h"
#include "model/SKTSignature.h"
#include "output/JobPrinter.h"
#include "output/PDF_Export.h"
#include "output/PrintInfo.h"
#include "output/Print_Wnd.h"
#include "platform/FileChooser.h"
#include "progress/ProgressRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A small PNG of one colour.
QString writePicture(const QString& path, Qt::GlobalColor colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "PNG");
    return path;
}

std::shared_ptr<SKTImage> addPicture(BuiltWindow& w, const QString& path, const tw::Rect& bounds) {
    auto picture = std::make_shared<SKTImage>();
    picture->setFilePath(path);
    picture->setBounds(bounds);
    w.document->addInGraphics(picture);
    return picture;
}

struct GoneSource : ::testing::Test {
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    std::unique_ptr<BuiltWindow> w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller; // the first window's; rebuild() makes others
    SeriesFolderGuard series;
    QTemporaryDir out, pictures;
    std::shared_ptr<QueuedChooser> chooser = std::make_shared<QueuedChooser>();
    std::shared_ptr<tw::FileChooser> previousChooser = tw::setFileChooser(chooser);
    // The post-export boxes shown.
    QStringList boxMessages;

    void SetUp() override {
        setPrintInfo(sharedPrintInfo());
        c.Designing_Mode_Select();
    }
    void TearDown() override {
        Wait_For_Progress_Jobs(60000);
        tw::setFileChooser(previousChooser);
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
        Data_From_Excel_Window() = SpreadsheetTable{};
    }

    void noteBox(QDialog& dialog) {
        if (auto* message = dialog.findChild<QLabel*>(QStringLiteral("_open_log_message")))
            boxMessages << message->text();
    }

    // Export through the toolbar item as PNG into `out`, one file per record or the one label.
    void exportLabels(bool perRecord) {
        runner->script = [this, perRecord](QDialog& dialog) {
            auto* sheet = dynamic_cast<ExportWindow*>(&dialog);
            if (!sheet) {
                noteBox(dialog);
                return 0;
            }
            sheet->Export_Dest_Path->setPlainText(out.path());
            sheet->ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
            if (sheet->Export_with_batch_chk->isEnabled() && sheet->Export_with_batch_chk->isChecked() != perRecord)
                sheet->Export_with_batch_chk->click();
            sheet->export_btn_on_export_image->click();
            return sheet->result();
        };
        w->find<QAction>("Export_Toolbar_Item")->trigger();
        ASSERT_TRUE(Wait_For_Progress_Jobs(120000));
    }

    // The PDF of all records (or of the one label) through the PDF toolbar item, into `out`.
    void exportPdf(bool perRecord) {
        chooser->answers.push_back(out.path());
        runner->script = [this, perRecord](QDialog& dialog) {
            auto* window = dynamic_cast<PDF_Export*>(&dialog);
            if (!window) {
                noteBox(dialog);
                return 0;
            }
            if (window->print_with_batch_chk->isEnabled() && window->print_with_batch_chk->isChecked() != perRecord)
                window->print_with_batch_chk->click();
            window->ok_btn->click();
            Wait_For_Progress_Jobs(120000);
            return 0;
        };
        w->find<QAction>("PDF_Toolbar_Item")->trigger();
        ASSERT_TRUE(Wait_For_Progress_Jobs(120000));
    }

    // Print through the toolbar item into the test printer's file in `out`, every record or the
    // one label.
    void printLabels(bool perRecord) {
        setInstalledPrintersForTests(QStringList{QStringLiteral("Test Printer")});
        setJobPrinterFileForTests(out.filePath(QStringLiteral("printed.pdf")));
        runner->script = [this, perRecord](QDialog& dialog) {
            auto* window = dynamic_cast<Print_Wnd*>(&dialog);
            if (!window) {
                noteBox(dialog);
                return 0;
            }
            if (window->print_with_batch_chk->isEnabled() && window->print_with_batch_chk->isChecked() != perRecord)
                window->print_with_batch_chk->click();
            window->print_btn->click();
            Wait_For_Progress_Jobs(120000);
            return 0;
        };
        w->find<QAction>("Print_Toolbar_Item")->trigger();
        ASSERT_TRUE(Wait_For_Progress_Jobs(120000));
        setJobPrinterFileForTests(QString());
        setInstalledPrintersForTests(std::nullopt);
    }

    // A new window with the design `make` puts on it, its records counted.
    void rebuild(const std::function<void(GoneSource&)>& make) {
        w.reset();
        w = buildWindow(Edition::Full);
        Data_Folder_Path = series.path();
        for (const QString& name : Get_datasheet_File_Name_Array(Data_Folder_Path))
            QFile::remove(Series_File_Path(Data_Folder_Path, name));
        w->controller->Designing_Mode_Select();
        make(*this);
        w->controller->Check_Series_Or_Excel_Use_or_not();
    }

    QStringList written() const {
        QStringList all;
        for (const QString& folder : QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& file : filesIn(out.filePath(folder)))
                all << folder + QLatin1Char('/') + file;
        return all + filesIn(out.path());
    }
};

// The three kinds of bound object, the bound series first: a barcode, a text beside a text
// whose series stays, a picture whose series holds picture paths. Record 2 is on the label.
struct BoundKind {
    const char* what;
    QString series;
    std::function<void(GoneSource&)> design;
};

const BoundKind kKinds[] = {
    {"barcode", QStringLiteral("MISS"),
     [](GoneSource& t) {
         writeSeries(QStringLiteral("MISS"), 4, QStringLiteral("MS-"));
         addSeriesBarcode(*t.w, QStringLiteral("MISS"), {20, 60, 160, 80});
     }},
    {"text beside a kept text", QStringLiteral("MTXT"),
     [](GoneSource& t) {
         writeSeries(QStringLiteral("MTXT"), 4, QStringLiteral("TX-"));
         writeSeries(QStringLiteral("KEEP"), 4, QStringLiteral("KP-"));
         addSeriesText(*t.w, QStringLiteral("MTXT"));
         addSeriesText(*t.w, QStringLiteral("KEEP"), {10, 40, 120, 24});
     }},
    {"picture", QStringLiteral("MPIC"),
     [](GoneSource& t) {
         QStringList paths;
         for (int i = 1; i <= 4; ++i)
             paths << writePicture(t.pictures.filePath(QStringLiteral("p%1.png").arg(i)), i % 2 ? Qt::red : Qt::blue);
         Write_Series(Data_Folder_Path, QStringLiteral("MPIC"), paths);
         auto picture = addPicture(*t.w, paths.front(), {10, 10, 40, 30});
         picture->data_source_type = 1;
         picture->batch_list_name = QStringLiteral("MPIC");
     }},
};

// What becomes of the series after record 2 was chosen: deleted (as the series wizard's Delete,
// or a design taken to another computer), or its file replaced by bytes that are not UTF-8.
struct Fault {
    const char* what;
    std::function<void(const QString&)> apply;
    QString told;
};

const Fault kFaults[] = {
    {"deleted", [](const QString& name) { QFile::remove(Series_File_Path(Data_Folder_Path, name)); },
     QStringLiteral("does not exist.")},
    {"unreadable", [](const QString& name) { writeBytes(Series_File_Path(Data_Folder_Path, name), "\xC3\x28\n\xFF\n"); },
     QStringLiteral("cannot be read.")},
};

// Every road of every kind: the series is named, nothing is written and nothing is called done.
TEST_F(GoneSource, ASeriesGoneOrUnreadableIsNamedAndNothingIsWritten) {
    const struct {
        const char* what;
        std::function<void(GoneSource&)> run;
    } roads[] = {
        {"one file per record", [](GoneSource& t) { t.exportLabels(true); }},
        {"the one label", [](GoneSource& t) { t.exportLabels(false); }},
        {"PDF of all records", [](GoneSource& t) { t.exportPdf(true); }},
        {"PDF of the one label", [](GoneSource& t) { t.exportPdf(false); }},
    };
    for (const BoundKind& kind : kKinds) {
        for (const Fault& fault : kFaults) {
            rebuild(kind.design);
            chooseRecord(*w, 1);
            fault.apply(kind.series);
            for (const auto& road : roads) {
                SCOPED_TRACE(std::string(kind.what) + ", " + fault.what + ", " + road.what);
                QDir(out.path()).removeRecursively();
                QDir().mkpath(out.path());
                const size_t shown = alerts->shown().size();
                boxMessages.clear();

                road.run(*this);

                const QStringList told = alerts->messages().mid(qsizetype(shown));
                ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
                const QString named = QStringLiteral("The series \u201C%1\u201D %2").arg(kind.series, fault.told);
                EXPECT_TRUE(told.front().contains(named)) << told.front().toStdString();
                EXPECT_TRUE(told.front().contains(QStringLiteral("Nothing has been output.")));
                EXPECT_EQ(alerts->shown().back().request.buttons, QStringList{"OK"});
                EXPECT_TRUE(written().isEmpty()) << written().join(QLatin1Char(' ')).toStdString();
                EXPECT_TRUE(boxMessages.isEmpty()) << boxMessages.join(QLatin1Char('|')).toStdString();
            }
        }
    }
}

// An empty series (no bytes, or only line ends) is one empty value, not an unreadable file: the
// labels go out with the text empty beside the kept one.
TEST_F(GoneSource, AnEmptySeriesIsNoFault) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\n\n")}) {
        SCOPED_TRACE(bytes.size());
        QDir(out.filePath(QStringLiteral("Zelk Label"))).removeRecursively();
        rebuild([&bytes](GoneSource& t) {
            writeBytes(Series_File_Path(Data_Folder_Path, QStringLiteral("EMPTY")), bytes);
            writeSeries(QStringLiteral("KEEP"), 3, QStringLiteral("KP-"));
            addSeriesText(*t.w, QStringLiteral("EMPTY"));
            addSeriesText(*t.w, QStringLiteral("KEEP"), {10, 40, 120, 24});
        });
        const size_t shown = alerts->shown().size();
        exportLabels(true);
        EXPECT_EQ(alerts->shown().size(), shown) << alerts->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(filesIn(out.filePath(QStringLiteral("Zelk Label"))).size(), 3);
    }
}

// A picture object whose file is gone (the design keeps the path) goes out on no road: every
// label would lack it. The one label and the PDF name the file and write nothing.
TEST_F(GoneSource, APictureWhoseFileIsGoneIsNamedAndNothingIsWritten) {
    const struct {
        const char* what;
        std::function<void(GoneSource&)> run;
    } roads[] = {
        {"PNG", [](GoneSource& t) { t.exportLabels(false); }},
        {"PDF", [](GoneSource& t) { t.exportPdf(false); }},
    };
    const QString logo = writePicture(pictures.filePath(QStringLiteral("logo.png")), Qt::darkGreen);
    addPicture(*w, logo, {10, 10, 40, 30});
    c.Check_Series_Or_Excel_Use_or_not();
    QFile::remove(logo);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        const size_t shown = alerts->shown().size();
        road.run(*this);
        const QStringList told = alerts->messages().mid(qsizetype(shown));
        ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("The picture file \u201C%1\u201D is missing.").arg(logo)))
            << told.front().toStdString();
        EXPECT_TRUE(written().isEmpty()) << written().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(boxMessages.isEmpty());
    }
    // Put back, the label goes out.
    writePicture(logo, Qt::darkGreen);
    const size_t shown = alerts->shown().size();
    exportLabels(false);
    EXPECT_EQ(alerts->shown().size(), shown);
    EXPECT_EQ(written().size(), 1) << written().join(QLatin1Char(' ')).toStdString();
}

// A text bound to a workbook column the design's table does not have (a workbook of fewer
// columns taken in since) is named, rather than written empty on every label.
TEST_F(GoneSource, AWorkbookColumnTheTableDoesNotHaveIsNamed) {
    fillTable(3);
    addColumnText(*w, 1);
    addColumnText(*w, 2, {10, 70, 120, 24});
    c.Check_Series_Or_Excel_Use_or_not();
    exportLabels(true);
    const QStringList told = alerts->messages();
    ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("Column 2 of the design's workbook does not exist.")))
        << told.front().toStdString();
    EXPECT_TRUE(written().isEmpty()) << written().join(QLatin1Char(' ')).toStdString();
}

// A design saved with its series and picture, opened after both went: one message names them
// both, and the design is open with its objects, for the user to restore them.
TEST_F(GoneSource, OpeningADesignNamesItsGoneSeriesAndPictureFilesOnce) {
    writeSeries(QStringLiteral("MTXT"), 4, QStringLiteral("TX-"));
    writeSeries(QStringLiteral("KEEP"), 4, QStringLiteral("KP-"));
    addSeriesText(*w, QStringLiteral("MTXT"));
    addSeriesText(*w, QStringLiteral("KEEP"), {10, 40, 120, 24});
    const QString logo = writePicture(pictures.filePath(QStringLiteral("logo.png")), Qt::darkGreen);
    addPicture(*w, logo, {10, 70, 40, 30});
    c.Check_Series_Or_Excel_Use_or_not();
    chooseRecord(*w, 1);
    chooser->answers.push_back(out.filePath(QStringLiteral("design")));
    w->find<QAction>("Save_As_menu_item")->trigger();
    const QString file = out.filePath(QStringLiteral("design.zbs"));
    ASSERT_TRUE(QFile::exists(file));

    c.graphicView()->delete_all_control();
    QFile::remove(Series_File_Path(Data_Folder_Path, QStringLiteral("MTXT")));
    QFile::remove(logo);
    const size_t shown = alerts->shown().size();
    chooser->answers.push_back(file);
    w->find<QAction>("Open_menu_item")->trigger();

    const QStringList told = alerts->messages().mid(qsizetype(shown));
    ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("The series \u201CMTXT\u201D does not exist.\n")))
        << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("The picture file \u201C%1\u201D is missing.").arg(logo)));
    EXPECT_FALSE(told.front().contains(QStringLiteral("KEEP")));
    EXPECT_EQ(c.graphicView()->graphics().size(), 3u);
}

} // namespace

// Whether some pixel of `image` is `colour`, give or take a little blending.
bool shows(const QImage& image, QColor colour) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QColor p = argb.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                    std::abs(p.blue() - colour.blue()) <
                30)
                return true;
        }
    return false;
}

// A picture bound to a series of three paths, the second's file gone or no picture: the record is
// named with its path and reason before anything is written, Yes goes on without it, the end says
// so, and the other two labels carry their pictures, in order.
TEST_F(GoneSource, ARecordWhosePictureFileIsGoneOrUnreadableIsNamedAndLeftOut) {
    const struct {
        const char* what;
        std::function<void(const QString&)> apply;
        QString told, end;
    } faults[] = {
        {"missing", [](const QString&) {}, QStringLiteral("is missing"), QStringLiteral("its picture file is missing")},
        {"not a picture", [](const QString& path) { writeBytes(path, "no picture here\n"); },
         QStringLiteral("cannot be read"), QStringLiteral("its picture file cannot be read")},
    };
    const struct {
        const char* what;
        bool pdf;
    } roads[] = {{"one file per record", false}, {"PDF of all records", true}};
    for (const auto& fault : faults) {
        QString second;
        rebuild([&](GoneSource& t) {
            second = t.pictures.filePath(QStringLiteral("second.png"));
            QFile::remove(second);
            fault.apply(second);
            const QStringList paths{writePicture(t.pictures.filePath(QStringLiteral("first.png")), Qt::red), second,
                                    writePicture(t.pictures.filePath(QStringLiteral("third.png")), Qt::green)};
            Write_Series(Data_Folder_Path, QStringLiteral("PICS"), paths);
            auto picture = addPicture(*t.w, paths.front(), {10, 10, 40, 30});
            picture->data_source_type = 1;
            picture->batch_list_name = QStringLiteral("PICS");
        });
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(fault.what) + ", " + road.what);
            QDir(out.path()).removeRecursively();
            QDir().mkpath(out.path());
            boxMessages.clear();
            const size_t shown = alerts->shown().size();
            alerts->answer(0);

            road.pdf ? exportPdf(true) : exportLabels(true);

            const QStringList told = alerts->messages().mid(qsizetype(shown));
            ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(told.front().contains(QStringLiteral("\nRecord 2 \u201C")));
            EXPECT_TRUE(told.front().contains(
                QStringLiteral("\u201D: the picture file \u201C%1\u201D %2\n").arg(second, fault.told)))
                << told.front().toStdString();
            EXPECT_TRUE(told.front().endsWith(QStringLiteral("Do you want to go on without this record?")));
            EXPECT_FALSE(told.front().contains(QStringLiteral("Record 1")));
            EXPECT_FALSE(told.front().contains(QStringLiteral("Record 3")));
            const QString end = QStringLiteral("Labels have been exported without 1 record: %1.").arg(fault.end);
            ASSERT_EQ(boxMessages.size(), 1);
            EXPECT_TRUE(boxMessages.front().startsWith(end)) << boxMessages.front().toStdString();

            QList<QImage> labels;
            if (road.pdf) {
                const QStringList files = written();
                ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
                const QString pdf = out.filePath(files.front());
                ASSERT_EQ(pdfreadback::pageCount(pdf), 2);
                for (int page = 1; page <= 2; ++page) {
                    const QString base = out.filePath(QStringLiteral("page%1").arg(page));
                    pdfreadback::run(QStringLiteral("pdftoppm"),
                                     {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                      QString::number(page), QStringLiteral("-l"), QString::number(page),
                                      QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
                    labels << QImage(base + QStringLiteral(".png"));
                }
            } else {
                const QStringList files = written();
                ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
                for (const QString& file : files)
                    labels << QImage(out.filePath(file));
                // The files' names do not follow the records' order: record 1's red first.
                if (shows(labels[1], Qt::red))
                    labels.swapItemsAt(0, 1);
            }
            ASSERT_EQ(labels.size(), 2);
            EXPECT_TRUE(shows(labels[0], Qt::red));
            EXPECT_FALSE(shows(labels[0], Qt::green));
            EXPECT_TRUE(shows(labels[1], Qt::green));
            EXPECT_FALSE(shows(labels[1], Qt::red));
        }
    }
}

// A signature, a fingerprint and the label's background picture, each chosen through its Browse…
// button, the design saved and the file deleted before the design is opened again: opening names
// the file once, and every output names it and writes nothing rather than labels without it.
// Put back, the label goes out with it.
TEST_F(GoneSource, ASignatureOrBackgroundPictureWhoseFileIsGoneIsNamedAndNothingIsWritten) {
    const auto signature = [](const char* tool) {
        return [tool](GoneSource& t) {
            t.w->find<QPushButton>(tool)->click();
            ASSERT_EQ(t.w->document->graphics().size(), 1u);
            QAction* select = nullptr;
            for (QAction* entry : t.w->controller->graphicView()->makeContextMenu()->actions())
                if (entry->text().startsWith(QLatin1String("Select ")))
                    select = entry;
            ASSERT_NE(select, nullptr);
            select->trigger();
            auto* browse = t.w->find<QPushButton>("Sign_Browse_btn");
            ASSERT_TRUE(browse->isVisible() && browse->isEnabled()) << select->text().toStdString();
            browse->click();
        };
    };
    const auto objectTold = [](const QString& path) {
        return QStringLiteral("The picture file \u201C%1\u201D is missing.").arg(path);
    };
    const struct {
        const char* what;
        std::function<void(GoneSource&)> choose;
        std::function<QString(const QString&)> openingTold, outputTold;
    } cases[] = {
        {"signature", signature("Sign_Tool_btn"), objectTold, objectTold},
        {"fingerprint", signature("FP_Tool_btn"), objectTold, objectTold},
        {"background",
         [](GoneSource& t) {
             auto* fill = t.w->find<QCheckBox>("Card_fill_chk");
             if (!fill->isChecked())
                 fill->click();
             t.w->find<QRadioButton>("Card_Image_fill_rd")->click();
             t.w->find<QPushButton>("Card_Image_Browse_btn")->click();
         },
         // As the label panel names a picture it cannot read.
         [](const QString& path) {
             return QStringLiteral("The picture \"%1\" could not be read.").arg(QFileInfo(path).fileName());
         },
         [](const QString& path) {
             return QStringLiteral("The background picture file \u201C%1\u201D is missing.").arg(path);
         }},
    };
    const struct {
        const char* what;
        std::function<void(GoneSource&)> run;
    } roads[] = {
        {"PNG", [](GoneSource& t) { t.exportLabels(false); }},
        {"PDF", [](GoneSource& t) { t.exportPdf(false); }},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.what);
        const QString picture = writePicture(pictures.filePath(QStringLiteral("chosen.png")), Qt::darkGreen);
        // A refused PDF export leaves the folder it would have asked for.
        chooser->answers.clear();
        QDir(out.path()).removeRecursively();
        QDir().mkpath(out.path());
        rebuild([&](GoneSource& t) {
            t.chooser->answers.push_back(picture);
            kind.choose(t);
        });
        ASSERT_TRUE(chooser->answers.empty());
        const QString file = pictures.filePath(QStringLiteral("design.zbs"));
        QFile::remove(file);
        chooser->answers.push_back(pictures.filePath(QStringLiteral("design")));
        w->find<QAction>("Save_As_menu_item")->trigger();
        ASSERT_TRUE(QFile::exists(file));
        QFile::remove(picture);

        size_t shown = alerts->shown().size();
        chooser->answers.push_back(file);
        w->find<QAction>("Open_menu_item")->trigger();
        QStringList told = alerts->messages().mid(qsizetype(shown));
        ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(told.front().contains(kind.openingTold(picture))) << told.front().toStdString();

        for (const auto& road : roads) {
            SCOPED_TRACE(road.what);
            shown = alerts->shown().size();
            boxMessages.clear();
            road.run(*this);
            told = alerts->messages().mid(qsizetype(shown));
            ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(told.front().contains(kind.outputTold(picture))) << told.front().toStdString();
            EXPECT_TRUE(told.front().contains(QStringLiteral("Nothing has been output.")));
            EXPECT_TRUE(written().isEmpty()) << written().join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(boxMessages.isEmpty()) << boxMessages.join(QLatin1Char('|')).toStdString();
        }

        // Put back, the label goes out with it.
        writePicture(picture, Qt::darkGreen);
        shown = alerts->shown().size();
        exportLabels(false);
        EXPECT_EQ(alerts->shown().size(), shown) << alerts->messages().join(QLatin1Char('|')).toStdString();
        const QStringList files = written();
        ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(shows(QImage(out.filePath(files.front())), Qt::darkGreen));
    }
}

namespace {

// The design saved as "design.zbs" beside the pictures through Save As, then `fault` done to
// `file`, then opened again through Open: what the opening said.
QStringList saveFaultAndOpen(GoneSource& t, const QString& file, const std::function<void(const QString&)>& fault) {
    const QString design = t.pictures.filePath(QStringLiteral("design.zbs"));
    QFile::remove(design);
    t.chooser->answers.push_back(t.pictures.filePath(QStringLiteral("design")));
    t.w->find<QAction>("Save_As_menu_item")->trigger();
    EXPECT_TRUE(QFile::exists(design));
    fault(file);
    const size_t shown = t.alerts->shown().size();
    t.chooser->answers.push_back(design);
    t.w->find<QAction>("Open_menu_item")->trigger();
    return t.alerts->messages().mid(qsizetype(shown));
}

// What becomes of a file the design names: gone, overwritten with text, or cut short.
struct FileFault {
    const char* what;
    std::function<void(const QString&)> apply;
    QString told;
};

const FileFault kFileFaults[] = {
    {"gone", [](const QString& path) { QFile::remove(path); }, QStringLiteral("is missing")},
    {"no picture", [](const QString& path) { writeBytes(path, "no picture here\n"); },
     QStringLiteral("cannot be read")},
    {"cut short",
     [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.resize(40);
     },
     QStringLiteral("cannot be read")},
};

} // namespace

// A QR code bound to a series, drawn afresh for each record with its logo, a fixed picture and a
// signature: the design saved, the file gone, overwritten or cut short, the design opened again.
// Opening names the file once; every output names it and writes nothing, rather than QR codes
// without their logo or a file's icon where the picture was. Put back, the labels carry it.
TEST_F(GoneSource, AQrLogoPictureOrSignatureWithoutItsPictureIsNamedAndNothingIsWritten) {
    const struct {
        const char* what;
        QString named;
        std::function<void(GoneSource&, const QString&)> design;
    } kinds[] = {
        {"QR logo of a bound QR code", QStringLiteral("The QR logo file \u201C%1\u201D %2."),
         [](GoneSource& t, const QString& file) {
             writeSeries(QStringLiteral("QRS"), 2, QStringLiteral("QR-"));
             auto code = addSeriesBarcode(*t.w, QStringLiteral("QRS"), {20, 20, 140, 140});
             code->linear_or_2d = 1;
             code->barcode_font_index = kQrCodeSymbologyIndex;
             code->Set_QR_Logo_VAR(true, file);
         }},
        {"fixed picture", QStringLiteral("The picture file \u201C%1\u201D %2."),
         [](GoneSource& t, const QString& file) { addPicture(*t.w, file, {10, 10, 40, 30}); }},
        {"signature", QStringLiteral("The picture file \u201C%1\u201D %2."),
         [](GoneSource& t, const QString& file) {
             auto signature = std::make_shared<SKTSignature>();
             signature->setBounds({10, 10, 40, 30});
             signature->setFilePath(file);
             t.w->document->addInGraphics(signature);
         }},
    };
    const struct {
        const char* what;
        std::function<void(GoneSource&)> run;
    } roads[] = {
        {"PNG of every record", [](GoneSource& t) { t.exportLabels(true); }},
        {"PNG of the one label", [](GoneSource& t) { t.exportLabels(false); }},
        {"PDF of every record", [](GoneSource& t) { t.exportPdf(true); }},
        {"print", [](GoneSource& t) { t.printLabels(true); }},
    };
    for (const auto& kind : kinds) {
        for (const FileFault& fault : kFileFaults) {
            SCOPED_TRACE(std::string(kind.what) + ", " + fault.what);
            const QString file = writePicture(pictures.filePath(QStringLiteral("logo.png")), Qt::red);
            rebuild([&](GoneSource& t) { kind.design(t, file); });
            const QString named = kind.named.arg(file, fault.told);

            QStringList told = saveFaultAndOpen(*this, file, fault.apply);
            ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(told.front().contains(named)) << told.front().toStdString();

            for (const auto& road : roads) {
                SCOPED_TRACE(road.what);
                QDir(out.path()).removeRecursively();
                QDir().mkpath(out.path());
                chooser->answers.clear();
                boxMessages.clear();
                const size_t shown = alerts->shown().size();
                road.run(*this);
                told = alerts->messages().mid(qsizetype(shown));
                ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
                EXPECT_TRUE(told.front().contains(named)) << told.front().toStdString();
                EXPECT_TRUE(told.front().contains(QStringLiteral("Nothing has been output.")));
                EXPECT_TRUE(written().isEmpty()) << written().join(QLatin1Char(' ')).toStdString();
                EXPECT_TRUE(boxMessages.isEmpty()) << boxMessages.join(QLatin1Char('|')).toStdString();
            }

            // Put back, every label goes out with it.
            QDir(out.path()).removeRecursively();
            QDir().mkpath(out.path());
            writePicture(file, Qt::red);
            const size_t shown = alerts->shown().size();
            exportLabels(true);
            EXPECT_EQ(alerts->shown().size(), shown) << alerts->messages().join(QLatin1Char('|')).toStdString();
            const QStringList files = written();
            ASSERT_FALSE(files.isEmpty());
            for (const QString& label : files)
                EXPECT_TRUE(shows(QImage(out.filePath(label)), Qt::red)) << label.toStdString();
        }
    }
}

// A picture read while the design is open keeps what was read when its file is overwritten
// afterwards: the label goes out with it, as it shows on the canvas.
TEST_F(GoneSource, APictureReadBeforeItsFileChangedKeepsWhatWasRead) {
    const QString file = writePicture(pictures.filePath(QStringLiteral("photo.png")), Qt::red);
    addPicture(*w, file, {10, 10, 40, 30});
    c.Check_Series_Or_Excel_Use_or_not();
    writeBytes(file, "no picture here\n");
    exportLabels(false);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();
    const QStringList files = written();
    ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(shows(QImage(out.filePath(files.front())), Qt::red));
}

namespace {

// The picture library answering one path.
struct LibraryAnswer : ImageToolWindows {
    QString path;
    void Open_Cropping_Tool() override {}
    QString Open_Image_Library_Window(const QString&) override { return path; }
};

} // namespace

// The barcode setting mode's QR code and the advanced QR mode's, each with a logo chosen through
// the picture library, whose file is then gone, overwritten or cut short. The setting saved and
// opened again names the logo once (the advanced QR mode keeps no file, so there its logo can only
// go); every output of the mode names it and opens no window, rather than a QR code without its
// logo. Put back, the export carries it.
TEST_F(GoneSource, APanelQrLogoWithoutItsPictureIsNamedAndNothingIsOutput) {
    auto library = std::make_shared<LibraryAnswer>();
    const std::shared_ptr<ImageToolWindows> previousLibrary = setImageToolWindows(library);
    SKTWindowController& k = *w->controller;
    k.Set_Text_Change_Notification();
    const struct {
        const char* what;
        bool setting;
        std::function<void()> make;
    } modes[] = {
        {"barcode setting", true,
         [&] {
             k.Barcode_Mode_Select();
             QComboBox* popup = k.barcode.barcodeTypePopup;
             const int qr = popup->findText(QStringLiteral("QR Code"));
             popup->setCurrentIndex(qr);
             emit popup->activated(qr);
             k.barcode.dataText_2D->setPlainText(QStringLiteral("TW-LOGO-7"));
             k.textDidChange(k.barcode.dataText_2D);
             if (!k.settings().Use_Logo_chk->isChecked())
                 k.settings().Use_Logo_chk->click();
             k.barcode.Use_Browse_Logo_Btn->click();
         }},
        {"advanced QR", false,
         [&] {
             k.Advance_QR_Mode_Select();
             k.advancedQr().qrForms().text->Text_Field->setPlainText(QStringLiteral("TW-LOGO-7"));
             if (!k.advQr.ADV_QR_Use_Logo_chk->isChecked())
                 k.advQr.ADV_QR_Use_Logo_chk->click();
             k.advQr.ADV_QR_Use_Browse_Logo_Btn->click();
         }},
    };
    const char* const roads[] = {"Export_Toolbar_Item", "PDF_Toolbar_Item", "Print_Toolbar_Item",
                                 "Mail_Toolbar_Item", "Copy_Toolbar_Item"};
    for (const auto& mode : modes) {
        for (const FileFault& fault : kFileFaults) {
            SCOPED_TRACE(std::string(mode.what) + ", " + fault.what);
            const QString file = writePicture(pictures.filePath(QStringLiteral("logo.png")), Qt::red);
            library->path = file;
            const QString named = QStringLiteral("The QR logo file \u201C%1\u201D %2.").arg(file, fault.told);
            if (mode.setting) {
                mode.make();
                const QStringList told = saveFaultAndOpen(*this, file, fault.apply);
                ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
                EXPECT_TRUE(told.front().contains(named)) << told.front().toStdString();
            } else if (QLatin1String(fault.what) == QLatin1String("gone")) {
                mode.make();
                fault.apply(file);
            } else {
                // A logo read once is kept, and a file that holds no picture is refused when it
                // is chosen: the advanced QR mode, which keeps no file, has no other road to it.
                continue;
            }
            for (const char* road : roads) {
                SCOPED_TRACE(road);
                QDir(out.path()).removeRecursively();
                QDir().mkpath(out.path());
                runner->ran.clear();
                runner->script = exportBarcodesAsPngInto(out.path());
                const size_t shown = alerts->shown().size();
                w->find<QAction>(road)->trigger();
                ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
                const QStringList told = alerts->messages().mid(qsizetype(shown));
                ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
                EXPECT_TRUE(told.front().contains(named)) << told.front().toStdString();
                EXPECT_TRUE(told.front().contains(QStringLiteral("Nothing has been output.")));
                EXPECT_TRUE(runner->ran.empty()) << runner->ran.front().toStdString();
                EXPECT_TRUE(filesIn(out.path()).isEmpty());
            }

            // Put back, the export carries it.
            writePicture(file, Qt::red);
            QDir(out.path()).removeRecursively();
            QDir().mkpath(out.path());
            runner->script = exportBarcodesAsPngInto(out.path());
            const size_t shown = alerts->shown().size();
            w->find<QAction>("Export_Toolbar_Item")->trigger();
            ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
            EXPECT_EQ(alerts->shown().size(), shown) << alerts->messages().join(QLatin1Char('|')).toStdString();
            const QStringList files = filesIn(out.path());
            ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(shows(QImage(out.filePath(files.front())), Qt::red));
        }
    }
    setImageToolWindows(previousLibrary);
}

// A barcode setting saved on another installation names a shipped logo in that installation's
// resource folder: opened here, it draws this installation's logo and has nothing to name.
TEST_F(GoneSource, ABarcodeSettingsShippedLogoFollowsThisInstallation) {
    const QString shipped = QDir(Resource_Path).filePath(QStringLiteral("qr_logo/Heart.png"));
    ASSERT_TRUE(QFileInfo(shipped).isFile()) << shipped.toStdString();
    auto library = std::make_shared<LibraryAnswer>();
    library->path = shipped;
    const std::shared_ptr<ImageToolWindows> previousLibrary = setImageToolWindows(library);
    SKTWindowController& k = *w->controller;
    k.Set_Text_Change_Notification();
    k.Barcode_Mode_Select();
    QComboBox* popup = k.barcode.barcodeTypePopup;
    const int qr = popup->findText(QStringLiteral("QR Code"));
    popup->setCurrentIndex(qr);
    emit popup->activated(qr);
    k.settings().Use_Logo_chk->click();
    k.barcode.Use_Browse_Logo_Btn->click();
    setImageToolWindows(previousLibrary);
    ASSERT_EQ(k.USE_QR_LOGO_PATH, shipped);

    const QString file = pictures.filePath(QStringLiteral("setting.zbs"));
    chooser->answers.push_back(pictures.filePath(QStringLiteral("setting")));
    w->find<QAction>("Save_As_menu_item")->trigger();
    std::optional<tw::PlistArray> items = Load_Design_File_Array(file);
    ASSERT_TRUE(items && items->size() > 57);
    ASSERT_EQ(items->at(57).toString(), shipped);
    (*items)[57] = tw::PlistValue(QStringLiteral("/opt/elsewhere/share/tagwright/qr_logo/Heart.png"));
    ASSERT_EQ(Write_Design_File(file, *items).status, DesignWriteStatus::Written);

    k.USE_QR_LOGO_IMG = tw::Picture();
    const size_t shown = alerts->shown().size();
    chooser->answers.push_back(file);
    w->find<QAction>("Open_menu_item")->trigger();
    EXPECT_EQ(alerts->shown().size(), shown) << alerts->messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(k.USE_QR_LOGO_PATH).canonicalFilePath(), QFileInfo(shipped).canonicalFilePath());
    EXPECT_TRUE(k.USE_QR_LOGO_IMG.isValid());
}
