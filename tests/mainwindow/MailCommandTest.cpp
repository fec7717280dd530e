// The mail window from the real main window: the Mail toolbar item and File ▸ Mail…, the
// settings through the mail window's Settings button, and messages received by a real SMTP
// server on 127.0.0.1 whose attachments' barcodes read as what was sent.
#include "AssistivePress.h"
#include "BoundDesign.h"
#include "EdgeBarcodeDesign.h"
#include "LongTextDesign.h"
#include "MainWindowFixture.h"
#include "output/mail/LocalSmtpServer.h"
#include "output/mail/MailTestSupport.h"
#include "support/ActingAlerts.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "barcodegen/Barcode_Gen.h"
#include "model/QrCodeBarcode.h"
#include "model/SKTBarcode.h"
#include "model/Shape_Control.h"
#include "output/mail/Email_Setting.h"
#include "output/mail/MailSender.h"
#include "output/mail/Send_Mail.h"
#include "progress/ProgressOwner.h"
#include "platform/ControlStandIns.h"
#include "platform/DesignHold.h"
#include "progress/Send_Modeless.h"
#include "canvas/SKTGraphicView.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

struct MailScene {
    MailFolder folder;
    ScopedMemoryKeyring keyring; // a desktop's keyring that answers at once
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedDataSourceWindows sources;
    LocalSmtpServer server;
    std::unique_ptr<BuiltWindow> w;
    explicit MailScene(const LocalSmtpServer::Options& options = {}) : server(options) {
        setMailCertificateAuthorityForTests(LocalSmtpServer::certificateFile());
        setMailTimeLimitsForTests(5, 20);
        w = buildWindow(Edition::Full);
    }
    ~MailScene() {
        w.reset();
        setMailCertificateAuthorityForTests(QString());
        setMailTimeLimitsForTests(0, 0);
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }

    // Answers the settings window, opened by the mail window's Settings button, with this
    // server's account, and saves.
    bool answerSettings(QDialog& dialog) {
        auto* settings = dynamic_cast<Email_Setting*>(&dialog);
        if (!settings)
            return false;
        settings->_send_mail_sender_mail->setText(QStringLiteral("Sender@Example.org"));
        settings->_send_mail_password->setText(QStringLiteral("s3cret-Pw"));
        settings->_send_mail_smtp->setText(QStringLiteral("127.0.0.1"));
        settings->_send_mail_port->setText(server.portText());
        settings->_send_mail_tls->click();
        settings->findChild<QPushButton*>(QStringLiteral("Save_Button"))->click();
        return true;
    }

    // The mail window's script: settings, recipients, `fill`, Send, `whileSending`, the job's end,
    // Close.
    void sendFromTheMailWindow(const QString& to, const std::function<void(Send_Mail&)>& fill = {},
                               const std::function<void(Send_Mail&)>& whileSending = {}) {
        runner->script = [this, to, fill, whileSending](QDialog& dialog) {
            if (answerSettings(dialog))
                return dialog.result();
            auto* mail = dynamic_cast<Send_Mail*>(&dialog);
            EXPECT_NE(mail, nullptr) << dialog.objectName().toStdString();
            if (!mail)
                return 0;
            mail->findChild<QPushButton*>(QStringLiteral("Setting_Button"))->click();
            EXPECT_EQ(mail->from_txt->text(), QStringLiteral("Sender@Example.org"));
            mail->to_txt->setPlainText(to);
            mail->subject_txt->setPlainText(QStringLiteral("Your label"));
            mail->message_txt->setPlainText(QStringLiteral("Attached."));
            if (fill)
                fill(*mail);
            mail->findChild<QPushButton*>(QStringLiteral("Send_Button"))->click();
            if (whileSending)
                whileSending(*mail);
            EXPECT_TRUE(mail->waitForJob(60000));
            mail->findChild<QPushButton*>(QStringLiteral("Close_Button"))->click();
            return mail->result();
        };
    }

    // The barcode read from each received message's one attachment, in order.
    QStringList attachedBarcodes() const {
        QStringList read;
        for (const QJsonObject& m : server.messages()) {
            const QJsonArray a = m["attachments"].toArray();
            read << (a.size() == 1 ? Pdf_Facts(a[0].toObject()["path"].toString()).barcode : QStringLiteral("<none>"));
        }
        return read;
    }
};

