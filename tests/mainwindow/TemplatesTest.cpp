// The template browsers on a template tree in a temporary folder, driven through their controls.
#include "support/ScriptedAlerts.h"

#include "mainwindow/Card_Wizard.h"
#include "mainwindow/TemplateBrowser.h"
#include "model/Globals.h"
#include "platform/ControlStandIns.h"
#include "platform/Places.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A resource folder and a per-user folder, both temporary; files are made on demand.
class TemplateTree {
  public:
    // The global path and the override name the same folder, so code that reads either one sees
    // this tree.
    TemplateTree() {
        previousResources_ = Resource_Path;
        previousUser_ = Created_Resource_Path;
        Resource_Path = resources_.path();
        Created_Resource_Path = user_.path();
        tw::setResourceFolderOverride(resources_.path());
    }
    // The body runs before the members are destroyed, so the paths point elsewhere by the time the
    // temporary folders are deleted.
    ~TemplateTree() {
        tw::setResourceFolderOverride(QString());
        Resource_Path = previousResources_;
        Created_Resource_Path = previousUser_;
    }
    // A file under the resource templates ("1Popular/a.png") or, with `user`, the user templates.
    QString add(const QString& relative, bool user = false) {
        const QString path = (user ? Created_Resource_Path + QStringLiteral("/Templates/User/")
                                   : Resource_Path + QStringLiteral("/Templates/AllType/")) +
                             relative;
        // Makes the category folder along with its first file, so a test creates a category just
        // by naming it in the path.
        QDir().mkpath(QFileInfo(path).path());
        // PNG names in any case get a real picture; other files, JPEG names included, hold a
        // single byte. Listing them must therefore not depend on decoding the image.
        if (relative.endsWith(QStringLiteral("png"), Qt::CaseInsensitive)) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            picture.save(path, "PNG");
        } else {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        return path;
    }
    // An empty user folder and a missing one behave differently in the pane, so a test can ask for
    // the empty one.
    void makeUserFolder() { QDir().mkpath(Created_Resource_Path + QStringLiteral("/Templates/User")); }

  private:
    QTemporaryDir resources_, user_;
    QString previousResources_, previousUser_;
};

// Drives a Card_Wizard through its named controls. The tree member sets the folder paths when the
// fixture is constructed, before SetUp builds the wizard.
class TemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the wizard is constructed, so that it is built in QR-only mode.
        ONLY_QR_MODE = 1;
        Selected_Template_Path.clear();
        wizard = std::make_unique<Card_Wizard>();
    }
    void TearDown() override {
        wizard.reset();
        ONLY_QR_MODE = 0;
        Selected_Template_Path.clear();
    }
    template <typename T> T* find(const char* name) const {
        T* control = wizard->window()->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    TemplateBrowser* browser() const { return find<TemplateBrowser>("imageBrowser"); }
    // Column 0 lists every category, 1 to 5 the category whose folder starts with that digit, and
    // 6 the user's own templates.
    void chooseColumn(int column) {
        find<tw::RadioMatrix>("temp_type_matrix")->row(column)->click();
    }
    QStringList identifiers() const {
        QStringList shown;
        for (int i = 0; i < browser()->count(); ++i)
            shown << browser()->item(i).imageUID();
        return shown;
    }

    TemplateTree tree;
    ScopedScriptedAlerts alerts;
    std::unique_ptr<Card_Wizard> wizard;
};

