#pragma once
// The print quantities a road brings into the value list many at once (a text file, a sheet, the
// values Create List makes), by the list's one rule (ValueListModel::Print_Quantity_Copies): a
// quantity the list can hold is taken; one over the most a row prints is that most, and the user
// is told how many were; any other text is named, and the road writes nothing. Widget-free; any
// thread.
#include <QString>
#include <QStringList>

#include <optional>

// Where the quantities come from, in the words of the messages: "of the sheet", and what the user
// does about a refusal: "Correct the sheet and import it again".
struct PrintQuantitySource {
    QString of;
    QString mend;
};
PrintQuantitySource Sheet_Quantities();
PrintQuantitySource File_Quantities();
PrintQuantitySource Created_Quantities();

class PrintQuantityCheck {
  public:
    explicit PrintQuantityCheck(PrintQuantitySource source) : source_(std::move(source)) {}

    // The quantity the list takes for `text`: empty stays empty (the list's one copy); any text
    // that is no quantity is noted, named with the row's `value` when there is one, and kept.
    QString take(const QString& text, const QString& value);
    // The same for a quantity whose copies the road read by its own rule (a number as its sheet
    // cell shows it): `copies` none when the text holds no whole number.
    QString take(const QString& text, const QString& value, std::optional<qint64> copies);

    // The refusal naming the texts that are no quantity; empty when every one was.
    QString failure() const;
    // What the user is told of quantities over the most a row prints; empty when none was.
    QString notice() const;

  private:
    QString unread(const QString& text, const QString& value);

    PrintQuantitySource source_;
    QStringList unread_; // the first few, as the refusal names them
    qint64 unreadCount_ = 0;
    qint64 capped_ = 0;
};