// The barcode setting mode with batch on: `symbology` of each value of the value list, the first
// shown, as the data-source box and the value box's clicks leave it.
void valueListBatch(SKTWindowController& c, const QString& symbology, const QStringList& values) {
    c.Barcode_Mode_Select();
    c.window()->findChild<QCheckBox*>(QStringLiteral("data_source_chkbox"))->setChecked(true);
    c.barcode.barcodeTypePopup->setCurrentText(symbology);
    setValueListValues(c, values);
    c.barcode.dataText->setText(values.first());
    c.window()->findChild<QCheckBox*>(QStringLiteral("barcode_value_chk"))->setChecked(true);
    c.barcodeSetting().goButtonActionPerformed();
    c.valueListPanel().Check_Data_Sheet_Value_Use_or_Not_Barcode();
}

#define SKIP_WITHOUT_SERVER(scene)                                                                                     \
    if (!(scene).server.unavailable().isEmpty())                                                                       \
    GTEST_SKIP() << (scene).server.unavailable().toStdString()

TEST(MailCommand, DesignModeLabelThroughTheMailToolbarItem) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SKTWindowController& c = *scene.w->controller;
    c.Designing_Mode_Select();
    auto square = std::make_shared<Shape_Control>();
    square->setBounds({10, 200, 30, 30});
    square->Set_Shape_Type(QStringLiteral("R"));
    scene.w->document->addInGraphics(square);
    BarcodeGenSettings code128;
    code128.title = QStringLiteral("Code 128");
    auto barcode = std::make_shared<SKTBarcode>();
    barcode->setBounds({100, 80, 80, 40}); // the picture is centred on the bounds' centre
    barcode->Set_Batch_Record_Image(Get_Image_From_Val(code128, QStringLiteral("DESIGN42"), QString(), QString()));
    scene.w->document->addInGraphics(barcode);

    scene.sendFromTheMailWindow(QStringLiteral("a@x.org, b@y.org"));
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    EXPECT_EQ(scene.runner->ran, (std::vector<QString>{QStringLiteral("Send_Mail"), QStringLiteral("Email_Setting")}));
    EXPECT_EQ(scene.alerts->messages(), QStringList{QStringLiteral("E-mail has been sent successfully.")});
    ASSERT_TRUE(scene.server.waitForMessages(2));
    const QList<QJsonObject> got = scene.server.messages();
    EXPECT_EQ(got[0]["rcpt_tos"][0].toString(), QStringLiteral("a@x.org"));
    EXPECT_EQ(got[1]["rcpt_tos"][0].toString(), QStringLiteral("b@y.org"));
    EXPECT_EQ(got[0]["mail_from"].toString(), QStringLiteral("sender@example.org"));
    EXPECT_EQ(got[0]["attachments"][0]["filename"].toString(), QStringLiteral("ZelkBarcode.pdf"));
    EXPECT_EQ(scene.attachedBarcodes(), QStringList({QStringLiteral("DESIGN42"), QStringLiteral("DESIGN42")}));

    EXPECT_EQ(scene.w->document->graphics().size(), 2u); // the design is back
}

TEST(MailCommand, BarcodeSettingModeSendsThePreviewsBarcodeThroughFileMail) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SKTWindowController& c = *scene.w->controller;
    c.Barcode_Mode_Select();
    c.barcode.barcodeTypePopup->setCurrentText(QStringLiteral("EAN-13"));
    setValueListValues(c, {QStringLiteral("5901234123457")});
    c.barcode.dataText->setText(QStringLiteral("5901234123457"));
    c.barcodeSetting().goButtonActionPerformed();

    scene.sendFromTheMailWindow(QStringLiteral("one@x.org"),
                                [](Send_Mail& m) { m.file_name_txt->setText(QStringLiteral("Barcode")); });
    scene.w->find<QAction>("mail_menu_item")->trigger();

    ASSERT_TRUE(scene.server.waitForMessages(1));
    EXPECT_EQ(scene.server.messages()[0]["attachments"][0]["filename"].toString(), QStringLiteral("Barcode.pdf"));
    EXPECT_EQ(scene.attachedBarcodes(), QStringList{QStringLiteral("5901234123457")});
}

TEST(MailCommand, BarcodeSettingModeBatchSendsEveryRecordToEveryRecipient) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SKTWindowController& c = *scene.w->controller;
    valueListBatch(c, QStringLiteral("Code 128"), {"REC-A", "REC-B", "REC-C"});
    // The user is on the last record; the job shows the first one again when it ends.
    c.valueListPanel().Mark_List_New_Selection_barcode(2);
    ASSERT_EQ(c.barcode.dataText->text(), QStringLiteral("REC-C"));

    scene.sendFromTheMailWindow(QStringLiteral("a@x.org, b@y.org"), [](Send_Mail& m) {
        ASSERT_TRUE(m.send_with_batch_chk->isEnabled());
        m.send_with_batch_chk->click();
        m.rd_all_to_every->click();
    });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    ASSERT_TRUE(scene.server.waitForMessages(6));
    const QList<QJsonObject> got = scene.server.messages();
    ASSERT_EQ(got.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got[i]["rcpt_tos"][0].toString(), i % 2 ? QStringLiteral("b@y.org") : QStringLiteral("a@x.org"));
    EXPECT_EQ(scene.attachedBarcodes(),
              QStringList({"REC-A", "REC-A", "REC-B", "REC-B", "REC-C", "REC-C"}));
    EXPECT_EQ(c.valueListPanel().selectedListRow(), 0);
    EXPECT_EQ(c.barcode.dataText->text(), QStringLiteral("REC-A"));
}

