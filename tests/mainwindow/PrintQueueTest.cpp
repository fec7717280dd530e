// The print window printing through a real print queue: PrintQueue.sh starts a print service of
// its own with a PDF queue writing into a folder of the run's, and names both here.
#include "PrintScene.h"
#include "support/KeyboardUser.h"
#include "support/PdfReadBack.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace printscene;

// The PDF the queue wrote, once the service has finished it (empty after `waitMs`).
QString finishedPdf(const QString& folder, int pages, int waitMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        if (files.size() == 1 && pdfreadback::pageCount(files.first().filePath()) == pages)
            return files.first().filePath();
        QThread::msleep(200);
    }
    return QString();
}

// The jobs `queue` has taken so far, finished or not, as the print service lists them.
int jobsTaken(const QString& queue) {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue});
    if (!lpstat.waitForFinished(30000))
        return -1;
    return int(QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// Waits until the queue has written a PDF of `pages` pages (every job has the design's name, so
// each one printed takes the place of the one before); false after `waitMs`.
bool printedPages(const QString& folder, int pages, int waitMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            if (pdfreadback::pageCount(file.filePath()) == pages)
                return true;
        QThread::msleep(200);
    }
    return false;
}

TEST(PrintQueue, SevenLabelsOnTwoSheetsThroughTheQueue) {
    const QString queue = qEnvironmentVariable("TAGWRIGHT_TEST_CUPS_QUEUE");
    const QString output = qEnvironmentVariable("TAGWRIGHT_TEST_CUPS_OUTPUT");
    if (queue.isEmpty() || output.isEmpty())
        GTEST_SKIP() << "no print queue: run through PrintQueue.sh, which starts the print service";
    PrintScene scene;
    // The system's printers and a real job, not the test file.
    setInstalledPrintersForTests(std::nullopt);
    setJobPrinterFileForTests(QString());
    scene.designLabel();
    QList<QRectF> cells;
    scene.open([&](Print_Wnd& p) {
        const int index = p.Printer_ComboBox->findText(queue);
        ASSERT_GE(index, 0) << "the queue is not among the installed printers";
        p.Printer_ComboBox->setCurrentIndex(index);
        EXPECT_EQ(printInfoPrinter(), queue);
        type(p.Row_Text, QStringLiteral("2"));
        type(p.Col_Text, QStringLiteral("3"));
        type(p.horz_mar_Text, QStringLiteral("2"));
        type(p.Total_Text, QStringLiteral("7"));
        ASSERT_TRUE(printAndWait(p));
        cells = laidOutCells(p, 2, 3);
    });
    EXPECT_TRUE(scene.alerts->messages().isEmpty()) << qPrintable(scene.alerts->messages().join('|'));
    const QString pdf = finishedPdf(output, 2, 60000);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF of two pages into " << qPrintable(output);
    // The paper of the page setup: A4 portrait.
    const QString info = pdfreadback::run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << qPrintable(info);
    const QString v = QStringLiteral("SHELF-7");
    EXPECT_EQ(pdfreadback::valuesInCells(pdf, 1, scene.dir.path(), cells), QStringList({v, v, v, v, v, v}));
    EXPECT_EQ(pdfreadback::valuesInCells(pdf, 2, scene.dir.path(), cells), QStringList({v, "", "", "", "", ""}));
}

} // namespace

namespace {

// Copies typed and Enter pressed print them through the queue; copies refused by Enter print
// nothing, neither the copies shown before nor one: the queue takes the two jobs asked for.
TEST(PrintQueue, EnterPrintsTheCopiesTypedAndNothingAfterARefusal) {
    const QString queue = qEnvironmentVariable("TAGWRIGHT_TEST_CUPS_QUEUE");
    const QString output = qEnvironmentVariable("TAGWRIGHT_TEST_CUPS_OUTPUT");
    if (queue.isEmpty() || output.isEmpty())
        GTEST_SKIP() << "no print queue: run through PrintQueue.sh, which starts the print service";
    PrintScene scene;
    setInstalledPrintersForTests(std::nullopt);
    setJobPrinterFileForTests(QString());
    scene.designLabel();
    const int before = jobsTaken(queue);
    ASSERT_GE(before, 0) << "lpstat did not answer";
    scene.open([&](Print_Wnd& p) {
        const int index = p.Printer_ComboBox->findText(queue);
        ASSERT_GE(index, 0) << "the queue is not among the installed printers";
        p.Printer_ComboBox->setCurrentIndex(index);
        for (const char* copies : {"3", "0", "1.000", "2"}) {
            // A job's progress panel had the keyboard while it ran.
            ASSERT_TRUE(showActive(p));
            clickInto(p.Copies_Text);
            typeIntoFocus(QLatin1String(copies), Qt::Key_Return);
            ASSERT_TRUE(Wait_For_Progress_Jobs(60000));
            if (QLatin1String(copies) == QLatin1String("3"))
                EXPECT_TRUE(printedPages(output, 3, 60000)) << "no PDF of three pages in " << qPrintable(output);
        }
        p.hide();
    });
    EXPECT_EQ(scene.alerts->messages().join(QLatin1Char('|')),
              QStringLiteral("Copies must be a whole number between 1 and 999.|Copies must be a whole number "
                             "between 1 and 999. Type its digits alone, with no dot or comma between them."));
    // A job reaches the service before its progress ends.
    EXPECT_EQ(jobsTaken(queue), before + 2);
    EXPECT_TRUE(printedPages(output, 2, 60000)) << "no PDF of two pages in " << qPrintable(output);
}

} // namespace
