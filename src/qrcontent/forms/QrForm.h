#pragma once
// What every QR content form shares: it reports each edit to its host, and it copies its
// fields to and from its group of `qrcontent::QrFormValues` (the composer and the memory work on
// those values, never on the widgets). Filling a form from values reports nothing.
#include "platform/TextViewString.h"
#include "qrcontent/QrFormHost.h"
#include "qrcontent/QrFormValues.h"

#include <QWidget>

class QFormLayout;
class QLineEdit;
class QPlainTextEdit;

class QrForm : public QWidget {
  public:
    explicit QrForm(QrFormHost& host, QWidget* parent = nullptr);

    // The form's fields into its group of `values`; the other groups are left as they are.
    virtual void readInto(qrcontent::QrFormValues& values) const = 0;
    // Its group of `values` into the fields, quietly.
    void fill(const qrcontent::QrFormValues& values);

    // A field was edited: the host rebuilds its payload.
    void controlTextDidChange();
    // The multi-line view was edited.
    virtual void textDidChange();

  protected:
    virtual void writeFrom(const qrcontent::QrFormValues& values) = 0;
    // A one-line field that reports its edits, for the caller to place.
    QLineEdit* reportingLine(const char* name);
    // A one-line field on a captioned row of `form` that reports its edits.
    QLineEdit* reportingField(QFormLayout* form, const QString& caption, const char* name);
    // A multi-line view that reports through textDidChange, for the caller to place.
    QPlainTextEdit* reportingView(const char* name, int lines);
    // A multi-line view on a captioned row of `form` that reports through textDidChange.
    QPlainTextEdit* reportingTextView(QFormLayout* form, const QString& caption, const char* name, int lines);
    // The link of the text and social forms: opens the host's composed payload when it is a web
    // address, else tells the user.
    void openComposedLink(const QLineEdit* linkField);
    // Runs once the form's controls exist: names every control for screen readers.
    void finishLoading();

    QrFormHost& host_;
    bool filling_ = false;
};

// Replaces the whole text of a multi-line view, leaving it untouched when equal (the caret stays).
// The text is kept exactly in `kept`, carriage returns and all, for as long as the view shows it
// unchanged: a payload or a part of one read back into a form is the user's data.
void setWholeText(QPlainTextEdit* view, TextViewString& kept, const QString& text);
