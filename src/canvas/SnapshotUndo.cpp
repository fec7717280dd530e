#include "canvas/SnapshotUndo.h"

#include "canvas/CanvasWindowServices.h"
#include "canvas/SKTGraphicView.h"
#include "model/SKTGraphic.h"
#include "platform/EveryCore.h"
#include "platform/Log.h"

#include <algorithm>
#include <exception>

LoadedDesignSnapshot::LoadedDesignSnapshot(const GraphicList& graphics) {
    copies_.reserve(graphics.size());
    for (const auto& graphic : graphics)
        if (graphic)
            copies_.push_back(std::shared_ptr<SKTGraphic>(graphic->copyWithZone()));
}

const Snapshot& LoadedDesignSnapshot::archives() {
    if (!archived_) {
        archives_ = SnapshotUndo::snapshotOf(copies_);
        copies_.clear();
        archived_ = true;
    }
    return archives_;
}

SnapshotUndo::SnapshotUndo(CanvasWindowServices& window, SKTGraphicView* canvas) : window_(window), canvas_(canvas) {}

SnapshotUndo::GraphicList SnapshotUndo::Get_Front_Controls_Array() const {
    return canvas_ ? canvas_->graphics() : GraphicList{};
}

Snapshot SnapshotUndo::snapshotOf(const GraphicList& graphics) {
    // Every recorded change archives the whole canvas: a design of a thousand objects is archived
    // on every core, each object on its own (archiving reads the object and touches nothing else).
    constexpr size_t kObjectsPerPiece = 16;
    std::vector<QByteArray> archives(graphics.size());
    tw::forEachOnEveryCore(int((graphics.size() + kObjectsPerPiece - 1) / kObjectsPerPiece), [&](int piece) {
        const size_t end = std::min(graphics.size(), (size_t(piece) + 1) * kObjectsPerPiece);
        for (size_t i = size_t(piece) * kObjectsPerPiece; i < end; ++i) {
            if (!graphics[i])
                continue;
            try {
                archives[i] = graphics[i]->archivedData();
            } catch (const std::exception& failure) {
                tw::logLine(QString::fromUtf8(failure.what()));
            }
        }
    });
    Snapshot snapshot;
    snapshot.reserve(archives.size());
    // An empty archive is a failure the archiver has logged already.
    for (QByteArray& archive : archives)
        if (!archive.isEmpty())
            snapshot.push_back(std::move(archive));
    return snapshot;
}

void SnapshotUndo::Insert_In_Undo_Redo() {
    Snapshot shown = snapshotOf(Get_Front_Controls_Array());
    settleRestored(shown);
    // A command that changed nothing (a handle let go where it was taken, a paste's record
    // before it pastes when nothing changed since) records nothing: each Undo changes the canvas.
    const bool unchanged = restored_ || (!Ucontrol.empty() && Ucontrol.back() == shown);
    if (!unchanged) {
        Redo_Stack();
        Ucontrol.push_back(std::move(shown));
        window_.Set_Des_Mode_Save_Flag_TRUE();
    }
    Check_Undo_Redo_Btn_Enability();
}

void SnapshotUndo::settleRestored(const Snapshot& shown) {
    if (!restored_ || *restored_ == shown)
        return;
    Redo_Stack();
    if (Ucontrol.empty() || Ucontrol.back() != *restored_)
        Ucontrol.push_back(std::move(*restored_));
    restored_.reset();
}

void SnapshotUndo::Undo_Stack() { Insert_In_Undo_Stack(Get_Front_Controls_Array()); }

void SnapshotUndo::Insert_In_Undo_Stack(const GraphicList& graphics) {
    Ucontrol.push_back(snapshotOf(graphics));
    window_.Set_Des_Mode_Save_Flag_TRUE();
}

void SnapshotUndo::Insert_In_Redo_Stack(const GraphicList& graphics) { Rcontrol.push_back(snapshotOf(graphics)); }

void SnapshotUndo::Insert_In_Undo_Stack_For_Log(const GraphicList& graphics) {
    Ucontrol_Log.emplace_back(graphics);
}

void SnapshotUndo::Last_Stack(const QString& which) {
    const GraphicList shown = Get_Front_Controls_Array();
    if (which == QLatin1String("U"))
        Insert_In_Redo_Stack(shown);
    else
        Insert_In_Undo_Stack(shown);
}

void SnapshotUndo::Fill_Undo_Redo_Control(const Snapshot& snapshot) {
    if (!canvas_)
        return;
    canvas_->delete_all_control();
    GraphicList restored;
    restored.reserve(snapshot.size());
    for (const QByteArray& archive : snapshot) {
        try {
            if (std::shared_ptr<SKTGraphic> graphic = SKTGraphic::graphicWithArchivedData(archive))
                restored.push_back(std::move(graphic));
        } catch (const std::exception&) {
            // An archive that does not read back is left out.
        }
    }
    // One change for the whole snapshot, as an opened design is laid on the canvas.
    canvas_->appendGraphics(restored);
    for (const auto& graphic : restored)
        SKTGraphicView::check_barcode_and_set_control_bounds(graphic.get());
}

