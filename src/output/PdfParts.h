#pragma once
// What an exported PDF carries beyond Qt's writer: its document information and exact page boxes.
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

// Completes the PDF Qt's writer has just written at `path` with an update appended to it: page
// n's boxes exactly `pages[n]` points (the writer gives whole points) and the document information
// with Author, Subject and Keywords (which the writer cannot set). Reads the cross-reference table
// and the page and information dictionaries only: no page content is read or written again. False
// with the reason in `error` when the file cannot be read or appended to.
bool Complete_Pdf_File(const QString& path, const std::vector<QSizeF>& pages, QString* error);
// Whether the PDF a writer has just written at `path` is whole: its trailer names where its
// cross-reference table begins, and the table is there. Qt's writer reports success when its
// file could not be written to the end (a full disk); the file is then cut short.
bool Pdf_File_Is_Whole(const QString& path);
