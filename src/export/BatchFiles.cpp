#include "export/BatchFiles.h"

#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/KeepReplace.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <thread>
#include <utility>

BatchFiles::Placement Settle_Taken_Batch_Name(const QString& named, StagedFile& staged) {
    using Placement = BatchFiles::Placement;
    // A name made by someone else between the question and the placing is asked about again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString target = Trim_Str(Check_And_Show_Keep_Replace_File_Msg(named, true));
        if (target.isEmpty())
            return Placement::Skipped; // the staged file goes with the record
        // Replace: renamed over the file, which stays as it was should that fail.
        if (QFileInfo::exists(target))
            return Export_Staged_File(target, staged) ? Placement::Written : Placement::Failed;
        switch (Export_Staged_File_If_Free(target, staged)) {
        case StagedPlacement::Placed:
            return Placement::Written;
        case StagedPlacement::Gone:
            Show_NSLog_Message(QStringLiteral("Cannot write %1: it or its folder has gone").arg(target));
            return Placement::Failed;
        case StagedPlacement::Failed:
            return Placement::Failed;
        case StagedPlacement::Taken:
            break;
        }
    }
    return Placement::Failed;
}

int Batch_Workers(int asked) {
    return asked > 0 ? asked : std::max(1, int(std::thread::hardware_concurrency()));
}

BatchFiles::BatchFiles(const QString& folder, std::function<QString(int)> nameOf)
    : folder_(folder), cleanFolder_(QDir::cleanPath(folder)), nameOf_(std::move(nameOf)) {}

BatchFiles::~BatchFiles() = default;

bool BatchFiles::freeInFolder(const QString& named) const {
    if (named.isEmpty())
        return false;
    const QFileInfo file(named);
    return QDir::cleanPath(file.path()) == cleanFolder_ && QFileInfo(folder_).isDir() &&
           Known_Entry_Ignoring_Case(named).isEmpty();
}

bool BatchFiles::nameOne(int item, Slot& slot, std::vector<Slot*>& toPlace) {
    if (!slot.made.due) {
        slot.state = State::Passed;
        return true;
    }
    slot.named = nameOf_(item);
    if (!slot.made.drawn || !slot.made.staged.isValid() || !freeInFolder(slot.named)) {
        // A name the folder holds, or anything else out of the way, is settled on the ordered
        // thread in its turn, and the names after it wait: its answer may change them.
        slot.state = State::ToSettle;
        blocked_ = true;
        return false;
    }
    // Held for the item at once, so the names after it are chosen as if its file were there.
    Note_Exported_File(slot.named);
    ++export_card_counter;
    slot.state = State::Placing;
    toPlace.push_back(&slot);
    return true;
}

void BatchFiles::nameInTurn(std::vector<Slot*>& toPlace) {
    while (!blocked_ && !halted_) {
        const auto found = slots_.find(nextToName_);
        if (found == slots_.end() || !found->second.handedOver)
            return;
        // As a loop of one record at a time: a stop ends it before the next record.
        if (Stop_Processing_Now.load()) {
            halted_ = true;
            return;
        }
        if (!nameOne(nextToName_, found->second, toPlace))
            return;
        ++nextToName_;
    }
}

void BatchFiles::place(const std::vector<Slot*>& toPlace) {
    // A slot being placed is touched by no other thread: its item is taken only after the thread
    // placing it has returned, and the batch finishes only once its workers have.
    for (Slot* slot : toPlace) {
        const StagedPlacement placed = Put_Staged_File_If_Free(slot->made.staged, slot->named);
        const std::lock_guard<std::mutex> lock(mutex_);
        switch (placed) {
        case StagedPlacement::Placed:
            slot->state = State::Placed;
            break;
        case StagedPlacement::Taken:
            slot->state = State::Taken;
            break;
        case StagedPlacement::Gone:
            slot->state = State::Gone;
            break;
        case StagedPlacement::Failed:
            slot->state = State::Failed;
            halted_ = true; // the batch ends at this file
            break;
        }
    }
}

void BatchFiles::made(int item, Made made) {
    std::vector<Slot*> toPlace;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Slot& slot = slots_[item];
        slot.made = std::move(made);
        slot.handedOver = true;
        nameInTurn(toPlace);
    }
    place(toPlace);
}

