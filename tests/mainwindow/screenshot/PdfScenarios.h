#pragma once
// The screenshot tool's pictures of the PDF export window and of a page it writes.
#include <QString>

class SKTWindowController;

// The PDF export window of a small design on 3 x 2 cells, centred.
int pdfWindowDesignScenario(SKTWindowController& c, const QString& out);
// The window on a file per label with pages of the label's size.
int pdfWindowLabelSizeScenario(SKTWindowController& c, const QString& out);
// Page 1 of the PDF of seven Code 128 records on 2 x 3 cells, rendered at 72 dpi by pdftoppm.
int pdfSevenLabelPageScenario(SKTWindowController& c, const QString& out);
