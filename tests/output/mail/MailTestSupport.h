#pragma once
// A private settings folder, scripted alerts and a log that any thread may write, for the mail
// tests. Outside the keyring test's own session, no secret service is reachable, so that no
// test ever touches the keyring of the user running it.
#include "model/Globals.h"
#include "output/mail/MailGlobals.h"
#include "output/mail/MailKeyring.h"
#include "platform/Log.h"
#include "support/ScriptedAlerts.h"

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline bool keyringSessionStarted() {
    return qEnvironmentVariableIsSet("TAGWRIGHT_TEST_KEYRING");
}

// Called before anything reaches the session bus: the connection is made once per process.
inline void keepAwayFromTheUsersKeyring() {
    if (!keyringSessionStarted())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tagwright-test-bus");
}

class LockedLog {
  public:
    LockedLog() {
        previous_ = tw::setLogSink([this](const QString& line) {
            QMutexLocker lock(&mutex_);
            lines_ << line;
        });
    }
    ~LockedLog() { tw::setLogSink(previous_); }
    QStringList lines() const {
        QMutexLocker lock(&mutex_);
        return lines_;
    }

  private:
    mutable QMutex mutex_;
    QStringList lines_;
    tw::LogSink previous_;
};

class MailFolder {
  public:
    MailFolder() : previous_(Created_Resource_Path) {
        keepAwayFromTheUsersKeyring();
        Created_Resource_Path = dir_.path();
    }
    ~MailFolder() {
        Created_Resource_Path = previous_;
        Keep_Mail_Password_For_This_Run(QString());
    }
    QString path() const { return dir_.path(); }
    QString settingsFile() const { return dir_.filePath(QStringLiteral("com.rezuredovoza.plist")); }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// A keyring that answers, holding the password in memory, after `delayMs` (a keyring waiting for
// its user); installed for its own lifetime.
class MemoryKeyring : public MailKeyringService {
  public:
    explicit MemoryKeyring(unsigned long delayMs = 0) : delayMs_(delayMs) {}
    bool store(const QString& password, QString*) override {
        QThread::msleep(delayMs_);
        QMutexLocker lock(&mutex_);
        stored_ = password;
        return true;
    }
    std::optional<QString> lookup(QString*) override {
        QMutexLocker lock(&mutex_);
        return stored_.isEmpty() ? std::nullopt : std::optional<QString>(stored_);
    }
    void clear(QString*) override {
        QMutexLocker lock(&mutex_);
        stored_.clear();
    }
    QString stored() const {
        QMutexLocker lock(&mutex_);
        return stored_;
    }

  private:
    unsigned long delayMs_;
    mutable QMutex mutex_;
    QString stored_;
};

class ScopedMemoryKeyring {
  public:
    explicit ScopedMemoryKeyring(unsigned long delayMs = 0)
        : keyring_(std::make_shared<MemoryKeyring>(delayMs)), previous_(setMailKeyringService(keyring_)) {}
    ~ScopedMemoryKeyring() { setMailKeyringService(previous_); }
    MemoryKeyring* operator->() { return keyring_.get(); }

  private:
    std::shared_ptr<MemoryKeyring> keyring_;
    std::shared_ptr<MailKeyringService> previous_;
};
