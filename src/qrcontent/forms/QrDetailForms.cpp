// The forms of plain detail fields: the event, the UPI payment and the coin payment.
#include "qrcontent/QrKinds.h"
#include "qrcontent/forms/QrForms.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QDateTimeEdit* picker(const char* name, bool date) {
    auto* p = new QDateTimeEdit;
    p->setObjectName(QLatin1String(name));
    p->setDisplayFormat(date ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("HH:mm"));
    p->setCalendarPopup(date);
    return p;
}

} // namespace

QrEventForm::QrEventForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* form = new QFormLayout(this);
    event_name = reportingField(form, QStringLiteral("Event Name :"), "event_name");
    event_location = reportingField(form, QStringLiteral("Location :"), "event_location");
    event_description = reportingField(form, QStringLiteral("Description :"), "event_description");
    Date_From_Ctrl = picker("Date_From_Ctrl", true);
    Time_From_Ctrl = picker("Time_From_Ctrl", false);
    Date_To_Ctrl = picker("Date_To_Ctrl", true);
    Time_To_Ctrl = picker("Time_To_Ctrl", false);
    for (auto [caption, date, time] : {std::tuple{"Starts :", Date_From_Ctrl, Time_From_Ctrl},
                                       std::tuple{"Ends :", Date_To_Ctrl, Time_To_Ctrl}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(date);
        row->addWidget(time);
        row->addStretch(1);
        form->addRow(QLatin1String(caption), row);
    }
    Date_From_Ctrl->setAccessibleName(QStringLiteral("Start date"));
    Time_From_Ctrl->setAccessibleName(QStringLiteral("Start time"));
    Date_To_Ctrl->setAccessibleName(QStringLiteral("End date"));
    Time_To_Ctrl->setAccessibleName(QStringLiteral("End time"));
    connect(Date_From_Ctrl, &QDateTimeEdit::dateTimeChanged, this, [this] { datePickerAction_from(); });
    connect(Time_From_Ctrl, &QDateTimeEdit::dateTimeChanged, this, [this] { Time_PickerAction_from(); });
    connect(Date_To_Ctrl, &QDateTimeEdit::dateTimeChanged, this, [this] { datePickerAction_to(); });
    connect(Time_To_Ctrl, &QDateTimeEdit::dateTimeChanged, this, [this] { Time_PickerAction_to(); });
    finishLoading();
}

void QrEventForm::setPickers(const QDateTime& moment) {
    const bool was = filling_;
    filling_ = true;
    for (QDateTimeEdit* p : {Date_From_Ctrl, Time_From_Ctrl, Date_To_Ctrl, Time_To_Ctrl})
        p->setDateTime(moment);
    filling_ = was;
}

void QrEventForm::datePickerAction_from() {
    controlTextDidChange();
}
void QrEventForm::datePickerAction_to() {
    controlTextDidChange();
}
void QrEventForm::Time_PickerAction_from() {
    controlTextDidChange();
}
void QrEventForm::Time_PickerAction_to() {
    controlTextDidChange();
}

void QrEventForm::readInto(qrcontent::QrFormValues& values) const {
    values.event.event_name = event_name->text();
    values.event.event_location = event_location->text();
    values.event.event_description = event_description->text();
    values.event.Date_From_Ctrl = Date_From_Ctrl->dateTime();
    values.event.Time_From_Ctrl = Time_From_Ctrl->dateTime();
    values.event.Date_To_Ctrl = Date_To_Ctrl->dateTime();
    values.event.Time_To_Ctrl = Time_To_Ctrl->dateTime();
}

