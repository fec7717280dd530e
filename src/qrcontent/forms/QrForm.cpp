#include "qrcontent/forms/QrForm.h"

#include "model/Alerts.h"
#include "platform/AccessibleNames.h"
#include "platform/Workspace.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

// Quiet until its controls are built and filled with their starting values.
QrForm::QrForm(QrFormHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    filling_ = true;
}

void QrForm::fill(const qrcontent::QrFormValues& values) {
    const bool was = filling_;
    filling_ = true;
    writeFrom(values);
    filling_ = was;
}

void QrForm::controlTextDidChange() {
    if (!filling_)
        host_.Set_Qr_Type_Value_Main_Or_Barcode_Wnd();
}

void QrForm::textDidChange() {
    controlTextDidChange();
}

QLineEdit* QrForm::reportingLine(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    connect(field, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    return field;
}

QLineEdit* QrForm::reportingField(QFormLayout* form, const QString& caption, const char* name) {
    QLineEdit* field = reportingLine(name);
    if (caption.isEmpty())
        form->addRow(field);
    else
        form->addRow(caption, field);
    return field;
}

QPlainTextEdit* QrForm::reportingView(const char* name, int lines) {
    auto* view = new QPlainTextEdit;
    view->setObjectName(QLatin1String(name));
    view->setFixedHeight(8 + lines * view->fontMetrics().lineSpacing());
    view->setSizePolicy(view->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    view->setTabChangesFocus(true);
    connect(view, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            textDidChange();
    });
    return view;
}

QPlainTextEdit* QrForm::reportingTextView(QFormLayout* form, const QString& caption, const char* name, int lines) {
    QPlainTextEdit* view = reportingView(name, lines);
    if (caption.isEmpty())
        form->addRow(view);
    else
        form->addRow(caption, view);
    return view;
}

void QrForm::openComposedLink(const QLineEdit* linkField) {
    if (linkField->text().trimmed().isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter the valid URL."));
        return;
    }
    // Only a web address goes to the desktop's opener: a payload that merely begins with "http"
    // could name a local file or another program's scheme.
    const QUrl link(host_.Composing_Qr_Payload().trimmed(), QUrl::TolerantMode);
    const QString scheme = link.scheme().toLower();
    if (!link.isValid() || link.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        Show_MessageBox(QStringLiteral("Please enter the valid URL."));
        return;
    }
    tw::openWithDefaultApplicationOrSay(link.toString());
}

void QrForm::finishLoading() {
    tw::nameControlsByTheirCaptions(this);
    filling_ = false;
}

void setWholeText(QPlainTextEdit* view, TextViewString& kept, const QString& text) {
    if (kept.of(*view) != text)
        kept.show(*view, text);
}
