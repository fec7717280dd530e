#pragma once
// The crop tool run through the scripted modal runner: pictures, folders and series made in a
// private folder, the program's folders pointed into it, and ImageMagick as the independent
// reader of what was written.
#include "datasources/SeriesStore.h"
#include "imagetools/Cropping_Tool.h"
#include "model/Globals.h"
#include "progress/ProgressRunner.h"
#include "support/ImageMagick.h"
#include "support/ManualClock.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace croptest {

using magick::gradient;
using magick::run;

class CroppingToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("series"));
        QDir(dir.path()).mkpath(QStringLiteral("cropped"));
        QDir(dir.path()).mkpath(QStringLiteral("out"));
        savedSeries_ = Data_Folder_Path;
        savedCropped_ = Cropped_Img_Path;
        Data_Folder_Path = path(QStringLiteral("series"));
        Cropped_Img_Path = path(QStringLiteral("cropped"));
    }
    void TearDown() override {
        Wait_For_Progress_Jobs(60000);
        Data_Folder_Path = savedSeries_;
        Cropped_Img_Path = savedCropped_;
    }

    QString path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }
    QString picture(const QString& relative, int w, int h) const {
        const QString p = path(relative);
        QDir().mkpath(QFileInfo(p).absolutePath());
        EXPECT_TRUE(gradient(w, h).save(p));
        return p;
    }
    Cropping_Tool& tool() const { return Cropping_Tool::defaultInstance(); }

    // Runs `steps` inside the tool's modal run; the post-export box and any other window are
    // recorded and cancelled.
    void onTool(std::function<void(Cropping_Tool&)> steps) {
        runner->script = [this, steps](QDialog& dialog) {
            if (dialog.objectName() != QLatin1String("Cropping_Tool")) {
                boxes << dialog.objectName();
                return 0;
            }
            steps(tool());
            return dialog.result();
        };
    }
    // Waits for the running batch, serving the GUI thread meanwhile.
    static void finishBatch() { ASSERT_TRUE(Wait_For_Progress_Jobs(60000)); }

    QTemporaryDir dir;
    ScopedScriptedModalRunner runner;
    ScopedScriptedAlerts alerts;
    ScopedManualClock clock;
    QStringList boxes;

  private:
    QString savedSeries_;
    QString savedCropped_;
};

} // namespace croptest
