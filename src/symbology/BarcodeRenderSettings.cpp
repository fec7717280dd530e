/*
 * Keeps one registered settings source per window and, for each capture, has the GUI thread query
 * the one the mode picks.
 */
#include "symbology/BarcodeRenderSettings.h"

#include "platform/Alerts.h"

#include <atomic>

namespace {
// Not owned: a registered source must outlive its registration, since captures dereference it.
std::atomic<const BarcodeSettingsSource*> mainWindowSource{nullptr};
std::atomic<const BarcodeSettingsSource*> barcodeGenSource{nullptr};
} // namespace

void Set_Main_Window_Barcode_Settings_Source(const BarcodeSettingsSource* source) {
    mainWindowSource = source;
}

void Set_Barcode_Gen_Settings_Source(const BarcodeSettingsSource* source) {
    barcodeGenSource = source;
}

BarcodeRenderSettings Capture_Barcode_Render_Settings(int mode) {
    BarcodeRenderSettings settings;
    tw::runOnGuiThreadAndWait([&] {
        const BarcodeSettingsSource* source =
            (mode == 0 || mode == 2) ? mainWindowSource.load() : barcodeGenSource.load();
        if (source)
            settings = source->currentBarcodeSettings(mode);
        // Set last because the source's answer replaces the whole struct, including its mode.
        settings.mode = mode;
    });
    return settings;
}