TEST_F(TemplatesTest, ListingsByCategory) {
    // Files that must stay out are mixed in: a GIF, lone design files, and a picture in a "User"
    // folder among the shipped templates.
    for (const char* file : {"2Social/b.png", "2Social/a.PNG", "2Social/c.gif", "2Social/a.zqr", "1Popular/z.JPG",
                             "1Popular/y.jpg", "User/u.png", "9Extra/only.zqr", "3Business/k.png"})
        tree.add(QLatin1String(file));
    tree.add(QStringLiteral("mine.png"), true);
    tree.add(QStringLiteral("mine.zqr"), true);

    chooseColumn(0);
    EXPECT_EQ(identifiers(), (QStringList{"1Popular/y.jpg", "1Popular/z.JPG", "2Social/a.PNG", "2Social/b.png",
                                          "3Business/k.png"}));
    EXPECT_EQ(browser()->selectedIndex(), 0) << "the first item is chosen after a listing";
    EXPECT_EQ(browser()->item(0).imageTitle(), QStringLiteral("y.jpg"));

    chooseColumn(2);
    EXPECT_EQ(identifiers(), (QStringList{"2Social/a.PNG", "2Social/b.png"}));
    chooseColumn(5); // no such folder: the listing stays
    EXPECT_EQ(identifiers(), (QStringList{"2Social/a.PNG", "2Social/b.png"}));

    // The counter is global and other tests move it, so identifiers are checked relative to its
    // value here.
    const unsigned long long before = User_Defined_File;
    chooseColumn(6);
    // One number is used for mine.png; mine.zqr is no picture and takes none.
    EXPECT_EQ(identifiers(), QStringList{QStringLiteral("TEMP%1.png").arg(before + 1)});
    EXPECT_FALSE(find<QPushButton>("Delete_UD_Temp_Btn")->isHidden());
    chooseColumn(6);
    EXPECT_EQ(identifiers(), QStringList{QStringLiteral("TEMP%1.png").arg(before + 2)}) << "identifiers never repeat";
}

TEST_F(TemplatesTest, NoUserTemplateShowsTheMessageAndTheWayBack) {
    tree.add(QStringLiteral("1Popular/a.png"));
    // The folder exists but is empty, which brings up the message. Without the folder the old
    // listing would stay.
    tree.makeUserFolder();
    chooseColumn(0);
    // A listing chooses its first item, so a path is set here and the check for an empty one below
    // means something.
    ASSERT_FALSE(Selected_Template_Path.isEmpty());

    chooseColumn(6);
    EXPECT_FALSE(find<QLabel>("no_ud_temp_message_lbl")->isHidden());
    EXPECT_FALSE(find<QPushButton>("view_temp_btn")->isHidden());
    EXPECT_TRUE(find<QScrollArea>("idImagesclview")->isHidden());
    EXPECT_TRUE(find<QPushButton>("Delete_UD_Temp_Btn")->isHidden());
    EXPECT_TRUE(Selected_Template_Path.isEmpty());

    find<QPushButton>("view_temp_btn")->click();
    // The way back selects column 0 in the matrix as well as listing it again.
    EXPECT_EQ(find<tw::RadioMatrix>("temp_type_matrix")->selectedRow(), 0);
    EXPECT_TRUE(find<QLabel>("no_ud_temp_message_lbl")->isHidden());
    EXPECT_FALSE(find<QScrollArea>("idImagesclview")->isHidden());
    EXPECT_EQ(identifiers(), QStringList{QStringLiteral("1Popular/a.png")});
}

TEST_F(TemplatesTest, MissingTemplateFoldersLeaveTheListingAsItWas) {
    tree.add(QStringLiteral("1Popular/a.png"));
    chooseColumn(0);
    // Removed after a successful listing, so each later click finds its folder gone and must keep
    // the old item.
    QDir(Resource_Path + QStringLiteral("/Templates")).removeRecursively();
    chooseColumn(1);
    EXPECT_EQ(identifiers(), QStringList{QStringLiteral("1Popular/a.png")});
    chooseColumn(0);
    EXPECT_EQ(identifiers(), QStringList{QStringLiteral("1Popular/a.png")});
    chooseColumn(6); // no user folder either
    EXPECT_EQ(identifiers(), QStringList{QStringLiteral("1Popular/a.png")});
}

