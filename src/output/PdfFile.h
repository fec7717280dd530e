#pragma once
// One PDF file of an export as it is written. Pages are drawn in order, as they come, by Qt's PDF
// writer straight into a staged file beside the target (unnamed where the file system allows, so
// that a kill leaves nothing in the user's folder); finishing appends what that writer cannot say
// (every page's exact size, the rest of the document information) as a small update of the file
// and puts it over the target. A file abandoned or failed leaves nothing behind, and an existing
// target stays as it was until then.
#include "model/FileHelpers.h"
#include "output/PdfParts.h"
#include "platform/Picture.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class PdfFile {
  public:
    // One writer draws every page of the file on the calling thread, whatever `lanes` asks: the
    // pictures are made ahead on other threads, and one writer needs no second pass to join.
    explicit PdfFile(int lanes = 0);
    ~PdfFile(); // abandons a file not finished
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // Opens the file for `target` with its first page of `pageSize` points; false with `error()`
    // set when no file can be made beside the target.
    bool open(const QString& target, QSizeF pageSize);
    // Ends the current page and begins the next, of its own size.
    void newPage(QSizeF pageSize);
    // Draws `picture` stretched into `target` on the current page, nothing of it outside `target`.
    void place(const tw::Picture& picture, const QRectF& target);
    // Completes the file and puts it in place; false with `error()` set when any step fails.
    bool finish();
    // Removes the unfinished file.
    void abandon();

    bool isOpen() const { return open_; }
    int pageCount() const { return int(pages_.size()); }
    const QString& error() const { return error_; }

  private:
    struct Writing;
    void beginPage(QSizeF pageSize);

    bool open_ = false;
    QString target_;
    StagedFile staged_;
    std::vector<QSizeF> pages_;
    std::unique_ptr<Writing> writing_;
    QString error_;
};
