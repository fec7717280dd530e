#include "support/QrModules.h"
#include "support/ZxingRead.h"

#include <algorithm>
#include <cmath>

namespace {

bool darkAt(const QImage& gray, int x, int y) {
    return gray.constScanLine(y)[x] < 128;
}

} // namespace

int qrModulesPerSide(const QImage& image) {
    const QImage gray = testdecode::grayForDecoder(image);
    testdecode::Options qrOnly;
    qrOnly.formats = "QRCode";
    const ZXing::Result result = testdecode::readBarcode(gray, qrOnly);
    if (!result.isValid())
        return 0;
    // The dark pixels around where the decoder found the symbol are the symbol itself: the picture
    // must leave its quiet zone clear of texts and other objects.
    const auto& at = result.position();
    int left = gray.width(), right = -1, top = gray.height(), bottom = -1;
    for (const auto& corner : {at.topLeft(), at.topRight(), at.bottomRight(), at.bottomLeft()}) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    const int margin = (right - left) / 8 + 2;
    const QRect around = QRect(QPoint(left - margin, top - margin), QPoint(right + margin, bottom + margin))
                             .intersected(gray.rect());
    int x0 = around.right() + 1, x1 = -1, y0 = around.bottom() + 1, y1 = -1;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (darkAt(gray, x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < x0)
        return 0;
    // The symbol's top row opens with a finder pattern's seven dark modules; the row is taken a
    // little below the top edge, half a module of the densest symbol.
    const int row = y0 + int((y1 - y0 + 1) / 354.0);
    int run = 0;
    while (x0 + run <= x1 && darkAt(gray, x0 + run, row))
        ++run;
    if (run == 0)
        return 0;
    const double modules = 7.0 * double(x1 - x0 + 1) / double(run);
    // Versions come in steps of four modules.
    return 17 + 4 * int(std::lround((modules - 17) / 4));
}
