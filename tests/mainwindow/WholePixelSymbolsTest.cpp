// Symbols written from the real window at the sizes and resolutions the fields take: a PDF417 and
// the narrowest bars read back by an independent decoder on every road (the clipboard's PDF
// rasterised as a reader would at 150, 300 and 600 dpi, the exported PNG, the label's PNG and PDF
// in the design mode), or refused before anything is written, naming the size the symbol needs.
#include "BarcodeExportScript.h"
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "canvas/SKTGraphicView.h"
#include "export/ExportWindow.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kPdf = QStringLiteral("application/pdf");
const QString kPdf417Value = QStringLiteral("Tagwright PDF417 test 12345");
const QString kRefused = QStringLiteral("Invalid barcode value or value is too long.\n");

struct Scene {
    struct Restore {
        ~Restore() {
            Barcode_Setting_Or_Designing_Mode = 0;
            USED_DPI_VALUE = 600;
        }
    } restore;
    QTemporaryDir out;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    std::unique_ptr<BuiltWindow> w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;

    Scene() {
        c.Set_Text_Change_Notification(); // as the program's launch does
        c.Barcode_Mode_Select();
    }

    template <typename T = QWidget> T* find(const char* name) { return w->find<T>(name); }

    void choose(const QString& title) {
        QComboBox* popup = c.barcode.barcodeTypePopup;
        const int index = popup->findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        popup->setCurrentIndex(index);
        emit popup->activated(index);
    }
    void resolution(const QString& dpi) {
        QComboBox* list = c.barcode.DPI_ComboBox;
        const int index = list->findText(dpi);
        ASSERT_GE(index, 0) << dpi.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    void type2D(const QString& text) {
        c.barcode.dataText_2D->setPlainText(text);
        c.textDidChange(c.barcode.dataText_2D);
    }
    void typeLinear(const QString& text) {
        c.barcode.dataText->setText(text);
        emit c.barcode.dataText->textEdited(text);
    }
    // The PDF417 of the issue at `dpi`, `width` x `height` points.
    void pdf417(const QString& dpi, const QString& width, const QString& height) {
        choose(QStringLiteral("PDF417"));
        type2D(kPdf417Value);
        resolution(dpi);
        typeKeysAndTab(find<QLineEdit>("Pdf_widthText_2D"), width);
        typeKeysAndTab(find<QLineEdit>("pdf_HeightText_2D"), height);
    }

    // The toolbar's Copy: the clipboard's PDF, empty when nothing was copied.
    QByteArray copied() {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        c.Copy_Button();
        return QGuiApplication::clipboard()->mimeData()->data(kPdf);
    }
    // The toolbar's Export as PNG into a fresh folder: the files written there.
    QStringList exported(const QString& folder) {
        QDir(out.path()).mkpath(folder);
        runner->script = exportBarcodesAsPngInto(QDir(out.path()).filePath(folder));
        find<QAction>("Export_Toolbar_Item")->trigger();
        QStringList files;
        for (const QString& name : QDir(out.filePath(folder)).entryList(QDir::Files))
            files << QDir(out.filePath(folder)).filePath(name);
        return files;
    }
    QString lastMessage() { return alerts->messages().isEmpty() ? QString() : alerts->messages().last(); }

    // The design mode's Export of the label as PNG into a fresh folder: the file's path, empty
    // when none was written.
    QString labelPng(const QString& folder) {
        const QString path = QDir(out.path()).filePath(folder);
        QDir().mkpath(path);
        runner->script = [path](QDialog& dialog) {
            auto* sheet = dynamic_cast<ExportWindow*>(&dialog);
            if (!sheet)
                return 0;
            sheet->Export_Dest_Path->setPlainText(path);
            sheet->ex_bar_image_type_combo->setCurrentText(QStringLiteral("png"));
            sheet->findChild<QPushButton*>(QStringLiteral("export_btn_on_export_image"))->click();
            return sheet->result();
        };
        c.Export_Button();
        const QStringList files = QDir(path).entryList(QDir::Files);
        return files.size() == 1 ? QDir(path).filePath(files.first()) : QString();
    }
    // The design mode's Copy of the label's objects: the clipboard's PDF.
    QByteArray labelPdf() {
        c.graphicView()->selectAll();
        c.graphicView()->copy();
        return QGuiApplication::clipboard()->mimeData()->data(kPdf);
    }
};

QString readPdf(const QByteArray& pdf, int dpi) {
    return testdecode::decode(testdecode::onWhite(pdfreadback::firstPageOf(pdf, dpi), 40)).text;
}

QString readPng(const QString& path) {
    return testdecode::decode(testdecode::onWhite(QImage(path), 40)).text;
}

} // namespace

