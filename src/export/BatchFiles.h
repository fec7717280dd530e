#pragma once
// The files of a batch, made on every core and named in record order. A record's name hangs only
// on the records before it and on the folder's listing (read once), never on its own picture, so
// a record is named as soon as every record before it is named, by the thread that hands over the
// first of a run of records whose turn has come, or by the one already naming when it is handed
// over: workers never wait for one another to name. A named file is written and put in place
// (by a step that refuses a name taken meanwhile) by whichever thread holds one of a few filing
// places when it hands a record over; the others go back to drawing. Threads making names in one
// folder at once wait for each other inside the system, so more of them would only burn the
// cores the drawing needs. The one thread that takes the records in order
// then only settles what naming ahead could not: a name the folder already holds (Keep/Replace),
// a name taken by someone else meanwhile, a folder gone, a failure; and names a record whose
// turn came when nobody was naming. Making a name in a folder costs the file system more than
// drawing a small picture costs the program: done on one thread, it would hold every worker up.
#include "model/FileHelpers.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class BatchFiles {
  public:
    // What was made of one item: whether a file is owed for it (one that owes none is passed
    // over: nothing named, nothing counted), whether there is anything to write (a label that
    // could not be drawn has not), and the file's bytes: staged in the batch's folder already, or
    // held here and written when the file is put in place (neither when they could not be made).
    struct Made {
        bool due = false;
        bool drawn = true;
        StagedFile staged;
        QByteArray bytes;
    };
    // Written; Skipped by the Keep/Replace answer; Failed (the batch ends there); Unmade: no name
    // or nothing drawn, nothing written.
    enum class Placement { Written, Skipped, Failed, Unmade };
    struct Outcome {
        bool due = false;
        QString named;
        Placement placed = Placement::Unmade;
    };

    // Files go into `folder`; `nameOf(item)` names a due item: called in item order, one item at a
    // time, on any thread. Every name given counts in export_card_counter.
    BatchFiles(const QString& folder, std::function<QString(int)> nameOf);
    ~BatchFiles();
    BatchFiles(const BatchFiles&) = delete;
    BatchFiles& operator=(const BatchFiles&) = delete;

    // Any thread, once per item, items in any order: hands over what was made of `item` (a large
    // file's bytes written at once, a small one's left to the filing); unless
    // another thread is naming (it then names this item too, or leaves it to the next turn),
    // names the items whose turn has come; then, when a filing place is free, puts named files
    // in place. Nothing more is named ahead once Stop_Processing_Now is set, a file failed, or a
    // name waits to be settled in order.
    void made(int item, Made made);

    // The ordered thread, each item in order once the worker that made it has returned: what
    // became of `item` (waiting for a thread still naming or placing it), settled as one file at
    // a time would have been (the Keep/Replace question
    // asked, the folder made again). `makeNow` makes an item never handed over (a worker stopped
    // before it); `remake` makes a file's bytes again when they went with their folder (empty
    // when they cannot be).
    Outcome take(int item, const std::function<Made()>& makeNow, const std::function<StagedFile()>& remake);

    // Once nothing makes items any more: what was named ahead and never taken. After a failure
    // none of it stays (one at a time, the batch would have ended at the failed file); after a
    // stop, files named before it are put in place (as the record each was on would have been
    // finished), stay and are answered as written. Answers the files kept.
    int finish();

  private:
    enum class State { Waiting, Passed, Placing, Staged, Placed, Taken, Gone, Failed, ToSettle };
    // Placing: named, its file waiting in filing_ to be written, or in a filer's hands. Staged:
    // written, waiting in toLink_ to be put in place, or in the hands of the thread doing so.
    struct Slot {
        Made made;
        State state = State::Waiting;
        QString named;
        // Being named or put in place by a thread without the lock: the ordered thread waits
        // for it before it takes the item.
        bool inHand = false;
    };

    // With the lock held: the slot of `item` when it has been handed over and not taken.
    Slot* handedOver(int item) const;
    // With the lock held: whether the item at nextToName_ may be named now; if so the caller
    // takes the turn to name, which one thread holds at a time.
    bool takeTurnToName();
    // With the turn, the lock held: names items from nextToName_ on while their turn has come,
    // a few dozen at most, the lock let go while each is named; gives the turn back. The slots
    // whose files are to be put in place join filing_.
    void nameInTurn(std::unique_lock<std::mutex>& lock);
    // With the turn, without the lock: names one due item; false when its name is left to the
    // ordered thread.
    bool nameOne(int item, Slot& slot, std::vector<Slot*>& toPlace);
    // With the lock held: while a filing place is free, puts files of filing_ in place (the lock
    // let go meanwhile), a few dozen at most.
    void fileWhilePlaceFree(std::unique_lock<std::mutex>& lock);
    // With the lock held: moves up to a run's worth of slots from the front of `from` to `run`,
    // each in hand.
    static void takeRun(std::deque<Slot*>& from, std::vector<Slot*>& run);
    // With the lock held, unless another thread does: puts the files of toLink_ in place (the
    // lock let go meanwhile), a few dozen at most.
    void linkWhileFree(std::unique_lock<std::mutex>& lock);
    // Without the lock, the slots in hand: writes the named files (Staged, or Gone or Failed).
    void stage(const std::vector<Slot*>& toPlace);
    // Without the lock, the slots in hand: puts the Staged files in place.
    void link(const std::vector<Slot*>& toPlace);
    // Without the lock, the slots in hand: both.
    void putInPlace(const std::vector<Slot*>& toPlace);
    // Without the lock: puts the named files in place, and lets them go.
    void place(const std::vector<Slot*>& toPlace);
    // With the lock held: lets go of a slot whose file was put in place (or not) without it.
    void letGoFiled(Slot& slot);
    // With the lock held: wakes the ordered thread when it waits for a slot or the turn.
    void tellTaker();
    // Whether `named` is a name in the batch's folder, free as far as the listing knows.
    bool freeInFolder(const QString& named) const;
    // One file at a time, on the ordered thread.
    Placement placeInOrder(const QString& named, Made& made, const std::function<StagedFile()>& remake,
                           bool nameKnownFree);

    const QString folder_;
    const QString cleanFolder_;
    const QString folderPrefix_; // the folder as the names given in it start
    const std::function<QString(int)> nameOf_;
    std::mutex mutex_;
    // Item firstKept_ + i at i: the slots of items handed over and not yet taken, none for the
    // others. Found without a search, and made and freed outside the lock.
    std::deque<std::unique_ptr<Slot>> slots_;
    int firstKept_ = 0;
    int nextToName_ = 0;
    bool naming_ = false;  // a thread has the turn to name
    std::deque<Slot*> filing_;        // named, their files not yet put in place, in item order
    int filers_ = 0;                  // threads writing files of filing_
    std::deque<Slot*> toLink_;        // written, not yet put in place
    bool linking_ = false;            // a thread puts the files of toLink_ in place
    std::condition_variable settled_; // a slot was let go, or the turn given back
    bool takerWaiting_ = false;       // the ordered thread waits on settled_
    bool blocked_ = false; // the item at nextToName_ waits for the ordered thread to settle it
    bool halted_ = false;  // nothing more is named ahead
    bool failed_ = false;  // a file failed: what was named after it goes
};

// Puts `staged` at `named`, a name found taken, settling it with the Keep/Replace question
// (apply to all offered): Written, Skipped or Failed.
BatchFiles::Placement Settle_Taken_Batch_Name(const QString& named, StagedFile& staged);

// The workers a batch makes its files on: `asked`, or one per core for 0. The thread taking the
// items in order only settles what naming ahead could not, so it needs no core of its own.
int Batch_Workers(int asked);

// The items a batch's workers make ahead of the one taken, per worker: enough that the others go
// on for several milliseconds while the system puts one of them aside, the whole bounded (each
// item waiting to be named holds its file: a small one's bytes, a large one written and open).
int Batch_Ahead_Per_Worker(int workers);