// A moment left unset (a form's values before any picker was read) keeps the picker as it is.
void QrEventForm::writeFrom(const qrcontent::QrFormValues& values) {
    event_name->setText(values.event.event_name);
    event_location->setText(values.event.event_location);
    event_description->setText(values.event.event_description);
    for (auto [picker, moment] : {std::pair{Date_From_Ctrl, &values.event.Date_From_Ctrl},
                                  std::pair{Time_From_Ctrl, &values.event.Time_From_Ctrl},
                                  std::pair{Date_To_Ctrl, &values.event.Date_To_Ctrl},
                                  std::pair{Time_To_Ctrl, &values.event.Time_To_Ctrl}})
        if (moment->isValid())
            picker->setDateTime(*moment);
}

QrUpiForm::QrUpiForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* form = new QFormLayout(this);
    upi_id_field = reportingField(form, QStringLiteral("UPI ID :"), "upi_id_field");
    name_field = reportingField(form, QStringLiteral("Payee Name :"), "name_field");
    amount_field = reportingField(form, QStringLiteral("Amount :"), "amount_field");
    note_field = reportingField(form, QStringLiteral("Note :"), "note_field");
    finishLoading();
}

void QrUpiForm::readInto(qrcontent::QrFormValues& values) const {
    values.upi = {upi_id_field->text(), name_field->text(), amount_field->text(), note_field->text()};
}

void QrUpiForm::writeFrom(const qrcontent::QrFormValues& values) {
    upi_id_field->setText(values.upi.upi_id_field);
    name_field->setText(values.upi.name_field);
    amount_field->setText(values.upi.amount_field);
    note_field->setText(values.upi.note_field);
}

QrCoinForm::QrCoinForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* form = new QFormLayout(this);
    crypto_type_matrix = new QWidget;
    crypto_type_matrix->setObjectName(QStringLiteral("crypto_type_matrix"));
    crypto_type_matrix->setAccessibleName(QStringLiteral("Coin"));
    auto* grid = new QGridLayout(crypto_type_matrix);
    grid->setContentsMargins(0, 0, 0, 0);
    crypto_cells = new QButtonGroup(this);
    const char* titles[] = {"USDT",     "Ethereum", "Bitcoin Cash", "Litecoin",
                            "Dash",     "Dogecoin", "BNB",          "XRP"};
    for (int column = 0; column < 8; ++column) {
        auto* cell = new QRadioButton(QLatin1String(titles[column]));
        cell->setObjectName(QStringLiteral("crypto_cell_%1").arg(column));
        crypto_cells->addButton(cell, column);
        grid->addWidget(cell, column / 4, column % 4);
    }
    connect(crypto_cells, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            Crypto_rad_clicked();
    });
    form->addRow(crypto_type_matrix);
    wallet_address = reportingField(form, QStringLiteral("Wallet Address :"), "wallet_address");
    amount_field = reportingField(form, QStringLiteral("Amount :"), "amount_field");
    recipient_field = reportingField(form, QStringLiteral("Recipient :"), "recipient_field");
    message_field = reportingField(form, QStringLiteral("Message :"), "message_field");
    selectColumn(0);
    finishLoading();
}

void QrCoinForm::Crypto_type_CellClick() {
    controlTextDidChange();
}

void QrCoinForm::Crypto_rad_clicked() {
    Crypto_type_CellClick();
}

int QrCoinForm::selectedColumn() const {
    return std::max(0, crypto_cells->checkedId());
}

void QrCoinForm::selectColumn(int column) {
    if (QAbstractButton* cell = crypto_cells->button(column))
        cell->setChecked(true);
}

void QrCoinForm::readInto(qrcontent::QrFormValues& values) const {
    values.coin.crypto_type_matrix = selectedColumn();
    values.coin.wallet_address = wallet_address->text();
    values.coin.amount_field = amount_field->text();
    values.coin.recipient_field = recipient_field->text();
    values.coin.message_field = message_field->text();
}

void QrCoinForm::writeFrom(const qrcontent::QrFormValues& values) {
    selectColumn(values.coin.crypto_type_matrix);
    wallet_address->setText(values.coin.wallet_address);
    amount_field->setText(values.coin.amount_field);
    recipient_field->setText(values.coin.recipient_field);
    message_field->setText(values.coin.message_field);
}
