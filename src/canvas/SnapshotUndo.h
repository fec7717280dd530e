#pragma once
// Undo and redo of the label designer by whole-canvas snapshots: each recorded state is
// the ordered list of the label objects' keyed archives. The main-window controller owns
// the one instance; what it needs of the window goes through the canvas's window interface.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class CanvasWindowServices;
class SKTGraphic;
class SKTGraphicView;

using Snapshot = std::vector<QByteArray>;

// The design as it was loaded. Opening keeps copies of its objects, which costs a fraction of
// archiving them all; they are archived only when undo goes back to the loaded design, which
// most opens never see. The copies are the objects' own: later edits of the canvas leave them
// as loaded.
class LoadedDesignSnapshot {
  public:
    using GraphicList = std::vector<std::shared_ptr<SKTGraphic>>;
    explicit LoadedDesignSnapshot(const GraphicList& graphics);
    // Each object's archive in order, as snapshotOf gives them; made once.
    const Snapshot& archives();

  private:
    GraphicList copies_;
    Snapshot archives_;
    bool archived_ = false;
};

class SnapshotUndo {
  public:
    using GraphicList = std::vector<std::shared_ptr<SKTGraphic>>;

    SnapshotUndo(CanvasWindowServices& window, SKTGraphicView* canvas);
    void setCanvas(SKTGraphicView* canvas) { canvas_ = canvas; }

    std::vector<Snapshot> Ucontrol;     // undo list, newest last
    std::vector<Snapshot> Rcontrol;     // redo list, newest last
    std::vector<LoadedDesignSnapshot> Ucontrol_Log; // the design as loaded; only its first entry is restored

    // The document's live graphics, front first; empty without a canvas.
    GraphicList Get_Front_Controls_Array() const;
    // Each object's archive in order; an object that fails to archive is left out (logged).
    static Snapshot snapshotOf(const GraphicList& graphics);

    // Records the canvas after (or before) a change: empties the redo list, appends the
    // canvas to the undo list, marks the design changed, sets the buttons. A canvas equal to
    // the state last recorded or restored is no change: nothing is recorded and the redo list
    // stays, so that no Undo is spent on a state the canvas already shows.
    void Insert_In_Undo_Redo();
    void Undo_Stack();
    void Insert_In_Undo_Stack(const GraphicList& graphics); // marks the design changed
    void Insert_In_Redo_Stack(const GraphicList& graphics);
    void Insert_In_Undo_Stack_For_Log(const GraphicList& graphics);
    // "U" appends the canvas as shown to the redo list, anything else to the undo list.
    void Last_Stack(const QString& which);
    // Replaces the canvas's objects by the snapshot's, in its order; an archive that does
    // not read back is skipped; the selection is not restored.
    void Fill_Undo_Redo_Control(const Snapshot& snapshot);

    void Undo_Action_Perform();
    void Redo_Action_Perform();
    // The toolbar and menu commands: perform, then recount the data sources.
    void Undo_Clicked();
    void Redo_Clicked();

    void Undo_Redo_Clear();
    void Redo_Stack();
    void Clear_Redo_Stack() { Redo_Stack(); }
    void Check_Undo_Redo_Btn_Enability();
    void Enable_Disable_Undo(bool enabled);
    void Enable_Disable_Redo(bool enabled);
    int Get_Undo_Count() const { return int(Ucontrol.size()); }
    int Get_Redo_Count() const { return int(Rcontrol.size()); }
    // An empty snapshot for each list that is empty.
    void Insert_Blank_Value_in_Undo_Redo();

    // The canvas as shown is what the design's file holds (saved, opened or a new design): Undo
    // and Redo count the design as unchanged exactly when they come back to it.
    void Mark_Saved_State();
    // No state of the history is in the design's file any more (it was written over, or the
    // lists were cleared): Undo and Redo leave the design changed.
    void Forget_Saved_State() { savedState_.reset(); }

  private:
    // Moves the canvas from `from` to the other list as the two commands do.
    void perform(std::vector<Snapshot>& from, const QString& lastStack, bool& restored);
    void afterRestore();
    // After Undo or Redo: changed unless the canvas is back at the saved state.
    void settleChangedFlag();
    // The canvas changed since Undo or Redo restored it: the restored state becomes a step of
    // the undo list, so that an Undo of the change comes back to it, and the redo list goes.
    void settleRestored(const Snapshot& shown);

    CanvasWindowServices& window_;
    SKTGraphicView* canvas_;
    std::optional<Snapshot> savedState_;
    // The state the last Undo or Redo restored, which neither list holds, until the canvas changes.
    std::optional<Snapshot> restored_;
};
