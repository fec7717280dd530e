#pragma once
// A real SMTP server on 127.0.0.1, started and stopped by the test (python3-aiosmtpd), with a
// certificate the test makes with openssl. Every wait is bounded.
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class LocalSmtpServer {
  public:
    enum class Mode { StartTls, Plain, Smtps, Silent };
    struct Options {
        Mode mode = Mode::StartTls;
        QString user = QStringLiteral("sender@example.org");
        QString password = QStringLiteral("s3cret-Pw");
        QString refuse; // a recipient the server refuses
        double delaySeconds = 0; // each message is accepted only after this long
    };

    static Options withMode(Mode mode) {
        Options options;
        options.mode = mode;
        return options;
    }

    explicit LocalSmtpServer(const Options& options);
    LocalSmtpServer() : LocalSmtpServer(Options{}) {}
    ~LocalSmtpServer();

    // Why the server could not start (empty when it runs); tests skip with it.
    QString unavailable() const { return unavailable_; }
    int port() const { return port_; }
    QString portText() const { return QString::number(port_); }
    // The certificate the sender is told to trust.
    static QString certificateFile();

    // The messages received so far, in order of arrival.
    QList<QJsonObject> messages() const;
    // Waits (bounded) until `count` messages have arrived.
    bool waitForMessages(int count, int milliseconds = 10000) const;
    QString authLog() const;

  private:
    QTemporaryDir box_;
    std::unique_ptr<QProcess> process_;
    QString unavailable_;
    int port_ = 0;
};

// The first python3 that has aiosmtpd, or empty.
QString pythonWithAiosmtpd();

// Pages, page size in points and the barcode read from page 1 of a PDF file.
struct PdfFacts {
    int pages = 0;
    double width = 0;
    double height = 0;
    QString barcode;
};
PdfFacts Pdf_Facts(const QString& path);
