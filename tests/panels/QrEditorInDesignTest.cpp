// "Edit QR Code" on the real main window: the QR content editor run on the barcode last clicked,
// worked through its own widgets by the scripted modal runner, the new content stored, drawn
// and read back with an independent decoder.
#include "PanelFixture.h"
#include "support/Decode.h"
#include "support/FixedFileChooser.h"
#include "support/QrModules.h"
#include "support/ScriptedModalRunner.h"

#include "barcodegen/Barcode_Gen.h"
#include "canvas/MainWindowCanvasCommands.h"
#include "model/SKTGraphicKinds.h"
#include "platform/FileChooser.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/forms/Edit_ADV_QR_Type.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

namespace {

QString decoded(const SKTGraphic& barcode) {
    const tw::Picture& picture = barcode._barcode_image;
    const QImage pixels = picture.render(int(picture.size().width * 3), int(picture.size().height * 3));
    return testdecode::decode(testdecode::onWhite(pixels, 40)).text;
}

// In the editor: the text kind's view given `text`, then OK.
int typeTextAndOk(QDialog& d, const QString& text) {
    d.findChild<QToolButton*>(QStringLiteral("QR_Kind_Button_Text"))->click();
    d.findChild<QPlainTextEdit*>(QStringLiteral("Text_Field"))->setPlainText(text);
    d.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
    return d.result();
}

struct QrEditorInDesign : PanelWindow {
    ScopedScriptedModalRunner runner;
    int savedDpi = USED_DPI_VALUE;

    // "Edit QR Code" is shown in the QR-only edition alone.
    void SetUp() override {
        edition = Edition::QrOnly;
        PanelWindow::SetUp();
        USED_DPI_VALUE = 72;
    }
    void TearDown() override {
        USED_DPI_VALUE = savedDpi;
        PanelWindow::TearDown();
    }
    // A QR Code on the label with its picture, as the barcode window leaves it.
    std::shared_ptr<SKTGraphic> addQr(const QString& value, tw::Rect at) {
        auto g = add(std::shared_ptr<SKTGraphic>(New_Graphic_Of_Kind(GraphicKind::Barcode)), at);
        g->linear_or_2d = 1;
        g->barcode_font_index = 16;
        g->two_d_font_val = value;
        g->qr_size_val = 100;
        g->show_hide_hdr = g->show_hide_ftr = 1;
        Barcode_Gen_Var->Set_Barcode_Prop_To_Control(*g, true);
        g->Set_Barcode_image(Barcode_Gen_Var->Get_Image_From_Val(value, g->header_val, g->footer_val));
        return g;
    }
    void lastClicked(SKTGraphic* g) { c->canvasCommands()->Set_Selected_Graphic(g); }
    void pressEdit() {
        ASSERT_FALSE(c->design.Edit_Qr_Code_Val_BTN->isHidden()) << "the button a user presses";
        c->design.Edit_Qr_Code_Val_BTN->click();
    }
};

} // namespace

// Every selected QR Code takes the new content and the new symbol at its new size; the picture is
// made before the selection is updated.
TEST_F(QrEditorInDesign, EverySelectedQrCodeShowsTheNewSymbol) {
    auto a = addQr(QStringLiteral("A"), {{20, 20}, {60, 60}});
    auto b = addQr(QStringLiteral("B"), {{120, 20}, {60, 60}});
    auto d = addQr(QStringLiteral("D"), {{220, 20}, {60, 60}});
    select({0, 1, 2});
    lastClicked(b.get());
    const QString longer = QStringLiteral("A longer content 0123456789");
    runner->script = [&](QDialog& dlg) { return typeTextAndOk(dlg, longer); };
    pressEdit();
    ASSERT_EQ(runner->ran.size(), 1u);
    EXPECT_EQ(QR_Val_Edit.load(), 0);
    for (const auto& g : {a, b, d}) {
        EXPECT_EQ(g->AQR_Category, QStringLiteral("Text"));
        EXPECT_EQ(g->AQR_Final_Value, longer);
        EXPECT_EQ(g->two_d_font_val, longer);
        EXPECT_EQ(g->AQR_Display_value, longer);
        EXPECT_EQ(decoded(*g), longer);
        EXPECT_DOUBLE_EQ(g->bounds().size.width, b->_barcode_image.size().width);
        EXPECT_DOUBLE_EQ(g->bounds().size.height, b->_barcode_image.size().height);
    }
    EXPECT_EQ(c->barcodeSetting().Get_Two_D_Value_From_Field(), longer);
}

