/*
 * Builds the window, launches the application and enters the barcode mode before the chooser is
 * installed, then turns batch on and puts two known rows in the list. A test writes its input with
 * file(), queues the path in the chooser and presses a button by its object name. The window, the
 * installed chooser and the mode globals are shared state, and TearDown puts them back before the
 * next test.
 */
#pragma once
// The main window in the barcode setting mode with batch on and a two-row value list, with a
// queued file chooser, scripted boxes and windows, and a scratch folder: the value list's
// import, generator and export commands are driven through its buttons.
#include "MainWindowFixture.h"
#include "PythonScript.h"
#include "support/FiringClock.h"
#include "support/FixedFileChooser.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "export/ValueList.h"
#include "platform/FileChooser.h"

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const BarcodeValueRow& r, std::ostream* os) {
    *os << '(' << r.value.toStdString() << ", " << r.header.toStdString() << ", " << r.footer.toStdString()
        << ", " << r.printQuantity.toStdString() << ')';
}

struct ValueListImportWindow : ::testing::Test {
    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->applicationDidFinishLaunching();
        c->Barcode_Mode_Select();
        tw::setFileChooser(chooser);
        w->find<QCheckBox>("data_source_chkbox")->click();
        // The click above may already have put a default row in the empty list; this call replaces
        // the whole content, so tests start from exactly old0 and old1.
        c->valueListPanel().setListData_barcode({{"old0", "h0", "f0", "2"}, {"old1", "h1", "f1", "3"}});
        c->valueListPanel().Update_List_Count();
    }
    void TearDown() override {
        tw::setFileChooser(nullptr);
        // As a member, w would be destroyed after the clock, runner and alerts declared below it;
        // the reset ends the window while they are still in place.
        w.reset();
        Barcode_Setting_Or_Designing_Mode = 0;
        save_flag_des_mode = save_flag_barcode_mode = false;
    }
    QString file(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    void click(const char* name) { w->find<QPushButton>(name)->click(); }

    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;
    std::shared_ptr<QueuedChooser> chooser = std::make_shared<QueuedChooser>();
    QTemporaryDir dir;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ScopedFiringClock clock;
};
