// The barcode setting mode's Copy on the real window: the clipboard's PDF and file URL, read
// back with independent tools.
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/ScriptedAlerts.h"

#include "platform/ProcessTempFolder.h"

#include <QClipboard>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString kPdf = QStringLiteral("application/pdf");

void choose(SKTWindowController& c, const QString& symbology) {
    const int index = c.barcode.barcodeTypePopup->findText(symbology);
    ASSERT_GE(index, 0) << symbology.toStdString();
    c.barcode.barcodeTypePopup->setCurrentIndex(index);
}

int run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The clipboard's PDF rendered at 300 dpi and decoded.
QString decodeClipboardPdf() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("copied.pdf"));
    QFile f(pdf);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("<no file>");
    f.write(QGuiApplication::clipboard()->mimeData()->data(kPdf));
    f.close();
    if (run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}) != 0)
        return QStringLiteral("<qpdf --check failed>");
    const QString stem = dir.filePath(QStringLiteral("page"));
    if (run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem}) != 0)
        return QStringLiteral("<pdftoppm failed>");
    const QImage page(stem + QStringLiteral(".png"));
    return testdecode::decode(testdecode::onWhite(page, 40)).text;
}

TEST(CopyCommand, AnInvalidValueLeavesTheClipboardAlone) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    ScopedScriptedAlerts alerts;
    QGuiApplication::clipboard()->setText(QStringLiteral("kept text"));
    choose(c, QStringLiteral("EAN-13"));
    c.barcode.dataText->setText(QStringLiteral("not digits"));
    c.barcodeSetting().goButtonActionPerformed();
    c.Copy_Button();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept text"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(kPdf));
    ASSERT_EQ(alerts->shown().size(), 1u);
    EXPECT_EQ(alerts->shown()[0].request.message.trimmed(),
              QStringLiteral("Invalid barcode value or value is too long.\nEAN-13 takes digits only"));
}

TEST(CopyCommand, PdfAndItsFileDecodeToTheValue) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    ScopedScriptedAlerts alerts;
    struct Case {
        const char* symbology;
        const char* value;
        bool twoD;
    };
    for (const Case& k : {Case{"EAN-13", "400638133393", false}, Case{"QR Code", "Copied QR", true}}) {
        SCOPED_TRACE(k.symbology);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        choose(c, QString::fromLatin1(k.symbology));
        if (k.twoD)
            c.barcode.dataText_2D->setPlainText(QString::fromLatin1(k.value));
        else
            c.barcode.dataText->setText(QString::fromLatin1(k.value));
        c.barcodeSetting().goButtonActionPerformed();
        // The paste item follows the clipboard, which now holds no label objects.
        c.toolbar.Paste_menu_item->setEnabled(true);
        c.Copy_Button();
        EXPECT_FALSE(c.toolbar.Paste_menu_item->isEnabled());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_TRUE(data->hasFormat(kPdf));
        ASSERT_EQ(data->urls().size(), 1);
        const QString path = data->urls()[0].toLocalFile();
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("barcode.pdf"));
        const QString folder = QFileInfo(path).absolutePath();
        EXPECT_EQ(folder, QFileInfo(tw::processTempFolder()).absoluteFilePath());
        struct stat st {};
        ASSERT_EQ(::stat(folder.toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), data->data(kPdf));
        // An EAN-13 value is given without its check digit.
        const QString decoded = decodeClipboardPdf();
        EXPECT_TRUE(decoded.startsWith(QString::fromLatin1(k.value))) << decoded.toStdString();
        ASSERT_FALSE(alerts->shown().empty());
        EXPECT_EQ(alerts->shown().back().request.message.trimmed(),
                  QStringLiteral("Barcode is copied successfully.\nNow you can paste it in other applications."));
    }
}

// Runs last in this program: it removes the process's temporary folder.
TEST(CopyCommand, ZFailedFileStillCopiesThePdf) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    ScopedScriptedAlerts alerts;
    choose(c, QStringLiteral("QR Code"));
    c.barcode.dataText_2D->setPlainText(QStringLiteral("no file"));
    c.barcodeSetting().goButtonActionPerformed();
    ASSERT_TRUE(QDir(tw::processTempFolder()).removeRecursively());
    c.Copy_Button();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data->hasFormat(kPdf));
    EXPECT_FALSE(data->hasUrls());
    EXPECT_EQ(decodeClipboardPdf(), QStringLiteral("no file"));
}

} // namespace
