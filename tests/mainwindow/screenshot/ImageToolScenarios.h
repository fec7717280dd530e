#pragma once
// Scenarios of the screenshot tool that show the image tools' own windows.
#include <QString>

// The picture library in `mode` ("C", "B" or "QR") with its second picture chosen.
void runPictureLibraryScenario(const QString& mode);
// The crop canvas over a photo-like picture: one chosen selector and a rubber band in progress.
void runCropCanvasScenario();
