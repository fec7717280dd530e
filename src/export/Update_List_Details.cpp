/*
 * Edits one list row through five text fields. Load_Row must come first: it puts the row's number
 * into the read-only Row field, and OKPressed reads that number back to know which row to replace.
 * The print quantity is checked by quantityTaken both when its edit ends and at OK. Both ways of
 * closing empty the fields, so the number of an earlier row cannot be used again.
 */
#include "export/Update_List_Details.h"

#include "canvas/TypedNumber.h"
#include "export/ValueList.h"
#include "model/Alerts.h"
#include "model/StringHelpers.h"
#include "platform/AccessibleNames.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// The form layout takes the field over when the row is added, so no parent is given here.
QLineEdit* namedField(QFormLayout* form, const QString& caption, const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    form->addRow(caption, field);
    return field;
}
} // namespace

Update_List_Details::Update_List_Details(ValueListModel& list, QWidget* parent) : QDialog(parent), list_(list) {
    setObjectName(QStringLiteral("Update_List_Item_Window"));
    setWindowTitle(QStringLiteral("Edit Row"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);
    m_bar_value_str = namedField(form, QStringLiteral("Value:"), "m_bar_value_str");
    m_bar_hdr_str = namedField(form, QStringLiteral("Header:"), "m_bar_hdr_str");
    m_bar_ftr_str = namedField(form, QStringLiteral("Footer:"), "m_bar_ftr_str");
    m_bar_pq_str = namedField(form, QStringLiteral("Print quantity:"), "m_bar_pq_str");
    m_s_indx_str = namedField(form, QStringLiteral("Row:"), "m_s_indx_str");
    // The row being edited is shown, not chosen here.
    m_s_indx_str->setReadOnly(true);
    m_bar_value_str->setMinimumWidth(280);
    auto* buttons = new QDialogButtonBox;
    ok_btn = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_btn->setObjectName(QStringLiteral("ok_btn"));
    ok_btn->setDefault(true);
    cancel_btn = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel_btn->setObjectName(QStringLiteral("cancel_btn"));
    column->addWidget(buttons);
    connect(ok_btn, &QPushButton::clicked, this, [this] { OKPressed(); });
    connect(cancel_btn, &QPushButton::clicked, this, [this] { CancelPressed(); });
    // Runs after all the rows are in the form, since it works on the captions; quantityTaken later
    // uses the quantity field's accessible name in its refusal.
    tw::nameControlsByTheirCaptions(this);
    Take_When_Edit_Ends(m_bar_pq_str, [this] { return quantityTaken(); });
}

// An index outside the list loads blank entries, because row() answers an empty row; a later OK
// then fails the index check in Replace_Item_List.
void Update_List_Details::Load_Row(int index) {
    const BarcodeValueRow row = list_.row(index);
    m_bar_value_str->setText(Trim_Str(row.value));
    m_bar_hdr_str->setText(Trim_Str(row.header));
    m_bar_ftr_str->setText(Trim_Str(row.footer));
    m_bar_pq_str->setText(Trim_Str(row.printQuantity));
    // Numbered from 1, as the table numbers its rows.
    m_s_indx_str->setText(QString::number(index + 1));
}

void Update_List_Details::emptyFields() {
    for (QLineEdit* field : {m_bar_value_str, m_bar_hdr_str, m_bar_ftr_str, m_bar_pq_str, m_s_indx_str}) {
        // setText, not clear: it also drops the typing history, which would undo into the
        // last row edited.
        field->setText(QString());
    }
}

// An empty quantity passes, and the list turns it into "1" or, in a row without other text, leaves
// it empty.
bool Update_List_Details::quantityTaken() {
    if (ValueListModel::Is_Print_Quantity(m_bar_pq_str->text()))
        return true;
    Say_Typed_Number_Refusal(m_bar_pq_str->accessibleName(), ValueListModel::Print_Quantity_Range(), true);
    m_bar_pq_str->setFocus();
    return false;
}

// The quantity is checked before anything is written, and a refusal returns without closing the
// dialog.
void Update_List_Details::OKPressed() {
    if (!quantityTaken())
        return;
    try {
        bool ok = false;
        // Back from the shown number to the list's index: "8" gives 7.
        const int index = m_s_indx_str->text().toInt(&ok) - 1;
        // An emptied Row field is no number. Without this check toInt would give 0 and the index
        // would become -1.
        if (!ok)
            throw std::out_of_range("the row being edited is not known");
        list_.Replace_Item_List(m_bar_value_str->text(), m_bar_hdr_str->text(), m_bar_ftr_str->text(),
                                m_bar_pq_str->text(), index);
        emptyFields();
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
    done(1);
}

void Update_List_Details::CancelPressed() {
    try {
        emptyFields();
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
    done(0);
}
