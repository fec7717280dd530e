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

// A part file read back with its page content made compact (numbers without needless digits,
// rectangles as rectangles), ready to be joined; it reads from the part file until joined.
struct PdfPart;
// Null with the reason in `error` when qpdf cannot read the part.
std::shared_ptr<PdfPart> Prepare_Pdf_Part(const QString& path, QString* error);
// Joins the parts into one PDF at `destination`: page n is page n / k of part n % k (k parts),
// of exactly `pages[n]` points, with the document information completed. False with the reason
// in `error` when qpdf cannot read or write it.
bool Join_Pdf_Parts(const std::vector<std::shared_ptr<PdfPart>>& parts, const QString& destination,
                    const std::vector<QSizeF>& pages, QString* error);