// "Every record to every recipient" shows its total beside "Total:": the number of records, wide
// enough to read, and the same number told to assistive tools.
TEST(MailCommand, EveryRecordToEveryRecipientShowsItsTotal) {
    MailScene scene;
    SKTWindowController& c = *scene.w->controller;
    QStringList values;
    for (int i = 1; i <= 12; ++i)
        values << QStringLiteral("REC-%1").arg(i);
    valueListBatch(c, QStringLiteral("Code 128"), values);
    bool looked = false;
    scene.runner->script = [&](QDialog& dialog) {
        auto* mail = dynamic_cast<Send_Mail*>(&dialog);
        if (!mail)
            return 0;
        mail->show();
        mail->send_with_batch_chk->click();
        mail->rd_all_to_every->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(mail->findChild<QLabel*>(QStringLiteral("tot_label"))->isVisible());
        const QAbstractSpinBox* total = mail->Total_Stepper;
        EXPECT_TRUE(total->isVisible());
        EXPECT_TRUE(total->isEnabled());
        EXPECT_EQ(total->text(), QStringLiteral("12"));
        if (const auto* edit = total->findChild<QLineEdit*>())
            EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("999999")));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QAbstractSpinBox*>(total));
        EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Total"));
        EXPECT_EQ(read->valueInterface()->currentValue().toInt(), 12);
        looked = true;
        mail->findChild<QPushButton*>(QStringLiteral("Close_Button"))->click();
        return mail->result();
    };
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();
    EXPECT_TRUE(looked);
    EXPECT_EQ(scene.server.messages().size(), 0);
}

// Barcodes from a value list: a value the EAN-13 cannot encode gets no mail, and the end says so
// rather than success.
TEST(MailCommand, BarcodeSettingModeBatchTellsOfValuesTheBarcodeCannotEncode) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SKTWindowController& c = *scene.w->controller;
    valueListBatch(c, QStringLiteral("EAN-13"), {"590123412345", "12345ABC9012", "4006381333931"});

    scene.sendFromTheMailWindow(QStringLiteral("a@x.org"), [](Send_Mail& m) {
        m.send_with_batch_chk->click();
        m.rd_all_to_every->click();
    });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    ASSERT_TRUE(scene.server.waitForMessages(2));
    EXPECT_EQ(scene.attachedBarcodes(), QStringList({"5901234123457", "4006381333931"}));
    EXPECT_EQ(scene.alerts->messages(),
              QStringList{"E-mail has been sent without 1 record: its barcode cannot encode its value."});
}

// A mail sent, the mail window closed, then File > Quit: the program ends as main() ends it,
// with the main window and the mail window inside it torn down, and nothing thrown on the way.
TEST(MailCommand, QuitAfterAMailEndsCleanly) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    scene.runner->script = [&scene](QDialog& dialog) {
        if (scene.answerSettings(dialog))
            return dialog.result();
        auto* mail = dynamic_cast<Send_Mail*>(&dialog);
        if (!mail)
            return 0;
        mail->findChild<QPushButton*>(QStringLiteral("Setting_Button"))->click();
        mail->to_txt->setPlainText(QStringLiteral("a@x.org"));
        mail->rd_without_barcode->click();
        mail->findChild<QPushButton*>(QStringLiteral("Send_Button"))->click();
        // The user reads the end message once the job is over, then closes the window.
        QDeadlineTimer deadline(60000);
        while (mail->isSending() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(mail->isSending());
        mail->findChild<QPushButton*>(QStringLiteral("Close_Button"))->click();
        return mail->result();
    };
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();
    EXPECT_EQ(scene.alerts->messages(), QStringList{QStringLiteral("E-mail has been sent successfully.")});
    ASSERT_TRUE(scene.server.waitForMessages(1));

    scene.w->find<QAction>("Exit_menu_item")->trigger();
    EXPECT_EQ(scene.w->quitRequests, 1);
    QPointer<Send_Mail> mailWindow = Send_Mail::defaultInstance();
    ASSERT_EQ(mailWindow->parent(), scene.w->controller->window());
    scene.w.reset(); // what the end of main() does
    EXPECT_TRUE(mailWindow.isNull());
}

