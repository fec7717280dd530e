/*
 * Wraps the accessible interface Qt makes for a control so that an assistive tool's sets are asked
 * about before they reach Qt. GatedControl stands in for the control and forwards reads to Qt's
 * interface; where a list hands out a cell, gated() puts a GatedCell around it, which asks on
 * behalf of the same list object. Qt's table of accessible interfaces can drop entries at its own
 * time, so both classes keep ids beside their raw pointers and compare the two before trusting a
 * pointer. The id map in GatedControl ties each cell to its gate, and the control's destructor
 * clears both.
 */
#include "platform/GatedAccessible.h"

#include "platform/AssistiveSetGate.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>

namespace tw {

namespace {

// Whether `id` still names `made` in Qt's table: a list lets go of its cells when its rows change.
bool stillNamed(QAccessible::Id id, const QAccessibleInterface* made) {
    // The pointer is only compared, never followed, so it may already dangle. Comparing it as well
    // as the id catches an id that has since been given to another interface; id 0 names nothing.
    return id && QAccessible::accessibleInterface(id) == made;
}

// A list's cell: its text set and its actions (choosing it) pass the gate of its list.
class GatedCell final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // uniqueId() enters the cell in Qt's table if it is not there yet, so the id is one that
    // alive() can look up later.
    GatedCell(QAccessibleInterface* cell, QObject* list)
        : cell_(cell), cellId_(QAccessible::uniqueId(cell)), list_(list) {}

    // Must come first in each method that follows cell_: Qt can delete the cell while an assistive
    // tool still holds this gate. A gate whose cell is gone answers with empty values and ignores
    // sets.
    bool alive() const { return stillNamed(cellId_, cell_); }
    QAccessibleInterface* cell() const { return cell_; }

