/*
 * Sends a picture's grey pixels to a helper process, together with the path of a cascade file, and
 * reads face rectangles back as lines of text. The search blocks its caller until the helper ends
 * or a time limit passes; a missing cascade or a failed run gives an empty list and a log line.
 * The margin and view functions are plain arithmetic on one such rectangle and can be called
 * without a search.
 */
#include "imagetools/FaceSearch.h"

#include "model/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

QString Face_Cascade_Path() {
    return QStringLiteral("/usr/share/opencv4/haarcascades/haarcascade_frontalface_alt2.xml");
}

QString Face_Search_Helper() {
    // Installed beside the program's own folder, or where the build tree made it.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../libexec/tagwright/tagwright-facesearch"));
    if (QFileInfo(installed).isExecutable())
        return QDir::cleanPath(installed);
    return QStringLiteral(TAGWRIGHT_FACESEARCH_BUILT);
}

std::vector<tw::Rect> Find_Faces_In_Picture(const QImage& picture) {
    std::vector<tw::Rect> faces;
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return faces;
    const QString cascade = Face_Cascade_Path();
    if (!QFileInfo(cascade).isFile()) {
        Show_NSLog_Message(QStringLiteral("Face search: the cascade %1 could not be read").arg(cascade));
        return faces;
    }
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // The input is a text line with width and height, then the bare grey rows: a 5 x 2 picture
    // sends "5 2", a newline and 10 bytes.
    QByteArray input = QByteArray::number(grey.width()) + ' ' + QByteArray::number(grey.height()) + '\n';
    // Rows are copied one at a time because QImage pads scan lines to four bytes; the padding
    // would shift the rows after it.
    for (int y = 0; y < grey.height(); ++y)
        input.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    QProcess helper;
    helper.start(Face_Search_Helper(), {cascade});
    if (!helper.waitForStarted(10000)) {
        Show_NSLog_Message(QStringLiteral("Face search: %1").arg(helper.errorString()));
        return faces;
    }
    helper.write(input);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
        // After a timeout the helper is still running, so it is ended here before its error text
        // is read.
        helper.kill();
        helper.waitForFinished(1000);
        Show_NSLog_Message(QStringLiteral("Face search failed: %1")
                               .arg(QString::fromLocal8Bit(helper.readAllStandardError()).trimmed()));
        return faces;
    }
    const QList<QByteArray> lines = helper.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> numbers = line.simplified().split(' ');
        // Skips anything but four fields, such as the empty piece after the last newline.
        if (numbers.size() != 4)
            continue;
        bool ok[4];
        const int x = numbers[0].toInt(&ok[0]), top = numbers[1].toInt(&ok[1]);
        const int w = numbers[2].toInt(&ok[2]), h = numbers[3].toInt(&ok[3]);
        // Turns a top counted downwards into a lower edge counted upwards: in a picture 100 high,
        // top 20 and height 30 give y 50.
        if (ok[0] && ok[1] && ok[2] && ok[3] && w > 0 && h > 0)
            faces.push_back(tw::Rect(x, double(picture.height()) - (top + h), w, h));
    }
    std::stable_sort(faces.begin(), faces.end(), [](const tw::Rect& a, const tw::Rect& b) {
        return a.width() * a.height() > b.width() * b.height();
    });
    return faces;
}

tw::Rect Face_Rect_With_Margin(const tw::Rect& face, double marginPercent) {
    // The margin is worked out in single precision, as the selection always was.
    const float p = float(marginPercent);
    // A margin of 20 on a face 50 wide adds 10 in all, 5 on either side.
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
    // One scale serves both axes, so the selection keeps its shape: 1000 x 600 in a view of 500 x
    // 400 exceeds it by 500 and 200, so the width decides and the scale is 0.5.
    const double scale = pw - bw >= ph - bh ? bw / pw : bh / ph;
    return tw::Rect(grown.x() * scale, grown.y() * scale, grown.width() * scale, grown.height() * scale);
}