// A design whose barcode and text are bound to a series of three values: the batch sends each
// record's own label to every recipient, counted in the progress panel, and leaves the design
// as it was.
TEST(MailCommand, DesignModeBatchSendsEachRecordsLabelFromTheSeries) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SeriesFolderGuard seriesFolder;
    SKTWindowController& c = *scene.w->controller;
    c.Designing_Mode_Select();
    writeSeries(QStringLiteral("Codes"), 3, QStringLiteral("MAIL-"));
    writeSeries(QStringLiteral("Guests"), 3, QStringLiteral("Guest "));
    addSeriesText(*scene.w, QStringLiteral("Guests"), tw::Rect(10, 10, 120, 24));
    addSeriesBarcode(*scene.w, QStringLiteral("Codes"), {20, 60, 160, 80});
    c.Check_Series_Or_Excel_Use_or_not();
    ASSERT_TRUE(Use_Data_Sheet_Values.load());
    ASSERT_EQ(Total_Batch_Excel_Card.load(), 3);

    QString panelTotal;
    scene.sendFromTheMailWindow(QStringLiteral("a@x.org, b@y.org"), [&panelTotal](Send_Mail& m) {
        ASSERT_TRUE(m.send_with_batch_chk->isEnabled());
        m.send_with_batch_chk->click();
        m.rd_all_to_every->click();
        // Read once the job has ended: the panel it filled, now hidden.
        QObject::connect(&m, &Send_Mail::jobFinished, &m, [&m, &panelTotal] {
            Send_Modeless* panel = m.progressOwner().send_modls_wnd();
            panelTotal = panel->isVisible() ? QStringLiteral("<still shown>") : panel->_tot_msg_cnt->text();
        });
    });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    EXPECT_EQ(scene.alerts->messages(), QStringList{QStringLiteral("E-mail has been sent successfully.")});
    EXPECT_EQ(panelTotal, QStringLiteral("3"));
    ASSERT_TRUE(scene.server.waitForMessages(6));
    const QList<QJsonObject> got = scene.server.messages();
    ASSERT_EQ(got.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(got[i]["rcpt_tos"][0].toString(), i % 2 ? QStringLiteral("b@y.org") : QStringLiteral("a@x.org"));
        EXPECT_EQ(got[i]["attachments"][0]["filename"].toString(), QStringLiteral("ZelkBarcode.pdf"));
    }
    EXPECT_EQ(scene.attachedBarcodes(),
              QStringList({"MAIL-1", "MAIL-1", "MAIL-2", "MAIL-2", "MAIL-3", "MAIL-3"}));
    EXPECT_EQ(scene.w->document->graphics().size(), 2u); // the design is back
}

// Records of a barcode laid out near the label's left edge: a longer value than the first keeps to
// the label and reads back; one wider than the label is named before anything is sent and, the
// user going on, is left out, the end saying so rather than success.
TEST(MailCommand, DesignModeBatchLeavesOutARecordWhoseBarcodeIsWiderThanTheLabel) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SeriesFolderGuard seriesFolder;
    designEdgeBarcode(*scene.w, {QStringLiteral("AB"), kWiderThanTheLabel, QStringLiteral("ABCDEFGHIJKL")});
    scene.alerts->answer(0);
    scene.sendFromTheMailWindow(QStringLiteral("a@x.org"), [](Send_Mail& m) {
        ASSERT_TRUE(m.send_with_batch_chk->isEnabled());
        m.send_with_batch_chk->click();
        m.rd_all_to_every->click();
    });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    const QStringList said = scene.alerts->messages();
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].contains(QStringLiteral("Record 2 \u201CABCDEFGHIJ"))) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("Do you want to go on without this record?")));
    EXPECT_EQ(said[1], QStringLiteral("E-mail has been sent without 1 record: its barcode is larger than the label."));
    ASSERT_TRUE(scene.server.waitForMessages(2));
    EXPECT_EQ(scene.attachedBarcodes(), QStringList({"AB", "ABCDEFGHIJKL"}));
}

// A text whose box was laid out for the first record: the third, longer than the box, is named
// before anything is sent and, the user going on, left out, the end saying so rather than success.
TEST(MailCommand, DesignModeBatchLeavesOutARecordWhoseTextIsLongerThanItsBox) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SeriesFolderGuard seriesFolder;
    designLongText(*scene.w);
    scene.alerts->answer(0);
    scene.sendFromTheMailWindow(QStringLiteral("a@x.org"), [](Send_Mail& m) {
        ASSERT_TRUE(m.send_with_batch_chk->isEnabled());
        m.send_with_batch_chk->click();
        m.rd_all_to_every->click();
    });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    const QStringList said = scene.alerts->messages();
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].contains(kLongTextNamed)) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("Do you want to go on without this record?")));
    EXPECT_EQ(said[1], QStringLiteral("E-mail has been sent without 1 record: its text does not fit its box."));
    EXPECT_TRUE(scene.server.waitForMessages(2));
    EXPECT_EQ(scene.server.messages().size(), 2);
}

