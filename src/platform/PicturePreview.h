#pragma once
// Bounded previews of picture files, and the icon that stands for a file that holds none.
// Safe on any thread.
#include "platform/Picture.h"

#include <QByteArray>
#include <QString>

namespace tw {

// A preview of the file at most `size` pixels on its longer side (a smaller picture keeps
// its pixels), upright by the orientation the file records, one point per pixel. The
// file's icon at `size` x `size` when `asIcon` is set or when the file yields no picture (a
// picture larger than kMaxPicturePixels is refused unread, with a log line).
Picture pictureWithPreviewOfFile(const QString& path, int size, bool asIcon);
// The same preview, but none where the icon would stand in: for a file that is not a regular
// file (a pipe is never opened, since reading it would block) or that yields no picture. For
// those who must not take the icon for the picture, such as the crop tool that writes what it
// crops.
Picture previewOfPictureFile(const QString& path, int size);
// What the user is told of a picture file that yields no picture, naming the file.
QString unreadablePictureMessage(const QString& path);
// The same of a picture held in memory; none for no data or data that is no picture.
Picture pictureWithPreviewOfData(const QByteArray& data, int size, bool asIcon);

// A plain page with a folded corner, `size` x `size` pixels (one point per pixel), on a
// clear background: the icon of any file.
Picture genericFileIcon(int size);
// Whether `picture` is that icon (of any size), as a preview that found no picture leaves it in
// a picture object, even after an archive's round trip.
bool isGenericFileIcon(const Picture& picture);

} // namespace tw
