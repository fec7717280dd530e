#include "export/ExportChoices.h"

#include "model/Alerts.h"
#include "model/StringHelpers.h"
#include "platform/FileChooser.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

QString Choose_Export_Destination(const QString& current) {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Folder;
    request.title = QStringLiteral("Destination folder");
    request.directory = current.trimmed();
    return tw::runFileChooser(request);
}

QString Checked_Custom_Name(const QString& typed) {
    // Spaces around reserved characters do not make a name of them.
    const QString name = Trim_Str(Remove_Reserve_Char_In_File_Name(Trim_Str(typed)));
    if (name.isEmpty())
        Show_MessageBox(QStringLiteral("Please enter valid file name."));
    return name;
}

bool Read_Prefix_Suffix(bool on, const QString& prefix, const QString& suffix, ExportNaming& naming) {
    naming.file_prefix_exported = on ? prefix.trimmed() : QString();
    naming.file_sufix_exported = on ? suffix.trimmed() : QString();
    if (on && naming.file_prefix_exported.isEmpty() && naming.file_sufix_exported.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter prefix or suffix value."));
        return false;
    }
    return true;
}

PrefixSuffixControls Make_Prefix_Suffix_Controls() {
    PrefixSuffixControls c;
    c.prefix_suffix_chk_box = new QCheckBox(QStringLiteral("Prefix / Suffix"));
    c.prefix_suffix_chk_box->setObjectName(QStringLiteral("prefix_suffix_chk_box"));
    c.prefix_sufix_box = new QGroupBox;
    c.prefix_sufix_box->setObjectName(QStringLiteral("prefix_sufix_box"));
    auto* affixes = new QFormLayout(c.prefix_sufix_box);
    c.ex_bar_prefix = new QLineEdit;
    c.ex_bar_prefix->setObjectName(QStringLiteral("ex_bar_prefix"));
    c.ex_bar_suffix = new QLineEdit;
    c.ex_bar_suffix->setObjectName(QStringLiteral("ex_bar_suffix"));
    affixes->addRow(QStringLiteral("Prefix:"), c.ex_bar_prefix);
    affixes->addRow(QStringLiteral("Suffix:"), c.ex_bar_suffix);
    return c;
}
