#pragma once
// A private settings folder, scripted alerts and a log that any thread may write, for the mail
// tests. Outside the keyring test's own session, no secret service is reachable, so that no
// test ever touches the keyring of the user running it.
#include "model/Globals.h"
#include "platform/Log.h"
#include "support/ScriptedAlerts.h"

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>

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
    ~MailFolder() { Created_Resource_Path = previous_; }
    QString path() const { return dir_.path(); }
    QString settingsFile() const { return dir_.filePath(QStringLiteral("com.rezuredovoza.plist")); }

  private:
    QTemporaryDir dir_;
    QString previous_;
};
