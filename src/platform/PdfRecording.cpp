#include "platform/PdfRecording.h"

namespace tw {

namespace {
thread_local bool recordingForPdf = false;
} // namespace

RecordingForPdf::RecordingForPdf() : previous_(recordingForPdf) {
    recordingForPdf = true;
}

RecordingForPdf::~RecordingForPdf() {
    recordingForPdf = previous_;
}

bool RecordingForPdf::active() {
    return recordingForPdf;
}

} // namespace tw