    bool isValid() const override { return alive() && cell_->isValid(); }
    // gated() wraps only cells that have no object of their own, so null is the cell's true answer
    // here.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return alive() ? cell_->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return alive() ? cell_->relations(match)
                       : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    }
    QAccessibleInterface* focusChild() const override { return alive() ? cell_->focusChild() : nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override {
        return alive() ? cell_->childAt(x, y) : nullptr;
    }
    QAccessibleInterface* parent() const override { return alive() ? cell_->parent() : nullptr; }
    QAccessibleInterface* child(int index) const override { return alive() ? cell_->child(index) : nullptr; }
    int childCount() const override { return alive() ? cell_->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return alive() ? cell_->indexOfChild(child) : -1;
    }
    QString text(QAccessible::Text kind) const override { return alive() ? cell_->text(kind) : QString(); }
    void setText(QAccessible::Text kind, const QString& text) override {
        // alive() is tested before the list is asked. A refused set simply does nothing, as the
        // caller gets no result from this method.
        if (alive() && !assistiveSetRefused(list_))
            cell_->setText(kind, text);
    }
    QRect rect() const override { return alive() ? cell_->rect() : QRect(); }
    QAccessible::Role role() const override { return alive() ? cell_->role() : QAccessible::NoRole; }
    QAccessible::State state() const override {
        if (alive())
            return cell_->state();
        // A default State reads as an ordinary, usable element, so the invalid flag has to be set
        // to tell the tool that the cell is gone.
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        void* own = alive() ? cell_->interface_cast(type) : nullptr;
        // Only the action interface is swapped for this gate's, and only when the cell has one.
        // The methods below count on that when they use the cell's actionInterface() without a
        // null check. Other interfaces, such as the table cell one, are Qt's own.
        if (own && type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return own;
    }

    QStringList actionNames() const override {
        return alive() ? cell_->actionInterface()->actionNames() : QStringList();
    }
    void doAction(const QString& name) override {
        if (alive() && !assistiveSetRefused(list_))
            cell_->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return alive() ? cell_->actionInterface()->keyBindingsForAction(name) : QStringList();
    }

  private:
    QAccessibleInterface* cell_;
    QAccessible::Id cellId_;
    QPointer<QObject> list_;
};

// One class serves every kind of control, so it inherits all four settable interfaces whether or
// not the control has them; interface_cast() decides which of them a caller gets to see.
class GatedControl final : public QAccessibleInterface,
                           public QAccessibleValueInterface,
                           public QAccessibleEditableTextInterface,
                           public QAccessibleActionInterface,
                           public QAccessibleTableInterface {
  public:
    explicit GatedControl(QAccessibleInterface* qts)
        : qts_(qts), qtsId_(QAccessible::uniqueId(qts)), object_(qts->object()) {}
    ~GatedControl() override {
        // The cell gates go before the control's own interface. Each id is looked up again and
        // checked with isGate(), because Qt's table may have dropped the gate already and the id
        // may by now name something else.
        for (auto gate = cellGates_.cbegin(); gate != cellGates_.cend(); ++gate)
            if (QAccessibleInterface* made = QAccessible::accessibleInterface(gate.value());
                made && isGate(made))
                QAccessible::deleteAccessibleInterface(gate.value());
        // Deleted through Qt's table, which also removes the entry, and only if the table still
        // holds it; otherwise it would be deleted twice.
        if (stillNamed(qtsId_, qts_))
            QAccessible::deleteAccessibleInterface(qtsId_);
    }

    // Qt's table may let go of Qt's interface first as the application ends, and asks this one for
    // its object after.
    bool isValid() const override { return stillNamed(qtsId_, qts_) && qts_->isValid(); }
    // Answered from the stored pointer rather than from qts_, which may already be deleted when
    // this is called.
    QObject* object() const override { return object_; }
    QWindow* window() const override { return qts_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return qts_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return gated(qts_->focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override { return gated(qts_->childAt(x, y)); }
    QAccessibleInterface* parent() const override { return qts_->parent(); }
    QAccessibleInterface* child(int index) const override { return gated(qts_->child(index)); }
    int childCount() const override { return qts_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A caller passes back the gate it was given, which Qt's interface has never seen, so the
        // gate is unwrapped to the cell it stands for before the search.
        if (auto* cell = dynamic_cast<const GatedCell*>(child))
            child = cell->cell();
        return qts_->indexOfChild(child);
    }
    QString text(QAccessible::Text kind) const override { return qts_->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override {
        // Only a set of the control's value is asked about; other kinds, such as its name or
        // description, go straight to Qt.
        if (kind != QAccessible::Value || !refused())
            qts_->setText(kind, text);
    }
    QRect rect() const override { return qts_->rect(); }
    QAccessible::Role role() const override { return qts_->role(); }
    QAccessible::State state() const override { return qts_->state(); }
    QColor foregroundColor() const override { return qts_->foregroundColor(); }
    QColor backgroundColor() const override { return qts_->backgroundColor(); }
    void virtual_hook(int id, void* data) override { qts_->virtual_hook(id, data); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt's interface is asked first, so a control without a table, say, does not appear to
        // have one merely because this class inherits it.
        void* qts = qts_->interface_cast(type);
        if (!qts)
            return nullptr;
        // Each cast picks out a different base of this object, with its own address. The result
        // travels as a void pointer, so returning plain `this` would make the caller use the wrong
        // base.
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface*>(this);
        case QAccessible::TableInterface:
            return static_cast<QAccessibleTableInterface*>(this);
        default:
            return qts;
        }
    }

    QVariant currentValue() const override { return qts_->valueInterface()->currentValue(); }
    // The question is put at each call and the answer is not kept, so a control can refuse one set
    // and take the next.
    void setCurrentValue(const QVariant& value) override {
        if (!refused())
            qts_->valueInterface()->setCurrentValue(value);
    }
    QVariant maximumValue() const override { return qts_->valueInterface()->maximumValue(); }
    QVariant minimumValue() const override { return qts_->valueInterface()->minimumValue(); }
    QVariant minimumStepSize() const override { return qts_->valueInterface()->minimumStepSize(); }

    void deleteText(int start, int end) override {
        if (!refused())
            qts_->editableTextInterface()->deleteText(start, end);
    }
    void insertText(int offset, const QString& text) override {
        if (!refused())
            qts_->editableTextInterface()->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        if (!refused())
            qts_->editableTextInterface()->replaceText(start, end, text);
    }

    QStringList actionNames() const override { return qts_->actionInterface()->actionNames(); }
    QString localizedActionName(const QString& name) const override {
        return qts_->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        return qts_->actionInterface()->localizedActionDescription(name);
    }
    // A step up or down, or a list's menu opened: moving the keyboard focus changes nothing.
    void doAction(const QString& name) override {
        // The name is compared first, so a focus action goes through without the gate being asked
        // at all.
        if (name == setFocusAction() || !refused())
            qts_->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return qts_->actionInterface()->keyBindingsForAction(name);
    }

    QAccessibleInterface* caption() const override { return table()->caption(); }
    QAccessibleInterface* summary() const override { return table()->summary(); }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return gated(table()->cellAt(row, column));
    }
    int selectedCellCount() const override { return table()->selectedCellCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        // The cells are replaced in place, so their order and count stay as Qt gave them.
        QList<QAccessibleInterface*> cells = table()->selectedCells();
        for (QAccessibleInterface*& cell : cells)
            cell = gated(cell);
        return cells;
    }
    QString columnDescription(int column) const override { return table()->columnDescription(column); }
    QString rowDescription(int row) const override { return table()->rowDescription(row); }
    int selectedColumnCount() const override { return table()->selectedColumnCount(); }
    int selectedRowCount() const override { return table()->selectedRowCount(); }
    int columnCount() const override { return table()->columnCount(); }
    int rowCount() const override { return table()->rowCount(); }
    QList<int> selectedColumns() const override { return table()->selectedColumns(); }
    QList<int> selectedRows() const override { return table()->selectedRows(); }
    bool isColumnSelected(int column) const override { return table()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return table()->isRowSelected(row); }
    // A refusal returns false, the same answer as a selection that did not happen, and Qt's table
    // is not touched.
    bool selectRow(int row) override { return !refused() && table()->selectRow(row); }
    bool selectColumn(int column) override { return !refused() && table()->selectColumn(column); }
    bool unselectRow(int row) override { return !refused() && table()->unselectRow(row); }
    bool unselectColumn(int column) override { return !refused() && table()->unselectColumn(column); }
    // This reports a change the model has already had rather than asking for one, so it is passed
    // on unasked; holding it back would leave Qt's table with outdated rows.
    void modelChange(QAccessibleTableModelChangeEvent* event) override { table()->modelChange(event); }

  private:
    bool refused() const { return assistiveSetRefused(object()); }
    // Null when the control has no table interface, so the table methods may be called only
    // through the pointer interface_cast() gave out.
    QAccessibleTableInterface* table() const { return qts_->tableInterface(); }

    // A list's cell is handed out behind the gate; its gate is made once and kept while the cell
    // lives, so that an assistive tool finds the same one under the same id.
    QAccessibleInterface* gated(QAccessibleInterface* made) const {
        // Null, anything that is not a table cell, and a cell with an object of its own are handed
        // out as they are.
        if (!made || !made->tableCellInterface() || made->object())
            return made;
        const QAccessible::Id cellId = QAccessible::uniqueId(made);
        // A missing key gives 0, which counts as no gate. Suppose cell 40 was given gate 41: the
        // map holds 40 -> 41, and the next request for cell 40 finds gate 41 and returns it,
        // provided that gate still stands for this very cell.
        if (const QAccessible::Id kept = cellGates_.value(cellId)) {
            auto* gate = dynamic_cast<GatedCell*>(QAccessible::accessibleInterface(kept));
            if (gate && gate->alive() && gate->cell() == made)
                return gate;
        }
        // Must run before the insert: if this cell id was used by an earlier cell, the insert
        // would overwrite the entry and lose the only record of the old gate, which would then
        // stay in Qt's table.
        forgetGonecells();
        auto* gate = new GatedCell(made, object());
        // Registering hands the gate to Qt's table, which owns it from here on; the map keeps only
        // its id.
        cellGates_.insert(cellId, QAccessible::registerAccessibleInterface(gate));
        return gate;
    }
    void forgetGonecells() const {
        // The iterator advances by hand, because erase() already returns the next entry and a
        // further step would skip one.
        for (auto gate = cellGates_.begin(); gate != cellGates_.end();) {
            auto* made = dynamic_cast<GatedCell*>(QAccessible::accessibleInterface(gate.value()));
            if (made && made->alive()) {
                ++gate;
                continue;
            }
            // The gate is deleted while its id can still be read from the entry. If Qt's table has
            // already dropped it, only the entry is left to remove.
            if (made)
                QAccessible::deleteAccessibleInterface(gate.value());
            gate = cellGates_.erase(gate);
        }
    }

    QAccessibleInterface* qts_;
    QAccessible::Id qtsId_;
    QPointer<QObject> object_;
    // Mutable because const reads such as child() and cellAt() add gates as they hand cells out.
    mutable QHash<QAccessible::Id, QAccessible::Id> cellGates_; // cell's id -> its gate's id
};

} // namespace

// Null is stopped here because the constructor follows the pointer at once to read its object.
QAccessibleInterface* gateInFrontOf(QAccessibleInterface* qts) {
    return qts ? new GatedControl(qts) : nullptr;
}

// True for the gate of a list's cell as well as that of a control, which the control's destructor
// relies on; null gives false.
bool isGate(const QAccessibleInterface* made) {
    return dynamic_cast<const GatedControl*>(made) || dynamic_cast<const GatedCell*>(made);
}

} // namespace tw
