// The print window's profile list: named snapshots of its sheet settings, added, edited, saved,
// deleted and applied.
#include "output/Print_Wnd.h"

#include "canvas/Units.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/StringHelpers.h"
#include "output/Add_Print_Profile.h"
#include "output/PageSetup.h"
#include "output/PrintInfo.h"
#include "output/PrintProfiles.h"
#include "output/Sample_Preview.h"
#include "output/SheetBounds.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

QString yesNo(const QCheckBox* box) {
    // Only a checked box is on; a partly checked one is written as off.
    return box->checkState() == Qt::Checked ? QStringLiteral("Y") : QStringLiteral("N");
}

float decimalOf(const QString& text) {
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

void setWholeText(QLineEdit* field, QSpinBox* stepper, const QString& text) {
    const QSignalBlocker quiet(stepper);
    field->setText(text);
    stepper->setValue(text.trimmed().toInt());
}

void setDecimalText(QLineEdit* field, QDoubleSpinBox* stepper, const QString& text) {
    const QSignalBlocker quiet(stepper);
    field->setText(text);
    stepper->setValue(decimalOf(text));
}

int selectedRow(const QTableWidget* table) {
    const QList<QTableWidgetItem*> items = table->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

} // namespace

QWidget* Print_Wnd::buildProfileList() {
    auto* box = new QGroupBox(QStringLiteral("Print Profiles"));
    box->setObjectName(QStringLiteral("profile_box"));
    auto* column = new QVBoxLayout(box);
    List_profile = new QTableWidget(0, 1);
    List_profile->setObjectName(QStringLiteral("List_profile"));
    List_profile->setAccessibleName(QStringLiteral("Print Profiles"));
    List_profile->setHorizontalHeaderLabels({QStringLiteral("List")});
    List_profile->horizontalHeader()->hide();
    List_profile->horizontalHeader()->setStretchLastSection(true);
    List_profile->verticalHeader()->hide();
    List_profile->setSelectionMode(QAbstractItemView::SingleSelection);
    List_profile->setSelectionBehavior(QAbstractItemView::SelectRows);
    List_profile->setMinimumWidth(150);
    box->setMaximumWidth(200);
    column->addWidget(List_profile, 1);
    auto* buttons = new QGridLayout;
    const auto button = [&](QPushButton** b, const QString& caption, const char* name, int row, int col) {
        *b = new QPushButton(caption);
        (*b)->setObjectName(QLatin1String(name));
        (*b)->setAccessibleName(caption);
        buttons->addWidget(*b, row, col);
    };
    button(&Add_profile_btn, QStringLiteral("Add"), "Add_profile_btn", 0, 0);
    button(&Edit_profile_btn, QStringLiteral("Edit"), "Edit_profile_btn", 0, 1);
    button(&Save_profile_btn, QStringLiteral("Save"), "Save_profile_btn", 1, 0);
    button(&Delete_profile_btn, QStringLiteral("Delete"), "Delete_profile_btn", 1, 1);
    column->addLayout(buttons);
    connect(Add_profile_btn, &QPushButton::clicked, this, &Print_Wnd::Add_profile_btn_clicked);
    connect(Edit_profile_btn, &QPushButton::clicked, this, &Print_Wnd::Edit_profile_btn_clicked);
    connect(Save_profile_btn, &QPushButton::clicked, this, &Print_Wnd::Save_profile_btn_clicked);
    connect(Delete_profile_btn, &QPushButton::clicked, this, &Print_Wnd::Delete_profile_btn_clicked);
    connect(List_profile, &QTableWidget::itemSelectionChanged, this, &Print_Wnd::profileSelectionChanged);
    // A name edited in the list stays in the list: the profile's file keeps its name.
    connect(List_profile, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->row() >= 0 && item->row() < ListData_profile.size())
            ListData_profile[item->row()] = item->text();
    });
    Save_profile_btn->setEnabled(false);
    Delete_profile_btn->setEnabled(false);
    return box;
}

Add_Print_Profile* Print_Wnd::profileDialog() {
    if (!prnt_prof_wnd)
        prnt_prof_wnd = new Add_Print_Profile(this);
    return prnt_prof_wnd;
}

void Print_Wnd::Load_Print_Profile() {
    {
        const QSignalBlocker quiet(List_profile);
        ListData_profile.clear();
        List_profile->setRowCount(0);
    }
    for (const QString& name : Print_Profile_Names())
        Create_Profile_List(name);
    if (ListData_profile.isEmpty())
        profileSelectionChanged();
    else
        Make_select_on_index(0);
}

