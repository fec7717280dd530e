#pragma once
// One PDF file of an export as it is written. Pages are drawn on several threads at once (page n
// on lane n modulo the lane count), each lane into hidden part files beside the target that are
// made compact as they complete; finishing joins the parts into a hidden temporary file (the
// document information completed, every page's exact size written) and renames that over the
// target. A file abandoned or failed leaves nothing behind, and an existing target stays as it
// was until the rename.
#include "output/PdfParts.h"
#include "platform/Picture.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

struct PdfPlacedPicture {
    tw::Picture picture;
    QRectF target; // in points, origin at the page's top left
};

class PdfFile {
  public:
    // `lanes`: the most threads drawing pages at once (0: one per core).
    explicit PdfFile(int lanes = 0);
    ~PdfFile(); // abandons a file not finished
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // Opens the file for `target` with its first page of `pageSize` points; false with `error()`
    // set when no file can be made beside the target.
    bool open(const QString& target, QSizeF pageSize);
    // Ends the current page and begins the next, of its own size.
    void newPage(QSizeF pageSize);
    // Draws `picture` stretched into `target` on the current page.
    void place(const tw::Picture& picture, const QRectF& target);
    // Completes the file and puts it in place; false with `error()` set when any step fails.
    bool finish();
    // Removes the unfinished file.
    void abandon();

    bool isOpen() const { return open_; }
    int pageCount() const { return int(pages_.size()); }
    const QString& error() const { return error_; }

  private:
    class Lane;
    void sendPage();

    int mostLanes_;
    bool open_ = false;
    QString target_;
    QString temporary_;
    std::vector<QSizeF> pages_;
    std::vector<PdfPlacedPicture> current_;
    std::vector<std::unique_ptr<Lane>> lanes_;
    QString error_;
};
