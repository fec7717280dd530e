// Texts in scripts no installed font has (the machines that run these tests have no font for the
// Indian scripts, Sinhala, Khmer or Thaana), typed where a user types them on the real window:
// the barcode window's header and footer for a barcode on the label, the barcode setting mode and
// Quick Mode. Each preview is drawn again at every key, the symbol still reads, and the label
// holding them is drawn, copied, saved and opened again.
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/FixedFileChooser.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SKTRenderingView.h"
#include "mainwindow/SettingControls.h"
#include "model/SKTGraphicKinds.h"
#include "model/SKTText.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"
#include "platform/PdfRecording.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// clang-format off
const char* const kTexts[] = {
    "नमस्ते दुनिया", "નમસ્તે", "ନମସ୍କାର", "வணக்கம்", "నమస్కారం", "നമസ്കാരം",
    "ආයුබෝවන්", "សួស្តី", "ދިވެހި", "मूल्य ₹ 120",
};
// clang-format on

const QString kValue = QStringLiteral("TW-120");

// What a user's typing does to a field: each character a key (an edit), then the end of the edit.
void typeInto(QLineEdit* field, const QString& text) {
    field->clear();
    for (const QChar ch : text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(field, &key);
    }
    emit field->editingFinished();
}

// A paste into a field: one edit, then the end of the edit.
void pasteInto(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->textEdited(text);
    emit field->editingFinished();
}

int inkOf(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

QString decodedPicture(const tw::Picture& picture) {
    const QImage pixels = picture.render(int(picture.size().width * 3), int(picture.size().height * 3));
    return testdecode::decode(testdecode::onWhite(pixels, 40)).text;
}

int run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The clipboard's PDF, rendered at 300 dpi and decoded.
QString decodedClipboardPdf() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("copied.pdf"));
    QFile f(pdf);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("<no file>");
    f.write(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("application/pdf")));
    f.close();
    const QString stem = dir.filePath(QStringLiteral("page"));
    if (run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem}) != 0)
        return QStringLiteral("<pdftoppm failed>");
    return testdecode::decode(testdecode::onWhite(QImage(stem + QStringLiteral(".png")), 40)).text;
}

struct TextInEveryScript : ::testing::Test {
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    int savedDpi = USED_DPI_VALUE;

    void SetUp() override {
        ONLY_QR_MODE = 0;
        // Previews without the print resolution: every key draws, and the checks read the symbol.
        USED_DPI_VALUE = 72;
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        c->Set_Text_Change_Notification();
        Start_Card_Option = QStringLiteral("W");
        Not_Draw_Only_Prop_Change = false;
    }
    void TearDown() override {
        w.reset();
        USED_DPI_VALUE = savedDpi;
        Barcode_Setting_Or_Designing_Mode = 0;
        Start_Card_Option = QStringLiteral("T");
        save_flag_des_mode = save_flag_barcode_mode = false;
    }

    // The barcode made by the tool button, chosen as a click does.
    std::shared_ptr<SKTGraphic> placeBarcode() {
        c->design.Barcode_Tool_btn->click();
        SKTGraphicView* view = c->graphicView();
        for (size_t i = 0; i < view->graphics().size(); ++i) {
            if (view->graphics()[i]->kind() != GraphicKind::Barcode)
                continue;
            c->Show_RHS_Properties(nullptr);
            view->changeSelectionIndexes(tw::IndexSet({int(i)}));
            c->Show_RHS_Properties(view->graphics()[i].get());
            return view->graphics()[i];
        }
        return nullptr;
    }
    std::shared_ptr<SKTGraphic> barcodeOnTheLabel() const {
        for (const auto& g : c->graphicView()->graphics())
            if (g->kind() == GraphicKind::Barcode)
                return g;
        return nullptr;
    }
    // Barcode Properties… on the chosen barcode: Code 128 of kValue, `text` typed as its header
    // and its footer, OK. False when the window did not run or did not take it.
    bool editInTheBarcodeWindow(const QString& text) {
        bool ok = false;
        runner->script = [&](QDialog& window) {
            auto* popup = window.findChild<QComboBox*>(QStringLiteral("barcodeTypePopup"));
            const int code128 = popup->findText(QStringLiteral("Code 128"));
            popup->setCurrentIndex(code128);
            emit popup->activated(code128);
            window.findChild<QCheckBox*>(QStringLiteral("hideHeaderCheckbox"))->setChecked(false);
            window.findChild<QCheckBox*>(QStringLiteral("hideFooterCheckbox"))->setChecked(false);
            typeInto(window.findChild<QLineEdit*>(QStringLiteral("dataText")), kValue);
            typeInto(window.findChild<QLineEdit*>(QStringLiteral("HeaderText")), text);
            typeInto(window.findChild<QLineEdit*>(QStringLiteral("FooterText")), text);
            window.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
            ok = window.result() == 1;
            return window.result();
        };
        c->window()->findChild<QPushButton*>(QStringLiteral("View_barcode_prop_Button"))->click();
        return ok;
    }
    QImage labelPicture() const {
        const auto picture = SKTRenderingView::image_From_Card_Graphics(c->graphicView()->graphics(), false);
        return picture ? picture->renderAtResolution(144) : QImage();
    }
};