// A text, a linear barcode (pasted from another edition) or nothing: no editor, and the user is
// told why.
TEST_F(QrEditorInDesign, OnlyAQrCodeIsEditedAndAnythingElseIsToldSo) {
    auto text = add(std::shared_ptr<SKTGraphic>(New_Graphic_Of_Kind(GraphicKind::Text)), {{20, 20}, {80, 30}});
    auto linear = add(std::shared_ptr<SKTGraphic>(New_Graphic_Of_Kind(GraphicKind::Barcode)), {{20, 120}, {80, 40}});
    linear->linear_or_2d = 0;
    linear->barcode_font_index = 0;
    runner->script = [&](QDialog& dlg) { return typeTextAndOk(dlg, QStringLiteral("never")); };
    for (SKTGraphic* g : {text.get(), linear.get(), static_cast<SKTGraphic*>(nullptr)}) {
        select({0});
        lastClicked(g);
        const qsizetype before = alerts->messages().size();
        pressEdit();
        ASSERT_EQ(alerts->messages().size(), before + 1);
        EXPECT_EQ(alerts->messages().last(), QStringLiteral("Please select a QR Code to edit."));
    }
    EXPECT_TRUE(runner->ran.empty());
    EXPECT_TRUE(text->AQR_Category.isEmpty());
    EXPECT_TRUE(linear->AQR_Category.isEmpty());
    EXPECT_EQ(linear->two_d_font_val, QStringLiteral("0123"));
    EXPECT_EQ(QR_Val_Edit.load(), 0);
}

// The QR Code the Barcode tool places in this edition, selected as it lands, opens the editor,
// and the content typed there is what the symbol reads.
TEST_F(QrEditorInDesign, TheBarcodeToolsQrCodeOpensTheEditor) {
    c->design.Barcode_Tool_btn->click();
    ASSERT_EQ(view->graphics().size(), 1u);
    SKTGraphic* placed = view->graphics().front().get();
    ASSERT_EQ(placed->kind(), GraphicKind::Barcode);
    EXPECT_EQ(placed->linear_or_2d, 1);
    EXPECT_EQ(placed->barcode_font_index, 16);
    EXPECT_EQ(decoded(*placed), QStringLiteral("0123")) << "drawn as a QR Code";
    runner->script = [&](QDialog& dlg) { return typeTextAndOk(dlg, QStringLiteral("placed by the tool")); };
    pressEdit();
    ASSERT_EQ(runner->ran.size(), 1u);
    EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(placed->AQR_Final_Value, QStringLiteral("placed by the tool"));
    EXPECT_EQ(decoded(*placed), QStringLiteral("placed by the tool"));
}

// A design this edition saved before kept its tool-placed QR Code under the linear defaults; opened
// again, that QR Code is one the editor edits.
TEST_F(QrEditorInDesign, AQrCodeStoredUnderLinearSettingsOpensTheEditor) {
    auto chooser = std::make_shared<QueuedChooser>();
    tw::setFileChooser(chooser);
    QTemporaryDir folder;
    auto stored = addQr(QStringLiteral("stored"), {{20, 20}, {60, 60}});
    stored->linear_or_2d = 0;
    stored->barcode_font_index = 0;
    stored->linear_font_val = QStringLiteral("stored");
    chooser->answers.push_back(folder.filePath(QStringLiteral("older")));
    c->SaveAs_Btn_Clicked();
    const QString file = folder.filePath(QStringLiteral("older.zqr"));
    ASSERT_TRUE(QFile::exists(file)) << alerts->messages().join(QLatin1Char('|')).toStdString();
    chooser->answers.push_back(file);
    c->Open_Btn_Clicked();
    tw::setFileChooser(nullptr);
    ASSERT_EQ(view->graphics().size(), 1u);
    SKTGraphic* opened = view->graphics().front().get();
    EXPECT_EQ(opened->linear_or_2d, 1);
    EXPECT_EQ(opened->barcode_font_index, 16);
    select({0});
    lastClicked(opened);
    runner->script = [&](QDialog& dlg) { return typeTextAndOk(dlg, QStringLiteral("edited")); };
    pressEdit();
    ASSERT_EQ(runner->ran.size(), 1u);
    EXPECT_EQ(decoded(*opened), QStringLiteral("edited"));
}

