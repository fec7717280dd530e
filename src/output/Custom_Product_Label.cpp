/*
 * Asks for the product number a label stock is to be saved under. OKPressed trims and cleans the
 * text, asks before another stock is replaced, and only then stores the number in custom_prod_name
 * and ends with 1. To save a stock again without the question, its number must be in shown_number
 * before OK is pressed. Any other ending gives 0.
 */
#include "output/Custom_Product_Label.h"

#include "model/Alerts.h"
#include "model/StringHelpers.h"
#include "output/CustomStocks.h"
#include "platform/AccessibleNames.h"
#include "platform/WidgetMaker.h"
#include "platform/OneLineText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString custom_prod_name;

Custom_Product_Label::Custom_Product_Label(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("custom_prod_window"));
    setWindowTitle(QStringLiteral("Custom Product Number"));
    setAccessibleName(windowTitle());
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    prod_number = make::field(form, QStringLiteral("Product number:"), "prod_number");
    prod_number->setMinimumWidth(220);
    tw::keepOneLine(prod_number);
    auto* buttons = new QDialogButtonBox;
    ok_btn = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_btn->setObjectName(QStringLiteral("ok_btn"));
    ok_btn->setDefault(true);
    cancel_btn = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel_btn->setObjectName(QStringLiteral("cancel_btn"));
    outer->addWidget(buttons);
    tw::nameControlsByTheirCaptions(this);
    // OK is wired to OKPressed alone, so its accept role does not close the dialog when a check
    // fails.
    connect(ok_btn, &QPushButton::clicked, this, &Custom_Product_Label::OKPressed);
    connect(cancel_btn, &QPushButton::clicked, this, &Custom_Product_Label::CancelPressed);
}

void Custom_Product_Label::OKPressed() {
    // Trimmed first, so a number of blanks gets the message for a missing one, not the one for an
    // invalid one.
    const QString number = Trim_Str(prod_number->text());
    if (number.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter product number."));
        return;
    }
    // Made only of characters a file name cannot hold, the number would name the file ".zlk".
    const QString cleaned = Typed_File_Name(number);
    if (cleaned.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter valid product number."));
        return;
    }
    // The cleaned number is compared, as that is the name the file gets. An empty shown_number
    // never matches, since `cleaned` isn't empty here. The question comes last in the condition,
    // so it appears only when a different stock of that number exists.
    if (cleaned != shown_number && Custom_Stock_Exists(cleaned) &&
        !Show_YES_NO_MessageBox(QStringLiteral("Custom Product Number already exists. Do you want to replace it?"))) {
        prod_number->setFocus();
        prod_number->selectAll();
        return;
    }
    // Set after every check has passed, so a refused number leaves the last confirmed one in
    // place.
    custom_prod_name = cleaned;
    done(1);
}

// custom_prod_name keeps the number of an earlier confirmation, so the caller has to go by the
// result 0, not by the string.
void Custom_Product_Label::CancelPressed() {
    prod_number->clear();
    done(0);
}
