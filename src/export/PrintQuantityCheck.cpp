/*
 * Sorts incoming quantities into taken, capped and unread, and words the outcome. A road calls one
 * of the two take() forms for each row, then asks failure() and, if that is empty, tells the user
 * notice(). The counts build up over the object's life and are never reset, so each import needs a
 * fresh object.
 */
#include "export/PrintQuantityCheck.h"

#include "export/ValueList.h"
#include "model/StringHelpers.h"

PrintQuantitySource Sheet_Quantities() {
    return {QStringLiteral("of the sheet"), QStringLiteral("Correct the sheet and import it again")};
}

PrintQuantitySource File_Quantities() {
    return {QStringLiteral("of the file"), QStringLiteral("Correct the file and import it again")};
}

PrintQuantitySource Created_Quantities() {
    return {QStringLiteral("of the values to create"),
            QStringLiteral("Change the values and press OK again")};
}

namespace {
// The texts a refusal names; the rest it counts.
constexpr qsizetype kNamed = 10;
} // namespace

// Only the first ten texts are stored while the count goes on, so a long faulty file cannot grow
// the message. The text goes back unchanged to the caller.
QString PrintQuantityCheck::unread(const QString& text, const QString& value) {
    if (unread_.size() < kNamed)
        unread_ << (value.isEmpty() ? QStringLiteral("\"%1\"").arg(text)
                                    : QStringLiteral("\"%1\" (value \"%2\")").arg(text, value));
    ++unreadCount_;
    return text;
}

// For example, " 12 " gives "12", "abc" is noted and returned, and blanks give an empty text
// without being noted.
QString PrintQuantityCheck::take(const QString& text, const QString& value) {
    const std::optional<qint64> copies = ValueListModel::Print_Quantity_Copies(text);
    if (!copies) {
        const QString trimmed = Trim_Str(text);
        return trimmed.isEmpty() ? trimmed : unread(trimmed, value);
    }
    if (*copies > ValueListModel::kMaxPrintQuantity) {
        ++capped_;
        return QString::number(ValueListModel::kMaxPrintQuantity);
    }
    // As it was written: "007" stays "007".
    return text.front().isDigit() && text.back().isDigit() ? text : Trim_Str(text);
}

QString PrintQuantityCheck::take(const QString& text, const QString& value, std::optional<qint64> copies) {
    const QString trimmed = Trim_Str(text);
    if (trimmed.isEmpty())
        return trimmed;
    // Zero and negative counts are refused like text with no number at all.
    if (!copies || *copies < 1)
        return unread(trimmed, value);
    if (*copies > ValueListModel::kMaxPrintQuantity) {
        ++capped_;
        return QString::number(ValueListModel::kMaxPrintQuantity);
    }
    // The number is written afresh: a cell text "5.00" with copies 5 becomes "5".
    return QString::number(*copies);
}

QString PrintQuantityCheck::failure() const {
    if (unreadCount_ == 0)
        return {};
    QStringList named = unread_;
    // With 12 unread texts, ten are named and the last line says "and 2 more".
    if (unreadCount_ > kNamed)
        named << QStringLiteral("and %1 more").arg(unreadCount_ - kNamed);
    const QString heading =
        unreadCount_ == 1
            ? QStringLiteral("A print quantity %1 is not a whole number of copies from 1 up:").arg(source_.of)
            : QStringLiteral("%1 print quantities %2 are not whole numbers of copies from 1 up:")
                  .arg(unreadCount_)
                  .arg(source_.of);
    // One arg() call fills all three places in a single pass, so a "%1" inside a user's text is
    // not taken for a placeholder.
    return QStringLiteral("%1\n%2\n%3; the list is unchanged.")
        .arg(heading, named.join(QLatin1Char('\n')), source_.mend);
}

// The wording spells out 1,000, so it has to change together with kMaxPrintQuantity.
QString PrintQuantityCheck::notice() const {
    if (capped_ == 0)
        return {};
    return capped_ == 1
               ? QStringLiteral("A print quantity %1 is over 1,000, the most one row prints: it is 1,000 in "
                                "the list.")
                     .arg(source_.of)
               : QStringLiteral("%1 print quantities %2 are over 1,000, the most one row prints: they are "
                                "1,000 in the list.")
                     .arg(capped_)
                     .arg(source_.of);
}
