// The message form (text messages, chat messages, coupons), the e-mail form and the contact form.
#include "qrcontent/forms/QrForms.h"
#include "qrcontent/forms/QrKindPrompts.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The captions are filled in by Set_Label_According_Category, which needs both labels and both
// fields, so it runs after they are all built and before finishLoading.
QrSmsForm::QrSmsForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    // The view itself takes the keyboard when clicked between its fields.
    setFocusPolicy(Qt::StrongFocus);
    auto* form = new QFormLayout(this);
    info_message_lbl = new QLabel;
    info_message_lbl->setObjectName(QStringLiteral("info_message_lbl"));
    form->addRow(info_message_lbl);
    num_label = new QLabel;
    num_label->setObjectName(QStringLiteral("num_label"));
    Number_Field = reportingLine("Number_Field");
    form->addRow(num_label, Number_Field);
    msg_label = new QLabel;
    msg_label->setObjectName(QStringLiteral("msg_label"));
    Message_field = reportingView("Message_field", 3);
    form->addRow(msg_label, Message_field);
    Set_Label_According_Category(QStringLiteral("Send SMS"));
    finishLoading();
}

void QrSmsForm::readInto(qrcontent::QrFormValues& values) const {
    values.sms.Number_Field = Number_Field->text();
    // message_ is the same object that writeFrom passes to setWholeText with this view; reading
    // the view without it would break the pair.
    values.sms.Message_field = message_.of(*Message_field);
}

void QrSmsForm::writeFrom(const qrcontent::QrFormValues& values) {
    Number_Field->setText(values.sms.Number_Field);
    setWholeText(Message_field, message_, values.sms.Message_field);
}

void QrSmsForm::Set_Label_According_Category(const QString& kind) {
    const QrMessageCaptions captions = Qr_Message_Kind_Captions(kind);
    // The number caption stands for the whole set: when it is empty the kind is unknown, and the
    // form keeps its present captions instead of blanking them.
    if (captions.number.isEmpty())
        return;
    info_message_lbl->setText(captions.note);
    // "Send SMS" has no note, so its label is hidden; "WhatsApp" and "Coupon" bring it back.
    info_message_lbl->setVisible(!captions.note.isEmpty());
    num_label->setText(captions.number);
    msg_label->setText(captions.message);
    // Drops the closing " :" for screen readers, so "Phone Number :" becomes "Phone Number".
    // chopped needs at least two characters, so a caption has to keep this ending.
    Number_Field->setAccessibleName(captions.number.chopped(2));
    Message_field->setAccessibleName(captions.message.chopped(2));
}

// Tab on the view itself skips the next view: the next one is the number field, which a click
// between the fields did not mean to reach.
bool QrSmsForm::event(QEvent* event) {
    // Tab is caught here because QWidget::event turns it into a focus move before keyPressEvent
    // would see it. The hasFocus test limits this to the form itself; while one of its fields has
    // the focus, Tab keeps its usual course.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab && hasFocus()) {
        QWidget* next = nextInFocusChain();
        if (next)
            next = next->nextInFocusChain();
        if (next)
            next->setFocus(Qt::TabFocusReason);
        // The key counts as handled even when the chain gave no widget, so the base class does not
        // move the focus a second time.
        return true;
    }
    return QrForm::event(event);
}

void QrSmsForm::keyPressEvent(QKeyEvent* event) {
    // A key press that a child field ignores is passed up to this form by Qt, so these keys are
    // also stopped here when typed in such a field. Return is the main key and Enter the one on
    // the keypad.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept(); // taken, so no default button of the window fires
        return;
    default:
        QrForm::keyPressEvent(event);
    }
}

QrEmailForm::QrEmailForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* form = new QFormLayout(this);
    Email_ID_field = reportingField(form, QStringLiteral("Email :"), "Email_ID_field");
    Subject_field = reportingField(form, QStringLiteral("Subject :"), "Subject_field");
    Message_Field = reportingTextView(form, QStringLiteral("Message :"), "Message_Field", 3);
    finishLoading();
}

void QrEmailForm::readInto(qrcontent::QrFormValues& values) const {
    values.email.Email_ID_field = Email_ID_field->text();
    values.email.Subject_field = Subject_field->text();
    values.email.Message_Field = message_.of(*Message_Field);
}