// The barcode's chosen version holds the edited content, or the content is refused and the
// barcode keeps what it had, as the barcode window's OK refuses it.
TEST_F(QrEditorInDesign, TheChosenVersionIsKeptOrTheContentRefused) {
    auto qr = addQr(QStringLiteral("kept"), {{20, 20}, {60, 60}});
    qr->qr_version_index = 10;
    select({0});
    lastClicked(qr.get());
    const QString fills = QString(25, QLatin1Char('A')); // version 1 at level L, full
    runner->script = [&](QDialog& dlg) { return typeTextAndOk(dlg, fills); };
    pressEdit();
    const tw::Picture& drawn = qr->_barcode_image;
    const QImage image =
        testdecode::onWhite(drawn.render(int(drawn.size().width * 3), int(drawn.size().height * 3), false), 40);
    EXPECT_EQ(testdecode::decode(image).text, fills);
    EXPECT_EQ(qrModulesPerSide(image), 57);

    qr->qr_version_index = 1;
    runner->script = [&](QDialog& dlg) { return typeTextAndOk(dlg, fills + QLatin1Char('A')); };
    pressEdit();
    ASSERT_EQ(runner->ran.size(), 2u);
    ASSERT_FALSE(alerts->messages().isEmpty());
    EXPECT_EQ(alerts->messages().last(),
              QStringLiteral("Invalid barcode value or value is too long.\ntoo long for QR Code Version 1"));
    EXPECT_EQ(qr->two_d_font_val, fills);
    EXPECT_EQ(qr->AQR_Final_Value, fills);
    EXPECT_EQ(decoded(*qr), fills);
}

// Values typed every day: a link in a scheme of its own keeps it, user info before a host gets
// "https://", a chat number is written as the service opens it; opened again, the editor shows
// what the link holds.
TEST_F(QrEditorInDesign, TypedLinksAndChatNumbersReachTheSymbolAsTheirAppsOpenThem) {
    const struct {
        const char* kind;
        const char* field;
        const char* typed;
        const char* payload;
        const char* readBack;
    } cases[] = {
        {"URL", "URL_Value_field", "lightning:alice@getalby.com", "lightning:alice@getalby.com",
         "lightning:alice@getalby.com"},
        {"URL", "URL_Value_field", "skype:alice.smith@outlook.com?call", "skype:alice.smith@outlook.com?call",
         "skype:alice.smith@outlook.com?call"},
        {"URL", "URL_Value_field", "admin:s3cret@router.example:8080/cfg",
         "https://admin:s3cret@router.example:8080/cfg", "admin:s3cret@router.example:8080/cfg"},
        {"WhatsApp", "Number_Field", "+1 (555) 010-0200", "https://wa.me/15550100200/?text=", "15550100200"},
        {"WhatsApp", "Number_Field", "WA.ME/15550100200", "https://wa.me/15550100200/?text=", "15550100200"},
    };
    auto qr = addQr(QStringLiteral("before"), {{20, 20}, {60, 60}});
    select({0});
    lastClicked(qr.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString field = QString::fromUtf8(c.field);
        runner->script = [&](QDialog& dlg) {
            dlg.findChild<QToolButton*>(QStringLiteral("QR_Kind_Button_") + QString::fromUtf8(c.kind))->click();
            auto* line = dlg.findChild<QLineEdit*>(field);
            line->clear();
            QTest::keyClicks(line, QString::fromUtf8(c.typed));
            dlg.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
            return dlg.result();
        };
        pressEdit();
        EXPECT_TRUE(alerts->messages().isEmpty()) << alerts->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(qr->AQR_Final_Value.toStdString(), c.payload);
        EXPECT_EQ(decoded(*qr).toStdString(), c.payload);

        QString shown;
        runner->script = [&](QDialog& dlg) {
            shown = dlg.findChild<QLineEdit*>(field)->text();
            dlg.findChild<QPushButton*>(QStringLiteral("Cancel_Btn"))->click();
            return dlg.result();
        };
        pressEdit();
        EXPECT_EQ(shown.toStdString(), c.readBack);
    }
}

