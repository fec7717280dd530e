#pragma once
// Scenarios of the screenshot tool that show the image tools' own windows.
#include <QString>

// The picture library in `mode` ("C", "B" or "QR") with its second picture chosen.
void runPictureLibraryScenario(const QString& mode);
// The crop canvas over a photo-like picture: one chosen selector and a rubber band in progress.
void runCropCanvasScenario();
// The crop tool, drawn by itself: "crop-tool-first-screen", "crop-tool-crop-screen" (a picture
// with its selection) or "crop-tool-batch-progress" (the progress panel over a folder batch).
// Answers 0 when the picture was written to `out`.
int runCropToolScenario(const QString& name, const QString& out);
