#pragma once
// One PDF file of an export as it is written: pages are drawn into a hidden temporary file beside
// the target, and only a finished file is put in place (the document information completed and
// every page's exact size written, then renamed over the target). A file abandoned or failed
// leaves nothing behind, and an existing target stays as it was until the rename.
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPdfWriter;

class PdfFile {
  public:
    PdfFile();
    ~PdfFile(); // abandons a file not finished
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // Opens the temporary file for `target` with its first page of `pageSize` points; false with
    // `error()` set when it cannot be created.
    bool open(const QString& target, QSizeF pageSize);
    // Begins the next page (the first comes with open), of its own size.
    void newPage(QSizeF pageSize);
    // The painter of the current page: one unit per point, origin at the page's top left.
    QPainter& painter();
    // Completes the file and puts it in place; false with `error()` set when any step fails.
    bool finish();
    // Removes the unfinished file.
    void abandon();

    bool isOpen() const { return writer_ != nullptr; }
    int pageCount() const { return int(pages_.size()); }
    const QString& error() const { return error_; }

  private:
    QString target_;
    QString temporary_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::vector<QSizeF> pages_;
    QString error_;
};

// The document information every exported PDF carries.
namespace pdfinfo {
inline const char* const kTitle = "Zelk QR Code Software PDF File";
inline const char* const kAuthor = "Zelk Software";
inline const char* const kSubject = "Zelk QR Code Label";
inline const char* const kKeywords = "Lumora";
inline const char* const kCreator = "Tagwright";
} // namespace pdfinfo

// Adds Author, Subject and Keywords to the document information of the PDF at `source` and sets
// page i's boxes to exactly `pages[i]` points, writing the result to `destination`. False with
// the reason in `error` when qpdf cannot read or write it.
bool Complete_Pdf_File(const QString& source, const QString& destination, const std::vector<QSizeF>& pages,
                       QString* error);