// Twenty records, one to each of twenty recipients, on a server that takes a quarter second per
// message and no pause between them. Stop after the third: while the question is open no new
// message starts (the one under way may finish); No goes on from there with nothing sent twice;
// Yes at the second Stop ends it, saying how many went and how many did not, and no success.
TEST(MailCommand, StopHoldsTheSendingWhileItAsksAndNoGoesOnWhereItLeftOff) {
    LocalSmtpServer::Options slow;
    slow.mode = LocalSmtpServer::Mode::StartTls;
    slow.delaySeconds = 0.25;
    MailScene scene(slow);
    SKIP_WITHOUT_SERVER(scene);
    auto acting = std::make_shared<ActingAlerts>();
    auto scripted = tw::setAlertPresenter(acting);
    SKTWindowController& c = *scene.w->controller;
    QStringList values, recipients;
    for (int i = 1; i <= 20; ++i) {
        values << QStringLiteral("REC-%1").arg(i);
        recipients << QStringLiteral("r%1@x.org").arg(i);
    }
    valueListBatch(c, QStringLiteral("Code 128"), values);

    const auto received = [&scene] { return int(scene.server.messages().size()); };
    const auto serveFor = [](int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    const auto serveUntil = [&](int count) {
        QDeadlineTimer deadline(60000);
        while (received() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return received() >= count;
    };
    // Per question: the messages received when it opened and after two seconds open (eight
    // messages' time), and the panel's count as assistive tools read it then.
    struct Asked {
        int atOpen = 0;
        int afterWait = 0;
        QString doneSpoken;
    };
    std::vector<Asked> asked;
    Send_Modeless* panel = nullptr;
    acting->whileShown = [&](const tw::AlertRequest& request) {
        if (request.message != QLatin1String("Are you sure you want to stop?"))
            return;
        Asked a;
        a.atOpen = received();
        serveFor(2000);
        a.afterWait = received();
        a.doneSpoken = panel->_curr_msg_cnt->accessibleDescription();
        asked.push_back(a);
        acting->answer(asked.size() == 1 ? 1 : 0); // No, then Yes
    };
    QString ended;
    scene.runner->script = [&](QDialog& dialog) {
        if (scene.answerSettings(dialog))
            return dialog.result();
        auto* mail = dynamic_cast<Send_Mail*>(&dialog);
        if (!mail)
            return 0;
        mail->findChild<QPushButton*>(QStringLiteral("Setting_Button"))->click();
        mail->to_txt->setPlainText(recipients.join(QStringLiteral(", ")));
        mail->subject_txt->setPlainText(QStringLiteral("Your label"));
        mail->send_with_batch_chk->click();
        mail->rd_one_per_recp->click();
        panel = mail->progressOwner().send_modls_wnd();
        mail->findChild<QPushButton*>(QStringLiteral("Send_Button"))->click();
        EXPECT_TRUE(serveUntil(3));
        panel->_stop_btn->click(); // answered No
        EXPECT_TRUE(serveUntil(asked.empty() ? 0 : asked.back().afterWait + 3)) << "No goes on sending";
        panel->_stop_btn->click(); // answered Yes
        EXPECT_TRUE(mail->waitForJob(60000));
        const QStringList said = acting->messages();
        ended = said.isEmpty() ? QString() : said.last();
        mail->findChild<QPushButton*>(QStringLiteral("Close_Button"))->click();
        return mail->result();
    };
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();
    tw::setAlertPresenter(scripted);

    ASSERT_EQ(asked.size(), 2u);
    for (const Asked& a : asked) {
        // At most the message under way when Stop was pressed arrives while it asks.
        EXPECT_LE(a.afterWait, a.atOpen + 1) << a.atOpen;
        EXPECT_TRUE(a.doneSpoken.endsWith(QStringLiteral(" of 20"))) << a.doneSpoken.toStdString();
    }
    const QList<QJsonObject> got = scene.server.messages();
    const int sent = int(got.size());
    EXPECT_LT(sent, 20);
    EXPECT_GT(sent, asked[0].afterWait);
    // In order from the first recipient, each once: nothing sent twice, nothing passed over.
    for (int i = 0; i < sent; ++i)
        EXPECT_EQ(got[i]["rcpt_tos"][0].toString(), recipients[i]);
    EXPECT_EQ(ended, QStringLiteral("Sending was stopped.\n\n%1 of 20 messages were sent; %2 were not sent.")
                         .arg(sent)
                         .arg(20 - sent));
    EXPECT_FALSE(ended.contains(QStringLiteral("successfully")));
}

// Serves the GUI thread for `ms` milliseconds.
void serveFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Serves the GUI thread until the server has `count` messages (a minute at most).
bool serveUntilReceived(const LocalSmtpServer& server, int count) {
    QDeadlineTimer deadline(60000);
    while (server.messages().size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return server.messages().size() >= count;
}

// Two records, one to each of two recipients, on a server that takes a second per message. Stop
// pressed while the last message is with the server and left open until well after it has
// arrived: the end message waits for the answer rather than opening over the question, and comes
// once after it.
TEST(MailCommand, StopAtTheLastMessageIsAnsweredBeforeTheEndMessage) {
    for (const int answer : {1, 0}) { // No, then Yes
        SCOPED_TRACE(answer ? "No" : "Yes");
        LocalSmtpServer::Options slow;
        slow.delaySeconds = 1.0;
        MailScene scene(slow);
        SKIP_WITHOUT_SERVER(scene);
        auto acting = std::make_shared<ActingAlerts>();
        auto scripted = tw::setAlertPresenter(acting);
        valueListBatch(*scene.w->controller, QStringLiteral("Code 128"), {QStringLiteral("REC-1"), QStringLiteral("REC-2")});

        int receivedAtQuestion = -1;
        QStringList saidOverTheQuestion{QStringLiteral("<never asked>")};
        acting->whileShown = [&](const tw::AlertRequest& request) {
            if (request.message != QLatin1String("Are you sure you want to stop?"))
                return;
            receivedAtQuestion = int(scene.server.messages().size());
            EXPECT_TRUE(serveUntilReceived(scene.server, 2));
            serveFor(1500);
            // The question is recorded once answered: whatever is here came over it.
            saidOverTheQuestion = acting->messages();
            acting->answer(answer);
        };
        scene.sendFromTheMailWindow(
            QStringLiteral("r1@x.org, r2@x.org"),
            [](Send_Mail& mail) {
                mail.send_with_batch_chk->click();
                mail.rd_one_per_recp->click();
            },
            [&scene](Send_Mail& mail) {
                EXPECT_TRUE(serveUntilReceived(scene.server, 1));
                serveFor(300); // the last message is on its way
                mail.progressOwner().send_modls_wnd()->_stop_btn->click();
            });
        scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();
        tw::setAlertPresenter(scripted);

        EXPECT_EQ(receivedAtQuestion, 1);
        EXPECT_EQ(saidOverTheQuestion, QStringList{});
        // No goes on to the batch's own end; Yes ends it as stopped, with its true counts.
        const QString end = answer ? QStringLiteral("E-mail has been sent successfully.")
                                   : QStringLiteral("Sending was stopped.\n\n2 of 2 messages were sent; 0 were not sent.");
        EXPECT_EQ(acting->messages(), (QStringList{QStringLiteral("Are you sure you want to stop?"), end}));
        EXPECT_EQ(scene.server.messages().size(), 2);
    }
}

// File > Quit pressed by an assistive tool while a merge sends from the mail window: it is refused
// as a click on the covered menu would be. Nothing is asked, the mode stays, and each record's own
// label goes out, from the design the merge was started on.
TEST(MailCommand, QuitBehindTheMailWindowLeavesTheMergeAndTheDesignAlone) {
    LocalSmtpServer::Options slow;
    slow.delaySeconds = 0.3;
    MailScene scene(slow);
    SKIP_WITHOUT_SERVER(scene);
    SeriesFolderGuard seriesFolder;
    SKTWindowController& c = *scene.w->controller;
    c.Designing_Mode_Select();
    writeSeries(QStringLiteral("Codes"), 4, QStringLiteral("MAIL-"));
    addSeriesBarcode(*scene.w, QStringLiteral("Codes"), {20, 60, 160, 80});
    c.Check_Series_Or_Excel_Use_or_not();
    ASSERT_EQ(Total_Batch_Excel_Card.load(), 4);
    save_flag_des_mode = true; // an edit not saved yet: Quit on its own asks to save it
    scene.alerts->answer(1);        // No, should it ask

    bool pressed = false;
    scene.sendFromTheMailWindow(
        QStringLiteral("a@x.org"),
        [](Send_Mail& mail) {
            mail.send_with_batch_chk->click();
            mail.rd_all_to_every->click();
        },
        [&](Send_Mail&) {
            EXPECT_TRUE(serveUntilReceived(scene.server, 1));
            pressed = pressAsAssistiveTool(scene.w->find<QAction>("Exit_menu_item"));
        });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    EXPECT_TRUE(pressed);
    EXPECT_EQ(scene.w->quitRequests, 0);
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
    EXPECT_EQ(scene.alerts->messages(), QStringList{QStringLiteral("E-mail has been sent successfully.")});
    ASSERT_TRUE(scene.server.waitForMessages(4));
    EXPECT_EQ(scene.attachedBarcodes(), (QStringList{"MAIL-1", "MAIL-2", "MAIL-3", "MAIL-4"}));
    // Once the mail window is closed, Quit goes on as before.
    scene.alerts->answer(1); // No to saving
    pressAsAssistiveTool(scene.w->find<QAction>("Exit_menu_item"));
    EXPECT_EQ(scene.w->quitRequests, 1);
}

// A Code 128 bound to a series of six records, the barcode chosen on the canvas, one mail per
// record to a server that takes 0.3 s a message. After the second mail an assistive tool presses,
// behind the mail window, a mode tab or the Delete button over the canvas. Each is refused as the
// covered click would be: the window keeps its mode and design meanwhile and afterwards, every
// mail carries its own record, and the end says so.
TEST(MailCommand, ControlsPressedBehindTheMailWindowChangeNeitherTheMailsNorTheDesign) {
    const struct {
        const char* what;
        std::function<bool(SKTWindowController&)> press;
    } presses[] = {
        {"Barcode Setting tab", [](SKTWindowController& c) { return pressTabAsAssistiveTool(c.modes.Barcode_mode_tab, 0); }},
        {"Quick Mode tab", [](SKTWindowController& c) { return pressTabAsAssistiveTool(c.modes.Barcode_mode_tab, 2); }},
        {"Delete button", [](SKTWindowController& c) { return pressAsAssistiveTool(c.design.Delete_btn); }},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.what);
        LocalSmtpServer::Options slow;
        slow.delaySeconds = 0.3;
        MailScene scene(slow);
        SKIP_WITHOUT_SERVER(scene);
        SeriesFolderGuard seriesFolder;
        SKTWindowController& c = *scene.w->controller;
        c.Designing_Mode_Select();
        writeSeries(QStringLiteral("Codes"), 6, QStringLiteral("RD-"));
        addSeriesBarcode(*scene.w, QStringLiteral("Codes"), {20, 60, 160, 80});
        c.Check_Series_Or_Excel_Use_or_not();
        ASSERT_EQ(Total_Batch_Excel_Card.load(), 6);
        c.graphicView()->changeSelectionIndexes(tw::IndexSet{0});
        c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get()); // as a click on it does
        QWidget* designPage = c.modes.Barcode_mode_tab->currentWidget();

        bool pressed = false;
        size_t objectsWhilePressed = 0;
        QWidget* pageWhilePressed = nullptr;
        scene.sendFromTheMailWindow(
            QStringLiteral("a@x.org"),
            [](Send_Mail& mail) {
                mail.send_with_batch_chk->click();
                mail.rd_all_to_every->click();
            },
            [&](Send_Mail&) {
                EXPECT_TRUE(serveUntilReceived(scene.server, 2));
                // Were it not held, the press would act.
                EXPECT_TRUE(tw::enabledApartFromHold(*c.design.Delete_btn));
                pressed = press.press(c);
                serveFor(300); // a button's press clicks it a moment later
                objectsWhilePressed = scene.w->document->graphics().size();
                pageWhilePressed = c.modes.Barcode_mode_tab->currentWidget();
            });
        scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

        EXPECT_TRUE(pressed);
        EXPECT_EQ(objectsWhilePressed, 1u);
        EXPECT_EQ(pageWhilePressed, designPage);
        EXPECT_EQ(scene.alerts->messages(), QStringList{QStringLiteral("E-mail has been sent successfully.")});
        ASSERT_TRUE(scene.server.waitForMessages(6));
        EXPECT_EQ(scene.attachedBarcodes(), (QStringList{"RD-1", "RD-2", "RD-3", "RD-4", "RD-5", "RD-6"}));
        EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
        EXPECT_EQ(c.modes.Barcode_mode_tab->currentWidget(), designPage);
        EXPECT_EQ(scene.w->document->graphics().size(), 1u);
        // Nothing is held once the window is closed: the Delete button deletes again.
        c.graphicView()->changeSelectionIndexes(tw::IndexSet{0});
        c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get());
        EXPECT_TRUE(pressAsAssistiveTool(c.design.Delete_btn));
        serveFor(300);
        EXPECT_EQ(scene.w->document->graphics().size(), 0u);
    }
}

