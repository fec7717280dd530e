// The template naming dialog's OK and Cancel rules, as a table.
#include "support/ScriptedAlerts.h"
#include "support/TypedKeys.h"

#include "mainwindow/Export_Template.h"
#include "model/Globals.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Drives the template naming dialog by calling its OK and Cancel handlers directly, with no event
// loop, and reads the outcome from the window's result, the global export_template_name and the
// scripted alerts. The result is preset to kStillOpen, a value neither handler is expected to set,
// so finding it afterwards means the dialog was not closed. The OK tests point program-wide paths
// at a temporary folder and put them back at the end.
constexpr int kStillOpen = -7;

struct NamingCase {
    const char* typed;
    const char* passed;
    std::optional<int> answer; // for the replace question: 0 Yes, 1 No
    int result;                // kStillOpen: the dialog stays open
    const char* stored;        // export_template_name afterwards
    const char* message;       // the last alert, or empty
};

TEST(ExportTemplateTest, OkRules) {
    QTemporaryDir user;
    const QString previousUser = Created_Resource_Path, previousExt = design_file_EXT;
    Created_Resource_Path = user.path();
    design_file_EXT = QStringLiteral("zqr");
    QDir().mkpath(user.path() + QStringLiteral("/Templates/User"));
    // The folder must exist first, since opening a QFile does not create directories. An empty
    // file is enough to make the name Taken count as used.
    QFile(user.path() + QStringLiteral("/Templates/User/Taken.zqr")).open(QIODevice::WriteOnly);

    // The typed name Taken gives three outcomes by the passed name: empty brings the replace
    // question, Other a plain refusal, and Taken itself is accepted without an alert.
    const NamingCase cases[] = {
        {"   ", "", {}, kStillOpen, "", "Please enter template name."},
        {" My.Label/ ", "", {}, 1, "My_Label", ""},
        {"Taken", "", 1, kStillOpen, "", "Template with this name already exists, Do you want to replace the existing template?"},
        {"Taken", "", 0, 1, "Taken", "Template with this name already exists, Do you want to replace the existing template?"},
        {"Taken", "Other", {}, kStillOpen, "", "Template with this name already exists."},
        {"Taken", "Taken", {}, 1, "Taken", ""},
        {"Free", "Other", {}, 1, "Free", ""},
    };
    for (const NamingCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ScopedScriptedAlerts alerts;
        // Tests whether an answer is present, not its value, so 0 for Yes is still scripted.
        if (c.answer)
            alerts->answer(*c.answer);
        // The global outlives each dialog; without clearing it, a name stored by an earlier case
        // could hide that a refused OK stores nothing.
        export_template_name.clear();
        Export_Template dialog;
        dialog.template_passed = QString::fromUtf8(c.passed);
        dialog.template_name->setText(QString::fromUtf8(c.typed));
        dialog.window->setResult(kStillOpen);
        dialog.OK_Clicked();
        EXPECT_EQ(dialog.window->result(), c.result);
        EXPECT_EQ(export_template_name, QString::fromUtf8(c.stored));
        const QString message = alerts->shown().empty() ? QString() : alerts->shown().back().request.message.trimmed();
        EXPECT_EQ(message, QString::fromUtf8(c.message));
    }
    Created_Resource_Path = previousUser;
    design_file_EXT = previousExt;
}

// A name pasted from a spreadsheet names the template on one line, as the field shows it.
TEST(ExportTemplateTest, APastedNameIsOneLine) {
    QTemporaryDir user;
    const QString previousUser = Created_Resource_Path;
    Created_Resource_Path = user.path();
    QDir().mkpath(user.path() + QStringLiteral("/Templates/User"));
    const struct {
        const char* pasted;
        const char* stored;
    } cases[] = {{"Tray\t2", "Tray 2"}, {"Price\r\nlabel\r\n", "Price label"}};
    // The tab becomes one space, the inner CR LF pair also becomes one, and the trailing pair
    // leaves nothing.
    for (const auto& c : cases) {
        ScopedScriptedAlerts alerts;
        export_template_name.clear();
        Export_Template dialog;
        pasteInto(dialog.template_name, QString::fromLatin1(c.pasted));
        EXPECT_EQ(dialog.template_name->text(), QLatin1String(c.stored));
        dialog.OK_Clicked();
        EXPECT_EQ(export_template_name, QLatin1String(c.stored));
    }
    Created_Resource_Path = previousUser;
}

TEST(ExportTemplateTest, CancelEmptiesTheFieldAndEndsWithZero) {
    Export_Template dialog;
    dialog.template_name->setText(QStringLiteral("Draft"));
    // Preset so that the 0 checked below must come from Cancel.
    dialog.window->setResult(kStillOpen);
    dialog.Cancel_Clicked();
    EXPECT_EQ(dialog.window->result(), 0);
    EXPECT_TRUE(dialog.template_name->text().isEmpty());
}

} // namespace