// Cancel and a failure inside the run leave the barcode as it was but for the two defaults; a
// kind outside the list stores its payload as its display text.
TEST_F(QrEditorInDesign, CancelFailureAndAnUnknownKind) {
    auto qr = addQr(QStringLiteral("kept"), {{20, 20}, {60, 60}});
    select({0});
    lastClicked(qr.get());
    const tw::Size size = qr->bounds().size;
    const int before = snapshots();
    for (const auto& end : std::vector<std::function<int(QDialog&)>>{
             [](QDialog& dlg) {
                 dlg.findChild<QPlainTextEdit*>(QStringLiteral("Text_Field"))->setPlainText(QStringLiteral("lost"));
                 dlg.findChild<QPushButton*>(QStringLiteral("Cancel_Btn"))->click();
                 return dlg.result();
             },
             [](QDialog&) -> int { throw std::runtime_error("gone"); }}) {
        runner->script = end;
        pressEdit();
        EXPECT_EQ(QR_Val_Edit.load(), 0);
        EXPECT_EQ(qr->two_d_font_val, QStringLiteral("kept"));
        EXPECT_TRUE(qr->AQR_Final_Value.isEmpty());
        EXPECT_EQ(qr->AQR_Category, QStringLiteral("Text"));
        EXPECT_EQ(qr->AQR_Display_value, QStringLiteral("kept"));
        EXPECT_EQ(qr->bounds().size.width, size.width);
        EXPECT_EQ(decoded(*qr), QStringLiteral("kept"));
    }
    EXPECT_EQ(snapshots(), before);

    qr->AQR_Category = QStringLiteral("Fax");
    qr->AQR_Display_value.clear();
    runner->script = [](QDialog& dlg) {
        dlg.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        return dlg.result();
    };
    pressEdit();
    EXPECT_EQ(qr->AQR_Category, QStringLiteral("Fax"));
    EXPECT_EQ(qr->AQR_Final_Value, QStringLiteral("kept"));
    EXPECT_EQ(qr->AQR_Display_value, QStringLiteral("kept"));
}

// While the editor runs its forms report to it; the advanced QR mode's payload stays.
TEST_F(QrEditorInDesign, EditsInTheEditorsFormsReachOnlyTheEditor) {
    auto qr = addQr(QStringLiteral("one"), {{20, 20}, {60, 60}});
    select({0});
    lastClicked(qr.get());
    const QString mainPayload = c->advancedQr().Get_Adv_QR_Final_Str_Value();
    runner->script = [&](QDialog&) {
        EDIT_QR_var->Qr_Text->Text_Field->setPlainText(QStringLiteral("two"));
        EXPECT_EQ(EDIT_QR_var->Get_Adv_QR_Final_Str_Value(), QStringLiteral("two"));
        EXPECT_EQ(c->advancedQr().Composing_Qr_Payload(), QStringLiteral("two"));
        EXPECT_EQ(c->advancedQr().Get_Adv_QR_Final_Str_Value(), mainPayload);
        return 0;
    };
    pressEdit();
    EXPECT_EQ(c->advancedQr().Get_Adv_QR_Final_Str_Value(), mainPayload);
}

