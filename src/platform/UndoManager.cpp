/*
 * Keeps undo and redo as two stacks of groups, with the groups still being filled held in `open_`.
 * A registration goes to the innermost open group; closing that group appends its entries to the
 * group around it or, at the outermost level, moves it to the stack that `mode_` selects. Undo and
 * redo share one routine, which runs a group's actions inside a fresh group, so their inverses are
 * gathered by the same path.
 */
#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace tw {

UndoManager::UndoManager() = default;

UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(const void* target, Action action) {
    if (!isUndoRegistrationEnabled() || !action)
        return;
    if (open_.empty()) {
        // Opening a top-level group is no checkpoint: the caller's group has just begun.
        open_.emplace_back();
        outermostIsEventGroup_ = true;
        scheduleEventGroupEnd();
    }
    // Registrations made while redoing leave the remaining redo steps alone, so several redos can
    // follow one another.
    if (mode_ == Mode::Normal)
        redoStack_.clear();
    open_.back().push_back({target, std::move(action)});
    lastNested_ = {};
}

void UndoManager::disableUndoRegistration() {
    ++disabledCount_;
}

void UndoManager::enableUndoRegistration() {
    if (disabledCount_ > 0)
        --disabledCount_;
}

void UndoManager::beginUndoGrouping() {
    lastNested_ = {};
    if (!open_.empty())
        postCheckpoint();
    else
        outermostIsEventGroup_ = false;
    open_.emplace_back();
}

bool UndoManager::endUndoGrouping() {
    if (open_.empty())
        return false;
    postCheckpoint();
    Group closed = std::move(open_.back());
    open_.pop_back();
    if (!open_.empty()) {
        // A nested group runs as part of the group around it, in the same order.
        Group& parent = open_.back();
        const std::size_t begin = parent.size();
        std::move(closed.begin(), closed.end(), std::back_inserter(parent));
        // With two entries already in the parent and three in the nested group, this records begin
        // 2 and end 5, the range undoNestedGroup cuts out again.
        lastNested_ = {open_.size(), begin, parent.size()};
        // The end of the event group may have fallen due while this nested group was open; with
        // only the event group left, it closes now.
        if (open_.size() == 1 && outermostIsEventGroup_ && eventGroupEndDue_)
            endEventGroup();
        return true;
    }
    outermostIsEventGroup_ = false;
    eventGroupEndDue_ = false;
    lastNested_ = {};
    // An empty group leaves no step behind. Undoing files the inverses for redo; normal work and
    // redoing both file on the undo stack.
    if (!closed.empty())
        (mode_ == Mode::Undoing ? redoStack_ : undoStack_).push_back(std::move(closed));
    return true;
}

void UndoManager::endEventGroup() {
    if (open_.empty() || !outermostIsEventGroup_)
        return;
    if (open_.size() > 1) {
        // Closing now would end a nested group instead of the event group, so the end is only
        // noted for endUndoGrouping to carry out.
        eventGroupEndDue_ = true;
        return;
    }
    endUndoGrouping();
}

void UndoManager::scheduleEventGroupEnd() {
    // Without an application there is no event loop: the group stays open until
    // endEventGroup is called.
    if (eventGroupEndScheduled_ || !QCoreApplication::instance())
        return;
    if (!timerContext_)
        timerContext_ = std::make_unique<QObject>();
    eventGroupEndScheduled_ = true;
    QTimer::singleShot(0, timerContext_.get(), [this] {
        eventGroupEndScheduled_ = false;
        endEventGroup();
    });
}

bool UndoManager::undo() {
    return runGroup(undoStack_, Mode::Undoing);
}

bool UndoManager::redo() {
    return runGroup(redoStack_, Mode::Redoing);
}

bool UndoManager::runGroup(std::vector<Group>& from, Mode mode) {
    if (mode_ != Mode::Normal)
        return false;
    // The step the user is making ends before it can be undone.
    if (open_.size() == 1 && outermostIsEventGroup_)
        endUndoGrouping();
    if (!open_.empty() || from.empty())
        return false;
    postCheckpoint();
    // Taken off the stack before it runs, so an action that clears the stacks does not destroy the
    // entries being run.
    const Group group = std::move(from.back());
    from.pop_back();
    mode_ = mode;
    // With nothing open this posts no second checkpoint, and it marks the group as explicit, so
    // endEventGroup cannot close it while the actions run.
    beginUndoGrouping();
    for (auto it = group.rbegin(); it != group.rend(); ++it)
        it->action();
    // Close whatever an action left open, then the group of the inverse actions.
    while (!open_.empty())
        endUndoGrouping();
    // Reset only after the closing loop, because endUndoGrouping reads the mode to choose the
    // stack for the inverses.
    mode_ = Mode::Normal;
    return true;
}

bool UndoManager::undoNestedGroup() {
    if (mode_ != Mode::Normal)
        return false;
    Group group;
    if (open_.empty()) {
        if (undoStack_.empty())
            return false;
        group = std::move(undoStack_.back());
        undoStack_.pop_back();
    } else {
        // The recorded range holds only for the parent it was taken in; depth 0 never matches
        // here, since at least one group is open.
        if (lastNested_.depth != open_.size())
            return false;
        Group& parent = open_.back();
        const auto first = parent.begin() + std::ptrdiff_t(lastNested_.begin);
        const auto last = parent.begin() + std::ptrdiff_t(lastNested_.end);
        group.assign(std::make_move_iterator(first), std::make_move_iterator(last));
        parent.erase(first, last);
        lastNested_ = {};
    }
    // What the actions register would be the redo step: there is none.
    disableUndoRegistration();
    mode_ = Mode::Undoing;
    for (auto it = group.rbegin(); it != group.rend(); ++it)
        it->action();
    mode_ = Mode::Normal;
    enableUndoRegistration();
    return true;
}

void UndoManager::removeAllActions() {
    lastNested_ = {};
    undoStack_.clear();
    redoStack_.clear();
    for (Group& group : open_)
        group.clear();
}

void UndoManager::removeAllActionsWithTarget(const void* target) {
    // Erasing entries shifts positions, so the recorded range would no longer mark the same nested
    // group.
    lastNested_ = {};
    const auto ofTarget = [target](const Entry& e) { return e.target == target; };
    for (std::vector<Group>* stack : {&undoStack_, &redoStack_}) {
        for (Group& group : *stack)
            std::erase_if(group, ofTarget);
        std::erase_if(*stack, [](const Group& g) { return g.empty(); });
    }
    for (Group& group : open_)
        std::erase_if(group, ofTarget);
}

int UndoManager::addCheckpointObserver(CheckpointObserver observer) {
    const int id = nextObserverId_++;
    checkpointObservers_.emplace_back(id, std::move(observer));
    return id;
}

void UndoManager::removeCheckpointObserver(int id) {
    std::erase_if(checkpointObservers_, [id](const auto& o) { return o.first == id; });
}

void UndoManager::postCheckpoint() {
    // An observer may add or remove observers while it is told.
    std::vector<int> ids;
    // An observer removed during the walk is skipped, and one added during it waits for the next
    // checkpoint.
    for (const auto& o : checkpointObservers_)
        ids.push_back(o.first);
    for (const int id : ids) {
        const auto found = std::find_if(checkpointObservers_.begin(), checkpointObservers_.end(),
                                        [id](const auto& o) { return o.first == id; });
        if (found == checkpointObservers_.end())
            continue;
        // Called through a copy, so an observer that removes itself does not destroy the function
        // while it runs.
        const CheckpointObserver observer = found->second;
        observer();
    }
}

} // namespace tw
