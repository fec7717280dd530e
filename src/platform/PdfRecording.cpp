/*
 * Hands a per-thread flag to the scoped base; active() reads the calling thread's own.
 */
#include "platform/PdfRecording.h"

namespace tw {

namespace {
thread_local bool recordingForPdf = false;
} // namespace

RecordingForPdf::RecordingForPdf() : ScopedThreadFlag(recordingForPdf) {}

bool RecordingForPdf::active() {
    return recordingForPdf;
}

} // namespace tw
