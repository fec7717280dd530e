#include "mainwindow/FormTidying.h"

#include <algorithm>

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSpacerItem>
#include <QWidget>

namespace tidy {

namespace {

// Set when the tidying hid a widget, so that only those are shown again: a caption the window
// hides itself stays hidden.
constexpr const char* kHiddenWithField = "tw_hiddenWithField";

bool explicitlyHidden(const QWidget* w) {
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

// A plain widget holding a row's controls (a field and its stepper, say), not a control itself.
bool isRowHolder(const QWidget* field) {
    return field->metaObject() == &QWidget::staticMetaObject && field->layout();
}

QList<QWidget*> rowControls(QWidget* holder) {
    QList<QWidget*> controls;
    for (QWidget* child : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(child))
            controls.append(child);
    return controls;
}

void setHiddenByUs(QWidget* w, bool hide) {
    if (hide) {
        if (!explicitlyHidden(w)) {
            w->setProperty(kHiddenWithField, true);
            w->hide();
        }
    } else if (w->property(kHiddenWithField).toBool()) {
        w->setProperty(kHiddenWithField, QVariant());
        w->show();
    }
}

// Keeps one row's caption (and the holder of its controls) in step with its field.
class CaptionFollower : public QObject {
  public:
    CaptionFollower(QLabel* caption, QWidget* field) : QObject(caption), caption_(caption), field_(field) {
        field->installEventFilter(this);
        if (isRowHolder(field))
            for (QWidget* control : rowControls(field))
                control->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            follow();
        return false;
    }

  private:
    void follow() {
        if (!field_ || !caption_ || following_)
            return;
        following_ = true;
        if (isRowHolder(field_)) {
            const QList<QWidget*> controls = rowControls(field_);
            const bool any = controls.isEmpty() ||
                             std::any_of(controls.begin(), controls.end(), [](QWidget* c) { return !explicitlyHidden(c); });
            setHiddenByUs(field_, !any);
        }
        setHiddenByUs(caption_, explicitlyHidden(field_));
        following_ = false;
    }

    QPointer<QLabel> caption_;
    QPointer<QWidget> field_;
    bool following_ = false;
};

} // namespace

void tidyForms(QWidget& root) {
    for (QFormLayout* form : root.findChildren<QFormLayout*>()) {
        QWidget* holder = form->parentWidget();
        // The window's own forms only: its dialogs are laid out on their own.
        if (!holder || holder->window() != root.window())
            continue;
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            auto* caption = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
            if (caption && field && field->widget())
                new CaptionFollower(caption, field->widget());
        }
        // A box inside a page keeps its own height; the page's form takes the spare height.
        if (holder->layout() == form && !qobject_cast<QGroupBox*>(holder))
            form->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
}

} // namespace tidy
