// The libqpdf side of an exported PDF: its completion as an appended update, and the compact form
// of page content. Built as C++17: libqpdf's headers do not compile as C++20 with this compiler and
// library.
#include "output/PdfParts.h"

#include <QFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

QPDFObjectHandle number(double value) {
    return QPDFObjectHandle::newReal(value, 4, true);
}

// A file read whole or not at all: a damaged file (a full disk cut it short) is a failure, not
// something to mend.
void read(QPDF& pdf, const QString& path) {
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    const QByteArray input = QFile::encodeName(path);
    pdf.processFile(input.constData());
}

} // namespace

namespace {

// Where the file's last cross-reference section starts, from the `startxref` at its end.
long long lastCrossReference(QFile& file) {
    const qint64 tail = std::min<qint64>(file.size(), 1024);
    if (!file.seek(file.size() - tail))
        throw std::runtime_error("the written file cannot be read");
    const QByteArray end = file.read(tail);
    const qsizetype at = end.lastIndexOf("startxref");
    if (at < 0)
        throw std::runtime_error("the written file has no cross-reference table");
    bool ok = false;
    const long long offset = end.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || offset <= 0)
        throw std::runtime_error("the written file's cross-reference offset cannot be read");
    return offset;
}

bool sameBox(QPDFObjectHandle box, const QSizeF& page) {
    if (!box.isArray() || box.getArrayNItems() != 4)
        return false;
    const double expected[] = {0, 0, page.width(), page.height()};
    for (int i = 0; i < 4; ++i) {
        QPDFObjectHandle n = box.getArrayItem(i);
        if (!n.isNumber() || std::abs(n.getNumericValue() - expected[i]) > 1e-6)
            return false;
    }
    return true;
}

} // namespace

bool Complete_Pdf_File(const QString& path, const std::vector<QSizeF>& pages, QString* error) {
    try {
        // The objects the update gives again, by number: generation and their new value.
        struct Changed {
            int id = 0;
            int generation = 0;
            std::string value;
        };
        std::vector<Changed> changed;
        std::string trailerKeys;
        {
            QPDF pdf;
            read(pdf, path);
            QPDFObjectHandle trailer = pdf.getTrailer();
            std::vector<QPDFPageObjectHelper> all = QPDFPageDocumentHelper(pdf).getAllPages();
            if (all.size() != pages.size())
                throw std::runtime_error("the written file does not hold every page");
            for (size_t i = 0; i < all.size(); ++i) {
                QPDFObjectHandle page = all[i].getObjectHandle();
                if (sameBox(page.getKey("/MediaBox"), pages[i]) || !page.isIndirect())
                    continue;
                const QPDFObjectHandle exact = QPDFObjectHandle::newArray(
                    {number(0), number(0), number(pages[i].width()), number(pages[i].height())});
                page.replaceKey("/MediaBox", exact);
                for (const char* other : {"/CropBox", "/BleedBox", "/TrimBox", "/ArtBox"})
                    if (page.hasKey(other))
                        page.replaceKey(other, exact);
                changed.push_back({page.getObjectID(), page.getGeneration(), page.unparseResolved()});
            }
            QPDFObjectHandle written = trailer.getKey("/Info");
            if (!written.isIndirect() || !written.isDictionary())
                throw std::runtime_error("the written file has no document information");
            QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
            for (const std::string& key : written.getKeys())
                if (written.getKey(key).isString())
                    info.replaceKey(key, QPDFObjectHandle::newString(written.getKey(key).getStringValue()));
            info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(pdfinfo::kAuthor));
            info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(pdfinfo::kSubject));
            info.replaceKey("/Keywords", QPDFObjectHandle::newUnicodeString(pdfinfo::kKeywords));
            changed.push_back({written.getObjectID(), written.getGeneration(), info.unparse()});
            for (const char* key : {"/Size", "/Root", "/Info", "/ID"})
                if (trailer.hasKey(key))
                    trailerKeys += std::string(" ") + key + " " + trailer.getKey(key).unparse();
        }
        std::sort(changed.begin(), changed.end(), [](const Changed& a, const Changed& b) { return a.id < b.id; });

        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            throw std::runtime_error(file.errorString().toStdString());
        const long long previous = lastCrossReference(file);
        const long long start = file.size();
        // The update: the changed objects, a cross-reference section for them alone (a subsection
        // per run of consecutive numbers), and a trailer that points back at the writer's table.
        std::string update = "\n";
        std::vector<long long> offsets;
        for (const Changed& c : changed) {
            offsets.push_back(start + (long long)update.size());
            update += std::to_string(c.id) + " " + std::to_string(c.generation) + " obj\n" + c.value + "\nendobj\n";
        }
        const long long table = start + (long long)update.size();
        update += "xref\n";
        for (size_t i = 0; i < changed.size();) {
            size_t run = i + 1;
            while (run < changed.size() && changed[run].id == changed[run - 1].id + 1)
                ++run;
            update += std::to_string(changed[i].id) + " " + std::to_string(run - i) + "\n";
            for (; i < run; ++i) {
                char entry[32];
                std::snprintf(entry, sizeof entry, "%010lld %05d n\r\n", offsets[i], changed[i].generation);
                update += entry;
            }
        }
        update += "trailer\n<<" + trailerKeys + " /Prev " + std::to_string(previous) + " >>\nstartxref\n" +
                  std::to_string(table) + "\n%%EOF\n";
        if (!file.seek(start) || file.write(update.data(), qint64(update.size())) != qint64(update.size()) ||
            !file.flush())
            throw std::runtime_error(file.errorString().toStdString());
        file.close();
        return true;
    } catch (const std::exception& failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}
