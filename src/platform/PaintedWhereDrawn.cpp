#include "platform/PaintedWhereDrawn.h"

namespace tw {

namespace {
thread_local bool paintedWhereDrawn = false;
} // namespace

PaintedWhereDrawn::PaintedWhereDrawn() : previous_(paintedWhereDrawn) {
    paintedWhereDrawn = true;
}

PaintedWhereDrawn::~PaintedWhereDrawn() {
    paintedWhereDrawn = previous_;
}

bool PaintedWhereDrawn::active() {
    return paintedWhereDrawn;
}

} // namespace tw