// On the label through Barcode Properties…: the header and footer drawn at every key and on OK,
// the label drawn, and the design saved and opened again with every text as typed.
TEST_F(TextInEveryScript, TheBarcodeWindowOnTheLabelTakesThemAndTheDesignKeepsThem) {
    c->Designing_Mode_Select();
    ASSERT_TRUE(placeBarcode());
    for (const char* utf8 : kTexts) {
        const QString text = QString::fromUtf8(utf8);
        SCOPED_TRACE(utf8);
        ASSERT_TRUE(editInTheBarcodeWindow(text));
        const auto barcode = barcodeOnTheLabel();
        ASSERT_TRUE(barcode);
        EXPECT_EQ(barcode->header_val, text);
        EXPECT_EQ(barcode->footer_val, text);
        EXPECT_EQ(decodedPicture(barcode->_barcode_image), kValue);
        EXPECT_FALSE(c->graphicView()->grab().isNull());
    }

    // A text object in one of them beside the barcode; the design saved, a new one made, and the
    // saved one opened again.
    auto text = std::make_shared<SKTText>();
    text->setBounds({10, 150, 200, 30});
    text->Set_text_value(QString::fromUtf8(kTexts[0]));
    c->graphicView()->insertGraphics({text}, {int(c->graphicView()->graphics().size())});
    EXPECT_GT(inkOf(labelPicture()), 0);
    // The label for a PDF page: its texts as text where their font gives each glyph back.
    {
        const tw::RecordingForPdf forPdf;
        const auto picture = SKTRenderingView::image_From_Card_Graphics(c->graphicView()->graphics(), false);
        ASSERT_TRUE(picture);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(72);
            QPainter painter(&writer);
            picture->draw(painter,
                          QRectF(QPointF(0, 0), QSizeF(picture->size().width, picture->size().height)));
        }
        EXPECT_TRUE(pdf.data().startsWith("%PDF-"));
    }

    QTemporaryDir dir;
    auto chooser = std::make_shared<QueuedChooser>();
    const auto previousChooser = tw::setFileChooser(chooser);
    const QString file = dir.filePath(QStringLiteral("scripts.zbs"));
    chooser->answers.push_back(file);
    c->SaveAs_Btn_Clicked();
    ASSERT_TRUE(QFile::exists(file));
    save_flag_des_mode = false;
    c->graphicView()->delete_all_control();
    chooser->answers.push_back(file);
    c->Open_Btn_Clicked();
    tw::setFileChooser(previousChooser);

    const auto opened = barcodeOnTheLabel();
    ASSERT_TRUE(opened);
    const QString last = QString::fromUtf8(kTexts[std::size(kTexts) - 1]);
    EXPECT_EQ(opened->header_val, last);
    EXPECT_EQ(opened->footer_val, last);
    EXPECT_EQ(decodedPicture(opened->_barcode_image), kValue);
    bool textKept = false;
    for (const auto& g : c->graphicView()->graphics())
        textKept =
            textKept || (g->kind() == GraphicKind::Text && g->Text_Value == QString::fromUtf8(kTexts[0]));
    EXPECT_TRUE(textKept);
    EXPECT_GT(inkOf(labelPicture()), 0);
}

// The barcode setting mode's header and footer fields: the symbol drawn again at every key, and
// Copy puts a PDF on the clipboard whose symbol reads.
TEST_F(TextInEveryScript, TheBarcodeSettingModeDrawsAndCopiesThem) {
    c->Barcode_Mode_Select();
    BarcodeSettingControls& b = c->barcode;
    const int code128 = b.barcodeTypePopup->findText(QStringLiteral("Code 128"));
    ASSERT_GE(code128, 0);
    b.barcodeTypePopup->setCurrentIndex(code128);
    w->find<QCheckBox>("hideHeaderCheckbox")->setChecked(false);
    w->find<QCheckBox>("hideFooterCheckbox")->setChecked(false);
    typeInto(b.dataText, kValue);
    c->barcodeSetting().goButtonActionPerformed();
    for (const char* utf8 : kTexts) {
        const QString text = QString::fromUtf8(utf8);
        SCOPED_TRACE(utf8);
        typeInto(b.HeaderText, text);
        typeInto(b.FooterText, text);
        EXPECT_TRUE(c->barcodeSetting().previewHasImage());
        c->Copy_Button();
        ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("application/pdf")));
        EXPECT_EQ(decodedClipboardPdf(), kValue);
    }
}

// Quick Mode's header typed and its footer pasted: the QR Code composed again at every edit, and
// it still reads.
TEST_F(TextInEveryScript, QuickModesHeaderTakesThem) {
    c->Advance_QR_Mode_Select();
    const auto decodedPreview = [&] {
        return testdecode::decode(testdecode::onWhite(c->advQr.QR_barcodeImage->image(), 40)).text;
    };
    const QString payload = decodedPreview();
    ASSERT_FALSE(payload.isEmpty());
    for (const char* utf8 : kTexts) {
        const QString text = QString::fromUtf8(utf8);
        SCOPED_TRACE(utf8);
        typeInto(c->advQr.ADV_QR_HeaderText, text);
        pasteInto(c->advQr.ADV_QR_FooterText, text);
        EXPECT_EQ(decodedPreview(), payload);
    }
}

} // namespace
