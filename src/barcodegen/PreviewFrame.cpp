#include "barcodegen/PreviewFrame.h"

#include <algorithm>
#include <cmath>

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
    const tw::Size size = picture.size();
    return picture.render(int(std::ceil(size.width * 2)), int(std::ceil(size.height * 2)));
}
