#include "output/mail/MailSender.h"

#include "model/Log.h"
#include "output/mail/MailHeaders.h"
#include "output/mail/MailRules.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QUuid>

#include <curl/curl.h>

#include <mutex>

namespace {

constexpr int kConnectSeconds = 30;
constexpr int kTransferSeconds = 300;

QMutex settingsGuard;
QString testCaFile;
int connectLimit = kConnectSeconds;
int transferLimit = kTransferSeconds;

void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Why the message cannot go on the wire as it is, or nothing. Addresses go between angle
// brackets in the envelope and the header, so a bracket in one would end it early.
QString unsafeValue(const MailMessage& m) {
    const auto isAddressUnsafe = [](const QString& address) {
        return Mail_Has_Control_Character(address) || address.contains(QLatin1Char('<')) ||
               address.contains(QLatin1Char('>'));
    };
    if (isAddressUnsafe(m.sender))
        return QStringLiteral(
            "The sender address holds a line break, a control character or an angle bracket.");
    if (isAddressUnsafe(m.recipient))
        return QStringLiteral(
            "The recipient address holds a line break, a control character or an angle bracket.");
    if (Mail_Has_Control_Character(m.subject))
        return QStringLiteral("The subject holds a line break or a control character.");
    // The port comes from the settings file, which may have been written by hand.
    if (!Mail_Port(m.port))
        return QStringLiteral("The port must be a whole number %1: %2")
            .arg(Mail_Port_Range().text(), m.port.simplified());
    for (const QString& path : m.attachments)
        if (Mail_Has_Control_Character(QFileInfo(path).fileName()))
            return QStringLiteral("The name of the attachment holds a line break or a control character: ") +
                   QFileInfo(path).fileName().simplified();
    return QString();
}

QByteArray angle(const QString& address) {
    return "<" + address.toUtf8() + ">";
}

struct CurlLists {
    curl_slist* headers = nullptr;
    curl_slist* recipients = nullptr;
    curl_mime* mime = nullptr;
    CURL* curl = nullptr;
    ~CurlLists() {
        curl_slist_free_all(headers);
        curl_slist_free_all(recipients);
        if (mime)
            curl_mime_free(mime);
        if (curl)
            curl_easy_cleanup(curl);
    }
};

} // namespace

QString Mail_Attachment_Type(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return QStringLiteral("application/pdf");
    if (suffix == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (suffix == QLatin1String("txt"))
        return QStringLiteral("text/plain");
    return QStringLiteral("application/octet-stream");
}

void setMailCertificateAuthorityForTests(const QString& caFile) {
    QMutexLocker lock(&settingsGuard);
    testCaFile = caFile;
}

void setMailTimeLimitsForTests(int connectSeconds, int transferSeconds) {
    QMutexLocker lock(&settingsGuard);
    connectLimit = connectSeconds > 0 ? connectSeconds : kConnectSeconds;
    transferLimit = transferSeconds > 0 ? transferSeconds : kTransferSeconds;
}

bool Send_Mail_Message(const MailMessage& m, QString* reason) {
    const auto fail = [reason](const QString& why) {
        Show_NSLog_Message(QStringLiteral("Mail not sent: ") + why);
        if (reason)
            *reason = why;
        return false;
    };
    if (const QString unsafe = unsafeValue(m); !unsafe.isEmpty())
        return fail(unsafe);
    initialiseCurl();
    QString caFile;
    int connectSeconds = 0;
    int transferSeconds = 0;
    {
        QMutexLocker lock(&settingsGuard);
        caFile = testCaFile;
        connectSeconds = connectLimit;
        transferSeconds = transferLimit;
    }
    CurlLists c;
    c.curl = curl_easy_init();
    if (!c.curl)
        return fail(QStringLiteral("The mail library could not start."));
    const bool ssl = m.enableSsl == QLatin1String("Y");
    const QByteArray url = (ssl ? QByteArray("smtps://") : QByteArray("smtp://")) +
                           m.server.trimmed().toUtf8() + ":" + QByteArray::number(*Mail_Port(m.port));
    const QByteArray user = m.sender.toUtf8();
    const QByteArray password = m.password.toUtf8();
    const QByteArray from = angle(m.sender);
    const QByteArray caPath = caFile.toLocal8Bit();

    curl_easy_setopt(c.curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(c.curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    if (!ssl)
        curl_easy_setopt(c.curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c.curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c.curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caPath.isEmpty())
        curl_easy_setopt(c.curl, CURLOPT_CAINFO, caPath.constData());
    curl_easy_setopt(c.curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c.curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(c.curl, CURLOPT_MAIL_FROM, from.constData());
    c.recipients = curl_slist_append(c.recipients, angle(m.recipient).constData());
    curl_easy_setopt(c.curl, CURLOPT_MAIL_RCPT, c.recipients);
    curl_easy_setopt(c.curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectSeconds));
    curl_easy_setopt(c.curl, CURLOPT_TIMEOUT, static_cast<long>(transferSeconds));
    curl_easy_setopt(c.curl, CURLOPT_NOSIGNAL, 1L);

    const QByteArray date =
        "Date: " + QLocale::c()
                       .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss +0000"))
                       .toLatin1();
    const QByteArray headers[] = {
        date,
        "From: " + from,
        "To: " + angle(m.recipient),
        Mail_Text_Header("Subject", m.subject),
        "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@tagwright>",
        "MIME-Version: 1.0",
    };
    for (const QByteArray& h : headers)
        c.headers = curl_slist_append(c.headers, h.constData());
    curl_easy_setopt(c.curl, CURLOPT_HTTPHEADER, c.headers);

    c.mime = curl_mime_init(c.curl);
    const QByteArray body = m.body.toUtf8();
    curl_mimepart* text = curl_mime_addpart(c.mime);
    curl_mime_data(text, body.constData(), static_cast<size_t>(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const QString& path : m.attachments) {
        curl_mimepart* part = curl_mime_addpart(c.mime);
        if (curl_mime_filedata(part, QFile::encodeName(path).constData()) != CURLE_OK)
            return fail(QStringLiteral("The attachment cannot be read: ") + path);
        // The name goes in a disposition of our own: the library would write it as raw UTF-8.
        curl_mime_filename(part, nullptr);
        curl_slist* disposition =
            curl_slist_append(nullptr, Mail_Attachment_Disposition(QFileInfo(path).fileName()).constData());
        curl_mime_headers(part, disposition, 1);
        curl_mime_type(part, Mail_Attachment_Type(path).toLatin1().constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(c.curl, CURLOPT_MIMEPOST, c.mime);
    // The library's own words for what went wrong (the server's answer, the certificate's fault),
    // besides its general text for the kind of failure.
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c.curl, CURLOPT_ERRORBUFFER, detail);

    const CURLcode result = curl_easy_perform(c.curl);
    if (result != CURLE_OK) {
        QString why = QString::fromUtf8(curl_easy_strerror(result));
        const QString specific = QString::fromUtf8(detail).trimmed();
        if (!specific.isEmpty() && specific != why)
            why += QStringLiteral(": ") + specific;
        return fail(why);
    }
    return true;
}

bool sendEmail_pyth(const QString& toAddress, const QString& subject, const QStringList& attachments,
                    const QString& sender, const QString& pwd, const QString& smtp, const QString& port,
                    const QString& body, const QString& enable_ssl, const QString& write_log_file) {
    (void)write_log_file;
    return Send_Mail_Message(MailMessage{toAddress, subject, body, attachments, sender, pwd, smtp, port, enable_ssl});
}
