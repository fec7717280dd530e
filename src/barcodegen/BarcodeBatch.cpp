/*
 * Renders numbered pictures and delivers them in index order, in a plain loop for one worker and
 * through OrderedWorkers otherwise. Both ways render through the same exception guard, so a failed
 * record still takes its turn.
 */
#include "barcodegen/BarcodeBatch.h"

#include "platform/OrderedWorkers.h"

namespace {

tw::Picture renderSafely(const std::function<tw::Picture(int)>& render, int index) {
    try {
        return render(index);
    } catch (...) {
        return tw::Picture();
    }
}

} // namespace

int Render_Barcode_Records(int count, const std::function<tw::Picture(int)>& render,
                           const std::function<bool(int, const tw::Picture&)>& deliver, int workers) {
    if (count <= 0)
        return 0;
    if (workers == 1) {
        // A refused record counts as delivered: refusal at index 2 answers 3.
        for (int i = 0; i < count; ++i)
            if (!deliver(i, renderSafely(render, i)))
                return i + 1;
        return count;
    }
    tw::OrderedWorkers<tw::Picture> ahead(count, [&render](int i) { return renderSafely(render, i); }, workers);
    for (int i = 0; i < count; ++i)
        if (!deliver(i, ahead.take(i)))
            return i + 1;
    return count;
}
