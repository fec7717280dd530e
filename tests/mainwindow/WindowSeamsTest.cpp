// The small real services of the neighbouring subsystems the main window uses: the
// spreadsheet entry rule, the "already listed" checks, picture
// browser items, and the file chooser running through the one modal runner.
#include "support/ScriptedModalRunner.h"

#include "datasources/SpreadsheetTable.h"
#include "export/ListedNames.h"
#include "imagetools/MyImageObject.h"
#include "model/Globals.h"
#include "platform/FileChooser.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The assertion returns from this helper alone, so a test that calls it runs on after a failed
// open. The bytes are flushed when the QFile closes on leaving the scope.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Both functions go by the number of entries: adding changes only the list of two, and removing
// only the lists of three. With one entry an add returns false and leaves the list as it was, as
// does a removal with four, even though the last is titled "Excel".
TEST(WindowSeams, SpreadsheetEntryTwoOrThree) {
    const struct {
        QStringList entries;
        bool add;
        bool changed;
        QStringList after;
    } cases[] = {
        {{"Manual", "Series"}, true, true, {"Manual", "Series", "Spreadsheet"}},
        {{"Manual"}, true, false, {"Manual"}},
        {{"Manual", "Series", "Spreadsheet"}, true, false, {"Manual", "Series", "Spreadsheet"}},
        {{"Manual", "Series", "Spreadsheet"}, false, true, {"Manual", "Series"}},
        // Removed by position: a chooser read from an older design may title it otherwise.
        {{"Manual", "Series", "Excel"}, false, true, {"Manual", "Series"}},
        {{"Manual", "Series"}, false, false, {"Manual", "Series"}},
        {{"A", "B", "C", "Excel"}, false, false, {"A", "B", "C", "Excel"}},
    };
    for (const auto& t : cases) {
        // Both functions edit the list in place, so each case works on a copy and its const row
        // stays intact for the failure message.
        QStringList entries = t.entries;
        const bool changed = t.add ? Add_Excel_Col_Name_In_List(entries) : Remove_Excel_Col_Name_In_List(entries);
        EXPECT_EQ(changed, t.changed) << t.entries.join(',').toStdString();
        EXPECT_EQ(entries, t.after) << t.entries.join(',').toStdString();
    }
}

// Empty, blank and placeholder names count as listed even though the list lacks them. Surrounding
// spaces are ignored but case is not: " Prices " matches "Prices", while "prices" does not.
TEST(WindowSeams, AlreadyListedNames) {
    const QStringList listed{QStringLiteral("Prices"), QStringLiteral("Names")};
    const struct {
        const char* name;
        bool listed;
    } cases[] = {{"", true}, {"   ", true}, {"<--Select-->", true}, {" Prices ", true},
                 {"prices", false}, {"Codes", false}};
    for (const auto& t : cases)
        EXPECT_EQ(Name_Already_Listed(QString::fromUtf8(t.name), listed), t.listed) << t.name;
}

TEST(WindowSeams, PictureBrowserItem) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.png"));
    // Width and height differ, so the width check below would catch the two being swapped.
    QImage pixels(8, 4, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(path));
    const MyImageObject item = MyImageObject::initWithImage_Path(path, QStringLiteral("Red"), QStringLiteral("id-1"));
    EXPECT_EQ(item.imageTitle(), QStringLiteral("Red"));
    EXPECT_EQ(item.imageUID(), QStringLiteral("id-1"));
    EXPECT_EQ(item.image().pixelsWide(), 8);
    // Equality rests on the id: these two items differ in path and title and still compare equal.
    EXPECT_TRUE(item == MyImageObject::initWithImage_Path(QStringLiteral("/other"), QString(), QStringLiteral("id-1")));
    // A path that cannot be loaded still yields an item, whose image reports itself invalid.
    EXPECT_FALSE(MyImageObject::initWithImage_Path(QStringLiteral("/none.png"), {}, {}).image().isValid());
}

TEST(WindowSeams, FileDialogRunsThroughTheModalRunner) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.PNG"));
    write(path, "x");
    ScopedScriptedModalRunner runner;
    QStringList filters;
    // The script plays the user while the dialog runs, and its return value becomes the dialog's
    // result. The filters are copied out here to be checked once the chooser has returned.
    runner->script = [&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        filters = files.nameFilters();
        files.selectFile(path);
        return int(QDialog::Accepted);
    };
    auto chooser = tw::makeFileDialogChooser();
    tw::FileChooserRequest request;
    request.directory = folder.path();
    request.extensions = {QStringLiteral("png")};
    EXPECT_EQ(chooser->choose(request), path);
    EXPECT_EQ(runner->ran.size(), 1u);
    // The request names only "png", yet the filter carries both cases, so a file such as a.PNG is
    // offered where matching is case-sensitive.
    EXPECT_EQ(filters, QStringList{QStringLiteral("(*.png *.PNG)")});
    runner->script = nullptr; // Cancel
    EXPECT_EQ(chooser->choose(request), QString());
}

} // namespace
