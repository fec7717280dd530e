#pragma once
// An undo manager: each action is registered with the object it acts on (its target)
// and gathered into a group; undo runs the newest group's actions, newest first, and the
// actions registered while it runs form the group that redo runs (and the other way round).
//
// A registration made while no group is open opens one, which closes by itself at the
// next pass of the event loop: whatever one user event changes undoes as one step.
// Closing a group, opening a nested one, and the start of an undo or a redo are
// checkpoints; checkpoint observers end their own per-group bookkeeping there. Opening a
// top-level group is not a checkpoint, so an observer that registers an action keeps the
// state it set up for the group it opened. GUI thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QObject;

namespace tw {

class UndoManager {
  public:
    using Action = std::function<void()>;
    using CheckpointObserver = std::function<void()>;

    UndoManager();
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    // Records `action`, which undoes a change of `target`. While undoing it joins the
    // redo side; otherwise the undo side, and a new change (neither undoing nor redoing)
    // forgets everything that could have been redone. Ignored while registration is off.
    void registerUndo(const void* target, Action action);

    // Registration off and on. Pairs nest: registration is on again only when every
    // "off" has had its "on"; an "on" without an "off" changes nothing.
    void disableUndoRegistration();
    void enableUndoRegistration();
    bool isUndoRegistrationEnabled() const { return disabledCount_ == 0; }

    // Explicit groups, nested inside whatever group is open.
    void beginUndoGrouping();
    // False (nothing done) when no group is open.
    bool endUndoGrouping();
    int groupingLevel() const { return static_cast<int>(open_.size()); }
    // Closes the group that a registration opened by itself, as the event loop does at
    // its next pass; when explicit groups are still open inside it, it closes as soon as
    // they have. Tests call it to end a step without running the event loop.
    void endEventGroup();

    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    // False (nothing done) when there is nothing to undo or redo, when an explicit
    // group is open, or when called from inside another undo or redo.
    bool undo();
    bool redo();
    bool isUndoing() const { return mode_ == Mode::Undoing; }
    // Undoes the group closed last and forgets it, leaving nothing to redo: with no group
    // open, the newest undo group; inside an open group, the nested group closed last in
    // it, provided nothing was registered since. False (nothing done) otherwise, and from
    // inside another undo or redo. Takes back a step that turned out to change nothing.
    bool undoNestedGroup();
    bool isRedoing() const { return mode_ == Mode::Redoing; }

    // Forgets every action, done and undone, including those of the groups now open
    // (the groups themselves stay open).
    void removeAllActions();
    // Forgets every action of `target`; groups left empty are dropped.
    void removeAllActionsWithTarget(const void* target);

    // Returns an identifier for removeCheckpointObserver.
    int addCheckpointObserver(CheckpointObserver observer);
    void removeCheckpointObserver(int id);

  private:
    enum class Mode { Normal, Undoing, Redoing };
    struct Entry {
        const void* target;
        Action action;
    };
    using Group = std::vector<Entry>;

    void postCheckpoint();
    void scheduleEventGroupEnd();
    bool runGroup(std::vector<Group>& from, Mode mode);

    std::vector<Group> undoStack_;
    std::vector<Group> redoStack_;
    std::vector<Group> open_; // outermost first
    // Where the nested group closed last landed in its parent: the parent's depth and the
    // range of its entries; depth 0 when there is none to undo.
    struct ClosedNested {
        std::size_t depth = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
    } lastNested_;
    bool outermostIsEventGroup_ = false;
    bool eventGroupEndDue_ = false;
    bool eventGroupEndScheduled_ = false;
    int disabledCount_ = 0;
    Mode mode_ = Mode::Normal;
    std::vector<std::pair<int, CheckpointObserver>> checkpointObservers_;
    int nextObserverId_ = 1;
    std::unique_ptr<QObject> timerContext_; // its destruction cancels a scheduled end
};

} // namespace tw