void Print_Wnd::Create_Profile_List(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    const QSignalBlocker quiet(List_profile);
    ListData_profile << trimmed;
    const int row = List_profile->rowCount();
    List_profile->insertRow(row);
    auto* item = new QTableWidgetItem(trimmed);
    item->setData(Qt::UserRole, trimmed);
    List_profile->setItem(row, 0, item);
}

QString Print_Wnd::Get_List_Name_Text(int row) const {
    return row >= 0 && row < ListData_profile.size() ? ListData_profile.at(row).trimmed() : QString();
}

QString Print_Wnd::profileFileName(int row) const {
    const QTableWidgetItem* item = row >= 0 && row < List_profile->rowCount() ? List_profile->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void Print_Wnd::Make_select_on_index(int row) {
    if (row < 0 || row >= List_profile->rowCount())
        return;
    {
        const QSignalBlocker quiet(List_profile);
        List_profile->clearSelection();
        List_profile->selectRow(row);
    }
    // Chosen by code as by the user: the profile is applied.
    profileSelectionChanged();
}

void Print_Wnd::profileSelectionChanged() {
    const int row = selectedRow(List_profile);
    Save_profile_btn->setEnabled(row >= 0);
    Delete_profile_btn->setEnabled(row >= 0);
    if (row < 0)
        return;
    const QString name = profileFileName(row);
    Delete_profile_btn->setEnabled(name != kDefaultProfile);
    Read_and_load_profile_info(name);
}

bool Print_Wnd::Save_Print_Profile(const QString& name, const QString& printer) {
    const PageSetup paper = Page_Setup_From_Layout(printInfo().value_or(sharedPrintInfo()));
    const auto millimetres = [](double points) { return QString::asprintf("%.2f", points * 0.3527777777778); };
    const QStringList fields = {Col_Text->text(),
                                Row_Text->text(),
                                horz_mar_Text->text(),
                                vert_mar_Text->text(),
                                l_mar_id->text(),
                                t_mar_id->text(),
                                r_mar_id->text(),
                                b_mar_id->text(),
                                QString::asprintf("%d", layout.label_align_val),
                                yesNo(Auto_Center_chk_bx),
                                printer,
                                Paper_id->text(),
                                Size_id->text(),
                                millimetres(paper.paperWidth),
                                millimetres(paper.paperHeight),
                                Orient_ComboBox->currentText(),
                                yesNo(Show_Margins),
                                yesNo(skip_inavlid_chk),
                                yesNo(print_qty_chk),
                                yesNo(print_with_batch_chk),
                                yesNo(crop_mark_chk),
                                yesNo(fit_frame_chk)};
    // Written beside the old file and renamed over it: a failed write keeps the profile it replaces.
    QString reason;
    if (!Write_Print_Profile(name, fields, &reason)) {
        Show_MessageBox(
            QStringLiteral("The print profile could not be saved to \"%1\": %2").arg(Print_Profile_Path(name), reason));
        return false;
    }
    Show_MessageBox(QStringLiteral("Print Profile has been saved successfully."));
    Load_Print_Profile();
    return true;
}

void Print_Wnd::Read_and_load_profile_info(const QString& name) {
    const std::optional<QStringList> stored = Read_Print_Profile(name);
    if (!stored)
        return;
    const QStringList& f = *stored;
    const QString problem = Sheet_Fields_Problem(f, {2, 3, 4, 5, 6, 7, 13, 14}, 0, 1);
    if (!problem.isEmpty()) {
        Show_MessageBox(QStringLiteral("The print profile \"%1\" cannot be used. %2\n\n%3")
                            .arg(name, problem, Sheet_Limits_Text()));
        return;
    }
    // The profile sets the boxes' states; what follows from them is called below, in order.
    filling_ = true;
    const std::unique_ptr<bool, void (*)(bool*)> filled(&filling_, [](bool* flag) { *flag = false; });
    setWholeText(Col_Text, Col_Stepper, f[0]);
    setWholeText(Row_Text, Row_Stepper, f[1]);
    setDecimalText(horz_mar_Text, horz_mar_Stepper, f[2]);
    setDecimalText(vert_mar_Text, vert_mar_Stepper, f[3]);
    l_mar_id->setText(f[4]);
    t_mar_id->setText(f[5]);
    r_mar_id->setText(f[6]);
    b_mar_id->setText(f[7]);
    const int alignment = f[8].trimmed().toInt();
    layout.label_align_val = alignment >= 1 && alignment <= 9 ? alignment : 1;
    showAlignment();
    Auto_Center_chk_bx->setChecked(f[9] == QLatin1String("Y"));
    Auto_Center_Checked();
    // A printer that is not installed here (or none stored) leaves the window's printer as it is.
    const int printer = Printer_ComboBox->findText(f[10]);
    if (printer >= 0) {
        const QSignalBlocker quiet(Printer_ComboBox);
        Printer_ComboBox->setCurrentIndex(printer);
    }
    Paper_id->setText(f[11]);
    Size_id->setText(f[12]);
    {
        const QSignalBlocker quiet(Orient_ComboBox);
        const int turn = Orient_ComboBox->findText(f[15]);
        if (turn >= 0)
            Orient_ComboBox->setCurrentIndex(turn);
    }
    // The preview's outlines follow the box the profile sets.
    Show_Margins->setChecked(f[16] == QLatin1String("Y"));
    layout.Show_margin_rect = f[16] == QLatin1String("Y");
    if (f[19] == QLatin1String("Y")) {
        print_with_batch_chk->setChecked(true);
        if (!Use_Data_Sheet_Values.load() && !Use_Excel_Binding_Values.load())
            print_with_batch_chk->setChecked(false);
    }
    // These two stay hidden here: their states only, their options keep their values.
    crop_mark_chk->setChecked(f[20] == QLatin1String("Y"));
    fit_frame_chk->setChecked(f[21] == QLatin1String("Y"));
    layout.predef_page_wdt = std::ceil(MM_to_Points_Convert(decimalOf(f[13])));
    layout.predef_page_hgt = std::ceil(MM_to_Points_Convert(decimalOf(f[14])));
    PrintView->showPage(QSizeF(layout.predef_page_wdt, layout.predef_page_hgt));
    if (printer >= 0)
        setPrintInfoPrinter(f[10]);
    Set_Enable_Diable_Range_Box();
    Set_values_From_Printer();
    Check_Max_Cell_Value();
}

void Print_Wnd::Add_Edit_Print_Profile(const QString& mode) {
    const bool editing = mode == QLatin1String("E");
    int row = -1;
    QString shown, former;
    if (editing) {
        row = selectedRow(List_profile);
        if (row < 0) {
            Show_MessageBox(QStringLiteral("Please select a print profile."));
            return;
        }
        shown = Get_List_Name_Text(row);
        former = profileFileName(row);
    }
    Add_Print_Profile* dialog = profileDialog();
    dialog->Profile_name->setText(shown);
    dialog->pass_profile_name->setText(former);
    const int code = tw::runModal(*dialog);
    dialog->hide();
    if (code != 1)
        return;
    {
        const int printer = Printer_ComboBox->findText(custom_profile_Printer);
        const QSignalBlocker quiet(Printer_ComboBox);
        if (printer >= 0)
            Printer_ComboBox->setCurrentIndex(printer);
    }
    setPrintInfoPrinter(custom_profile_Printer);
    Set_values_From_Printer();
    if (!Save_Print_Profile(custom_print_profile_name, custom_profile_Printer))
        return;
    // A renamed profile moves: its former file goes once the new one is written ("Default" stays).
    if (!former.isEmpty() && former != kDefaultProfile && former != custom_print_profile_name) {
        Delete_Print_Profile(former);
        Load_Print_Profile();
    }
    if (editing)
        Make_select_on_index(row);
}

void Print_Wnd::Add_profile_btn_clicked() {
    Add_Edit_Print_Profile(QStringLiteral("A"));
}

void Print_Wnd::Edit_profile_btn_clicked() {
    Add_Edit_Print_Profile(QStringLiteral("E"));
}

void Print_Wnd::Save_profile_btn_clicked() {
    const int row = selectedRow(List_profile);
    if (row < 0)
        return;
    // A name edited in the list becomes a file name: cleaned as the dialog cleans it, and another
    // profile of that name is replaced only when the user says so.
    const QString own = profileFileName(row);
    const QString shown = Get_List_Name_Text(row);
    const QString name = shown == own ? own : Typed_File_Name(shown);
    if (name.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter valid profile name."));
        return;
    }
    if (name != own && Print_Profile_Exists(name) && !Show_YES_NO_MessageBox(kPrintProfileExists))
        return;
    if (Save_Print_Profile(name, Printer_ComboBox->currentText()))
        Make_select_on_index(row);
}

void Print_Wnd::Delete_profile_btn_clicked() {
    const int row = selectedRow(List_profile);
    if (row < 0)
        return;
    const QString name = profileFileName(row);
    if (name == kDefaultProfile)
        return;
    if (!Show_YES_NO_MessageBox(QStringLiteral("Are you sure want to delete selected 'Print Profile'?")))
        return;
    Delete_Print_Profile(name);
    Load_Print_Profile();
}
