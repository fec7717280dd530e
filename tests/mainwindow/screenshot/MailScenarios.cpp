/*
 * Opens the two mail windows with sample content for the modal runner to picture. The mail window
 * is filled by a runner wrapped around the capturing one, while the settings window finds its
 * content in a preferences file written beforehand. The swapped runner and the swapped resource
 * path are put back at the end.
 */
#include "MailScenarios.h"

#include "model/Globals.h"
#include "output/mail/Email_Setting.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/Preferences.h"
#include "output/mail/Send_Mail.h"
#include "platform/ModalRunner.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {
// Fills the window after its opening reset, then hands it to the capturing runner.
class FillingRunner : public tw::ModalRunner {
  public:
    FillingRunner(std::shared_ptr<tw::ModalRunner> capture, std::function<void(QDialog&)> fill)
        : capture_(std::move(capture)), fill_(std::move(fill)) {}
    int run(QDialog& dialog) override {
        // The filling comes first because the capturing runner takes the window as it finds it.
        fill_(dialog);
        return capture_->run(dialog);
    }

  private:
    std::shared_ptr<tw::ModalRunner> capture_;
    std::function<void(QDialog&)> fill_;
};
} // namespace

void runMailWindow() {
    sender_email = QStringLiteral("labels@example.org");
    Send_Mail window;
    // Installing null is the way to get hold of the current runner. None is in place until the
    // wrapper is set below, so no dialog may run in between.
    auto capture = tw::setModalRunner(nullptr);
    auto filling = std::make_shared<FillingRunner>(capture, [&](QDialog&) {
        window.to_txt->setPlainText(QStringLiteral("anna@example.net, ben@example.com"));
        window.subject_txt->setPlainText(QStringLiteral("Your shelf labels"));
        window.message_txt->setPlainText(QStringLiteral("Hello,\n\nthe labels for this week are attached.\n\nRegards"));
    });
    tw::setModalRunner(filling);
    window.Open_Wnd();
    tw::setModalRunner(capture);
}

void runMailSettings() {
    QTemporaryDir folder;
    const QString previous = Created_Resource_Path;
    // Redirected before anything is saved, so the sample settings go to the temporary folder and
    // not among the user's own.
    Created_Resource_Path = folder.path();
    Preferences saved = Preferences::sharedInstance();
    saved.setsend_email_Recipient(QStringLiteral("office@example.net"));
    saved.setsend_email_SenderEmail(QStringLiteral("labels@example.org"));
    saved.setsend_email_Password(QStringLiteral("not-a-real-password"));
    saved.setsend_email_SMTP_server(QStringLiteral("smtp.example.org"));
    saved.setsend_email_PORT_num(QStringLiteral("587"));
    saved.setsend_email_enable_ssl(QStringLiteral("N"));
    saved.flush();
    // No keyring is asked: the saved password is in the file.
    Email_Setting window;
    window.Open_Wnd();
    Created_Resource_Path = previous;
}
