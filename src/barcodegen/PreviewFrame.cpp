#include "barcodegen/PreviewFrame.h"

#include <algorithm>

PreviewFrame Preview_Frame_For_Image(tw::Size image, tw::Size view) {
    PreviewFrame frame;
    double width = 0;
    if (image.width < view.width) {
        frame.verticalScroller = true;
        width = view.width;
    } else {
        frame.horizontalScroller = true;
        width = image.width;
    }
    frame.size = tw::Size{width, std::max(image.height, view.height) + 10};
    return frame;
}

QImage previewImage(const tw::Picture& picture) {
    // Two pixels per point is 144 dots per inch. A picture too large to hold renders as none,
    // before its size in pixels is ever made a whole number.
    return picture.renderAtResolution(144.0);
}
