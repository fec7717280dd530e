// The text form (free text, a phone number or a web link) and the profile-link form.
#include "model/Globals.h"
#include "qrcontent/forms/QrForms.h"
#include "qrcontent/forms/QrKindPrompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A link field with its "Open Link" button beside it, on a row of its own.
QPushButton* openButtonBeside(QFormLayout* form, QLineEdit* field, const char* name) {
    // The button and the wrapper start without a parent; the layouts adopt them, and the field
    // too, once they are added. The stretch of 1 gives the field all the spare width while the
    // button keeps its own. Connecting the button is left to the caller.
    auto* button = new QPushButton(QStringLiteral("Open Link"));
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QStringLiteral("Open the encoded link in the web browser"));
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    form->addRow(line);
    return button;
}

QLabel* prompt(QFormLayout* form, const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    form->addRow(label);
    return label;
}

} // namespace

// Each field has to exist before Show_Hide_Open_URL_Button runs, since that call dereferences them
// all, and finishLoading comes last, when the sample text and the visible fields are settled. The
// form starts as the "Text" kind, with heading and visibility both set for it.
QrTextForm::QrTextForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* form = new QFormLayout(this);
    heading_label = prompt(form, "heading_label");
    heading_label->setText(Qr_Text_Kind_Prompt(QStringLiteral("Text")));
    URL_Value_field = reportingLine("URL_Value_field");
    URL_Value_field->setPlaceholderText(QStringLiteral("https://"));
    URL_Value_field->setAccessibleName(QStringLiteral("Link"));
    Open_Url_Btn = openButtonBeside(form, URL_Value_field, "Open_Url_Btn");
    connect(Open_Url_Btn, &QPushButton::clicked, this, [this] { Open_URL_Clicked(); });
    Call_Value_field = reportingField(form, QString(), "Call_Value_field");
    Call_Value_field->setAccessibleName(QStringLiteral("Phone number"));
    Text_Field = reportingTextView(form, QString(), "Text_Field", 4);
    Text_Field->setAccessibleName(QStringLiteral("Text"));
    // A second name for the same widget, not a container round it: showing or hiding either one
    // acts on both.
    Text_Scroll_View = Text_Field;
    setWholeText(Text_Field, text_, QStringLiteral("Sample Text"));
    Show_Hide_Open_URL_Button(true, QStringLiteral("Text"));
    finishLoading();
}

void QrTextForm::readInto(qrcontent::QrFormValues& values) const {
    // Fields are read whether they are visible or not, so switching kinds loses no entry. The long
    // text goes through text_, the object setWholeText receives in writeFrom; the view and text_
    // have to be used as a pair in both directions.
    values.text.Text_Field = text_.of(*Text_Field);
    values.text.Call_Value_field = Call_Value_field->text();
    values.text.URL_Value_field = URL_Value_field->text();
}

void QrTextForm::writeFrom(const qrcontent::QrFormValues& values) {
    setWholeText(Text_Field, text_, values.text.Text_Field);
    Call_Value_field->setText(values.text.Call_Value_field);
    URL_Value_field->setText(values.text.URL_Value_field);
}

void QrTextForm::textDidChange() {
    // Typing: the preview skips the resolution pass until the next full render.
    Type_draw_2d_flag = 1;
    // Called after the flag is set, so that whatever this notification starts already finds the
    // flag at 1.
    controlTextDidChange();
}

// The flag governs the button alone and the kind governs the fields, so the caller has to keep the
// two in step. The heading is not touched here.
void QrTextForm::Show_Hide_Open_URL_Button(bool hide, const QString& kind) {
    Open_Url_Btn->setHidden(hide);
    const bool text = kind == QLatin1String("Text");
    const bool call = kind == QLatin1String("Call");
    // The link field is the fallback: "URL", "Meeting" or an unknown name is neither "Text" nor
    // "Call", so it shows this field and hides the other two.
    URL_Value_field->setVisible(!text && !call);
    Call_Value_field->setVisible(call);
    Text_Field->setVisible(text);
    Text_Scroll_View->setVisible(text);
}

void QrTextForm::Open_URL_Clicked() {
    openComposedLink(URL_Value_field);
}

QrSocialForm::QrSocialForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* form = new QFormLayout(this);
    info_message_lbl = prompt(form, "info_message_lbl");
    URL_label = reportingLine("URL_label");
    URL_label->setPlaceholderText(QStringLiteral("https://"));
    URL_label->setAccessibleName(QStringLiteral("Link"));
    Open_Url_Btn = openButtonBeside(form, URL_label, "Open_Url_Btn");
    connect(Open_Url_Btn, &QPushButton::clicked, this, [this] { Open_URL_Clicked(); });
    Set_Label_According_Category(QStringLiteral("Facebook"));
    finishLoading();
}

void QrSocialForm::readInto(qrcontent::QrFormValues& values) const {
    values.social.URL_label = URL_label->text();
}

void QrSocialForm::writeFrom(const qrcontent::QrFormValues& values) {
    URL_label->setText(values.social.URL_label);
}

void QrSocialForm::Set_Label_According_Category(const QString& kind) {
    // A kind without a profile prompt gives an empty text and leaves the previous prompt standing.
    // The constructor's "Facebook" call makes sure there is one from the start.
    const QString text = Qr_Profile_Kind_Prompt(kind);
    if (!text.isEmpty())
        info_message_lbl->setText(text);
}

void QrSocialForm::Open_URL_Clicked() {
    openComposedLink(URL_label);
}
