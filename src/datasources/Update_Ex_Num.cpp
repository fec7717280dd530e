#include "datasources/Update_Ex_Num.h"

#include "datasources/BatchWizard.h"
#include "datasources/DataTableView.h"
#include "model/Alerts.h"
#include "model/StringHelpers.h"
#include "platform/ModalRunner.h"
#include "platform/OneLineText.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Update_Ex_Num::Update_Ex_Num() {
    window = Make_Data_Window("Update_Value_Wnd", QStringLiteral("Update Value"));
    auto* column = new QVBoxLayout(window);
    auto* form = new QFormLayout;
    m_ex_num_str = new QLineEdit;
    m_ex_num_str->setObjectName(QStringLiteral("m_ex_num_str"));
    m_ex_num_str->setAccessibleName(QStringLiteral("Value"));
    m_ex_num_str->setMinimumWidth(280);
    // The value is one line of its series: a pasted line break would make it two.
    tw::keepOneLine(m_ex_num_str);
    form->addRow(QStringLiteral("Value:"), m_ex_num_str);
    column->addLayout(form);
    m_s_number = new QLineEdit(window);
    m_s_number->setObjectName(QStringLiteral("m_s_number"));
    m_s_number->setAccessibleName(QStringLiteral("Value as it was"));
    m_s_number->hide();
    m_ex_num_index = new QLineEdit(window);
    m_ex_num_index->setObjectName(QStringLiteral("m_ex_num_index"));
    m_ex_num_index->setAccessibleName(QStringLiteral("Row"));
    m_ex_num_index->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn = new QPushButton(QStringLiteral("Cancel"));
    cancel_btn->setObjectName(QStringLiteral("CancelPressed"));
    ok_btn = new QPushButton(QStringLiteral("OK"));
    ok_btn->setObjectName(QStringLiteral("OKPressed"));
    ok_btn->setDefault(true);
    for (QPushButton* button : {cancel_btn, ok_btn}) {
        button->setAccessibleName(button->text());
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
}

int Update_Ex_Num::Open_Wnd() {
    window->setResult(0);
    m_ex_num_str->setFocus();
    const int code = tw::runModal(*window);
    window->hide();
    return code;
}

void Update_Ex_Num::OKPressed() {
    if (m_ex_num_str->text() == m_s_number->text()) {
        clearFields();
        window->done(0);
        return;
    }
    const QString value = Trim_Str(m_ex_num_str->text());
    if (value.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter a valid value."));
        m_ex_num_str->setFocus();
        return;
    }
    BatchWizard& wizard = BatchWizard::defaultInstance();
    QStringList values = wizard.ListData_value();
    bool numbered = false;
    const int row = m_ex_num_index->text().toInt(&numbered);
    if (numbered && row >= 0 && row < values.size()) {
        values[row] = value;
        wizard.setListData_value(values);
    }
    clearFields();
    window->done(1);
}

void Update_Ex_Num::CancelPressed() {
    clearFields();
    window->done(0);
}

void Update_Ex_Num::clearFields() {
    m_ex_num_str->clear();
    m_s_number->clear();
    m_ex_num_index->clear();
}
