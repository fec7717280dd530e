#include "export/BatchPause.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

std::mutex& guard() {
    static std::mutex m;
    return m;
}

std::function<void(double)>& installed() {
    static std::function<void(double)> pause;
    return pause;
}

} // namespace

void Barcode_Batch_Pause(double seconds) {
    std::function<void(double)> pause;
    {
        const std::lock_guard<std::mutex> lock(guard());
        pause = installed();
    }
    if (pause) {
        pause(seconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::function<void(double)> setBarcodeBatchPause(std::function<void(double)> pause) {
    const std::lock_guard<std::mutex> lock(guard());
    std::swap(installed(), pause);
    return pause;
}
