#include "platform/MessageText.h"

#include <QEvent>
#include <QMimeData>
#include <QScreen>
#include <QTextCursor>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// The widest a line grows before the text wraps: about seventy characters, easy to read.
constexpr int kWidestLine = 560;
// A text taller than this part of the screen scrolls.
constexpr int kScreenShare = 3; // a third

} // namespace

MessageText::MessageText(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Between words where it can, anywhere in a word wider than the line: the text itself is
    // left as it is.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    // The window's background shows through, as behind a label.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    measured_.setDefaultTextOption(option);
    measured_.setDocumentMargin(0);
    measured_.setDefaultFont(font());
}

void MessageText::setText(const QString& text) {
    text_ = text;
    setPlainText(text);
    measured_.setPlainText(text);
    textSize_ = QSize();
    setAccessibleName(text);
    updateGeometry();
}

QSize MessageText::textSize() const {
    if (!textSize_.isValid()) {
        measured_.setTextWidth(-1);
        const int longest = int(std::ceil(measured_.size().width()));
        const QScreen* shown = screen();
        const int screenWidth = shown ? shown->availableGeometry().width() : kWidestLine * 2;
        const int width = std::clamp(longest, 1, std::min(kWidestLine, screenWidth / 2));
        measured_.setTextWidth(width);
        textSize_ = QSize(width, int(std::ceil(measured_.size().height())));
    }
    return textSize_;
}

QSize MessageText::sizeHint() const {
    const QSize text = textSize();
    const QScreen* shown = screen();
    const int tallest = shown ? shown->availableGeometry().height() / kScreenShare : text.height();
    const int frame = 2 * frameWidth();
    return QSize(text.width() + frame, std::min(text.height(), tallest) + frame);
}

QSize MessageText::minimumSizeHint() const {
    const QSize hint = sizeHint();
    const QFontMetrics metrics = fontMetrics();
    return QSize(std::min(hint.width(), metrics.averageCharWidth() * 20),
                 std::min(hint.height(), metrics.lineSpacing() * 3 + 2 * frameWidth()));
}

QMimeData* MessageText::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return nullptr;
    // The document holds the text one character to a position, a line break as a paragraph's
    // end; a text it holds otherwise (one set around setText) is copied as the document has it.
    if (document()->toRawText() != QString(text_).replace(QLatin1Char('\n'), QChar::ParagraphSeparator))
        return QTextEdit::createMimeDataFromSelection();
    auto* data = new QMimeData;
    data->setText(text_.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()));
    return data;
}

void MessageText::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measured_.setDefaultFont(font());
        textSize_ = QSize();
        updateGeometry();
    }
}

} // namespace tw