// Records whose value the EAN-13 cannot encode are named before anything is sent, with the
// barcode window's reason; going on, each recipient gets only the record that reads back, and the
// end says why the others were not sent rather than success.
TEST(MailCommand, DesignModeBatchLeavesOutRecordsTheBarcodeCannotEncode) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SeriesFolderGuard seriesFolder;
    designEan13Barcode(*scene.w);
    scene.alerts->answer(0);
    scene.sendFromTheMailWindow(QStringLiteral("a@x.org"), [](Send_Mail& m) {
        m.send_with_batch_chk->click();
        m.rd_all_to_every->click();
    });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    const QStringList said = scene.alerts->messages();
    ASSERT_EQ(said.size(), 2);
    for (const QString& named : kEan13RecordsNamed.mid(1))
        EXPECT_TRUE(said[0].contains(named + QLatin1Char('\n'))) << named.toStdString() << "\n" << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral("Do you want to go on without these records?")));
    EXPECT_EQ(said[1], QStringLiteral("E-mail has been sent without 4 records: their barcode cannot encode their value."));
    ASSERT_TRUE(scene.server.waitForMessages(1));
    EXPECT_EQ(scene.attachedBarcodes(), QStringList{"5901234123457"});
}

// One mail without the batch sends the chosen record's label: a record too long for its QR Code's
// version is named and nothing is sent.
TEST(MailCommand, OneMailOfAChosenRecordTheBarcodeCannotEncodeIsNotSent) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SeriesFolderGuard seriesFolder;
    designVersion2QrCode(*scene.w);
    chooseRecord(*scene.w, 1);
    scene.sendFromTheMailWindow(QStringLiteral("a@x.org"),
                                [](Send_Mail& m) { ASSERT_FALSE(m.send_with_batch_chk->isChecked()); });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    const QStringList told = scene.alerts->messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(kTooLongForVersion2Named)) << told.front().toStdString();
    EXPECT_FALSE(told.front().contains(QLatin1Char('?')));
    EXPECT_TRUE(scene.server.messages().isEmpty());
}