void QrEmailForm::writeFrom(const qrcontent::QrFormValues& values) {
    Email_ID_field->setText(values.email.Email_ID_field);
    Subject_field->setText(values.email.Subject_field);
    setWholeText(Message_Field, message_, values.email.Message_Field);
}

namespace {

// Ties one contact entry's caption and object name to its widget in the form and its text in the
// values, through pointers to members. The constructor, readInto and writeFrom all loop over the
// same table, so a new row is built, read and written without further code.
struct ContactRow {
    const char* caption;
    const char* name;
    QLineEdit* QrContactForm::*field;
    QString qrcontent::QrContactPanel::*value;
};

// One identifier serves as object name, form member and value member, so both classes have to
// spell it alike: First_Name gives "First_Name", &QrContactForm::First_Name and
// &qrcontent::QrContactPanel::First_Name.
#define TW_CONTACT_ROW(caption, field) {caption, #field, &QrContactForm::field, &qrcontent::QrContactPanel::field}
// The order of the rows decides the place of each field in the grid, filled left to right and then
// down.
const ContactRow kContactRows[] = {
    TW_CONTACT_ROW("First Name :", First_Name), TW_CONTACT_ROW("Last Name :", Last_Name),
    TW_CONTACT_ROW("Mobile :", Mobile),         TW_CONTACT_ROW("Phone :", Phone),
    TW_CONTACT_ROW("Company :", Company),       TW_CONTACT_ROW("Position :", Position),
    TW_CONTACT_ROW("Work Phone :", Phone_Work), TW_CONTACT_ROW("Fax :", Fax),
    TW_CONTACT_ROW("Email :", Email),           TW_CONTACT_ROW("Website :", Website),
    TW_CONTACT_ROW("Work Email :", Email_Work), TW_CONTACT_ROW("Street :", Street),
    TW_CONTACT_ROW("City :", City),             TW_CONTACT_ROW("State :", State),
    TW_CONTACT_ROW("Zip :", Zip),               TW_CONTACT_ROW("Country :", Country)};
#undef TW_CONTACT_ROW

} // namespace

QrContactForm::QrContactForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    full_details_box = new QGroupBox(QStringLiteral("Contact details"));
    full_details_box->setObjectName(QStringLiteral("full_details_box"));
    auto* grid = new QGridLayout(full_details_box);
    // Two columns of fields, so the sixteen rows fit the content row.
    int i = 0;
    for (const ContactRow& row : kContactRows) {
        QLineEdit* field = reportingLine(row.name);
        // This sets the form's own member, such as First_Name. readInto and writeFrom dereference
        // the member of each row, so the loop has to finish before either is called.
        this->*row.field = field;
        auto* caption = new QLabel(QLatin1String(row.caption));
        caption->setBuddy(field);
        // Each entry takes two grid columns, caption then field. Position has i = 5: row 5 / 2 =
        // 2, caption in column (5 % 2) * 2 = 2, field in column 3.
        grid->addWidget(caption, i / 2, (i % 2) * 2);
        grid->addWidget(field, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    column->addWidget(full_details_box);
    auto* buttons = new QHBoxLayout;
    collapse_btn = new QPushButton(QStringLiteral("Fewer Details"));
    collapse_btn->setObjectName(QStringLiteral("collapse_btn"));
    expand_btn = new QPushButton(QStringLiteral("More Details"));
    expand_btn->setObjectName(QStringLiteral("expand_btn"));
    buttons->addWidget(collapse_btn);
    buttons->addWidget(expand_btn);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(collapse_btn, &QPushButton::clicked, this, [this] { collapse_btn_clicked(); });
    connect(expand_btn, &QPushButton::clicked, this, [this] { expand_btn_clicked(); });
    Show_Hide_DET_BOX(true);
    finishLoading();
}

void QrContactForm::readInto(qrcontent::QrFormValues& values) const {
    for (const ContactRow& row : kContactRows)
        values.contact.*row.value = (this->*row.field)->text();
}

void QrContactForm::writeFrom(const qrcontent::QrFormValues& values) {
    for (const ContactRow& row : kContactRows)
        (this->*row.field)->setText(values.contact.*row.value);
}

void QrContactForm::Show_Hide_DET_BOX(bool) {
    collapse_btn->hide();
    expand_btn->hide();
}

void QrContactForm::collapse_btn_clicked() {
    Show_Hide_DET_BOX(true);
}

void QrContactForm::expand_btn_clicked() {
    Show_Hide_DET_BOX(false);
}
