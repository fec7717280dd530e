// The libqpdf pass over a finished PDF. Built as C++17: libqpdf's headers do not compile as
// C++20 with this compiler and library.
#include "output/PdfFile.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cmath>
#include <exception>

namespace {
QPDFObjectHandle number(double value) {
    return QPDFObjectHandle::newReal(value, 4, true);
}
} // namespace

bool Complete_Pdf_File(const QString& source, const QString& destination, const std::vector<QSizeF>& pages,
                       QString* error) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // A damaged file (a full disk cut it short) is a failure, not something to mend.
        pdf.setAttemptRecovery(false);
        const QByteArray input = QFile::encodeName(source);
        pdf.processFile(input.constData());
        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(pdfinfo::kAuthor));
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(pdfinfo::kSubject));
        info.replaceKey("/Keywords", QPDFObjectHandle::newUnicodeString(pdfinfo::kKeywords));
        std::vector<QPDFPageObjectHelper> all = QPDFPageDocumentHelper(pdf).getAllPages();
        for (size_t i = 0; i < all.size() && i < pages.size(); ++i) {
            QPDFObjectHandle page = all[i].getObjectHandle();
            // The writer rounds a page to whole points and lays its content out from that
            // height's top: the content moves down by the difference, onto the exact page.
            QPDFObjectHandle box = page.getKey("/MediaBox");
            const double top = box.isArray() && box.getArrayNItems() == 4 ? box.getArrayItem(3).getNumericValue()
                                                                           : pages[i].height();
            const double drop = top - pages[i].height();
            if (std::abs(drop) > 1e-6) {
                const std::string shift = "1 0 0 1 0 " + QByteArray::number(-drop, 'f', 4).toStdString() + " cm\n";
                all[i].addPageContents(QPDFObjectHandle::newStream(&pdf, shift), true);
            }
            const QPDFObjectHandle exact = QPDFObjectHandle::newArray(
                {number(0), number(0), number(pages[i].width()), number(pages[i].height())});
            page.replaceKey("/MediaBox", exact);
            for (const char* other : {"/CropBox", "/BleedBox", "/TrimBox", "/ArtBox"})
                if (page.hasKey(other))
                    page.replaceKey(other, exact);
        }
        // The writer keeps the name until it has written.
        const QByteArray name = QFile::encodeName(destination);
        QPDFWriter writer(pdf, name.constData());
        writer.write();
        return true;
    } catch (const std::exception& failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}
