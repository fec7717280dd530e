#pragma once
// The libqpdf side of an exported PDF: its part files read back compact and joined into one file
// with the document information completed. Kept free of the project's C++20 headers: the code
// behind it builds as C++17.
#include <QSizeF>
#include <QString>
#include <memory>
#include <string>
#include <vector>

// The document information every exported PDF carries.
namespace pdfinfo {
inline const char* const kTitle = "Zelk QR Code Software PDF File";
inline const char* const kAuthor = "Zelk Software";
inline const char* const kSubject = "Zelk QR Code Label";
inline const char* const kKeywords = "Lumora";
inline const char* const kCreator = "Tagwright";
} // namespace pdfinfo

// Page content written compact: path coordinates to a thousandth of a point, other numbers
// without trailing zeros, each closed five-point rectangle whose first side runs along x as one
// `re`; the rest as it is.
std::string Compact_Pdf_Content(const std::string& content);

// Reads the part file at `source`, makes its page content compact and writes the result to
// `compacted`. False with the reason in `error` when qpdf cannot read or write it.
bool Compact_Pdf_Part(const QString& source, const QString& compacted, QString* error);

// Where a page of the joined file comes from: the part file and the page's index in it.
struct PdfPartPage {
    int part = 0;
    int page = 0;
};

// Joins compacted part files into one PDF at `destination`, page n being `order[n]`, of exactly
// `pages[n]` points, with the document information completed (the first part's, with Author,
// Subject and Keywords). False with the reason in `error` when qpdf cannot read or write it.
bool Join_Pdf_Parts(const std::vector<QString>& parts, const std::vector<PdfPartPage>& order,
                    const QString& destination, const std::vector<QSizeF>& pages, QString* error);
