/*
 * Turns text with tabs and line breaks into a single line and applies this to a line edit through
 * a validator. The cursor is carried along by noting, for each character read, how long the result
 * was by then.
 */
#include "platform/OneLineText.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <vector>

namespace tw {

bool isLineBreakOrTab(QChar c) {
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString oneLineText(const QString& text, int* cursor) {
    QString out;
    out.reserve(text.size());
    // How long the answer is once each character of `text` has been read, to carry the cursor.
    std::vector<qsizetype> readTo;
    if (cursor)
        readTo.reserve(size_t(text.size()));
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isLineBreakOrTab(text.at(i))) {
            out += text.at(i++);
            if (cursor)
                readTo.push_back(out.size());
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isLineBreakOrTab(text.at(end)))
            ++end;
        // Runs at the start or end add nothing: "\tA\r\nB\n" becomes "A B".
        if (!out.isEmpty() && end < text.size())
            out += QLatin1Char(' ');
        if (cursor)
            readTo.insert(readTo.end(), size_t(end - i), out.size());
        i = end;
    }
    if (cursor) {
        // With "A\r\nB" and the cursor at 3, readTo is 1, 2, 2, 3; entry 2 gives 2, still just
        // before B.
        const int at = qBound(0, *cursor, int(text.size()));
        *cursor = at == 0 ? 0 : int(readTo[size_t(at - 1)]);
    }
    return out;
}

namespace {

// Rewrites rather than refuses: a paste is taken whole, with its breaks made blanks.
class OneLineValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        // Text without breaks is left alone, and so is the cursor.
        if (std::any_of(input.cbegin(), input.cend(), isLineBreakOrTab))
            input = oneLineText(input, &pos);
        return Acceptable;
    }
};

} // namespace

void keepOneLine(QLineEdit* field) {
    // The field is the validator's parent and deletes it.
    field->setValidator(new OneLineValidator(field));
    // Tested first because setText also clears the field's undo history.
    if (std::any_of(field->text().cbegin(), field->text().cend(), isLineBreakOrTab))
        field->setText(oneLineText(field->text()));
}

} // namespace tw
