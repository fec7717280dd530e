#pragma once
// The barcode batch rests for a moment every hundred records, letting the disk and the rest of
// the desktop catch up. The rest goes through one replaceable function: tests and benchmarks put in
// one that does not sleep (and may count the rests asked for).
#include <functional>

// Sleeps `seconds` on the calling thread (a batch's worker), or whatever was installed.
void Barcode_Batch_Pause(double seconds);

// Installs `pause` in place of the sleep (none: the sleep again); answers the previous one.
std::function<void(double)> setBarcodeBatchPause(std::function<void(double)> pause);
