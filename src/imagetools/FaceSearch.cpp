#include "imagetools/FaceSearch.h"

#include "model/Log.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

QString Face_Cascade_Path() {
    return QStringLiteral("/usr/share/opencv4/haarcascades/haarcascade_frontalface_alt2.xml");
}

std::vector<tw::Rect> Find_Faces_In_Picture(const QImage& picture) {
    std::vector<tw::Rect> faces;
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return faces;
    try {
        // One classifier per thread: it is neither cheap to load nor safe to share while it runs.
        thread_local cv::CascadeClassifier classifier;
        thread_local bool loaded = false;
        if (!loaded) {
            const QString path = Face_Cascade_Path();
            if (!QFileInfo(path).isFile() || !classifier.load(path.toStdString())) {
                Show_NSLog_Message(QStringLiteral("Face search: the cascade %1 could not be read").arg(path));
                return faces;
            }
            loaded = true;
        }
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
        const cv::Mat wrapped(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                              static_cast<size_t>(grey.bytesPerLine()));
        cv::Mat equalized;
        cv::equalizeHist(wrapped, equalized);
        std::vector<cv::Rect> found;
        // Careful steps and several agreeing neighbours: fewer faces where there are none.
        classifier.detectMultiScale(equalized, found, 1.1, 5, 0, cv::Size(24, 24));
        std::sort(found.begin(), found.end(), [](const cv::Rect& a, const cv::Rect& b) { return a.area() > b.area(); });
        for (const cv::Rect& r : found)
            faces.push_back(tw::Rect(r.x, double(picture.height()) - (r.y + r.height), r.width, r.height));
    } catch (const std::exception& e) {
        Show_NSLog_Message(QStringLiteral("Face search failed: %1").arg(QString::fromUtf8(e.what())));
        faces.clear();
    }
    return faces;
}

tw::Rect Face_Rect_With_Margin(const tw::Rect& face, double marginPercent) {
    // The margin is worked out in single precision, as the selection always was.
    const float p = float(marginPercent);
    const double dw = double(p * float(face.width()) / 100.0f);
    const double dh = double(p * float(face.height()) / 100.0f);
    return tw::Rect(face.x() - dw / 2, face.y() - dh / 2, face.width() + dw, face.height() + dh);
}

tw::Rect Face_Rect_Draw_Function(const tw::Rect& face, double marginPercent, tw::Size pictureSize,
                                 tw::Size viewBounds) {
    const tw::Rect grown = Face_Rect_With_Margin(face, marginPercent);
    const double pw = pictureSize.width, ph = pictureSize.height;
    const double bw = viewBounds.width, bh = viewBounds.height;
    if (!(pw > 0) || !(ph > 0))
        return grown;
    const double scale = pw - bw >= ph - bh ? bw / pw : bh / ph;
    return tw::Rect(grown.x() * scale, grown.y() * scale, grown.width() * scale, grown.height() * scale);
}