// A barcode whose series was deleted after record 2 was chosen: a mail merge of every record, or
// the one label, names the series and sends nothing, rather than record 2's barcode to everyone.
TEST(MailCommand, ASeriesThatIsGoneIsNamedAndNothingIsSent) {
    for (const bool perRecord : {true, false}) {
        SCOPED_TRACE(perRecord);
        MailScene scene;
        SKIP_WITHOUT_SERVER(scene);
        SeriesFolderGuard seriesFolder;
        designEdgeBarcode(*scene.w, {QStringLiteral("MS-1"), QStringLiteral("MS-2"), QStringLiteral("MS-3")});
        chooseRecord(*scene.w, 1);
        QFile::remove(Series_File_Path(Data_Folder_Path, QStringLiteral("Codes")));
        scene.sendFromTheMailWindow(QStringLiteral("a@x.org"), [perRecord](Send_Mail& m) {
            if (!perRecord)
                return;
            m.send_with_batch_chk->click();
            m.rd_all_to_every->click();
        });
        scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

        const QStringList told = scene.alerts->messages();
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("The series \u201CCodes\u201D does not exist.")))
            << told.front().toStdString();
        EXPECT_TRUE(scene.server.messages().isEmpty());
    }
}

// A QR code drawn for each record with a logo whose file is gone: Send names the file and sends
// nothing, rather than every record's code without its logo.
TEST(MailCommand, DesignModeBatchNamesAGoneQrLogoAndSendsNothing) {
    MailScene scene;
    SKIP_WITHOUT_SERVER(scene);
    SeriesFolderGuard seriesFolder;
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png")); // never there
    SKTWindowController& c = *scene.w->controller;
    c.Designing_Mode_Select();
    writeSeries(QStringLiteral("QRS"), 2, QStringLiteral("QR-"));
    auto code = addSeriesBarcode(*scene.w, QStringLiteral("QRS"), {20, 20, 140, 140});
    code->linear_or_2d = 1;
    code->barcode_font_index = kQrCodeSymbologyIndex;
    code->Set_QR_Logo_VAR(true, logo);
    c.Check_Series_Or_Excel_Use_or_not();
    scene.sendFromTheMailWindow(QStringLiteral("a@x.org"), [](Send_Mail& m) {
        ASSERT_TRUE(m.send_with_batch_chk->isEnabled());
        m.send_with_batch_chk->click();
        m.rd_all_to_every->click();
    });
    scene.w->find<QAction>("Mail_Toolbar_Item")->trigger();

    const QStringList said = scene.alerts->messages();
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("The QR logo file \u201C%1\u201D is missing.").arg(logo)))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("Nothing has been output.")));
    EXPECT_TRUE(scene.server.messages().isEmpty());
}

} // namespace
