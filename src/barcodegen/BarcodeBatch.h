#pragma once
// Many barcode pictures at once, for the batch callers (image export, printing, PDF export,
// e-mail): the records are rendered on a pool of worker threads and handed back on the calling
// thread in record order, so a batch uses every core and still writes its output in order.
#include "platform/Picture.h"

#include <functional>

// Renders records 0 to count - 1 with `render` on `workers` threads (0: one per core) and calls
// `deliver` on the calling thread with each record's picture, in record order. `render` runs on
// the workers: it must be safe there (the render engine's one-call forms are), and an exception
// it throws gives that record a null picture. `deliver` answering false stops the batch: no
// further record is delivered and the workers finish the record they are on. At most a few
// pictures per worker wait for their turn, so memory stays bounded whatever the count.
// Answers how many records were delivered.
int Render_Barcode_Records(int count, const std::function<tw::Picture(int)>& render,
                           const std::function<bool(int, const tw::Picture&)>& deliver, int workers = 0);