// A PDF417 whose modules or rows its size cannot give a whole pixel each at the resolution is
// refused by Copy and by Export with the size it needs, and nothing is written; at a size that
// gives them one, the copied PDF reads at every rasterisation and the exported picture reads.
TEST(WholePixelSymbols, APdf417IsWrittenWithWholePixelsAModuleOrRefusedNamingTheSize) {
    Scene scene;
    const struct {
        const char* dpi;
        const char* width;
        const char* height;
        const char* fault; // empty: written and read
    } cases[] = {
        // 86 modules across and 26 rows, two pixels each at least: 100 pixels for 86 modules and
        // 20 for 26 rows at 72 dpi, stretched to 1.16 and 0.77 of a pixel before.
        {"72", "100", "20", "PDF417 of 86 modules needs a width of at least 172 pt at 72 dpi"},
        {"150", "100", "20", "PDF417 of 26 rows needs a height of at least 25 pt at 150 dpi"},
        {"600", "10", "20", "PDF417 of 86 modules needs a width of at least 21 pt at 600 dpi"},
        {"600", "1", "1", "PDF417 of 86 modules needs a width of at least 21 pt at 600 dpi"},
        {"600", "100", "1", "PDF417 of 26 rows needs a height of at least 7 pt at 600 dpi"},
        {"72", "172", "52", ""},
        {"150", "100", "25", ""},
        {"600", "100", "20", ""},
    };
    int exports = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.width << " x " << k.height << " pt at " << k.dpi << " dpi");
        scene.pdf417(QLatin1String(k.dpi), QLatin1String(k.width), QLatin1String(k.height));
        const QByteArray pdf = scene.copied();
        const QStringList files = scene.exported(QStringLiteral("export-%1").arg(++exports));
        if (*k.fault) {
            EXPECT_TRUE(pdf.isEmpty());
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
            EXPECT_EQ(scene.lastMessage(), kRefused + QLatin1String(k.fault));
            EXPECT_TRUE(files.isEmpty());
            continue;
        }
        ASSERT_FALSE(pdf.isEmpty());
        for (const int dpi : {150, 300, 600})
            EXPECT_EQ(readPdf(pdf, dpi), kPdf417Value) << "copied PDF at " << dpi << " dpi";
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(readPng(files.first()), kPdf417Value);
    }
}

// In the design mode the label's picture (written at 600 dpi) and its PDF read: a PDF417 drawn at
// 72 dpi with two pixels a module and a row, and Code 128 and ITF at the narrowest bar the field
// takes, one pixel at 600 dpi, which were smeared over two grey pixels where a bar edge fell
// between them.
TEST(WholePixelSymbols, TheLabelsPictureAndPdfReadTheSymbolsPlacedOnIt) {
    const struct {
        const char* title;
        const char* value;
        const char* dpi;
        const char* width; // the PDF417's width in points, or the bar width in mils
        const char* read;
    } cases[] = {
        {"PDF417", "Tagwright PDF417 test 12345", "72", "172", "Tagwright PDF417 test 12345"},
        {"Code 128", "TW-1234567", "600", "1.67", "TW-1234567"},
        {"Interleaved 2 of 5", "12345678", "600", "1.67", "12345678"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.title);
        Scene scene;
        scene.choose(QLatin1String(k.title));
        scene.resolution(QLatin1String(k.dpi));
        if (QLatin1String(k.title) == QLatin1String("PDF417")) {
            scene.type2D(QLatin1String(k.value));
            typeKeysAndTab(scene.find<QLineEdit>("Pdf_widthText_2D"), QLatin1String(k.width));
            typeKeysAndTab(scene.find<QLineEdit>("pdf_HeightText_2D"), QStringLiteral("52"));
        } else {
            scene.typeLinear(QLatin1String(k.value));
            typeKeysAndTab(scene.find<QLineEdit>("widthText"), QLatin1String(k.width));
        }
        EXPECT_TRUE(scene.alerts->messages().isEmpty()) << scene.lastMessage().toStdString();
        scene.c.barcode.Use_Quick_Barcode_Btn->click();
        ASSERT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
        const QString png = scene.labelPng(QStringLiteral("label"));
        ASSERT_FALSE(png.isEmpty());
        EXPECT_EQ(readPng(png), QLatin1String(k.read)) << "label PNG";
        const QByteArray pdf = scene.labelPdf();
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(readPdf(pdf, 600), QLatin1String(k.read)) << "label PDF at 600 dpi";
    }
}