TEST_F(TemplatesTest, ChoosingGivesTheDesignFileFoundIgnoringCase) {
    tree.add(QStringLiteral("1Popular/a.png"));
    tree.add(QStringLiteral("1Popular/a.zqr"));
    const QString capital = tree.add(QStringLiteral("1Popular/b.png"));
    const QString capitalDesign = tree.add(QStringLiteral("1Popular/b.ZQR"));
    // Listing chooses the first item, a.png, so its design path is set without a separate
    // selection.
    chooseColumn(1);
    EXPECT_EQ(Selected_Template_Path, Resource_Path + QStringLiteral("/Templates/AllType/1Popular/a.zqr"));
    // The label shows the path with the resource folder cut off the front.
    EXPECT_EQ(find<QLabel>("sel_temp_path")->text(), QStringLiteral("/Templates/AllType/1Popular/a.zqr"));
    browser()->selectIndex(1);
    // Item 1 is b.png. The path carries the file's real spelling, "b.ZQR", which matters where
    // file names are case-sensitive.
    EXPECT_EQ(Selected_Template_Path, capitalDesign);
    // A preview without a design file still names where its design would be.
    EXPECT_EQ(Template_Design_File(Resource_Path + QStringLiteral("/x/none.png")),
              Resource_Path + QStringLiteral("/x/none.zqr"));
    Q_UNUSED(capital);
}

TEST_F(TemplatesTest, DeletingAUserTemplate) {
    // Sorts before My_Template, so the template to delete is item 1 and this one must survive.
    const QString keptPreview = tree.add(QStringLiteral("A.png"), true);
    tree.add(QStringLiteral("A.zqr"), true);
    const QString preview = tree.add(QStringLiteral("My_Template.png"), true);
    // The capital suffix makes deletion rely on the design file that was found, not on one spelled
    // from the preview's name.
    const QString design = tree.add(QStringLiteral("My_Template.ZQR"), true);

    tree.makeUserFolder();
    chooseColumn(6);
    // The listing has just chosen its first item, so the path is cleared by hand to reach the
    // state with nothing selected.
    Selected_Template_Path.clear();
    find<QPushButton>("Delete_UD_Temp_Btn")->click();
    ASSERT_EQ(alerts->shown().size(), 1u);
    EXPECT_TRUE(alerts->shown().back().request.message.contains(QStringLiteral("Please select template.")));

    browser()->selectIndex(1);
    // Asserted before any deletion, so that a wrong selection stops the test here.
    ASSERT_EQ(Selected_Template_Path, design);
    // Button 1 declines and button 0 accepts; each answer is queued just before the click that
    // uses it.
    alerts->answer(1); // No
    find<QPushButton>("Delete_UD_Temp_Btn")->click();
    EXPECT_EQ(alerts->shown().back().request.message, QStringLiteral("Do you want to delete this template?"));
    EXPECT_TRUE(QFileInfo::exists(design) && QFileInfo::exists(preview));

    alerts->answer(0); // Yes
    find<QPushButton>("Delete_UD_Temp_Btn")->click();
    EXPECT_FALSE(QFileInfo::exists(design));
    EXPECT_FALSE(QFileInfo::exists(preview));
    EXPECT_TRUE(QFileInfo::exists(keptPreview));
    // The listing is rebuilt after the deletion, leaving the kept template alone.
    ASSERT_EQ(browser()->count(), 1);
    EXPECT_EQ(browser()->item(0).imagePath(), keptPreview);
}

TEST(TemplateBrowserTest, AddImageWithPathTrimsAndIgnoresEmpty) {
    // This test has no fixture, so it sets the mode before building the wizard and resets it at
    // the end.
    ONLY_QR_MODE = 1;
    Card_Wizard wizard;
    // Blank once trimmed, so it adds nothing to images.
    wizard.addImageWithPath(QStringLiteral("   "), QStringLiteral("x"), QStringLiteral("x"));
    EXPECT_TRUE(wizard.images.isEmpty());
    // The test does not create this file: the entry is made from the path alone, with the spaces
    // and the newline trimmed.
    wizard.addImageWithPath(QStringLiteral("  /tmp/a.png \n"), QStringLiteral("a.png"), QStringLiteral("TEMP1.png"));
    ASSERT_EQ(wizard.images.size(), 1);
    EXPECT_EQ(wizard.images.first().imagePath(), QStringLiteral("/tmp/a.png"));
    // The browser has to show the entry as soon as it is added, in step with images.
    EXPECT_EQ(wizard.imageBrowser->count(), 1);
    EXPECT_FALSE(wizard.imageBrowser->dragEnabled());
    EXPECT_EQ(wizard.imageBrowser->iconSize().width(), 96); // zoom 0.6
    ONLY_QR_MODE = 0;
}

} // namespace