void SnapshotUndo::perform(std::vector<Snapshot>& from, const QString& lastStack, bool& restored) {
    restored = false;
    if (from.empty()) {
        Check_Undo_Redo_Btn_Enability();
        return;
    }
    Snapshot shown = snapshotOf(Get_Front_Controls_Array());
    // The canvas as shown goes to the other list as Last_Stack puts it, but without marking the
    // design changed: whether it is changed depends on where the command lands.
    const bool same = from.back() == shown;
    (lastStack == QLatin1String("U") ? Rcontrol : Ucontrol).push_back(std::move(shown));
    // Most changes are recorded after they happen: a newest snapshot that is the canvas as
    // shown would make the command change nothing, so it is passed over.
    if (same)
        from.pop_back();
    if (from.empty())
        return;
    const Snapshot target = std::move(from.back());
    from.pop_back();
    Fill_Undo_Redo_Control(target);
    restored = true;
}

void SnapshotUndo::afterRestore() {
    Check_Undo_Redo_Btn_Enability();
    window_.Refresh_Canvas();
    window_.Show_RHS_Properties(nullptr);
    // As the canvas shows it once laid out again, so that only a later change counts.
    restored_ = snapshotOf(Get_Front_Controls_Array());
}

void SnapshotUndo::Undo_Action_Perform() {
    settleRestored(snapshotOf(Get_Front_Controls_Array()));
    if (Ucontrol.empty()) {
        Check_Undo_Redo_Btn_Enability();
        return;
    }
    bool restored = false;
    perform(Ucontrol, QStringLiteral("U"), restored);
    if (restored)
        afterRestore();
    // Undone to the start of a loaded design: the design as loaded.
    if (Ucontrol.empty() && !Ucontrol_Log.empty()) {
        Fill_Undo_Redo_Control(Ucontrol_Log.front().archives());
        afterRestore();
        restored = true;
    } else if (!restored) {
        Check_Undo_Redo_Btn_Enability();
    }
    if (restored)
        settleChangedFlag();
}

void SnapshotUndo::Redo_Action_Perform() {
    settleRestored(snapshotOf(Get_Front_Controls_Array()));
    if (Rcontrol.empty()) {
        Check_Undo_Redo_Btn_Enability();
        return;
    }
    bool restored = false;
    perform(Rcontrol, QStringLiteral("R"), restored);
    if (restored) {
        afterRestore();
        settleChangedFlag();
    } else {
        Check_Undo_Redo_Btn_Enability();
    }
}

void SnapshotUndo::Mark_Saved_State() { savedState_ = snapshotOf(Get_Front_Controls_Array()); }

void SnapshotUndo::settleChangedFlag() {
    // Only recorded canvas changes mark the design changed, and undo restores nothing but the
    // canvas: a canvas equal to the saved one is the saved design.
    if (savedState_ && snapshotOf(Get_Front_Controls_Array()) == *savedState_)
        window_.Set_Des_Mode_Save_Flag_False();
    else
        window_.Set_Des_Mode_Save_Flag_TRUE();
}

void SnapshotUndo::Undo_Clicked() {
    Undo_Action_Perform();
    window_.Check_Series_Or_Excel_Use_or_not();
}

void SnapshotUndo::Redo_Clicked() {
    Redo_Action_Perform();
    window_.Check_Series_Or_Excel_Use_or_not();
}

void SnapshotUndo::Undo_Redo_Clear() {
    Ucontrol.clear();
    Rcontrol.clear();
    restored_.reset();
    // Whoever clears the lists and seeds them marks the saved state again.
    savedState_.reset();
    Enable_Disable_Undo(false);
    Enable_Disable_Redo(false);
}

void SnapshotUndo::Redo_Stack() {
    Rcontrol.clear();
    Enable_Disable_Redo(false);
}

void SnapshotUndo::Check_Undo_Redo_Btn_Enability() {
    Enable_Disable_Undo(!Ucontrol.empty());
    Enable_Disable_Redo(!Rcontrol.empty());
}

void SnapshotUndo::Enable_Disable_Undo(bool enabled) { window_.Set_Undo_Controls_Enabled(enabled); }

void SnapshotUndo::Enable_Disable_Redo(bool enabled) { window_.Set_Redo_Controls_Enabled(enabled); }

void SnapshotUndo::Insert_Blank_Value_in_Undo_Redo() {
    if (Ucontrol.empty())
        Ucontrol.push_back({});
    if (Rcontrol.empty())
        Rcontrol.push_back({});
}
