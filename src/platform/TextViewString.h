#pragma once
// A text view keeps its text as paragraphs: a "\r\n" or a lone "\r" put into it comes back as
// "\n". Where the text put in is the user's data (a composed QR payload: a coupon's "\r\n"),
// the string is kept beside the view and stays the view's string for as long as the view
// shows it unchanged; once the view's text is edited, the edited text counts.
// A string longer than a line field holds (a series value of a hundred megabytes) is shown by
// its beginning alone and kept whole: laying out the whole of it took seconds and gigabytes, for
// a value no symbol can hold.
#include <QString>

class QPlainTextEdit;

class TextViewString {
  public:
    void show(QPlainTextEdit& view, const QString& text);
    QString of(const QPlainTextEdit& view) const;

  private:
    QString kept_;
    QString shown_; // what the view answered for kept_
};