BatchFiles::Placement BatchFiles::placeInOrder(const QString& named, StagedFile& staged,
                                               const std::function<StagedFile()>& remake, bool nameKnownFree) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!staged.isValid()) {
            // Never staged, or removed with its folder meanwhile: made again here.
            if (!remake)
                return Placement::Failed;
            Create_Folder(folder_);
            staged = remake();
            if (!staged.isValid())
                return Placement::Failed;
        }
        // A name taken in another case is known from the listing; one taken meanwhile on disk is
        // refused by the placing.
        if (!nameKnownFree && !Known_Entry_Ignoring_Case(named).isEmpty())
            return Settle_Taken_Batch_Name(named, staged);
        switch (Export_Staged_File_If_Free(named, staged)) {
        case StagedPlacement::Placed:
            return Placement::Written;
        case StagedPlacement::Taken:
            return Settle_Taken_Batch_Name(named, staged);
        case StagedPlacement::Failed:
            return Placement::Failed;
        case StagedPlacement::Gone:
            // The folder went: made again, and the file placed again (staged again first when
            // it went with the folder).
            Create_Folder(folder_);
            break;
        }
    }
    Show_NSLog_Message(QStringLiteral("Cannot write %1: its folder keeps going away").arg(named));
    return Placement::Failed;
}

BatchFiles::Outcome BatchFiles::take(int item, const std::function<Made()>& makeNow,
                                     const std::function<StagedFile()>& remake) {
    bool handedOver = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = slots_.find(item);
        handedOver = found != slots_.end() && found->second.handedOver;
    }
    if (!handedOver)
        made(item, makeNow ? makeNow() : Made());

    std::vector<Slot*> toPlace;
    Slot slot;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Slot& waiting = slots_[item];
        if (waiting.state == State::Waiting && nextToName_ == item && !blocked_) {
            // Naming ahead stopped (a stop came) after the loop took this item up: the item is
            // finished all the same, as a stop never ends a record half-way.
            if (nameOne(item, waiting, toPlace))
                ++nextToName_;
        }
    }
    place(toPlace);
    toPlace.clear();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = slots_.find(item);
        slot = std::move(found->second);
        slots_.erase(found);
    }

    Outcome out;
    out.due = slot.made.due;
    out.named = slot.named;
    switch (slot.state) {
    case State::Waiting:
    case State::Passed:
    case State::Placing:
        out.due = slot.state != State::Passed && slot.made.due;
        out.placed = Placement::Unmade;
        if (!out.due)
            return out;
        break;
    case State::Placed:
        Export_File_Placed(slot.named);
        out.placed = Placement::Written;
        break;
    case State::Taken:
        // Made by someone else since it was named: asked about now.
        out.placed = Settle_Taken_Batch_Name(slot.named, slot.made.staged);
        break;
    case State::Gone:
        if (slot.made.staged.isValid()) {
            // The folder was there when the file was named, and went after: one file at a time,
            // the file would have been in it and gone with it.
            Export_File_Placed(slot.named);
            out.placed = Placement::Written;
        } else {
            // Its bytes went with a folder made again since: written again.
            out.placed = placeInOrder(slot.named, slot.made.staged, remake, true);
        }
        break;
    case State::Failed:
        out.placed = Placement::Failed;
        break;
    case State::ToSettle:
        if (slot.named.isEmpty() || !slot.made.drawn)
            out.placed = Placement::Unmade;
        else
            out.placed = placeInOrder(slot.named, slot.made.staged, remake, false);
        ++export_card_counter;
        break;
    }

    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (out.placed == Placement::Failed) {
            failed_ = true;
            halted_ = true;
        }
        if (slot.state == State::ToSettle) {
            // Settled: naming goes on from the next item, here for those made meanwhile.
            blocked_ = false;
            ++nextToName_;
            nameInTurn(toPlace);
        }
    }
    place(toPlace);
    return out;
}

int BatchFiles::finish() {
    std::map<int, Slot> left;
    bool failed = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        halted_ = true;
        left.swap(slots_);
        failed = failed_;
    }
    int kept = 0;
    for (auto& entry : left) {
        Slot& slot = entry.second;
        switch (slot.state) {
        case State::Placed:
            if (failed) {
                QFile::remove(slot.named);
                --export_card_counter;
            } else {
                Export_File_Placed(slot.named);
                ++kept;
            }
            break;
        case State::Taken:
        case State::Gone:
        case State::Failed:
            // Named ahead and counted, never settled.
            --export_card_counter;
            break;
        default:
            break; // never named, or its name never counted: its staged bytes go with the slot
        }
    }
    return kept;
}
