#pragma once
// The counters a long job's worker writes and the panel's refresh reads. Workers only write
// counters; the panel is touched on the GUI thread alone.
#include <QMutex>
#include <QString>
#include <atomic>
#include <cstdint>

struct ProgressCounters {
    // Items taken up by the loop so far (skipped ones included).
    std::atomic<double> curr_card_count{0};
    // The total the panel shows.
    std::atomic<int32_t> show_count{0};
    // The exclusive end index of the worker's loop.
    std::atomic<int32_t> list_count{0};

    // The last progress text shown.
    QString curr_msg_count() const {
        QMutexLocker lock(&textGuard_);
        return text_;
    }
    void set_curr_msg_count(const QString& text) {
        QMutexLocker lock(&textGuard_);
        text_ = text;
    }

  private:
    mutable QMutex textGuard_;
    QString text_;
};

// The counters of the main window's exports, the PDF export and the mail merge; the crop tool
// keeps a value of its own.
ProgressCounters& sharedProgressCounters();
