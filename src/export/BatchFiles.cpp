#include "export/BatchFiles.h"

#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/KeepReplace.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "progress/StopQuestion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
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

namespace {
QString withTrailingSlash(const QString& folder) {
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool hasBytes(const BatchFiles::Made& made) {
    return made.staged.isValid() || !made.bytes.isEmpty();
}

// Threads writing files at once, and putting them in place. A name made in a folder takes the
// folder's lock in the system, which a waiting thread spins on, burning the core the drawing
// needs: one thread at a time puts files in place, and the others hand theirs over to it. Writing
// a file waits less, but past three threads files come no faster.
constexpr int kFilingPlaces = 3;
// Files the thread putting files in place puts there before it goes back to drawing.
constexpr int kLinkedPerHold = 32;
// The largest file whose bytes wait in memory to be written by a filing thread; a larger one is
// written at once by the thread that made it (making it costs far more than writing it), so that
// the records made ahead hold little memory.
constexpr qsizetype kLargestWaitingBytes = 64 * 1024;
// Files a thread puts in place per turn: a worker that files goes back to drawing soon, and the
// record it holds back from the ordered thread is not held long.
constexpr int kFiledPerTurn = 8;
// Turns a thread takes per record it hands over, as long as files wait.
constexpr int kFilingTurnsPerRecord = 2;
} // namespace

int Batch_Ahead_Per_Worker(int workers) {
    return std::max(8, 256 / std::max(1, workers));
}

BatchFiles::BatchFiles(const QString& folder, std::function<QString(int)> nameOf)
    : folder_(folder), cleanFolder_(QDir::cleanPath(folder)), folderPrefix_(withTrailingSlash(folder)),
      nameOf_(std::move(nameOf)) {}

BatchFiles::~BatchFiles() = default;

bool BatchFiles::freeInFolder(const QString& named) const {
    if (named.isEmpty())
        return false;
    // Names are made by joining the folder and a file name, so the plain comparison nearly always
    // decides. The folder is not looked for here: one gone is found when the file is placed.
    const bool inFolder =
        (named.startsWith(folderPrefix_) && named.indexOf(QLatin1Char('/'), folderPrefix_.size()) < 0) ||
        QDir::cleanPath(QFileInfo(named).path()) == cleanFolder_;
    return inFolder && Known_Entry_Ignoring_Case(named).isEmpty();
}

bool BatchFiles::nameOne(int item, Slot& slot, std::vector<Slot*>& toPlace) {
    if (!slot.made.due) {
        slot.state = State::Passed;
        return true;
    }
    slot.named = nameOf_(item);
    if (!slot.made.drawn || !hasBytes(slot.made) || !freeInFolder(slot.named)) {
        // A name the folder holds, or anything else out of the way, is settled on the ordered
        // thread in its turn, and the names after it wait: its answer may change them.
        slot.state = State::ToSettle;
        return false;
    }
    // Held for the item at once, so the names after it are chosen as if its file were there; it
    // counts as the batch's own file once it is in place.
    Hold_Export_Name(slot.named);
    ++export_card_counter;
    slot.state = State::Placing;
    toPlace.push_back(&slot);
    return true;
}

BatchFiles::Slot* BatchFiles::handedOver(int item) const {
    const qsizetype at = qsizetype(item) - firstKept_;
    return at >= 0 && at < qsizetype(slots_.size()) ? slots_[size_t(at)].get() : nullptr;
}

bool BatchFiles::takeTurnToName() {
    if (naming_ || blocked_ || halted_ || !handedOver(nextToName_))
        return false;
    naming_ = true;
    return true;
}

void BatchFiles::tellTaker() {
    if (takerWaiting_)
        settled_.notify_one();
}

void BatchFiles::nameInTurn(std::unique_lock<std::mutex>& lock) {
    // A turn names a few dozen items at most: after a worker was put aside by the system, the
    // records made meanwhile are then named by the threads that hand items over next (and by the
    // ordered thread), not all by the one that comes back while the rest wait for its record to
    // be taken.
    constexpr int kMostPerTurn = 32;
    std::array<Slot*, kMostPerTurn> run;
    std::vector<Slot*> toPlace;
    int namedInTurn = 0;
    while (!blocked_ && !halted_ && namedInTurn < kMostPerTurn) {
        int found = 0;
        while (found < kMostPerTurn - namedInTurn) {
            Slot* slot = handedOver(nextToName_ + found);
            if (!slot)
                break;
            slot->inHand = true;
            run[size_t(found++)] = slot;
        }
        if (found == 0)
            break;
        lock.unlock();
        int named = 0;
        bool stopped = false;
        bool toSettle = false;
        try {
            for (; named < found; ++named) {
                // As a loop of one record at a time: a stop ends it before the next record, and
                // while Stop is asked no further file is named.
                if (Stop_Before_Next_Step()) {
                    stopped = true;
                    break;
                }
                if (!nameOne(nextToName_ + named, *run[size_t(named)], toPlace)) {
                    toSettle = true;
                    break;
                }
            }
        } catch (...) {
            // The batch ends with what failed here; nothing is left in hand for the ordered
            // thread to wait on.
            lock.lock();
            for (int i = 0; i < found; ++i)
                run[size_t(i)]->inHand = false;
            filing_.insert(filing_.end(), toPlace.begin(), toPlace.end());
            halted_ = true;
            naming_ = false;
            tellTaker();
            throw;
        }
        lock.lock();
        for (int i = 0; i < found; ++i)
            run[size_t(i)]->inHand = false;
        filing_.insert(filing_.end(), toPlace.begin(), toPlace.end());
        toPlace.clear();
        nextToName_ += named;
        namedInTurn += named;
        halted_ = halted_ || stopped;
        blocked_ = toSettle;
    }
    naming_ = false;
    tellTaker();
}

// A slot in hand is touched by no other thread: the ordered thread waits for it to be let go,
// and the batch finishes only once its workers have returned.
void BatchFiles::stage(const std::vector<Slot*>& toPlace) {
    for (Slot* slot : toPlace) {
        try {
            if (!slot->made.staged.isValid())
                slot->made.staged = Stage_File_In(folder_, slot->made.bytes);
            // Not written (the folder gone, say): written again in order, the folder made again.
            slot->state = slot->made.staged.isValid() ? State::Staged : State::Gone;
        } catch (...) {
            // Out of memory, say: a file not written, which ends the batch as any other.
            slot->state = State::Failed;
        }
    }
}

void BatchFiles::link(const std::vector<Slot*>& toPlace) {
    for (Slot* slot : toPlace) {
        if (slot->state != State::Staged)
            continue;
        StagedPlacement placed = StagedPlacement::Failed;
        try {
            placed = Put_Staged_File_If_Free(slot->made.staged, slot->named);
        } catch (...) {
            // Out of memory, say: a file not put in place, which ends the batch as any other.
        }
        switch (placed) {
        case StagedPlacement::Placed:
            slot->state = State::Placed;
            slot->made.bytes = QByteArray();
            break;
        case StagedPlacement::Taken:
            slot->state = State::Taken;
            break;
        case StagedPlacement::Gone:
            slot->state = State::Gone;
            break;
        case StagedPlacement::Failed:
            slot->state = State::Failed;
            break;
        }
    }
}

void BatchFiles::putInPlace(const std::vector<Slot*>& toPlace) {
    stage(toPlace);
    link(toPlace);
}

void BatchFiles::place(const std::vector<Slot*>& toPlace) {
    if (toPlace.empty())
        return;
    putInPlace(toPlace);
    const std::lock_guard<std::mutex> lock(mutex_);
    for (Slot* slot : toPlace)
        letGoFiled(*slot);
    tellTaker();
}

void BatchFiles::letGoFiled(Slot& slot) {
    slot.inHand = false;
    if (slot.state == State::Failed)
        halted_ = true; // the batch ends at the failed file
}

void BatchFiles::takeRun(std::deque<Slot*>& from, std::vector<Slot*>& run) {
    while (!from.empty() && int(run.size()) < kFiledPerTurn) {
        from.front()->inHand = true;
        run.push_back(from.front());
        from.pop_front();
    }
}

void BatchFiles::fileWhilePlaceFree(std::unique_lock<std::mutex>& lock) {
    std::vector<Slot*> run;
    for (int turn = 0; turn < kFilingTurnsPerRecord && filers_ < kFilingPlaces && !filing_.empty(); ++turn) {
        ++filers_;
        takeRun(filing_, run);
        lock.unlock();
        stage(run);
        lock.lock();
        --filers_;
        for (Slot* slot : run) {
            if (slot->state == State::Staged)
                toLink_.push_back(slot);
            letGoFiled(*slot);
        }
        run.clear();
        tellTaker();
        linkWhileFree(lock);
    }
    linkWhileFree(lock); // files another thread handed over while this one wrote none
}

void BatchFiles::linkWhileFree(std::unique_lock<std::mutex>& lock) {
    if (linking_)
        return;
    linking_ = true;
    std::vector<Slot*> run;
    for (int linked = 0; linked < kLinkedPerHold && !toLink_.empty(); linked += int(run.size())) {
        run.clear();
        takeRun(toLink_, run);
        lock.unlock();
        link(run);
        lock.lock();
        for (Slot* slot : run)
            letGoFiled(*slot);
        tellTaker();
    }
    linking_ = false;
}

void BatchFiles::made(int item, Made made) {
    if (!made.staged.isValid() && made.bytes.size() > kLargestWaitingBytes) {
        made.staged = Stage_File_In(folder_, made.bytes);
        if (made.staged.isValid())
            made.bytes = QByteArray();
    }
    // The slot is made before the lock is taken: little is allocated while others wait for it.
    auto slot = std::make_unique<Slot>();
    slot->made = std::move(made);
    std::unique_lock<std::mutex> lock(mutex_);
    const qsizetype at = qsizetype(item) - firstKept_;
    if (at < 0)
        return; // taken already: never handed over twice
    if (at >= qsizetype(slots_.size()))
        slots_.resize(size_t(at) + 1);
    slots_[size_t(at)] = std::move(slot);
    if (takeTurnToName())
        nameInTurn(lock);
    fileWhilePlaceFree(lock);
}

BatchFiles::Placement BatchFiles::placeInOrder(const QString& named, Made& made,
                                               const std::function<StagedFile()>& remake,
                                               bool nameKnownFree) {
    StagedFile& staged = made.staged;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!staged.isValid()) {
            // Never staged, or removed with its folder meanwhile: written again here from the
            // bytes kept, or made again.
            if (made.bytes.isEmpty() && !remake)
                return Placement::Failed;
            Create_Folder(folder_);
            staged = made.bytes.isEmpty() ? remake() : Stage_File_In(folder_, made.bytes);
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
    // The item's slot, taken out of the shared list once no other thread has it in hand (the
    // ordered thread then works on its own copy, and the lock is held for nothing more). An item
    // whose turn to be named has come while nobody names it is named here: naming ahead stopped
    // (a stop came) after the loop took it up, and it is finished all the same, as a stop never
    // ends a record half-way; or the last turn ended before it.
    Slot* toNameHere = nullptr;
    const auto takeOut = [&]() -> std::unique_ptr<Slot> {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            Slot* found = handedOver(item);
            if (!found)
                return nullptr;
            // A slot in another thread's hands is read only once it is let go.
            const bool inTurn =
                !found->inHand && found->state == State::Waiting && nextToName_ == item && !blocked_;
            if (!found->inHand && (found->state == State::Placing || found->state == State::Staged)) {
                // Named, its file still waiting to be written or put in place: done here.
                std::deque<Slot*>& queue = found->state == State::Placing ? filing_ : toLink_;
                const auto waiting = std::find(queue.begin(), queue.end(), found);
                if (waiting != queue.end())
                    queue.erase(waiting);
                found->inHand = true;
                lock.unlock();
                putInPlace({found});
                lock.lock();
                letGoFiled(*found);
                continue;
            }
            if (found->inHand || (inTurn && naming_)) {
                takerWaiting_ = true;
                settled_.wait(lock);
                takerWaiting_ = false;
                continue;
            }
            if (inTurn) {
                naming_ = true;
                toNameHere = found;
                return nullptr;
            }
            std::unique_ptr<Slot> out = std::move(slots_[size_t(item - firstKept_)]);
            // Items are taken in order: what lies before the next one to take goes.
            while (!slots_.empty() && !slots_.front() && firstKept_ <= item) {
                slots_.pop_front();
                ++firstKept_;
            }
            return out;
        }
    };
    std::unique_ptr<Slot> taken = takeOut();
    if (!taken && !toNameHere) {
        // Never handed over: a worker stopped before it.
        made(item, makeNow ? makeNow() : Made());
        taken = takeOut();
    }
    std::vector<Slot*> toPlace;
    if (toNameHere) {
        const bool named = nameOne(item, *toNameHere, toPlace);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (named)
                ++nextToName_;
            else
                blocked_ = true;
            naming_ = false;
        }
        place(toPlace);
        toPlace.clear();
        toNameHere = nullptr;
        taken = takeOut();
    }
    if (!taken)
        return Outcome(); // handed over earlier and taken already
    Slot& slot = *taken;

    Outcome out;
    out.due = slot.made.due;
    out.named = slot.named;
    switch (slot.state) {
    case State::Waiting:
    case State::Passed:
    case State::Placing:
    case State::Staged:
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
        // The folder went before the file could be put in it: made again, and the file put in
        // it now (its bytes made again when they went with the folder).
        out.placed = placeInOrder(slot.named, slot.made, remake, true);
        break;
    case State::Failed:
        out.placed = Placement::Failed;
        break;
    case State::ToSettle:
        if (slot.named.isEmpty() || !slot.made.drawn)
            out.placed = Placement::Unmade;
        else
            out.placed = placeInOrder(slot.named, slot.made, remake, false);
        ++export_card_counter;
        break;
    }

    if (out.placed == Placement::Failed || slot.state == State::ToSettle) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (out.placed == Placement::Failed) {
            failed_ = true;
            halted_ = true;
        }
        if (slot.state == State::ToSettle) {
            // Settled: naming goes on from the next item, here for those made meanwhile.
            blocked_ = false;
            ++nextToName_;
            if (takeTurnToName())
                nameInTurn(lock);
        }
    }
    return out;
}

int BatchFiles::finish() {
    std::deque<std::unique_ptr<Slot>> left;
    bool failed = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        halted_ = true;
        left.swap(slots_);
        firstKept_ += int(left.size());
        failed = failed_;
        filing_.clear();
        toLink_.clear();
    }
    int kept = 0;
    for (const std::unique_ptr<Slot>& held : left) {
        if (!held)
            continue;
        Slot& slot = *held;
        if ((slot.state == State::Placing || slot.state == State::Staged) && !failed)
            putInPlace({&slot}); // named before the stop, as it would have been on one thread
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
        case State::Placing:
        case State::Staged:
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
