// The series wizard's two lists: what the other windows hand over and what the series folder
// holds, as the tables and count labels show them.
#include "datasources/BatchWizard.h"
#include "model/Globals.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the first column through the table's own model rather than the wizard's array, so a test
// that compares both also proves the table was brought up to date.
QStringList shown(const QTableView* table) {
    QStringList out;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        out << table->model()->index(r, 0).data().toString();
    return out;
}

struct Lists : ::testing::Test {
    BatchWizard& wizard = BatchWizard::defaultInstance();
    // The wizard is one shared instance, so values left by one test would still be listed in the
    // next. Only the value list is emptied here; the series list is not.
    void SetUp() override { wizard.setListData_value({}); }
};

TEST_F(Lists, ValuesKeepTheirOrderTrimmedAndBlanksAddNothing) {
    EXPECT_EQ(BatchWizard_Window, &wizard);
    wizard.Create_Value_List(QStringLiteral("  a1 "));
    wizard.Create_Value_List(QStringLiteral("c1"));
    wizard.Create_Value_List(QStringLiteral("   \t "));
    wizard.Create_Value_List(QStringLiteral("c1"));
    // The list overload follows the same rules as the single one: the null string adds nothing and
    // " c2\n" loses its space and line break. Three values are there already, so two more make the
    // total of 5.
    wizard.Create_Value_List(QStringList{QStringLiteral("a2"), QString(), QStringLiteral(" c2\n")});
    const QStringList expected{"a1", "c1", "c1", "a2", "c2"};
    EXPECT_EQ(wizard.ListData_value(), expected);
    EXPECT_EQ(shown(wizard.List_value), expected);
    EXPECT_EQ(wizard.batch_value_count->text(), QStringLiteral("Total Rows : 5"));
    EXPECT_EQ(wizard.List_value->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(wizard.List_value->selectionMode(), QAbstractItemView::ExtendedSelection);

    wizard.setListData_value({});
    EXPECT_EQ(wizard.batch_value_count->text(), QStringLiteral("Total Rows : 0"));
}

TEST_F(Lists, SeriesAreListedByFileNameWhateverTheCaseOfTheirExtension) {
    QTemporaryDir folder;
    const QString saved = Data_Folder_Path;
    Data_Folder_Path = folder.path();
    for (const char* name : {"b.txt", "A.TXT", "notes.csv"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x\n");
    }
    // This entry has no file in the folder. It must be gone after Fill_List, which shows that
    // filling replaces the list instead of adding to it: the count is 2, not 3.
    wizard.Create_Avail_List(QStringLiteral("stale"));
    wizard.Fill_List();
    Data_Folder_Path = saved;
    // A.TXT counts as a series in spite of its upper-case extension, while notes.csv is passed
    // over.
    EXPECT_EQ(wizard.ListData(), (QStringList{"A", "b"}));
    EXPECT_EQ(shown(wizard.List), (QStringList{"A", "b"}));
    EXPECT_EQ(wizard.batch_list_count->text(), QStringLiteral("Total List : 2"));
    wizard.Create_Avail_List(QStringLiteral("  "));
    EXPECT_EQ(wizard.batch_list_count->text(), QStringLiteral("Total List : 2"));
}

} // namespace
