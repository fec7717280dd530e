// The string put into a text view comes back as it was put in while the view shows it unchanged;
// one longer than a line field holds (a series value of many megabytes) is shown by its beginning.
#include "platform/TextViewString.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(TextViewString, TheStringPutInComesBackUntilTheViewIsEdited) {
    const QString face = QStringLiteral("\U0001F600");
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"line ends become paragraphs", QStringLiteral("a\r\nb\rc"), QStringLiteral("a\nb\nc")},
        {"longer than a line field", QString(100000, QLatin1Char('x')), QString(32767, QLatin1Char('x'))},
        {"no pair of surrogates cut", QString(32766, QLatin1Char('x')) + face + QStringLiteral("y"),
         QString(32766, QLatin1Char('x'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit view;
        TextViewString kept;
        kept.show(view, c.text);
        EXPECT_EQ(view.toPlainText(), c.shown);
        EXPECT_EQ(kept.of(view), c.text);
        view.setPlainText(QStringLiteral("edited"));
        EXPECT_EQ(kept.of(view), QStringLiteral("edited"));
    }
}
