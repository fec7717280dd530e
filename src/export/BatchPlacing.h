#pragma once
// Staged files put at their names on threads of their own, their outcomes handed back in the
// order they were given. Making a file's name in a folder costs the file system more than naming
// the file costs the program: the one thread that names a batch's files in record order would
// otherwise spend most of its time there, and hold up every worker drawing the pictures.
#include "model/FileHelpers.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class BatchPlacing {
  public:
    // What became of one staged file: Placed (the staged file used up), Taken or Gone (the staged
    // file left for the caller to settle, as Put_Staged_File_If_Free leaves it), Failed (logged).
    struct Outcome {
        int record = 0;
        QString named;
        StagedFile staged;
        StagedPlacement placed = StagedPlacement::Failed;
    };

    explicit BatchPlacing(int threads);
    // Waits for every file handed over; outcomes not taken are dropped.
    ~BatchPlacing();
    BatchPlacing(const BatchPlacing&) = delete;
    BatchPlacing& operator=(const BatchPlacing&) = delete;

    // Puts `staged` at `named` only when nothing is there (Put_Staged_File_If_Free), soon.
    void place(int record, const QString& named, StagedFile staged);
    // The outcomes in the order the files were handed over, as far as they are known, after
    // waiting until no more than `leftAtMost` are still to come.
    std::vector<Outcome> takeOutcomes(int leftAtMost);
    // Files handed over whose outcome has not been taken.
    int outstanding() const;

  private:
    struct Item {
        Outcome outcome;
        bool started = false;
        bool done = false;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable handedOver_;
    std::condition_variable placed_;
    std::deque<Item> items_; // in the order handed over; taken from the front
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