// The QR-only edition: a QR Code placed from Quick Mode, clicked, its content turned into a
// contact card in the editor; Undo, Save and Open.
TEST(QrOnlyEditionEditor, AContactMadeInTheEditorIsDrawnUndoneSavedAndOpened) {
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    auto chooser = std::make_shared<QueuedChooser>();
    tw::setFileChooser(chooser);
    QTemporaryDir folder;
    const int savedDpi = USED_DPI_VALUE;
    USED_DPI_VALUE = 72;
    ONLY_QR_MODE = 1;
    {
        auto w = buildWindow(Edition::QrOnly);
        SKTWindowController* c = w->controller;
        c->applicationDidFinishLaunching();
        c->advQr.ADV_QR_Use_In_Design_Btn->click();
        ASSERT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
        SKTGraphicView* view = c->graphicView();
        auto placed = [view]() -> SKTGraphic* {
            for (const auto& g : view->graphics())
                if (g->kind() == GraphicKind::Barcode)
                    return g.get();
            return nullptr;
        };
        ASSERT_NE(placed(), nullptr);
        const QString before = placed()->AQR_Final_Value;
        const tw::Rect b = placed()->bounds();
        QTest::mouseClick(view, Qt::LeftButton, {},
                          view->widgetRectForLabelRect({{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2},
                                                        {1, 1}})
                              .center());
        ASSERT_FALSE(c->design.Edit_Qr_Code_Val_BTN->isHidden());

        qrcontent::QrFormValues card;
        card.contact.First_Name = QStringLiteral("Ann");
        card.contact.Last_Name = QStringLiteral("Lee");
        card.contact.Mobile = QStringLiteral("+1 555 0100");
        const qrcontent::QrComposition expected = qrcontent::Assign_QR_Value_Text_Acc_Type(
            QStringLiteral("Contact"), card, QString(), qrcontent::QrPayloadHost::ContentEditor);
        runner->script = [](QDialog& dlg) {
            dlg.findChild<QToolButton*>(QStringLiteral("QR_Kind_Button_Contact"))->click();
            QTest::keyClicks(dlg.findChild<QLineEdit*>(QStringLiteral("First_Name")), QStringLiteral("Ann"));
            QTest::keyClicks(dlg.findChild<QLineEdit*>(QStringLiteral("Last_Name")), QStringLiteral("Lee"));
            QTest::keyClicks(dlg.findChild<QLineEdit*>(QStringLiteral("Mobile")), QStringLiteral("+1 555 0100"));
            dlg.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
            return dlg.result();
        };
        c->design.Edit_Qr_Code_Val_BTN->click();
        ASSERT_EQ(runner->ran.size(), 1u);
        ASSERT_NE(placed(), nullptr);
        EXPECT_EQ(placed()->AQR_Category, QStringLiteral("Contact"));
        EXPECT_EQ(placed()->AQR_Final_Value, expected.payload);
        EXPECT_EQ(placed()->AQR_Display_value, expected.display.trimmed());
        EXPECT_EQ(decoded(*placed()), expected.payload);

        c->design.Undo_btn->click();
        ASSERT_NE(placed(), nullptr);
        EXPECT_EQ(placed()->AQR_Final_Value, before);
        c->design.Redo_btn->click();
        ASSERT_NE(placed(), nullptr);
        EXPECT_EQ(placed()->AQR_Final_Value, expected.payload);

        chooser->answers.push_back(folder.filePath(QStringLiteral("card")));
        c->SaveAs_Btn_Clicked();
        const QString file = folder.filePath(QStringLiteral("card.zqr"));
        ASSERT_TRUE(QFile::exists(file)) << alerts->messages().join(QLatin1Char('|')).toStdString();
        chooser->answers.push_back(file);
        c->Open_Btn_Clicked();
        ASSERT_NE(placed(), nullptr);
        EXPECT_EQ(placed()->AQR_Category, QStringLiteral("Contact"));
        EXPECT_EQ(placed()->AQR_Final_Value, expected.payload);
        EXPECT_EQ(placed()->AQR_Display_value, expected.display.trimmed());
    }
    ONLY_QR_MODE = 0;
    USED_DPI_VALUE = savedDpi;
    tw::setFileChooser(nullptr);
}
