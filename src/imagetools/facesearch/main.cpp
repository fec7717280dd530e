// The face search helper: OpenCV's cascade classifier in a process of its own, so the program
// (and every test of it) never loads OpenCV and its many libraries, and a fault in them cannot
// take a window down.
//   tagwright-facesearch CASCADE.xml < "WIDTH HEIGHT\n" + WIDTH x HEIGHT grey bytes, rows from the top
// Writes one line "x y width height" per face, in pixels from the top-left corner. Exit 0 on a
// search (also when nothing was found), 1 when the cascade or the picture cannot be read.
#include <cstdio>
#include <exception>
#include <iostream>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>
#include <vector>

namespace {
// Far larger than any preview the crop tool searches (at most 800 pixels a side).
constexpr long kMaxSide = 16384;
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tagwright-facesearch CASCADE.xml < picture\n");
        return 1;
    }
    try {
        long width = 0, height = 0;
        if (std::scanf("%ld %ld", &width, &height) != 2 || width <= 0 || height <= 0 || width > kMaxSide ||
            height > kMaxSide || std::getchar() != '\n') {
            std::fprintf(stderr, "no picture size\n");
            return 1;
        }
        cv::Mat grey(static_cast<int>(height), static_cast<int>(width), CV_8UC1);
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height);
        if (std::fread(grey.data, 1, bytes, stdin) != bytes) {
            std::fprintf(stderr, "the picture is cut short\n");
            return 1;
        }
        cv::CascadeClassifier classifier;
        if (!classifier.load(argv[1])) {
            std::fprintf(stderr, "the cascade %s could not be read\n", argv[1]);
            return 1;
        }
        cv::Mat equalized;
        cv::equalizeHist(grey, equalized);
        std::vector<cv::Rect> found;
        classifier.detectMultiScale(equalized, found, 1.1, 5, 0, cv::Size(24, 24));
        for (const cv::Rect& r : found)
            std::printf("%d %d %d %d\n", r.x, r.y, r.width, r.height);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
