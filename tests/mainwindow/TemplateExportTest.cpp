// Export as template on the real QR-only window: free names, the unbound template beside its
// picture, the failures, and the window's own design left as it was.
#include "DesignFileTestSupport.h"
#include "MainWindowFixture.h"
#include "support/ScriptedAlerts.h"

#include "canvas/SKTGraphicView.h"
#include "mainwindow/formats/DesignFileContainer.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kQuestion = QStringLiteral("Do you want to save current design as \n\n'User Created Template'?");
const QString kDone = QStringLiteral("Template exported successfully.");

// A QR-only window with one bound graphic, whose exports go into a temporary home. home is
// declared before w, so the window is destroyed before its folder is removed.
struct TemplateWindow {
    QTemporaryDir home;
    std::unique_ptr<BuiltWindow> w;
    SKTGraphic* bound = nullptr;
    QStringList added; // what the template pane was told: name and identifier

    TemplateWindow() : w(buildWindow(Edition::QrOnly)) {
        SKTWindowController& c = *w->controller;
        c.Designing_Mode_Select();
        Created_Resource_Path = home.path();
        auto text = std::shared_ptr<SKTGraphic>(std::move(designfile_test::goldenGraphics().front()));
        bound = text.get();
        w->document->addInGraphics(text);
        c.Project_File_Name = home.filePath(QStringLiteral("mine.zqr"));
        c.Set_Log_Name_In_Title();
        // Set at the end of the design's set-up, so finding it still true later shows that the
        // export did not clear it.
        save_flag_des_mode = true;
        // The window hands exported templates to its pane; the test records them instead.
        EXPECT_TRUE(bool(c.addTemplateImage));
        // Replaced only after the check that the window had installed its own handler. The lambda
        // holds this, so the object must stay where it was built.
        c.addTemplateImage = [this](const QString&, const QString& name, const QString& identifier) {
            added << name + QLatin1Char(' ') + identifier;
        };
    }
    // The flag is global and would otherwise carry over into the next test.
    ~TemplateWindow() { save_flag_des_mode = false; }
    QString folder() const { return home.filePath(QStringLiteral("Templates/User")); }
    // The scripted alerts answer the question during the click, so the outcome can be checked as
    // soon as this returns.
    void exportTemplate() { w->find<QPushButton>("Export_Template_Btn")->click(); }
};

TEST(TemplateExport, TwiceGivesTwoFreeNamesWithPicturesAndUnboundTemplates) {
    ScopedScriptedAlerts alerts;
    TemplateWindow t;
    SKTWindowController& c = *t.w->controller;
    // Title and counter are read after set-up, so the later comparisons measure the exports alone.
    const QString title = c.window()->windowTitle();
    const uint64_t counter = User_Defined_File;
    // With no folder beforehand, the export has to create it.
    ASSERT_FALSE(QDir(t.folder()).exists());
    t.exportTemplate();
    t.exportTemplate();
    // No answer is queued, and the export goes ahead: an unscripted question counts as accepted.
    EXPECT_EQ(alerts->messages(), (QStringList{kQuestion, kDone, kQuestion, kDone}));
    // The second export takes the suffix " (1)" for both of its files. It is listed first because
    // a space sorts before a dot.
    EXPECT_EQ(QDir(t.folder()).entryList(QDir::Files, QDir::Name),
              (QStringList{"My_Template (1).png", "My_Template (1).zqr", "My_Template.png", "My_Template.zqr"}));
    // Each export takes one number and uses it after counting up: from 5, the identifiers are
    // TEMP6.png and TEMP7.png.
    EXPECT_EQ(User_Defined_File, counter + 2);
    EXPECT_EQ(t.added, (QStringList{QStringLiteral("My_Template.png TEMP%1.png").arg(counter + 1),
                                    QStringLiteral("My_Template (1).png TEMP%1.png").arg(counter + 2)}));

    // The window's design keeps its name, title, unsaved state and bindings.
    EXPECT_EQ(c.Project_File_Name, t.home.filePath(QStringLiteral("mine.zqr")));
    EXPECT_EQ(c.window()->windowTitle(), title);
    EXPECT_TRUE(save_flag_des_mode);
    ASSERT_EQ(t.w->document->graphics().size(), 1u);
    // The window's graphic keeps source type 1 and its list name while the exported one has 0 and
    // no name, so unbinding must not reach the graphic the window is showing.
    EXPECT_EQ(t.w->document->graphics().front()->data_source_type_val(), 1);
    EXPECT_EQ(t.w->document->graphics().front()->batch_list_name_val(), QStringLiteral("Prices"));

    designfile_test::RecordingServices services;
    const DesignFileRead read = Read_Design_File(QDir(t.folder()).filePath("My_Template (1).zqr"), services);
    // Asserted rather than expected, because the design is dereferenced below.
    ASSERT_EQ(read.status, DesignFileStatus::LabelDesign);
    EXPECT_EQ(read.design->startOption, QStringLiteral("T"));
    ASSERT_EQ(read.design->graphics.size(), 1u);
    EXPECT_EQ(read.design->graphics.front()->data_source_type_val(), 0);
    EXPECT_TRUE(read.design->graphics.front()->batch_list_name_val().isEmpty());

    // The preview is the label's front at 72 dpi.
    const QString preview = QDir(t.folder()).filePath("My_Template.png");
    // pngcheck has to be installed on the test machine: QProcess::execute returns -2 when a
    // program cannot start, which fails this check too.
    EXPECT_EQ(QProcess::execute(QStringLiteral("pngcheck"), {QStringLiteral("-q"), preview}), 0);
    const tw::Size label = c.graphicView()->bounds().size;
    // One pixel per point, with a fraction taking a whole pixel: a width of 180.4 points gives 181
    // pixels.
    EXPECT_EQ(QImageReader(preview).size(), QSize(int(std::ceil(label.width)), int(std::ceil(label.height))));
}

