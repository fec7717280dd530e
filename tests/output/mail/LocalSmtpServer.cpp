#include "LocalSmtpServer.h"

#include "support/Decode.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>

namespace {

QString script() {
    return QStringLiteral(TAGWRIGHT_MAIL_TEST_DIR "/smtp_server.py");
}

bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr, int ms = 20000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(2000);
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Certificate {
    QTemporaryDir dir;
    bool ok = false;
    Certificate() {
        ok = run(QStringLiteral("openssl"),
                 {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", dir.filePath("key.pem"), "-out",
                  dir.filePath("cert.pem"), "-days", "2", "-subj", "/CN=localhost", "-addext",
                  "subjectAltName=IP:127.0.0.1,DNS:localhost"});
    }
};

Certificate& certificate() {
    static Certificate made;
    return made;
}

} // namespace

QString pythonWithAiosmtpd() {
    static const QString found = [] {
        for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")})
            if (run(candidate, {"-c", "import aiosmtpd"}))
                return candidate;
        return QString();
    }();
    return found;
}

QString LocalSmtpServer::certificateFile() {
    return certificate().dir.filePath(QStringLiteral("cert.pem"));
}

LocalSmtpServer::LocalSmtpServer(const Options& options) {
    const QString python = pythonWithAiosmtpd();
    if (python.isEmpty()) {
        unavailable_ = QStringLiteral("python3 with aiosmtpd is not installed");
        return;
    }
    if (!certificate().ok) {
        unavailable_ = QStringLiteral("openssl could not make a test certificate");
        return;
    }
    static const char* const modes[] = {"starttls", "plain", "smtps", "silent"};
    QStringList args{script(),
                     "--mode",
                     QString::fromLatin1(modes[static_cast<int>(options.mode)]),
                     "--dir",
                     box_.path(),
                     "--cert",
                     certificate().dir.filePath("cert.pem"),
                     "--key",
                     certificate().dir.filePath("key.pem"),
                     "--user",
                     options.user,
                     "--password",
                     options.password,
                     "--lifetime",
                     "120"};
    if (!options.refuse.isEmpty())
        args << "--refuse" << options.refuse;
    if (options.delaySeconds > 0)
        args << "--delay" << QString::number(options.delaySeconds);
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->start(python, args);
    QDeadlineTimer deadline(15000);
    QByteArray out;
    while (!deadline.hasExpired() && !out.contains('\n')) {
        process_->waitForReadyRead(200);
        out += process_->readAllStandardOutput();
        if (process_->state() == QProcess::NotRunning)
            break;
    }
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("READY (\\d+)")).match(QString::fromLatin1(out));
    if (!m.hasMatch()) {
        unavailable_ = QStringLiteral("the test SMTP server did not start: ") +
                       QString::fromLocal8Bit(process_->readAllStandardError());
        return;
    }
    port_ = m.captured(1).toInt();
}

LocalSmtpServer::~LocalSmtpServer() {
    if (!process_)
        return;
    process_->closeWriteChannel();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(2000);
    }
}

QList<QJsonObject> LocalSmtpServer::messages() const {
    QList<QJsonObject> found;
    QDir dir(box_.path());
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            found << QJsonDocument::fromJson(file.readAll()).object();
    }
    return found;
}

bool LocalSmtpServer::waitForMessages(int count, int milliseconds) const {
    QDeadlineTimer deadline(milliseconds);
    while (messages().size() < count && !deadline.hasExpired())
        QThread::msleep(20);
    return messages().size() >= count;
}

QString LocalSmtpServer::authLog() const {
    QFile file(QDir(box_.path()).filePath(QStringLiteral("auth.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

PdfFacts Pdf_Facts(const QString& path) {
    PdfFacts facts;
    QByteArray info;
    if (!run(QStringLiteral("pdfinfo"), {path}, &info))
        return facts;
    const QString text = QString::fromUtf8(info);
    facts.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text).captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(text);
    facts.width = size.captured(1).toDouble();
    facts.height = size.captured(2).toDouble();
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    if (!run(QStringLiteral("pdftoppm"), {"-png", "-r", "300", "-f", "1", "-l", "1", "-singlefile", path, prefix}))
        return facts;
    facts.barcode = testdecode::decode(QImage(prefix + QStringLiteral(".png"))).text;
    return facts;
}
