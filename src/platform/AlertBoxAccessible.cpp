#include "platform/AlertBoxAccessible.h"

#include "platform/AlertBox.h"
#include "platform/MessageText.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tw {

namespace {

class AlertBoxAccessible : public QAccessibleWidget {
  public:
    explicit AlertBoxAccessible(AlertBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Description)
            return QAccessibleWidget::text(kind);
        // The message, then the informative text where the box shows one: what a user hears is
        // what the box says, without the blank lines that set the message apart on the screen.
        const auto* box = static_cast<const AlertBox*>(object());
        QStringList said;
        for (const MessageText* part : {box->message, box->informativeText})
            if (part && !part->isHidden() && !part->text().trimmed().isEmpty())
                said << part->text().trimmed();
        return said.join(QStringLiteral("\n\n"));
    }
};

QAccessibleInterface* alertBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(AlertBox::staticMetaObject.className()))
        if (auto* box = qobject_cast<AlertBox*>(object))
            return new AlertBoxAccessible(box);
    return nullptr;
}

} // namespace

void announceAsAlert(AlertBox* box) {
    static const bool installed = [] {
        QAccessible::installFactory(alertBoxFactory);
        return true;
    }();
    (void)installed;
    // One made while the box was still being built as a plain dialog (a screen reader listening
    // then asks at once) would stay a dialog: it is let go, and the next question makes the alert.
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
        made && made->role() != QAccessible::AlertMessage)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace tw
