#pragma once
// The text of a box: a message, the path of a file just written or not written. It looks like a
// label (no frame, the window's background) and reads, selects and copies exactly as written. A
// word wider than the box, such as a long path, breaks between any two of its characters rather
// than running past the edge; a text too tall for the screen scrolls inside the box, so that the
// box's buttons stay in sight. Every box that shows a path shows it through this.
#include <QTextDocument>
#include <QTextEdit>

namespace tw {

class MessageText : public QTextEdit {
    Q_OBJECT

  public:
    explicit MessageText(QWidget* parent = nullptr);

    // Always plain text: a path holding "<" or "&" is never taken for markup. The text is also the
    // name that assistive tools read, as a label's is.
    void setText(const QString& text);
    QString text() const { return text_; }

    // As wide as its longest line up to a width easy to read, and as tall as the text is at that
    // width up to a part of the screen; it may shrink to a few lines, and then scrolls.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    // The part selected, character for character as given: the document would turn a no-break
    // space into a plain one.
    QMimeData* createMimeDataFromSelection() const override;
    void changeEvent(QEvent* event) override;

  private:
    QSize textSize() const;

    QString text_;
    // The same text laid out apart from the one shown, to measure it without disturbing it.
    mutable QTextDocument measured_;
    mutable QSize textSize_; // invalid until measured
};

} // namespace tw
