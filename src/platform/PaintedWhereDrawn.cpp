/*
 * Holds the flag per thread, so a scope on one thread leaves others unaffected.
 */
#include "platform/PaintedWhereDrawn.h"

namespace tw {

namespace {
thread_local bool paintedWhereDrawn = false;
} // namespace

PaintedWhereDrawn::PaintedWhereDrawn() : ScopedThreadFlag(paintedWhereDrawn) {}

bool PaintedWhereDrawn::active() {
    return paintedWhereDrawn;
}

} // namespace tw
