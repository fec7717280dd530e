#include "progress/ProgressCounters.h"

ProgressCounters& sharedProgressCounters() {
    static ProgressCounters counters;
    return counters;
}