TEST(TemplateExport, NameTakenInAnotherCaseIsSkipped) {
    ScopedScriptedAlerts alerts;
    TemplateWindow t;
    ASSERT_TRUE(QDir().mkpath(t.folder()));
    // Only a design file is taken, without a picture, yet both exported files must move on to "
    // (1)" so that the pair keeps one stem. On a case-sensitive file system "My_Template.zqr"
    // would be free, so the name search itself has to ignore case.
    QFile taken(QDir(t.folder()).filePath("My_Template.ZQR"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    // Closing writes the bytes out and lets the same object be reopened for reading below.
    taken.close();
    t.exportTemplate();
    EXPECT_TRUE(QFile::exists(QDir(t.folder()).filePath("My_Template (1).zqr")));
    EXPECT_TRUE(QFile::exists(QDir(t.folder()).filePath("My_Template (1).png")));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("mine"));
}

TEST(TemplateExport, NoWritesNothingAndAnUnmakeableFolderFails) {
    {
        ScopedScriptedAlerts alerts;
        // Answers are button indexes and must be queued before the click that asks.
        alerts->answer(1); // No
        TemplateWindow t;
        const uint64_t counter = User_Defined_File;
        t.exportTemplate();
        EXPECT_EQ(alerts->messages(), QStringList{kQuestion});
        // Declining leaves even the parent folder unmade, and the counter below shows that no
        // identifier was used up.
        EXPECT_FALSE(QDir(t.home.filePath("Templates")).exists());
        EXPECT_EQ(User_Defined_File, counter);
    }
    {
        // A plain file stands where the folder should be.
        ScopedScriptedAlerts alerts;
        TemplateWindow t;
        SKTWindowController& c = *t.w->controller;
        const QString title = c.window()->windowTitle();
        ASSERT_TRUE(QDir().mkpath(t.home.filePath("Templates")));
        // The parent exists and the folder's own path is a file, so creating the folder is the
        // step that fails.
        QFile plain(t.folder());
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        t.exportTemplate();
        const QStringList shown = alerts->messages();
        // The question and one failure message; the size is asserted before the second entry is
        // read.
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown.at(1).contains(t.folder())) << shown.at(1).toStdString();
        EXPECT_FALSE(shown.contains(kDone));
        // The pane must not hear of a template that was not written.
        EXPECT_TRUE(t.added.isEmpty());
        EXPECT_EQ(c.Project_File_Name, t.home.filePath(QStringLiteral("mine.zqr")));
        EXPECT_EQ(c.window()->windowTitle(), title);
    }
}

} // namespace
